#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"

namespace zuvenika::test {

inline const BuiltDialog kQuarryDispatchRegisterCases[] = {
    {.code = "QRY-BAL", .open = [](IndustryPages& p) { p.documents->openQuarryAggregateDispatchDialog(); },
     .title = "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)", .size = {1020, 600},
     .headers = {"Ticket #", "Contractor & Tipper", "Net Tonnes", "Total (incl. Cess)", "Invoice"},
     .familyPrefix = "quarry_aggregate_dispatches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getQuarryDispatchTickets, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("WM-CAL-HARNESS-1")); },
     .doneTitle = "Quarry Tipper Dispatched \u2014 ", .numberPrefix = "QRY-BAL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Quarry Dispatch Blocked",
     .blockedText = "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket "
                    "reference is mandatory.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
