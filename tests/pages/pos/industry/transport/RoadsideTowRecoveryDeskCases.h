#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kRoadsideTowRecoveryDeskCases[] = {
    // No gate, and every distance bills something: only an empty owner is refused. The defaults
    // invoice the insurer.
    {.code = "TOW-RCV", .open = [](IndustryPages& p) { p.pos->openRoadsideTowRecoveryDialog(); },
     .title = "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", .size = {1020, 600},
     .headers = {"Dispatch #", "Client & Breakdown Location", "Loaded Km", "Total Recovery", "Doc #"},
     .familyPrefix = "roadside_tow_dispatches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getRoadsideTowDispatches, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Tow Dispatched \u2014 ", .numberPrefix = "TOW-RCV-",
     .doneDetail = "Billed INV-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
