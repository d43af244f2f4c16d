#pragma once

// The records of the industry ledgers, declared for the store's class header; each is defined in
// its own header beside this one.
namespace zuvenika {

struct CarWashBayQueueTicket;
struct AcademyFeeEnrollment;
struct ChamaWelfareEntry;
struct PartnerEquityDistribution;
struct FxBureauCounterDeal;
struct QuarryBlastingOperationJob;
struct AudiologyHearingAidOrder;
struct VsatSatelliteBackhaulJob;
struct ReadyMixConcreteBatchTicket;
struct HotelGuestRoomFolio;
struct ConsignmentInBatch;
struct TenderBondGuaranteeRecord;
struct DimensionalCutOrderRecord;
struct CollateralPledgeTicket;
struct BakeryKitchenYieldBatch;
struct CooperativeDailyWeighmentRecord;
struct PrepaidSessionPunchPass;
struct EquipmentRuntimeMeterLog;
struct LaundryGarmentTicket;
struct CargoParcelWaybill;
struct BanquetEventOrderRecord;
struct PropertyLeaseUnitRecord;
struct TailoringMeasurementFittingCard;

struct ClearingForwardingDemurrageJob;
struct FuneralParlourCaseRecord;
struct SchoolBooklistBundleQuote;
struct WeighbridgeTonnageTicket;
struct PrintingPressJobEstimate;
struct ThirdPartyPalletStorageLot;
struct DrivingPracticalLogbookCard;

struct WaterKioskAndBowserShiftLog;
struct BoreholeDrillingDepthJob;
struct FumigationComplianceSchedule;
struct DentalToothChartProcedure;
struct SafariVesselTourManifest;
struct HeavyPlantWetDryHireContract;
struct RiderCodRemittanceSheet;
struct PrepaidSubMeterTokenVend;
struct FloricultureExportPackBatch;
struct AmbulanceDispatchTransferCase;
struct CarParkBarrierTicket;
struct WasteSkipDisposalManifest;
struct ContainerDepotDemurrageStay;

struct ColdChainTempLog;
struct RegulatedPrescriptionRecord;
struct BulkTankDipReconciliation;
struct SerializedCylinderAssetRecord;
struct VeterinaryVaccinationCard;
struct StatutoryFiscalQueueEntry;
struct PaygoAssetTokenAccount;

struct SecurityGuardPostContract;
struct FranchiseRoyaltyContract;
struct IspFiberSubscriberAccount;
struct GymCoworkAccessPass;
struct EquipmentAmcSlaContract;
struct StudentHostelRoomAllocation;
struct LandSubdivisionPlotSale;
struct EventTicketingCampaignLedger;

struct SawmillRecoveryKilnBatch;
struct ScrapMetalWeighInTicket;
struct GrainMillingTollAndBranRun;
struct FactoryProduceGradingTicket;
struct LivestockFeedlotFcrBatch;
struct FisheryCatchLandingFilletBatch;
struct CoffeeRoasteryBatchRun;
struct ApiaryHoneyExtractionBatch;
struct DairyChillingMilkIntake;
struct AuctionConsignmentLot;
struct SolarEpcCocProject;
struct StudioGearRentalCheckout;
struct MedicalWardAdmissionStay;

struct OpticalRefractionLabOrder;
struct CashInTransitBagManifest;
struct BondedCustomsWarehouseLot;
struct DiagnosticLabSpecimenOrder;
struct AdvertisingSpotCampaignSchedule;

struct EvBatterySwapStationLog;
struct LandSurveyDeedPlanJob;
struct ColdStoragePalletBillingLog;
struct MetrologyCalibrationCertJob;
struct SeedlingNurseryTrayBatch;
struct FireSafetyServiceCertJob;
struct GrainSiloConditioningLot;

struct BuildingContractorIpcCert;
struct QuarryAggregateDispatchTicket;
struct AdvocateClientTrustMatter;
struct ColocationDataCenterLease;
struct GlassAluminumFabOrder;
struct SiteMaintenanceDosingContract;
struct EwasteItadManifest;
struct CncFabBureauJobOrder;

struct AirFreightAwbShipment;
struct MarinaYachtBerthStay;
struct SafariLodgeGuestFolio;
struct EvChargingStationSession;
struct AviationFboGroundHandlingTicket;
struct SchoolBusTransportPass;
struct RoadsideTowRecoveryDispatch;
struct ChurchNgoDonorLedgerEntry;

struct CarpetRugCleaningTicket;
struct GolfCountryClubTeeBooking;
struct PetBoardingKennelStay;
struct MusicStudioSessionBooking;
struct SignageLedFabOrder;
struct HvacPumpCommissioningJob;
struct ElevatorLiftAmcContract;
struct AgriDroneSprayMission;

struct BottledWaterMicroPlantBatch;
struct TanneryHideCuringLot;
struct CompoundingGmpFormulationBatch;

struct SportsAcademyEnrollment;
struct BiomedicalWasteAutoclaveLot;
struct OshSafetyTrainingCohort;
struct CarDealershipSalesDeal;
struct TextileDyeHouseMillBatch;
struct EnvironmentalWaterLabOrder;
struct FleetGpsSpeedGovernorOrder;
struct CpaAuditTaxEngagement;
struct PackagingPrintRunOrder;

struct IndustrialWeldingNdtOrder;
struct CustomEventCakeOrder;
struct SoftwareSprintUatMilestone;
struct GeotechSoilCoreSurveyJob;
struct ArchitecturalDesignMilestone;
struct MarineShipBunkeringOrder;
struct AquacultureHatcheryBatch;
struct CommercialRelocationMoveJob;
struct KitchenExhaustDuctJob;

struct ChemicalPaintBlendingBatch;
struct CraftBreweryExciseBatch;

struct PhysioRehabCarePlan;
struct DiagnosticRadiologyOrder;
struct PediatricTherapyIepPlan;

struct WindTurbineMaintenanceJob;
struct SubseaCableWavelengthLease;
struct GeothermalWellheadServiceJob;
struct SugarMillCrushingBatch;
struct NuclearMedicineDoseOrder;
struct RailwayLocomotiveOverhaulJob;

} // namespace zuvenika
