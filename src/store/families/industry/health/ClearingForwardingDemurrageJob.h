#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kClearingForwardingDemurrageJobAtPort[] = "at_port";
inline constexpr char kClearingForwardingDemurrageJobClearedBilled[] = "cleared_billed";

// An importer's container file at the port: opened when the container lands, billed once at
// gate-out for the disbursements paid on the importer's behalf, the demurrage beyond the free days
// and the agency fee.
#define ZUVENIKA_CLEARING_FORWARDING_DEMURRAGE_JOB(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, job_file_number) /* "CNF-JOB-0001" */ \
    F(Text, importer_client_name) \
    F(Text, bill_of_lading_number) \
    F(Text, container_number) /* trimmed, in upper case */ \
    F(Whole, free_port_days_allowed, 14, 0) \
    F(Whole, actual_port_dwell_days, 14, 0) /* set at billing */ \
    F(Number, demurrage_rate_per_day, 8500) \
    F(Number, recoverable_port_disbursements) /* port, customs and wharfage, charged back */ \
    F(Number, agency_clearing_fee) \
    F(Text, settlement_invoice_number) \
    F(Text, status, kClearingForwardingDemurrageJobAtPort) /* or "cleared_billed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(ClearingForwardingDemurrageJob, clearingForwardingDemurrageJobFromJson,
                       clearingForwardingDemurrageJobToJson, ZUVENIKA_CLEARING_FORWARDING_DEMURRAGE_JOB,
                       kClearingForwardingJobs, kClearingForwardingPolicy);

// The days charged as demurrage: the dwell beyond the free days (a negative free period counting as 0).
int clearingOverstayDays(const ClearingForwardingDemurrageJob& job);
// The settlement invoice's total: fee and disbursements when positive, plus the demurrage.
double clearingInvoiceTotal(const ClearingForwardingDemurrageJob& job);

} // namespace zuvenika
