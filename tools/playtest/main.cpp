// build/playtest --data-dir DIR [--seed N] [--size 1080x1920] < commands
// Runs the game without a window on a virtual clock and answers each command with a line of JSON.

#include "engine/app/Application.h"
#include "support/Playtest.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return marlovex::testing::playtestMain(arguments, marlovex::makeGameApplication, std::cin, std::cout);
}
