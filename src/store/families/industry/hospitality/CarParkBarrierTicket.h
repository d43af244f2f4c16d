#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCarParkBarrierTicketExitedPaid[] = "exited_paid";

// A vehicle's exit through the car park barrier, receipted by its mode: every started hour at the
// hourly rate, a lost ticket's penalty or the season pass fee.
#define ZUVENIKA_CAR_PARK_BARRIER_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number) /* "PRK-TKT-0001" */ \
    F(Text, vehicle_plate_number) /* the receipt's customer, trimmed and in upper case */ \
    F(Text, ticket_mode, "hourly_visitor") /* or "lost_ticket_penalty", "monthly_season_pass" exactly */ \
    F(Number, hours_parked, 3.5) \
    F(Number, hourly_rate, 100) \
    F(Number, lost_ticket_penalty_fee, 1000) \
    F(Number, season_pass_monthly_fee, 6500) \
    F(Text, receipt_doc_number) \
    F(Text, status, kCarParkBarrierTicketExitedPaid) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CarParkBarrierTicket, carParkBarrierTicketFromJson, carParkBarrierTicketToJson,
                       ZUVENIKA_CAR_PARK_BARRIER_TICKET, kCarParkBarrierTickets, kCarParkExitPolicy);

// The hours billed: every started hour, at least one.
double carParkBilledHours(const CarParkBarrierTicket& ticket);
// The fee of the ticket's mode (a negative fee or rate counting as 0).
double carParkBarrierFee(const CarParkBarrierTicket& ticket);

} // namespace zuvenika
