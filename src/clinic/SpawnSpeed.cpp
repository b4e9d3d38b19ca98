/*
 * Picks the bubble's line for a speed change; the automatic slowdown is tested first, so its line
 * wins whatever the speed.
 */
#include "clinic/SpawnSpeed.h"

namespace marlovex {

std::string_view speedBubbleText(bool automatic, SpawnSpeed speed) {
    if (automatic)
        return "환자가 너무 많아요! 천천히 오게 할게요!";
    switch (speed) {
    case SpawnSpeed::Fast:
        return "환자 오는 속도가 빨라집니다!.";
    case SpawnSpeed::Slow:
        return "환자 오는 속도가 느려집니다!";
    case SpawnSpeed::Normal:
        break;
    }
    return "환자 오는 속도가 정상으로 돌아옵니다.";
}

} // namespace marlovex
