/*
 * Holds the rules for billing a lot of treated clinical waste as one constant policy. The macro
 * binds the two getters and the invoicing operation to it, and the policy names the fields that
 * supply the client, the weight, the gate and the document number. The same weight field feeds the
 * price, the notes, the line and the summary.
 */
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using WasteLot = BiomedicalWasteAutoclaveLot;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getBiomedicalWasteLots, HealthVault::sharedBiomedicalWasteLots,
                          HealthVault::verifySporeTestAndInvoiceBioWaste, kBioWastePolicy);
// Weight times fee, with the weight floored at 1: 420 kg at 165 comes to 69300, while 0.4 kg is
// charged as 1 kg, 165. The initialisers are designated, so a new one must go in the order in
// which Policy declares its members.
const Policy<WasteLot> industry::kBioWastePolicy{
    .party = &WasteLot::hospital_or_clinic_client,
    .amount = {.quantity = &WasteLot::gross_weight_kg, .floor = 1, .rate = &WasteLot::treatment_fee_per_kg},
    .gate = {.flag = &WasteLot::autoclave_spore_test_passed, .reference = &WasteLot::nema_bio_destruction_cert_ref,
             .text = "Biohazard Autoclave Gate Blocked: Passed autoclave spore-test and NEMA biomedical cert ref are "
                     "required.", .sample = "NEMA-BIOWST-2026-309"},
    .document = &WasteLot::invoice_doc_number,
    .notes = {"Biomedical Autoclave Manifest %1 (%2 · %3 kg · NEMA %4)",
              {&WasteLot::bio_manifest_number, &WasteLot::waste_class_and_bin_count, {&WasteLot::gross_weight_kg, 0},
               &WasteLot::nema_bio_destruction_cert_ref}},
    .lines = {{.name = {"%1 — Autoclave Treatment & NEMA Bio-Destruction (%2 kg)",
                        {&WasteLot::bio_manifest_number, {&WasteLot::gross_weight_kg, 0}}},
               .unit = "kg", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 kg · %4 %5)",
                {&WasteLot::bio_manifest_number, &WasteLot::hospital_or_clinic_client, {&WasteLot::gross_weight_kg, 0},
                 &WasteLot::currency, Arg<WasteLot>::amount(0)}},
    .firstCheck = "Enter hospital/clinic client and valid biomedical waste kg & rate.",
    .failure = "Failed to issue biomedical waste invoice.", .auditType = "biomedical_waste_autoclaved"};

} // namespace zuvenika
