/*
 * Ties the sector's record types to HealthVault by name, without needing their fields. The record
 * headers include this one to get the policy frame and these declarations, then define their own
 * type. Including a record header from here would therefore make a circle.
 */
#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

// A forward declaration is enough, since the lines below just name the class.
class HealthVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by HealthVault.
ZUVENIKA_FACE_RECORD(HealthVault, AudiologyHearingAidOrder);
ZUVENIKA_FACE_RECORD(HealthVault, PrepaidSessionPunchPass);
// The sector is wider than patient care: clearing jobs, grain lots, print runs and sugar batches
// are also bound to HealthVault, so look for their operations there.
ZUVENIKA_FACE_RECORD(HealthVault, ClearingForwardingDemurrageJob);
ZUVENIKA_FACE_RECORD(HealthVault, DentalToothChartProcedure);
ZUVENIKA_FACE_RECORD(HealthVault, AmbulanceDispatchTransferCase);
ZUVENIKA_FACE_RECORD(HealthVault, RegulatedPrescriptionRecord);
ZUVENIKA_FACE_RECORD(HealthVault, MedicalWardAdmissionStay);
ZUVENIKA_FACE_RECORD(HealthVault, OpticalRefractionLabOrder);
ZUVENIKA_FACE_RECORD(HealthVault, DiagnosticLabSpecimenOrder);
ZUVENIKA_FACE_RECORD(HealthVault, MetrologyCalibrationCertJob);
ZUVENIKA_FACE_RECORD(HealthVault, GrainSiloConditioningLot);
ZUVENIKA_FACE_RECORD(HealthVault, BottledWaterMicroPlantBatch);
ZUVENIKA_FACE_RECORD(HealthVault, CompoundingGmpFormulationBatch);
ZUVENIKA_FACE_RECORD(HealthVault, SportsAcademyEnrollment);
ZUVENIKA_FACE_RECORD(HealthVault, BiomedicalWasteAutoclaveLot);
ZUVENIKA_FACE_RECORD(HealthVault, EnvironmentalWaterLabOrder);
ZUVENIKA_FACE_RECORD(HealthVault, PackagingPrintRunOrder);
// The binding is the same for a plan with later sessions as for a batch billed once; the
// difference lies in each record's own source.
ZUVENIKA_FACE_RECORD(HealthVault, PhysioRehabCarePlan);
ZUVENIKA_FACE_RECORD(HealthVault, DiagnosticRadiologyOrder);
ZUVENIKA_FACE_RECORD(HealthVault, PediatricTherapyIepPlan);
ZUVENIKA_FACE_RECORD(HealthVault, CleanroomHepaValidationJob);
ZUVENIKA_FACE_RECORD(HealthVault, MineralAssayLabBatch);
ZUVENIKA_FACE_RECORD(HealthVault, DialysisInfusionSessionJob);
ZUVENIKA_FACE_RECORD(HealthVault, IvfFertilityCycleCase);
ZUVENIKA_FACE_RECORD(HealthVault, BottledWaterFillingBatch);
ZUVENIKA_FACE_RECORD(HealthVault, PharmaGmpContractBatch);
ZUVENIKA_FACE_RECORD(HealthVault, PathologyPcrLabBatch);
ZUVENIKA_FACE_RECORD(HealthVault, ProstheticsOrthoticsCase);
ZUVENIKA_FACE_RECORD(HealthVault, SugarMillCrushingBatch);
ZUVENIKA_FACE_RECORD(HealthVault, NuclearMedicineDoseOrder);

} // namespace zuvenika
