#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace marlovex {

/// True when the environment variable MARLOVEX_DEBUG is set.
bool debugLogEnabled();
void writeDebugLine(std::string_view line);
void writeErrorLine(std::string_view line);

/// A line for developers; silent unless MARLOVEX_DEBUG is set.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (debugLogEnabled())
        writeDebugLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A line that always reaches standard error.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeErrorLine(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Keeps a copy of every error line logged during its lifetime.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    /// The lines since the last call.
    std::vector<std::string> take();

private:
    friend void writeErrorLine(std::string_view line);
    std::vector<std::string> lines;
};

} // namespace marlovex
