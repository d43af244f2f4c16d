/*
 * Describes tea auction lots to the shared conformance tables as one MemberRows value, holding the
 * operation to run, the defaults to expect, the amount those defaults come to and the addresses
 * that must exist. The rows are joined by the key prefix tea_factory_auction_lots_, and the booked
 * amount depends on three of the default rows, so a change to a weight, price or fee has to be
 * carried into it.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchTeaLot)(const QString&, TeaFactoryAuctionLot&, bool, FinancialDocument*,
                                                    QString*) = &AgroVault::verifyMoistureAndInvoiceTeaLot;

inline MemberRows teaFactoryAuctionLotRows()
{
    MemberRows m;
    // The operation already has the common signature of tenant, record, gate, document and error,
    // so its address is passed directly and no adapting lambda is needed.
    m.families = {
        {"tea_factory_auction_lots_",
         industryFamily(industry::kTeaAuctionLotPolicy, &AgroVault::verifyMoistureAndInvoiceTeaLot)},
    };
    m.outsideDefaults = {
        {"tea_factory_auction_lots_", "grade_and_paper_sack_spec", QString::fromUtf8("BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg)")},
        {"tea_factory_auction_lots_", "net_kilograms_graded", 4800},
        {"tea_factory_auction_lots_", "auction_price_per_kg", 360},
        {"tea_factory_auction_lots_", "warehousing_and_tasting_fee", 72000},
        {"tea_factory_auction_lots_", "fired_moisture_percent", 2.9},
        {"tea_factory_auction_lots_", "tea_taster_cup_grade_ref", ""},
        {"tea_factory_auction_lots_", "status", "moisture_cup_graded_dispatched"},
    };
    // The total follows from the defaults above: 4,800 kg at 360 is 1,728,000, and the fee of
    // 72,000 brings it to 1,800,000.
    m.bookedDefaults = {{"tea_factory_auction_lots_", 1800000, "1100"}};
    // passesGate and referenceSample are named through casts to the signature for this record,
    // which fixes the version whose address is taken.
    m.names = named(&TeaFactoryAuctionLot::id, &TeaFactoryAuctionLot::tenant_id, &TeaFactoryAuctionLot::tea_lot_number,
                    &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer,
                    &TeaFactoryAuctionLot::grade_and_paper_sack_spec, &TeaFactoryAuctionLot::net_kilograms_graded,
                    &TeaFactoryAuctionLot::auction_price_per_kg, &TeaFactoryAuctionLot::warehousing_and_tasting_fee,
                    &TeaFactoryAuctionLot::fired_moisture_percent, &TeaFactoryAuctionLot::tea_taster_cup_grade_ref,
                    &TeaFactoryAuctionLot::invoice_doc_number, &TeaFactoryAuctionLot::status,
                    &TeaFactoryAuctionLot::currency, &TeaFactoryAuctionLot::created_at, &teaFactoryAuctionLotFromJson,
                    &teaFactoryAuctionLotToJson, &AgroVault::getTeaFactoryAuctionLots,
                    static_cast<bool (*)(const TeaFactoryAuctionLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const TeaFactoryAuctionLot&)>(&industry::referenceSample), kDispatchTeaLot);
    return m;
}

} // namespace zuvenika::test::conformance
