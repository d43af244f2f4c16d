#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kPrintingPressJobEstimateAwaitingProof[] = "awaiting_proof";
inline constexpr char kPrintingPressJobEstimatePrintedBilled[] = "printed_billed";
inline constexpr char kPrintingPressJobEstimateProofApproved[] = "proof_approved";

// A print run (by the piece) or a banner (by the square foot) priced with its plate, set-up and
// finishing fee; printed and receipted once, and only after the client approved the proof.
#define ZUVENIKA_PRINTING_PRESS_JOB_ESTIMATE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, estimate_number) /* "PRT-EST-0001" */ \
    F(Text, client_name) \
    F(Text, job_title) \
    F(Number, quantity_or_sqft, 100) \
    F(Number, rate_per_unit_or_sqft, 180) \
    F(Number, plate_setup_and_finishing_fee, 3500) \
    F(Flag, proof_approved) /* the client approved the artwork proof */ \
    F(Text, invoice_or_receipt_number) \
    F(Text, status, kPrintingPressJobEstimateAwaitingProof) /* "proof_approved", "printed_billed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(PrintingPressJobEstimate, printingPressJobEstimateFromJson, printingPressJobEstimateToJson,
                       ZUVENIKA_PRINTING_PRESS_JOB_ESTIMATE, kPrintingPressEstimates, kPrintingEstimatePolicy);

// The job's price: the quantity (a negative one counting as 0) at the rate as stored, plus the fee when positive.
double printingEstimateTotal(const PrintingPressJobEstimate& estimate);

} // namespace zuvenika
