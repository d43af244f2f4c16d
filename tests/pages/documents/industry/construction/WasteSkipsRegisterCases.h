/*
 * Describes the skip-manifest desk as one table row, pairing the landfill ticket that lets an
 * entry through with the refusal shown when it is missing.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"

namespace zuvenika::test {

// The second line edit takes the ticket, the evidence blockedText calls mandatory. doneDetail
// stops at "INV-" because the rest of the invoice number is not fixed here. No row button is
// named, so those fields keep BuiltDialog's defaults; moneyColumn 2 is "Swaps + Tipping", counting
// from 0.
inline const BuiltDialog kWasteSkipsRegisterCases[] = {
    {.code = "WST-SKP", .open = [](IndustryPages& p) { p.documents->openWasteSkipDisposalDialog(); },
     .title = "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
     .size = {1020, 600},
     .headers = {"Manifest #", "Client & Skip Truck", "Swaps + Tipping", "NEMA Ticket", "Invoice"},
     .familyPrefix = "waste_skip_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getWasteSkipManifests, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("LF-TICKET-0091")); },
     .doneTitle = "Skip Manifest Billed \u2014 ", .numberPrefix = "WST-SKP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Waste Disposal Blocked",
     .blockedText = "Waste Disposal Gate Blocked: Licensed landfill weighbridge / NEMA tipping ticket reference is "
                    "mandatory before billing.",
     .moneyColumn = 2},
};

} // namespace zuvenika::test
