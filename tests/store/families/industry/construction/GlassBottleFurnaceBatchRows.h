#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows glassBottleFurnaceBatchRows()
{
    MemberRows m;
    m.families = {
        {"glass_bottle_furnace_batches_",
         industryFamily(industry::kGlassBottlePolicy, &ConstructionVault::verifyBurstPressureAndInvoiceGlass)},
    };
    m.outsideDefaults = {
        {"glass_bottle_furnace_batches_", "mould_and_annealing_spec", QString::fromUtf8("500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed")},
        {"glass_bottle_furnace_batches_", "pallets_dispatched", 40},
        {"glass_bottle_furnace_batches_", "price_per_glass_pallet", 68000},
        {"glass_bottle_furnace_batches_", "annealing_and_burst_test_fee", 80000},
        {"glass_bottle_furnace_batches_", "internal_burst_pressure_bar", 21.4},
        {"glass_bottle_furnace_batches_", "kebs_glass_quality_cert_ref", ""},
        {"glass_bottle_furnace_batches_", "status", "burst_18bar_kebs_cleared"},
    };
    m.bookedDefaults = {{"glass_bottle_furnace_batches_", 2800000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
