#pragma once

// The records of the construction sector, declared for its face (ConstructionVault.h); each is defined in its own
// header in this folder.
namespace zuvenika {

struct QuarryBlastingOperationJob;
struct ReadyMixConcreteBatchTicket;
struct TenderBondGuaranteeRecord;
struct DimensionalCutOrderRecord;
struct PropertyLeaseUnitRecord;
struct WeighbridgeTonnageTicket;
struct WasteSkipDisposalManifest;
struct LandSubdivisionPlotSale;
struct ScrapMetalWeighInTicket;
struct LandSurveyDeedPlanJob;
struct ColdStoragePalletBillingLog;
struct BuildingContractorIpcCert;
struct QuarryAggregateDispatchTicket;
struct EwasteItadManifest;
struct CncFabBureauJobOrder;
struct ChurchNgoDonorLedgerEntry;
struct ElevatorLiftAmcContract;
struct OshSafetyTrainingCohort;
struct IndustrialWeldingNdtOrder;
struct ArchitecturalDesignMilestone;
struct KitchenExhaustDuctJob;
struct ChemicalPaintBlendingBatch;
struct BridgePostTensionSpanJob;
struct AsphaltRoadPavingSection;
struct GlassBottleFurnaceBatch;
struct SafariTourItineraryBooking;
struct HotDipGalvanizingBatch;

} // namespace zuvenika
