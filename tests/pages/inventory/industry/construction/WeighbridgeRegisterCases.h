#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"

namespace zuvenika::test {

inline const BuiltDialog kWeighbridgeRegisterCases[] = {
    // The initial weights pass; a gross equal to the tare is what the store refuses.
    {.code = "WBR-TON", .open = [](IndustryPages& p) { p.inventory->openWeighbridgeTonnageDialog(); },
     .title = "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", .size = {1000, 620},
     .headers = {"Ticket #", "Tipper & Material", "Gross - Tare = Net (t)", "Total Billed", "Receipt"},
     .familyPrefix = "weighbridge_tonnage_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getWeighbridgeTonnageTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Weighbridge Dispatched \u2014 ", .numberPrefix = "WBR-TON-",
     .doneDetail = "Receipt RCP-", .blockedTitle = "Weighbridge Blocked",
     .blockedText = "Enter tipper plate, ensure Gross > Tare tonnes, and set positive rate/tonne.", .moneyColumn = 3,
     .heading = "Tipper Gross Weight (t) - Tare Weight (t)", .clientJoin = " \u2014 ",
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(10.4); }, .rowHeight = 42, .iconless = true,
     .clientShown = "HARNESS CLIENT LTD"},
};

} // namespace zuvenika::test
