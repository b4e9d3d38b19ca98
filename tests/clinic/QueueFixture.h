#pragma once

// The clinic with its people: the queue patients' sheet and the marks they show at the desk, so that patients
// walk in with all their pictures.

#include "clinic/ClinicFixture.h"

#include <cmath>

namespace marlovex::testing {

class QueueTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        graphics->frames().addSheet("character/characterlist.plist");
        graphics->frames().addSheet("ui/effects/effect_img.plist");
        graphics->animations().add("Exclamation", numberedFrames("imo_wantdiagnosis_{:02d}.png", 1, 12, 0.08f));
        graphics->animations().add("auto_medicine", numberedFrames("imo_in_autohealing_{:02d}.png", 1, 24, 0.1f));
    }

    /// Runs the clinic for `seconds` in frames of a quarter second: one logic tick a frame, and a timer fires
    /// at most once a frame.
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 4)), 0.25); }
};

} // namespace marlovex::testing
