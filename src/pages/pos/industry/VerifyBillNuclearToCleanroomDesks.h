#pragma once
#include "pages/pos/industry/VerifyBillDesk.h"
#include "store/families/industry/CottonMroCryoJobs.h"
#include "store/families/industry/GlassMilkHydroJobs.h"
#include "store/families/industry/ReceiptedRefineryAndCleanroomJobs.h"
#include "store/families/industry/TurbineCableMillAndRailJobs.h"
namespace zuvenika {
// Isotope doses receipted once the dose assay and the radiation physicist are signed.
extern const DeskDefinition<NuclearMedicineDoseOrder>& kNuclearMedicinePetDesk;
// Wellheads receipted once the steam pressure typed reaches the handover pressure.
extern const DeskDefinition<GeothermalWellheadServiceJob>& kGeothermalWellheadDesk;
// Milk powder tins receipted once the aflatoxin M1 assay typed is within the export limit.
extern const DeskDefinition<CamelMilkSprayDryLot>& kCamelMilkSprayDryDesk;
// Turbine overhauls receipted once the penstock test and grid sync are signed.
extern const DeskDefinition<SmallHydroTurbineJob>& kSmallHydroTurbineDesk;
// Cryogenic tank fills receipted once the relief valve test is signed.
extern const DeskDefinition<CryogenicGasIsoTankOrder>& kCryogenicGasTankDesk;
// Hangar C-checks receipted once the licensed engineer signs the release to service.
extern const DeskDefinition<AircraftMroCcheckOrder>& kAircraftMroCcheckDesk;
// Refined oil tankers receipted once the free fatty acid typed is within the food-grade limit.
extern const DeskDefinition<EdibleOilRefineryBatch>& kEdibleOilRefineryDesk;
// Cleanroom validations receipted once the particle count typed is within the class limit.
extern const DeskDefinition<CleanroomHepaValidationJob>& kCleanroomHepaValidationDesk;
} // namespace zuvenika
