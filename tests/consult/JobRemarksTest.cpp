// Every one of the patients' jobs has its ten remarks in the consultation, and no two remarks are the same.

#include "consult/Patientpopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace marlovex::testing {
namespace {

TEST(JobRemarksTest, EveryJobSaysTenRemarksOfItsOwn) {
    std::set<std::string_view> heard;
    const Patientpopup::Remarks& remarks = Patientpopup::remarks();
    for (std::size_t job = 0; job < remarks.size(); ++job) {
        for (const std::string_view remark : remarks[job]) {
            SCOPED_TRACE("job " + std::to_string(job) + ": " + std::string(remark));
            EXPECT_GE(remark.size(), 8u) << "too short to be a remark";
            EXPECT_TRUE(heard.insert(remark).second) << "said twice";
            // Each is Korean text, or the grim reaper's silence.
            // Hangul syllables begin with the bytes EA to ED in UTF-8.
            const bool korean = std::any_of(remark.begin(), remark.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte >= 0xEA && byte <= 0xED;
            });
            EXPECT_TRUE(korean || remark.find_first_not_of('.') == remark.size() - 1);
        }
    }
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(Patientpopup::kJobs * Patientpopup::kRemarksPerJob));
}

} // namespace
} // namespace marlovex::testing
