/*
 * Writes log lines to standard error and copies each error line to every living ErrorRecorder.
 * Recorders enter and leave a shared list in their constructor and destructor, and one mutex
 * guards both that list and the lines they hold.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace marlovex {
namespace {

std::mutex recordersMutex;
// Borrowed pointers; each recorder takes itself out before it dies.
std::vector<ErrorRecorder*> recorders;

} // namespace

bool debugLogEnabled() {
    // Read once, at the first call; later changes to the environment have no effect.
    static const bool enabled = std::getenv("MARLOVEX_DEBUG") != nullptr;
    return enabled;
}

void writeDebugLine(std::string_view line) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "debug: %.*s\n", static_cast<int>(line.size()), line.data());
}

void writeErrorLine(std::string_view line) {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
    const std::lock_guard lock(recordersMutex);
    for (ErrorRecorder* recorder : recorders)
        recorder->lines.emplace_back(line);
}

ErrorRecorder::ErrorRecorder() {
    const std::lock_guard lock(recordersMutex);
    recorders.push_back(this);
}

ErrorRecorder::~ErrorRecorder() {
    const std::lock_guard lock(recordersMutex);
    std::erase(recorders, this);
}

std::vector<std::string> ErrorRecorder::take() {
    const std::lock_guard lock(recordersMutex);
    return std::exchange(lines, {});
}

} // namespace marlovex
