#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillEwaste)(const QString&, EwasteItadManifest&, bool, FinancialDocument*,
                                                QString*) = &ConstructionVault::certifyWipeAndInvoiceEwasteLot;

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
    m.names = named(&EwasteItadManifest::id, &EwasteItadManifest::tenant_id, &EwasteItadManifest::manifest_number,
                    &EwasteItadManifest::corporate_client_name, &EwasteItadManifest::asset_lot_summary,
                    &EwasteItadManifest::gross_ewaste_weight_kg, &EwasteItadManifest::disposal_fee_per_kg,
                    &EwasteItadManifest::nist_data_wipe_cert_ref, &EwasteItadManifest::nema_ewaste_permit_cleared,
                    &EwasteItadManifest::invoice_doc_number, &EwasteItadManifest::status,
                    &EwasteItadManifest::currency, &EwasteItadManifest::created_at, &ewasteItadManifestFromJson,
                    &ewasteItadManifestToJson, &ConstructionVault::getEwasteItadManifests,
                    static_cast<QString (*)(const EwasteItadManifest&)>(&industry::referenceSample), kBillEwaste);
    return m;
}

} // namespace zuvenika::test::conformance
