#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBoreholeDrillingJobsRegisterCases[] = {
    // The casing rate, the test pumping and the permit are the job's own; a client alone is billed.
    {.code = "DRL-BHL", .open = [](IndustryPages& p) { p.documents->openBoreholeDrillingJobsDialog(); },
     .title = "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)", .size = {980, 600},
     .headers = {"Job #", "Client Site & Permit", "Depth & Casing", "Total Contract Value", "Tax Invoice"},
     .familyPrefix = "borehole_drilling_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBoreholeDrillingJobs, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Borehole Billed \u2014 ", .numberPrefix = "DRL-BHL-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3, .clientJoin = " ("},
};

} // namespace zuvenika::test
