#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/CertifiedFitAndDockJobs.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
#include "store/families/industry/TeaPcrAndSprinklerJobs.h"
namespace zuvenika {
// Contracting work certified and invoiced on the documents page, each behind its own check: boiler
// lagging under the vessel certificate, export honey under its moisture, a treatment plant under
// its permeate TDS, a paved section under its compaction and a sprinkler system under its test
// pressure, each with the signed reference that goes with it.
extern const CertifyDefinition<ThermalBoilerLaggingProject>& kBoilerLaggingRegister;
extern const CertifyDefinition<ApiaryHoneyExportBatch>& kHoneyExportRegister;
extern const CertifyDefinition<WastewaterRoDesalPlantJob>& kRoPlantRegister;
extern const CertifyDefinition<AsphaltRoadPavingSection>& kAsphaltPavingRegister;
extern const CertifyDefinition<FireSprinklerCommissionJob>& kSprinklerRegister;
} // namespace zuvenika
