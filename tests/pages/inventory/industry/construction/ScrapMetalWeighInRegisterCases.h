#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"

namespace zuvenika::test {

inline const BuiltDialog kScrapMetalWeighInRegisterCases[] = {
    // A compact register with no gate: a client typed alone passes.
    {.code = "SCR-BUY", .open = [](IndustryPages& p) { p.inventory->openScrapMetalWeighInDialog(); },
     .title = "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", .size = {980, 600},
     .headers = {"Ticket #", "Collector & Material", "Gross \u2192 Net kg", "Collector Payout (GL 1200)", "Voucher Ref"},
     .familyPrefix = "scrap_metal_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getScrapMetalWeighInTickets, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Scrap Paid \u2014 ", .numberPrefix = "SCR-BUY-", .doneDetail = "Voucher ",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
