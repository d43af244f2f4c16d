#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows edibleOilMillBatchRows()
{
    MemberRows m;
    m.families = {
        {"edible_oil_mill_batches_", industryFamily(industry::kOilMillPolicy, &AgroVault::verifyPeroxideAndInvoiceOilMill)},
    };
    m.outsideDefaults = {
        {"edible_oil_mill_batches_", "drums_packed", 15},
        {"edible_oil_mill_batches_", "price_per_drum", 92000},
        {"edible_oil_mill_batches_", "nitrogen_flush_and_ffa_lab_fee", 30000},
        {"edible_oil_mill_batches_", "peroxide_value_meq_per_kg", 4.2},
        {"edible_oil_mill_batches_", "oil_lab_coa_cert_ref", ""},
        {"edible_oil_mill_batches_", "status", "peroxide_qc_passed_dispatched"},
    };
    m.bookedDefaults = {{"edible_oil_mill_batches_", 1410000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
