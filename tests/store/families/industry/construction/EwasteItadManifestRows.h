#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows ewasteItadManifestRows()
{
    MemberRows m;
    m.families = {
        {"ewaste_itad_manifests_",
         industryFamily(industry::kEwasteLotPolicy, &ConstructionVault::certifyWipeAndInvoiceEwasteLot)},
    };
    m.outsideDefaults = {
        {"ewaste_itad_manifests_", "asset_lot_summary", "40x Retired Laptops & 6x Rack Servers"},
        {"ewaste_itad_manifests_", "gross_ewaste_weight_kg", 320},
        {"ewaste_itad_manifests_", "disposal_fee_per_kg", 140},
        {"ewaste_itad_manifests_", "status", "wiped_destroyed_invoiced"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
