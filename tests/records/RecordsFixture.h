#pragma once

// The clinic with every picture sheet loaded, so that the record book and the collection book draw whole.

#include "../clinic/ClinicFixture.h"
#include "app/SharedAnimations.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace marlovex::testing {

class RecordsTest : public ClinicTest {
protected:
    static constexpr std::array<std::string_view, 15> kMoreSheets{
        "character/characterlist.plist",
        "ui/bedroom_img.plist",
        "ui/collectimg.plist",
        "ui/deaddog.plist",

        "ui/effects/effect_img.plist",
        "ui/foundpopup.plist",
        "ui/gemgem.plist",
        "ui/herb_img.plist",
        "ui/jejosil_img.plist",
        "ui/mainback.plist",
        "ui/rareitem.plist",
        "ui/sickshop.plist",
        "ui/storeimg.plist",
        "ui/symptom_img.plist",
        "ui/yakchoui.plist",
    };

    /// Where a screenshot goes: the folder named by MARLOVEX_SHOTS when set, else the test's own folder.
    std::string shotPath(std::string_view name) const {
        const char* kept = std::getenv("MARLOVEX_SHOTS");
        return (kept != nullptr ? std::string(kept) : directory.path.string()) + "/" + std::string(name);
    }

    void SetUp() override {
        ClinicTest::SetUp();
        for (std::string_view sheet : kMoreSheets)
            graphics->frames().addSheet(sheet);
        // The shared effects (the search marker, the sparkle) are registered at launch once the sheets are in.
        sharedAnimations::registerAll(graphics->frames(), graphics->animations());
    }
};

} // namespace marlovex::testing
