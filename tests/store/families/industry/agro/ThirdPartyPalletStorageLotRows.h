#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kStoreLot)(const QString&, ThirdPartyPalletStorageLot&,
                                              QString*) = &AgroVault::intakeThirdPartyStorageLot;
inline bool (VaultDatabase::*const kReleaseLot)(const QString&, const QString&, int, FinancialDocument*,
                                                QString*) = &AgroVault::releaseAndBillThirdPartyStorageLot;

inline MemberRows thirdPartyPalletStorageLotRows()
{
    MemberRows m;
    m.families = {
        {"third_party_storage_lots_",
         industryFamilyWithoutDocument(industry::kStorageLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ThirdPartyPalletStorageLot& l,
                                          QString* error) {
                                           if (l.commodity_description.isEmpty())
                                               l.commodity_description = QStringLiteral("Maize Bags");
                                           return faceOf<AgroVault>(db).intakeThirdPartyStorageLot(tenant, l, error);
                                       })},
    };
    m.outsideDefaults = {
        {"third_party_storage_lots_", "pallet_or_bag_count", 20},
        {"third_party_storage_lots_", "storage_days", 15},
        {"third_party_storage_lots_", "rate_per_unit_per_day", 60},
        {"third_party_storage_lots_", "in_out_handling_fee", 4000},
        {"third_party_storage_lots_", "status", "in_storage"},
    };
    m.names = named(&thirdPartyPalletStorageLotFromJson, &thirdPartyPalletStorageLotToJson,
                    &AgroVault::getThirdPartyStorageLots, kStoreLot, kReleaseLot);
    return m;
}

} // namespace zuvenika::test::conformance
