#pragma once

#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TableView.h"
#include "profile/ProfileRecords.h"
#include "profile/velmun_dbrw.h"

#include <optional>
#include <string>
#include <vector>

// The physician's profile, over the clinic: the figure in the costume worn, the title worn with its bonuses (a
// swipe over the title plate changes it), the level with its rank and fame bar, the skill and income bonus, and
// the costume and needle in use, each of which opens a choice window. Its lower half is the quest panel: the
// recipes still to find at this clinic step, its main quests, the nine achievement lines with their claims, and the
// button that grows the clinic to its next step.
//
// One file a part: VelmunPopup.cpp the profile itself, VelmunPopupChoice.cpp the costume and needle window,
// VelmunPopupQuests.cpp the quest panel. The popup is built once, hidden; while it shows, it keeps every touch
// from what lies beneath it, and only the back key closes it.

namespace marlovex {

class Label;
class ProfileHost;
class Widget;
enum class TouchPhase;

class VelmunPopup : public ColourLayer, public TableViewDataSource, public TableViewDelegate {
public:
    /// Hidden; null when it cannot be built.
    static Ptr<VelmunPopup> create();
    bool init() override;

    /// The scene's list of every title, which outlives the popup; shows the title worn and sets the income bonus.
    void setArr(std::vector<titleItem>& titles);
    /// Lists the titles owned before the popup shows, and starts the swipe hint once there are two.
    void resetArr();
    /// Refreshes the bonuses, the needle's and costume's values and the fame bar; with `withQuests` it also builds
    /// the quest panel.
    void setPopup(bool withQuests);
    /// Wears the owned title at `index`, sliding the old name out to the left (`toLeft`) or right.
    void setTitle(int index, bool toLeft);
    /// Every button of the popup, its choice window, its quest panel and its reward notices.
    void touchEvent(Widget& sender, TouchPhase phase);
    /// After a level-up: the rank name, the level number and the place of its suffix.
    void levelupLabel();
    /// After a level-up that won a costume, worn already: stores it and shows it.
    void levelupChange();
    /// The choice window closes first; otherwise the popup closes and lets its quest panel go.
    void backKey();

    // ---- the costume and needle window (VelmunPopupChoice.cpp) -----------------------------------------------
    void makeItemPopup(bool wear);
    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    // ---- the quest panel (VelmunPopupQuests.cpp) -------------------------------------------------------------
    void makeQuiestPopup();
    /// A selection in the panel's list: item 0 is the strip of recipes, then the main quests, then the lines.
    void selectedItemEvent(ListEvent event, int index);

    Size visibleSize;
    /// The rows of the choice window.
    std::vector<wearItem> wearItem_arr;
    std::vector<mainItem> mainItem_arr;
    std::vector<mainMItem> mainMItem_arr;
    std::vector<questItem> questItem_arr;
    /// The scene's titles; null until setArr, and so always in the tutorial.
    std::vector<titleItem>* title_arr = nullptr;
    /// Positions in title_arr of the titles owned.
    std::vector<std::size_t> now_arr;
    int now_title_index = 0;
    int now_title_count = 0;
    /// The choice window lists costumes (true) or needles.
    bool wearMode = true;
    /// Where the touch on the title plate began, and where it last moved; no move yet while empty.
    Vec2 savePoint;
    std::optional<float> titleMovedX;
    /// The mark of the row shown as in use in the choice window.
    WeakPtr<Node> selectMark;
    /// 0 the profile alone, 2 with the choice window open.
    int popupState = 0;
    velmun_dbrw db;

private:
    ProfileHost* host() const;
    const titleItem* wornTitle() const;
    void sound(int n) const;
    void toast(std::string text) const;
    // VelmunPopup.cpp
    void addFigure();
    void addTitlePlate();
    void addStats();
    void addEquipment();
    void addLevel();
    void showTitleTexts(const titleItem* title);
    void showSkill(const titleItem* title);
    void showFame();
    void bindButton(Node& button);
    void swipeTitle();
    /// Plays the worn costume's figure animation, registering it first when nobody has.
    void wearFigure();
    // VelmunPopupChoice.cpp
    void closeItemPopup();
    void fillChoiceRow(TableViewCell& cell, const wearItem& row);
    // VelmunPopupQuests.cpp
    void clearQuestPanel();
    void addPanelHead(Node& panel, bool canUpgrade);
    Ptr<Widget> medicineStrip() const;
    Ptr<Widget> mainRow(const mainItem& quest) const;
    Ptr<Widget> lineRow(const questItem& line) const;
    void claimMainQuest(int quest, Widget& row);
    void claimLine(int line, Widget& row);
    void pressUpgrade(Widget& button);
    void grantTitle(int title);
    void showRewardNotice(const std::string& title, const std::string& content, int gold,
                          std::optional<int> grantedTitle);
    Label* titleLabel = nullptr;
};

} // namespace marlovex
