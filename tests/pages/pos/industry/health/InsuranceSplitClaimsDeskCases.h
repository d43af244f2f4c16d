#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"

namespace zuvenika::test {

inline const BuiltDialog kInsuranceSplitClaimsDeskCases[] = {
    {"CLM-INS", [](IndustryPages& p) { p.pos->openInsuranceSplitClaimsDialog(); },
     "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", {960, 640},
     {"Claim #", "Member & Insurer Panel", "Gross Bill", "Client Co-Pay", "Insurer Claim Receivable", "Status / Settle"},
     "insurance_split_claims_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getInsuranceSplitClaims, db, t); },
     [](QDialog*) {}, "Split Claim Billed \u2014 ", "CLM-INS-", "Co-Pay RCP-", "Split Claim Blocked",
     "Gross bill must be positive and client co-pay cannot exceed gross bill.", 2,
     "Split Clinic / Optical / Pharmacy / Auto-Body Bill", nullptr, true, " \u00B7 ",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(9000); }, 48, 1, false, false, 5, "Settle Panel EFT",
     {"EFT-HARNESS-1", "Bank Transfer"}, false, {1, 2}},
};

} // namespace zuvenika::test
