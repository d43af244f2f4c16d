#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kExternalOutworkDeskCases[] = {
    {"OUT", [](IndustryPages& p) { p.pos->openExternalOutworkDialog(); },
     "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", {940, 640},
     {"Outwork #", "Customer & Specialist Lab", "Work Description", "Cost / Price / Margin", "Status & Bill", "Actions"},
     "external_outwork_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getExternalOutworkOrders, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)")
             ->setText(QStringLiteral("Crankshaft Regrind"));
     },
     "Outwork Dispatched \u2014 ", "OUT-", "Precision Optical & Specialist Lab \u00B7 Margin KES ", "Missing Outwork Spec",
     "Describe the item or external lab work.", -1, "External Specialist Lab / Workshop Outwork", nullptr, true,
     "\nLab: ", nullptr, 46, 2, false, true, 5, " Receive & Post Bill", {}, false, {1}, nullptr,
     "The change could not be stored."},
};

} // namespace zuvenika::test
