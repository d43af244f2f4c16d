#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSchoolBusTransportPassBalancePending[] = "balance_pending";
inline constexpr char kSchoolBusTransportPassBoardingCleared[] = "boarding_cleared";

// A termly bus pass: what was paid receipted up to the tariff of its mode, boarding cleared only
// with no balance left.
#define ZUVENIKA_SCHOOL_BUS_TRANSPORT_PASS(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, pass_number) \
    F(Text, student_and_parent_name) \
    F(Text, route_zone_and_bus, "Zone B · Karen-Langata Bus #03") \
    F(Text, term_label, "Term 2 2026") \
    F(Text, trip_direction_mode, "two_way") \
    F(Number, two_way_term_tariff, 18000) \
    F(Number, one_way_term_tariff, 11000) \
    F(Number, amount_paid, 18000) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, kSchoolBusTransportPassBoardingCleared)
ZUVENIKA_INDUSTRY_RECORD(SchoolBusTransportPass, schoolBusTransportPassFromJson, schoolBusTransportPassToJson,
                         ZUVENIKA_SCHOOL_BUS_TRANSPORT_PASS, kSchoolBusTransportPasses, schoolBusTransportPasses,
                         kSchoolBusPolicy);

} // namespace zuvenika
