#pragma once

#include "engine/base/Files.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace marlovex::testing {

/// A folder of small pictures and sheets, written by the test itself, that the asset names are read from.
class PictureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pictures-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        setAssetRoot(root.string());
    }

    void TearDown() override {
        setAssetRoot("");
        std::filesystem::remove_all(root);
    }

    /// A picture of one colour, as a PNG under the asset root.
    void writePicture(const std::string& name, int width, int height, Colour colour = {51, 102, 153}) {
        std::filesystem::create_directories((root / name).parent_path());
        const auto painter = SdlRenderer::offscreen(width, height, Size(width, height));
        ASSERT_NE(painter, nullptr);
        painter->beginFrame();
        const Vec2 corners[] = {{0, 0}, {width, 0}, {width, height}, {0, 0}, {width, height}, {0, height}};
        painter->fillTriangles(corners, colour);
        painter->endFrame();
        ASSERT_TRUE(painter->savePng((root / name).string()));
    }

    void writeText(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

} // namespace marlovex::testing
