// The car-wash bay tickets: read here for the kiosk, the status boards and the LAN workshop board.
#include "store/VaultDatabase.h"

#include "store/families/industry/CarWashBayQueueTicket.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

namespace {

const FamilySpec<CarWashBayQueueTicket> kCarWashTickets{
    .family = FamilyRegistry::carWashBayTickets,
    .codec = {carWashBayQueueTicketFromJson, carWashBayQueueTicketToJson, &CarWashBayQueueTicket::id,
              &CarWashBayQueueTicket::ticket_number},
    .tenant = &CarWashBayQueueTicket::tenant_id,
    .currency = &CarWashBayQueueTicket::currency,
    .created = &CarWashBayQueueTicket::created_at,
};

} // namespace

std::vector<CarWashBayQueueTicket> VaultDatabase::getCarWashBayTickets(const QString& tenantId) const
{
    return FamilyList<CarWashBayQueueTicket>::get(*this, kCarWashTickets, tenantId);
}

SharedRecords<CarWashBayQueueTicket> VaultDatabase::sharedCarWashBayTickets(const QString& tenantId) const
{
    return FamilyList<CarWashBayQueueTicket>::shared(*this, kCarWashTickets, tenantId);
}

} // namespace zuvenika
