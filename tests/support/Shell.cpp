/*
 * Reads a shell command's first line through a pipe, at most 255 characters.
 */
#include "support/Shell.h"

#include <cstdio>

namespace marlovex::testing {

std::string firstLineOf(const std::string& command) {
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        if (fgets(buffer, sizeof buffer, pipe) != nullptr)
            line = buffer;
        pclose(pipe);
    }
    // Leaves an empty string when popen failed or nothing was printed.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace marlovex::testing
