#pragma once

#include <string_view>

// The two statements of the consent screen, each shown in its own scrolling box above its tick box. The full texts
// are the pages that the links below them open.

namespace marlovex::consentText {

inline constexpr std::string_view kPrivacy =
    "저희는 모바일 게임을 이용하시는 모든 분의 개인정보를 소중히 여기며, 안전하게 보호하기 위하여 늘 최선을 다하고 "
    "있습니다. 이용자의 개인정보는 알려 드린 목적 밖으로는 결코 쓰이지 않습니다.\n"
    "\n"
    "저희는 「정보통신망 이용촉진 및 정보보호 등에 관한 법률」과 「개인정보 보호법」 등 관련 법령, 그리고 관계 "
    "기관이 정한 지침을 성실히 지키며, 이용자의 개인정보가 어떻게 다루어지는지 이 방침으로 알려 드립니다.\n"
    "\n"
    "보다 자세한 사항은 아래 링크를 통해 확인 할 수 있습니다.";

inline constexpr std::string_view kMarketing =
    "저희는 마케팅 활용에 따로 동의하신 이용자에 한하여 기기 식별 번호와 푸시 알림 등록 번호 같은 개인정보를 "
    "마케팅 목적으로만 활용합니다.\n"
    "\n"
    "이는 새 소식과 행사 안내, 깜짝 선물 소식처럼 더 다양하고 알찬 정보를 이용자 여러분께 때맞춰 전해 드리기 위한 "
    "것입니다.\n"
    "\n"
    "보다 자세한 사항은 아래 링크를 통해 확인 할 수 있습니다.";

} // namespace marlovex::consentText
