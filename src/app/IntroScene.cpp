/*
 * Runs start-up as a chain of callbacks. The end of the logo leads to makeAgree(), which builds
 * the loading screen and has the pictures requested on the next frame. Their notices raise
 * loadedCount_, and the one that reaches kCompletingNotice runs completeLoading(), which loads the
 * sheets, readies the save file and reads firstState_ for enterPlay() to choose the next screen.
 * Callbacks that reach the scene hold it weakly, and the raw node pointers are not owners, so
 * those of the loading screen are cleared when it goes.
 */
#include "app/IntroScene.h"

#include "app/HandOver.h"
#include "app/LoadingLists.h"
#include "app/PixelArt.h"
#include "app/SharedAnimations.h"
#include "data/Player.h"
#include "data/dbrw.h"
#include "data/firstinput.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Host.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "ui/Looks.h"

#include <cmath>

namespace marlovex {
namespace {

constexpr std::string_view kBell = "res/bikebell.wav";
constexpr Colour kIntroBackground{30, 30, 30, 255};
constexpr Seconds kFade = 1.0;

/// What the player reads when the save file stands in the way; the path goes to standard error.
std::string_view problemForPlayer(SaveFileProblem problem) {
    // There is no default label, so a compiler can warn when a new kind of problem is left out.
    // None gives an empty text.
    switch (problem) {
    case SaveFileProblem::CannotOpen:
        return "저장 파일을 열 수 없습니다.";
    case SaveFileProblem::NotADatabase:
        return "저장 파일이 손상되어 읽을 수 없습니다.";
    case SaveFileProblem::CannotCreate:
        return "저장 파일을 만들 수 없습니다.";
    case SaveFileProblem::CannotUpgrade:
        return "저장 파일을 새 버전에 맞게 고칠 수 없습니다.";
    case SaveFileProblem::None:
        break;
    }
    return {};
}

std::string_view problemForLog(SaveFileProblem problem) {
    switch (problem) {
    case SaveFileProblem::CannotOpen:
        return "cannot be opened";
    case SaveFileProblem::NotADatabase:
        return "is not a database";
    case SaveFileProblem::CannotCreate:
        return "cannot be created";
    case SaveFileProblem::CannotUpgrade:
        return "cannot be brought up to this version";
    case SaveFileProblem::None:
        break;
    }
    return {};
}

} // namespace

FirstRun firstRunFrom(int stored) {
    // The range is checked before the cast: 0 to 3 pass unchanged, while -1 or 4 become
    // ConsentPending, so the switch in enterPlay() has a case for every result.
    if (stored < static_cast<int>(FirstRun::ConsentPending) || stored > static_cast<int>(FirstRun::SpeedToggleUsed))
        return FirstRun::ConsentPending;
    return static_cast<FirstRun>(stored);
}

Ptr<Scene> IntroScene::createScene() {
    return sceneWith<IntroScene>();
}

Ptr<IntroScene> IntroScene::create() {
    return marlovex::create<IntroScene>();
}

bool IntroScene::init() {
    // Loaded ahead, so that the bell need not wait for its file when the logo calls for it.
    Director::get().audio().preloadEffect(std::string(kBell));
    if (!ColourLayer::init(kIntroBackground))
        return false;
    // Measured before addLogo(), which places the logo by it; the later screens use the same
    // value.
    visibleSize_ = Director::get().visibleSize();
    addLogo();
    return true;
}

void IntroScene::addLogo() {
    WeakPtr<IntroScene> intro = weak<IntroScene>();
    auto logo = marlovex::create<SkeletonAnimation>("ui/pektlogo.json", "ui/pektlogo.atlas", 0.7f);
    // The listeners are attached before the animation is queued, so none of its events can be
    // missed.
    logo->listenStart([](int track, const std::string& name) { logDebug("{} start: {}", track, name); })
        .listenComplete([](int track, int loops) { logDebug("{} complete: {}", track, loops); })
        // The player row is not read yet, so the bell rings whatever the sound setting.
        .listenEvent([](int, const std::string&) { Director::get().audio().playEffect(std::string(kBell)); })
        .listenEnd([intro](int track) {
            logDebug("{} end", track);
            // The fade outlasts this callback by a second, so the inner call locks the scene anew
            // instead of holding on to self. The loading screen is built only after the fade.
            if (auto self = intro.lock(); self && self->logo_)
                self->logo_->run(sequence(fadeOut(kFade), call([intro] {
                                              if (auto layer = intro.lock())
                                                  layer->makeAgree();
                                          })));
        });
    logo->anchor(0.5f, 0).at(0.5f * visibleSize_.width, 0.52f * visibleSize_.height);
    // Played once and not looped, because start-up goes on from the end of this track.
    logo->addAnimation(0, "pektlogoanimation", false, 0);
    logo_ = logo.get();
    addChild(logo);
}

// ---- the loading screen ---------------------------------------------------------------------------------------

void IntroScene::makeAgree() {
    // Notices are numbered from this count, so it is zeroed before any picture is requested.
    loadedCount_ = 0;
    auto agree = marlovex::create<Layer>();
    auto loading = marlovex::create<Layer>();
    // Stays empty until makeConsent() fills it; it is a layer of its own, so the loading layer can
    // go without it.
    agreeLayer_ = agree.get();
    loadingLayer_ = loading.get();
    addChild(agree, 1);
    addChild(loading, 1);
    addTiles();
    // The sheet goes in before addLoadingPictures(), which asks for its frames by name.
    Director::get().frames().addSheet("ui/mainback.plist");
    addLoadingPictures();
    addLoadingLabel();
    WeakPtr<IntroScene> intro = weak<IntroScene>();
    // Waiting one frame lets the loading screen appear before the requests start.
    Director::get().runOnNextFrame([intro] {
        if (auto layer = intro.lock())
            layer->inputCache();
    });
}

void IntroScene::addTiles() {
    // Serves to measure the tile and is never added to the scene.
    auto probe = marlovex::create<Sprite>(file("ui/introtile.png"));
    sharpen(*probe);
    const Size tile = probe->contentSize();
    // Adding 1 before the fraction is cut off gives a last column that reaches past the edge: a
    // width of 1080 with enlarged tiles of 200 gives 6.4, so 6 columns covering 1200.
    const int columns = static_cast<int>(visibleSize_.width / (tile.width * kPixelScale) + 1);
    const int rows = static_cast<int>(visibleSize_.height / (tile.height * kPixelScale) + 1);
    // Steps are cut to whole units, so a tile 200.5 wide advances by 200 and neighbours overlap
    // slightly instead of leaving a gap.
    const int stepX = static_cast<int>(tile.width * kPixelScale);
    const int stepY = static_cast<int>(tile.height * kPixelScale);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            add<Sprite>(file("ui/introtile.png"))
                .opacity(90)
                .anchor(0, 0)
                .scale(kPixelScale)
                .at(static_cast<float>(column * stepX), static_cast<float>(row * stepY));
}

void IntroScene::addLoadingPictures() {
    const float centreX = 0.5f * visibleSize_.width;
    auto addPicture = [&](const std::string& name) -> Sprite& {
        auto sprite = marlovex::create<Sprite>(frame(name));
        sharpen(*sprite).anchor(0.5f, 0.5f).scale(kPixelScale);
        // The reference stays valid after the local pointer is gone, because the layer keeps the
        // sprite.
        Sprite& shown = *sprite;
        loadingLayer_->addChild(sprite, 2);
        return shown;
    };
    // Replaces the centred anchor that addPicture() set, so the picture hangs from the top edge.
    addPicture("startpage_bg.png").anchor(0.5f, 1).at(centreX, visibleSize_.height);
    Sprite& title = addPicture("startpage_title_01.png");
    loopAnimation(title, numberedFrames("startpage_title_{:02d}.png", 1, 10, 0.1f)).at(centreX, 1300);
    Sprite& drink = addPicture("drink_loading_01.png");
    loopAnimation(drink, numberedFrames("drink_loading_{:02d}.png", 1, 14, 0.1f)).at(centreX, 600);
    drinkLoop_ = &drink;
}

void IntroScene::addLoadingLabel() {
    loadingLabel_ = &loadingLayer_->add<Label>(std::string(loading::kFirstLine), 50.f);
    loadingLabel_->textColour(kWhite).outline(kBlack, 3);
    loadingLabel_->at(0.5f * visibleSize_.width, 420);
}

void IntroScene::inputCache() {
    logDebug("inputCache!!!!");
    TextureCache& textures = Director::get().textures();
    WeakPtr<IntroScene> intro = weak<IntroScene>();
    // The name is captured as a view, which is sound because the list it points into lasts as long
    // as the program.
    for (const loading::Preload& preload : loading::kPreloads)
        textures.loadAsync(std::string(preload.picture), [intro, name = preload.picture](const Ptr<Texture>& texture) {
            if (!texture)
                logError("the preloaded picture {} did not load; loading goes on without it", name);
            // The last notices may come after the intro has handed over and is gone.
            if (auto layer = intro.lock())
                layer->loadingCallBack(texture);
        });
}

void IntroScene::loadingCallBack(const Ptr<Texture>& texture) {
    logDebug("CallBack!! {}", loadedCount_);
    // A picture that failed to load arrives as null and is still counted below, so it cannot hold
    // up the start.
    if (texture)
        texture->setNearest(true);
    // Raised before the comparisons, so the first notice counts as 1 and the fifth shows the line
    // listed for 5.
    ++loadedCount_;
    for (const loading::LoadingLine& line : loading::kLoadingLines)
        if (line.notice == loadedCount_ && loadingLabel_)
            loadingLabel_->text(std::string(line.text));
    // Equality lets completion run once: of the 33 pictures, the 32nd notice starts it and the
    // 33rd passes by.
    if (loadedCount_ == loading::kCompletingNotice)
        completeLoading();
}

void IntroScene::completeLoading() {
    FrameCache& frames = Director::get().frames();
    // The sheets must be in the cache before registerAll() below is handed it to build the
    // animations.
    for (std::string_view sheet : loading::kSheets)
        frames.addSheet(sheet);
    // The file has to exist and be up to date before selectDb() reads it. On a problem the return
    // leaves the loading screen standing, and no next scene is chosen.
    const SaveFileReport report = firstinput().makeDB();
    if (!report.ok()) {
        reportSaveFileProblem(report);
        return;
    }
    firstState_ = selectDb();
    sharedAnimations::registerAll(frames, Director::get().animations());
    logDebug("Insert Data Plist!");
    enterPlay();
}

void IntroScene::reportSaveFileProblem(const SaveFileReport& report) {
    // The save file's own lines have said what the library reported; this one says what it means for the start.
    logError("the save file {} {}, so the game cannot start ({})", report.path, problemForLog(report.problem),
             report.detail);
    if (drinkLoop_)
        drinkLoop_->stopAllActions();
    if (loadingLabel_) {
        // The message is longer than the loading lines, so it gets a width to wrap at: 960 on a
        // screen 1080 wide, with the height left to the text.
        loadingLabel_->dimensions(visibleSize_.width - 120, 0).align(HAlign::Centre);
        loadingLabel_->text(std::string(problemForPlayer(report.problem)) +
                            "\n파일은 그대로 두었으니 확인한 뒤 다시 시작해 주세요.");
    }
}

void IntroScene::enterPlay() {
    Director& director = Director::get();
    switch (firstRunFrom(firstState_)) {
    case FirstRun::ConsentPending:
        // Writes the checked value back, since a damaged one such as 7 would otherwise stay in
        // firstState_.
        firstState_ = static_cast<int>(FirstRun::ConsentPending);
        makeConsent();
        // The tiles stay behind the consent screen; the loading pictures and line go.
        loadingLayer_->run(removeSelf());
        // The label and the bowl go with their layer. The pointers are cleared at once because the
        // 33rd notice can still come, and loadingCallBack() tests the label before using it.
        loadingLayer_ = nullptr;
        loadingLabel_ = nullptr;
        drinkLoop_ = nullptr;
        break;
    case FirstRun::TutorialDue:
        // Set before tutorialScene() reads it, or the first run would open as a replay.
        Player::u_start = StartKind::FirstTutorial;
        director.replaceScene(fadeTransition(kFade, tutorialScene()));
        break;
    case FirstRun::TutorialDone:
    case FirstRun::SpeedToggleUsed:
        logDebug("no start");
        showAd();
        Player::u_start = StartKind::Clinic;
        director.replaceScene(fadeTransition(kFade, clinicScene()));
        break;
    }
}

int IntroScene::selectDb() const {
    logDebug("DBRW::SelectData");
    return dbrw().selectDb();
}

void IntroScene::showAd() {
    Host& host = Director::get().host();
    // A host without this method is passed over and start-up continues. The signature "()V" means
    // no arguments and no result.
    if (std::optional<HostMethod> method = host.findStaticMethod(kHostActivityClass, "settingAdview", "()V")) {
        logDebug("Call adview!!");
        host.callStaticVoidMethod(*method);
        // Released only after the call, which still needs the class that was found with the
        // method.
        host.releaseClass(*method);
    }
}

} // namespace marlovex
