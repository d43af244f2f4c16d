#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

inline const BuiltDialog kEventTicketingDeskCases[] = {
    // The title is the first text; the promoter beside it is emptied with it.
    {"EVT-TKT", [](IndustryPages& p) { p.pos->openEventTicketingDeskDialog(); },
     "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)", {1020, 600},
     {"Event #", "Title & Promoter", "Sold / Cap", "Gross Sales", "Status", "Box Office Settlement"},
     "event_ticketing_campaigns_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getEventTicketingCampaigns, db, t); },
     [](QDialog* d) { inputShowing(d, "Promoter Client")->setText(QStringLiteral("Harness Promoter")); },
     "Event Opened \u2014 ", "EVT-TKT-", "Capacity ceiling 500 seats", "Event Blocked",
     "Enter event title/venue, promoter name, and positive capacity ceiling.", 3, nullptr, nullptr, false, " \u00B7 ",
     nullptr, 46, 1, false, false, 5, "Sell +10 & Settle", {"M-Pesa"}, false, {1}},
};

} // namespace zuvenika::test
