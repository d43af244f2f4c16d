/*
 * States the terms on which a cleanroom validation is certified and receipted, as one policy over
 * the record's fields. The macro hands that policy to the billing operation and names the two
 * getters beside it. Customer, price, particle gate, receipt texts and audit summary are all read
 * from the policy, so the rules are changed there.
 */
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using Cleanroom = CleanroomHepaValidationJob;
ZUVENIKA_INDUSTRY_BILL(HealthVault::getCleanroomHepaValidationJobs, HealthVault::sharedCleanroomHepaValidationJobs,
                       HealthVault::verifyParticleCountAndBillCleanroom, kCleanroomPolicy);
// Filters times rate plus the report fee: 16 × 22500 + 90000 = 450000 with the defaults. The
// particle limit is inclusive, so exactly 352000 passes and 352001 does not, and the validator's
// reference is needed too. The limit is repeated in the gate's text, so change both. Unlike the
// hearing-aid receipt, this one names a fallback payment method.
const Policy<Cleanroom> industry::kCleanroomPolicy{
    .party = &Cleanroom::pharma_or_semicon_facility_client,
    .amount = {.count = &Cleanroom::hepa_filters_validated, .rate = &Cleanroom::rate_per_hepa_filter_test,
               .fee = &Cleanroom::laser_particle_count_and_report_fee},
    .gate = {.measure = &Cleanroom::particle_count_per_cubic_meter, .atMost = 352000,
             .reference = &Cleanroom::iso14644_validator_cert_ref,
             .text = "ISO-14644 Cleanroom Particle Gate Blocked: Airborne 0.5um particle count <= 352,000/m3 and "
                     "certified cleanroom validator ref are required before handover.",
             .sample = "ISO14644-CL7-HEPA-2026-294"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Cleanroom::receipt_doc_number,
    .notes = {"Cleanroom ISO-7 %1 (%2 · %3/m3 · %4)",
              {&Cleanroom::cleanroom_cert_number, &Cleanroom::iso_class_and_hepa_spec,
               {&Cleanroom::particle_count_per_cubic_meter, 0}, &Cleanroom::iso14644_validator_cert_ref}},
    .lines = {{{"%1 — ISO-14644 Class-7 HEPA DOP & Particle Validation (%2 filters)",
                {&Cleanroom::cleanroom_cert_number, &Cleanroom::hepa_filters_validated}},
               "suite"}},
    .summary = {"Certified %1 (%2 · %3/m3 · %4 %5)",
                {&Cleanroom::cleanroom_cert_number, &Cleanroom::pharma_or_semicon_facility_client,
                 {&Cleanroom::particle_count_per_cubic_meter, 0}, &Cleanroom::currency, Arg<Cleanroom>::amount(0)}},
    .firstCheck = "Enter pharma/electronics facility client and valid HEPA validation rate.",
    .failure = "Failed to issue cleanroom HEPA validation receipt.", .auditType = "cleanroom_iso14644_hepa_cleared"};

} // namespace zuvenika
