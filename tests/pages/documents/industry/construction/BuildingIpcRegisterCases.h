#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBuildingIpcRegisterCases[] = {
    // The surveyor's sign-off is typed and kept for the next certificate; the retention is
    // released at the row on the completion certificate entered.
    {.code = "BLD-IPC", .open = [](IndustryPages& p) { p.documents->openBuildingContractorIpcDialog(); },
     .title = "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)",
     .size = {1020, 600},
     .headers = {"IPC #", "Employer & QS Certifier", "Net IPC Billed", "10% Retention", "Status", "DLP Release"},
     .familyPrefix = "building_contractor_ipcs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getBuildingContractorIpcs, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("QS Harness Surveyor \u00B7 BORAQS-7")); },
     .doneTitle = "IPC Certified \u2014 ", .numberPrefix = "BLD-IPC-", .doneDetail = "Net Invoice INV-",
     .blockedTitle = "QS IPC Blocked",
     .blockedText = "QS IPC Gate Blocked: Registered Quantity Surveyor (BORAQS) sign-off is mandatory before invoicing.",
     .moneyColumn = 2, .rowColumn = 5, .rowButton = "Release DLP Ret", .rowEvidence = {"PC-HARNESS-1"}},
};

} // namespace zuvenika::test
