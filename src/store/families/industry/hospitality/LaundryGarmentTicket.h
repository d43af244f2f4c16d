#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kLaundryGarmentTicketCollected[] = "collected";
inline constexpr char kLaundryGarmentTicketReadyOnRack[] = "ready_on_rack";
inline constexpr char kLaundryGarmentTicketReceived[] = "received";

// A garment tag of the laundry counter: the deposit receipted at drop-off, the ticket hung on the
// rack when ready, the balance receipted when the customer collects.
#define ZUVENIKA_LAUNDRY_GARMENT_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, tag_number) /* "LND-TAG-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, garment_summary) \
    F(Text, service_type, "dry_clean") \
    F(Whole, piece_count, 1, 1) \
    F(Text, conveyor_rack_slot) \
    F(Number, total_charge) \
    F(Number, deposit_paid) /* the deposit, then the whole charge once collected */ \
    F(Text, status, kLaundryGarmentTicketReceived) /* "ready_on_rack", "collected" or any text the desk passes */ \
    F(Text, promised_ready_date) /* "yyyy-MM-dd" */ \
    F(Text, receipt_doc_number) /* the latest receipt: the deposit's, then the balance's */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(LaundryGarmentTicket, laundryGarmentTicketFromJson, laundryGarmentTicketToJson,
                       ZUVENIKA_LAUNDRY_GARMENT_TICKET, kLaundryGarmentTickets, kLaundryTicketPolicy);

} // namespace zuvenika
