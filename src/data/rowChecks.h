#pragma once

#include "data/records.h"

#include <string_view>

// Whether a row read from the save file can be used as it stands: every number in it that the game uses as a
// position (job, disease, symptom, bed, blanket, name) lies in its range, sentinels included, and parallel lists
// are as long as each other. Each check gives the first fault it finds, or an empty text for a sound row.

namespace marlovex {

std::string_view problemOf(const patient_item& patient);
std::string_view problemOf(const result_item& record);
std::string_view problemOf(const medicine_item& recipe);
std::string_view problemOf(const dkmedicine_item& medicine);
std::string_view problemOf(const saveItem& attempt);
/// A ward bed: its number and both blanket levels.
std::string_view problemOf(const bed_item& bed);

/// Logs that a row of the table was left out, and why.
void logSkippedRow(std::string_view path, std::string_view table, int key, std::string_view problem);

} // namespace marlovex
