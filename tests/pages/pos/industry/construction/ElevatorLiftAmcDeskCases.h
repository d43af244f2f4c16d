#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"

namespace zuvenika::test {

inline const BuiltDialog kElevatorLiftAmcDeskCases[] = {
    {.code = "LFT-AMC", .open = [](IndustryPages& p) { p.pos->openElevatorLiftAmcDialog(); },
     .title = "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", .size = {1040, 600},
     .headers = {"AMC #", "Building & Lift Spec", "DOSH Cert Ref", "Monthly AMC", "Receipt #"},
     .familyPrefix = "elevator_lift_amc_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getElevatorLiftAmcContracts, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* certificate = inputShowing(d, "DOSH-LIFT-2026-4410"))
             certificate->setText(QStringLiteral("DOSH-LIFT-HARNESS-9"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Lift AMC Cleared \u2014 ", .numberPrefix = "LFT-AMC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "DOSH Lift Safety Gate Blocked",
     .blockedText = "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
