#pragma once

#include "data/records.h"
#include "engine/core/Node.h"

// The enlarged symptom note: the window over the front room that lists the noted patient's symptoms and opens the
// saved mixing attempts for its disease.

namespace marlovex {

class SavePopups : public Node {
public:
    /// The patient whose note is shown; not owned, null while the note is closed.
    const patient_item* item = nullptr;
};

} // namespace marlovex
