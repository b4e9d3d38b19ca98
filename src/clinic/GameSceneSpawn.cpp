/*
 * Builds the record of one arriving patient and walks it into the clinic, then drops the spawn
 * speed to slow when the crowd calls for it. The player's place and medical value pick the spawn
 * row, and the drawing of the patient follows that row. The speed toggle's two pictures are always
 * chosen from spawnSpeed, so that field is changed first and shown afterwards.
 */
#include "clinic/GameScene.h"

#include "clinic/Spawning.h"

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include <memory>

#include <array>
#include <string_view>

namespace marlovex {
namespace {

struct SpeedLook {
    std::string_view caption;
    std::string_view toggle;
};

/// The toggle's pictures by speed, slow first.
constexpr std::array<SpeedLook, 3> kSpeedLooks{{
    {"ui/gamespeed_slow_text.png", "ui/gamespeed_toggle_btn_01.png"},
    {"ui/gamespeed_nomal_text.png", "ui/gamespeed_toggle_btn_02.png"},
    {"ui/gamespeed_fast_text.png", "ui/gamespeed_toggle_btn_03.png"},
}};

} // namespace

void GameScene::makePatient() {
    Random& chance = Director::get().random();
    const SpawnRow row = spawnRow(Player::u_back, Player::u_medical);
    // A row without an interval leaves the earlier spawnInterval in force.
    if (row.interval)
        spawnInterval = *row.interval;
    const UndiscoveredDisease undiscovered = [this, &chance] { return db.selectMedicine(Player::u_back, chance); };
    patient_item patient = drawPatient(chance, row, Player::u_title, patientNumber, undiscovered);
    // The running number comes from the save file, so that numbers stay unique across restarts.
    if (const auto number = db.patientNo())
        patientNumber = *number;
    // Stamped after the lookup, so the record carries the number just read; without one,
    // patientNumber keeps its earlier value.
    patient.p_no = patientNumber;

    walkPatientIn(std::make_shared<patient_item>(std::move(patient)));

    if (crowdSlowsDown(patientCount, spawnSpeed)) {
        spawnSpeed = SpawnSpeed::Slow;
        showSpeed();
        maketoggle(true);
    }
    logDebug("makePatient End!!!!!");
}

void GameScene::showSpeed() {
    // The speed's value is the index, so the enum must keep the order of kSpeedLooks.
    const SpeedLook& look = kSpeedLooks[static_cast<std::size_t>(spawnSpeed)];
    if (speedText != nullptr)
        speedText->normalPicture(Face(file(std::string(look.caption))));
    if (speedButton != nullptr)
        speedButton->normalPicture(Face(file(std::string(look.toggle))));
}

} // namespace marlovex
