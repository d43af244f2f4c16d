#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

namespace zuvenika::test {

inline const BuiltDialog kConsignmentInStockRegisterCases[] = {
    {.code = "CSG-IN", .open = [](IndustryPages& p) { p.inventory->openConsignmentInStockDialog(); },
     .title = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", .size = {960, 640},
     .headers = {"Batch #", "Consignor & Product", "Received / Settled", "Unsettled Units", "Consignor Rate & Margin",
                 "Pay-On-Scan"},
     .familyPrefix = "consignment_in_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&WarehouseVault::getConsignmentInBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Harness Consigned Lamp")); },
     .doneTitle = "Consignment-In Intaken \u2014 ", .numberPrefix = "CSG-IN-",
     .doneDetail = "Added to catalog stock with zero upfront payable", .blockedTitle = "Consignment-In Blocked",
     // Its money column reads "Pay KES 750" on a line with the margin: none starts with the currency.
     .blockedText = "Enter consignor supplier name, item name, and quantity received.", .moneyColumn = -1,
     .heading = "Consignment-In Supplier Merchandise", .clientJoin = "\n", .rowHeight = 48, .rowColumn = 5,
     .rowButton = "Settle Sold Units", .rowAnswers = {"5", "M-Pesa"}, .clearedInputs = {1}},
};

} // namespace zuvenika::test
