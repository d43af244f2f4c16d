#pragma once

#include "store/families/suppliers/ForeignVendorBillSettlement.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// Supplier bills invoiced in a foreign currency: booked at the day's spot rate, listed newest
// first with the payable in the base currency, and settled at the payment day's rate, which posts
// the realised gain or loss. The store keeps, numbers and posts everything; the page's hook runs
// after a settlement stored (its figures).
extern const RecordRegister<ForeignVendorBillSettlement> kForeignBillsDesk;

// The desk's result when its header asked for the currency bureau desk: the page opens it once
// this desk has closed, so closing it returns to the page.
constexpr int kForeignBillsOpenBureau = 2;

} // namespace zuvenika
