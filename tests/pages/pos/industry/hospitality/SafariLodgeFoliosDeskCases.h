#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"

namespace zuvenika::test {

inline const BuiltDialog kSafariLodgeFoliosDeskCases[] = {
    // No gate, and every party and stay bills something: a guest typed alone checks out.
    {.code = "LDG-SAF", .open = [](IndustryPages& p) { p.pos->openSafariLodgeFoliosDialog(); },
     .title = "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)",
     .size = {1020, 600},
     .headers = {"Folio #", "Guest & Luxury Tent", "Guests \u00D7 Nights", "Total Folio", "Receipt"},
     .familyPrefix = "safari_lodge_folios_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getSafariLodgeFolios, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Lodge Folio Settled \u2014 ", .numberPrefix = "LDG-SAF-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
