#include "Bake.h"

#include "Output.h"
#include "Script.h"
#include "Sound.h"
#include "Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

void bakeAll(const Options& options) {
    Palette palette = Palette::load((options.assets / "palette.gpl").string());
    TextPainter text(options.regularFont, options.boldFont, options.smallRegularFont, options.smallBoldFont);
    Script script(palette, text);
    // Sorted, so the same tree always runs in the same order whatever the file system returns.
    std::vector<fs::path> sources;
    for (auto& entry : fs::recursive_directory_iterator(options.assets))
        if (entry.is_regular_file() && (entry.path().extension() == ".pic" || entry.path().extension() == ".snd"))
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (auto& path : sources)
        script.read(path.string(), fs::relative(path, options.assets).generic_string());
    script.run();
    writeAll(script, palette, options.output, options.contact);
    writeSounds(script, options.output);
    for (const CopySource& c : script.copies()) {
        // "./file" is a source beside the statement; any other name is a file the command line supplies.
        fs::path path;
        if (c.from.rfind("./", 0) == 0) {
            path = options.assets / fs::path(c.place.file).parent_path() / c.from.substr(2);
        } else {
            auto from = options.copies.find(c.from);
            if (from == options.copies.end())
                c.place.fail("nothing was given for '" + c.from + "'");
            path = from->second;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in)
            c.place.fail("cannot read " + path.string());
        std::ostringstream bytes;
        bytes << in.rdbuf();
        writeIfChanged(options.output / c.name, bytes.str());
    }
}

} // namespace bake
