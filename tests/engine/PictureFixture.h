#pragma once

#include "engine/base/Files.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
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

    /// A picture of upright stripes of equal width, one colour each, as a PNG under the asset root.
    void writePicture(const std::string& name, int width, int height,
                      std::initializer_list<Colour> stripes = {{51, 102, 153}}) {
        std::filesystem::create_directories((root / name).parent_path());
        const auto painter = SdlRenderer::offscreen(width, height, Size(width, height));
        ASSERT_NE(painter, nullptr);
        painter->beginFrame();
        const float across = static_cast<float>(width) / static_cast<float>(stripes.size());
        float left = 0;
        for (Colour colour : stripes) {
            const float right = left + across;
            const Vec2 corners[] = {{left, 0}, {right, 0}, {right, height}, {left, 0}, {right, height}, {left, height}};
            painter->fillTriangles(corners, colour);
            left = right;
        }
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
