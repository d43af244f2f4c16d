#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
namespace zuvenika {
// Ticketed events opened with their capacity and two tiers; a row sells a block, counts its gate
// scans and settles the promoter with the commission receipted.
extern const RecordRegister<EventTicketingCampaignLedger> kEventTicketingDesk;
} // namespace zuvenika
