/*
 * Tests where the program keeps its data, where it finds its assets and how it reads a file whole.
 * The writable directory and the asset root are settings of the whole process, set by one call and
 * read by another. Tests therefore work in temporary folders and change environment variables only
 * for a scope.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include "ServicesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace marlovex {
namespace {

TEST(FilesTest, DataDirectoryFollowsTheDesktopConvention) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An absolute XDG path wins, with or without a closing slash. A relative one is passed over in
    // favour of the home directory, and with neither there is no directory at all.
    const std::vector<Case> cases = {
        {"/data", "/home/hyeon", "/data/marlovex/"},
        {"/data/", "/home/hyeon", "/data/marlovex/"},
        {nullptr, "/home/hyeon", "/home/hyeon/.local/share/marlovex/"},
        {"", "/home/hyeon/", "/home/hyeon/.local/share/marlovex/"},
        {"relative/data", "/home/hyeon", "/home/hyeon/.local/share/marlovex/"},
        {"/data", nullptr, "/data/marlovex/"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << (test.xdgDataHome ? test.xdgDataHome : "(unset)") << " / "
                                          << (test.home ? test.home : "(unset)"));
        EXPECT_EQ(dataDirectoryFor(test.xdgDataHome, test.home), test.expected);
    }
}

TEST(FilesTest, DefaultWritableDirectoryIsMadeWhenMissing) {
    const testing::TempDirectory temp;
    struct Case {
        const char* xdgDataHome;
        std::filesystem::path expected;
    };
    // Held in a named string because the case below keeps only a pointer into it. Neither "xdg"
    // nor "deep" exists yet, so several levels must be made.
    const std::string data = (temp.path / "xdg" / "deep").string();
    for (const Case& test : {Case{data.c_str(), temp.path / "xdg/deep/marlovex/"},
                             Case{nullptr, temp.path / "home/.local/share/marlovex/"}}) {
        const testing::ScopedVariable xdg("XDG_DATA_HOME", test.xdgDataHome);
        const testing::ScopedVariable home("HOME", (temp.path / "home").c_str());
        ASSERT_TRUE(useDefaultWritableDirectory());
        EXPECT_EQ(writableDirectory(), test.expected.string());
        EXPECT_TRUE(std::filesystem::is_directory(test.expected));
    }
}

TEST(FilesTest, UnwritableDataDirectoryIsReported) {
    const testing::TempDirectory temp;
    // A plain file at this path means that no directory can be created below it.
    temp.write("blocked", "a file where the directory should go");
    const testing::ScopedVariable xdg("XDG_DATA_HOME", (temp.path / "blocked").c_str());
    ErrorRecorder errors;
    EXPECT_FALSE(useDefaultWritableDirectory());
    EXPECT_EQ(errors.take().size(), 1u);
}

TEST(FilesTest, AssetsLieBesideTheProgramUnlessMovedElsewhere) {
    // On Linux this link names the running program, whatever the working directory is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    setAssetRoot("");
    EXPECT_EQ(assetRoot(), (program.parent_path() / "assets/").string());

    const testing::TempDirectory temp;
    temp.write("res/btn_01.wav", "RIFF");
    // A directory named like a sound must not pass for an asset.
    std::filesystem::create_directories(temp.path / "res/folder.wav");
    setAssetRoot(temp.path.string());
    EXPECT_EQ(assetPath("res/btn_01.wav"), (temp.path / "res/btn_01.wav").string());
    EXPECT_TRUE(assetExists("res/btn_01.wav"));
    EXPECT_FALSE(assetExists("res/coindrop.wav"));
    EXPECT_FALSE(assetExists("res/folder.wav"));
    setAssetRoot("");
}

TEST(FilesTest, WholeFileComesBackByteForByte) {
    const testing::TempDirectory temp;
    // The length is given because the text holds a zero byte; without it the string would end
    // after 9 bytes.
    const std::string bytes("<plist>\r\n\0\xff\x1a end", 16);
    EXPECT_EQ(readWholeFile(temp.write("sheet.plist", bytes).string()), bytes);
    EXPECT_EQ(readWholeFile(temp.write("empty.atlas", "").string()), "");
    EXPECT_EQ(readWholeFile((temp.path / "missing.json").string()), std::nullopt);
}

} // namespace
} // namespace marlovex
