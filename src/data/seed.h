#pragma once

#include <array>
#include <string_view>

// What a new save file starts with: the player at the first step of the clinic, the ward beds and the clinic's
// fixed content of titles, achievement lines, main quests, costumes and needles. The herbs, recipes and curios
// have headers of their own. A column that holds the same value in every row of a table is a named constant
// beside its table.

namespace marlovex::seed {

/// The one player row, in column order.
struct UserRow {
    int no;
    std::string_view udid;
    int version;
    int gem;
    int gold;
    int fame;
    int wear;
    int weapon;
    int back;
    int goldup;
    int title;
    int death;
    int medical;
    int patientCount;
    int sound;
    int first;
    int tear;
};

/// The contents version that a new file carries, and the one that the upgrades lead to.
inline constexpr int kCurrentVersion = 6;

inline constexpr UserRow kUser{
    .no = 0,
    .udid = "asdf",
    .version = kCurrentVersion,
    .gem = 5,
    .gold = 5000,
    .fame = 0,
    .wear = 1,
    .weapon = 1,
    .back = 1,
    .goldup = 0,
    .title = 0,
    .death = 0,
    .medical = 0,
    .patientCount = 0,
    .sound = 1,
    .first = 0,
    .tear = 1,
};

/// Every bed starts with the plainest blanket, which is also the best one bought for it.
inline constexpr int kBedCount = 9;
inline constexpr int kStartingBlanket = 1;

/// The one row of hint flags, all clear; the first of them is the row's key.
inline constexpr int kHintFlagCount = 8;

struct TitleRow {
    int no;
    std::string_view name;
    int medical;
    int gold;
    std::string_view content;
    int have;
    int count;
    int limit;
};

inline constexpr std::array<TitleRow, 11> kTitles{{
    {0, "무면허 의사", 0, 0, "타이틀을 획득해보세요", 1, 0, 1},
    {1, "초심자의 축복", 20, 10, "", 0, 0, 1},
    {2, "서민들의 우상", 50, 20, "", 0, 0, 1},
    {3, "완쾌의 신", 50, 50, "", 0, 0, 1},
    {4, "총명한 의사", 100, 60, "", 0, 0, 1},
    {5, "산적의 보호", 10, 100, "산적에게 금품 갈취당하지 않음.", 0, 0, 1},
    {6, "암행어사의 보호", 10, 10, "왕을 만날 수 있음", 0, 0, 20},
    {7, "관직에 오르다", 100, 100, "환자 사망시 명성감소율 -50%", 0, 0, 150},
    {8, "매력넘치는 사나이", 50, 50, "", 0, 0, 500},
    {9, "어둠의 자식", 0, 0, "저승사자가 등장함", 0, 0, 1},
    {10, "지옥의 의사", 0, 0, "사람을 죽여도 돈을 얻음", 0, 0, 100},
}};

/// Every achievement line starts at its first stage with nothing done.
inline constexpr int kQuestStartStage = 1;
inline constexpr int kQuestStartProgress = 0;

struct QuestLineRow {
    int no;
    std::string_view name;
};

inline constexpr std::array<QuestLineRow, 9> kQuestLines{{
    {1, "서민의 아버지"},
    {2, "약 제조의 달인"},
    {3, "침대는 과학입니다."},
    {4, "아프냐? 나를 찾아와라"},
    {5, "산적도 사람입니다."},
    {6, "집이 좋아야 손님이 많이오지."},
    {7, "실패는 성공의 어머니"},
    {8, "약초밭은 관리가 중요하죠"},
    {9, "출장은 제 전문이죠!"},
}};

/// No main quest's reward has been claimed yet.
inline constexpr int kMainQuestCleared = 0;

struct MainQuestRow {
    int no;
    int level;
    std::string_view title;
    std::string_view content;
    int now;
    int limit;
    int reward;
};

inline constexpr std::array<MainQuestRow, 13> kMainQuests{{
    {0, 1, "의술의 시작", "의술 100을 달성하세요!", 0, 100, 2000},
    {1, 1, "유명세가 있어야지", "명성 3단계를 달성하세요!", 1, 3, 2000},
    {2, 2, "이제 초보가 아니에요", "의술 400을 달성하세요", 0, 400, 5000},
    {3, 2, "조금 유명해졌나!?", "명성 7단계 달성하세요", 0, 7, 5000},
    {4, 2, "출장 좀 나가보시겠어요?", "출장 퀘스트를 완료하세요", 0, 1, 5000},
    {5, 3, "의학이 제일 쉬웠어요.", "의술 700을 달성하세요", 0, 700, 10000},
    {6, 3, "사람들이 자꾸 알아봐요.", "명성 10단계를 달성하세요", 0, 10, 10000},
    {7, 3, "사람들이 너무 찾아와요!", "출장 퀘스트를 5회 완료하세요", 0, 5, 10000},
    {8, 4, "모르는 병이 없어요.", "의술 2000을 달성하세요", 0, 2000, 15000},
    {9, 4, "사람들이 최고라고 해요.", "명성 14단계를 달성하세요", 0, 14, 15000},
    {10, 4, "출장 전문가가 됐어요!", "출장 퀘스트를 15회 완료하세요!", 0, 15, 15000},
    {11, 5, "조선 최고의 명의래요.", "의술 3500을 달성하세요", 0, 3500, 20000},
    {12, 5, "대륙에서도 저를 알아보네요.", "명성 17단계를 달성하세요", 0, 17, 20000},
}};

/// Costumes are never sold.
inline constexpr int kWearPrice = 0;

struct WearRow {
    int no;
    std::string_view name;
    std::string_view content;
    int value1;
    int value2;
    int have;
    int rare;
    int value3;
};

inline constexpr std::array<WearRow, 18> kWears{{
    {0, "너덜한 의복", "누가 만들었는지 모르지만 허름하다.", 10, 0, 1, -1, 1},
    {1, "허름한 의복", "삼베로 만들어져 있으며, 입을만 한 구색이다.", 20, 5, 0, 0, 1},
    {2, "삼베 의복", "삼베로 만들어져 있으며, 입을만 한 구색이다.", 30, 5, 0, 0, 1},
    {3, "무명 의복", "어느정도 가격이 있는 의복이다.", 50, 10, 0, 0, 3},
    {4, "모양갖춘 의복", "제법 이름난 사람이 만들었다는 비단결 의복", 100, 10, 0, 0, 5},
    {5, "비단 의복", "제법 이름난 사람이 만들었다는 비단결 의복", 130, 10, 0, 0, 5},
    {6, "자수박힌 비단의복", "장인의 손길이 묻어있어 보인다.", 150, 15, 0, 0, 10},
    {7, "의관 의복", "장인의 손길이 묻어있어 보인다.", 200, 10, 0, 0, 10},
    {8, "비단의관 의복", "장인의 손길이 묻어있어 보인다.", 150, 20, 0, 0, 10},
    {9, "고위관직 의복", "장인의 손길이 묻어있어 보인다.", 200, 15, 0, 0, 10},
    {10, "한양최고의 의복", "아이템", 200, 20, 0, 0, 10},
    {11, "서양식 가운", "장인의 손길이 묻어있어 보인다.", 300, 15, 0, 0, 10},
    {12, "명인의 의복", "장인의 손길이 묻어있어 보인다.", 300, 20, 0, 0, 10},
    {13, "벨문의 의복", "장인의 손길이 묻어있어 보인다.", 500, 20, 0, 0, 10},
    {14, "산적 의복", "산적 보스를 치료하면 10% 확률로 얻게 됨", 60, 50, 0, 1, 10},
    {15, "용의 의복", "양반집 퀘스트를 깨면 1%확률로 얻을 수 있음", 250, 35, 0, 1, 10},
    {16, "어둠의 의복", "저승사자에게 0.5%확률로 얻을 수 있음", 0, 150, 0, 1, 10},
    {17, "어의의 의복", "왕 퀘스트를 깨면 5%확률로 얻음", 500, 50, 0, 1, 15},
}};

/// The king's reward, the last costume; the costume tables of the player carry the same name.
inline constexpr std::string_view kLastCostumeName = kWears.back().name;

struct ChimRow {
    int no;
    int gold;
    std::string_view name;
    std::string_view content;
    int value1;
    int value2;
    int have;
    int rare;
    int value3;
};

inline constexpr std::array<ChimRow, 8> kChims{{
    {1, 0, "낡은 침", "어디선가 물려받은 침인듯 하다", 0, 2, 1, -1, 0},
    {2, 10000, "평범한 침", "김씨네 집에서 파는 침", 100, 5, 0, 0, 0},
    {3, 50000, "고급 침", "한양의 유명한 집에서 파는 침", 200, 10, 0, 0, 100},
    {4, 100000, "최고급 침", "궁에서 사용하고 있다는 침", 700, 20, 0, 0, 200},
    {5, 300000, "장인의 침", "조선 최고의 침구류 장인이 만든 침", 1500, 30, 0, 0, 1000},
    {6, 0, "매혹의 침", "잘나가는기생이 0.1% 확률로 줌", 0, 25, 0, 1, 500},
    {7, 0, "용자수 침", "양반집 퀘스트를 깨면 1% 확률로 얻음", 0, 30, 0, 1, 1500},
    {8, 0, "벨문의 침", "왕 퀘스트를 깨면 5% 확률로 얻음", 0, 35, 0, 1, 2000},
}};

} // namespace marlovex::seed

namespace marlovex {
class Database;
}

namespace marlovex::seed {

/// Writes every seed row in the order that a new file receives them. A row whose key is already there is kept as
/// it stands, so a file cut off during its creation is completed. False at the first statement that fails.
bool writeAll(Database& db);

/// The hint-flag row and the curios alone, which files from before the collection book lack.
bool writeHintsAndCurios(Database& db);

} // namespace marlovex::seed
