#pragma once

// The clinic over a fresh save file with the ward's sheets and shared animations, and the ways a player reaches
// the ward: taps on beds and on the bedding shop's buttons.

#include "clinic/ClinicFixture.h"
#include "clinic/Ward.h"
#include "data/Database.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "ui/Looks.h"
#include "ui/TabBar.h"
#include "ui/Toast.h"
#include "ward/BedRoomLayer.h"

#include <stdexcept>
#include <string>

namespace marlovex::testing {

class WardTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        for (const char* sheet : {"ui/sickshop.plist", "character/characterlist.plist", "ui/effects/effect_img.plist"})
            graphics->frames().addSheet(sheet);
        graphics->animations().add("hp_plus", numberedFrames("hp_plus_{:02d}.png", 1, 6, 0.15f));
        // The shop's pointer and its next-level shine; the HUD's spinning coin is loaded already.
        graphics->animations().add("select_animation",
                                   numberedFrames("change_blanket_pointer_{:02d}.png", 1, 5, 0.12f));
        graphics->animations().add("nextlevel", numberedFrames("change_blanket_nextlv_{:02d}.png", 1, 5, 0.1f));
    }

    BedRoomLayer& ward() { return *clinic->bedRoom(); }

    void press(Vec2 point) {
        director->touchBegan(1, point);
        frames(1);
        director->touchEnded(1, point);
        frames(1);
    }
    void tap(const Node& node) {
        const Rect box = node.worldBox();
        press(Vec2(box.left + box.width / 2, box.bottom + box.height / 2));
    }
    /// Opens the bedding shop of a bed by tapping its base, and lets the popup grow.
    void openShop(int bed) {
        tap(*ward().underList[static_cast<std::size_t>(bed)]);
        frames(40);
        ASSERT_NE(ward().popupNode, nullptr) << "bed " << bed << " opened no shop";
    }
    /// A part of the open shop; the test stops when there is none.
    Node& shopPart(std::string_view group, std::string_view name) {
        Node* holder = ward().popupNode != nullptr ? ward().popupNode->child(group) : nullptr;
        Node* part = holder != nullptr ? holder->child(name) : nullptr;
        if (part == nullptr)
            throw std::runtime_error("the shop has no " + std::string(name));
        return *part;
    }
    std::string textOf(std::string_view group, std::string_view name) {
        auto* label = dynamic_cast<Label*>(&shopPart(group, name));
        return label != nullptr ? label->text() : std::string();
    }
    std::string toastText() {
        const auto toast = GameScene::spr_toast.lock();
        auto* label = toast ? toast->child<Label>(kToastTextTag) : nullptr;
        return label != nullptr && toast->isVisible() ? label->text() : std::string();
    }
    std::string shownPicture(const Sprite& sprite) { return sprite.shownPicture().name; }
};

} // namespace marlovex::testing
