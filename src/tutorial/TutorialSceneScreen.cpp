/*
 * Builds what the tutorial puts on the screen: background, rooms, tabs, guide, figures, HUD and
 * memo. Each builder adds its nodes to the scene and keeps pointers to those that the script later
 * moves, shows or fills. Much of it starts hidden and appears when a step or a patient's treatment
 * calls for it. Touches reach the scene through callbacks that hold it weakly, so a late touch
 * finds nothing to act on. The ward must be built before the other tutorial rooms.
 */
#include "tutorial/TutorialScene.h"

#include "data/Player.h"
#include "engine/action/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Widget.h"
#include "records/ResultLayer.h"
#include "ui/Looks.h"
#include "ui/TabBar.h"
#include "ward/BedRoomLayer.h"

#include <algorithm>
#include <fmt/format.h>

using namespace std::chrono_literals;

namespace marlovex {
namespace {

/// Drawing orders on the tutorial, bottom to top.
enum Order : int {
    kBackgroundOrder = -1,
    kPhysicianOrder = 0,
    kDogOrder = 1,
    kHudOrder = 2,
    kRoomOrder = 3,
    kRecordOrder = 4,
    kPopupOrder = 5,
    kArrowOrder = 10,
    // Orders are compared among children of the same parent. The icons and arrows live inside the
    // guide, so there the icons at 99 cover the arrows at 10, while the guide's own 99 places it
    // above the rooms.
    kIconOrder = 99,
    kGuideOrder = 99,
};

constexpr Colour kLineColour{250, 244, 192, 255};
constexpr float kLineSize = 38;
constexpr Size kLineBox{830, 500};
/// The guide's talk box and its parts stand at the bottom of the screen, from the centre line.
constexpr float kIconDx = 400;
constexpr float kIconY = 120;
/// The HUD's numbers are fixed: nothing in the tutorial earns gold, fame or deaths.
constexpr int kShownGold = 1000;
constexpr std::string_view kShownFame = "0/20";

Sprite& addArrow(Node& parent) {
    auto& arrow = parent.add<Sprite>();
    // Hidden until a step places it, since moveArrow sets the position and the visibility
    // together.
    arrow.scale(kPixelScale).order(kArrowOrder).visible(false);
    // Six frames of 0.1 s make one round of the arrow last 0.6 s.
    return loopAnimation(arrow, numberedFrames("tutorial_arrow_{:02d}.png", 1, 6, 0.1f));
}

Sprite& addIcon(Node& parent, std::string_view pattern, float x) {
    auto& icon = parent.add<Sprite>();
    icon.at(x, kIconY).scale(kPixelScale).order(kIconOrder);
    return loopAnimation(icon, numberedFrames(pattern, 1, 10, 0.2f));
}

Button& addButton(Node& parent, const Picture& picture, float x, float y, const char* name, int order) {
    auto& button = parent.add<Button>(Face(picture));
    button.at(x, y).scale(kPixelScale).order(order).name(name);
    return button;
}

} // namespace

void TutorialScene::changeBackUi() {
    // Removes the former background by name, so calling this again replaces the room instead of
    // stacking a second one.
    removeChildByName("BACKGROUND");
    // The room of the player's own clinic step, the sixth looking like the fifth; always with the first step's
    // candle.
    const int looked = std::clamp(Player::u_back, 1, 5);
    auto& base = add<Sprite>(frame(fmt::format("step{:02d}_base.png", looked)));
    // Anchored at its top edge, so the picture hangs from the top of the screen whatever the
    // height.
    base.anchor(0.5f, 1).at(visibleSize.width / 2, visibleSize.height).scale(kPixelScale).order(kBackgroundOrder);
    base.name("BACKGROUND");
    // A child of the background, so it takes on the scale and disappears with it.
    auto& candle = base.add<Sprite>();
    candle.anchor(0.5f, 0).at(219, 94);
    loopAnimation(candle, numberedFrames("step01candle_{:02d}.png", 1, 2, 0.1f));
}

void TutorialScene::addRooms() {
    auto ward = marlovex::create<BedRoomLayer>();
    if (ward) {
        bedLayer = ward.get();
        // No bed takes a patient until the guide says so.
        bedLayer->bedCount = BedRoomLayer::kBeds;
        addChild(ward, kRoomOrder, std::string("BED_LAYER"));
    }
    auto records = marlovex::create<ResultLayer>();
    if (records) {
        resultLayer = records.get();
        resultLayer->setArray(results);
        // Set while the layer is still hidden, before the player can open the record book.
        resultLayer->tutorialMode = true;
        resultLayer->visible(false);
        addChild(records, kRecordOrder, std::string("RESULT_LAYER"));
    }
    // Comes after the ward, because the consultation is handed bedLayer when it is created.
    addTutorialRooms();
    // Stands at order 5; patientDKEatOut shows it and raises the drinking patient to 6, in front
    // of it.
    auto dim = marlovex::create<ColourLayer>(kDimColour, visibleSize);
    dim->visible(false);
    dimLayer = dim.get();
    addChild(dim, kPopupOrder);
}

void TutorialScene::addTabs() {
    tabBar = &addTabBar(*this, visibleSize.width, visibleSize.height, kRoomOrder,
                        [tutorial = weak<TutorialScene>()](Tab tab) {
                            if (const auto scene = tutorial.lock())
                                scene->tabCallback(tab);
                        });
    // The ward is the one room not hidden when it was built, so its tab has to be the selected
    // one.
    selectTab(*tabBar, Tab::Ward);
}

void TutorialScene::addGuide() {
    const float centre = visibleSize.width / 2;
    auto& guide = add<Node>();
    guide.order(kGuideOrder);
    guideLayer = &guide;
    arrow = &addArrow(guide);
    // The second arrow lets a step point at two places at once; leaveStep moves each of them
    // separately.
    arrow2 = &addArrow(guide);
    questIcon = &addIcon(guide, "tutorial_quest_icon_{:02d}.png", centre + kIconDx);
    // With this icon hidden and the next icon left visible, the guide opens looking as it does in
    // tap mode.
    questIcon->visible(false);
    nextIcon = &addIcon(guide, "tutorial_next_icon_{:02d}.png", centre + kIconDx);

    auto& box = guide.add<Sprite>(frame("tutorial_talkbox.png"));
    box.anchor(0.5f, 0).at(centre, 50).scale(kPixelScale);
    talkBox = &box;
    auto& name = guide.add<Label>("풍 월 이", 40.0f);
    name.textColour(kLineColour).outline(kBlack, 1).anchor(0, 1).at(centre - 190, 371);
    nameLabel = &name;
    // Begins with the line of step 0; setMentString replaces the text at each later step.
    auto& line = guide.add<Label>(std::string(tutorialStep(0).line), "fonts/nanumgothic.ttf", kLineSize);
    line.dimensions(kLineBox).textColour(kLineColour).outline(kBlack, 1).anchor(0, 1).at(centre - 415, 280);
    mentLabel = &line;
    auto& portrait = guide.add<Sprite>();
    portrait.anchor(0, 0).at(centre - 415, 295).scale(kPixelScale);
    loopAnimation(portrait, namedFrames({"dog2_talk_01.png", "dog2_talk_02.png"}, 0.5f));
}

void TutorialScene::addFigures() {
    const float centre = visibleSize.width / 2;
    auto& dog = add<Sprite>();
    dog.anchor(0.5f, 0).at(centre - 400, 1530).scale(4).order(kDogOrder).opacity(0);
    loopAnimation(dog, namedFrames({"dog2_idle_01.png", "dog2_idle_02.png"}, 0.5f));
    // Undoes the zero opacity set above; without it the dog would stay invisible.
    dog.run(fadeIn(1s));
    auto& physician = add<Sprite>();
    physician.anchor(0.5f, 0).at(centre - 249, 1530).scale(kPixelScale).order(kPhysicianOrder);
    loopAnimation(physician, numberedFrames("velmun00_{:02d}.png", 1, 2, 0.5f));
    physicianFigure = &physician;
}

void TutorialScene::addHud() {
    hud = marlovex::addHud(*this, visibleSize.width / 2, kHudOrder);
    // Fills the HUD with its fixed values; the fame bar is set to 0 to match the label.
    showGold(hud, kShownGold);
    showDeaths(hud, 0);
    hud.fameBar->percentage(0);
    hud.fameLabel->text(std::string(kShownFame));
    auto& exit = addButton(*this, frame("exit_sizeup.png"), visibleSize.width / 2 + 460, 1860, "SETTING", kHudOrder);
    // The leave button shows only in a replay. The scale of 8 replaces the one addButton has just
    // set.
    exit.scale(8).visible(replay);
    exit.onTouch([tutorial = weak<TutorialScene>()](Widget& sender, TouchPhase phase) {
        if (const auto scene = tutorial.lock())
            scene->touchEvent(sender, phase);
    });
}

void TutorialScene::addMemo() {
    const float centre = visibleSize.width / 2;
    auto& memo = add<Node>();
    // Stays hidden until savePopupMake fills and shows it.
    memo.order(kHudOrder).visible(false);
    memoNode = &memo;
    auto& paper = memo.add<NineSlice>(file("ui/box9.png"), Rect(2, 2, 23, 15));
    paper.contentSize(Size(150, 31));
    // This name and "DATA" below are looked up by savePopupMake. If either changes, the memo opens
    // without its note.
    paper.anchor(1, 0).at(centre + 513, 1453).scale(kPixelScale).name("DATABACK");
    // One handler serves both memo buttons and passes the button along as the sender, so
    // touchEvent can tell them apart.
    const auto bind = [tutorial = weak<TutorialScene>()](Widget& sender, TouchPhase phase) {
        if (const auto scene = tutorial.lock())
            scene->touchEvent(sender, phase);
    };
    addButton(memo, file("ui/symptomnote_bigger_window.png"), centre + 400, 1572, "SAVEBIG", 1).onTouch(bind);
    addButton(memo, frame("exit_sizeup.png"), centre + 469, 1572, "SAVECLOSE", 1).onTouch(bind);
    // An empty node that gives the note's contents a place; fillSymptomNote receives it together
    // with the paper.
    memo.add<Node>().at(0, 1499).name("DATA");
}

} // namespace marlovex
