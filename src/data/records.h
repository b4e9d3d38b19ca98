#pragma once

#include "data/Numbering.h"

#include <string>
#include <string_view>
#include <vector>

// The rows of the save file as the game carries them: one plain value per row, its id lists already parsed and
// its texts its own. The accessors build them from rows; screens build them from what they have just made (a new
// patient, a death, a mixing attempt) before it is stored. Field names are the column names.

namespace marlovex {

/// What the consultation shows of one symptom; stored as its number in a list parallel to the symptoms.
enum class SymptomState : int {
    Shown = 0,
    /// Only the tutorial makes hidden symptoms.
    Hidden = 1,
    Cured = 2,
};

/// Where a patient stands in its treatment, as `p_hpstate` stores it.
enum class TreatmentState : int {
    /// The in-patient has died in bed or its paid discharge has ended.
    Gone = -1,
    Dead = 0,
    /// Every new patient; in a bed, also a cured in-patient whose health has risen back to 100.
    Untreated = 1,
    UnderTreatment = 2,
    /// Every symptom cured without a perfect prescription.
    AllCured = 3,
    /// A dose being taken; after a dose at the desk, cured by a perfect prescription; in the ward, a paid
    /// discharge under way.
    Dosing = 4,
};

/// How a death record names a player-made medicine.
inline constexpr std::string_view kPlayerMadeMedicineName = "알수없는약";
/// The number a saved attempt carries until the table gives it one.
inline constexpr int kUnsavedAttempt = 99;

/// A player-made medicine (`DKMedicineTable`): a mix that is not a known recipe. The four lists have one entry per
/// herb of the mix, in ascending herb number.
struct dkmedicine_item {
    std::vector<int> i_symptom;
    /// Each herb's adverse effect, kNoAdverse included.
    std::vector<int> i_adverse;
    std::vector<int> i_makeherb;
    /// 1 where the herb's adverse effect was known when mixed.
    std::vector<int> i_know;
    int i_no = 0;
    /// The disease of the recipe the mix matched, kNone when it matched none.
    int i_medicine = kNone;
    /// Stored as 0; set in memory once the matched recipe has become known.
    int i_perfect = 0;
    /// The matched recipe's number, kNone when none.
    int i_count = kNone;
};

/// A player-made medicine from its lists written as they are stored ("28/2/16/17").
dkmedicine_item playerMadeFromLists(int no, std::string_view symptoms, std::string_view adverse, std::string_view herbs,
                                    std::string_view known, int medicine, int perfect, int count);

/// A recipe (`MedicineTable`), one per disease.
struct medicine_item {
    std::vector<int> i_symptom;
    std::vector<int> i_adverse;
    std::vector<int> i_mixherb;
    std::string i_name;
    std::string i_content;
    int i_no = 0;
    /// The disease it cures perfectly.
    int i_medicine = 0;
    int i_have = 0;
    /// 1 once the player knows it.
    int i_perfect = 0;
    int i_gold = 0;
};

/// A patient who died of a dose (`ResultTable`). One made in memory has no row number until it is stored.
struct result_item {
    int i_no = 0;
    int i_name = 0;
    int i_job = 0;
    /// kUnidentifiedDisease when the disease was hidden.
    int i_sickname = 0;
    /// The patient's `p_danger`.
    int i_knows = 0;
    /// The recipe number; kPlayerMadeMedicine for a mix of the player's own.
    int m_no = 0;
    /// The medicine's name; kPlayerMadeMedicineName for a mix of the player's own.
    std::string i_medicine;
    std::vector<int> i_symptom;
    std::vector<int> m_symptom;
    std::vector<int> m_adverse;
    std::vector<int> m_know;
    std::vector<int> m_herb;
};

/// A mixing attempt kept for a disease (`SaveMix`). The four lists have one entry per herb of the mix.
struct saveItem {
    int s_no = kUnsavedAttempt;
    int s_medicine = 0;
    /// How many of the attempt's herbs belong to the disease's recipe; counted when the attempts are shown.
    int correct = 0;
    std::vector<int> s_mix;
    std::vector<int> s_sympotm;
    std::vector<int> s_adverse;
    std::vector<int> s_know;
};

/// A title (`TitleTable`).
struct titleItem {
    int t_no = 0;
    std::string t_name;
    int t_medical = 0;
    /// Income bonus in percent.
    int t_gold = 0;
    std::string t_content;
    int t_have = 0;
    int t_count = 0;
    int t_limit = 0;
};

/// A patient. Only in-patients lying in a ward bed are stored (`PatientTable`); the queue, the desk and house
/// calls keep theirs in memory.
struct patient_item {
    int p_no = 0;
    /// Position in the name list that the job chooses.
    int p_name = 0;
    int p_job = 0;
    /// The disease; kUnidentifiedDisease when the symptoms came from its other-symptom list.
    int p_content = 0;
    std::vector<int> p_symptom;
    /// One state per entry of p_symptom, in the same order.
    std::vector<SymptomState> p_symptomc;
    int p_pay = 0;
    int p_requtation = 0;
    int p_limit = 0;
    float p_hp = 0;
    /// 1 when made, 0 from admission to a bed on.
    int p_state = 1;
    TreatmentState p_hpstate = TreatmentState::Untreated;
    /// The ward bed once admitted.
    int p_hp_value = 0;
    /// 1 once a needle has been used on the in-patient.
    int p_hp_speed = 0;
    int p_face = 0;
    /// 1 when the disease cannot be identified.
    int p_danger = 0;
    /// The remark the patient makes in the consultation, drawn at its first one; kNone until then. Not stored.
    int remark = kNone;
};

/// A costume (`WearTable`) or a needle (`ChimTable`). Ownership is read separately, as a list of flags.
struct wearItem {
    int i_no = 0;
    int i_gold = 0;
    std::string i_name;
    std::string i_content;
    int i_value1 = 0;
    int i_value2 = 0;
    /// The table's third value; kNone when the query that built the record did not read it.
    int i_value3 = kNone;
    /// -1 the starting one, 0 regular or sold, 1 a rare drop.
    int i_rare = 0;
};

/// A ward bed (`BedTable`): its number, the blanket level shown and the best level bought. The herb query also
/// hands back a herb's symptom and adverse effect in the first two.
struct bed_item {
    int i_no = 0;
    int i_now = 0;
    int i_limit = 0;
};

/// Symptom states from their stored numbers, and back.
std::vector<SymptomState> toSymptomStates(const std::vector<int>& numbers);
std::vector<int> toNumbers(const std::vector<SymptomState>& states);

} // namespace marlovex
