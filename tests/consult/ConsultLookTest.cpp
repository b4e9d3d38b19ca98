#include "ConsultFixture.h"

#include "engine/render/SdlRenderer.h"

#include <cstdlib>
#include <filesystem>

namespace marlovex::testing {
namespace {

/// How the consultation sheet looks once the popup has opened: what lies where on it.
class ConsultLookTest : public ConsultTest {
protected:
    void keepShot(const std::string& name) {
        const char* folder = std::getenv("MARLOVEX_SHOTS");
        if (folder == nullptr)
            return;
        SdlRenderer& renderer = pictures->renderer();
        renderer.beginFrame();
        engine.director.draw(renderer);
        renderer.endFrame();
        renderer.savePng((std::filesystem::path(folder) / name).string());
    }
};

TEST_F(ConsultLookTest, TheFirstHintStandsClearOfTheSideButtons) {
    loadMedicines();
    patient_item patient = patientWith({6, 21, 13}, 4, 5);
    open(patient, false, 0);
    engine.run(0.7);
    keepShot("consult_hint.png");
    const Rect hint = named("ARG").worldBox();
    for (const char* button : {"CHIM", "IPWON", "SAVE", "tab_0", "tab_1"})
        EXPECT_FALSE(hint.intersects(named(button).worldBox())) << button;
}

} // namespace
} // namespace marlovex::testing
