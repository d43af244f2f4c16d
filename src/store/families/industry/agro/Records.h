#pragma once

// The records of the agro sector, declared for its face (AgroVault.h); each is defined in its own
// header in this folder.
namespace zuvenika {

struct BakeryKitchenYieldBatch;
struct CooperativeDailyWeighmentRecord;
struct ThirdPartyPalletStorageLot;
struct FloricultureExportPackBatch;
struct VeterinaryVaccinationCard;
struct PaygoAssetTokenAccount;
struct SawmillRecoveryKilnBatch;
struct GrainMillingTollAndBranRun;
struct FactoryProduceGradingTicket;
struct LivestockFeedlotFcrBatch;
struct FisheryCatchLandingFilletBatch;
struct CoffeeRoasteryBatchRun;
struct ApiaryHoneyExtractionBatch;
struct DairyChillingMilkIntake;
struct AuctionConsignmentLot;
struct SeedlingNurseryTrayBatch;
struct AgriDroneSprayMission;
struct TanneryHideCuringLot;
struct TextileDyeHouseMillBatch;
struct GeotechSoilCoreSurveyJob;
struct AquacultureHatcheryBatch;
struct NutKernelExportRoastLot;
struct EdibleOilRefineryBatch;
struct PrecisionDripIrrigationProject;
struct EdibleOilMillBatch;
struct CertifiedHybridSeedLot;
struct FortifiedFlourMillBatch;
struct HvTransformerServiceJob;
struct CamelMilkSprayDryLot;
struct CottonGinneryExportLot;
struct LivestockVetVaccinationJob;
struct ThermalBoilerLaggingProject;
struct TeaFactoryAuctionLot;
struct CyberSocPentestRetainer;
struct FlowerColdChainExportLot;
struct ApiaryHoneyExportBatch;
struct GeothermalWellheadServiceJob;

} // namespace zuvenika
