#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kWeighbridgeTonnageTicketWeighedDispatched[] = "weighed_dispatched";

// A tipper weighed loaded and empty at the yard's weighbridge, its net payload sold by the tonne
// and receipted on the spot.
#define ZUVENIKA_WEIGHBRIDGE_TONNAGE_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, weigh_ticket_number) /* "WBR-TON-0001" */ \
    F(Text, tipper_plate_number) /* trimmed, in upper case */ \
    F(Text, buyer_or_contractor_name) /* "Tipper Buyer (PLATE)" when blank */ \
    F(Text, material_grade, "20mm Crushed Ballast") \
    F(Number, gross_weight_tonnes, 28.4) \
    F(Number, tare_weight_tonnes, 10.2) \
    F(Number, rate_per_tonne, 1450) \
    F(Text, invoice_or_receipt_number) \
    F(Text, status, kWeighbridgeTonnageTicketWeighedDispatched) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(WeighbridgeTonnageTicket, weighbridgeTonnageTicketFromJson, weighbridgeTonnageTicketToJson,
                       ZUVENIKA_WEIGHBRIDGE_TONNAGE_TICKET, kWeighbridgeTonnageTickets, kWeighbridgeTicketPolicy);

// The payload: gross less tare, never below 0, at full precision.
double weighbridgeNetTonnes(const WeighbridgeTonnageTicket& ticket);

} // namespace zuvenika
