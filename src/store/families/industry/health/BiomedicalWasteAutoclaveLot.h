#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Clinical waste by the kilogram (at least one), once the spore test passed and the NEMA
// destruction certificate is given.
#define ZUVENIKA_BIOMEDICAL_WASTE_AUTOCLAVE_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bio_manifest_number) \
    F(Text, hospital_or_clinic_client) \
    F(Text, waste_class_and_bin_count, "Infectious Sharps & Red-Bag Waste · 18 Bins") \
    F(Number, gross_weight_kg, 420) \
    F(Number, treatment_fee_per_kg, 165) \
    F(Flag, autoclave_spore_test_passed) \
    F(Text, nema_bio_destruction_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "autoclaved_destroyed_invoiced")
ZUVENIKA_INDUSTRY_RECORD(BiomedicalWasteAutoclaveLot, biomedicalWasteAutoclaveLotFromJson,
                         biomedicalWasteAutoclaveLotToJson, ZUVENIKA_BIOMEDICAL_WASTE_AUTOCLAVE_LOT,
                         kBiomedicalWasteLots, biomedicalWasteLots, kBioWastePolicy);

} // namespace zuvenika
