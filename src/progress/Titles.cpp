/*
 * Counts cures towards a title and looks up rare titles' names; countTitle leaves the title
 * unchanged, so the caller must store the new count.
 */
#include "progress/Titles.h"

#include "data/Numbering.h"

#include <array>

namespace marlovex {
namespace {

constexpr std::array<std::string_view, kTitleCount> kRareTitleNames{
    "", "", "", "", "", "", "암행어사의 보호", "관직에 오르다", "매력넘치는 사나이", "어둠의 자식", "지옥의 의사"};

} // namespace

std::optional<TitleStep> countTitle(const titleItem& title) {
    if (title.t_have == 1)
        return std::nullopt;
    const int count = title.t_count + 1;
    // With a limit of 10, a count of 9 becomes 10 and earns the title.
    return TitleStep{count, count >= title.t_limit};
}

std::string_view rareTitleName(int title) {
    return kTitles.contains(title) ? kRareTitleNames[static_cast<std::size_t>(title)] : "";
}

} // namespace marlovex
