#pragma once

#include "store/families/ledgerops/ShiftCashDenominationCount.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The shift handover count of the cash drawer, note by note and coin by coin, against the cash the
// system expects; each count is kept as a numbered sheet, and any sheet prints as the signed
// handover denomination sheet (PDF).
extern const RecordRegister<ShiftCashDenominationCount> kShiftCashCountRegister;

// The line under the pieces: counted, expected and the variance with its status.
QString shiftCashCountSummary(const QString& currency, double counted, double expected);

} // namespace zuvenika
