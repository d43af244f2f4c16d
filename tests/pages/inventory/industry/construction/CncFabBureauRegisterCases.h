#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCncFabBureauRegisterCases[] = {
    {.code = "CNC-FAB", .open = [](IndustryPages& p) { p.inventory->openCncFabBureauDialog(); },
     .title = "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)", .size = {1040, 600},
     .headers = {"Job #", "Client & CAD Material Spec", "QC Sign-Off", "Total Fab Fee", "Invoice #"},
     .familyPrefix = "cnc_fab_bureau_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getCncFabBureauJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Eng. W. Achieng \u00B7 \u00B10.05mm OK"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "CNC/3D Fab Invoiced \u2014 ", .numberPrefix = "CNC-FAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "CAD Tolerance QC Gate Blocked",
     .blockedText = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer sign-off are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
