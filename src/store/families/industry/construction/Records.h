#pragma once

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
