#pragma once

// The tutorial played by a player who does what each line asks: the whole script from its first line to its
// last, with an optional restless finger before every step. The tutorial's own tests and the whole-game run share it.

#include "TutorialFixture.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "records/ResultLayer.h"
#include "tutorial/TMixLayer.h"
#include "tutorial/TPatientpopup.h"
#include "ward/PatientBed.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace marlovex::testing {

enum class Act {
    Tap,
    DeskPatient,
    InPatient,
    Admit,
    Memo,
    StoreTab,
    GreenFilter,
    BuyBoth,
    PharmacyTab,
    FirstMix,
    WardTab,
    GiveInBed,
    Enlarge,
    SecondMix,
    CureAtDesk,
    RecordsTab,
    OpenRecord,
    Search,
};

/// The steps the player leaves by doing something; every other step is left by a tap.
inline const std::vector<std::pair<int, Act>> kActs{
    {7, Act::DeskPatient},  {11, Act::Admit},      {15, Act::InPatient},   {16, Act::Memo},        {18, Act::StoreTab},
    {21, Act::GreenFilter}, {23, Act::BuyBoth},    {24, Act::PharmacyTab}, {37, Act::FirstMix},    {40, Act::WardTab},
    {41, Act::InPatient},   {44, Act::GiveInBed},  {45, Act::Enlarge},     {46, Act::PharmacyTab}, {47, Act::SecondMix},
    {49, Act::CureAtDesk},  {53, Act::RecordsTab}, {55, Act::OpenRecord},  {57, Act::Search},
};

inline Act actAt(int step) {
    for (const auto& [n, act] : kActs)
        if (n == step)
            return act;
    return Act::Tap;
}

class TutorialPlayer : public TutorialTest {
protected:
    TPatientpopup* popup() const { return dynamic_cast<TPatientpopup*>(tutorial()->patientPopup); }

    void drag(Vec2 from, std::initializer_list<Vec2> through) {
        ASSERT_TRUE(harness->press(from));
        for (Vec2 point : through)
            harness->move(point);
        harness->release();
    }
    /// A herb card of the pharmacy's first column pulled down into the pot.
    void dragHerb(bool upper) {
        // The pharmacy stands in the middle of a screen wider than the phone's.
        const float left = (harness->director().visibleSize().width - 1080) / 2;
        const Vec2 from{left + 165, upper ? 1200.0f : 950.0f};
        drag(from, {{from.x, from.y - 50}, {from.x, from.y - 120}, {left + 500, 550}});
    }
    /// Waits until the first queue patient stands at the desk and taps it.
    void tapDeskPatient() {
        for (int i = 0; i < 600 && !tutorial()->now_Patient; ++i)
            harness->frame();
        ASSERT_TRUE(tutorial()->now_Patient);
        tapNode(*tutorial()->now_Patient);
    }
    void tapInPatient() {
        harness->wait(3);
        ASSERT_TRUE(tutorial()->bedPatient);
        tapNode(*tutorial()->bedPatient);
    }
    /// Selects the first row of the popup's player-made list and gives it.
    void giveFirstMix() {
        TPatientpopup* shown = popup();
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(shown->dkmItemRows.empty());
        tapNode(*shown->dkmItemRows.front()->backButton);
        ASSERT_TRUE(harness->tap("CHUBANG"));
    }
    /// The buy buttons of the store's rows, top row first.
    std::vector<Vec2> buyButtons() const {
        std::vector<NodeInfo> found;
        for (const NodeInfo& node : harness->tree())
            if (node.shown && node.name == "BUY")
                found.push_back(node);
        std::sort(found.begin(), found.end(),
                  [](const NodeInfo& a, const NodeInfo& b) { return a.box.top() > b.box.top(); });
        std::vector<Vec2> centres;
        centres.reserve(found.size());
        for (const NodeInfo& node : found)
            centres.push_back(node.box.centre());
        return centres;
    }
    /// Buys the two herbs at the top of the green filter, as the arrows show.
    void buyBoth() {
        for (int herb = 0; herb < 2; ++herb) {
            const std::vector<Vec2> rows = buyButtons();
            ASSERT_GE(rows.size(), 2u);
            for (int row = 0; row < 2 && !harness->findShown("OKAY"); ++row)
                harness->tap(rows[static_cast<std::size_t>(row)]);
            ASSERT_TRUE(harness->tap("OKAY")) << herb;
            harness->wait(0.5);
        }
    }

    void act(Act what) {
        switch (what) {
        case Act::Tap:
            tapOn();
            break;
        case Act::DeskPatient:
            tapDeskPatient();
            break;
        case Act::InPatient:
            tapInPatient();
            break;
        case Act::Admit:
            ASSERT_TRUE(harness->tap("IPWON"));
            break;
        case Act::Memo:
            ASSERT_TRUE(harness->tap("SAVE"));
            break;
        case Act::StoreTab:
            tapTab(Tab::Store);
            break;
        case Act::GreenFilter:
            ASSERT_TRUE(harness->tap("btn_1"));
            break;
        case Act::BuyBoth:
            buyBoth();
            break;
        case Act::PharmacyTab:
            tapTab(Tab::Pharmacy);
            break;
        case Act::FirstMix:
        case Act::SecondMix:
            dragHerb(true);
            dragHerb(false);
            ASSERT_TRUE(harness->tap("MIX"));
            harness->wait(2);
            break;
        case Act::WardTab:
            tapTab(Tab::Ward);
            break;
        case Act::GiveInBed:
            giveFirstMix();
            harness->wait(4);
            break;
        case Act::Enlarge:
            ASSERT_TRUE(harness->tap("SAVEBIG"));
            break;
        case Act::CureAtDesk:
            tapDeskPatient();
            giveFirstMix();
            // The recipe found is celebrated, and its popup waits for its close button.
            ASSERT_TRUE(harness->runUntil("CLOSE", 10));
            harness->wait(1);
            ASSERT_TRUE(harness->tap("CLOSE"));
            break;
        case Act::RecordsTab:
            tapTab(Tab::RecordBook);
            break;
        case Act::OpenRecord:
            ASSERT_TRUE(harness->tap("TitleButton"));
            break;
        case Act::Search:
            ASSERT_TRUE(harness->tap("SEARCH"));
            harness->wait(4);
            break;
        }
    }

    /// Plays the script on until step `last` is shown.
    void playUntil(int last) {
        for (int guard = 0; guard < 200 && step() < last; ++guard) {
            const int before = step();
            act(actAt(before));
            if (::testing::Test::HasFatalFailure())
                return;
            // The first tap after a mix only puts its result away.
            if (step() == before && actAt(before) == Act::Tap)
                tapOn();
            ASSERT_GT(step(), before) << "stuck at step " << before;
        }
        ASSERT_EQ(step(), last);
    }

    /// Taps, drags and back keys anywhere, as a restless player would.
    void fidget(SeededRandom& chance) {
        const auto anywhere = [&chance] {
            return Vec2(static_cast<float>(chance.roll(0, 1079)), static_cast<float>(chance.roll(0, 1919)));
        };
        for (int i = 0; i < 3; ++i)
            harness->tap(anywhere());
        const Vec2 from = anywhere();
        drag(from, {{from.x, from.y - 60}, anywhere()});
        harness->back();
    }

    /// Plays the script from the step shown to its last line; `shots` keeps a picture of every step, `chance`
    /// fidgets before each step is played.
    void playToTheEnd(bool shots, SeededRandom* chance = nullptr) {
        for (int guard = 0; guard < 300 && tutorial() != nullptr && step() < kLastStep; ++guard) {
            if (chance != nullptr) {
                fidget(*chance);
                if (tutorial() == nullptr || step() >= kLastStep)
                    break;
            }
            const int before = step();
            if (shots) {
                // The picture shows the whole line, as a tap would finish it.
                tutorial()->completeLine();
                harness->wait(0.2);
                // The frame blinks: the picture is taken while it shows.
                for (int i = 0; i < 40; ++i) {
                    const Node* box = tutorial()->child("DRAWNODE");
                    if (box == nullptr || box->isVisible())
                        break;
                    harness->frame();
                }
                shoot(fmt::format("step{:02d}", before));
            }
            act(actAt(before));
            if (::testing::Test::HasFatalFailure())
                return;
            if (step() == before && actAt(before) == Act::Tap)
                tapOn();
            if (chance == nullptr) {
                ASSERT_GT(step(), before) << "stuck at step " << before;
            }
        }
        ASSERT_EQ(step(), kLastStep);
        if (shots) {
            tutorial()->completeLine();
            shoot("step63");
        }
        tapOn();
    }
};

} // namespace marlovex::testing
