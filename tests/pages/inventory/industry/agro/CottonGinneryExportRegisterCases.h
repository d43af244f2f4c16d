/*
 * Describes the CTN-GIN dialog as a single table row: expected texts beside small functions that
 * open the form, fill it and count the stored lots.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"

namespace zuvenika::test {

// The designated initializers must keep the order in which BuiltDialog declares its members, or
// the row does not compile.
inline const BuiltDialog kCottonGinneryExportRegisterCases[] = {
    {.code = "CTN-GIN", .open = [](IndustryPages& p) { p.inventory->openCottonGinneryExportDialog(); },
     .title = "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", .size = {1040, 600},
     .headers = {"Cotton Lot #", "Textile Mill & Bale Spec", "HVI Staple", "Lint Export Fee", "Invoice #"},
     .familyPrefix = "cotton_ginnery_export_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCottonGinneryExportLots, db, t); },
     .passing = [](QDialog* d) {
         // Picked by position: index 1 is the second line edit, so a text field added ahead of it
         // would take this reference instead.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-CTN-HVI-2026-412"));
         // 29.8 mm clears the 28.0 mm minimum in the title.
         catchFlowerReading(d, " mm", 29.8);
     },
     .doneTitle = "Cotton Lot Exported \u2014 ", .numberPrefix = "CTN-GIN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured HVI Staple; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
