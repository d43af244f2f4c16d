/*
 * Describes the banquet desk as one table entry: how to open it, what it shows, how to count its
 * stored records, and the texts for a booking and a refusal.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// Values are positional, so their order must follow BuiltDialog's members. Columns count from 0: 3
// is "Grand Total", 5 the "Action" cell with "Settle Event". Clearing the title removes something
// the refusal text demands.
inline const BuiltDialog kBanquetEventOrdersDeskCases[] = {
    {"EVT-BEO", [](IndustryPages& p) { p.pos->openBanquetEventOrdersDialog(); },
     "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", {960, 630},
     {"BEO #", "Client & Event", "PAX & Package", "Grand Total", "Balance Due", "Action"}, "banquet_event_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getBanquetEventOrders, db, t); },
     [](QDialog*) {}, "Banquet Booked \u2014 ", "EVT-BEO-", "Invoice INV-", "BEO Blocked",
     "Enter event client/organization name and banquet/conference title.", 3, "Banquet Event Orders (BEO)",
     nullptr, false, "\n", [](QDialog* d) { inputShowing(d, "Event Title *")->clear(); }, 48, 1, false, false, 5,
     "Settle Event", {"Cash"}},
};

} // namespace zuvenika::test
