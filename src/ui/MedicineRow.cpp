/*
 * Creates the nodes of a medicine row once, in init, and afterwards only changes their pictures,
 * texts and visibility. init must run before the other methods, which use its node pointers
 * unchecked. Each show overload sets the jar, delete button, name, stock and slots anew and ends
 * in select, so one cell can switch between a stocked recipe and a player's mix without leftovers.
 */
#include "ui/MedicineRow.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/SymptomRow.h"

#include <fmt/format.h>

namespace marlovex {

namespace {

constexpr float kIconScale = 5;
constexpr float kSlotLeft = 294;
constexpr float kSlotStep = 75;
constexpr float kSymptomY = 112;
constexpr float kAdverseY = 26;
/// The name stands centred under the jar, clear of the row's frame; a longer one is drawn smaller to fit.
constexpr float kNameRoom = 210;

Picture backPicture(bool selected) {
    return frame(selected ? "patientinfo_c_iteminfobase.png" : "patientinfo_iteminfobase.png");
}

// Sets all five slots on each call, so icons of a medicine shown before do not linger. With two
// ids, slots 0 and 1 get their pictures and slots 2 to 4 the empty one; ids past the fifth are
// ignored. pictureOf is called only with an index inside the list.
template <class Each>
void fillSlots(Sprite* const (&slots)[MedicineCell::kSlots], const std::vector<int>& ids, Each pictureOf) {
    for (int k = 0; k < MedicineCell::kSlots; ++k) {
        const auto index = static_cast<std::size_t>(k);
        slots[k]->picture(index < ids.size() ? pictureOf(index) : emptySlotPicture()).anchor(0, 0);
    }
}

} // namespace

bool MedicineCell::init() {
    contentSize(kSize);
    back_ = &add<Sprite>(backPicture(false));
    back_->anchor(0, 0).at(0, 0).scale(kIconScale).tag(0).name("TBACK");
    jar_ = &add<Sprite>(file("ui/medicine/medi_dontknow.png"));
    jar_->anchor(0.5f, 0).at(141, 70).scale(4).name("TMEDICINE");
    delete_ = &add<Button>(Face(frame("exit_sizeup.png")));
    delete_->pressZoom(-0.15f).at(50, 170).scale(kIconScale).order(1);
    delete_->name("DELETE");
    for (int k = 0; k < kSlots; ++k) {
        // Both rows of slots share their columns: slot 0 stands at x 294 and slot 4 at 294 + 4 *
        // 75 = 594.
        const float x = kSlotLeft + kSlotStep * static_cast<float>(k);
        symptoms_[k] = &add<Sprite>(emptySlotPicture());
        symptoms_[k]->anchor(0, 0).at(x, kSymptomY).scale(kIconScale).name(fmt::format("SYMPTOM{}", k));
        adverse_[k] = &add<Sprite>(emptySlotPicture());
        adverse_[k]->anchor(0, 0).at(x, kAdverseY).scale(kIconScale).name(fmt::format("ADVERSE{}", k));
    }
    name_ = &add<Label>(std::string(), 40.0f);
    name_->anchor(0.5f, 1).at(141, 60).name("TLABEL");
    count_ = &add<CharMapLabel>(std::string("0"), std::string("ui/pharmacy_number.png"), 6, 7, U'0');
    count_->anchor(0, 0).at(96, 70).scale(kIconScale).name("TCOUNT");
    count_->add<Sprite>(frame("pharmacy_number_x.png")).anchor(1, 0).at(0, 0).name("TX");
    twinkle_ = &add<Sprite>();
    twinkle_->anchor(0, 0).scale(kIconScale).name("TWINGKLE");
    twinkle_->visible(false);
    return true;
}

void MedicineCell::showSymptoms(const std::vector<int>& symptoms) {
    fillSlots(symptoms_, symptoms, [&](std::size_t k) { return symptomPicture(symptoms[k]); });
}

void MedicineCell::showName(const std::string& name) {
    name_->text(name);
    // Back to full size first, since an earlier long name may have left the label shrunk. A name
    // 300 wide is then scaled by 210 / 300 = 0.7, while one of 210 or less stays at 1.
    name_->scale(1);
    const float width = name_->contentSize().width;
    if (width > kNameRoom)
        name_->scale(kNameRoom / width);
}

void MedicineCell::show(const medicine_item& medicine, bool selected) {
    // Picture numbers start at 1 while i_no starts one lower: i_no 0 takes medicine_01.png.
    jar_->picture(frame(fmt::format("medicine_{:02d}.png", medicine.i_no + 1))).anchor(0.5f, 0);
    delete_->visible(false);
    showName(medicine.i_name);
    count_->text(fmt::format("{}", medicine.i_have));
    count_->visible(true);
    showSymptoms(medicine.i_symptom);
    fillSlots(adverse_, medicine.i_adverse, [&](std::size_t k) { return adversePicture(medicine.i_adverse[k]); });
    select(selected);
}

void MedicineCell::show(const dkmedicine_item& medicine, int row, bool selected) {
    jar_->picture(file("ui/medicine/medi_dontknow.png")).anchor(0.5f, 0);
    delete_->visible(true);
    // The tag tells a handler of the delete button which row was pressed, so it has to be renewed
    // whenever the cell shows another row.
    delete_->tag(row);
    showName(std::string(kUnknownMedicineName));
    count_->visible(false);
    showSymptoms(medicine.i_symptom);
    fillSlots(adverse_, medicine.i_adverse, [&](std::size_t k) {
        // An i_know list shorter than the adverse effects counts as "not known" for the rest,
        // which also keeps the index in range.
        const bool known = k < medicine.i_know.size() && medicine.i_know[k] != 0;
        return adversePicture(medicine.i_adverse[k], known);
    });
    select(selected);
}

void MedicineCell::select(bool selected) {
    back_->picture(backPicture(selected)).anchor(0, 0);
    // Stopping the old loop first keeps repeated selections from piling up several loops on the
    // sprite.
    twinkle_->stopAllActions();
    twinkle_->visible(selected);
    if (!selected)
        return;
    Director* director = Director::current();
    // Looked up directly, not through registeredAnimation, so a missing twinkle logs nothing; the
    // row still gets its lit background.
    if (Ptr<Animation> twinkle = director ? director->animations().find(kSelectedRowTwinkle) : nullptr)
        twinkle_->run(repeatForever(animate(twinkle)));
}

} // namespace marlovex
