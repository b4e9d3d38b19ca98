#pragma once

// The clinic played by taps for what cures leave behind: a patient brought to the desk or laid in a bed, cured
// through the consultation's own buttons, and the curios, titles and rare items that land in the save file.

#include "clinic/Patient.h"
#include "consult/Patientpopup.h"
#include "data/Player.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TableView.h"
#include "ward/PatientBed.h"
#include "ward/WardFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace marlovex::testing {

class PlayedClinicTest : public WardTest {
protected:
    void SetUp() override {
        WardTest::SetUp();
        for (const char* sheet : {"ui/popup_img.plist", "ui/foundpopup.plist", "ui/rareitem.plist"})
            graphics->frames().addSheet(sheet);
        graphics->animations().add("Exclamation", numberedFrames("imo_wantdiagnosis_{:02d}.png", 1, 12, 0.08f));
        graphics->animations().add("rareitemget", numberedFrames("rareitemget_pop_base_{:02d}.png", 1, 10, 0.1f));
        // Plain symptoms, and patients who wait to be examined.
        recording.random.script(0, 20, {0});
        // The first-use hints are all seen, so that nothing stands between a tap and the consultation.
        store("UPDATE FirstTable SET arg1 = 1, arg2 = 1, arg3 = 1, arg4 = 1, arg5 = 1, arg6 = 1, arg7 = 1, arg8 = 1;");
    }

    /// Runs the clinic in frames of a quarter second.
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds * 4)), 0.25); }

    /// Opens the clinic, lets one patient walk up to the desk and makes it a patient of `job`.
    Patient& deskPatient(int job) {
        Patient& patient = ClinicTest::deskPatient();
        patient.item->p_job = job;
        return patient;
    }

    Patientpopup& popup() { return *dynamic_cast<Patientpopup*>(clinic->patientPopup); }

    /// The clinic knows one recipe, two doses in stock, that cures every symptom of the patient: for its very
    /// disease when `perfect`, else for another.
    void knowCure(const patient_item& patient, bool perfect) {
        medicine_item recipe;
        recipe.i_no = 1;
        recipe.i_medicine = perfect ? patient.p_content : patient.p_content + 1;
        recipe.i_symptom = patient.p_symptom;
        recipe.i_adverse = {kNoAdverse};
        recipe.i_mixherb = {1, 2};
        recipe.i_perfect = 1;
        recipe.i_have = 2;
        clinic->medicines = {recipe};
        popup().setMItem(clinic->medicines);
    }

    /// Gives the known recipe through the open consultation: its tab, its first row, the prescribe button.
    void prescribeByTaps() {
        ASSERT_TRUE(popup().isOpen);
        tap(*popup().child("tab_1"));
        auto* row = popup().tableView->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        tap(*row);
        tap(*popup().child("CHUBANG"));
    }

    /// Cures the desk patient by taps, and lets the outcome, the coins and the patient's leaving play out.
    void cureAtDesk(Patient& patient, bool perfect) {
        knowCure(*patient.item, perfect);
        tap(patient);
        prescribeByTaps();
        run(12);
    }

    /// A cured patient of `job` lying in the first bed, ready to be discharged.
    PatientBed& curedInPatient(int job) {
        auto made = std::make_shared<patient_item>();
        made->p_no = 1;
        made->p_job = job;
        made->p_hp = 95;
        made->p_pay = 100;
        made->p_requtation = 1;
        made->p_symptom = {1};
        made->p_symptomc = {SymptomState::Cured};
        clinic->makePatientBed(made);
        // Admitted under treatment, it has since been cured.
        made->p_hpstate = TreatmentState::AllCured;
        wait(2.6);
        return *clinic->bedPatients.back();
    }

    /// Opens the in-patient's consultation by a tap and discharges it with the popup's button.
    void dischargeByTaps(PatientBed& bed) {
        tap(bed);
        ASSERT_TRUE(popup().isOpen);
        wait(0.5);
        ASSERT_TRUE(popup().leaveArmed);
        tap(*popup().child("IPWON"));
    }

    /// The popup layers over the clinic whose button is `button`.
    int popupsWith(const char* button) {
        int count = 0;
        for (const auto& child : clinic->children())
            for (const auto& part : child->children())
                count += part->child(button) != nullptr || part->name() == button ? 1 : 0;
        return count;
    }

    int curioCount(int curio) {
        return storedNumber("SELECT c_have FROM CollectTable WHERE c_no = " + std::to_string(curio) + ";");
    }
    int lineProgress(int line) {
        return storedNumber("SELECT q_now FROM QuestTable WHERE q_no = " + std::to_string(line) + ";");
    }
};

} // namespace marlovex::testing
