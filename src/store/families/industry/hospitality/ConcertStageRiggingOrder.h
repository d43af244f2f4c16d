#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// Stage, audio and LED wall rigging by the show day (at least one) plus the generator and crew,
// handed over once the rigger's load test and the electrical safety are signed.
#define ZUVENIKA_CONCERT_STAGE_RIGGING_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, rigging_order_number) \
    F(Text, promoter_or_event_client) \
    F(Text, stage_audio_and_led_spec, "12m Truss + Line-Array Audio + 24sqm P3 LED Wall") \
    F(Whole, show_days_booked, 3) \
    F(Number, rate_per_show_day, 185000) \
    F(Number, generator_and_crew_fee, 65000) \
    F(Flag, rigger_load_and_power_safe_signed) \
    F(Text, safety_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "rig_certified_show_settled")
ZUVENIKA_INDUSTRY_RECORD(ConcertStageRiggingOrder, concertStageRiggingOrderFromJson, concertStageRiggingOrderToJson,
                         ZUVENIKA_CONCERT_STAGE_RIGGING_ORDER, kConcertStageRiggingOrders, concertStageRiggingOrders,
                         kStageRiggingPolicy);

} // namespace zuvenika
