/*
 * Adds one row to the dialog harness for ISP-FBR: opening the dialog, counting the stored
 * subscribers through ServicesVault, and the texts for both an accepted and a refused form.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

// The passing step leaves the form alone, while refusing empties the second line edit, which is
// enough for the blocked text. Counting from zero, moneyColumn 2 is Monthly Plan and rowColumn 5
// is Action.
inline const BuiltDialog kFiberSubscribersDeskCases[] = {
    {.code = "ISP-FBR", .open = [](IndustryPages& p) { p.documents->openIspFiberSubscribersDialog(); },
     .title = "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)", .size = {980, 600},
     .headers = {"Account #", "Subscriber & ONT Serial", "Monthly Plan", "Link Status", "Last Billed", "Action"},
     .familyPrefix = "isp_fiber_subscribers_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getIspFiberSubscribers, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "FTTH Activated \u2014 ", .numberPrefix = "ISP-FBR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "FTTH Blocked",
     .blockedText = "Enter subscriber name, ONT/router CPE serial #, and monthly bandwidth plan tariff.",
     .moneyColumn = 2, .clientJoin = " (",
     .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); },
     .rowColumn = 5, .rowButton = "Suspend", .rowPainted = true},
};

} // namespace zuvenika::test
