// Turns the sources in assets/ into the pictures, sheets, sounds and fonts the game loads by name.
//   bake --assets DIR --out DIR --font REGULAR BOLD [--small-font REGULAR BOLD] [--copy KEY=PATH]...
//        [--contact DIR] [--stamp FILE]

#include "Bake.h"
#include "Error.h"

#include <cstring>
#include <fstream>
#include <iostream>

// Exit codes tell the failures apart: 2 for a bad command line, 1 for a bake that failed, 0 for
// success.
int main(int argc, char** argv) {
    bake::Options options;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        // Moves i onto the value it returns, so the loop's own step then passes over it; --font
        // calls it twice to take two values.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "bake: " << argv[i] << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        std::string arg = argv[i];
        if (arg == "--assets")
            options.assets = next();
        else if (arg == "--out")
            options.output = next();
        else if (arg == "--contact")
            options.contact = next();
        else if (arg == "--stamp")
            stamp = next();
        else if (arg == "--font") {
            options.regularFont = next();
            options.boldFont = next();
        } else if (arg == "--small-font") {
            options.smallRegularFont = next();
            options.smallBoldFont = next();
        } else if (arg == "--copy") {
            std::string kv = next();
            // Splits at the first '=', so a path may hold more of them: a=b=c gives key a and path
            // b=c. A repeated key keeps its last path.
            auto eq = kv.find('=');
            if (eq == std::string::npos) {
                std::cerr << "bake: --copy wants KEY=PATH\n";
                return 2;
            }
            options.copies[kv.substr(0, eq)] = kv.substr(eq + 1);
        } else {
            std::cerr << "bake: unknown option " << arg << "\n";
            return 2;
        }
    }
    // The bold font needs no test here, because --font takes both values or exits.
    if (options.assets.empty() || options.output.empty() || options.regularFont.empty()) {
        std::cerr << "usage: bake --assets DIR --out DIR --font REGULAR BOLD [--copy KEY=PATH] [--contact DIR]\n";
        return 2;
    }
    try {
        bake::bakeAll(options);
    } catch (const bake::SourceError& e) {
        // A source error is printed without the "bake:" prefix, since its text already starts with
        // the file and line at fault.
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "bake: " << e.what() << "\n";
        return 1;
    }
    // Written last, so a bake that threw leaves the stamp untouched.
    if (!stamp.empty())
        std::ofstream(stamp) << "baked\n";
    return 0;
}
