#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
namespace zuvenika {
// Bespoke garments on a measurement card with their fabric, agreed fee and deposit: marked ready
// for fitting once sewn, and collected against a receipt.
extern const RecordRegister<TailoringMeasurementFittingCard> kTailoringFittingCardsDesk;
} // namespace zuvenika
