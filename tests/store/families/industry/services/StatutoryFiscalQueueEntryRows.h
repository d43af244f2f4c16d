#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSignFiscal)(const QString&, StatutoryFiscalQueueEntry&, bool,
                                                QString*) = &ServicesVault::enqueueOrSignFiscalInvoice;
inline bool (VaultDatabase::*const kRetryFiscal)(const QString&, int*,
                                                 QString*) = &ServicesVault::retryOfflineFiscalQueueBatch;

inline MemberRows statutoryFiscalQueueEntryRows()
{
    MemberRows m;
    m.families = {
        {"statutory_fiscal_queue_",
         industryFamilyWithoutDocument(industry::kFiscalQueuePolicy,
                                       [](VaultDatabase& db, const QString& tenant, StatutoryFiscalQueueEntry& e,
                                          QString* error) {
                                           if (e.taxable_amount == 0)
                                               e.taxable_amount = 1000, e.vat_amount = 160;
                                           return faceOf<ServicesVault>(db).enqueueOrSignFiscalInvoice(tenant, e, true, error);
                                       })},
    };
    m.outsideDefaults = {
        {"statutory_fiscal_queue_", "retry_attempts", 0},
        {"statutory_fiscal_queue_", "status", "queued_local"},
    };
    m.names = named(&statutoryFiscalQueueEntryFromJson, &statutoryFiscalQueueEntryToJson,
                    &ServicesVault::getStatutoryFiscalQueue, kSignFiscal, kRetryFiscal);
    return m;
}

} // namespace zuvenika::test::conformance
