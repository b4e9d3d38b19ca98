#pragma once

// The clinic offscreen with the pharmacy open, its sheets loaded, and a few herbs and recipes set up: herbs 4
// (stock 3) and 17 (stock 1) held, 30 not; recipe 1 of herbs 4 and 17, recipe 2 of herbs 4, 17 and 30.

#include "clinic/ClinicFixture.h"
#include "engine/text/Label.h"
#include "pharmacy/MixLayer.h"
#include "ui/HerbCell.h"
#include "ui/TabBar.h"
#include "ui/Toast.h"

namespace marlovex::testing {

class MixTest : public ClinicTest {
protected:
    void SetUp() override {
        ClinicTest::SetUp();
        for (const SharedLook& look : kMixLooks)
            graphics->animations().add(std::string(look.name), numberedFrames(look.pattern, 1, look.frames, 0.1f));
        store("UPDATE HerbTable SET i_have = 0;"
              "UPDATE HerbTable SET i_have = 3, i_gold = 10, i_tag = 2 WHERE i_no = 4;"
              "UPDATE HerbTable SET i_have = 1, i_gold = 25, i_tag = 0 WHERE i_no = 17;"
              "UPDATE HerbTable SET i_gold = 40, i_tag = 2 WHERE i_no = 30;"
              "UPDATE MedicineTable SET i_mixherb = '4/17' WHERE i_no = 1;"
              "UPDATE MedicineTable SET i_mixherb = '4/17/30' WHERE i_no = 2;"
              "UPDATE UserTable SET u_gold = 500;");
    }

    static constexpr std::array<SharedLook, 1> kMixLooks{{{"twinkleword", "automake_dizname_cho_{:02d}.png", 2}}};

    /// Opens the clinic on the pharmacy tab.
    MixLayer& pharmacy() {
        GameScene& scene = open();
        scene.tabCallback(Tab::Pharmacy);
        frames(1);
        auto* layer = dynamic_cast<MixLayer*>(scene.mixLayer);
        EXPECT_NE(layer, nullptr);
        return *layer;
    }

    /// Where the herb card of the first column stands on the screen.
    Vec2 card(CardSlot slot) const { return {165, slot == CardSlot::Upper ? 1200.0f : 950.0f}; }
    Vec2 inPot() const { return {500, 550}; }

    /// A herb pulled down out of its card and let go at `to`.
    void dragHerb(CardSlot slot, Vec2 to) {
        const Vec2 from = card(slot);
        drag(from, {{from.x, from.y - 50}, {from.x, from.y - 120}, to});
    }
    /// A herb pulled down out of its card and held over the pot with finger 1, not yet let go.
    void holdHerbOverPot(CardSlot slot) {
        const Vec2 from = card(slot);
        director->touchBegan(1, from);
        for (const Vec2 point : {Vec2(from.x, from.y - 50), Vec2(from.x, from.y - 120), inPot()}) {
            frames(1);
            director->touchMoved(1, point);
        }
        frames(1);
    }
    void tapNamed(Node& root, std::string_view name) {
        Node* node = root.child(name);
        ASSERT_NE(node, nullptr) << name;
        tap(node->toWorld({node->contentSize().width / 2, node->contentSize().height / 2}));
    }

    std::string toastText() const {
        const Ptr<Sprite> toast = GameScene::spr_toast.lock();
        const auto* label = toast ? dynamic_cast<const Label*>(toast->child(kToastTextTag)) : nullptr;
        return label ? label->text() : "(no toast)";
    }
    std::int64_t number(const std::string& sql) const {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.int64(0) : -1;
    }
    std::int64_t stock(int herbNo) const {
        return number("SELECT i_have FROM HerbTable WHERE i_no = " + std::to_string(herbNo) + ";");
    }
    static std::vector<int> numbers(const std::vector<HerbRef>& herbs) {
        std::vector<int> result;
        result.reserve(herbs.size());
        for (const HerbRef& herb : herbs)
            result.push_back(herb->i_no);
        return result;
    }
};

} // namespace marlovex::testing
