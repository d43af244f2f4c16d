#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kStatutoryFiscalQueueEntryQueuedLocal[] = "queued_local";
inline constexpr char kStatutoryFiscalQueueEntrySignedLocal[] = "signed_local";

// One tax invoice's entry in the fiscal queue: its local reference code, keyed with the tenant's
// code key, and the verification link where a base address is configured. Nothing is transmitted:
// an entry is "queued_local" (kept during an outage) or "signed_local".
#define ZUVENIKA_STATUTORY_FISCAL_QUEUE_ENTRY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, fiscal_queue_number) /* "FSC-QRY-0001" */ \
    F(Text, invoice_doc_number) /* as given; the code reads it trimmed */ \
    F(Text, customer_name) \
    F(Number, taxable_amount) \
    F(Number, vat_amount) \
    F(Text, control_unit_signature_hash) /* "CU-SIG-" and 16 upper-case hex digits */ \
    F(Text, qr_verification_url) \
    F(Whole, retry_attempts) \
    F(Text, status, kStatutoryFiscalQueueEntryQueuedLocal) /* or "signed_local" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(StatutoryFiscalQueueEntry, statutoryFiscalQueueEntryFromJson, statutoryFiscalQueueEntryToJson,
                       ZUVENIKA_STATUTORY_FISCAL_QUEUE_ENTRY, kStatutoryFiscalQueue, kFiscalQueuePolicy);

} // namespace zuvenika
