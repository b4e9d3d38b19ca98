#pragma once

#include "data/records.h"
#include "engine/core/Scene.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace marlovex {

class Sprite;
class Widget;
enum class TouchPhase;

/// What the record book needs of the scene it sits in. The clinic stores the searches; the tutorial steers them.
class ResultHost {
public:
    virtual ~ResultHost() = default;
    /// Plays a numbered effect sound.
    virtual void soundPlay(int n) = 0;
    /// The record leaves the save file; a real herb's adverse effect also becomes known. kNoHerbFound names none.
    virtual void updateHerbKnow(int recordNo, int herb) = 0;
    /// Shows a message on the scene's toast.
    virtual void resultToast(std::string text) = 0;
    // The tutorial's hooks; the clinic never reaches them.
    virtual bool resultreturn() { return true; }
    virtual void positionChange() {}
    virtual void mix_message() {}
};

/// The herb number that names no herb: only the record goes.
inline constexpr int kNoHerbFound = 567;

/// The record book: every patient who died of a medicine, a sheet per record, and one search per record that may
/// reveal a herb's hidden adverse effect.
class ResultLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    static Ptr<ResultLayer> create();
    bool init() override;
    /// The owner's record list; the owner keeps it alive as long as this layer.
    void setArray(std::vector<result_item>& list);
    void setHideLayer(bool) {}
    /// Opens the sheet of the record at list position `index`.
    void setpopup(int index);
    void touchEvent(Widget& sender, TouchPhase phase);
    void searchStart();
    void searchEnd();

    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ptr<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    int numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    std::vector<result_item>* resultArray = nullptr;
    Size visibleSize;
    TableView* tableView = nullptr;
    Node* popupLayer = nullptr;
    /// The list position of the record on the sheet, or -1.
    int nowItem = -1;
    Sprite* searchIcon = nullptr;
    Sprite* searchIcon2 = nullptr;
    int searchAdverse = 0;
    bool searching = false;
    bool searchable = false;
    bool searched = false;
    bool tutorialMode = false;

private:
    ResultHost* host() const;
    void fillRow(Node& row, const result_item& record);
    /// Takes the open record out of the book.
    void dropRecord();
    void buildSheet(const result_item& record);
};

} // namespace marlovex
