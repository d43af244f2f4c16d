/*
 * Describes how a hybrid seed lot is invoiced after its germination gate, as data built fresh on
 * each call. The policy and operation say how to bill, the default values say what an untouched
 * record holds, and the booked row says what billing that record comes to. The three agree only
 * while the same table name and the same default figures are used throughout. The final list holds
 * the code to the expected members at compile time.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchSeedLot)(const QString&, CertifiedHybridSeedLot&, bool, FinancialDocument*,
                                                     QString*) = &AgroVault::verifyGerminationAndInvoiceSeeds;

inline MemberRows certifiedHybridSeedLotRows()
{
    MemberRows m;
    // The operation goes in without an adapter because its arguments, tenant, record, gate flag,
    // document and error, are a shape industryFamily takes as it is.
    m.families = {
        {"certified_hybrid_seed_lots_", industryFamily(industry::kSeedLotPolicy, &AgroVault::verifyGerminationAndInvoiceSeeds)},
    };
    // Identity, buyer, invoice number, currency and creation time have no row here, so this table
    // states no default for them.
    m.outsideDefaults = {
        {"certified_hybrid_seed_lots_", "hybrid_variety_and_pack_spec", QString::fromUtf8("H614D Highland Maize Hybrid · 2kg Dressed Bags")},
        {"certified_hybrid_seed_lots_", "packets_dispatched", 2500},
        {"certified_hybrid_seed_lots_", "price_per_packet", 560},
        {"certified_hybrid_seed_lots_", "seed_dressing_and_kephis_tag_fee", 80000},
        {"certified_hybrid_seed_lots_", "germination_rate_percent", 92.5},
        {"certified_hybrid_seed_lots_", "kephis_lot_cert_tag_ref", ""},
        {"certified_hybrid_seed_lots_", "status", "kephis_germination_passed_dispatched"},
    };
    // 2500 packets x 560 = 1400000, plus the 80000 dressing and tag fee, makes 1480000. The fee is
    // added once per lot, not per packet.
    m.bookedDefaults = {{"certified_hybrid_seed_lots_", 1480000, "1100"}};
    // Covers the record's fields, its JSON pair, the vault's getter and the gate helpers. The
    // casts are needed because passesGate and referenceSample are overloaded by record type.
    m.names = named(&CertifiedHybridSeedLot::id, &CertifiedHybridSeedLot::tenant_id,
                    &CertifiedHybridSeedLot::seed_lot_number, &CertifiedHybridSeedLot::agro_dealer_or_coop_buyer,
                    &CertifiedHybridSeedLot::hybrid_variety_and_pack_spec, &CertifiedHybridSeedLot::packets_dispatched,
                    &CertifiedHybridSeedLot::price_per_packet,
                    &CertifiedHybridSeedLot::seed_dressing_and_kephis_tag_fee,
                    &CertifiedHybridSeedLot::germination_rate_percent,
                    &CertifiedHybridSeedLot::kephis_lot_cert_tag_ref, &CertifiedHybridSeedLot::invoice_doc_number,
                    &CertifiedHybridSeedLot::status, &CertifiedHybridSeedLot::currency,
                    &CertifiedHybridSeedLot::created_at, &certifiedHybridSeedLotFromJson,
                    &certifiedHybridSeedLotToJson, &AgroVault::getCertifiedHybridSeedLots,
                    static_cast<bool (*)(const CertifiedHybridSeedLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const CertifiedHybridSeedLot&)>(&industry::referenceSample),
                    kDispatchSeedLot);
    return m;
}

} // namespace zuvenika::test::conformance
