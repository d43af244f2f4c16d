/*
 * Carries the ROS-PHY row for the harness, with a certificate reference and a core temperature as
 * the two entries that let a flower lot be exported.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"

namespace zuvenika::test {

// The Invoice INV- detail stops before the number, so the case does not fix which number is
// issued.
inline const BuiltDialog kFlowerColdChainExportRegisterCases[] = {
    {.code = "ROS-PHY", .open = [](IndustryPages& p) { p.inventory->openFlowerColdChainExportDialog(); },
     .title = "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", .size = {1040, 600},
     .headers = {"Phyto Lot #", "EU Buyer & Cultivar Spec", "Core Temp", "Export FOB Fee", "Invoice #"},
     .familyPrefix = "flower_coldchain_export_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFlowerColdChainExportLots, db, t); },
     .passing = [](QDialog* d) {
         // Index 1 skips the first line edit and depends on the order of text fields in the form.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-PHYTO-NBO-2026-639"));
         // 2.6 C lies below the 4.0 C limit in the title.
         catchFlowerReading(d, " C", 2.6);
     },
     .doneTitle = "Flower Lot Exported \u2014 ", .numberPrefix = "ROS-PHY-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Core Temp; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
