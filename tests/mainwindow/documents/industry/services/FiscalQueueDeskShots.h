#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"

namespace zuvenika::test::shots {

// Three fiscal entries: one queued then marked signed, one still queued, one signed at once.
inline void queueThreeFiscalEntries(VaultDatabase& db)
{
    const QString buyers[] = {QStringLiteral("Tuskys Wholesale Ltd"), QStringLiteral("Retail Tax Buyer"),
                              QStringLiteral("Naivas Supermarket — Westlands Branch")};
    for (int i = 0; i < 3; ++i) {
        StatutoryFiscalQueueEntry e;
        e.invoice_doc_number = QStringLiteral("INV-00%1").arg(41 + i);
        e.customer_name = buyers[i];
        e.taxable_amount = 10000 * (i + 1);
        e.vat_amount = 1600 * (i + 1);
        QVERIFY(faceOf<ServicesVault>(db).enqueueOrSignFiscalInvoice(WindowFixture::kTenantId, e, i < 2));
        if (i == 0) {
            int marked = 0;
            QVERIFY(faceOf<ServicesVault>(db).retryOfflineFiscalQueueBatch(WindowFixture::kTenantId, &marked));
        }
    }
}

inline const Shot kFiscalQueueDeskShots[] = {
    {.name = "industry-fiscal-queue", .page = "documents",
     .open = onDocuments<&DocumentsPage::openStatutoryFiscalQueueDialog>, .fill = queueThreeFiscalEntries, .rows = 3,
     .launchTitle = "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)", .module = "FSC-QRY"},
    {.name = "industry-fiscal-queue-signed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openStatutoryFiscalQueueDialog>, .fill = queueThreeFiscalEntries, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FSC-QRY"); }},
};

} // namespace zuvenika::test::shots
