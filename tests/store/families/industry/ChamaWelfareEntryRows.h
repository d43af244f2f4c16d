#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/ChamaWelfareEntry.h"
// After its record: the tables' operations call its gate query by name.
#include "IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows chamaWelfareEntryRows()
{
    MemberRows m;
    m.families = {
        {"chama_welfare_ledger_",
         industryFamilyWithoutDocument(industry::kChamaWelfarePolicy,
                                       [](VaultDatabase& db, const QString& tenant, ChamaWelfareEntry& e,
                                          QString* error) {
                                           if (e.amount == 0)
                                               e.amount = 2000;
                                           return db.recordChamaWelfareTransaction(tenant, e, error);
                                       })},
    };
    m.outsideDefaults = {
        {"chama_welfare_ledger_", "entry_type", "share_contribution"},
        {"chama_welfare_ledger_", "payment_method", "M-Pesa"},
    };
    m.names = named(&chamaWelfareEntryFromJson, &chamaWelfareEntryToJson, &VaultCore::getChamaWelfareLedger);
    return m;
}

} // namespace zuvenika::test::conformance
