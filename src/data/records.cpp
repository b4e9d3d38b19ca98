#include "data/records.h"

namespace marlovex {
namespace {

template <class To, class From>
std::vector<To> castEach(const std::vector<From>& values) {
    std::vector<To> out;
    out.reserve(values.size());
    for (const From value : values)
        out.push_back(static_cast<To>(value));
    return out;
}

} // namespace

std::vector<SymptomState> toSymptomStates(const std::vector<int>& numbers) {
    return castEach<SymptomState>(numbers);
}

std::vector<int> toNumbers(const std::vector<SymptomState>& states) {
    return castEach<int>(states);
}

} // namespace marlovex
