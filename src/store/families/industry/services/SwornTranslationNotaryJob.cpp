/*
 * Bills a sworn translation job from a table of rules rather than from hand-written steps. The
 * macro call names the vault's two getters and its billing method together with the policy, and
 * the policy says which fields give the customer, the price, the release conditions and the texts.
 * It holds pointers to members, not values, so one constant table serves whichever job is being
 * billed.
 */
#include "store/families/industry/services/ServicesOperations.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"

namespace zuvenika {

using Translation = SwornTranslationNotaryJob;
// The policy is named here ahead of its definition below, so it must already be declared by an
// included header.
ZUVENIKA_INDUSTRY_BILL(ServicesVault::getSwornTranslationNotaryJobs, ServicesVault::sharedSwornTranslationNotaryJobs,
                       ServicesVault::certifyNotaryAndBillTranslation, kSwornTranslationPolicy);
// With the record's defaults the amount is 3500 words × 18 + 12000 = 75000. The gate names both a
// flag and a reference, and its text asks for both. Placeholders follow the order of the member
// list beside them, so a field put in the middle of a list shifts the later numbers.
const Policy<Translation> industry::kSwornTranslationPolicy{
    .party = &Translation::client_or_law_firm,
    .amount = {.count = &Translation::word_count, .rate = &Translation::rate_per_word,
               .fee = &Translation::notary_apostille_stamp_fee},
    .gate = {.flag = &Translation::notary_apostille_verified, .reference = &Translation::sworn_translator_seal_ref,
             .text = "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
                     "verification are required before document release.",
             .sample = "LSK-NOTARY-2026-884"},
    .variant = Variant::Receipt, .document = &Translation::receipt_doc_number,
    .notes = {"Sworn Translation %1 (%2 · %3 words · Seal %4)",
              {&Translation::translation_job_number, &Translation::language_pair_and_doc_spec,
               &Translation::word_count, &Translation::sworn_translator_seal_ref}},
    .lines = {{{"%1 — Sworn Translation & Notary Apostille (%2 words)",
                {&Translation::translation_job_number, &Translation::word_count}},
               "doc"}},
    .summary = {"Notarized %1 (%2 · %3 · %4 %5)",
                {&Translation::translation_job_number, &Translation::client_or_law_firm,
                 &Translation::sworn_translator_seal_ref, &Translation::currency, Arg<Translation>::amount(0)}},
    .firstCheck = "Enter client/law firm and valid word-count translation rate.",
    .failure = "Failed to issue sworn translation receipt.", .auditType = "sworn_translation_notarized"};

} // namespace zuvenika
