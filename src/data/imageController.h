#pragma once

#include "data/Numbering.h"

#include <array>
#include <string_view>

// The catalogue of who comes to the clinic and what ails them: the 22 patient jobs with their pictures, pay and
// fame, the 51 diseases with the symptoms they show, the symptom sets of house-call patients, the fame each level
// needs and the patients' names. Everything here is constant; id lists are "/"-joined texts (data/IdList.h).

namespace marlovex {

struct imageController {
    // Jobs, by p_job.
    /// The stem of the job's character frames.
    static constexpr std::array<std::string_view, kJobCount> char_img{
        "peasantmale",  "peasantfemale",   "clown",       "peddler",   "stranger",
        "gisaeng01",    "soldier",         "gisaeng02",   "monk",      "classicalscholar",
        "bandit",       "gentry",          "gentrychild", "richman",   "civilservantgreen",
        "civilservant", "civilservantred", "general",     "inspector", "banditking",
        "grimreaper",   "king01"};
    /// The job's title as the player reads it; the three high officials share theirs.
    static constexpr std::array<std::string_view, kJobCount> _job{
        "농민(남)",   "농민(여)", "광대",     "보부상",   "나그네",     "기생", "군인",       "잘나가는기생",
        "승려",       "선비",     "산적",     "양반",     "양반집자제", "거상", "고위급문관", "고위급문관",
        "고위급문관", "장군",     "암행어사", "산적두목", "저승사자",   "왕"};
    static constexpr std::array<int, kJobCount> _pay{100, 100, 100,  150,  50,   200,  200,  500, 200, 500,  400,
                                                     800, 600, 1500, 1000, 1000, 1500, 1500, 500, 500, 2000, 5000};
    static constexpr std::array<int, kJobCount> _reputation{1, 1, 2,  1,  1,  3,  2,  5, 3, 3, 1,
                                                            5, 3, 10, 10, 10, 10, 15, 5, 3, 1, 50};
    /// Copied into each new patient's p_limit; no rule reads it.
    static constexpr std::array<int, kJobCount> _limit{};

    // Diseases, by disease code.
    static constexpr std::array<std::string_view, kDiseaseCount> _condition{
        "아구창",   "만성피로", "구내염",   "치은염", "무좀",   "현기증", "옴",           "완선",   "아토피피부염",
        "폐렴",     "수두",     "수족구병", "간경변", "열독종", "여드름", "신부전",       "일사병", "천연두",
        "뇌수막염", "치질",     "궤양",     "신경통", "구갈",   "당뇨병", "충치",         "장염",   "동상",
        "편도선염", "위궤양",   "급체",     "숙취",   "결막염", "축농증", "강직성척추염", "통풍",   "역류성식도염",
        "대상포진", "볼거리",   "식중독",   "독감",   "결핵",   "파상풍", "담낭염",       "위염",   "관절염",
        "요로결석", "열사병",   "일본뇌염", "감기",   "비염",   "복막염"};
    // clang-format off
    /// The main symptoms, from which an identifiable patient's symptoms are drawn.
    static constexpr std::array<std::string_view, kDiseaseCount> _symptom{
        "15", "50", "15", "15", "6/14",  // 0
        "47/50", "9/6", "9/6/10", "6/14", "8/2/1",  // 5
        "8/13", "6/9/13", "37/50", "7/8", "15/6/7",  // 10
        "8/17", "47/21/17", "9/8/32", "8/21/44", "51",  // 15
        "11", "24", "39", "39/41", "27/12",  // 20
        "36/23/33", "52/30/16", "12/18/44", "23/43/33", "34",  // 25
        "45", "25/12/48", "5/4/21", "15/30/22", "12/8/30",  // 30
        "38/18", "13/21/24/8/16", "12/21/8/16/33", "16/8/33/36/23", "2/21/8/5/16",  // 35
        "2/16/28/17", "24/29/31/32", "23/8/16/42", "23/37/35/33", "15/19/12/8",  // 40
        "26/33/40/42", "29/49/33/36", "8/21/20/36/15", "2/8/5/1/20", "3/5/4/21/6",  // 45
        "23/33/35/46/8",  // 50
    };
    /// The other symptoms, from which a patient whose disease cannot be identified draws its own.
    static constexpr std::array<std::string_view, kDiseaseCount> _anothersymptom{
        "15/33", "15/21", "50/37", "9/13", "8/13/9",  // 0
        "2/16", "15/8", "2/15/6", "6/1", "47",  // 5
        "1/7/8", "13/9/7", "21/15", "21/15/33", "32/21",  // 10
        "37/50", "44/21", "2/16", "7/6", "7/8/13",  // 15
        "52/15", "16/12", "11/32", "12/33", "24/16",  // 20
        "12/44/21", "39/41", "36/8", "27/32", "33/21/2",  // 25
        "45/16", "25/39", "22/20", "38/37/50", "34/38",  // 30
        "43/36", "30/22", "15/33/43", "43/32/9", "1/16/12",  // 35
        "49/38/37", "42/16", "40/44/18", "40/24/32/9", "19/29",  // 40
        "26/39", "23/16", "29/36/23", "31/19", "35/37",  // 45
        "1/2/16/23",  // 50
    };

    /// The symptom sets of house-call patients. Some repeat a symptom or hold more than five; they are played so.
    static constexpr std::array<std::string_view, kHouseCallSymptomSets> _questsymptom{
        "7/6/14/13/21/2", "50/37/44/21/15", "1/16/2/21", "44/17/21/32/37", "15/36/8/37/50",  // 0
        "1/2/6/9/13", "15/36/8/13/21", "1/2/3/8/7/13/17/21", "11/32/9/13/24", "12/33/21/16/12",  // 5
        "43/32/39/52/15", "16/24/32/9/41", "36/8/41/39/41/8/21", "4/18/38/10/36", "22/30/34/38/37",  // 10
        "30/12/44/18/1", "45/16/48/12/8/5/4", "19/23/33/21/15", "23/8/42/16/28", "29/36/23/8/27",  // 15
        "35/37/23/8/42/26",  // 20
    };

    // clang-format on

    /// The fame needed to rise from level L to L + 1 is entry L; level 20 is the last and needs nothing.
    static constexpr std::array<int, kLastLevel + 1> _exp{0,   30,  40,  50,  60,  70,  80,  90,   100,  120, 150,
                                                          200, 300, 400, 450, 500, 600, 800, 1000, 2000, 0};

    /// Given names of male and female patients. An ordinary patient draws one of the first fifteen; the last male
    /// name is the king's, and the last female name is never shown.
    static constexpr std::array<std::string_view, kNamesPerList> _names{
        "김만복", "이돌쇠", "박춘삼", "최덕구", "정칠복", "강만석", "조판수", "윤삼돌",
        "장복동", "임억만", "한개똥", "오봉팔", "서갑돌", "신귀동", "황덕만", "이담"};
    static constexpr std::array<std::string_view, kNamesPerList> _wnames{
        "김순덕", "이끝순", "박말순", "최간난", "정언년", "강복실", "조옥분", "윤점례",
        "장귀덕", "임삼월", "한막례", "오월향", "서매화", "송초월", "황분이", "문소사"};

    /// The name that an ordinary patient draws lies in 0 to kOrdinaryNames; the king always takes kKingName.
    static constexpr int kOrdinaryNames = 14;
    static constexpr int kKingName = 15;
    static constexpr int kKingJob = 21;

    /// Peasant women and both kinds of gisaeng take the female names.
    static constexpr bool takesFemaleName(int job) { return job == 1 || job == 5 || job == 7; }
    /// The patient's given name; a name outside the lists reads as the first of its list.
    static constexpr std::string_view nameOf(int job, int name) {
        const auto& names = takesFemaleName(job) ? _wnames : _names;
        return names[static_cast<std::size_t>(kNames.contains(name) ? name : 0)];
    }
};

} // namespace marlovex
