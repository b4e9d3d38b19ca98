#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What the loading screen brings into memory before anyone plays: the pictures it asks for in the background,
// and the sprite sheets every screen of the clinic draws from.

namespace marlovex::loading {

/// A picture asked for in the background; `sheet` says that a sheet of the same name (".plist" for ".png") is
/// loaded once loading completes.
struct Preload {
    std::string_view picture;
    bool sheet;
};

inline constexpr std::array<Preload, 33> kPreloads{{
    {"background/back_1.png", false},
    {"background/back_2.png", false},
    {"background/mix_back.png", false},
    {"background/store_back.png", false},
    {"ui/mix_sidebar.png", false},
    {"character/characterlist.png", true},
    {"character/velmun_costume.png", true},
    {"ui/bedroom_img.png", true},
    {"ui/effects/effect_img.png", true},
    {"ui/popup_img.png", true},
    {"ui/foundpopup.png", true},
    {"ui/symptom_img.png", true},
    {"ui/jejosil_img.png", true},
    {"ui/yakchoui.png", true},
    {"ui/herb_img.png", true},
    {"ui/another_img.png", true},
    {"ui/velmunui.png", true},
    {"ui/deathnote.png", true},
    {"ui/sickshop.png", true},
    {"ui/storeimg.png", true},
    {"ui/gemgem.png", true},
    {"ui/setup_review_btn.png", false},
    {"ui/setup_soundoff_btn.png", false},
    {"ui/setup_soundon_btn.png", false},
    {"ui/setup_tutorial_btn.png", false},
    {"ui/setup_whosmade_btn.png", false},
    {"ui/lastimg.png", true},
    {"ui/deaddog.png", true},
    {"ui/questbtn.png", true},
    {"ui/tutorial_last.png", true},
    {"ui/danup.png", true},
    {"ui/collectimg.png", true},
    {"ui/rareitem.png", true},
}};

/// Loading completes at this notice; the last picture is not waited for.
inline constexpr int kCompletingNotice = 32;

/// The sheets loaded at completion, in the order they are loaded: those of the pictures above marked `sheet`,
/// with the list beside each picture.
inline constexpr std::array<std::string_view, 23> kSheets{"character/characterlist.plist",
                                                          "character/velmun_costume.plist",
                                                          "ui/bedroom_img.plist",
                                                          "ui/effects/effect_img.plist",
                                                          "ui/popup_img.plist",
                                                          "ui/foundpopup.plist",
                                                          "ui/symptom_img.plist",
                                                          "ui/jejosil_img.plist",
                                                          "ui/yakchoui.plist",
                                                          "ui/herb_img.plist",
                                                          "ui/another_img.plist",
                                                          "ui/velmunui.plist",
                                                          "ui/deathnote.plist",
                                                          "ui/sickshop.plist",
                                                          "ui/storeimg.plist",
                                                          "ui/gemgem.plist",
                                                          "ui/lastimg.plist",
                                                          "ui/deaddog.plist",
                                                          "ui/questbtn.plist",
                                                          "ui/tutorial_last.plist",
                                                          "ui/danup.plist",
                                                          "ui/collectimg.plist",
                                                          "ui/rareitem.plist"};

/// Each sheet is the frame list beside a preloaded picture marked `sheet`, in the same order.
constexpr bool sheetsFollowPreloads() {
    std::size_t next = 0;
    for (const Preload& preload : kPreloads) {
        if (!preload.sheet)
            continue;
        if (next == kSheets.size())
            return false;
        const std::string_view sheet = kSheets[next++];
        const std::string_view stem = preload.picture.substr(0, preload.picture.size() - 4);
        if (sheet.substr(0, sheet.size() - 6) != stem || !sheet.ends_with(".plist"))
            return false;
    }
    return next == kSheets.size();
}
static_assert(sheetsFollowPreloads());

/// The loading line as the notices come in; other counts leave it as it is.
struct LoadingLine {
    int notice;
    std::string_view text;
};

inline constexpr std::string_view kFirstLine = "이미지를 불러 오고 있습니다...";
inline constexpr std::array<LoadingLine, 4> kLoadingLines{{
    {5, "환자들을 만드는 중입니다.."},
    {10, "탕약을 제조 중입니다.."},
    {25, "멈춘게 아닙니다! 로딩중이에요.."},
    {32, "상점이 오픈 준비중입니다.."},
}};

} // namespace marlovex::loading
