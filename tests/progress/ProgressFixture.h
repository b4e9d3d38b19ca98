#pragma once

// The clinic over a fresh save file, with what the progression tests read back from it.

#include "clinic/ClinicFixture.h"
#include "data/Database.h"
#include "data/records.h"
#include "engine/text/CharMapLabel.h"

#include <string>

namespace marlovex::testing {

class ProgressTest : public ClinicTest {
protected:
    /// The first column of the first row that the query gives; -1 when it gives none.

    /// A patient worth `reputation` fame with `symptoms` symptoms.
    static patient_item patient(int reputation, int symptoms) {
        patient_item made;
        made.p_requtation = reputation;
        made.p_symptom.assign(static_cast<std::size_t>(symptoms), 1);
        made.p_pay = 100;
        return made;
    }

    /// Lets the coins, shines and numbers in the air run their course.

    /// The texts of the numbers floating from the clinic's counters in the character map `map`, oldest first.
    std::vector<std::string> floatingNumbers(const std::string& map) const {
        std::vector<std::string> texts;
        for (const auto& child : clinic->children())
            if (const auto* label = dynamic_cast<const CharMapLabel*>(child.get()); label && label->file() == map)
                texts.push_back(label->text());
        return texts;
    }
};

} // namespace marlovex::testing
