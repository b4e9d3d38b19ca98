#pragma once
// A fault in a source file, reported with where it sits so the artist can go straight to it.

#include <stdexcept>
#include <string>

namespace bake {

class SourceError : public std::runtime_error {
public:
    SourceError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

/// Where a statement came from; every error thrown while running it names this place.
struct Place {
    std::string file;
    int line = 0;
    [[noreturn]] void fail(const std::string& message) const { throw SourceError(file, line, message); }
};

} // namespace bake
