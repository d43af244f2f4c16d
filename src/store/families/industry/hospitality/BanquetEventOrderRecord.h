#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBanquetEventOrderRecordBooked[] = "booked";
inline constexpr char kBanquetEventOrderRecordCompleted[] = "completed";

// A booked banquet or conference: one invoice for the whole event at booking with the deposit paid
// on it, the balance paid on the same invoice when the event is settled.
#define ZUVENIKA_BANQUET_EVENT_ORDER_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, beo_number) /* "EVT-BEO-0001" */ \
    F(Text, client_or_org_name) \
    F(Text, client_phone) \
    F(Text, event_title) \
    F(Text, hall_or_venue_name, "Grand Ballroom") \
    F(Text, event_date) /* "yyyy-MM-dd" */ \
    F(Whole, pax_headcount, 100, 1) \
    F(Number, rate_per_plate_or_pax, 1800) \
    F(Number, venue_av_decor_addons) /* a negative package adds nothing */ \
    F(Number, deposit_paid) /* the deposit, then the whole event once settled */ \
    F(Text, invoice_id) \
    F(Text, invoice_doc_number) \
    F(Text, status, kBanquetEventOrderRecordBooked) /* or "completed" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(BanquetEventOrderRecord, banquetEventOrderRecordFromJson, banquetEventOrderRecordToJson,
                       ZUVENIKA_BANQUET_EVENT_ORDER_RECORD, kBanquetEventOrders, kBanquetOrderPolicy);

// The plates at their rate (at least one guest) plus the hall, AV and decor package when positive.
double banquetEventTotal(const BanquetEventOrderRecord& order);

} // namespace zuvenika
