#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"

namespace zuvenika::test {

inline const BuiltDialog kGrainMillingTollDeskCases[] = {
    {"MIL-TOL", [](IndustryPages& p) { p.pos->openGrainMillingTollDialog(); },
     "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", {980, 600},
     {"Run #", "Mode \u00B7 Customer / Batch", "Raw -> Flour + Bran", "Yield %", "Settlement / Stock"},
     "grain_milling_runs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGrainMillingRuns, db, t); },
     [](QDialog*) {}, "Milling Run Logged \u2014 ", "MIL-TOL-", "Receipt RCP-", "Milling Run Blocked",
     "Combined flour/oil + bran by-product output cannot exceed raw grain input weight.", -1,
     "Posho, Maize Flour & Oil Milling Toll & Yield Ledger", nullptr, false, "",
     // The bran box (the form's fifth field): 76 kg of flour and 20 of bran out of 90 kg of grain.
     [](QDialog* d) { static_cast<RegisterDialog*>(d)->fields().number(4)->setValue(20); }, 46, 1, true, false, -1,
     nullptr, {}, false, {},
     "[TOLL] Harness Client Ltd", nullptr, true},
};

} // namespace zuvenika::test
