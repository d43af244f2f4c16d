#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// A sworn translation by the word (at least one) plus the notary and apostille stamp, released once
// the notarisation is verified and the translator's seal is given.
#define ZUVENIKA_SWORN_TRANSLATION_NOTARY_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, translation_job_number) \
    F(Text, client_or_law_firm) \
    F(Text, language_pair_and_doc_spec, "French -> English · High Court Affidavit + Apostille") \
    F(Whole, word_count, 3500) \
    F(Number, rate_per_word, 18) \
    F(Number, notary_apostille_stamp_fee, 12000) \
    F(Text, sworn_translator_seal_ref) \
    F(Flag, notary_apostille_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "notarized_apostilled_settled")
ZUVENIKA_INDUSTRY_RECORD(SwornTranslationNotaryJob, swornTranslationNotaryJobFromJson, swornTranslationNotaryJobToJson,
                         ZUVENIKA_SWORN_TRANSLATION_NOTARY_JOB, kSwornTranslationNotaryJobs, swornTranslationNotaryJobs,
                         kSwornTranslationPolicy);

} // namespace zuvenika
