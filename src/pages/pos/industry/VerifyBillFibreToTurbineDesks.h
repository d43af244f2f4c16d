#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CyberDredgingAndFlowerJobs.h"
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/families/industry/PharmaGmpAndCraneJobs.h"
#include "store/families/industry/TeaPcrAndSprinklerJobs.h"
#include "store/families/industry/TurbineCableMillAndRailJobs.h"
namespace zuvenika {
// Fibre links trenched and spliced, receipted once the OTDR loss is typed within its bound and the
// right-of-way handover is named.
extern const DeskDefinition<FiberOpticOspLinkJob>& kFiberOpticOspDesk;
// IVF cycles settled once consent and the double witness are signed and the witness log named.
extern const DeskDefinition<IvfFertilityCycleCase>& kIvfFertilityLabDesk;
// Transformer oil filtered and the unit re-energized, receipted once the breakdown voltage is typed
// and the engineer's sign-off named.
extern const DeskDefinition<HvTransformerServiceJob>& kHvTransformerOilDesk;
// PCR batches released once the QC run passed and the consultant pathologist signed.
extern const DeskDefinition<PathologyPcrLabBatch>& kPathologyPcrLabDesk;
// Crane hours settled once the lifting-gear certificate and the lift plan are signed.
extern const DeskDefinition<HeavyCraneRiggingJob>& kHeavyCraneHireDesk;
// SOC retainers billed once the rules of engagement are signed with no critical finding open.
extern const DeskDefinition<CyberSocPentestRetainer>& kCyberSocPentestDesk;
// Turbines serviced and settled once the rope-access safety and the torque log are verified.
extern const DeskDefinition<WindTurbineMaintenanceJob>& kWindTurbineMaintenanceDesk;
} // namespace zuvenika
