#include "engine/base/Files.h"

#include <utility>

namespace marlovex {
namespace {

std::string writable;

} // namespace

const std::string& writableDirectory() {
    return writable;
}

void setWritableDirectory(std::string directory) {
    writable = std::move(directory);
    if (!writable.ends_with('/'))
        writable += '/';
}

} // namespace marlovex
