#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

inline const BuiltDialog kFumigationRegisterCases[] = {
    // The chemical batch is a description kept for the next certificate.
    {.code = "FUM-CRT", .open = [](IndustryPages& p) { p.documents->openFumigationComplianceDialog(); },
     .title = "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)", .size = {980, 600},
     .headers = {"Certificate #", "Client Premises & Chemical Batch", "Contract Fee", "Next Re-Treatment Due",
                 "Tax Invoice"},
     .familyPrefix = "fumigation_compliance_schedules_",
     .stored = [](VaultDatabase& db, const QString& t) {
         return countOf(&WarehouseVault::getFumigationComplianceSchedules, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Certificate Issued \u2014 ", .numberPrefix = "FUM-CRT-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .clientJoin = " ("},
};

} // namespace zuvenika::test
