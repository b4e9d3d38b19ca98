/*
 * Converts between stored forms and in-memory records: id-list texts become number vectors, and
 * symptom states change to and from their numbers.
 */
#include "data/records.h"

#include "data/IdList.h"

namespace marlovex {
namespace {

// Keeps length and order, so states stay parallel to their symptoms. The explicit cast is needed
// because a scoped enum does not convert implicitly; values are not range-checked.
template <class To, class From>
std::vector<To> castEach(const std::vector<From>& values) {
    std::vector<To> out;
    out.reserve(values.size());
    for (const From value : values)
        out.push_back(static_cast<To>(value));
    return out;
}

} // namespace

// The four lists are parsed independently and their lengths are not compared, so callers must
// supply one entry per herb in each.
dkmedicine_item playerMadeFromLists(int no, std::string_view symptoms, std::string_view adverse, std::string_view herbs,
                                    std::string_view known, int medicine, int perfect, int count) {
    return {
        .i_symptom = parseIdList(symptoms),
        .i_adverse = parseIdList(adverse),
        .i_makeherb = parseIdList(herbs),
        .i_know = parseIdList(known),
        .i_no = no,
        .i_medicine = medicine,
        .i_perfect = perfect,
        .i_count = count,
    };
}

std::vector<SymptomState> toSymptomStates(const std::vector<int>& numbers) {
    return castEach<SymptomState>(numbers);
}

std::vector<int> toNumbers(const std::vector<SymptomState>& states) {
    return castEach<int>(states);
}

} // namespace marlovex
