/*
 * Describes the TRF-HVT desk as one table entry: how to open it, what its window and register
 * show, how to fill it so the press goes through, and what a refusal says. Its behaviour sits in
 * lambdas that capture nothing, so the entry carries no state from one run to the next.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"

namespace zuvenika::test {

// Designated initialisers have to follow the order in which BuiltDialog declares its members;
// members left out take their defaults.
inline const BuiltDialog kHvTransformerOilDeskCases[] = {
    {.code = "TRF-HVT", .open = [](IndustryPages& p) { p.pos->openHvTransformerOilDialog(); },
     .title = "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)", .size = {1040, 600},
     .headers = {"Job #", "Substation & Transformer Work", "BDV kV", "Oil + Test Fee", "Receipt #"},
     .familyPrefix = "hv_transformer_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getHvTransformerServiceJobs, db, t); },
     .passing = [](QDialog* d) {
         // Both boxes are picked by position among the inputs of their type, so a box added ahead
         // of them shifts the index. 68.5 kV clears the 60 kV floor.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-HV-BDV-2026-441"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(68.5);
     },
     .doneTitle = "Transformer Energized \u2014 ", .numberPrefix = "TRF-HVT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Breakdown Voltage; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
