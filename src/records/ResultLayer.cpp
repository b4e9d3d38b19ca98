/*
 * Lists death records in a table, opens a sheet for a tapped one and runs the timed search on it.
 * A tap reaches touchEvent, which calls setpopup; buildSheet then draws the sheet and picks the
 * first undiscovered adverse effect as the search's target. searchStart plays the animation and
 * its label's action calls searchEnd, which rolls, reports to the host and removes the record.
 * nowItem and the flags searchable, searching and searched carry the state between these steps and
 * decide what closing the sheet does. The list belongs to the caller of setArray, and records are
 * erased from it directly.
 */
#include "records/ResultLayer.h"

#include "data/Numbering.h"
#include "data/Player.h"
#include "data/imageController.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "records/Placing.h"
#include "records/SearchOdds.h"
#include "ui/EffectSound.h"
#include "ui/Looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace marlovex {
namespace {

using namespace std::chrono_literals;
using records::addSprite;

constexpr int kTitleTag = 100;
constexpr Colour kRowText{147, 148, 127};
constexpr Colour kSheetText{80, 79, 70};
constexpr Colour kDiseaseText{113, 7, 3};
// Times the call of searchEnd only. The flash and the bar in searchStart have their own delays of
// 2s, so a new duration has to be set there too.
constexpr float kSearchSeconds = 2;

std::string givenName(const result_item& record) {
    return std::string(imageController::nameOf(record.i_job, record.i_name));
}

// An index outside the table, negative ones included, gives an empty text. The sign is tested
// first because the cast would turn -1 into a huge number.
std::string textAt(std::span<const std::string_view> table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? std::string(table[index]) : std::string();
}

// Despite the field's name, an i_knows of 1 is the case in which the disease is withheld.
std::string diseaseText(const result_item& record) {
    if (record.i_knows == 1)
        return "알수없음";
    return textAt(imageController::_condition, record.i_sickname);
}

std::string jobText(const result_item& record) {
    return textAt(imageController::_job, record.i_job);
}

// Stands in for a plain index where a parallel list may be shorter than the one being walked.
int entry(const std::vector<int>& list, std::size_t i, int missing) {
    return i < list.size() ? list[i] : missing;
}

// Three cases: an undiscovered effect hides behind one picture whatever its number, a known
// absence of effect has its own, and a known effect 3 shows adverse_03.png.
Picture adversePicture(int adverse, bool known) {
    if (!known)
        return frame("symptom_unnone.png");
    return adverse == kNoAdverse ? frame("unknowadverse.png") : frame(fmt::format("adverse_{:02d}.png", adverse));
}

Label& addText(Node& parent, std::string text, float size, Colour colour, float x, float y, Vec2 anchor) {
    auto& label = parent.add<Label>(std::move(text), size);
    label.textColour(colour);
    label.anchor(anchor).at(x, y);
    return label;
}

} // namespace

Ptr<ResultLayer> ResultLayer::create() {
    return marlovex::create<ResultLayer>();
}

bool ResultLayer::init() {
    if (!Layer::init())
        return false;
    Director::get().animations().add("result_quest", numberedFrames("causeofdeathlist_btn_{:02d}.png", 1, 12, 0.1f));
    visibleSize = Director::get().visibleSize();
    const float cx = visibleSize.width / 2;
    // Pictures are sampled nearest-neighbour by default, as the paper needs.
    addSprite(*this, file("ui/paper/paper_back.png"), cx, visibleSize.height - 530, {0.5f, 1});
    addSprite(*this, frame("deathnote_text.png"), cx, 1200, {0.5f, 0.5f}, 1).tag(kTitleTag);
    // init clears the flag, so whoever wants the tutorial has to set it afterwards.
    tutorialMode = false;
    return true;
}

// Null while the layer has no parent or sits in a node that is no ResultHost, so callers test the
// result before using it.
ResultHost* ResultLayer::host() const {
    return dynamic_cast<ResultHost*>(parent());
}

// Keeps a pointer, not a copy, so dropRecord shortens the owner's list too. The pointer is set
// before reloadData because the row count is read through it. Meant to be called once per layer,
// as each call adds a table.
void ResultLayer::setArray(std::vector<result_item>& list) {
    resultArray = &list;
    auto& table = add<TableView>(Size(755, 900));
    table.dataSource(weak<TableViewDataSource>()).delegate(weak<TableViewDelegate>());
    table.name("TABLE");
    table.at(visibleSize.width / 2 - 400, 230);
    tableView = &table;
    table.reloadData();
}

Size ResultLayer::tableCellSizeForIndex(TableView&, int) {
    return {755, 220};
}

// Before setArray there is no list, which counts as no rows.
int ResultLayer::numberOfCellsInTableView(TableView&) {
    return resultArray == nullptr ? 0 : static_cast<int>(resultArray->size());
}

void ResultLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    logDebug("record row {} touched", cell.index());
}

// The fixed artwork and the button callback are made once per cell; fillRow then writes the record
// into new and reused cells alike.
Ptr<TableViewCell> ResultLayer::tableCellAtIndex(TableView& table, int index) {
    Ptr<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = marlovex::create<TableViewCell>();
        addSprite(*cell, frame("causeofdeathlisttap_frame.png"), 0, 0, {0, 0});
        addSprite(*cell, frame("dead_00.png"), 80, 110, {0, 0.5f}).name("child1");
        addSprite(*cell, frame("deathpacient_flower.png"), 80, 110, {0, 0.5f});
        const std::array<float, 4> rows{180, 135, 90, 45};
        // The four text lines become child2 to child5, from the top down: i = 0 is child2 at
        // height 180. fillRow relies on these names.
        for (std::size_t i = 0; i < rows.size(); ++i)
            addText(*cell, "", 35, kRowText, 290, rows[i], {0, 0.5f}).name(fmt::format("child{}", i + 2));
        auto& open = cell->add<Button>(Face(file("ui/causeofdeathlist_btn_01.png")));
        open.pressZoom(-0.15f).anchor(1, 0.5f).at(730, 110).scale(kPixelScale).name("TitleButton");
        open.onTouch([this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
        auto& shine = addSprite(*cell, Picture{}, 730, 110, {1, 0.5f});
        shine.run(repeatForever(animate("result_quest")));
    }
    fillRow(*cell, (*resultArray)[static_cast<std::size_t>(index)]);
    return cell;
}

void ResultLayer::fillRow(Node& row, const result_item& record) {
    if (auto* portrait = row.child<Sprite>("child1"))
        portrait->picture(frame(fmt::format("dead_{:02d}.png", record.i_job)));
    row.child<Label>("child2")->text("이름   " + givenName(record));
    row.child<Label>("child3")->text("직업   " + jobText(record));
    row.child<Label>("child4")->text(diseaseText(record));
    row.child<Label>("child5")->text(fmt::format("처방   {}", record.i_medicine));
    // The button carries the record's own number, not its row, because positions shift when a
    // record is erased. touchEvent looks the position up at the moment of the tap.
    row.child("TitleButton")->tag(record.i_no);
}

// Hides the list and opens a sheet over it. A position outside the list is ignored before anything
// changes.
void ResultLayer::setpopup(int index) {
    if (resultArray == nullptr || index < 0 || static_cast<std::size_t>(index) >= resultArray->size())
        return;
    searching = false;
    tableView->visible(false);
    tableView->touchEnabled(false);
    if (Node* title = child(kTitleTag))
        title->visible(false);
    // Has to be reset before buildSheet, which only ever raises the flag and takes its being
    // raised as the sign that a target is already chosen.
    searchable = false;
    searched = false;
    nowItem = index;
    popupLayer = &add<Layer>();
    buildSheet((*resultArray)[static_cast<std::size_t>(index)]);
    // buildSheet may have added the search button already; with the flag lowered, the button stays
    // visible but its taps start nothing until the flag is raised again.
    if (tutorialMode)
        searchable = false;
}

// Draws the sheet into popupLayer, so that layer must exist first. Besides drawing, it sets up the
// search: searchable, both icons and searchAdverse are filled here for searchEnd.
void ResultLayer::buildSheet(const result_item& record) {
    Node& sheet = *popupLayer;
    const float cx = visibleSize.width / 2;
    auto& candle = addSprite(sheet, frame("causeofdeath_candle_01.png"), cx, 1000, {0.5f, 0});
    candle.run(repeatForever(animate(numberedFrames("causeofdeath_candle_{:02d}.png", 1, 12, 0.1f))));
    addSprite(sheet, frame("causeofdeath_frame.png"), cx, 959, {0.5f, 1});
    addSprite(sheet, frame(fmt::format("dead_{:02d}.png", record.i_job)), cx, 1079, {0.5f, 0.5f});
    addSprite(sheet, frame("deathpacient_flower.png"), cx, 1079, {0.5f, 0.5f});
    addText(sheet, jobText(record) + " " + givenName(record), 35, kSheetText, cx, 916, {0.5f, 0.5f});
    addText(sheet, diseaseText(record), 40, kDiseaseText, cx, 842, {0.5f, 0.5f});
    const bool ownMix = record.m_no == kPlayerMadeMedicine;
    addSprite(sheet,
              ownMix ? file("ui/medicine/medi_dontknow.png")
                     : frame(fmt::format("medicine_{:02d}.png", record.m_no + 1)),
              cx - 242, 628, {0.5f, 1}, 4);
    addText(sheet, ownMix ? std::string("알수없는 약") : record.i_medicine, 35, kSheetText, cx - 242, 500,
            {0.5f, 0.5f});

    // Each list is walked by its own length: a record stored by an older game may hold lists of unequal length.
    for (std::size_t i = 0; i < record.i_symptom.size(); ++i)
        addSprite(sheet, frame(fmt::format("symptom_{:02d}.png", record.i_symptom[i])), cx - 328 + 75.0f * i, 711,
                  {0, 0});
    for (std::size_t i = 0; i < record.m_symptom.size(); ++i) {
        const Picture symptom = frame(fmt::format("symptom_{:02d}.png", record.m_symptom[i]));
        addSprite(sheet, symptom, cx - 7 + 75.0f * i, 572, {0, 0});
        addSprite(sheet, symptom, cx - 442 + 185.0f * i, 274, {0, 1});
    }
    for (std::size_t i = 0; i < record.m_know.size(); ++i) {
        const bool known = record.m_know[i] != 0;
        const int adverse = entry(record.m_adverse, i, kNoAdverse);
        auto& row = addSprite(sheet, adversePicture(adverse, known), cx - 7 + 75.0f * i, 488, {0, 0});
        auto& column = addSprite(sheet, adversePicture(adverse, known), cx - 363 + 185.0f * i, 271, {0, 1});
        // Only the first unknown effect with a herb at the same position becomes the target. With
        // m_know {1, 0, 0} and three herbs that is position 1, and position 2 stays hidden. Its
        // two pictures are remembered so that both can be revealed, and the herb's number travels
        // in the first one's tag.
        if (!known && !searchable && i < record.m_herb.size()) {
            searchable = true;
            searchIcon = &row;
            searchIcon->tag(record.m_herb[i]);
            searchIcon2 = &column;
            searchAdverse = adverse;
        }
    }
    for (std::size_t i = 0; i < record.m_herb.size(); ++i) {
        addSprite(sheet, frame(fmt::format("herb_{}.png", record.m_herb[i])), cx - 369 + 184.0f * i, 342, {0.5f, 0.5f});
        addSprite(sheet, frame("pharmacy_updown_icon.png"), cx - 369 + 184.0f * i, 215, {0.5f, 1});
    }
    auto& back = sheet.add<Button>(Face(frame("deathnote_arrow.png")));
    back.at(cx - 424, 1229).scale(kPixelScale).name("CLOSE");
    back.onTouch([this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
    if (searchable) {
        auto& marker = addSprite(sheet, Picture{}, cx + 382, 1070, {0.5f, 0.5f});
        marker.run(repeatForever(sequence(animate("search"), delay(0.5s))));
        auto& search = sheet.add<Button>(Face(frame("causeofdeath_btn.png")));
        search.at(cx + 382, 1070).scale(kPixelScale).name("SEARCH");
        search.onTouch([this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); });
    }
}

void ResultLayer::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    ResultHost* scene = host();
    // Plays on any finished tap, also on those the branches below turn down.
    if (scene != nullptr)
        scene->soundPlay(kButtonSound);
    const std::string& name = sender.name();
    if (name == "TitleButton") {
        if (tutorialMode && (scene == nullptr || !scene->resultreturn()))
            return;
        int position = 0;
        for (std::size_t i = 0; i < resultArray->size(); ++i)
            if ((*resultArray)[i].i_no == sender.tag())
                position = static_cast<int>(i);
        setpopup(position);
        if (tutorialMode && scene != nullptr)
            scene->positionChange();
    } else if (name == "SEARCH") {
        // Both flags change before the search begins, so a second tap on the button cannot start
        // another one.
        if (searchable) {
            searched = true;
            searchable = false;
            searchStart();
        }
    } else if (name == "CLOSE") {
        // The tutorial's sheet stays open until its search has ended, for the guide waits for that search.
        if (searching || popupLayer == nullptr || (tutorialMode && !searched))
            return;
        popupLayer->removeFromParent();
        popupLayer = nullptr;
        // The icons were children of the removed sheet, so the pointers must not outlive it.
        searchIcon = searchIcon2 = nullptr;
        tableView->visible(true);
        tableView->touchEnabled(true);
        if (Node* title = child(kTitleTag))
            title->visible(true);
        // Both flags are down only if the sheet offered no search. A search offered but not used
        // leaves searchable up, and the record stays for another visit; after a finished search
        // searchEnd has already dropped the record.
        if (!searchable && !searched && nowItem >= 0) {
            // Nothing was left to discover on this record: it leaves the book. The tutorial's records are its own.
            const int recordNo = (*resultArray)[static_cast<std::size_t>(nowItem)].i_no;
            dropRecord();
            if (!tutorialMode && scene != nullptr)
                scene->updateHerbKnow(recordNo, kNoHerbFound);
        }
        nowItem = -1;
    }
}

// The bar is full at 1.4 seconds, the spark starts at 1.5, and at 2 the flash fades in while the
// label's action calls searchEnd. The pieces remove themselves, except the dark BGLAYER, which
// searchEnd removes by name.
void ResultLayer::searchStart() {
    searching = true;
    const float cx = visibleSize.width / 2;
    add<ColourLayer>(Colour{0, 0, 0, 180}).name("BGLAYER");
    auto& flash = add<ColourLayer>(Colour{250, 244, 192, 255});
    flash.opacity(0).run(sequence(delay(2s), fadeIn(0.2s), removeSelf()));
    auto& base = addSprite(*this, frame("deathnote_prograssbar_basebase.png"), cx, 1000, {0.5f, 0.5f});
    base.run(sequence(delay(2s), fadeOut(0.5s), removeSelf()));
    auto& bar = base.add<ProgressTimer>();
    bar.picture(frame("deathnote_prograssbar.png")).type(ProgressTimer::Type::Bar);
    bar.midpoint({0, 0.5f}).barChangeRate({1, 0});
    bar.anchor(0.5f, 0.5f).at(75, 15);
    // The elapsed time is shared with the callback because it has to last beyond this method. At
    // 0.7 seconds the bar stands at 50, and the cap holds it at 100 from 1.4 on.
    auto filled = std::make_shared<float>(0.0f);
    bar.schedule(
        [&bar, filled](float seconds) {
            *filled += seconds;
            bar.percentage(std::min(100.0f, *filled / 1.4f * 100));
        },
        0, "fill");
    auto& label = addText(*this, "진행중...", 40, kWhite, cx, 1050, {0.5f, 0.5f});
    label.run(sequence(delay(std::chrono::duration<float>(kSearchSeconds)), call([this] { searchEnd(); }),
                       fadeOut(0.5s), removeSelf()));
    auto& spark = addSprite(*this, Picture{}, cx, 1000, {0.5f, 0.5f});
    spark.order(10);
    spark.run(
        sequence(delay(1.5s), animate(numberedFrames("deathnote_prograsseff_{:02d}.png", 1, 4, 0.1f)), removeSelf()));
}

void ResultLayer::searchEnd() {
    // Costumes count from 1 here. A u_wear of 0 gives -1, which the cast makes huge, so the range
    // check below turns it into no bonus.
    const std::size_t wear = static_cast<std::size_t>(Player::u_wear - 1);
    const int bonus = wear < Player::wearMedicine.size() ? Player::wearMedicine[wear] : 0;
    const int roll = Director::get().random().roll(0, kSearchRollMax);
    // A bonus of 200 with a u_medical of 800 makes 1000, hence a threshold of 35, and rolls of 0
    // to 34 succeed. In the tutorial the search succeeds whatever the roll.
    const bool found = tutorialMode || searchFinds(bonus + Player::u_medical, roll);
    removeChildByName("BGLAYER");
    ResultHost* scene = host();
    const int recordNo = nowItem >= 0 ? (*resultArray)[static_cast<std::size_t>(nowItem)].i_no : -1;
    if (found) {
        const int herb = searchIcon != nullptr ? searchIcon->tag() : kNoHerbFound;
        const Picture revealed = adversePicture(searchAdverse, true);
        for (Sprite* icon : {searchIcon, searchIcon2}) {
            if (icon == nullptr)
                continue;
            icon->picture(revealed);
            // The sparkle keeps its icon's anchor: the row icon hangs from its bottom left corner
            // and shifts the sparkle down, the column icon from its top left and shifts it up.
            auto& sparkle = addSprite(*popupLayer, Picture{}, icon->position().x - 30,
                                      icon->position().y + (icon == searchIcon ? -30.0f : 30.0f),
                                      icon == searchIcon ? Vec2{0, 0} : Vec2{0, 1});
            sparkle.run(sequence(animate("spinanim"), removeSelf()));
        }
        // The tutorial's host gets mix_message in place of updateHerbKnow, so no discovery is
        // reported to it.
        if (scene != nullptr && tutorialMode) {
            scene->mix_message();
            scene->soundPlay(kChanceSound);
        } else if (scene != nullptr) {
            scene->resultToast("상성 증상을 발견했습니다!!");
            scene->updateHerbKnow(recordNo, herb);
            scene->soundPlay(kChanceSound);
        }
    } else {
        searched = true;
        if (scene != nullptr) {
            scene->resultToast("실패했어요! 의술에 따라 확률이 증가합니다");
            scene->updateHerbKnow(recordNo, kNoHerbFound);
        }
    }
    searching = false;
    // Found or not, the record is used up. This also sets nowItem to -1, so closing the still open
    // sheet does not remove another record.
    dropRecord();
}

// Does nothing without an open record, so a repeated call is harmless. The table is reloaded at
// once because its row count and positions no longer match the shortened list.
void ResultLayer::dropRecord() {
    if (nowItem < 0 || static_cast<std::size_t>(nowItem) >= resultArray->size())
        return;
    resultArray->erase(resultArray->begin() + nowItem);
    nowItem = -1;
    tableView->reloadData();
}

} // namespace marlovex
