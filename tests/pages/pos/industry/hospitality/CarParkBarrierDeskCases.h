#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCarParkBarrierDeskCases[] = {
    // Every tariff bills something, so a plate typed alone exits; the plate is kept in upper case.
    {"PRK-TKT", [](IndustryPages& p) { p.pos->openCarParkBarrierDeskDialog(); },
     "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", {980, 600},
     {"Ticket #", "Vehicle Plate & Mode", "Duration", "Barrier Fee", "Receipt"}, "car_park_barrier_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCarParkBarrierTickets, db, t); },
     [](QDialog*) {}, "Barrier Opened \u2014 ", "PRK-TKT-", "Receipt RCP-", nullptr, nullptr, 3, nullptr, nullptr,
     false, " \u00B7 ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {}, "HARNESS CLIENT LTD"},
};

} // namespace zuvenika::test
