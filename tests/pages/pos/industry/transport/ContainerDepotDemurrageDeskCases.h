#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kContainerDepotDemurrageDeskCases[] = {
    {"ICD-CNT", [](IndustryPages& p) { p.pos->openContainerDepotDemurrageDialog(); },
     "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)", {1020, 600},
     {"Order #", "Consignee & Container", "Chargeable Days", "Total Charges", "Customs RO & Receipt"},
     "container_depot_demurrage_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getContainerDepotDemurrageStays, db, t); },
     [](QDialog* d) {
         // The release order by its hint: it starts empty.
         if (QLineEdit* order = inputShowing(d, "KRA-RO-2026-99142"))
             order->setText(QStringLiteral("KRA-RO-HARNESS-7"));
     },
     "Container Gated Out \u2014 ", "ICD-CNT-", "Receipt RCP-", "ICD Gate-Out Blocked",
     "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference is mandatory before container lift-off.", 3},
};

} // namespace zuvenika::test
