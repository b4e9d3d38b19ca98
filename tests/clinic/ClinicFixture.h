#pragma once

// A new player's clinic without a window: a fresh save file, the sheets the front room draws from, the shared
// animations the HUD plays, an offscreen frame for screenshots and a director over recording services.

#include "clinic/GameScene.h"
#include "data/Database.h"
#include "data/Player.h"
#include "data/firstinput.h"
#include "engine/ServicesFixture.h"
#include "engine/base/Files.h"
#include "engine/core/Director.h"
#include "engine/platform/Services.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/FrameCache.h"
#include "engine/render/GraphicsSet.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "support/ShotFrame.h"
#include "ui/Looks.h"
#include "ui/Toast.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace marlovex::testing {

class ClinicTest : public ::testing::Test {
protected:
    static constexpr std::array<std::string_view, 16> kSheets{
        "ui/lastimg.plist", "character/velmun_costume.plist", "ui/velmunui.plist", "ui/another_img.plist",
        "ui/questbtn.plist", "ui/danup.plist", "ui/tutorial_last.plist", "ui/popup_img.plist", "ui/deathnote.plist",
        "ui/sickshop.plist", "ui/herb_img.plist", "ui/symptom_img.plist", "ui/yakchoui.plist", "ui/storeimg.plist",
        "ui/bedroom_img.plist",
        // The pharmacy, built hidden with the clinic.
        "ui/jejosil_img.plist"};

    struct SharedLook {
        std::string_view name;
        std::string_view pattern;
        int frames;
    };
    /// The registered animations that the HUD plays; loading registers them in the game.
    static constexpr std::array<SharedLook, 5> kHudLooks{{{"fameicon", "feme_icon_{:02d}.png", 14},
                                                          {"spincoin", "spincoin_{:02d}.png", 6},
                                                          {"death", "death_{:02d}.png", 11},
                                                          {"maxlevel", "levelmax_{:02d}.png", 8},
                                                          {"makepopup", "medicine_make_popupbase_{:02d}.png", 9}}};

    void SetUp() override {
        setWritableDirectory(directory.path.string() + "/");
        ASSERT_TRUE(firstinput().makeDB(savePath()).ok());
        const Size frame = shotFrame();
        graphics = GraphicsSet::offscreen(static_cast<int>(frame.width), static_cast<int>(frame.height), {1080, 1920});
        ASSERT_NE(graphics, nullptr);
        services = recording.services();
        director = std::make_unique<Director>(services, graphics->graphics());
        director->setFrameSize(frame);
        director->setDesignResolution({1080, 1920});
        for (std::string_view sheet : kSheets)
            graphics->frames().addSheet(sheet);
        for (const SharedLook& look : kHudLooks)
            graphics->animations().add(std::string(look.name), numberedFrames(look.pattern, 1, look.frames, 0.1f));
        Player::u_start = StartKind::NotYet;
    }

    void TearDown() override {
        // The clinic's pictures go before the renderer that made their textures.
        clinic.reset();
        director.reset();
        graphics.reset();
        setWritableDirectory("");
    }

    std::string savePath() const { return directory.path.string() + "/tovrel.sqlite"; }

    /// The first column of the first row the query gives, -1 when it gives none.
    int storedNumber(const std::string& sql) {
        Database db(savePath());
        Statement query = db.prepare(sql);
        return query.step() ? query.integer(0) : -1;
    }

    /// Changes the stored player before the clinic opens.
    void store(const std::string& sql) { ASSERT_TRUE(Database(savePath()).execute(sql)); }

    /// Opens the clinic as the running scene and lets one frame pass.
    GameScene& open() {
        Ptr<Scene> scene = GameScene::createScene();
        director->runWithScene(scene);
        frames(1);
        clinic = scene->children().empty() ? nullptr : std::dynamic_pointer_cast<GameScene>(scene->children()[0]);
        if (!clinic)
            ADD_FAILURE() << "the scene holds no clinic";
        return *clinic;
    }

    /// Opens the clinic with one patient standing at the desk, its disease one that can be named; no one else
    /// comes after it.
    Patient& deskPatient() {
        GameScene& scene = open();
        scene.spawnInterval = 1000;
        scene.spawnSpeed = SpawnSpeed::Fast;
        while (scene.patientCount < 1)
            frames(1, 0.25);
        scene.spawnHold = true;
        frames(16, 0.25);
        EXPECT_TRUE(scene.nowPatient);
        scene.nowPatient->item->p_danger = 0;
        return *scene.nowPatient;
    }

    void frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            recording.clock.advance(seconds);
            director->frame(seconds);
        }
    }

    /// Lets that many seconds pass, a frame at a time.
    void wait(double seconds) { frames(static_cast<int>(seconds * 60) + 1); }

    /// The text of the clinic's toast, empty when none was made.
    std::string toastText() const {
        const Ptr<Sprite> toast = GameScene::spr_toast.lock();
        return toast ? toast->child<Label>(kToastTextTag)->text() : "";
    }

    /// A finger pressed at `from`, drawn through the points and lifted at the last, a frame a step.
    void drag(Vec2 from, std::initializer_list<Vec2> through) {
        director->touchBegan(1, from);
        frames(1);
        Vec2 last = from;
        for (Vec2 point : through) {
            director->touchMoved(1, point);
            frames(1);
            last = point;
        }
        director->touchEnded(1, last);
        frames(1);
    }
    void tap(Vec2 at) { drag(at, {}); }

    /// Draws the running scene into a PNG.
    bool shot(const std::string& path) {
        graphics->drawFrame(*director);
        return graphics->renderer().savePng(path);
    }

    TempDirectory directory;
    RecordingServices recording{1};
    Services services;
    std::unique_ptr<GraphicsSet> graphics;
    std::unique_ptr<Director> director;
    Ptr<GameScene> clinic;
};

} // namespace marlovex::testing
