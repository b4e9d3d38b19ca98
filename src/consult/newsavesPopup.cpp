/*
 * Shows the mixing attempts kept for one disease in a scrolling table that takes the place of the
 * note window. SavesPopupSlot::open checks for a refusal, loads the attempts, counts their right
 * herbs, attaches a new popup to the scene and hands it the data. The popup itself then serves as
 * the table's data source and delegate, answering from `saves`. Both buttons and removePopup end
 * in closeWith, which sets the note's visibility and asks the SavesHost above it to take the popup
 * away.
 */
#include "consult/newsavesPopup.h"

#include "consult/ConsultHost.h"
#include "data/dbrw.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/Looks.h"
#include "ui/SymptomRow.h"

#include <fmt/format.h>

namespace marlovex {

namespace {

// Lifts the two buttons above the base sheet, which is added without an order of its own.
constexpr int kHeaderOrder = 1;
constexpr int kHerbTag = 1;
constexpr int kSymptomTag = 1;
constexpr int kAdverseTag = 2;
constexpr std::string_view kNoAttempts = "기록이 없습니다.";

int herbTag(int slot) {
    return slot + kHerbTag;
}
// Slots 0 to 4 give the tags 11, 21, 31, 41 and 51, and adverseTag gives 12 to 52. Neither meets
// herbTag's 1 to 5, so child() finds the right sprite in a cell.
int symptomTag(int slot) {
    return 10 * (slot + 1) + kSymptomTag;
}
int adverseTag(int slot) {
    return 10 * (slot + 1) + kAdverseTag;
}

/// A row of one attempt: its frame, the count of right herbs and five herb slots.
class AttemptCell : public TableViewCell {
public:
    // Creates the sprites of all slots once and without pictures; show fills them in, which lets
    // one cell serve different attempts in turn.
    bool init() override {
        contentSize(newsavesPopup::kRowSize);
        add<Sprite>(frame("fail_medi_frame.png")).anchor(0, 0).at(0, 0).scale(kPixelScale);
        auto& count = add<Label>(std::string(), 30.0f);
        count.textColour(Colour{0, 255, 0, 255}).outline(kBlack, 3);
        count.anchor(1, 0).at(980, 5).order(1).name("M_COUNT");
        for (int i = 0; i < newsavesPopup::kSlots; ++i) {
            // Slots are 185 apart: the herb of slot 0 stands at 140 and that of slot 4 at 880,
            // each with its symptom above its adverse effect 80 further right.
            const float x = 185 * static_cast<float>(i);
            add<Sprite>().anchor(0.5f, 0.5f).at(140 + x, 72.5f).scale(3.5f).tag(herbTag(i));
            add<Sprite>().anchor(0.5f, 0.5f).at(220 + x, 100).scale(4).tag(symptomTag(i));
            add<Sprite>().anchor(0.5f, 0.5f).at(220 + x, 40).scale(4).tag(adverseTag(i));
        }
        return true;
    }

    // A reused cell still carries its former attempt, so the count and the visibility of every
    // slot are set again each time.
    void show(const saveItem& attempt) {
        child<Label>("M_COUNT")->text(fmt::format("정답 : {}개", attempt.correct));
        for (int i = 0; i < newsavesPopup::kSlots; ++i) {
            const auto k = static_cast<std::size_t>(i);
            auto* herb = child<Sprite>(herbTag(i));
            auto* symptom = child<Sprite>(symptomTag(i));
            auto* adverse = child<Sprite>(adverseTag(i));
            // The herbs alone decide whether a slot is in use; the other lists may be shorter, and
            // a missing entry falls back to kNoAdverse.
            const bool used = k < attempt.s_mix.size();
            for (Sprite* slot : {herb, symptom, adverse})
                slot->visible(used);
            if (!used)
                continue;
            herb->picture(frame(fmt::format("herb_{}.png", attempt.s_mix[k])));
            symptom->picture(symptomPicture(k < attempt.s_sympotm.size() ? attempt.s_sympotm[k] : kNoAdverse));
            // Any flag other than 0 means known, and a missing flag counts as unknown.
            const bool known = k < attempt.s_know.size() && attempt.s_know[k] != 0;
            adverse->picture(adversePicture(k < attempt.s_adverse.size() ? attempt.s_adverse[k] : kNoAdverse, known));
        }
    }
};

} // namespace

bool newsavesPopup::init() {
    if (!ColourLayer::init(Colour{0, 0, 0, 0}))
        return false;
    // The layer itself is clear; what it holds is not.
    cascadeOpacity(false);
    visibleSize = Director::get().visibleSize();
    // Stays hidden until setData has something to show.
    visible(false);
    return true;
}

// Meant for one call per popup, since it adds the sheet, buttons, header and table anew. The
// attempts must be stored before addTable, which asks for their number at once. The note window is
// held weakly, as it belongs to the scene and may go first.
void newsavesPopup::setData(Node& noteWindow, std::vector<saveItem> attempts, const NoteSymptoms& header,
                            const std::string& title, int disease) {
    logDebug("saved attempts of disease {}", disease);
    note = noteWindow.weak();
    saves = std::move(attempts);
    visible(true);
    noteWindow.visible(false);
    const float centre = visibleSize.width / 2;
    add<Sprite>(frame("fail_medi_base.png")).anchor(0.5f, 1).at(centre, 1920).scale(kPixelScale);
    auto handler = [popup = weak<newsavesPopup>()](Widget& sender, TouchPhase phase) {
        if (Ptr<newsavesPopup> self = popup.lock())
            self->touchEvent(sender, phase);
    };
    auto& smaller = add<Button>(Face(file("ui/symptomnote_smaller_window.png")));
    smaller.onTouch(handler);
    smaller.at(centre + 400, 1860).scale(kPixelScale).order(kHeaderOrder).name("SAVESMALL");
    auto& close = add<Button>(Face(frame("exit_sizeup.png")));
    close.onTouch(handler);
    close.at(centre + 469, 1860).scale(kPixelScale).order(kHeaderOrder).name("SAVECLOSE");
    addHeader(header, title);
    addTable();
}

void newsavesPopup::addHeader(const NoteSymptoms& header, const std::string& title) {
    const float centre = visibleSize.width / 2;
    // Counts the icons placed and is used again below to set the title beside the last one.
    int shown = 0;
    // Stops at the first state of -1. With the centre at 540 and two symptoms the icons end at 890
    // and 822 and the title at 755.6; without symptoms the title ends at 890.
    for (; shown < kNoteSymptoms && header.states[static_cast<std::size_t>(shown)] != -1; ++shown) {
        const auto i = static_cast<std::size_t>(shown);
        const auto state = static_cast<SymptomState>(header.states[i]);
        add<Sprite>(symptomPicture(header.symptoms[i], state))
            .anchor(1, 0.5f)
            .at(centre + 350 - 68 * static_cast<float>(shown), 1860)
            .scale(4.2f);
    }
    add<Label>(title, 40.0f).anchor(1, 0.5f).at(centre + 350 - 67.2f * static_cast<float>(shown), 1860);
}

void newsavesPopup::addTable() {
    const float centre = visibleSize.width / 2;
    auto table = create<TableView>(Size(1010, 400));
    table->dataSource(self<newsavesPopup>()).delegate(self<newsavesPopup>());
    table->anchor(0.5f, 0.5f).at(centre - 505, 1440);
    // The reference is taken before the move, because `table` is empty afterwards.
    TableView& shown = *table;
    addChild(std::move(table));
    shown.reloadData();
    // Said where the attempts would stand, so that an empty table does not look broken.
    if (saves.empty())
        add<Label>(std::string(kNoAttempts), 50.0f).at(centre, 1640);
}

Size newsavesPopup::tableCellSizeForIndex(TableView&, int) {
    return kRowSize;
}

int newsavesPopup::numberOfCellsInTableView(TableView&) {
    return static_cast<int>(saves.size());
}

// Takes a cell the table has finished with, or makes one when there is none to reuse.
Ptr<TableViewCell> newsavesPopup::tableCellAtIndex(TableView& table, int index) {
    Ptr<AttemptCell> cell = table.dequeueCell<AttemptCell>();
    if (!cell)
        cell = create<AttemptCell>();
    // closeWith empties `saves` while the table still stands, so the index is checked against the
    // present size before the list is read.
    if (index >= 0 && static_cast<std::size_t>(index) < saves.size())
        cell->show(saves[static_cast<std::size_t>(index)]);
    return cell;
}

void newsavesPopup::tableCellTouched(TableView&, TableViewCell& cell) {
    logDebug("cell touched at index: {}", cell.index());
}

// Acts on the release alone, so a press or a drag does not close. "SAVESMALL" goes back to the
// note, while "SAVECLOSE" leaves the note hidden too.
void newsavesPopup::touchEvent(Widget& sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended)
        return;
    if (sender.name() == "SAVESMALL") {
        closeWith(true);
    } else if (sender.name() == "SAVECLOSE") {
        // The host may forbid a full close; where there is no host, nothing stands in its way.
        auto* scene = ancestor<SavesHost>();
        if (!scene || scene->saveCloseAllowed())
            closeWith(false);
    }
}

void newsavesPopup::removePopup() {
    closeWith(true);
}

// The host is told last because its answer may end this popup's life, after which no member may be
// touched.
void newsavesPopup::closeWith(bool noteShown) {
    saves.clear();
    if (Ptr<Node> window = note.lock())
        window->visible(noteShown);
    if (auto* scene = ancestor<SavesHost>())
        scene->removeSave();
}

// ---- the scene's one popup ------------------------------------------------------------------------------------

std::optional<std::string_view> SavesPopupSlot::open(Node& scene, const dbrw& db, Node& note,
                                                     const NoteSymptoms& header, const std::string& title,
                                                     int disease) {
    // The refusal is settled before anything is removed, so a refused request leaves an already
    // open popup in place.
    if (auto refusal = attemptsRefusal(db.selectPerfect(disease) > 0, disease, title))
        return refusal;
    // A second popup over the first would leave the first with no way to close.
    remove();
    std::vector<saveItem> attempts = db.selectS(disease);
    const std::vector<int> recipe = db.getAnswerHerb(disease);
    // The count is worked out afresh against the recipe on each opening, overwriting whatever the
    // loaded attempt held.
    for (saveItem& attempt : attempts)
        attempt.correct = correctHerbs(attempt.s_mix, recipe);
    Ptr<newsavesPopup> popup = create<newsavesPopup>();
    if (!popup)
        return std::nullopt;
    // The slot keeps a weak pointer and the scene becomes the owner. Both this and the reference
    // below must be taken before the pointer is moved away.
    popup_ = popup;
    newsavesPopup& shown = *popup;
    scene.addChild(std::move(popup), 3, std::string("SAVEPOPUPS"));
    shown.setData(note, std::move(attempts), header, title, disease);
    return std::nullopt;
}

// Bypasses closeWith, so the note window's visibility stays as it was. With nothing open, or a
// popup already gone, it merely clears the pointer.
void SavesPopupSlot::remove() {
    if (Ptr<newsavesPopup> open = popup_.lock())
        open->removeFromParent();
    popup_.reset();
}

} // namespace marlovex
