#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/EwasteItadManifest.h"

namespace zuvenika::test {

inline const BuiltDialog kEwasteItadRegisterCases[] = {
    // Certified and invoiced: the reference typed and the cleared choice chosen.
    {.code = "EWS-ITD", .open = [](IndustryPages& p) { p.documents->openEwasteItadManifestsDialog(); },
     .title = "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)", .size = {1040, 600},
     .headers = {"Manifest #", "Corporate Client & Asset Lot", "NIST Wipe Cert", "ITAD Fee", "Invoice #"},
     .familyPrefix = "ewaste_itad_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getEwasteItadManifests, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NIST-800-88-WIPE-2026"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "ITAD Manifest Certified \u2014 ", .numberPrefix = "EWS-ITD-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ITAD Wipe & NEMA Gate Blocked",
     .blockedText = "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit clearance are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
