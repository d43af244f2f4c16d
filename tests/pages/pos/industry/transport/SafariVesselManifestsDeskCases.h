#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kSafariVesselManifestsDeskCases[] = {
    {.code = "SAF-MNF", .open = [](IndustryPages& p) { p.pos->openSafariVesselManifestsDialog(); },
     .title = "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", .size = {980, 600},
     .headers = {"Manifest #", "Vessel / Cruiser & Group", "Seats Booked", "Charter + Park Levy", "Receipt"},
     .familyPrefix = "safari_vessel_tour_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getSafariVesselTourManifests, db, t); },
     // The vessel is the first line edit, the guest party the second.
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari")); },
     .doneTitle = "Manifest Cleared \u2014 ", .numberPrefix = "SAF-MNF-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Manifest Blocked",
     .blockedText = "Manifest Capacity Gate Blocked: Booked passengers exceed licensed vessel/cruiser seat capacity.",
     .moneyColumn = 3, .keepsClient = true,
     .refusing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari"));
         inputs<QSpinBox>(d)[1]->setValue(8);
     },
     .clearedInputs = {1}, .clientShown = "Kamau Family Safari"},
};

} // namespace zuvenika::test
