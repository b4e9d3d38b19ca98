#pragma once

#include <array>
#include <string_view>

// The quest-giver who may come by once the clinic has grown past its first step, offering a house call: who
// comes, which kind of call it offers and the gold it pays.

namespace marlovex {

class Random;

/// House-call reward by kind (0 beds, 1 gentry, 2 king) and variant; the king never draws variant 3.
inline constexpr std::array<std::array<int, 4>, 3> visitorGold{{
    {3000, 5000, 6000, 8000},
    {3000, 5000, 6000, 10000},
    {10000, 10000, 10000, 0},
}};

/// What the visitor asks, by kind and variant; the king never sends the last one.
inline constexpr std::array<std::array<std::string_view, 4>, 3> visitorLines{{
    {"저희 마을에 의사가 없습니다.. 도와주세요!! 저희 마을에 오셔서 치료 좀 부탁드립니다!",
     "지금 군대에 병사들이 병들에 걸려있습니다. 치료할 군의관도 없는데 와서 도와주시겠습니까?",
     "제발 우리 마을 사람들 좀 살려주세요ㅠㅠ 고칠 사람이 의원 나리밖에 없습니다...",
     "큰일났습니다! 사람들이 전부 골골대고 있어요! 어쩌죠!? 제발 좀 도와주세요."},
    {"우리 아버지가 큰 병에 걸리신것 같아요.빨리 와서 치료 좀 해주세요!!",
     "여기가 유명하다는 의원이 있는 곳인가!? 지금 우리 아들이 많이 아프다네, 우리집에 와서 치료 좀 해주시겠는가?",
     "아버님이... 아버님이!! 너무 아프세요! 돈을 많이 드릴테니 지금 당장 와주세요!!",
     "저희 주인 나으리가 몸이 많이 안좋으셔유. 의원 나으리! 어서 빨리 와주슈~ 안오시면 저 죽습니다유~"},
    {"어명이오! 지금 당장 입궁 하셔서 용안을 살피고 치료를 하시오!",
     "지금 임금님께서 많이 편찮으십니다. 의원님께서 꼭 오셔야 할 것 같습니다.",
     "의원님, 임금님이 큰 병에 걸리신것 같습니다. 이 모든 내용은 전부 비밀이며, 신속히 입궁 하실것을 권합니다.", ""},
}};

/// Where the visitor is in its visit. The loop removes it once it has walked off, and takes the refusal's fame then.
enum class VisitorState : int {
    WalkingIn = 0,
    Waiting = 2,
    GoneAccepted = 3,
    LeavingAccepted = 4,
    LeavingRefused = 5,
    GoneRefused = 6,
    Removed = 7,
};

/// A visitor who was accepted takes no further taps: the house call keeps what was agreed at the acceptance.
constexpr bool visitorAnswers(VisitorState state) {
    return state != VisitorState::LeavingAccepted && state != VisitorState::GoneAccepted &&
           state != VisitorState::Removed;
}

/// The visitor roll of the one-second step runs from 0 to kVisitorRollMax.
inline constexpr int kVisitorRollMax = 500;
inline constexpr int kFirstVisitorThreshold = 497;

/// The threshold that the roll must reach at a clinic step; step 1 keeps the one it has, and step 6 is as step 5.
int visitorThreshold(int step, int current);

/// A visitor comes at clinic step 2 or later when the roll reaches the threshold and none is already about.
constexpr bool visitorArrives(int roll, int threshold, bool visitorAbout, int step) {
    return step >= 2 && roll >= threshold && !visitorAbout;
}

struct VisitorOffer {
    int kind = 0;
    int variant = 0;
    /// The stem of the visitor's pictures.
    std::string_view look;
    int reward = 0;
};

/// Who comes and what they offer. A physician wearing the inspector's title at a clinic past step 3 may be
/// summoned by the king.
VisitorOffer drawVisitor(Random& chance, int title, int step);

/// Refusing the visitor costs fame by the kind of call refused.
constexpr int refusalFameLoss(int kind) {
    return (kind + 1) * 2;
}

} // namespace marlovex
