/*
 * Stores, reads, updates and removes ward patients, and hands out patient numbers from the counter
 * in UserTable. Each operation goes through a dbrwSupport helper that opens its own connection and
 * runs in one transaction, so no state is shared between calls. A patient's symptom states are
 * written as joined numbers and turned back into enum values on reading.
 */
#include "data/IdList.h"
#include "data/dbrw.h"
#include "data/dbrwSupport.h"

// The shared accessor's operations on the in-patients of the ward and on the patient counter.

namespace marlovex {

using namespace dbrwSupport;

namespace {

// Columns are read by position, so the indexes must follow the SELECT list in selectPatient.
patient_item readPatient(const Statement& row) {
    return {
        .p_no = row.integer(0),
        .p_name = row.integer(1),
        .p_job = row.integer(2),
        .p_content = row.integer(3),
        .p_symptom = parseIdList(row.text(4)),
        .p_symptomc = toSymptomStates(parseIdList(row.text(5))),
        .p_pay = row.integer(6),
        .p_requtation = row.integer(7),
        .p_limit = row.integer(8),
        .p_hp = static_cast<float>(row.real(9)),
        .p_state = row.integer(10),
        .p_hpstate = static_cast<TreatmentState>(row.integer(11)),
        .p_hp_value = row.integer(12),
        .p_hp_speed = row.integer(13),
        .p_face = row.integer(14),
        .p_danger = row.integer(15),
    };
}

// States become their stored numbers in symptom order: Shown, Cured, Shown gives "0/2/0".
std::string stateText(const patient_item& item) {
    return joinIdList(toNumbers(item.p_symptomc));
}

} // namespace

// Gives the counter's value before the increment: with p_count at 7 the caller gets 7 and 8 is
// stored. Reading and raising it in one transaction keeps a number from being handed out when the
// raise was not saved.
std::optional<int> dbrw::patientNo() {
    return storeWith(dbPath, "patient counter", [&](Database& db) -> std::optional<int> {
        Statement counter = db.prepare("SELECT p_count FROM UserTable ORDER BY u_no;");
        std::optional<int> next;
        // With several rows the one with the highest u_no wins; with none, next stays empty and
        // nothing is committed.
        while (counter.step())
            next = counter.integer(0);
        if (!next || !run(db, "UPDATE UserTable SET p_count = p_count + 1;"))
            return std::nullopt;
        return next;
    });
}

std::vector<patient_item> dbrw::selectPatient() const {
    return soundRows<patient_item>(dbPath, "PatientTable", readPatient,
                                   "SELECT p_no, p_name, p_job, p_content, p_symptom, p_symptomc, p_pay, p_requtation, "
                                   "p_limit, p_hp, p_state, p_hpstate, p_hp_value, p_hp_speed, p_face, p_danger "
                                   "FROM PatientTable ORDER BY p_no;");
}

// The INSERT names no columns, so the values must follow PatientTable's column order. A p_no
// already in the table breaks its primary key and the insert fails.
bool dbrw::insertPatient(const patient_item& item) {
    // The disease goes in as a whole number; the column keeps it as the text it has always held.
    return storeOne(dbPath, "in-patient",
                    "INSERT INTO PatientTable VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                    "?15, ?16);",
                    item.p_no, item.p_name, item.p_job, item.p_content, joinIdList(item.p_symptom), stateText(item),
                    item.p_pay, item.p_requtation, item.p_limit, static_cast<double>(item.p_hp), item.p_state,
                    static_cast<int>(item.p_hpstate), item.p_hp_value, item.p_hp_speed, item.p_face, item.p_danger);
}

// Writes only the six columns listed; the rest of the row stays as it was. The parameters are
// bound in order, so p_no comes last as ?7.
bool dbrw::updatePatient(const patient_item& item) {
    return storeOne(dbPath, "in-patient",
                    "UPDATE PatientTable SET p_symptomc = ?1, p_hp = ?2, p_state = ?3, p_hpstate = ?4, p_face = ?5, "
                    "p_danger = ?6 WHERE p_no = ?7;",
                    stateText(item), static_cast<double>(item.p_hp), item.p_state, static_cast<int>(item.p_hpstate),
                    item.p_face, item.p_danger, item.p_no);
}

bool dbrw::deletePatient(int p_no) {
    return storeOne(dbPath, "in-patient leaving", "DELETE FROM PatientTable WHERE p_no = ?1;", p_no);
}

} // namespace marlovex
