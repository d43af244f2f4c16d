#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"

namespace zuvenika::test {

inline const BuiltDialog kHotelRoomFoliosDeskCases[] = {
    {"HTL-FOL", [](IndustryPages& p) { p.pos->openHotelRoomFoliosDialog(); },
     "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", {1020, 650},
     {"Folio #", "Room & Guest", "Nights \u00D7 Tariff", "Room Service", "Gross / Balance Due", "Folio Actions"},
     "hotel_room_folios_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getHotelRoomFolios, db, t); },
     [](QDialog* d) { inputShowing(d, "Guest Full Name")->setText(QStringLiteral("Akinyi Otieno")); },
     "Guest Checked In \u2014 ", "HTL-FOL-", "HARNESS CLIENT LTD \u00B7 Deposit Receipt RCP-", "Check-In Blocked",
     "Enter room number, guest full name, and nightly room tariff.", 3, "Hotel & Guest-House Room Folios", nullptr,
     false, " \u2014 ", nullptr, 44, 1, true, false, 5, "+1 Night / Charge", {"500"}, true, {1, 2},
     "HARNESS CLIENT LTD"},
};

} // namespace zuvenika::test
