// The car-wash bay tickets: read here for the kiosk, the status boards and the LAN workshop board.
#include "store/families/FamilyOperations.h"
#include "store/families/industry/CarWashBayQueueTicket.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(CarWashBayQueueTicket, carWashBayQueueTicket, ZUVENIKA_CAR_WASH_BAY_QUEUE_TICKET)

const FamilySpec<CarWashBayQueueTicket> kCarWashBayTickets{.family = FamilyRegistry::carWashBayTickets};
ZUVENIKA_FAMILY_GETTERS(CarWashBayTickets, kCarWashBayTickets)

} // namespace zuvenika
