/*
 * Fills the level-up layer once its opening has played, and closes it again. CLevelUpEnd reads the
 * last LevelUp result and builds the pop-up on the LEVELLAYER child: badge, level number, light
 * and close button, then a costume or gold, then the revealed herbs. The close button leads to
 * closeLevelUp, which removes the layer and clears the level-up flags. If the layer has gone
 * before CLevelUpEnd runs, no pop-up is built.
 */
#include "clinic/GameScene.h"

#include "clinic/Physician.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "progress/ProgressLooks.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

namespace marlovex {
namespace {

using namespace std::chrono_literals;

constexpr int kLevelDimAlpha = 200;
constexpr int kGroupOrder = 2;
constexpr float kRewardScale = 8;

constexpr std::string_view kNoCostumeText = "이번 단에서는 의복이 없어요!";

Sprite& addCentred(Node& parent, const Picture& picture, float x, float y, float scale = kPixelScale) {
    auto& sprite = parent.add<Sprite>(picture);
    sprite.anchor(0.5f, 0.5f).at(x, y).scale(scale);
    return sprite;
}

Label& addText(Node& parent, std::string text, float size, float x, float y) {
    auto& label = parent.add<Label>(std::move(text), size);
    label.anchor(0.5f, 0.5f).at(x, y);
    return label;
}

} // namespace

void GameScene::CLevelUpEnd() {
    levelUpBusy = false;
    soundPlay(kLevelUpSound);
    auto* layer = dynamic_cast<ColourLayer*>(child("LEVELLAYER"));
    const LevelUp up = lastLevelUp.value_or(LevelUp{});
    if (!layer) {
        // Closed while it played: the herbs are known already, and the costume is worn.
        changeVelmun();
        return;
    }
    const float centre = visibleSize.width / 2;
    layer->opacity(kLevelDimAlpha);
    addCentred(*layer, frame("leveluppop_base.png"), centre, 1100);

    auto& group = layer->add<Node>();
    // One action on the group reveals the level number, the reward and the herbs together after
    // 0.35 s. The badge, the light and the close button hang from the layer itself, so this hiding
    // does not touch them.
    group.order(kGroupOrder).visible(false);
    group.run(sequence(delay(0.35s), show()));

    auto& badge = layer->add<Sprite>();
    badge.anchor(0.5f, 0.5f).at(centre, 1450).scale(kPixelScale);
    playOnce(badge, "sengdan", 0.35s, false);

    auto& level = group.add<Sprite>();
    level.anchor(0.5f, 0.5f).at(centre, 1402).scale(kPixelScale);
    loopAnimation(level, registeredAnimation(fmt::format("levelnumber_{}", Player::u_tear)));

    registerFoundEffect();
    auto& light = layer->add<Sprite>();
    light.anchor(0.5f, 0.5f).at(centre, 1200).scale(kPixelScale);
    playOnce(light, "found_effect", 0s, true);

    auto& close = layer->add<Button>(Face(frame("popup_gold_exit.png")));
    close.at(centre + 303, 1400).scale(kPixelScale).name("LEVELCLOSE");
    // The scene owns this button through the layer, so the callback holds the scene weakly to
    // avoid a cycle. Only the end of a touch closes the pop-up.
    close.onTouch([scene = weak<GameScene>()](Widget&, TouchPhase phase) {
        const Ptr<GameScene> clinic = scene.lock();
        if (!clinic || phase != TouchPhase::Ended)
            return;
        clinic->soundPlay(kButtonSound);
        clinic->closeLevelUp();
    });

    if (up.costumeWon)
        addCostumeReward(group, *up.costumeWon);
    else
        addGoldReward(group, up.goldWon);
    addHerbReveal(group, up.herbsRevealed);
    changeVelmun();
}

void GameScene::addCostumeReward(Node& group, int costume) {
    const float centre = visibleSize.width / 2;
    addCentred(group, frame(fmt::format("costume_{:02d}.png", costume)), centre, 1280);
    // If the lookup fails, a default item stands in. The picture does not depend on it, since its
    // name comes from the number alone: costume 3 gives costume_03.png.
    const wearItem item = db.selectWearItem(costume, true).value_or(wearItem{});
    addText(group, item.i_name, 45, centre, 1180);
    addText(group, fmt::format("의술 : +{}, 수익률 : +{}", item.i_value1, item.i_value2), 40, centre, 1120);
}

void GameScene::addGoldReward(Node& group, int gold) {
    const float centre = visibleSize.width / 2;
    auto& coin = group.add<Sprite>(frame("spincoin_01.png"));
    coin.anchor(0, 0.5f).scale(kRewardScale);
    auto& amount = addSmallDigits(group, gold);
    amount.anchor(0, 0.5f).scale(kRewardScale);
    // Coin and number stand side by side, centred together.
    const float numberWidth = kRewardScale * amount.contentSize().width;
    // Both are anchored at their left edge, and 20 is the gap between them. With a coin 80 wide
    // and a number 120 wide after scaling, half is 110: the coin spans centre - 110 to centre -
    // 30, and the number centre - 10 to centre + 110.
    const float half = (numberWidth + kRewardScale * coin.contentSize().width + 20) / 2;
    coin.at(centre - half, 1250);
    amount.at(centre - (numberWidth - half), 1250);
    addText(group, std::string(kNoCostumeText), 40, centre, 1145);
}

void GameScene::addHerbReveal(Node& group, const std::vector<int>& herbs) {
    // The adverse effects were stored with the level; the pharmacy's and the store's lists learn them here once
    // those rooms exist.
    const float first = visibleSize.width / 2 - (herbs.size() > 1 ? 100 : 0);
    for (std::size_t k = 0; k < herbs.size(); ++k) {
        // Columns stand 200 apart: a single herb sits on the centre, two sit at centre - 100 and
        // centre + 100.
        const float x = first + 200 * static_cast<float>(k);
        auto& base = group.add<Sprite>(frame("pharmacy_itembase.png"));
        base.anchor(0.5f, 0).at(x, 810).scale(kPixelScale).name("CLAYER1");
        group.add<Sprite>(frame(fmt::format("herb_{}.png", herbs[k]))).anchor(0.5f, 0).at(x, 920).scale(kPixelScale);

        const bed_item herb = db.selectHerb(herbs[k]).value_or(bed_item{});
        // Both icons are children of the base and use its unscaled coordinates: the symptom ends
        // at x 17 and the adverse effect starts at 19, which leaves a gap of 2.
        base.add<Sprite>(frame(fmt::format("symptom_{:02d}.png", herb.i_no))).anchor(1, 0).at(17, 6);
        const std::string adverse =
            herb.i_now == kNoAdverse ? std::string("unknowadverse.png") : fmt::format("adverse_{:02d}.png", herb.i_now);
        base.add<Sprite>(frame(adverse)).anchor(0, 0).at(19, 6);
        auto& spin = base.add<Sprite>();
        spin.anchor(0.5f, 0.5f).at(13, 0);
        playOnce(spin, "spinanim", 0.35s, true);
    }
}

// This can come before CLevelUpEnd, so it clears the busy flag as well as the open one.
void GameScene::closeLevelUp() {
    removeChildByName("LEVELLAYER");
    if (velmun != nullptr)
        velmun->order(0);
    levelUpOn = false;
    levelUpBusy = false;
}

} // namespace marlovex
