#pragma once

#include "data/records.h"

#include <optional>
#include <string>
#include <vector>

// What the store and the herb field read from the save file and what they write to it. Every purchase, hire,
// raise and collected herb is one transaction: the gold and the goods are stored together or not at all, and the
// caller changes nothing in memory unless it was stored.

namespace marlovex {

/// A herb as the store sells it.
struct storetab1 {
    int number = 0;
    int price = 0;
    /// 0 to 5: the store's colour filter.
    int colourTag = 0;
    std::string name;
    std::string description;
    int symptom = 0;
    /// 99 when the herb has none.
    int adverse = 0;
    /// 1 once the player knows the adverse effect.
    int adverseKnown = 0;
};

/// A prescription book: a recipe not yet bought.
struct storetab2 {
    int number = 0;
    int price = 0;
    /// 1 to 5; picks the book's picture.
    int level = 0;
    std::string name;
    std::string description;
    std::vector<int> symptoms;
    std::vector<int> adverses;
    /// The herbs of the recipe.
    std::vector<int> herbs;
    /// The disease the recipe cures, as the condition names count them.
    int diseaseCode = 0;
};

class store_dbrw {
public:
    /// On the save file in the writable directory.
    store_dbrw();
    explicit store_dbrw(std::string path);

    /// Every herb, in stock or not, cheapest first and at equal price by symptom.
    std::vector<storetab1> selectTab1() const;
    /// The books not yet bought, by level.
    std::vector<storetab2> selectTab2() const;
    /// The needles not yet owned, in table order.
    std::vector<wearItem> selectWeapon() const;

    /// Pays for `count` units of a herb and puts them into stock.
    bool buyHerb(int herb, int count, int gold) const;
    /// Pays for a book: its recipe becomes bought and known, and its herbs' adverse effects known.
    bool buyMedicine(int book, const std::vector<int>& herbs, int gold) const;
    /// Pays for a needle, which is then owned.
    bool buyWeapon(int needle, int gold) const;

private:
    std::string dbPath;
};

/// A hired gatherer as stored: its row number (its place is the row's position among the rows) and level.
struct manItem {
    int i_no = 0;
    int i_name = 1;
    int i_lv = 1;
};

class getItem_dbrw {
public:
    getItem_dbrw();
    explicit getItem_dbrw(std::string path);

    /// The hired gatherers in hire order.
    std::vector<manItem> selectManItem() const;
    /// Pays for a hire and adds a gatherer of level 1; its row number, or none when nothing was stored.
    std::optional<int> hireMan(int cost) const;
    /// Pays for raising a gatherer by one level.
    bool updateMan(int manNo, int cost) const;
    /// One unit of a collected herb into stock.
    bool buyHerb(int herbNo, int count) const;

private:
    std::string dbPath;
};

} // namespace marlovex
