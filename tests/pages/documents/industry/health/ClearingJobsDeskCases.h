#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kClearingJobsDeskCases[] = {
    {.code = "CNF-JOB", .open = [](IndustryPages& p) { p.documents->openClearingDemurrageJobsDialog(); },
     .title = "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)", .size = {1020, 640},
     .headers = {"File #", "Importer & Container", "Dwell vs Free Days", "Port + Demurrage + Fee", "Status", "Action"},
     .familyPrefix = "clearing_forwarding_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getClearingForwardingJobs, db, t); },
     .passing = [](QDialog* d) { inputShowing(d, "Container # (e.g. MSKU9044120)")->setText(QStringLiteral("MSKU9044120")); },
     .doneTitle = "C&F File Opened \u2014 ", .numberPrefix = "CNF-JOB-", .doneDetail = "MSKU9044120",
     .blockedTitle = "C&F File Blocked",
     .blockedText = "Enter importer client name and container / B/L number.",
     .moneyColumn = 3,
     .heading = "Bill of Lading (B/L), Container Free-Days Countdown, Port Disbursements & Agency Fee Billing",
     .rowHeight = 44, .iconless = true, .rowColumn = 5, .rowButton = "Clear & Invoice", .rowAnswers = {"17"},
     .rowPainted = true, .clearedInputs = {1, 2}},
};

} // namespace zuvenika::test
