#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

class AgroVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by AgroVault.
ZUVENIKA_FACE_RECORD(AgroVault, BakeryKitchenYieldBatch);
ZUVENIKA_FACE_RECORD(AgroVault, CooperativeDailyWeighmentRecord);
ZUVENIKA_FACE_RECORD(AgroVault, ThirdPartyPalletStorageLot);
ZUVENIKA_FACE_RECORD(AgroVault, FloricultureExportPackBatch);
ZUVENIKA_FACE_RECORD(AgroVault, VeterinaryVaccinationCard);
ZUVENIKA_FACE_RECORD(AgroVault, PaygoAssetTokenAccount);
ZUVENIKA_FACE_RECORD(AgroVault, SawmillRecoveryKilnBatch);
ZUVENIKA_FACE_RECORD(AgroVault, GrainMillingTollAndBranRun);
ZUVENIKA_FACE_RECORD(AgroVault, FactoryProduceGradingTicket);
ZUVENIKA_FACE_RECORD(AgroVault, LivestockFeedlotFcrBatch);
ZUVENIKA_FACE_RECORD(AgroVault, FisheryCatchLandingFilletBatch);
ZUVENIKA_FACE_RECORD(AgroVault, CoffeeRoasteryBatchRun);
ZUVENIKA_FACE_RECORD(AgroVault, ApiaryHoneyExtractionBatch);
ZUVENIKA_FACE_RECORD(AgroVault, DairyChillingMilkIntake);
ZUVENIKA_FACE_RECORD(AgroVault, AuctionConsignmentLot);
ZUVENIKA_FACE_RECORD(AgroVault, SeedlingNurseryTrayBatch);
ZUVENIKA_FACE_RECORD(AgroVault, AgriDroneSprayMission);
ZUVENIKA_FACE_RECORD(AgroVault, TanneryHideCuringLot);
ZUVENIKA_FACE_RECORD(AgroVault, TextileDyeHouseMillBatch);
ZUVENIKA_FACE_RECORD(AgroVault, GeotechSoilCoreSurveyJob);
ZUVENIKA_FACE_RECORD(AgroVault, AquacultureHatcheryBatch);
ZUVENIKA_FACE_RECORD(AgroVault, NutKernelExportRoastLot);
ZUVENIKA_FACE_RECORD(AgroVault, EdibleOilRefineryBatch);
ZUVENIKA_FACE_RECORD(AgroVault, PrecisionDripIrrigationProject);
ZUVENIKA_FACE_RECORD(AgroVault, EdibleOilMillBatch);
ZUVENIKA_FACE_RECORD(AgroVault, CertifiedHybridSeedLot);
ZUVENIKA_FACE_RECORD(AgroVault, FortifiedFlourMillBatch);
ZUVENIKA_FACE_RECORD(AgroVault, HvTransformerServiceJob);
ZUVENIKA_FACE_RECORD(AgroVault, CamelMilkSprayDryLot);
ZUVENIKA_FACE_RECORD(AgroVault, CottonGinneryExportLot);
ZUVENIKA_FACE_RECORD(AgroVault, LivestockVetVaccinationJob);
ZUVENIKA_FACE_RECORD(AgroVault, ThermalBoilerLaggingProject);
ZUVENIKA_FACE_RECORD(AgroVault, TeaFactoryAuctionLot);
ZUVENIKA_FACE_RECORD(AgroVault, CyberSocPentestRetainer);
ZUVENIKA_FACE_RECORD(AgroVault, FlowerColdChainExportLot);
ZUVENIKA_FACE_RECORD(AgroVault, ApiaryHoneyExportBatch);
ZUVENIKA_FACE_RECORD(AgroVault, GeothermalWellheadServiceJob);

} // namespace zuvenika
