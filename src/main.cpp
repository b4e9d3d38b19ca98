/*
 * Builds the game application, runs it and returns its result as the exit code.
 */
#include "engine/app/Application.h"

int main(int argc, char** argv) {
    std::unique_ptr<marlovex::Application> game = marlovex::makeGameApplication();
    return marlovex::run(*game, argc, argv);
}
