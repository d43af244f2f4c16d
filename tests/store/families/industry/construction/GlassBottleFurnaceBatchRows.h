/*
 * Supplies the conformance rows of GlassBottleFurnaceBatch as one table built on demand. Its
 * billing operation is paired with kGlassBottlePolicy, its defaults are written as literal column
 * values, and the booked amount is a separate literal that has to match them. The member list then
 * takes the address of each field and function it names, so those parts are checked by the
 * compiler, while column names and amounts can only be checked when the tables are used.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchBottles)(const QString&, GlassBottleFurnaceBatch&, bool, FinancialDocument*,
                                                     QString*) = &ConstructionVault::verifyBurstPressureAndInvoiceGlass;

inline MemberRows glassBottleFurnaceBatchRows()
{
    MemberRows m;
    m.families = {
        {"glass_bottle_furnace_batches_",
         industryFamily(industry::kGlassBottlePolicy, &ConstructionVault::verifyBurstPressureAndInvoiceGlass)},
    };
    // The spec text contains middle dots, which lie outside ASCII, and fromUtf8 reads the
    // literal's bytes as UTF-8; compiling this source with another execution character set would
    // alter the expected text. The pressure 21.4 has no exact binary form, so passing it through a
    // float would give a value unequal to this double.
    m.outsideDefaults = {
        {"glass_bottle_furnace_batches_", "mould_and_annealing_spec", QString::fromUtf8("500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed")},
        {"glass_bottle_furnace_batches_", "pallets_dispatched", 40},
        {"glass_bottle_furnace_batches_", "price_per_glass_pallet", 68000},
        {"glass_bottle_furnace_batches_", "annealing_and_burst_test_fee", 80000},
        {"glass_bottle_furnace_batches_", "internal_burst_pressure_bar", 21.4},
        {"glass_bottle_furnace_batches_", "kebs_glass_quality_cert_ref", ""},
        {"glass_bottle_furnace_batches_", "status", "burst_18bar_kebs_cleared"},
    };
    // Both charges are included: 40 pallets at 68000 make 2720000, and the test fee of 80000
    // brings it to 2800000. A change to any of those three defaults needs a new amount here.
    m.bookedDefaults = {{"glass_bottle_furnace_batches_", 2800000, "1100"}};
    m.names = named(&GlassBottleFurnaceBatch::id, &GlassBottleFurnaceBatch::tenant_id,
                    &GlassBottleFurnaceBatch::glass_batch_number, &GlassBottleFurnaceBatch::beverage_bottler_client,
                    &GlassBottleFurnaceBatch::mould_and_annealing_spec, &GlassBottleFurnaceBatch::pallets_dispatched,
                    &GlassBottleFurnaceBatch::price_per_glass_pallet,
                    &GlassBottleFurnaceBatch::annealing_and_burst_test_fee,
                    &GlassBottleFurnaceBatch::internal_burst_pressure_bar,
                    &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref,
                    &GlassBottleFurnaceBatch::invoice_doc_number, &GlassBottleFurnaceBatch::status,
                    &GlassBottleFurnaceBatch::currency, &GlassBottleFurnaceBatch::created_at,
                    &glassBottleFurnaceBatchFromJson, &glassBottleFurnaceBatchToJson,
                    &ConstructionVault::getGlassBottleFurnaceBatches,
                    static_cast<bool (*)(const GlassBottleFurnaceBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const GlassBottleFurnaceBatch&)>(&industry::referenceSample),
                    kDispatchBottles);
    return m;
}

} // namespace zuvenika::test::conformance
