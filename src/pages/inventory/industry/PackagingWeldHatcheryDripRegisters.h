#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
namespace zuvenika {
// Carton print runs invoiced per unit with the plates, once the migration test passed and the
// packaging certificate is given.
extern const industry::DialogSpec<PackagingPrintRunOrder>& kPackagingPrintRunRegister;
// Pipeline welds invoiced per joint, once the Level-II test passed and the inspector is named.
extern const industry::DialogSpec<IndustrialWeldingNdtOrder>& kIndustrialWeldingNdtRegister;
// Fingerlings invoiced with their oxygenated bags, once the transport water's oxygen is measured.
extern const industry::DialogSpec<AquacultureHatcheryBatch>& kAquacultureHatcheryRegister;
// Drip systems invoiced by the acre with the injector, once the uniformity is measured and the
// agronomist signed the handover.
extern const industry::DialogSpec<PrecisionDripIrrigationProject>& kDripIrrigationRegister;
} // namespace zuvenika
