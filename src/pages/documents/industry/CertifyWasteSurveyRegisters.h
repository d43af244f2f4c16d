#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/InvoicedFabricationAndSiteJobs.h"
#include "store/families/industry/InvoicedSiteAndLabJobs.h"
namespace zuvenika {
// E-waste lots invoiced once the data wipe is certified and the permit clearance given.
extern const CertifyDefinition<EwasteItadManifest>& kEwasteItadRegister;
// Battery swaps billed to a fleet once the pack's measured state of health passes.
extern const CertifyDefinition<EvBatterySwapStationLog>& kBatterySwapRegister;
// Cadastral surveys invoiced once the beacons are verified and the surveyor has signed.
extern const CertifyDefinition<LandSurveyDeedPlanJob>& kLandSurveyRegister;
// Instrument calibrations invoiced once within tolerance and traceable to a named reference.
extern const CertifyDefinition<MetrologyCalibrationCertJob>& kCalibrationRegister;
// Extinguisher servicing invoiced once the hydrostatic test passed and the county certificate named.
extern const CertifyDefinition<FireSafetyServiceCertJob>& kFireSafetyRegister;
// Biomedical waste invoiced once the autoclave spore test passed and the destruction certificate named.
extern const CertifyDefinition<BiomedicalWasteAutoclaveLot>& kBioWasteRegister;
} // namespace zuvenika
