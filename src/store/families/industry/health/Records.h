#pragma once

namespace zuvenika {

struct AudiologyHearingAidOrder;
struct PrepaidSessionPunchPass;
struct ClearingForwardingDemurrageJob;
struct DentalToothChartProcedure;
struct AmbulanceDispatchTransferCase;
struct RegulatedPrescriptionRecord;
struct MedicalWardAdmissionStay;
struct OpticalRefractionLabOrder;
struct DiagnosticLabSpecimenOrder;
struct MetrologyCalibrationCertJob;
struct GrainSiloConditioningLot;
struct BottledWaterMicroPlantBatch;
struct CompoundingGmpFormulationBatch;
struct SportsAcademyEnrollment;
struct BiomedicalWasteAutoclaveLot;
struct EnvironmentalWaterLabOrder;
struct PackagingPrintRunOrder;
struct PhysioRehabCarePlan;
struct DiagnosticRadiologyOrder;
struct PediatricTherapyIepPlan;
struct CleanroomHepaValidationJob;
struct MineralAssayLabBatch;
struct DialysisInfusionSessionJob;
struct IvfFertilityCycleCase;
struct BottledWaterFillingBatch;
struct PharmaGmpContractBatch;
struct PathologyPcrLabBatch;
struct ProstheticsOrthoticsCase;
struct SugarMillCrushingBatch;
struct NuclearMedicineDoseOrder;

} // namespace zuvenika
