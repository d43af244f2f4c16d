/*
 * Sets out the funeral case desk's entry, including the contribution taken from a row after
 * admission.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// The next-of-kin is typed here because the refusal text asks for it beside the deceased's name.
// The amount is in column 2, "Total Bill", not 3, which is "Family Paid". "Add Contribution" in
// column 5 comes with the answers 1000 and M-Pesa.
inline const BuiltDialog kFuneralParlourCasesDeskCases[] = {
    {"MRT-CAS", [](IndustryPages& p) { p.pos->openFuneralParlourCasesDialog(); },
     "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)", {1020, 640},
     {"Case #", "Deceased & Next-of-Kin", "Total Bill", "Family Paid", "Balance / Gate", "Action"},
     "funeral_parlour_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getFuneralParlourCases, db, t); },
     [](QDialog* d) { inputShowing(d, "Next-of-Kin Name")->setText(QStringLiteral("Grace Wanjiku")); },
     "Case Admitted \u2014 ", "MRT-CAS-", "Harness Client Ltd", "Admission Blocked",
     "Enter deceased full name and next-of-kin contact.", 2, "Cold-Room Preservation Days", nullptr, false,
     " (NOK: ", nullptr, 44, 1, false, true, 5, "Add Contribution", {"1000", "M-Pesa"}, false, {1}},
};

} // namespace zuvenika::test
