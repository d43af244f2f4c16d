/*
 * Names the construction sector's record types in one place and ties each to ConstructionVault.
 * The record headers include this one to get the policy frame, then define their fields with the
 * frame's macros. The dependency therefore runs one way: including a record's header from here
 * would make a circle.
 */
#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

// The list below needs the class by name, so a forward declaration keeps the vault's own header
// out of the record headers that include this one.
class ConstructionVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by ConstructionVault.
ZUVENIKA_FACE_RECORD(ConstructionVault, QuarryBlastingOperationJob);
// Unlike the blast record above, which is built with ZUVENIKA_INDUSTRY_RECORD, this one uses
// ZUVENIKA_POLICY_RECORD and has a FamilySpec of its own. Both kinds are listed here in the same
// way.
ZUVENIKA_FACE_RECORD(ConstructionVault, ReadyMixConcreteBatchTicket);
ZUVENIKA_FACE_RECORD(ConstructionVault, TenderBondGuaranteeRecord);
ZUVENIKA_FACE_RECORD(ConstructionVault, DimensionalCutOrderRecord);
ZUVENIKA_FACE_RECORD(ConstructionVault, PropertyLeaseUnitRecord);
ZUVENIKA_FACE_RECORD(ConstructionVault, WeighbridgeTonnageTicket);
ZUVENIKA_FACE_RECORD(ConstructionVault, WasteSkipDisposalManifest);
ZUVENIKA_FACE_RECORD(ConstructionVault, LandSubdivisionPlotSale);
ZUVENIKA_FACE_RECORD(ConstructionVault, ScrapMetalWeighInTicket);
ZUVENIKA_FACE_RECORD(ConstructionVault, LandSurveyDeedPlanJob);
ZUVENIKA_FACE_RECORD(ConstructionVault, ColdStoragePalletBillingLog);
ZUVENIKA_FACE_RECORD(ConstructionVault, BuildingContractorIpcCert);
ZUVENIKA_FACE_RECORD(ConstructionVault, QuarryAggregateDispatchTicket);
ZUVENIKA_FACE_RECORD(ConstructionVault, EwasteItadManifest);
ZUVENIKA_FACE_RECORD(ConstructionVault, CncFabBureauJobOrder);
ZUVENIKA_FACE_RECORD(ConstructionVault, ChurchNgoDonorLedgerEntry);
ZUVENIKA_FACE_RECORD(ConstructionVault, ElevatorLiftAmcContract);
ZUVENIKA_FACE_RECORD(ConstructionVault, OshSafetyTrainingCohort);
ZUVENIKA_FACE_RECORD(ConstructionVault, IndustrialWeldingNdtOrder);
ZUVENIKA_FACE_RECORD(ConstructionVault, ArchitecturalDesignMilestone);
ZUVENIKA_FACE_RECORD(ConstructionVault, KitchenExhaustDuctJob);
ZUVENIKA_FACE_RECORD(ConstructionVault, ChemicalPaintBlendingBatch);
ZUVENIKA_FACE_RECORD(ConstructionVault, BridgePostTensionSpanJob);
ZUVENIKA_FACE_RECORD(ConstructionVault, AsphaltRoadPavingSection);
ZUVENIKA_FACE_RECORD(ConstructionVault, GlassBottleFurnaceBatch);
ZUVENIKA_FACE_RECORD(ConstructionVault, SafariTourItineraryBooking);
ZUVENIKA_FACE_RECORD(ConstructionVault, HotDipGalvanizingBatch);

} // namespace zuvenika
