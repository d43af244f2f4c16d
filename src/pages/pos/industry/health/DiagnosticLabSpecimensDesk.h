#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
namespace zuvenika {
// Lab specimens registered with their panel fee receipted, each report released once the
// pathologist typed at the desk signs it.
extern const RecordRegister<DiagnosticLabSpecimenOrder> kDiagnosticLabSpecimensDesk;
QString labResultCell(const DiagnosticLabSpecimenOrder& specimen);
} // namespace zuvenika
