/*
 * Collects what the conformance tables need for waste lots: the billing method under its policy,
 * the expected defaults, one booked amount and the addresses of the record's members. The booked
 * amount follows from two of the default rows, so the three change together. Nothing is kept
 * between calls.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearBioWaste)(const QString&, BiomedicalWasteAutoclaveLot&, bool, FinancialDocument*,
                                                   QString*) = &HealthVault::verifySporeTestAndInvoiceBioWaste;

inline MemberRows biomedicalWasteAutoclaveLotRows()
{
    MemberRows m;
    // The method's address goes in without a cast, so the helper has only that address to take the
    // signature from; a second overload of the name could make it ambiguous.
    m.families = {
        {"biomedical_waste_autoclave_lots_",
         industryFamily(industry::kBioWastePolicy, &HealthVault::verifySporeTestAndInvoiceBioWaste)},
    };
    // The middle dot in the bin text is outside ASCII, so fromUtf8 decodes it and this source must
    // stay saved as UTF-8.
    m.outsideDefaults = {
        {"biomedical_waste_autoclave_lots_", "waste_class_and_bin_count",
         QString::fromUtf8("Infectious Sharps & Red-Bag Waste · 18 Bins")},
        {"biomedical_waste_autoclave_lots_", "gross_weight_kg", 420},
        {"biomedical_waste_autoclave_lots_", "treatment_fee_per_kg", 165},
        {"biomedical_waste_autoclave_lots_", "autoclave_spore_test_passed", false},
        {"biomedical_waste_autoclave_lots_", "nema_bio_destruction_cert_ref", ""},
        {"biomedical_waste_autoclave_lots_", "status", "autoclaved_destroyed_invoiced"},
    };
    // The amount follows from the defaults above: 420 kg times 165 per kg is 69300, with no fixed
    // fee added. Changing either default means changing this number.
    m.bookedDefaults = {{"biomedical_waste_autoclave_lots_", 69300, "1100"}};
    // The getter's address is taken as it is, so this list notices if the method disappears but
    // does not spell out its return type; the billing method has its full signature fixed through
    // kClearBioWaste.
    m.names = named(&BiomedicalWasteAutoclaveLot::id, &BiomedicalWasteAutoclaveLot::tenant_id,
                    &BiomedicalWasteAutoclaveLot::bio_manifest_number,
                    &BiomedicalWasteAutoclaveLot::hospital_or_clinic_client,
                    &BiomedicalWasteAutoclaveLot::waste_class_and_bin_count,
                    &BiomedicalWasteAutoclaveLot::gross_weight_kg, &BiomedicalWasteAutoclaveLot::treatment_fee_per_kg,
                    &BiomedicalWasteAutoclaveLot::autoclave_spore_test_passed,
                    &BiomedicalWasteAutoclaveLot::nema_bio_destruction_cert_ref,
                    &BiomedicalWasteAutoclaveLot::invoice_doc_number, &BiomedicalWasteAutoclaveLot::status,
                    &BiomedicalWasteAutoclaveLot::currency, &BiomedicalWasteAutoclaveLot::created_at,
                    &biomedicalWasteAutoclaveLotFromJson, &biomedicalWasteAutoclaveLotToJson,
                    &HealthVault::getBiomedicalWasteLots,
                    static_cast<bool (*)(const BiomedicalWasteAutoclaveLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const BiomedicalWasteAutoclaveLot&)>(&industry::referenceSample),
                    kClearBioWaste);
    return m;
}

} // namespace zuvenika::test::conformance
