#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/GatedServiceAndBatchJobs.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"
#include "store/families/industry/SignedOffProjectsAndSessions.h"
namespace zuvenika {
// Water and effluent analyses invoiced once the measured pH is within the discharge limits and the
// chemist has signed.
extern const CertifyDefinition<EnvironmentalWaterLabOrder>& kWaterLabRegister;
// Soil core reports invoiced once a registered engineer has signed them.
extern const CertifyDefinition<GeotechSoilCoreSurveyJob>& kSoilCoreRegister;
// Design milestones billed as a share of the budget once the drawings are approved and stamped.
extern const CertifyDefinition<ArchitecturalDesignMilestone>& kDesignMilestoneRegister;
// Fire assays invoiced once the custody seal held and the chief assayer signed.
extern const CertifyDefinition<MineralAssayLabBatch>& kMineralAssayRegister;
// Digester plants invoiced at handover once the leak-pressure test passed and commissioning is named.
extern const CertifyDefinition<BiogasDigesterPlantProject>& kBiogasPlantRegister;
// Carbon offsets settled once verified, retired and their registry serial named.
extern const CertifyDefinition<CarbonCreditMrvBatch>& kCarbonMrvRegister;
} // namespace zuvenika
