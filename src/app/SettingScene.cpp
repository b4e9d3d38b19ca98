/*
 * Builds the settings page and answers its four buttons. init() adds the tiles, the room, the
 * physicians, the speech bubble and the buttons, and each button passes its touches to
 * touchEvent(), which goes by the button's name. The sound setting lives both in Player::u_sound
 * and in the save file, and switchSound() changes the two together with the button's picture and
 * the music. EXIT pops the scene, so the page has to be pushed over another one.
 */
#include "app/SettingScene.h"

#include "app/HandOver.h"
#include "app/Links.h"
#include "app/PixelArt.h"
#include "data/Database.h"
#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Browser.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <array>
#include <fmt/format.h>

namespace marlovex {
namespace {

constexpr std::string_view kSoundOn = "ui/setup_soundon_btn.png";
constexpr std::string_view kSoundOff = "ui/setup_soundoff_btn.png";

/// The garden room's moving pieces, in the room picture's own pixels.
struct RoomLoop {
    // A format for the frame number: "step05deco_{:02d}.png" with 1 names step05deco_01.png.
    std::string_view pattern;
    int frames;
    Vec2 at;
};
constexpr std::array<RoomLoop, 3> kRoomLoops{{
    {"step05deco_{:02d}.png", 2, {177, 44}},
    {"step05butterfly_{:02d}.png", 3, {122, 63}},
    {"step05lamp_{:02d}.png", 2, {241, 86}},
}};

/// The physicians' pace in the settings, by the costume worn.
constexpr float physicianDelay(int wear) {
    // The value is the time one frame stays, so smaller is faster: costume 7 at 0.125 moves four
    // times as fast as the default at 0.5.
    switch (wear) {
    case 6:
    case 8:
    case 9:
        return 0.25f;
    case 7:
        return 0.125f;
    default:
        return 0.5f;
    }
}

} // namespace

Ptr<Scene> SettingScene::createScene() {
    return sceneWith<SettingScene>();
}

Ptr<SettingScene> SettingScene::create() {
    return marlovex::create<SettingScene>();
}

bool SettingScene::init() {
    if (!Layer::init())
        return false;
    visible_ = Director::get().visibleSize();
    addTiles();
    addClinicRoom();
    addPhysicians();
    addBubble();
    addButtons();
    return true;
}

void SettingScene::addTiles() {
    // Only measures the tile and is not added to the page.
    auto probe = marlovex::create<Sprite>(frame("setup_page_bg.png"));
    const Size tile = probe->contentSize();
    const int columns = static_cast<int>(visible_.width / tile.width);
    const int rows = static_cast<int>(visible_.height / tile.height);
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j <= rows; ++j)
            sharpen(add<Sprite>(frame("setup_page_bg.png")))
                .anchor(0, 1)
                .scale(kPixelScale)
                .at(static_cast<float>(i) * kPixelScale * tile.width,
                    static_cast<float>(j) * kPixelScale * tile.height);
}

void SettingScene::addClinicRoom() {
    auto& room = sharpen(add<Sprite>(frame("step05_base.png")));
    room.anchor(0.5f, 1).at(visible_.width / 2, visible_.height).scale(kPixelScale).name("BACKGROUND");
    // The pieces are children of the room, so they grow with its scale and their places need no
    // scaling of their own.
    for (const RoomLoop& loop : kRoomLoops) {
        Sprite& piece = sharpen(room.add<Sprite>(frame(fmt::format(fmt::runtime(loop.pattern), 1))));
        loopAnimation(piece, numberedFrames(loop.pattern, 1, loop.frames, 0.1f)).anchor(0.5f, 0).at(loop.at);
    }
}

void SettingScene::addPhysicians() {
    // Formatted in two steps: the doubled braces survive the first as a place for the frame
    // number. A u_wear of 7 gives "velmun06_{:02d}.png", and frame 1 then gives velmun06_01.png.
    const std::string pattern = fmt::format("velmun{:02d}_{{:02d}}.png", Player::u_wear - 1);
    const float delay = physicianDelay(Player::u_wear);
    // On a page 1080 wide the five stand at 140, 340, 540, 740 and 940, evenly about the centre.
    for (int i = 0; i < 5; ++i) {
        Sprite& physician = sharpen(add<Sprite>(frame(fmt::format(fmt::runtime(pattern), 1))));
        loopAnimation(physician, numberedFrames(pattern, 1, 2, delay))
            .anchor(0.5f, 0)
            .scale(kPixelScale)
            .at(visible_.width / 2 - 400 + 200 * static_cast<float>(i), 1370);
    }
}

void SettingScene::addBubble() {
    // The text is made first because the bubble takes its width from it: a text 400 wide gives a
    // bubble of 450, with 25 free at either end.
    auto text = marlovex::create<Label>("리뷰를 남겨주시면 너무 고마워용!", 30.f);
    text->textColour(kBlack);
    auto bubble = marlovex::create<NineSlice>(file("ui/bubblebox.9.png"));
    bubble->contentSize({text->contentSize().width + 50, 80});
    bubble->anchor(0.5f, 0).at(visible_.width / 2, 1570).scale(0);
    // Placed by the bubble's content size, so this must follow the line that sets it.
    text->at(bubble->contentSize().width / 2, bubble->contentSize().height / 2);
    bubble->addChild(text);
    bubble->add<Sprite>(file("ui/bubbleboxtail.png")).anchor(0.5f, 1).at(bubble->contentSize().width / 2, 0);
    // The bubble starts at scale 0 and so stays unseen for 0.2 seconds, then bounces up to full
    // size in half a second.
    bubble->run(sequence(delay(0.2), easeBounceOut(scaleTo(0.5, 1))));
    addChild(bubble, 4);
}

void SettingScene::addButtons() {
    const float centreX = visible_.width / 2;
    // Held weakly for the same reason as on the consent screen: the page owns its buttons, and a
    // strong pointer in their handlers would keep it alive.
    WeakPtr<SettingScene> settings = weak<SettingScene>();
    auto addButton = [&](Face look, std::string name, Vec2 at, float scale) {
        auto button = marlovex::create<Button>(std::move(look));
        button->pressZoom(-0.15f)
            .onTouch([settings](Widget& sender, TouchPhase phase) {
                if (auto layer = settings.lock())
                    layer->touchEvent(sender, phase);
            })
            .scale(scale)
            .at(at)
            .name(std::move(name));
        addChild(button, 1);
    };
    // The picture shows the present setting and not what a tap will do. Any value but 1 counts as
    // off, as in switchSound().
    addButton(file(std::string(Player::u_sound == 1 ? kSoundOn : kSoundOff)), "SOUND", {centreX, 900}, 1);
    addButton(file("ui/setup_tutorial_btn.png"), "TUTORIAL", {centreX, 650}, 1);
    addButton(file("ui/setup_review_btn.png"), "REVIEW", {centreX, 400}, 1);
    addButton(frame("exit_sizeup.png"), "EXIT", {centreX + 440, 1850}, 8);
}

void SettingScene::touchEvent(Widget& sender, TouchPhase type) {
    // Only the end of a touch counts, so one tap switches the sound once.
    if (type != TouchPhase::Ended)
        return;
    Director& director = Director::get();
    const std::string& name = sender.name();
    if (name == "SOUND")
        switchSound(sender);
    else if (name == "TUTORIAL")
        director.replaceScene(turnOffTilesTransition(1.0, tutorialScene()));
    else if (name == "REVIEW")
        director.browser().openUrl(storePageUrl());
    else if (name == "EXIT")
        director.popScene();
}

void SettingScene::switchSound(Widget& button) {
    Audio& audio = Director::get().audio();
    // Checked before anything changes, so a sender that is no Button leaves the setting, the save
    // file and the music as they were.
    auto* shown = dynamic_cast<Button*>(&button);
    if (!shown)
        return;
    if (Player::u_sound == 1) {
        Player::u_sound = 0;
        dbrws(0);
        shown->normalPicture(Face(file(std::string(kSoundOff))));
        audio.stopMusic(false);
    } else {
        dbrws(1);
        Player::u_sound = 1;
        shown->normalPicture(Face(file(std::string(kSoundOn))));
        audio.playMusic(std::string(kBackgroundMusic), true);
    }
}

bool SettingScene::dbrws(int value) {
    // Each change opens the save file anew. The transaction is declared after the database and is
    // therefore destroyed before it.
    Database db(saveFilePath());
    Transaction tx = db.transaction();
    // The commit is tried only when the update ran, and stored is true only when both succeeded.
    // The statement has no WHERE clause, so it sets u_sound in every row of UserTable.
    const bool stored = db.prepare("UPDATE UserTable SET u_sound = ?1;").bind(1, value).run() && tx.commit();
    if (!stored)
        logError("save file {}: the sound setting {} was not stored", db.path(), value);
    logDebug("DB CLOSE RESULT : {}", stored ? 0 : 1);
    return stored;
}

} // namespace marlovex
