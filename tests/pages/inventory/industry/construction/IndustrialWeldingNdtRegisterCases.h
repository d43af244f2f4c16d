#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kIndustrialWeldingNdtRegisterCases[] = {
    {.code = "NDT-WLD", .open = [](IndustryPages& p) { p.inventory->openIndustrialWeldingNdtDialog(); },
     .title = "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", .size = {1040, 600},
     .headers = {"NDT Cert #", "EPC Client & Pipeline Spec", "ASNT Inspector", "Welding + NDT Fee", "Invoice #"},
     .familyPrefix = "industrial_welding_ndt_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getIndustrialWeldingNdtOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ASNT-L2-UT/RT-2026-519"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "NDT Welds Certified \u2014 ", .numberPrefix = "NDT-WLD-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ASME NDT Welding Gate Blocked",
     .blockedText = "ASME NDT Welding Gate Blocked: Level-II radiographic/ultrasonic NDT pass and inspector ref are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
