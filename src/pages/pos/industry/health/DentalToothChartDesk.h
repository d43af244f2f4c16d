#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
namespace zuvenika {
// Dental procedures on the teeth charted, the fee split at once: the patient's co-pay receipted,
// the insurer's cover invoiced as a claim.
extern const RecordRegister<DentalToothChartProcedure> kDentalToothChartDesk;
// The patient's share of a procedure, as the register's co-pay cell shows it.
double dentalCopay(const DentalToothChartProcedure& procedure);
} // namespace zuvenika
