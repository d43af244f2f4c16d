#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
namespace zuvenika {
// A rider's cash-on-delivery run reconciled for a merchant: the courier's fee receipted, the rest
// settled to the merchant.
extern const RecordRegister<RiderCodRemittanceSheet> kRiderCodRemittanceDesk;
} // namespace zuvenika
