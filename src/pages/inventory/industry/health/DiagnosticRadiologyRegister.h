#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
namespace zuvenika {
// Scans billed to the patient's co-pay and the insurer's claim, each report released on a
// radiologist's sign-off.
extern const industry::DialogSpec<DiagnosticRadiologyOrder>& kDiagnosticRadiologyRegister;
} // namespace zuvenika
