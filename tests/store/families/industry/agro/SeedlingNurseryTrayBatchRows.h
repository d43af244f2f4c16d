#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows seedlingNurseryTrayBatchRows()
{
    MemberRows m;
    m.families = {
        {"seedling_nursery_batches_",
         industryFamily(industry::kNurseryTrayPolicy, &AgroVault::certifyPhytoAndInvoiceSeedlings)},
    };
    m.outsideDefaults = {
        {"seedling_nursery_batches_", "variety_and_rootstock_spec", "Hass Avocado Grafted & F1 Tomato Trays"},
        {"seedling_nursery_batches_", "trays_propagated_count", 200},
        {"seedling_nursery_batches_", "price_per_tray", 350},
        {"seedling_nursery_batches_", "kephis_phyto_cert_ref", ""},
        {"seedling_nursery_batches_", "disease_free_qc_passed", false},
        {"seedling_nursery_batches_", "status", "phyto_cleared_invoiced"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
