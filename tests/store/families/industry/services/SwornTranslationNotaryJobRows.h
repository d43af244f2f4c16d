/*
 * Gives the conformance tables what they need to know about sworn translation jobs: which policy
 * and vault method bill them, which defaults their fields have, what those defaults add up to, and
 * which members and functions must exist. Everything is collected in one MemberRows value that is
 * filled part by part and returned. The parts depend on each other only through matching text and
 * numbers, so a new rate or word count has to be carried into the booked amount as well.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kNotarizeTranslation)(const QString&, SwornTranslationNotaryJob&, bool, const QString&,
                                                         FinancialDocument*,
                                                         QString*) = &ServicesVault::certifyNotaryAndBillTranslation;

inline MemberRows swornTranslationNotaryJobRows()
{
    MemberRows m;
    // The same method address is also held in the typed constant above, so replacing the billing
    // method means changing both places.
    m.families = {
        {"sworn_translation_notary_jobs_",
         industryFamily(industry::kSwornTranslationPolicy, &ServicesVault::certifyNotaryAndBillTranslation)},
    };
    // The language pair holds a middle dot outside ASCII, so its bytes are decoded explicitly as
    // UTF-8.
    m.outsideDefaults = {
        {"sworn_translation_notary_jobs_", "language_pair_and_doc_spec", QString::fromUtf8("French -> English · High Court Affidavit + Apostille")},
        {"sworn_translation_notary_jobs_", "word_count", 3500},
        {"sworn_translation_notary_jobs_", "rate_per_word", 18},
        {"sworn_translation_notary_jobs_", "notary_apostille_stamp_fee", 12000},
        {"sworn_translation_notary_jobs_", "sworn_translator_seal_ref", ""},
        {"sworn_translation_notary_jobs_", "notary_apostille_verified", false},
        {"sworn_translation_notary_jobs_", "status", "notarized_apostilled_settled"},
    };
    // 3,500 words at 18 come to 63,000, and the 12,000 stamp fee brings the booked amount to
    // 75,000.
    m.bookedDefaults = {{"sworn_translation_notary_jobs_", 75000, "1020"}};
    // The two casts are needed because passesGate and referenceSample are asked for by record
    // type; without them an overloaded name has no single address.
    m.names = named(&SwornTranslationNotaryJob::id, &SwornTranslationNotaryJob::tenant_id,
                    &SwornTranslationNotaryJob::translation_job_number, &SwornTranslationNotaryJob::client_or_law_firm,
                    &SwornTranslationNotaryJob::language_pair_and_doc_spec, &SwornTranslationNotaryJob::word_count,
                    &SwornTranslationNotaryJob::rate_per_word, &SwornTranslationNotaryJob::notary_apostille_stamp_fee,
                    &SwornTranslationNotaryJob::sworn_translator_seal_ref,
                    &SwornTranslationNotaryJob::notary_apostille_verified,
                    &SwornTranslationNotaryJob::receipt_doc_number, &SwornTranslationNotaryJob::status,
                    &SwornTranslationNotaryJob::currency, &SwornTranslationNotaryJob::created_at,
                    &swornTranslationNotaryJobFromJson, &swornTranslationNotaryJobToJson,
                    &ServicesVault::getSwornTranslationNotaryJobs,
                    static_cast<bool (*)(const SwornTranslationNotaryJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const SwornTranslationNotaryJob&)>(&industry::referenceSample),
                    kNotarizeTranslation);
    return m;
}

} // namespace zuvenika::test::conformance
