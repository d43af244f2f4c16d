#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kPackagingPrintRunRegisterCases[] = {
    {.code = "PKG-MNF", .open = [](IndustryPages& p) { p.inventory->openPackagingPrintRunDialog(); },
     .title = "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", .size = {1040, 600},
     .headers = {"Run #", "FMCG Brand & Carton Spec", "BRC/KEBS Cert", "Print Run Total", "Invoice #"},
     .familyPrefix = "packaging_print_run_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPackagingPrintRunOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-FOODPKG-2026-777"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Packaging Palletized \u2014 ", .numberPrefix = "PKG-MNF-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Food-Grade Packaging QC Gate Blocked",
     .blockedText = "Food-Grade Packaging QC Gate Blocked: Passed ink-migration safety test and BRC/KEBS cert ref are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
