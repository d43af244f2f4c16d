#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBondedWarehouseRegisterCases[] = {
    {.code = "BND-WHS", .open = [](IndustryPages& p) { p.inventory->openBondedCustomsWarehouseDialog(); },
     .title = "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", .size = {980, 600},
     .headers = {"Bond Lot #", "Importer & C-Number", "Remaining Under Bond", "Deferred Duty Exposure", "Status", "Action"},
     .familyPrefix = "bonded_customs_warehouse_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getBondedCustomsWarehouseLots, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Bond Entry Registered \u2014 ", .numberPrefix = "BND-WHS-",
     .doneDetail = "C-2026-MSA-44109", .blockedTitle = "Bond Entry Blocked",
     .blockedText = "Enter importer name, Customs C-Number, bonded cargo units, and deferred duty per unit.",
     .moneyColumn = 3, .clientJoin = " (", .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
