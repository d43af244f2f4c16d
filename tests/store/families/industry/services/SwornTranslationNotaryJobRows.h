#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows swornTranslationNotaryJobRows()
{
    MemberRows m;
    m.families = {
        {"sworn_translation_notary_jobs_",
         industryFamily(industry::kSwornTranslationPolicy, &ServicesVault::certifyNotaryAndBillTranslation)},
    };
    m.outsideDefaults = {
        {"sworn_translation_notary_jobs_", "language_pair_and_doc_spec", QString::fromUtf8("French -> English · High Court Affidavit + Apostille")},
        {"sworn_translation_notary_jobs_", "word_count", 3500},
        {"sworn_translation_notary_jobs_", "rate_per_word", 18},
        {"sworn_translation_notary_jobs_", "notary_apostille_stamp_fee", 12000},
        {"sworn_translation_notary_jobs_", "sworn_translator_seal_ref", ""},
        {"sworn_translation_notary_jobs_", "notary_apostille_verified", false},
        {"sworn_translation_notary_jobs_", "status", "notarized_apostilled_settled"},
    };
    m.bookedDefaults = {{"sworn_translation_notary_jobs_", 75000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
