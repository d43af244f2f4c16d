#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCarWashBayQueueTicketCompleted[] = "completed";
inline constexpr char kCarWashBayQueueTicketInBay[] = "in_bay";

// One vehicle in the car-wash bays, from intake until its wash is settled. The kiosk's status
// look-up, the wall status board and the LAN workshop board read it.
#define ZUVENIKA_CAR_WASH_BAY_QUEUE_TICKET(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, ticket_number)       /* "CAR-WSH-0001" */ \
    F(Text, vehicle_plate_number) /* trimmed, in upper case */ \
    F(Text, customer_name) \
    F(Text, bay_label, "Bay 1") \
    F(Text, package_title, "Executive Full Wash & Vacuum") \
    F(Text, washer_staff_name)  /* earns the commission */ \
    F(Number, package_price) \
    F(Number, washer_commission_percent, 20) \
    F(Text, receipt_doc_number) /* the checkout receipt, once stored */ \
    F(Text, status, kCarWashBayQueueTicketInBay)   /* "in_bay" or "completed" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CarWashBayQueueTicket, carWashBayQueueTicketFromJson, carWashBayQueueTicketToJson,
                       ZUVENIKA_CAR_WASH_BAY_QUEUE_TICKET, kCarWashBayTickets, kCarWashPolicy);

// The washer's share of the price: the percentage held within 0..100.
double carWashCommission(const CarWashBayQueueTicket& ticket);

} // namespace zuvenika
