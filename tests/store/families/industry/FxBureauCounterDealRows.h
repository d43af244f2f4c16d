#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/FxBureauCounterDeal.h"
// After its record: the tables' operations call its gate query by name.
#include "IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows fxBureauCounterDealRows()
{
    MemberRows m;
    m.families = {
        {"fx_bureau_counter_deals_",
         industryFamilyCalling(industry::kFxBureauDealPolicy,
                               [](VaultDatabase& db, const QString& tenant, FxBureauCounterDeal& d, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (d.foreign_amount == 0 && !d.customer_name.isEmpty())
                                       d.foreign_amount = 500;
                                   return db.executeFxBureauCounterDeal(tenant, d, out, error);
                               })},
    };
    m.outsideDefaults = {
        {"fx_bureau_counter_deals_", "deal_side", "sell_foreign"},
        {"fx_bureau_counter_deals_", "foreign_currency", "USD"},
        {"fx_bureau_counter_deals_", "counter_rate", 131.5},
        {"fx_bureau_counter_deals_", "mid_reference_rate", 129},
    };
    m.names = named(&fxBureauCounterDealFromJson, &fxBureauCounterDealToJson, &VaultCore::getFxBureauCounterDeals);
    return m;
}

} // namespace zuvenika::test::conformance
