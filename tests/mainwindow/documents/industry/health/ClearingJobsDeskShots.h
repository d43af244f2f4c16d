#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"

namespace zuvenika::test::shots {

// Three container files: one billed with demurrage, one billed within its free days, one at port.
inline void openThreeClearingFiles(VaultDatabase& db)
{
    const QString importers[] = {QStringLiteral("Mombasa Traders Ltd"), QStringLiteral("Rift Valley Agro Imports"),
                                 QStringLiteral("Kilindini Motor Spares & Tyres Co.")};
    for (int i = 0; i < 3; ++i) {
        ClearingForwardingDemurrageJob j;
        j.importer_client_name = importers[i];
        j.bill_of_lading_number = QStringLiteral("BL-MAEU-88%1").arg(41 + i);
        j.container_number = QStringLiteral("MSKU904412%1").arg(i);
        j.recoverable_port_disbursements = 145000;
        j.agency_clearing_fee = 35000;
        QVERIFY(faceOf<HealthVault>(db).openClearingForwardingJob(WindowFixture::kTenantId, j));
        if (i < 2)
            QVERIFY(faceOf<HealthVault>(db).clearAndBillContainerJob(WindowFixture::kTenantId, j.id, i == 0 ? 19 : 12));
    }
}

inline const Shot kClearingJobsDeskShots[] = {
    {.name = "industry-clearing-files", .page = "documents",
     .open = onDocuments<&DocumentsPage::openClearingDemurrageJobsDialog>, .fill = openThreeClearingFiles, .rows = 3,
     .launchTitle = "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)", .module = "CNF-JOB"},
    {.name = "industry-clearing-files-opened", .page = "documents",
     .open = onDocuments<&DocumentsPage::openClearingDemurrageJobsDialog>, .fill = openThreeClearingFiles, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "CNF-JOB"); }},
};

} // namespace zuvenika::test::shots
