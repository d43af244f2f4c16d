/*
 * Builds the MemberRows through which the shared conformance tables exercise tannery hide lots: a
 * family entry, the expected defaults and a list of member and function addresses. The entry
 * reaches the grading operation through a lambda, because that operation reports an ExpenseBill
 * where the common callback offers a FinancialDocument. The key prefix tannery_hide_lots_ ties the
 * entry to its default rows, so it must change in all of them together.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kGradeHides)(const QString&, TanneryHideCuringLot&, bool, const QString&, ExpenseBill*,
                                                QString*) = &AgroVault::gradeHidesPayButcherAndIntakeWetBlue;

inline MemberRows tanneryHideCuringLotRows()
{
    MemberRows m;
    m.families = {
        {"tannery_hide_lots_",
         [] {
             // The lambda drops the unnamed FinancialDocument and passes nullptr for the bill, so
             // a caller sees only the changed lot, the bool result and the error text.
             IndustryFamily f = industryFamilyCalling(
                 industry::kTanneryHidePolicy, [](VaultDatabase& db, const QString& tenant, TanneryHideCuringLot& l,
                                                  bool gate, FinancialDocument*, QString* error) {
                     return faceOf<AgroVault>(db).gradeHidesPayButcherAndIntakeWetBlue(tenant, l, gate, "", nullptr, error);
                 });
             // Set after the helper has filled f, so this value is the one returned; the
             // operation's signature has no FinancialDocument to inspect.
             f.documents = false;
             return f;
         }()},
    };
    m.outsideDefaults = {
        {"tannery_hide_lots_", "species_and_quality_grade", QString::fromUtf8("Bovine Ox Hide · Grade I")},
        {"tannery_hide_lots_", "raw_hides_delivered_count", 100},
        {"tannery_hide_lots_", "rejected_putrefied_count", 6},
        {"tannery_hide_lots_", "buy_rate_per_accepted_hide", 900},
        {"tannery_hide_lots_", "wet_blue_sell_price_per_hide", 1850},
        {"tannery_hide_lots_", "salt_curing_brine_verified", false},
        {"tannery_hide_lots_", "status", "wet_blue_intaked"},
    };
    // A renamed or removed member breaks the build here. The cast on passesGate selects the
    // version that takes this record, since the bare name does not settle which one is meant.
    m.names = named(&TanneryHideCuringLot::id, &TanneryHideCuringLot::tenant_id, &TanneryHideCuringLot::lot_number,
                    &TanneryHideCuringLot::abattoir_or_butcher_supplier,
                    &TanneryHideCuringLot::species_and_quality_grade, &TanneryHideCuringLot::raw_hides_delivered_count,
                    &TanneryHideCuringLot::rejected_putrefied_count, &TanneryHideCuringLot::buy_rate_per_accepted_hide,
                    &TanneryHideCuringLot::wet_blue_sell_price_per_hide,
                    &TanneryHideCuringLot::salt_curing_brine_verified, &TanneryHideCuringLot::payout_voucher_ref,
                    &TanneryHideCuringLot::wet_blue_stock_item_id, &TanneryHideCuringLot::status,
                    &TanneryHideCuringLot::currency, &TanneryHideCuringLot::created_at, &tanneryHideCuringLotFromJson,
                    &tanneryHideCuringLotToJson, &AgroVault::getTanneryHideLots, &tanneryAcceptedHides,
                    static_cast<bool (*)(const TanneryHideCuringLot&)>(&industry::passesGate), kGradeHides);
    return m;
}

} // namespace zuvenika::test::conformance
