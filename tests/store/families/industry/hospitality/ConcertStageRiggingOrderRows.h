/*
 * Describes the stage rigging order to the shared conformance tables as plain data. One inline
 * function fills a MemberRows value with the operation that bills the order, the defaults expected
 * of it, the amount booked from those defaults and the members that must exist. It holds no state,
 * so each call builds the same rows afresh. The table name is the key that ties the rows together
 * and has to be spelled alike in each.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverRig)(const QString&, ConcertStageRiggingOrder&, bool, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &HospitalityVault::certifyLoadAndBillStageRigging;

inline MemberRows concertStageRiggingOrderRows()
{
    MemberRows m;
    // The vault's operation is handed over directly, with no lambda to adapt its arguments or fill
    // in a deposit.
    m.families = {
        {"concert_stage_rigging_orders_",
         industryFamily(industry::kStageRiggingPolicy, &HospitalityVault::certifyLoadAndBillStageRigging)},
    };
    // The sign-off starts as false and the certificate reference empty, so a default order is not
    // yet certified, although its status already has the settled value.
    m.outsideDefaults = {
        {"concert_stage_rigging_orders_", "stage_audio_and_led_spec",
         QString::fromUtf8("12m Truss + Line-Array Audio + 24sqm P3 LED Wall")},
        {"concert_stage_rigging_orders_", "show_days_booked", 3},
        {"concert_stage_rigging_orders_", "rate_per_show_day", 185000},
        {"concert_stage_rigging_orders_", "generator_and_crew_fee", 65000},
        {"concert_stage_rigging_orders_", "rigger_load_and_power_safe_signed", false},
        {"concert_stage_rigging_orders_", "safety_cert_ref", ""},
        {"concert_stage_rigging_orders_", "status", "rig_certified_show_settled"},
    };
    // The total follows from the defaults above: 3 days x 185,000 + 65,000 = 620,000. A change to
    // the days, the rate or the fee has to be carried over here.
    m.bookedDefaults = {{"concert_stage_rigging_orders_", 620000, "1010"}};
    // passesGate and referenceSample are overloaded by record type, so the casts pick the overload
    // for this one; without them the address would be ambiguous.
    m.names = named(&ConcertStageRiggingOrder::id, &ConcertStageRiggingOrder::tenant_id,
                    &ConcertStageRiggingOrder::rigging_order_number,
                    &ConcertStageRiggingOrder::promoter_or_event_client,
                    &ConcertStageRiggingOrder::stage_audio_and_led_spec, &ConcertStageRiggingOrder::show_days_booked,
                    &ConcertStageRiggingOrder::rate_per_show_day, &ConcertStageRiggingOrder::generator_and_crew_fee,
                    &ConcertStageRiggingOrder::rigger_load_and_power_safe_signed,
                    &ConcertStageRiggingOrder::safety_cert_ref, &ConcertStageRiggingOrder::receipt_doc_number,
                    &ConcertStageRiggingOrder::status, &ConcertStageRiggingOrder::currency,
                    &ConcertStageRiggingOrder::created_at, &concertStageRiggingOrderFromJson,
                    &concertStageRiggingOrderToJson, &HospitalityVault::getConcertStageRiggingOrders,
                    static_cast<bool (*)(const ConcertStageRiggingOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const ConcertStageRiggingOrder&)>(&industry::referenceSample),
                    kHandOverRig);
    return m;
}

} // namespace zuvenika::test::conformance
