#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/ContainerDepotDemurrageStay.h"
#include "store/families/industry/EventTicketingCampaignLedger.h"
#include "store/families/industry/StudentHostelRoomAllocation.h"
namespace zuvenika {
// Hostel beds allocated with the semester's rent and utilities invoiced and a caution deposit held,
// the room cleared by the warden from its row with the whole deposit released.
extern const RecordRegister<StudentHostelRoomAllocation> kStudentHostelRoomsDesk;
// Containers gated out of the depot against their customs release order, the handling and the
// demurrage beyond the free days receipted.
extern const RecordRegister<ContainerDepotDemurrageStay> kContainerDepotDemurrageDesk;
// Ticketed events opened with their capacity and two tiers; a row sells a block, counts its gate
// scans and settles the promoter with the commission receipted.
extern const RecordRegister<EventTicketingCampaignLedger> kEventTicketingDesk;
} // namespace zuvenika
