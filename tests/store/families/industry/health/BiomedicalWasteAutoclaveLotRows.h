#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows biomedicalWasteAutoclaveLotRows()
{
    MemberRows m;
    m.families = {
        {"biomedical_waste_autoclave_lots_",
         industryFamily(industry::kBioWastePolicy, &HealthVault::verifySporeTestAndInvoiceBioWaste)},
    };
    m.outsideDefaults = {
        {"biomedical_waste_autoclave_lots_", "waste_class_and_bin_count",
         QString::fromUtf8("Infectious Sharps & Red-Bag Waste · 18 Bins")},
        {"biomedical_waste_autoclave_lots_", "gross_weight_kg", 420},
        {"biomedical_waste_autoclave_lots_", "treatment_fee_per_kg", 165},
        {"biomedical_waste_autoclave_lots_", "autoclave_spore_test_passed", false},
        {"biomedical_waste_autoclave_lots_", "nema_bio_destruction_cert_ref", ""},
        {"biomedical_waste_autoclave_lots_", "status", "autoclaved_destroyed_invoiced"},
    };
    m.bookedDefaults = {{"biomedical_waste_autoclave_lots_", 69300, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
