/*
 * Sworn translation jobs, billed once the notary's seal passes the gate.
 */
#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
namespace zuvenika {
extern const DeskDefinition<SwornTranslationNotaryJob>& kSwornTranslationDesk;
} // namespace zuvenika
