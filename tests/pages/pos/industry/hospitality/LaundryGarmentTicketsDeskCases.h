#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"

namespace zuvenika::test {

inline const BuiltDialog kLaundryGarmentTicketsDeskCases[] = {
    {"LND-TAG", [](IndustryPages& p) { p.pos->openLaundryGarmentTicketsDialog(); },
     "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", {960, 640},
     {"Tag #", "Customer & Garments", "Conveyor Rack", "Total & Deposit", "Pickup Balance", "Status / Action"},
     "laundry_garment_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getLaundryGarmentTickets, db, t); },
     [](QDialog* d) { inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("3 Shirts")); },
     "Garment Tag Issued \u2014 ", "LND-TAG-", "Rack RACK-A12 \u00B7 RCP-", "Laundry Intake Blocked",
     "Enter customer name, garment items summary, and total cleaning/alteration charge.", 4,
     "Laundry, Dry-Cleaning & Garment Rack Tracker", nullptr, false, "\n", nullptr, 48, 1, true, false, 5,
     "Hang Ready", {}, false, {1}},
};

} // namespace zuvenika::test
