#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kFisheryCatchLandingRegisterCases[] = {
    // No gate and nothing out of the form's bounds that the store refuses: its refusals are the
    // register's own test's.
    {.code = "FSH-LND", .open = [](IndustryPages& p) { p.inventory->openFisheryCatchLandingDialog(); },
     .title = "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", .size = {980, 600},
     .headers = {"Landing #", "Boat & Species", "Whole -> Cold Fillets", "Boat Payout (GL 5000)", "Voucher Ref"},
     .familyPrefix = "fishery_catch_landings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFisheryCatchLandings, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Catch Landed \u2014 ", .numberPrefix = "FSH-LND-",
     .doneDetail = "Voucher ", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
