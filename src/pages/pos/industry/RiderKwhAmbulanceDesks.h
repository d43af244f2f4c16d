#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/RiderCodRemittanceSheet.h"
namespace zuvenika {
// A rider's cash-on-delivery run reconciled for a merchant: the courier's fee receipted, the rest
// settled to the merchant.
extern const RecordRegister<RiderCodRemittanceSheet> kRiderCodRemittanceDesk;
// Prepaid electricity for a sub-meter: the tender receipted and the meter's 20-digit token shown.
extern const RecordRegister<PrepaidSubMeterTokenVend> kPrepaidKwhTokenDesk;
// A patient transfer billed by distance and oxygen, on a receipt or an insurer's invoice.
extern const RecordRegister<AmbulanceDispatchTransferCase> kAmbulanceDispatchDesk;
} // namespace zuvenika
