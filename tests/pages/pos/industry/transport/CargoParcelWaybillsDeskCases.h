/*
 * Describes the cargo waybill dialog as one table entry, from opening it to the waybill it stores,
 * including the row action that marks a parcel as arrived.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// The values are positional, so the nullptr, false and {} entries hold places and cannot be
// dropped. Counting from zero, 4 is "Freight Paid" and 5 is "Status / Action". The filling step
// types only the receiver, though the refusal asks for a sender too.
inline const BuiltDialog kCargoParcelWaybillsDeskCases[] = {
    {"WB-CGO", [](IndustryPages& p) { p.pos->openCargoParcelWaybillsDialog(); },
     "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", {960, 630},
     {"Waybill #", "Sender \u2192 Receiver (Hub)", "Actual vs Volumetric", "Chargeable kg", "Freight Paid",
      "Status / Action"},
     "cargo_parcel_waybills_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getCargoParcelWaybills, db, t); },
     [](QDialog* d) { inputShowing(d, "Receiver Name *")->setText(QStringLiteral("Halima Said")); },
     "Waybill Dispatched \u2014 ", "WB-CGO-", "Receipt RCP-", "Waybill Blocked",
     "Enter parcel sender name and receiver name.", 4, "Cargo Parcel Waybill Manifest", nullptr, false,
     " \u2192 ", nullptr, 48, 1, false, false, 5, "Mark Arrived", {}, false, {1}},
};

} // namespace zuvenika::test
