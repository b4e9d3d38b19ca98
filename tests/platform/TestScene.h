#pragma once

#include "engine/ServicesFixture.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The scene that the harness and driver tests play: a button that counts its taps and rings, a label, nodes under a
// hidden parent and beneath their parent, a button that quits, one that crashes and one that fades to a second
// scene. Its pictures are drawn by the test into a folder of its own.

namespace marlovex::testing {

/// What the scene's buttons and keys did.
struct Taps {
    int ok = 0;
    int backs = 0;
    /// The frame on which the first picture asked for at launch arrived.
    std::uint64_t pictureFrame = 0;
};

/// Pictures of the test scene and the player's directory, both removed afterwards.
class TestScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A harness that has launched the test scene.
    std::unique_ptr<Harness> launched(HarnessOptions options = {});
    ApplicationFactory game();

    TempDirectory assets;
    TempDirectory data;
    std::shared_ptr<Taps> taps = std::make_shared<Taps>();
};

} // namespace marlovex::testing
