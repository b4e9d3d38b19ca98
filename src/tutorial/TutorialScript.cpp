/*
 * Holds the guide's talk as one constant table and hands it out by reference, so nothing here
 * changes while the tutorial runs and the caller keeps the step number. In a step, `await` says
 * how its own line is left, but the arrows, frame, mode and effect take hold as it is left and so
 * prepare the line after it. Moving a step means checking its neighbours too. The three functions
 * at the end place things round herb 3's mark, which depends on the order of buying and so cannot
 * stand in the table.
 */
#include "tutorial/TutorialScript.h"

#include <algorithm>

namespace marlovex {
namespace {

// Takes the upper left corner, then the lower right one. y counts from the bottom up, so in every
// call here y1 is greater than y2.
constexpr Frame box(float x1, float y1, float x2, float y2) {
    // Step 3's box(-434, 1897, -67, 1830) runs from Spot{-434, 1897} to Spot{-67, 1830}: 367 wide
    // and 67 high.
    return {{x1, y1}, {x2, y2}};
}

// The pot's two rows, where the arrows show the herbs to drag.
constexpr ArrowMove kUpperHerb = arrowAt(-367, 1300);
// Same dx as the upper row and 232 lower (1300 - 1068). Steps 36, 37 and 46 point both arrows at
// this pair.
constexpr ArrowMove kLowerHerb = arrowAt(-367, 1068);

// The mode a step sets is for the line after it: step 6 sets Wait because step 7 awaits
// DeskPatient, and step 7 sets Tap because step 8 is left by a tap. Step 15 names no mode, so the
// Wait from step 14 still stands while step 16 awaits MemoButton. Left-out fields take the
// defaults of TutorialStep, and named ones must follow its order of declaration. More than 64 rows
// do not compile, but fewer are padded with empty lines, so kTutorialSteps has to change together
// with the rows.
constexpr std::array<TutorialStep, kTutorialSteps> kScript{{
    // 0
    {.line = "멍멍!? 새 주인님이 오셧구만유~. 저는 주인님께 이 의원 안내를 해드릴 풍월이라고 해유~"},
    {.line = "아직 뭐가 뭔지 잘 모르시겠쥬!? 이곳은 사람들의 병을 고치는 일을 하는 곳 이에유~"},
    {.line = "여러가지 효능이 있는 약재들로 약을 만들고 그 약으로 사람들을 치료하는 것이 주인님의 목표지유!"},
    {.line = "처음에는 힘드시겠지만, 경험을 쌓다보면 어려운 병도 척척 고치는 명의가 되실거에유~",
     .frame = box(-434, 1897, -67, 1830)},
    {.line = "사람들을 성공적으로 치료해주면 명성이 오르는데, 명성의 정도에 따라 의복도 업그레이드 할 수 있지유!",
     .clearsFrame = true},
    // 5
    {.line = "자 이제 환자가 오면 어떻게 해야 하는지 알려드릴게유~", .effect = Effect::CallPatient},
    {.line = "마침 저기 환자가 오네유! 느낌표 표시가 있는 것으로 보아~하니 뭔가 할 말이 있는 모양이네유!",
     .mode = Mode::Wait},
    {.line = "환자를 손가락으로 눌러 어디가 아픈건지 한번 들어볼까유~?",
     .await = Await::DeskPatient,
     .arrow = arrowAt(-160, 1593),
     .frame = box(-265, 1542, -58, 1500),
     .mode = Mode::Tap},
    {.line = "어디보자아... 어이구, 체력수치를 보니 환자가 많이 힘들어 보이네유!",
     .arrow = arrowAt(-215, 1533),
     .clearsFrame = true,
     .frame = box(-300, 1489, -123, 1398)},
    {.line = "어서 치료하게 어디가 아픈지 볼까유!! 으음.. 증상이~ 가려움과 발열 이네유! ",
     .arrow = arrowAt(193, 1637),
     .clearsFrame = true,
     .frame = box(41, 1584, 360, 1500)},
    // 10
    {.line = "딱 보아하~니 무좀이구만!",
     .arrow = arrowAt(-369, 1704),
     .clearsFrame = true,
     .mode = Mode::Wait,
     .effect = Effect::OpenWard},
    {.line = "아따... 약을 달이는데 시간이 오래걸리는디...그 동안 환자가 잘못될지 모르니께, 환자가 편히 기다리도록 "
             "입원을 시켜봐유!",
     .await = Await::Admission,
     .arrow = kHideArrow,
     .mode = Mode::Tap,
     .effect = Effect::CloseWard},
    {.line = "잘했어유!~ 입원을 시키면 환자의 체력이 천천히 떨어질 뿐만 아니라, 약 제조 등 다른 일을 할 때는 체력이 "
             "줄어들지 않아유!"},
    {.line = "이제 느긋하게 약을 준비해 볼까유~ 아참, 환자의 증상은 기억하셨쥬?"},
    {.line = "이잉?! 기억을 못 하신다구유? 증상과 병명을 기억해야 맞는 약을 만들지유! 하지만 걱정하지 마셔유, 제가 "
             "다 준비한 것이 있지라!",
     .arrow = kArrowOverInPatient,
     .mode = Mode::Wait},
    // 15
    {.line = "입원한 환자를 다시 손가락으로 눌러보셔유!",
     .await = Await::InPatient,
     .arrow = arrowAt(-387, 1529),
     .frame = box(-434, 1492, -332, 1379)},
    {.line = "저기 증상아이콘 옆에 메모장 표시가 보이시지유? 그 표시를 누르면...!",
     .await = Await::MemoButton,
     .arrow = kHideArrow,
     .clearsFrame = true,
     .mode = Mode::Tap},
    {.line = "짜잔! 병명과 증상을 요로코롬 메모해서 다른 곳에 있을 때도 볼 수 있어유! ",
     .arrow = arrowOverTab(89, 1496),
     .mode = Mode::Wait},
    {.line = "이제 약을 지으려면 약재를 사야 하니 약방으로 가볼까유~ 약방 탭을 손으로 눌러보셔유!",
     .await = Await::StoreTab,
     .arrow = kHideArrow,
     .mode = Mode::Tap},
    {.line = "이 곳이 주인님이 각종 약재를 구입하실 약방이에유~ 약재 이 외에도 의학서적이나 주인님의 멋진 옷도 살 수 "
             "있으니 나중에 한번 둘러보셔유~"},
    // 20
    {.line = "이제 무좀에 맞는 약을 만들 약재를 사야겠쥬? 자~ 위에 메모장에 있는 증상 아이콘을 잘 보셔유~ 두 "
             "증상아이콘 모두 배경이 초록색이쥬?",
     .arrow = arrowAt(131, 1220),
     .mode = Mode::Wait},
    {.line = "모든 증상에는 고유색이 있는데, 이것을 이용해서 좀 더 약재들을 필터버튼으로 빨리 찾을 수 있어유! 위의 "
             "필터 버튼 중 초록색 버튼을 눌러볼까유?",
     .await = Await::ColourButton,
     .mode = Mode::Tap},
    {.line = "짜잔~ 무좀의 두 증상 아이콘과 같이 고유색이 초록색인 것들만 보이도록 되었지유! 이제 증상 아이콘과 같은 "
             "아이콘이 표시된 약초를 구매하믄 되는디, 처음이시니께 제가 알려드릴게유~",
     .arrow = arrowAt(267, 1042),
     .arrow2 = arrowAt(267, 851),
     .mode = Mode::Wait,
     .effect = Effect::OpenBuying},
    {.line = "낭풀과 깨풀을 한번 구입해 보겠슈! 화살표를 잘 따라와유~",
     .await = Await::HerbsBought,
     .arrow = arrowOverTab(-95, 1471),
     .arrow2 = kHideArrow,
     .mode = Mode::Wait},
    {.line = "잘하셨어유! 자 약초를 준비했으니 약을 달여볼까유~ 제조실 탭을 손가락으로 눌러보셔유!",
     .await = Await::PharmacyTab,
     .arrow = kHideArrow,
     .mode = Mode::Tap},
    // 25
    {.line = "이곳이 제조실이에유! 자아~ 탕약기와 약재들이 보이시쥬? 약재를 탕약기에 넣어서 약을 만드시믄 되는디유, "
             "탕약기에는 최대 5개의 약재만 넣을 수 있어유."},
    {.line = "지금 치료할 무좀은 증상이 두 개 뿐이라 간단하지만, 나중에는 증상이 하나의 약으로는 치료할 수 없을 "
             "정도로 많은 환자가 올 수도 있어유."},
    {.line = "그럴 땐 약을 두 개 이상 처방해야 될 때도 있으니 기억해 두시구유~"},
    {.line = "또, 상점에서 이미 눈치 채셨을 수도 있지만, 약재에 보면 증상아이콘 아래에, (?) 아이콘이 달려있는 것이 "
             "보이실 거예유.",
     .effect = Effect::FrameHerbMark},
    {.line = "이것은 아직 공개되어 있지는 않아 (?) 모양이지만, 상성이라는 것 인디, 약초의 나쁜효과인 부작용 "
             "표시예유."},
    // 30
    {.line = "지금 무좀의 경우엔 증상이 가려움과 발열 두 개인디, 가려움을 치료할 수 있는 약초가 발열에는 나쁜작용이 "
             "있을 수도 있다는 거쥬."},
    {.line = "환자의 증상에 나쁜 작용을 하는 약초로 만든 약을 처방한다고 해서 꼭 환자가 죽지는 않지만,"},
    {.line = "위험한 상태의 환자에게는 조금이라도 맞지 않는 약을 처방하면 목숨이 위험해지니, 질병에 대한 완벽한 약을 "
             "찾는 것이 정말 중요해유."},
    {.line = "하지만 주인님은 초보 의원이시니.. 처음에는 시행착오를 겪어가며 아는 수 밖에 없쥬..."},
    {.line = "자, 무좀 치료용 약초인 낭풀은 다행히도 제가 상성을 알고 있으니 알려드릴게유!",
     .clearsFrame = true,
     .effect = Effect::RevealHerb},
    // 35
    {.line = "음.. 다행히 낭풀은 무좀의 증상에 대한 부작용은 없네유 지금 보시는 것 처럼 상성은 증상이나 "
             "효능표시와는 다르게안쪽이 흑백이고 테두리에 고유색이 있어유,"},
    {.line = "표시가 알아보기 힘드시다믄 고유색이 있는 테두리부터 확인하시믄 좀 더 알아보시기 쉬울거예유!",
     .arrow = kUpperHerb,
     .arrow2 = kLowerHerb,
     .mode = Mode::Wait},
    {.line = "자, 이제 주인님이 구매하셨던 약재 두 개를 약탕기에 끌어다 넣고 제조하기 버튼을 눌러 약을 만들어보셔유!",
     .await = Await::FirstHerb,
     .arrow = kUpperHerb,
     .arrow2 = kLowerHerb,
     .mode = Mode::Neither,
     .effect = Effect::ShrinkTalkBox},
    {.line = "약이 완성되었는데.. 알 수 없는 약이 나왔지유? 무좀에 제대로 효과를 내는 약인지 알 수 없는 약이기 "
             "때문이예유!"},
    {.line = "나중에 완벽한 약을 만드는 법을 알게되믄 요오기 아래 바로제조 버튼으로 질병이름만으로도 약을 바로 만들 수 "
             "있어유.",
     .arrow = arrowOverTab(-286, 1483),
     .mode = Mode::Wait},
    // 40
    {.line = "제대로 약을 만든 것인지 어서 환자에게 처방해보러 병실 탭을 손가락으로 눌러서 다시 병실로 가볼까유?",
     .await = Await::WardTab,
     .arrow = kArrowOverInPatient},
    {.line = "아구구.. 환자가 많이 초췌해졌네유...! 어서 약을 주어 치료해줘야 겠어유! 환자를 꾹 눌러 보셔유!",
     .await = Await::InPatient,
     .arrow = kHideArrow,
     .mode = Mode::Tap},
    {.line = "자, 이렇게 환자 정보보기를 하시믄, 주인님이 만드신 첫 약이 환자정보의 밑 쪽에 표시 되는게 보이시쥬?",
     .arrow = arrowAt(-415, 1379),
     .frame = box(-494, 1337, -353, 1070)},
    {.line = "환자정보 화면의 옆쪽에는 ?, ! 표시의 탭이 있는데유, 알 수 없는 약은 ?에, 주인님이 정확히 알고 있는 "
             "약은 ! 탭에 정리가 되유.",
     .arrow = arrowAt(0, 1411),
     .clearsFrame = true,
     .mode = Mode::Wait,
     .effect = Effect::ArmGive},
    {.line = "자, 만드신 약을 선택하시고 처방 해보셔유!",
     .await = Await::BedCure,
     .arrow = arrowAt(398, 1644),
     .mode = Mode::Wait,
     .effect = Effect::ShowMemo},
    // 45
    {.line = "오메? 완벽한 약이 아니었나봐유... 병에 따른 실패조합은 확대 칸을 눌러서 확인할 수 있어유!",
     .await = Await::EnlargeButton,
     .arrow = arrowOverTab(-97, 1496),
     .mode = Mode::Wait,
     .effect = Effect::StockSecondMix},
    {.line = "위에 팝업을 보면서 이것저것 조합을 바꿔보면 쉽게 조합할 수 있슈! 제조실에 낭풀과 황백을 준비해 "
             "놓았으니 제조실로 다시 가보겠슈!",
     .await = Await::PharmacyTab,
     .arrow = kUpperHerb,
     .arrow2 = kLowerHerb,
     .mode = Mode::Wait},
    {.line = "방금 만들었던 조합을 바꿔서 만들어 보겠슈! 표시된 재료로 조제를 한번 해보겠슈!?",
     .await = Await::FirstHerb,
     .mode = Mode::Neither,
     .effect = Effect::ShrinkTalkBox},
    {.line = "금방 오셨네유!? 제가 주인님이 약을 만드시는 동안 무좀으로 고생하시는 다른 환자를 하나 불렀어유. 아, 저기 "
             "오네유!",
     .arrow = kHideArrow,
     .mode = Mode::Wait},
    {.line = "이제 만드신 약을 이 환자에게 한번 처방해 보셔유!", .await = Await::DeskCure, .mode = Mode::Tap},
    // 50
    {.line = "이야! 새로운 약을 발견 했네유!! 이렇게 완벽한 조합의 약이라도 환자에게 처방을 해보아야 그 정체가 "
             "드러나지유!"},
    {.line = "이제 무좀환자는 제조실에서 바로제조 버튼으로 약을 한번에 제조해서 수월하게 치료할 수 있게 되셨어유!"},
    {.line = "어려운 설명은 다 끝났고 몇 가지 더 알려 드릴게유!",
     .arrow = arrowOverTab(271, 1483),
     .mode = Mode::Wait,
     .effect = Effect::AddRecord},
    {.line = "진단서라는 탭을 아까 보셨을거예유. 한번 눌러보시겠어유?", .await = Await::RecordsTab, .mode = Mode::Tap},
    {.line = "여기 김만복 환자의 기록이 보이시쥬? 이 의원의 전 주인이 잘못 치료해서 세상을 떠난 환자인디, 참고하시라고 "
             "가져와 봤어유.",
     .arrow = arrowAt(251, 1151),
     .mode = Mode::Wait,
     .effect = Effect::LockSearch},
    // 55
    {.line = "이렇게 치료 중 사망한 환자의 정보는 진단서에 기록이 되게 되어유. 한번 자세히 볼까유?",
     .await = Await::RecordSheet,
     .arrow = kHideArrow,
     .mode = Mode::Tap,
     .effect = Effect::LockSearch},
    {.line = "자, 보시믄 환자의 병명과 증상, 환자에게 처방했던 약과 그 약에 들어가는 약재들이 기록되어 있지유?",
     .arrow = arrowAt(382, 1171),
     .mode = Mode::Wait,
     .effect = Effect::UnlockSearch},
    {.line = "진단서에 기록된 정보들을 되짚어 봄으로써 다음 치료에 도움이 되는 정보들을 얻을 수 있어유! 저 위에 "
             "살펴보기 버튼을 눌러보셔유!!",
     .await = Await::SearchEnded,
     .arrow = kHideArrow,
     .mode = Mode::Tap},
    {.line = "오오! 김만복 환자에게 처방했던 약에 들어간 약재 하나의 상성이 밝혀졌어유! 앞으로 처방하실 때 큰 도움이 "
             "될 거예유."},
    {.line = "이번엔 운이 좋으셨지만 의술이 낮은 상태에서는 보통은 상성을 발견하기 힘이 들어유. 하지만 병을 치료하면 "
             "오르는 의술의 정도에 따라 발견할 확률이 높아지니 걱정 마시구유!"},
    // 60
    {.line = "탭 마지막으로 보이는 약초밭에서는 약초를 캐는 일꾼을 고용해서 약초를 캘 수 있는디, 틈이 날 때 마다 "
             "일꾼들이 열심히 일하는지 살펴보셔야 하구유."},
    {.line = "마지막으로 능력치나 퀘스트같은 정보들은 주인님의 몸을 선택하시믄 확인하실 수 있는디요. 특히 제공되는 "
             "메인 퀘스트를 다 성공하시믄 의원도 삐까뻔쩍하게 업그레이드 할 수 있어유!"},
    {.line = "설명이 긴데 따라오시느라 고생하셨어유! 제 설명을 다시 듣고 싶으시믄 상단 오른쪽 톱니바퀴 모양 "
             "설정버튼을 누르셔서 튜토리얼 다시보기 버튼을 누르시면 되유"},
    {.line = "자, 저는 여기서 이만 물러가고, 열심히 노력해서 나라 최고의 명의가 되시길 뒤에서 응원하고 있을게유!",
     .effect = Effect::Finish},
}};

} // namespace

// Gives the table itself, not a copy. It has static storage and its lines are views of string
// literals, so references and views taken from it stay valid for the whole run.
const std::array<TutorialStep, kTutorialSteps>& tutorialScript() {
    return kScript;
}

// A negative number gives the first step. Past the end the caller gets step 63 again, with its
// Finish effect, so the result alone does not tell that the script is over.
const TutorialStep& tutorialStep(int n) {
    // The clamp comes before the cast: -1 becomes 0 and 64 becomes 63, whereas -1 cast first would
    // turn into a huge index.
    return kScript[static_cast<std::size_t>(std::clamp(n, 0, kLastStep))];
}

// Serves the FrameHerbMark effect of step 28; step 34 takes the frame away again through
// clearsFrame. These are fixed screen points, so moving the pharmacy's herb cards means changing
// them here and in the two functions below.
Frame herbMarkFrame(bool herb3First) {
    // True picks the lower place: its top edge is at 860, against 1116 for false, 256 further up.
    // The x range is the same for both, 69 wide.
    return herb3First ? box(-369, 860, -300, 789) : box(-369, 1116, -300, 1038);
}

// The point lies just above the matching frame, so both calls need the same flag: 904 is 44 above
// the frame's top at 860, and 1171 is 55 above 1116.
Spot herbMarkArrow(bool herb3First) {
    return herb3First ? Spot{-337, 904} : Spot{-337, 1171};
}

// Close to the middle of the frame that herbMarkFrame gives for the same flag. With false that
// frame spans y 1038 to 1116, whose middle is 1077; with true it spans 789 to 860, with its middle
// at 824.5.
Spot herbRevealSpot(bool herb3First) {
    return herb3First ? Spot{-335, 826} : Spot{-335, 1077};
}

} // namespace marlovex
