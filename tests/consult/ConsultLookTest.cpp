#include "ConsultFixture.h"

#include "engine/render/SdlRenderer.h"
#include "support/DrawnBox.h"
#include "ui/MedicineRow.h"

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

// A medicine row sets the stock count over the foot of the medicine's picture, so every vessel is drawn above it.
TEST_F(ConsultLookTest, EveryMedicineStandsAboveItsStockCount) {
    ASSERT_TRUE(run("UPDATE MedicineTable SET i_perfect = 1, i_have = 12;"));
    const KnownMedicines all = db.selectM();
    ASSERT_EQ(all.size(), 51U);
    for (const medicine_item& medicine : all) {
        auto row = create<MedicineCell>();
        clinic->addChild(row);
        row->at(100, 800);
        row->show(medicine, false);
        Node& count = *row->child("TCOUNT");
        const float countTop = std::max(count.worldBox().top(), count.child("TX")->worldBox().top());
        const std::optional<Rect> vessel = drawnBox(pictures->renderer(), *row->child("TMEDICINE"));
        ASSERT_TRUE(vessel.has_value()) << medicine.i_name;
        EXPECT_GE(vessel->bottom, countTop) << medicine.i_name << " stands on its count";
        clinic->removeChild(*row);
    }
}

} // namespace
} // namespace marlovex::testing
