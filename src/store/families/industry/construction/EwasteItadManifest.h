#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// An e-waste lot: its weight (at least 1 kg) at the disposal fee per kilogram, once its data wipe
// is certified and the permit clearance given.
#define ZUVENIKA_EWASTE_ITAD_MANIFEST(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, manifest_number) \
    F(Text, corporate_client_name) \
    F(Text, asset_lot_summary, "40x Retired Laptops & 6x Rack Servers") \
    F(Number, gross_ewaste_weight_kg, 320) \
    F(Number, disposal_fee_per_kg, 140) \
    F(Text, nist_data_wipe_cert_ref) \
    F(Flag, nema_ewaste_permit_cleared) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "wiped_destroyed_invoiced")
ZUVENIKA_INDUSTRY_RECORD(EwasteItadManifest, ewasteItadManifestFromJson, ewasteItadManifestToJson,
                         ZUVENIKA_EWASTE_ITAD_MANIFEST, kEwasteItadManifests, ewasteItadManifests, kEwasteLotPolicy);

} // namespace zuvenika
