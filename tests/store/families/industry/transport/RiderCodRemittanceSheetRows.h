#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleRider)(const QString&, RiderCodRemittanceSheet&, const QString&, FinancialDocument*,
                                                 QString*) = &TransportVault::reconcileRiderCodAndSettleMerchant;

inline MemberRows riderCodRemittanceSheetRows()
{
    MemberRows m;
    m.families = {
        {"rider_cod_remittances_",
         industryFamilyCalling(industry::kRiderCodPolicy,
                               [](VaultDatabase& db, const QString& tenant, RiderCodRemittanceSheet& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).reconcileRiderCodAndSettleMerchant(tenant, s, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"rider_cod_remittances_", "parcels_delivered_count", 12},
        {"rider_cod_remittances_", "gross_cod_collected", 48000},
        {"rider_cod_remittances_", "courier_delivery_fee_total", 3600},
        {"rider_cod_remittances_", "rider_cash_remitted", 48000},
        {"rider_cod_remittances_", "merchant_payout_ref", ""},
        {"rider_cod_remittances_", "status", "reconciled_settled"},
    };
    m.names = named(&riderCodRemittanceSheetFromJson, &riderCodRemittanceSheetToJson,
                    &TransportVault::getRiderCodRemittances, kSettleRider);
    return m;
}

} // namespace zuvenika::test::conformance
