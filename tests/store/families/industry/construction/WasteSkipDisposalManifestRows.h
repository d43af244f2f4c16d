#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kLogSkips)(const QString&, WasteSkipDisposalManifest&, bool, FinancialDocument*,
                                              QString*) = &ConstructionVault::logAndInvoiceWasteSkipDisposal;

inline MemberRows wasteSkipDisposalManifestRows()
{
    MemberRows m;
    m.families = {
        {"waste_skip_manifests_",
         industryFamily(industry::kWasteSkipPolicy, &ConstructionVault::logAndInvoiceWasteSkipDisposal)},
    };
    m.outsideDefaults = {
        {"waste_skip_manifests_", "client_estate_or_factory", ""},
        {"waste_skip_manifests_", "skip_swaps_count", 2},
        {"waste_skip_manifests_", "rate_per_skip_swap", 14000},
        {"waste_skip_manifests_", "landfill_tipping_tonnes", 8.5},
        {"waste_skip_manifests_", "tipping_fee_per_tonne", 2200},
        {"waste_skip_manifests_", "nema_disposal_ticket_ref", ""},
        {"waste_skip_manifests_", "status", "disposed_invoiced"},
    };
    m.names = named(&wasteSkipDisposalManifestFromJson, &wasteSkipDisposalManifestToJson,
                    &ConstructionVault::getWasteSkipManifests, &wasteSkipSwapsBilled, &wasteSkipTippingCharge,
                    &wasteSkipAmount, kLogSkips);
    return m;
}

} // namespace zuvenika::test::conformance
