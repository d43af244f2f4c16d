#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
namespace zuvenika {
// Instrument calibrations invoiced once within tolerance and traceable to a named reference.
extern const CertifyDefinition<MetrologyCalibrationCertJob>& kCalibrationRegister;
} // namespace zuvenika
