#pragma once

#include "data/records.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

#include <array>

#include <string_view>

// Small pieces that the consultation's popups share: registering their own frame animations, the short-lived
// hint bubble that pops up over the popup and goes again, and the patient's portrait, gauge, name and disease as
// the clinic's consultation and the tutorial's both show them.

namespace marlovex {

class Button;
class Label;
class Node;

/// Registers the frames `pattern` formatted with 1 to `count`, each shown `delay` seconds, unless the name is
/// registered already.
void registerAnimationOnce(std::string_view name, std::string_view pattern, int count, float delay);

/// The consultation's pieces over its sheet, the same in the clinic and in the tutorial.
struct ConsultButtons {
    Button* needle;
    Button* give;
    Button* admit;
    Label* remark;
};
/// The speech bubble, then "CHIM" (the needle), "CHUBANG" (give a medicine, its top at `giveTop`) and "IPWON"
/// (admit), all reporting to `onTouch`, and "MENT", the patient's remark in a box `remarkBox`.
ConsultButtons addConsultButtons(Node& popup, float centre, float giveTop, Size remarkBox,
                                 const Widget::TouchHandler& onTouch);
/// The two list tabs, "tab_0" (player-made medicines, chosen at first and so disabled) and "tab_1" (known
/// recipes), reporting to `onTab`.
std::array<Button*, 2> addConsultTabs(Node& popup, float centre, const Widget::TouchHandler& onTab);
/// Brings a tab forward: the one shown stands further left and takes no touch; the other is offered.
void showConsultTab(Button& shown, Button& other, float centre);

/// A bubble with a black line of text and a tail below, anchored at its bottom centre at `at`, drawn above the
/// popup's own nodes. It bounces open in 0.5 s, stays 2 s and removes itself.
Node& addConsultBubble(Node& popup, std::string_view text, Vec2 at);

// The patient's pieces of a consultation, laid out about the screen's middle `centre` and named so that closing
// the popup can take them down again.
/// "character": the patient standing, in its own standing animation.
void addPatientPortrait(Node& popup, const patient_item& patient, float centre);
/// "hp_bar" and "hp_progress": the upright health gauge, blinking at exactly 25.
void addHealthGauge(Node& popup, float hp, float centre);
/// "names": the job and the given name.
void addPatientName(Node& popup, const patient_item& patient, float centre);
/// "LABELBACK" and "states": the disease, or that it is not known yet.
void addDiseasePlate(Node& popup, const patient_item& patient, float centre);

} // namespace marlovex
