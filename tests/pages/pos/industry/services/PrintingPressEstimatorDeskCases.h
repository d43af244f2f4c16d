#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"

namespace zuvenika::test {

inline const BuiltDialog kPrintingPressEstimatorDeskCases[] = {
    {"PRT-EST", [](IndustryPages& p) { p.pos->openPrintingPressEstimatorDialog(); },
     "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", {1000, 620},
     {"Est #", "Client & Print Job", "Total Estimate", "Proof Status", "Press Action"}, "printing_press_estimates_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getPrintingPressEstimates, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Print Job (e.g. Outdoor Flex Banner / Glossy Brochures)")
             ->setText(QStringLiteral("Glossy Brochures"));
     },
     "Estimate Saved \u2014 ", "PRT-EST-", "Glossy Brochures", "Estimate Blocked",
     "Enter client name, print/banner job title, and positive pricing.", 2, "Banner Sq.Ft / Offset Run Pricing",
     nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 4, "Approve Proof", {}, true, {1}},
};

} // namespace zuvenika::test
