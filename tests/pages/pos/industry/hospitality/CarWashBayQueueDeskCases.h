/*
 * Gives the harness the wash queue desk as data, with small functions to open it and count its
 * tickets.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// Both refusal texts are null, so this entry names no refusal to expect, and the empty function
// adds no input of its own. Column 3 is "Price / Crew Split"; 5 is "Checkout", where "Complete &
// Pay" sits.
inline const BuiltDialog kCarWashBayQueueDeskCases[] = {
    {"CAR-WSH", [](IndustryPages& p) { p.pos->openCarWashBayQueueDialog(); },
     "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", {1000, 640},
     {"Ticket #", "Plate & Bay", "Wash Package & Crew", "Price / Crew Split", "Status", "Checkout"},
     "car_wash_bay_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarWashBayTickets, db, t); },
     [](QDialog*) {}, "Vehicle Queued \u2014 ", "CAR-WSH-", "HARNESS CLIENT LTD -> Bay 1", nullptr, nullptr, 3,
     "Car Wash Bay Queue & Crew Commission Split", nullptr, false, " (", nullptr, 44, 2, true, false, 5,
     "Complete & Pay", {}, false, {}, "HARNESS CLIENT LTD"},
};

} // namespace zuvenika::test
