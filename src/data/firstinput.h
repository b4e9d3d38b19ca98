#pragma once

#include <array>
#include <string>
#include <string_view>

// Start-up's care of the save file: it makes the file at the first start and brings a file from an older version
// of the game up to the current contents. Everything else reads and writes a file that is already whole.

namespace marlovex {

/// One table of the save file with its columns in their stored order.
struct TableDefinition {
    std::string_view name;
    std::string_view columns;
};

/// The eighteen tables, in the order in which a new file makes them.
inline constexpr std::array<TableDefinition, 18> kSaveTables{{
    {"UserTable",
     "u_no INTEGER PRIMARY KEY, u_udid TEXT, u_version INTEGER, u_gem INTEGER, u_gold INTEGER, u_fame INTEGER, u_wear "
     "INTEGER, u_weapon INTEGER, u_back INTEGER, u_goldup INTEGER, u_title INTEGER, u_death INTEGER, u_medical "
     "INTEGER, p_count INTEGER, u_sound INTEGER, u_first INTEGER, u_tear INTEGER"},
    {"BedTable", "i_no INTEGER PRIMARY KEY, i_now INTEGER, i_limit INTEGER"},
    {"HerbTable",
     "i_no INTEGER PRIMARY KEY, i_gold INTEGER, i_name TEXT, i_tag INTEGER, i_content TEXT, i_hint TEXT, i_have "
     "INTEGER, i_rare INTEGER, i_symptom INTEGER, i_adverse INTEGER, i_knowadverse INTEGER, i_damage INTEGER"},
    {"MedicineTable",
     "i_no INTEGER PRIMARY KEY AUTOINCREMENT, i_name TEXT, i_mixherb TEXT, i_symptom TEXT, i_adverse TEXT, i_content "
     "TEXT, i_medicine INTEGER, i_perfect INTEGER, i_have INTEGER, i_gold INTEGER, i_buy INTEGER, i_level INTEGER"},
    {"DKMedicineTable", "i_no INTEGER PRIMARY KEY AUTOINCREMENT, i_symptom TEXT, i_adverse TEXT, i_makeherb TEXT, "
                        "i_know TEXT, i_medicine INTEGER, i_perfect INTEGER, i_count INTEGER"},
    {"ResultTable",
     "i_no INTEGER PRIMARY KEY AUTOINCREMENT, i_name INTEGER, i_job INTEGER, i_sickname INTEGER, i_symptom TEXT, "
     "i_medicine TEXT, m_symptom TEXT, m_adverse TEXT, m_know TEXT, m_herb TEXT, m_no INTEGER, i_knows INTEGER"},
    {"HMedicineTable",
     "i_no INTEGER PRIMARY KEY, i_gold INTEGER, i_name TEXT, i_img TEXT, i_ability TEXT, i_hate TEXT, i_hatecount "
     "INTEGER, i_content TEXT, i_perfect INTEGER, i_mix TEXT, i_mixstate TEXT, i_state INTEGER"},
    {"ItemTable", "i_no INTEGER PRIMARY KEY, i_gold INTEGER, i_name TEXT, i_img TEXT, i_content TEXT, i_sort INTEGER, "
                  "i_value INTEGER"},
    {"WearTable", "i_no INTEGER PRIMARY KEY, i_gold INTEGER, i_name TEXT, i_content TEXT, i_value1 INTEGER, i_value2 "
                  "INTEGER, i_have INTEGER, i_rare INTEGER, i_vaule3 INTEGER"},
    {"ChimTable", "i_no INTEGER PRIMARY KEY, i_gold INTEGER, i_name TEXT, i_content TEXT, i_value1 INTEGER, i_value2 "
                  "INTEGER, i_have INTEGER, i_rare INTEGER, i_value3 INTEGER"},
    {"ManTable", "i_no INTEGER PRIMARY KEY AUTOINCREMENT, i_name INTEGER, i_lv INTEGER"},
    {"QuestTable", "q_no INTEGER PRIMARY KEY AUTOINCREMENT, q_name INTEGER, q_lv INTEGER, q_now INTEGER"},
    {"MainQuest", "_no INTEGER PRIMARY KEY AUTOINCREMENT, _level INTEGER, _title TEXT, _content TEXT, _now INTEGER, "
                  "_limit INTEGER, _reward INTEGER, _clear INTEGER"},
    {"SaveMix", "s_no INTEGER PRIMARY KEY AUTOINCREMENT, s_medicine INTEGER, s_mix TEXT, s_sympotm TEXT, s_adverse "
                "TEXT, s_know TEXT"},
    {"TitleTable", "t_no INTEGER PRIMARY KEY AUTOINCREMENT, t_name TEXT, t_medical INTEGER, t_gold INTEGER, t_content "
                   "TEXT, t_have INTEGER, t_count INTEGER, t_limit INTEGER"},
    {"PatientTable",
     "p_no INTEGER PRIMARY KEY, p_name INTEGER, p_job INTEGER, p_content TEXT, p_symptom TEXT, p_symptomc TEXT, p_pay "
     "INTEGER, p_requtation INTEGER, p_limit INTEGER, p_hp FLOAT, p_state INTEGER, p_hpstate INTEGER, p_hp_value "
     "INTEGER, p_hp_speed INTEGER, p_face INTEGER, p_danger INTEGER"},
    {"FirstTable", "arg1 INTEGER PRIMARY KEY AUTOINCREMENT, arg2 INTEGER, arg3 INTEGER, arg4 INTEGER, arg5 INTEGER, "
                   "arg6 INTEGER, arg7 INTEGER, arg8 INTEGER"},
    {"CollectTable", "c_no INTEGER PRIMARY KEY, c_name TEXT, c_content TEXT, c_have INTEGER, c_value1 INTEGER, "
                     "c_value2 INTEGER, c_value3 INTEGER"},
}};

/// The table of that name; a name that is not one of them is refused when compiling.
consteval const TableDefinition& saveTable(std::string_view name) {
    for (const TableDefinition& table : kSaveTables)
        if (table.name == name)
            return table;
    throw "no such table";
}

/// Why start-up cannot go on with the save file. The file itself is left as it was found.
enum class SaveFileProblem {
    None,
    /// The file or its directory cannot be opened, or another program holds it.
    CannotOpen,
    /// The file holds something other than a database.
    NotADatabase,
    /// A new file could not be written; it stays empty and the next start tries again.
    CannotCreate,
    /// An upgrade step failed; the file keeps the version before it and the next start tries again.
    CannotUpgrade,
};

struct SaveFileReport {
    SaveFileProblem problem = SaveFileProblem::None;
    std::string path;
    /// The library's own words on what went wrong, for the error line.
    std::string detail;

    bool ok() const { return problem == SaveFileProblem::None; }
};

/// Makes or upgrades the save file, once per start, before anything else reads it.
class firstinput {
public:
    /// The save file in the writable directory.
    SaveFileReport makeDB() const;
    SaveFileReport makeDB(const std::string& path) const;
};

} // namespace marlovex
