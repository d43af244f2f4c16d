// Every name the industry families are called by, taken by address: a missing or misspelt member,
// getter, operation, reader or writer fails to compile. Each family adds its lines here.
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"

#include <QTest>

using namespace zuvenika;

namespace {

template <typename... T>
constexpr int named(T...)
{
    return int(sizeof...(T));
}

// The records' members, in their writer's order.
constexpr int kRecordMembers = named(
    &HotelGuestRoomFolio::id, &HotelGuestRoomFolio::tenant_id, &HotelGuestRoomFolio::folio_number,
    &HotelGuestRoomFolio::room_number, &HotelGuestRoomFolio::guest_full_name,
    &HotelGuestRoomFolio::guest_id_or_passport, &HotelGuestRoomFolio::nights_stayed,
    &HotelGuestRoomFolio::nightly_room_rate, &HotelGuestRoomFolio::room_service_charges,
    &HotelGuestRoomFolio::deposit_paid, &HotelGuestRoomFolio::deposit_receipt_number,
    &HotelGuestRoomFolio::settlement_invoice_number, &HotelGuestRoomFolio::status, &HotelGuestRoomFolio::currency,
    &HotelGuestRoomFolio::created_at,
    &ReadyMixConcreteBatchTicket::id, &ReadyMixConcreteBatchTicket::tenant_id,
    &ReadyMixConcreteBatchTicket::ticket_number, &ReadyMixConcreteBatchTicket::project_site_name,
    &ReadyMixConcreteBatchTicket::mix_strength_grade, &ReadyMixConcreteBatchTicket::measured_slump_mm,
    &ReadyMixConcreteBatchTicket::dispatched_volume_cubic_m, &ReadyMixConcreteBatchTicket::rate_per_cubic_m,
    &ReadyMixConcreteBatchTicket::pump_hire_addon, &ReadyMixConcreteBatchTicket::measured_28_day_cube_mpa,
    &ReadyMixConcreteBatchTicket::invoice_doc_number, &ReadyMixConcreteBatchTicket::status,
    &ReadyMixConcreteBatchTicket::currency, &ReadyMixConcreteBatchTicket::created_at,
    &QuarryBlastingOperationJob::id, &QuarryBlastingOperationJob::tenant_id,
    &QuarryBlastingOperationJob::blast_job_number, &QuarryBlastingOperationJob::quarry_or_mine_operator,
    &QuarryBlastingOperationJob::drill_and_emulsion_spec, &QuarryBlastingOperationJob::emulsion_kg_detonated,
    &QuarryBlastingOperationJob::rate_per_kg_blasted, &QuarryBlastingOperationJob::drilling_and_seismo_monitor_fee,
    &QuarryBlastingOperationJob::peak_vibration_mm_per_sec, &QuarryBlastingOperationJob::licensed_blaster_permit_ref,
    &QuarryBlastingOperationJob::invoice_doc_number, &QuarryBlastingOperationJob::status,
    &QuarryBlastingOperationJob::currency, &QuarryBlastingOperationJob::created_at,
    &AudiologyHearingAidOrder::id, &AudiologyHearingAidOrder::tenant_id,
    &AudiologyHearingAidOrder::audiology_order_number, &AudiologyHearingAidOrder::patient_or_ent_clinic_name,
    &AudiologyHearingAidOrder::aid_model_and_fitting_spec, &AudiologyHearingAidOrder::devices_dispensed,
    &AudiologyHearingAidOrder::price_per_hearing_aid, &AudiologyHearingAidOrder::audiogram_and_rem_fitting_fee,
    &AudiologyHearingAidOrder::calibrated_audiogram_signed, &AudiologyHearingAidOrder::audiologist_reg_ref,
    &AudiologyHearingAidOrder::receipt_doc_number, &AudiologyHearingAidOrder::status,
    &AudiologyHearingAidOrder::currency, &AudiologyHearingAidOrder::created_at,
    &VsatSatelliteBackhaulJob::id, &VsatSatelliteBackhaulJob::tenant_id, &VsatSatelliteBackhaulJob::sat_link_number,
    &VsatSatelliteBackhaulJob::enterprise_or_mine_site_client, &VsatSatelliteBackhaulJob::dish_and_modem_rf_spec,
    &VsatSatelliteBackhaulJob::terminals_installed, &VsatSatelliteBackhaulJob::fee_per_terminal_installed,
    &VsatSatelliteBackhaulJob::rf_alignment_and_cak_fee, &VsatSatelliteBackhaulJob::rf_link_margin_db,
    &VsatSatelliteBackhaulJob::cak_frequency_license_ref, &VsatSatelliteBackhaulJob::receipt_doc_number,
    &VsatSatelliteBackhaulJob::status, &VsatSatelliteBackhaulJob::currency, &VsatSatelliteBackhaulJob::created_at);

// The store's members with their signatures.
std::vector<HotelGuestRoomFolio> (VaultDatabase::*const kGetFolios)(const QString&) const =
    &HospitalityVault::getHotelRoomFolios;
bool (VaultDatabase::*const kCheckIn)(const QString&, HotelGuestRoomFolio&,
                                      QString*) = &HospitalityVault::checkInHotelGuestFolio;
bool (VaultDatabase::*const kNightAudit)(const QString&, const QString&, int, double,
                                         QString*) = &HospitalityVault::postHotelNightAuditOrCharge;
bool (VaultDatabase::*const kCheckout)(const QString&, const QString&, const QString&, FinancialDocument*,
                                       QString*) = &HospitalityVault::checkoutHotelGuestFolio;
std::vector<ReadyMixConcreteBatchTicket> (VaultDatabase::*const kGetTickets)(const QString&) const =
    &ConstructionVault::getReadyMixConcreteTickets;
bool (VaultDatabase::*const kDispatch)(const QString&, ReadyMixConcreteBatchTicket&, FinancialDocument*,
                                       QString*) = &ConstructionVault::dispatchReadyMixBatchWithSlumpGate;
std::vector<QuarryBlastingOperationJob> (VaultDatabase::*const kGetBlasts)(const QString&) const =
    &ConstructionVault::getQuarryBlastingOperationJobs;
bool (VaultDatabase::*const kBlast)(const QString&, QuarryBlastingOperationJob&, bool, FinancialDocument*,
                                    QString*) = &ConstructionVault::verifySeismoAndInvoiceQuarryBlast;
std::vector<AudiologyHearingAidOrder> (VaultDatabase::*const kGetAids)(const QString&) const =
    &HealthVault::getAudiologyHearingAidOrders;
bool (VaultDatabase::*const kAid)(const QString&, AudiologyHearingAidOrder&, bool, const QString&, FinancialDocument*,
                                  QString*) = &HealthVault::verifyAudiogramAndBillHearingAid;
std::vector<VsatSatelliteBackhaulJob> (VaultDatabase::*const kGetLinks)(const QString&) const =
    &ServicesVault::getVsatSatelliteBackhaulJobs;
bool (VaultDatabase::*const kLink)(const QString&, VsatSatelliteBackhaulJob&, bool, const QString&, FinancialDocument*,
                                   QString*) = &ServicesVault::verifyRfMarginAndBillVsat;

// The operations that post journals, bills, stock and serial units, with their signatures.
bool (VaultDatabase::*const kReceiveConsignment)(const QString&, ConsignmentInBatch&,
                                                 QString*) = &WarehouseVault::receiveConsignmentInStock;
bool (VaultDatabase::*const kSettleConsignment)(const QString&, const QString&, double, const QString&, ExpenseBill*,
                                                QString*) = &WarehouseVault::settleConsignmentInSoldUnits;
bool (VaultDatabase::*const kRegisterBond)(const QString&, TenderBondGuaranteeRecord&, double, ExpenseBill*,
                                           QString*) = &ConstructionVault::registerTenderBondGuarantee;
bool (VaultDatabase::*const kReleaseBond)(const QString&, const QString&,
                                          QString*) = &ConstructionVault::releaseTenderBondGuarantee;
bool (VaultDatabase::*const kCut)(const QString&, DimensionalCutOrderRecord&, const QString&, FinancialDocument*,
                                  QString*) = &ConstructionVault::recordDimensionalCutOrder;
bool (VaultDatabase::*const kIssuePledge)(const QString&, CollateralPledgeTicket&, const QString&, JournalEntry*,
                                          QString*) = &WarehouseVault::issueCollateralPledgeTicket;
bool (VaultDatabase::*const kClosePledge)(const QString&, const QString&, const QString&, const QString&,
                                          FinancialDocument*, QString*) = &WarehouseVault::redeemOrForfeitPledgeTicket;
bool (VaultDatabase::*const kBake)(const QString&, BakeryKitchenYieldBatch&,
                                   QString*) = &AgroVault::logBakeryKitchenYieldBatch;
bool (VaultDatabase::*const kMarkdown)(const QString&, const QString&, const QString&, double,
                                       QString*) = &AgroVault::applyBakeryEveningMarkdownOrClose;
bool (VaultDatabase::*const kIntake)(const QString&, CarWashBayQueueTicket&,
                                     QString*) = &HospitalityVault::intakeCarWashBayTicket;
bool (VaultDatabase::*const kWashCheckout)(const QString&, const QString&, const QString&, FinancialDocument*,
                                           ExpenseBill*, QString*) = &HospitalityVault::completeCarWashBayCheckout;
bool (VaultDatabase::*const kWeigh)(const QString&, CooperativeDailyWeighmentRecord&,
                                    QString*) = &AgroVault::recordCooperativeDailyWeighment;
bool (VaultDatabase::*const kPayFarmer)(const QString&, const QString&, const QString&, ExpenseBill*,
                                        QString*) = &AgroVault::settleCooperativeFarmerPayout;
bool (VaultDatabase::*const kSellPass)(const QString&, PrepaidSessionPunchPass&, const QString&, FinancialDocument*,
                                       QString*) = &HealthVault::sellPrepaidSessionPunchPass;
bool (VaultDatabase::*const kPunch)(const QString&, const QString&, const QString&, JournalEntry*,
                                    QString*) = &HealthVault::redeemPrepaidSessionPunch;
bool (VaultDatabase::*const kMeter)(const QString&, EquipmentRuntimeMeterLog&, bool, double, ExpenseBill*,
                                    QString*) = &EnergyVault::recordEquipmentRuntimeMeterLog;
constexpr int kPostingFamilyNames = named(
    &consignmentInBatchFromJson, &consignmentInBatchToJson, &tenderBondGuaranteeRecordFromJson,
    &tenderBondGuaranteeRecordToJson, &dimensionalCutOrderRecordFromJson, &dimensionalCutOrderRecordToJson,
    &collateralPledgeTicketFromJson, &collateralPledgeTicketToJson, &bakeryKitchenYieldBatchFromJson,
    &bakeryKitchenYieldBatchToJson, &carWashBayQueueTicketFromJson, &carWashBayQueueTicketToJson,
    &cooperativeDailyWeighmentRecordFromJson, &cooperativeDailyWeighmentRecordToJson, &prepaidSessionPunchPassFromJson,
    &prepaidSessionPunchPassToJson, &equipmentRuntimeMeterLogFromJson, &equipmentRuntimeMeterLogToJson,
    &WarehouseVault::getConsignmentInBatches, &ConstructionVault::getTenderBondGuarantees,
    &ConstructionVault::getDimensionalCutOrders, &WarehouseVault::getCollateralPledgeTickets,
    &AgroVault::getBakeryKitchenYieldBatches, &AgroVault::getCooperativeWeighments,
    &HealthVault::getPrepaidSessionPunchPasses, &EnergyVault::getEquipmentRuntimeMeterLogs);

// The readers and writers, the gate queries and the samples.
constexpr int kFreeFunctions = named(
    &hotelGuestRoomFolioFromJson, &hotelGuestRoomFolioToJson, &readyMixConcreteBatchTicketFromJson,
    &readyMixConcreteBatchTicketToJson, &quarryBlastingOperationJobFromJson, &quarryBlastingOperationJobToJson,
    &audiologyHearingAidOrderFromJson, &audiologyHearingAidOrderToJson, &vsatSatelliteBackhaulJobFromJson,
    &vsatSatelliteBackhaulJobToJson, &hotelFolioGross,
    static_cast<bool (*)(const HotelGuestRoomFolio&)>(&industry::passesGate),
    static_cast<bool (*)(const ReadyMixConcreteBatchTicket&)>(&industry::passesGate),
    static_cast<bool (*)(const QuarryBlastingOperationJob&)>(&industry::passesGate),
    static_cast<bool (*)(const AudiologyHearingAidOrder&)>(&industry::passesGate),
    static_cast<bool (*)(const VsatSatelliteBackhaulJob&)>(&industry::passesGate),
    static_cast<QString (*)(const QuarryBlastingOperationJob&)>(&industry::referenceSample),
    static_cast<QString (*)(const AudiologyHearingAidOrder&)>(&industry::referenceSample),
    static_cast<QString (*)(const VsatSatelliteBackhaulJob&)>(&industry::referenceSample));

// The families that receipt and invoice their tickets, with their signatures.
bool (VaultDatabase::*const kIntakeTag)(const QString&, LaundryGarmentTicket&, const QString&, FinancialDocument*,
                                        QString*) = &HospitalityVault::intakeLaundryGarmentTicket;
bool (VaultDatabase::*const kAdvanceTag)(const QString&, const QString&, const QString&, const QString&, const QString&,
                                         FinancialDocument*, QString*) = &HospitalityVault::advanceLaundryTicketStatus;
bool (VaultDatabase::*const kDispatchWaybill)(const QString&, CargoParcelWaybill&, const QString&, FinancialDocument*,
                                              QString*) = &TransportVault::dispatchCargoParcelWaybill;
bool (VaultDatabase::*const kMoveWaybill)(const QString&, const QString&, const QString&,
                                          QString*) = &TransportVault::updateCargoWaybillStatus;
bool (VaultDatabase::*const kBookBanquet)(const QString&, BanquetEventOrderRecord&, const QString&, FinancialDocument*,
                                          QString*) = &HospitalityVault::bookBanquetEventOrder;
bool (VaultDatabase::*const kSettleBanquet)(const QString&, const QString&, const QString&,
                                            QString*) = &HospitalityVault::settleBanquetEventBalance;
bool (VaultDatabase::*const kEnrolLease)(const QString&, PropertyLeaseUnitRecord&,
                                         QString*) = &ConstructionVault::enrollPropertyLeaseUnit;
bool (VaultDatabase::*const kRentRoll)(const QString&, const QString&, int*,
                                       double*) = &ConstructionVault::billPropertyRentRollMonth;
bool (VaultDatabase::*const kEscalate)(const QString&, const QString&,
                                       QString*) = &ConstructionVault::applyAnnualLeaseEscalation;
bool (VaultDatabase::*const kOpenCard)(const QString&, TailoringMeasurementFittingCard&,
                                       QString*) = &HospitalityVault::createTailoringFittingCard;
bool (VaultDatabase::*const kCollectCard)(const QString&, const QString&, const QString&, const QString&,
                                          FinancialDocument*,
                                          QString*) = &HospitalityVault::advanceOrCollectTailoringCard;
constexpr int kTicketFamilyNames =
    named(&laundryGarmentTicketFromJson, &laundryGarmentTicketToJson, &cargoParcelWaybillFromJson,
          &cargoParcelWaybillToJson, &banquetEventOrderRecordFromJson, &banquetEventOrderRecordToJson,
          &propertyLeaseUnitRecordFromJson, &propertyLeaseUnitRecordToJson, &tailoringMeasurementFittingCardFromJson,
          &tailoringMeasurementFittingCardToJson, &fxBureauCounterDealFromJson, &fxBureauCounterDealToJson,
          &HospitalityVault::getLaundryGarmentTickets, &TransportVault::getCargoParcelWaybills,
          &HospitalityVault::getBanquetEventOrders, &ConstructionVault::getPropertyLeaseUnits,
          &HospitalityVault::getTailoringFittingCards, &VaultCore::getFxBureauCounterDeals, &cargoChargeableWeight,
          &cargoFreightAmount, &banquetEventTotal, &propertyMonthlyCharge);
// The families that bill their files and lots: operations with their signatures, then
// readers, writers and getters.
bool (VaultDatabase::*const kOpenClearing)(const QString&, ClearingForwardingDemurrageJob&,
                                           QString*) = &HealthVault::openClearingForwardingJob;
bool (VaultDatabase::*const kBillClearing)(const QString&, const QString&, int, FinancialDocument*,
                                           QString*) = &HealthVault::clearAndBillContainerJob;
bool (VaultDatabase::*const kAdmitCase)(const QString&, FuneralParlourCaseRecord&,
                                        QString*) = &HospitalityVault::intakeFuneralParlourCase;
bool (VaultDatabase::*const kContribute)(const QString&, const QString&, double, bool, const QString&,
                                         FinancialDocument*,
                                         QString*) = &HospitalityVault::recordFuneralContributionOrRelease;
bool (VaultDatabase::*const kQuoteBooklist)(const QString&, SchoolBooklistBundleQuote&,
                                            QString*) = &HospitalityVault::createSchoolBooklistQuote;
bool (VaultDatabase::*const kConvertBooklist)(const QString&, const QString&, const QString&, FinancialDocument*,
                                              QString*) = &HospitalityVault::convertSchoolBooklistToSale;
bool (VaultDatabase::*const kWeighTipper)(const QString&, WeighbridgeTonnageTicket&, const QString&, FinancialDocument*,
                                          QString*) = &ConstructionVault::issueWeighbridgeTonnageTicket;
bool (VaultDatabase::*const kEstimatePrint)(const QString&, PrintingPressJobEstimate&,
                                            QString*) = &ServicesVault::createPrintingPressEstimate;
bool (VaultDatabase::*const kApproveOrBillPrint)(const QString&, const QString&, const QString&, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &ServicesVault::approveOrBillPrintingPressJob;
bool (VaultDatabase::*const kStoreLot)(const QString&, ThirdPartyPalletStorageLot&,
                                       QString*) = &AgroVault::intakeThirdPartyStorageLot;
bool (VaultDatabase::*const kReleaseLot)(const QString&, const QString&, int, FinancialDocument*,
                                         QString*) = &AgroVault::releaseAndBillThirdPartyStorageLot;
bool (VaultDatabase::*const kEnrolLearner)(const QString&, DrivingPracticalLogbookCard&, const QString&,
                                           FinancialDocument*,
                                           QString*) = &HospitalityVault::enrollDrivingLearnerLogbook;
bool (VaultDatabase::*const kLogLessons)(const QString&, const QString&, int, double, bool, const QString&,
                                         FinancialDocument*,
                                         QString*) = &HospitalityVault::logPracticalLessonsOrClearExam;
constexpr int kBillingFamilyNames = named(
    &clearingForwardingDemurrageJobFromJson, &clearingForwardingDemurrageJobToJson, &funeralParlourCaseRecordFromJson,
    &funeralParlourCaseRecordToJson, &schoolBooklistBundleQuoteFromJson, &schoolBooklistBundleQuoteToJson,
    &weighbridgeTonnageTicketFromJson, &weighbridgeTonnageTicketToJson, &printingPressJobEstimateFromJson,
    &printingPressJobEstimateToJson, &thirdPartyPalletStorageLotFromJson, &thirdPartyPalletStorageLotToJson,
    &drivingPracticalLogbookCardFromJson, &drivingPracticalLogbookCardToJson, &HealthVault::getClearingForwardingJobs,
    &HospitalityVault::getFuneralParlourCases, &HospitalityVault::getSchoolBooklistQuotes,
    &ConstructionVault::getWeighbridgeTonnageTickets, &ServicesVault::getPrintingPressEstimates,
    &AgroVault::getThirdPartyStorageLots, &HospitalityVault::getDrivingPracticalLogbooks);
// The families billed in one step.
bool (VaultDatabase::*const kReconcileShift)(const QString&, WaterKioskAndBowserShiftLog&, const QString&,
                                             FinancialDocument*,
                                             QString*) = &EnergyVault::reconcileWaterKioskAndBowserShift;
bool (VaultDatabase::*const kDrillBorehole)(const QString&, BoreholeDrillingDepthJob&, bool, FinancialDocument*,
                                            QString*) = &EnergyVault::openOrBillBoreholeDrillingJob;
bool (VaultDatabase::*const kFumigate)(const QString&, FumigationComplianceSchedule&, const QDate&, FinancialDocument*,
                                       QString*) = &WarehouseVault::issueFumigationCertificateAndInvoice;
bool (VaultDatabase::*const kSplitDental)(const QString&, DentalToothChartProcedure&, const QString&, const QString&,
                                          FinancialDocument*, FinancialDocument*,
                                          QString*) = &HealthVault::recordDentalProcedureWithSplitCover;
bool (VaultDatabase::*const kClearManifest)(const QString&, SafariVesselTourManifest&, const QString&,
                                            FinancialDocument*,
                                            QString*) = &TransportVault::bookAndClearSafariVesselManifest;
bool (VaultDatabase::*const kBillHire)(const QString&, HeavyPlantWetDryHireContract&, FinancialDocument*,
                                       QString*) = &TransportVault::closeAndBillHeavyPlantHireContract;
bool (VaultDatabase::*const kSettleRider)(const QString&, RiderCodRemittanceSheet&, const QString&, FinancialDocument*,
                                          QString*) = &TransportVault::reconcileRiderCodAndSettleMerchant;
constexpr int kOneStepFamilyNames =
    named(&waterKioskAndBowserShiftLogFromJson, &waterKioskAndBowserShiftLogToJson, &boreholeDrillingDepthJobFromJson,
          &boreholeDrillingDepthJobToJson, &fumigationComplianceScheduleFromJson, &fumigationComplianceScheduleToJson,
          &dentalToothChartProcedureFromJson, &dentalToothChartProcedureToJson, &safariVesselTourManifestFromJson,
          &safariVesselTourManifestToJson, &heavyPlantWetDryHireContractFromJson, &heavyPlantWetDryHireContractToJson,
          &riderCodRemittanceSheetFromJson, &riderCodRemittanceSheetToJson, &EnergyVault::getWaterKioskShiftLogs,
          &EnergyVault::getBoreholeDrillingJobs, &WarehouseVault::getFumigationComplianceSchedules,
          &HealthVault::getDentalToothChartProcedures, &TransportVault::getSafariVesselTourManifests,
          &TransportVault::getHeavyPlantHireContracts, &TransportVault::getRiderCodRemittances);
// The families billed in one step: operations with their signatures, then readers, writers,
// getters and their own functions.
bool (VaultDatabase::*const kVendToken)(const QString&, PrepaidSubMeterTokenVend&, const QString&, FinancialDocument*,
                                        QString*) = &EnergyVault::vendPrepaidElectricityToken;
bool (VaultDatabase::*const kGradeFlowers)(const QString&, FloricultureExportPackBatch&, FinancialDocument*,
                                           QString*) = &AgroVault::gradeAndInvoiceFloricultureExportBatch;
bool (VaultDatabase::*const kBillTransfer)(const QString&, AmbulanceDispatchTransferCase&, const QString&,
                                           FinancialDocument*,
                                           QString*) = &HealthVault::dispatchAndBillAmbulanceTransfer;
bool (VaultDatabase::*const kSettleExit)(const QString&, CarParkBarrierTicket&, const QString&, FinancialDocument*,
                                         QString*) = &HospitalityVault::settleCarParkBarrierExit;
bool (VaultDatabase::*const kLogSkips)(const QString&, WasteSkipDisposalManifest&, bool, FinancialDocument*,
                                       QString*) = &ConstructionVault::logAndInvoiceWasteSkipDisposal;
bool (VaultDatabase::*const kGateOut)(const QString&, ContainerDepotDemurrageStay&, bool, const QString&,
                                      FinancialDocument*, QString*) = &TransportVault::releaseContainerAndBillDemurrage;
constexpr int kMeteredAndBilledFamilyNames = named(
    &prepaidSubMeterTokenVendFromJson, &prepaidSubMeterTokenVendToJson, &EnergyVault::getPrepaidSubMeterTokenVends,
    &meterVendKwh, &meterTokenDigits, &floricultureExportPackBatchFromJson, &floricultureExportPackBatchToJson,
    &AgroVault::getFloricultureExportBatches, &flowerExportStems, &flowerExportBoxes,
    &ambulanceDispatchTransferCaseFromJson, &ambulanceDispatchTransferCaseToJson,
    &HealthVault::getAmbulanceDispatchCases, &ambulanceTariffTotal, &carParkBarrierTicketFromJson,
    &carParkBarrierTicketToJson, &HospitalityVault::getCarParkBarrierTickets, &carParkBilledHours, &carParkBarrierFee,
    &wasteSkipDisposalManifestFromJson, &wasteSkipDisposalManifestToJson, &ConstructionVault::getWasteSkipManifests,
    &wasteSkipSwapsBilled, &wasteSkipTippingCharge, &wasteSkipAmount, &containerDepotDemurrageStayFromJson,
    &containerDepotDemurrageStayToJson, &TransportVault::getContainerDepotDemurrageStays, &containerChargeableDays,
    &containerGateOutAmount);
// The logs and custody registers, and the families that mint keyed codes.
bool (VaultDatabase::*const kLogColdReading)(const QString&, ColdChainTempLog&,
                                             QString*) = &WarehouseVault::recordColdChainTempLog;
constexpr int kColdChainNames = named(&coldChainTempLogFromJson, &coldChainTempLogToJson,
                                      &WarehouseVault::getColdChainTempLogs, &coldChainExcursion);
bool (VaultDatabase::*const kRegisterRx)(const QString&, RegulatedPrescriptionRecord&,
                                         QString*) = &HealthVault::registerPrescriptionDispense;
bool (VaultDatabase::*const kRefillRx)(const QString&, const QString&,
                                       QString*) = &HealthVault::dispensePrescriptionRefill;
constexpr int kPrescriptionNames = named(&regulatedPrescriptionRecordFromJson, &regulatedPrescriptionRecordToJson,
                                         &HealthVault::getRegulatedPrescriptions, &prescriptionFillsLeft);
bool (VaultDatabase::*const kRecordDip)(const QString&, BulkTankDipReconciliation&,
                                        QString*) = &EnergyVault::recordBulkTankDipReconciliation;
constexpr int kTankDipNames = named(&bulkTankDipReconciliationFromJson, &bulkTankDipReconciliationToJson,
                                    &EnergyVault::getBulkTankDipLogs, &tankDipExpectedLiters, &tankDipShrinkage);
bool (VaultDatabase::*const kRegisterVessel)(const QString&, SerializedCylinderAssetRecord&,
                                             QString*) = &EnergyVault::registerSerializedCylinderVessel;
bool (VaultDatabase::*const kMoveVessel)(const QString&, const QString&, const QString&, const QString&,
                                         QString*) = &EnergyVault::dispatchOrReturnCylinderVessel;
constexpr int kCylinderNames =
    named(&serializedCylinderAssetRecordFromJson, &serializedCylinderAssetRecordToJson,
          &EnergyVault::getSerializedCylinderFleet, &SerializedCylinderAssetRecord::last_hydro_cert_ref);
bool (VaultDatabase::*const kVaccinate)(const QString&, VeterinaryVaccinationCard&, const QString&, FinancialDocument*,
                                        QString*) = &AgroVault::recordVeterinaryVaccinationCard;
constexpr int kVaccinationNames =
    named(&veterinaryVaccinationCardFromJson, &veterinaryVaccinationCardToJson,
          &AgroVault::getVeterinaryVaccinationCards, &VeterinaryVaccinationCard::safeMilkMeatDate);
bool (VaultDatabase::*const kSignFiscal)(const QString&, StatutoryFiscalQueueEntry&, bool,
                                         QString*) = &ServicesVault::enqueueOrSignFiscalInvoice;
bool (VaultDatabase::*const kRetryFiscal)(const QString&, int*,
                                          QString*) = &ServicesVault::retryOfflineFiscalQueueBatch;
constexpr int kFiscalQueueNames = named(&statutoryFiscalQueueEntryFromJson, &statutoryFiscalQueueEntryToJson,
                                        &ServicesVault::getStatutoryFiscalQueue);
bool (VaultDatabase::*const kEnrolPaygo)(const QString&, PaygoAssetTokenAccount&, const QString&, FinancialDocument*,
                                         QString*) = &AgroVault::enrollPaygoAssetAccount;
bool (VaultDatabase::*const kTopUpPaygo)(const QString&, const QString&, double, const QString&, QString*,
                                         FinancialDocument*, QString*) = &AgroVault::topUpPaygoInstallmentAndMintToken;
QString (*const kMintToken)(const QString&, const QString&, bool, double, const QByteArray&) = &mintPaygoToken;
constexpr int kPaygoNames =
    named(&paygoAssetTokenAccountFromJson, &paygoAssetTokenAccountToJson, &AgroVault::getPaygoAssetAccounts);

// The contracts billed by month, the passes and the instalment plans: each family's reader, writer,
// getter and operations.
constexpr int kGuardPostNames = named(&securityGuardPostContractFromJson, &securityGuardPostContractToJson,
                                      &WarehouseVault::getSecurityGuardPostContracts);
bool (VaultDatabase::*const kEnrolPost)(const QString&, SecurityGuardPostContract&,
                                        QString*) = &WarehouseVault::enrollSecurityGuardPostContract;
bool (VaultDatabase::*const kBillPosts)(const QString&, const QString&, int*,
                                        double*) = &WarehouseVault::billSecurityGuardPostsMonth;

constexpr int kFranchiseRoyaltyNames = named(&franchiseRoyaltyContractFromJson, &franchiseRoyaltyContractToJson,
                                             &ServicesVault::getFranchiseRoyaltyContracts);
bool (VaultDatabase::*const kEnrolFranchise)(const QString&, FranchiseRoyaltyContract&,
                                             QString*) = &ServicesVault::enrollOrUpdateFranchiseRoyaltyContract;
bool (VaultDatabase::*const kBillRoyalties)(const QString&, const QString&, int*,
                                            double*) = &ServicesVault::billFranchiseRoyaltiesMonth;

constexpr int kIspFiberNames =
    named(&ispFiberSubscriberAccountFromJson, &ispFiberSubscriberAccountToJson, &ServicesVault::getIspFiberSubscribers);
bool (VaultDatabase::*const kEnrolSubscriber)(const QString&, IspFiberSubscriberAccount&, const QString&,
                                              FinancialDocument*, QString*) = &ServicesVault::enrollIspFiberSubscriber;
bool (VaultDatabase::*const kBillOrToggle)(const QString&, const QString&, const QString&, bool, int*, double*,
                                           QString*) = &ServicesVault::billIspSubscribersOrToggleSuspension;

constexpr int kGymCoworkNames =
    named(&gymCoworkAccessPassFromJson, &gymCoworkAccessPassToJson, &HospitalityVault::getGymCoworkAccessPasses);
bool (VaultDatabase::*const kSellGymPass)(const QString&, GymCoworkAccessPass&, const QString&, FinancialDocument*,
                                          QString*) = &HospitalityVault::enrollGymCoworkAccessPass;
bool (VaultDatabase::*const kTurnstile)(const QString&, const QString&, int, bool, const QDate&,
                                        QString*) = &HospitalityVault::freezeExtendOrCheckGymTurnstile;

constexpr int kEquipmentAmcNames =
    named(&equipmentAmcSlaContractFromJson, &equipmentAmcSlaContractToJson, &EnergyVault::getEquipmentAmcSlaContracts);
bool (VaultDatabase::*const kEnrolAmc)(const QString&, EquipmentAmcSlaContract&, FinancialDocument*,
                                       QString*) = &EnergyVault::enrollAndBillEquipmentAmcContract;
bool (VaultDatabase::*const kLogVisit)(const QString&, const QString&, bool, double,
                                       QString*) = &EnergyVault::logAmcPreventiveVisitOrCallout;

constexpr int kStudentHostelNames = named(&studentHostelRoomAllocationFromJson, &studentHostelRoomAllocationToJson,
                                          &HospitalityVault::getStudentHostelAllocations);
bool (VaultDatabase::*const kAllocateBed)(const QString&, StudentHostelRoomAllocation&, const QString&,
                                          FinancialDocument*,
                                          QString*) = &HospitalityVault::allocateHostelBedAndBillSemester;
bool (VaultDatabase::*const kClearRoom)(const QString&, const QString&, const QString&, double, const QString&,
                                        FinancialDocument*,
                                        QString*) = &HospitalityVault::clearHostelRoomAndSettleCaution;

constexpr int kLandSubdivisionNames =
    named(&landSubdivisionPlotSaleFromJson, &landSubdivisionPlotSaleToJson, &ConstructionVault::getLandPlotSales);
bool (VaultDatabase::*const kOpenPlot)(const QString&, LandSubdivisionPlotSale&, const QString&, FinancialDocument*,
                                       QString*) = &ConstructionVault::openLandPlotSaleAndReceiptDeposit;
bool (VaultDatabase::*const kPayPlot)(const QString&, const QString&, double, const QString&, const QString&, bool,
                                      const QString&, FinancialDocument*,
                                      QString*) = &ConstructionVault::recordPlotInstallmentOrTransferTitleDeed;

constexpr int kEventTicketingNames = named(&eventTicketingCampaignLedgerFromJson, &eventTicketingCampaignLedgerToJson,
                                           &HospitalityVault::getEventTicketingCampaigns);
bool (VaultDatabase::*const kOpenCampaign)(const QString&, EventTicketingCampaignLedger&,
                                           QString*) = &HospitalityVault::createEventTicketingCampaign;
bool (VaultDatabase::*const kSellTickets)(const QString&, const QString&, int, int, int, bool, const QString&,
                                          FinancialDocument*,
                                          QString*) = &HospitalityVault::sellAndRedeemEventTicketsOrSettlePromoter;

// The families that pay suppliers and take goods into stock: operations with their signatures,
// then readers, writers, getters and the gate queries.
bool (VaultDatabase::*const kLogKiln)(const QString&, SawmillRecoveryKilnBatch&,
                                      QString*) = &AgroVault::logSawmillRecoveryBatch;
bool (VaultDatabase::*const kProbeKiln)(const QString&, const QString&, double, bool,
                                        QString*) = &AgroVault::updateKilnMoistureOrReleaseToYard;
bool (VaultDatabase::*const kWeighScrap)(const QString&, ScrapMetalWeighInTicket&, const QString&, ExpenseBill*,
                                         QString*) = &ConstructionVault::weighAndPayoutScrapCollector;
bool (VaultDatabase::*const kMillGrain)(const QString&, GrainMillingTollAndBranRun&, const QString&, FinancialDocument*,
                                        QString*) = &AgroVault::recordGrainMillingTollOrBranRun;
bool (VaultDatabase::*const kGradeProduce)(const QString&, FactoryProduceGradingTicket&, const QString&, ExpenseBill*,
                                           QString*) = &AgroVault::gradeProducePayAdvanceAndAccrueBonus;
bool (VaultDatabase::*const kSettleBonus)(const QString&, const QString&, const QString&, ExpenseBill*,
                                          QString*) = &AgroVault::settleFactoryGrowerBonus;
bool (VaultDatabase::*const kFeedlot)(const QString&, LivestockFeedlotFcrBatch&, bool,
                                      QString*) = &AgroVault::enrollOrHarvestLivestockFcrBatch;
bool (VaultDatabase::*const kLandCatch)(const QString&, FisheryCatchLandingFilletBatch&, const QString&, ExpenseBill*,
                                        QString*) = &AgroVault::weighFishLandingPayoutAndIntakeFillets;
bool (VaultDatabase::*const kRoast)(const QString&, CoffeeRoasteryBatchRun&, bool,
                                    QString*) = &AgroVault::roastAndQcReleaseCoffeeBatch;
bool (VaultDatabase::*const kBottleHoney)(const QString&, ApiaryHoneyExtractionBatch&, bool, const QString&,
                                          ExpenseBill*, QString*) = &AgroVault::extractHoneyQcPayAndBottleStock;
bool (VaultDatabase::*const kChillMilk)(const QString&, DairyChillingMilkIntake&, bool, const QString&, ExpenseBill*,
                                        QString*) = &AgroVault::intakeRawMilkQcPayAndChillStock;
constexpr int kIntakeFamilyNames =
    named(&sawmillRecoveryKilnBatchFromJson, &sawmillRecoveryKilnBatchToJson, &AgroVault::getSawmillKilnBatches,
          &sawmillRecoveryPercent, &scrapMetalWeighInTicketFromJson, &scrapMetalWeighInTicketToJson,
          &ConstructionVault::getScrapMetalWeighInTickets, &scrapNetKg, &grainMillingTollAndBranRunFromJson,
          &grainMillingTollAndBranRunToJson, &AgroVault::getGrainMillingRuns, &grainMillingYieldPercent,
          &factoryProduceGradingTicketFromJson, &factoryProduceGradingTicketToJson,
          &AgroVault::getFactoryProduceGradingTickets, &factoryNetKg, &factoryBonus, &livestockFeedlotFcrBatchFromJson,
          &livestockFeedlotFcrBatchToJson, &AgroVault::getLivestockFeedlotBatches, &livestockLiveHarvestKg,
          &livestockFeedConversionRatio, &livestockDressedKg, &fisheryCatchLandingFilletBatchFromJson,
          &fisheryCatchLandingFilletBatchToJson, &AgroVault::getFisheryCatchLandings, &fisheryFilletKg,
          &coffeeRoasteryBatchRunFromJson, &coffeeRoasteryBatchRunToJson, &AgroVault::getCoffeeRoasteryBatches,
          &coffeeRoastPacks, static_cast<bool (*)(const CoffeeRoasteryBatchRun&)>(&industry::passesGate),
          &apiaryHoneyExtractionBatchFromJson, &apiaryHoneyExtractionBatchToJson, &AgroVault::getApiaryHoneyBatches,
          &apiaryHoneyJars, static_cast<bool (*)(const ApiaryHoneyExtractionBatch&)>(&industry::passesGate),
          &dairyChillingMilkIntakeFromJson, &dairyChillingMilkIntakeToJson, &AgroVault::getDairyChillingIntakes,
          &dairyNetChilledLiters, static_cast<bool (*)(const DairyChillingMilkIntake&)>(&industry::passesGate));

// The families opened and then released against a sign-off, a custody or a quality check.
constexpr int kOpticalNames = named(&opticalRefractionLabOrderFromJson, &opticalRefractionLabOrderToJson,
                                    &HealthVault::getOpticalRefractionLabOrders);
bool (VaultDatabase::*const kOpenOptical)(const QString&, OpticalRefractionLabOrder&, const QString&,
                                          FinancialDocument*, QString*) = &HealthVault::openOpticalRefractionLabOrder;
bool (VaultDatabase::*const kDispenseEyewear)(const QString&, const QString&, bool, double, const QString&,
                                              FinancialDocument*,
                                              QString*) = &HealthVault::verifyLensQcAndDispenseEyewear;
constexpr int kCitBagNames = named(&cashInTransitBagManifestFromJson, &cashInTransitBagManifestToJson,
                                   &TransportVault::getCashInTransitBagManifests);
bool (VaultDatabase::*const kDispatchBag)(const QString&, CashInTransitBagManifest&,
                                          QString*) = &TransportVault::dispatchCashInTransitBag;
bool (VaultDatabase::*const kVerifyBag)(const QString&, const QString&, const QString&, double, bool,
                                        FinancialDocument*,
                                        QString*) = &TransportVault::verifyDualCustodyVaultBagAndBill;
constexpr int kBondedLotNames = named(&bondedCustomsWarehouseLotFromJson, &bondedCustomsWarehouseLotToJson,
                                      &TransportVault::getBondedCustomsWarehouseLots, &bondedUnitsRemaining);
bool (VaultDatabase::*const kRegisterBondedLot)(const QString&, BondedCustomsWarehouseLot&,
                                                QString*) = &TransportVault::registerBondedCustomsWarehouseLot;
bool (VaultDatabase::*const kReleaseExBond)(const QString&, const QString&, double, const QString&, FinancialDocument*,
                                            QString*) = &TransportVault::releasePartialExBondCargoAndBill;
constexpr int kLabSpecimenNames = named(&diagnosticLabSpecimenOrderFromJson, &diagnosticLabSpecimenOrderToJson,
                                        &HealthVault::getDiagnosticLabSpecimens, &labResultFlag);
bool (VaultDatabase::*const kRegisterSpecimen)(const QString&, DiagnosticLabSpecimenOrder&, const QString&,
                                               FinancialDocument*,
                                               QString*) = &HealthVault::registerLabSpecimenAndReceipt;
bool (VaultDatabase::*const kReleaseReport)(const QString&, const QString&, double, const QString&,
                                            QString*) = &HealthVault::enterLabResultAndReleaseSignedReport;
constexpr int kSpotCampaignNames =
    named(&advertisingSpotCampaignScheduleFromJson, &advertisingSpotCampaignScheduleToJson,
          &ServicesVault::getAdvertisingSpotCampaigns);
bool (VaultDatabase::*const kBookCampaign)(const QString&, AdvertisingSpotCampaignSchedule&,
                                           QString*) = &ServicesVault::bookAdvertisingSpotCampaign;
bool (VaultDatabase::*const kBillCampaign)(const QString&, const QString&, int, int, bool, FinancialDocument*,
                                           QString*) = &ServicesVault::logAiringAndBillAdvertisingCampaign;

// The families invoiced once their gate is met: members, readers and writers, getters, gate
// queries and samples, and the operations with their signatures.
constexpr int kInvoicedJobNames = named(
    &EvBatterySwapStationLog::id, &EvBatterySwapStationLog::tenant_id, &EvBatterySwapStationLog::swap_ticket_number,
    &EvBatterySwapStationLog::rider_or_fleet_account, &EvBatterySwapStationLog::battery_pack_serial_id,
    &EvBatterySwapStationLog::swaps_billed_count, &EvBatterySwapStationLog::fee_per_swap,
    &EvBatterySwapStationLog::measured_soh_percent, &EvBatterySwapStationLog::invoice_doc_number,
    &EvBatterySwapStationLog::status, &EvBatterySwapStationLog::currency, &EvBatterySwapStationLog::created_at,
    &LandSurveyDeedPlanJob::id, &LandSurveyDeedPlanJob::tenant_id, &LandSurveyDeedPlanJob::survey_job_number,
    &LandSurveyDeedPlanJob::land_owner_or_developer, &LandSurveyDeedPlanJob::parcel_lr_and_acreage_spec,
    &LandSurveyDeedPlanJob::acres_surveyed, &LandSurveyDeedPlanJob::survey_fee_per_acre,
    &LandSurveyDeedPlanJob::mutation_and_deed_plan_fee, &LandSurveyDeedPlanJob::licensed_surveyor_isk_ref,
    &LandSurveyDeedPlanJob::beacons_verified_cleared, &LandSurveyDeedPlanJob::invoice_doc_number,
    &LandSurveyDeedPlanJob::status, &LandSurveyDeedPlanJob::currency, &LandSurveyDeedPlanJob::created_at,
    &ColdStoragePalletBillingLog::id, &ColdStoragePalletBillingLog::tenant_id,
    &ColdStoragePalletBillingLog::cold_ticket_number, &ColdStoragePalletBillingLog::exporter_or_food_client,
    &ColdStoragePalletBillingLog::commodity_and_chamber_id, &ColdStoragePalletBillingLog::pallets_stored_count,
    &ColdStoragePalletBillingLog::days_in_cold_storage, &ColdStoragePalletBillingLog::rate_per_pallet_day,
    &ColdStoragePalletBillingLog::blast_freeze_cycle_fee, &ColdStoragePalletBillingLog::core_temp_celsius,
    &ColdStoragePalletBillingLog::invoice_doc_number, &ColdStoragePalletBillingLog::status,
    &ColdStoragePalletBillingLog::currency, &ColdStoragePalletBillingLog::created_at, &MetrologyCalibrationCertJob::id,
    &MetrologyCalibrationCertJob::tenant_id, &MetrologyCalibrationCertJob::cert_job_number,
    &MetrologyCalibrationCertJob::client_lab_or_factory, &MetrologyCalibrationCertJob::instrument_and_serial_spec,
    &MetrologyCalibrationCertJob::instruments_calibrated_count, &MetrologyCalibrationCertJob::fee_per_instrument,
    &MetrologyCalibrationCertJob::kebs_nist_traceability_ref,
    &MetrologyCalibrationCertJob::calibration_tolerance_passed, &MetrologyCalibrationCertJob::invoice_doc_number,
    &MetrologyCalibrationCertJob::status, &MetrologyCalibrationCertJob::currency,
    &MetrologyCalibrationCertJob::created_at, &SeedlingNurseryTrayBatch::id, &SeedlingNurseryTrayBatch::tenant_id,
    &SeedlingNurseryTrayBatch::nursery_batch_number, &SeedlingNurseryTrayBatch::commercial_grower_name,
    &SeedlingNurseryTrayBatch::variety_and_rootstock_spec, &SeedlingNurseryTrayBatch::trays_propagated_count,
    &SeedlingNurseryTrayBatch::price_per_tray, &SeedlingNurseryTrayBatch::kephis_phyto_cert_ref,
    &SeedlingNurseryTrayBatch::disease_free_qc_passed, &SeedlingNurseryTrayBatch::invoice_doc_number,
    &SeedlingNurseryTrayBatch::status, &SeedlingNurseryTrayBatch::currency, &SeedlingNurseryTrayBatch::created_at,
    &FireSafetyServiceCertJob::id, &FireSafetyServiceCertJob::tenant_id, &FireSafetyServiceCertJob::fire_cert_number,
    &FireSafetyServiceCertJob::premises_client_name, &FireSafetyServiceCertJob::equipment_scope_spec,
    &FireSafetyServiceCertJob::cylinders_serviced_count, &FireSafetyServiceCertJob::service_refill_fee_per_unit,
    &FireSafetyServiceCertJob::hydrostatic_pressure_passed, &FireSafetyServiceCertJob::county_fire_cert_ref,
    &FireSafetyServiceCertJob::invoice_doc_number, &FireSafetyServiceCertJob::status,
    &FireSafetyServiceCertJob::currency, &FireSafetyServiceCertJob::created_at, &GrainSiloConditioningLot::id,
    &GrainSiloConditioningLot::tenant_id, &GrainSiloConditioningLot::silo_lot_number,
    &GrainSiloConditioningLot::miller_or_trader_client, &GrainSiloConditioningLot::grain_commodity_and_silo,
    &GrainSiloConditioningLot::metric_tons_conditioned, &GrainSiloConditioningLot::drying_and_handling_per_ton,
    &GrainSiloConditioningLot::final_moisture_percent, &GrainSiloConditioningLot::aflatoxin_ppb_level,
    &GrainSiloConditioningLot::invoice_doc_number, &GrainSiloConditioningLot::status,
    &GrainSiloConditioningLot::currency, &GrainSiloConditioningLot::created_at, &evBatterySwapStationLogFromJson,
    &evBatterySwapStationLogToJson, &EnergyVault::getEvBatterySwapLogs,
    static_cast<bool (*)(const EvBatterySwapStationLog&)>(&industry::passesGate),
    static_cast<QString (*)(const EvBatterySwapStationLog&)>(&industry::referenceSample),
    &landSurveyDeedPlanJobFromJson, &landSurveyDeedPlanJobToJson, &ConstructionVault::getLandSurveyDeedJobs,
    static_cast<bool (*)(const LandSurveyDeedPlanJob&)>(&industry::passesGate),
    static_cast<QString (*)(const LandSurveyDeedPlanJob&)>(&industry::referenceSample),
    &coldStoragePalletBillingLogFromJson, &coldStoragePalletBillingLogToJson,
    &ConstructionVault::getColdStoragePalletLogs,
    static_cast<bool (*)(const ColdStoragePalletBillingLog&)>(&industry::passesGate),
    static_cast<QString (*)(const ColdStoragePalletBillingLog&)>(&industry::referenceSample),
    &metrologyCalibrationCertJobFromJson, &metrologyCalibrationCertJobToJson, &HealthVault::getMetrologyCalibrationJobs,
    static_cast<bool (*)(const MetrologyCalibrationCertJob&)>(&industry::passesGate),
    static_cast<QString (*)(const MetrologyCalibrationCertJob&)>(&industry::referenceSample),
    &seedlingNurseryTrayBatchFromJson, &seedlingNurseryTrayBatchToJson, &AgroVault::getSeedlingNurseryBatches,
    static_cast<bool (*)(const SeedlingNurseryTrayBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const SeedlingNurseryTrayBatch&)>(&industry::referenceSample),
    &fireSafetyServiceCertJobFromJson, &fireSafetyServiceCertJobToJson, &EnergyVault::getFireSafetyServiceJobs,
    static_cast<bool (*)(const FireSafetyServiceCertJob&)>(&industry::passesGate),
    static_cast<QString (*)(const FireSafetyServiceCertJob&)>(&industry::referenceSample),
    &grainSiloConditioningLotFromJson, &grainSiloConditioningLotToJson, &HealthVault::getGrainSiloConditioningLots,
    static_cast<bool (*)(const GrainSiloConditioningLot&)>(&industry::passesGate),
    static_cast<QString (*)(const GrainSiloConditioningLot&)>(&industry::referenceSample));
bool (VaultDatabase::*const kSwap)(const QString&, EvBatterySwapStationLog&, bool, FinancialDocument*,
                                   QString*) = &EnergyVault::verifySohAndInvoiceBatterySwap;
bool (VaultDatabase::*const kSurvey)(const QString&, LandSurveyDeedPlanJob&, bool, FinancialDocument*,
                                     QString*) = &ConstructionVault::certifyBeaconsAndInvoiceSurvey;
bool (VaultDatabase::*const kColdStore)(const QString&, ColdStoragePalletBillingLog&, bool, FinancialDocument*,
                                        QString*) = &ConstructionVault::verifyCoreTempAndBillColdStorage;
bool (VaultDatabase::*const kCalibrate)(const QString&, MetrologyCalibrationCertJob&, bool, FinancialDocument*,
                                        QString*) = &HealthVault::certifyIso17025AndInvoice;
bool (VaultDatabase::*const kClearTrays)(const QString&, SeedlingNurseryTrayBatch&, bool, FinancialDocument*,
                                         QString*) = &AgroVault::certifyPhytoAndInvoiceSeedlings;
bool (VaultDatabase::*const kCertifyFire)(const QString&, FireSafetyServiceCertJob&, bool, FinancialDocument*,
                                          QString*) = &EnergyVault::certifyFireSafetyAndInvoice;
bool (VaultDatabase::*const kClearSilo)(const QString&, GrainSiloConditioningLot&, bool, FinancialDocument*,
                                        QString*) = &HealthVault::verifyLabAndBillGrainSiloLot;

constexpr int kAuctionLotNames =
    named(&auctionConsignmentLotFromJson, &auctionConsignmentLotToJson, &AgroVault::getAuctionConsignmentLots);
bool (VaultDatabase::*const kCatalogueLot)(const QString&, AuctionConsignmentLot&,
                                           QString*) = &AgroVault::registerAuctionConsignmentLot;
bool (VaultDatabase::*const kKnockDown)(const QString&, const QString&, const QString&, double, const QString&,
                                        FinancialDocument*, QString*) = &AgroVault::knockDownHammerAndSettleLot;
constexpr int kSolarEpcNames =
    named(&solarEpcCocProjectFromJson, &solarEpcCocProjectToJson, &EnergyVault::getSolarEpcCocProjects);
bool (VaultDatabase::*const kOpenSolar)(const QString&, SolarEpcCocProject&, FinancialDocument*,
                                        QString*) = &EnergyVault::openSolarEpcProjectAndBillDeposit;
bool (VaultDatabase::*const kCertifySolar)(const QString&, const QString&, const QString&, const QString&,
                                           FinancialDocument*,
                                           QString*) = &EnergyVault::certifySolarCocAndBillCommissioning;
constexpr int kStudioGearNames =
    named(&studioGearRentalCheckoutFromJson, &studioGearRentalCheckoutToJson, &HospitalityVault::getStudioGearRentals,
          &studioGearExtraCharge, &studioGearRefundableDeposit);
bool (VaultDatabase::*const kCheckOutGear)(const QString&, StudioGearRentalCheckout&, const QString&,
                                           FinancialDocument*, QString*) = &HospitalityVault::checkOutStudioGearKit;
bool (VaultDatabase::*const kReturnGear)(const QString&, const QString&, int, double, const QString&,
                                         FinancialDocument*,
                                         QString*) = &HospitalityVault::returnStudioGearAndSettleCharges;
constexpr int kWardAdmissionNames = named(&medicalWardAdmissionStayFromJson, &medicalWardAdmissionStayToJson,
                                          &HealthVault::getMedicalWardAdmissions, &wardGrossCharge, &wardBalanceDue);
bool (VaultDatabase::*const kAdmitPatient)(const QString&, MedicalWardAdmissionStay&, const QString&,
                                           FinancialDocument*, QString*) = &HealthVault::admitWardPatientWithDeposit;
bool (VaultDatabase::*const kDischarge)(const QString&, const QString&, int, double, double, const QString&,
                                        const QString&, const QString&, FinancialDocument*,
                                        QString*) = &HealthVault::dischargeWardPatientAndClearBill;

// The invoiced contract and lease families: members, then operations with their signatures.
constexpr int kInvoicedContractNames = named(
    &BuildingContractorIpcCert::id, &BuildingContractorIpcCert::tenant_id, &BuildingContractorIpcCert::ipc_number,
    &BuildingContractorIpcCert::client_employer_name, &BuildingContractorIpcCert::site_project_and_boq_ref,
    &BuildingContractorIpcCert::boq_works_valuation, &BuildingContractorIpcCert::approved_variation_orders,
    &BuildingContractorIpcCert::retention_percent, &BuildingContractorIpcCert::qs_certifier_name_and_reg,
    &BuildingContractorIpcCert::ipc_invoice_doc, &BuildingContractorIpcCert::retention_release_invoice_doc,
    &BuildingContractorIpcCert::status, &BuildingContractorIpcCert::currency, &BuildingContractorIpcCert::created_at,
    &QuarryAggregateDispatchTicket::id, &QuarryAggregateDispatchTicket::tenant_id,
    &QuarryAggregateDispatchTicket::ticket_number, &QuarryAggregateDispatchTicket::contractor_client_name,
    &QuarryAggregateDispatchTicket::aggregate_grade_and_truck, &QuarryAggregateDispatchTicket::gross_truck_tonnes,
    &QuarryAggregateDispatchTicket::tare_truck_tonnes, &QuarryAggregateDispatchTicket::rate_per_tonne,
    &QuarryAggregateDispatchTicket::mining_royalty_cess_per_tonne, &QuarryAggregateDispatchTicket::weighbridge_cert_ref,
    &QuarryAggregateDispatchTicket::invoice_doc_number, &QuarryAggregateDispatchTicket::status,
    &QuarryAggregateDispatchTicket::currency, &QuarryAggregateDispatchTicket::created_at,
    &AdvocateClientTrustMatter::id, &AdvocateClientTrustMatter::tenant_id, &AdvocateClientTrustMatter::matter_number,
    &AdvocateClientTrustMatter::client_and_matter_title, &AdvocateClientTrustMatter::advocate_name_and_lsk_pc_ref,
    &AdvocateClientTrustMatter::client_trust_escrow_held, &AdvocateClientTrustMatter::court_and_registry_disbursements,
    &AdvocateClientTrustMatter::advocate_scale_legal_fee, &AdvocateClientTrustMatter::fee_note_invoice_doc,
    &AdvocateClientTrustMatter::status, &AdvocateClientTrustMatter::currency, &AdvocateClientTrustMatter::created_at,
    &ColocationDataCenterLease::id, &ColocationDataCenterLease::tenant_id, &ColocationDataCenterLease::lease_number,
    &ColocationDataCenterLease::enterprise_tenant_name, &ColocationDataCenterLease::rack_cage_and_u_count,
    &ColocationDataCenterLease::monthly_rack_space_fee, &ColocationDataCenterLease::metered_power_kw_draw,
    &ColocationDataCenterLease::rate_per_kw_month, &ColocationDataCenterLease::pue_multiplier,
    &ColocationDataCenterLease::measured_uptime_percent, &ColocationDataCenterLease::sla_target_uptime_percent,
    &ColocationDataCenterLease::sla_breach_credit_percent, &ColocationDataCenterLease::invoice_doc_number,
    &ColocationDataCenterLease::status, &ColocationDataCenterLease::currency, &ColocationDataCenterLease::created_at,
    &GlassAluminumFabOrder::id, &GlassAluminumFabOrder::tenant_id, &GlassAluminumFabOrder::fab_order_number,
    &GlassAluminumFabOrder::client_or_site_name, &GlassAluminumFabOrder::profile_and_glass_spec,
    &GlassAluminumFabOrder::opening_width_meters, &GlassAluminumFabOrder::opening_height_meters,
    &GlassAluminumFabOrder::window_units_count, &GlassAluminumFabOrder::offcut_waste_margin_pct,
    &GlassAluminumFabOrder::rate_per_sq_meter_installed, &GlassAluminumFabOrder::tempered_safety_certified,
    &GlassAluminumFabOrder::invoice_doc_number, &GlassAluminumFabOrder::status, &GlassAluminumFabOrder::currency,
    &GlassAluminumFabOrder::created_at, &SiteMaintenanceDosingContract::id, &SiteMaintenanceDosingContract::tenant_id,
    &SiteMaintenanceDosingContract::service_log_number, &SiteMaintenanceDosingContract::client_estate_or_hotel,
    &SiteMaintenanceDosingContract::service_scope_label, &SiteMaintenanceDosingContract::monthly_retainer_fee,
    &SiteMaintenanceDosingContract::chemical_dosing_material_fee,
    &SiteMaintenanceDosingContract::chlorine_or_pesticide_safe_passed,
    &SiteMaintenanceDosingContract::supervisor_site_sign_off, &SiteMaintenanceDosingContract::invoice_doc_number,
    &SiteMaintenanceDosingContract::status, &SiteMaintenanceDosingContract::currency,
    &SiteMaintenanceDosingContract::created_at, &EwasteItadManifest::id, &EwasteItadManifest::tenant_id,
    &EwasteItadManifest::manifest_number, &EwasteItadManifest::corporate_client_name,
    &EwasteItadManifest::asset_lot_summary, &EwasteItadManifest::gross_ewaste_weight_kg,
    &EwasteItadManifest::disposal_fee_per_kg, &EwasteItadManifest::nist_data_wipe_cert_ref,
    &EwasteItadManifest::nema_ewaste_permit_cleared, &EwasteItadManifest::invoice_doc_number,
    &EwasteItadManifest::status, &EwasteItadManifest::currency, &EwasteItadManifest::created_at,
    &CncFabBureauJobOrder::id, &CncFabBureauJobOrder::tenant_id, &CncFabBureauJobOrder::fab_job_number,
    &CncFabBureauJobOrder::client_or_engineer_name, &CncFabBureauJobOrder::cad_file_and_material_spec,
    &CncFabBureauJobOrder::spindle_or_print_hours, &CncFabBureauJobOrder::hourly_machine_rate,
    &CncFabBureauJobOrder::material_stock_mass_fee, &CncFabBureauJobOrder::cad_tolerance_qc_passed,
    &CncFabBureauJobOrder::qc_inspector_sign_off, &CncFabBureauJobOrder::invoice_doc_number,
    &CncFabBureauJobOrder::status, &CncFabBureauJobOrder::currency, &CncFabBureauJobOrder::created_at,
    &buildingContractorIpcCertFromJson, &buildingContractorIpcCertToJson, &quarryAggregateDispatchTicketFromJson,
    &quarryAggregateDispatchTicketToJson, &ConstructionVault::getBuildingContractorIpcs,
    &ConstructionVault::getQuarryDispatchTickets, &advocateClientTrustMatterFromJson, &advocateClientTrustMatterToJson,
    &ServicesVault::getAdvocateTrustMatters, &colocationDataCenterLeaseFromJson, &colocationDataCenterLeaseToJson,
    &EnergyVault::getColocationDataCenterLeases, &glassAluminumFabOrderFromJson, &glassAluminumFabOrderToJson,
    &EnergyVault::getGlassAluminumFabOrders, &siteMaintenanceDosingContractFromJson,
    &siteMaintenanceDosingContractToJson, &WarehouseVault::getSiteMaintenanceDosingLogs, &ewasteItadManifestFromJson,
    &ewasteItadManifestToJson, &ConstructionVault::getEwasteItadManifests, &cncFabBureauJobOrderFromJson,
    &cncFabBureauJobOrderToJson, &ConstructionVault::getCncFabBureauJobs,
    static_cast<QString (*)(const EwasteItadManifest&)>(&industry::referenceSample),
    static_cast<QString (*)(const CncFabBureauJobOrder&)>(&industry::referenceSample));
bool (VaultDatabase::*const kCertifyIpc)(const QString&, BuildingContractorIpcCert&, bool, FinancialDocument*,
                                         QString*) = &ConstructionVault::certifyAndInvoiceBuildingIpc;
bool (VaultDatabase::*const kReleaseRetention)(const QString&, const QString&, const QString&, FinancialDocument*,
                                               QString*) = &ConstructionVault::releaseDlpRetentionAndBill;
bool (VaultDatabase::*const kWeighDispatch)(const QString&, QuarryAggregateDispatchTicket&, bool, FinancialDocument*,
                                            QString*) = &ConstructionVault::weighAndInvoiceQuarryDispatch;
bool (VaultDatabase::*const kBillFeeNote)(const QString&, AdvocateClientTrustMatter&, bool, FinancialDocument*,
                                          QString*) = &ServicesVault::openMatterAndBillAdvocateFeeNote;
bool (VaultDatabase::*const kBillColocation)(const QString&, ColocationDataCenterLease&, FinancialDocument*,
                                             QString*) = &EnergyVault::billColocationRackAndSlaUptime;
bool (VaultDatabase::*const kBillGlazing)(const QString&, GlassAluminumFabOrder&, bool, FinancialDocument*,
                                          QString*) = &EnergyVault::certifyAndInvoiceGlassFabOrder;
bool (VaultDatabase::*const kBillDosing)(const QString&, SiteMaintenanceDosingContract&, bool, FinancialDocument*,
                                         QString*) = &WarehouseVault::logMaintenanceDosingAndInvoice;
bool (VaultDatabase::*const kBillEwaste)(const QString&, EwasteItadManifest&, bool, FinancialDocument*,
                                         QString*) = &ConstructionVault::certifyWipeAndInvoiceEwasteLot;
bool (VaultDatabase::*const kBillCncJob)(const QString&, CncFabBureauJobOrder&, bool, FinancialDocument*,
                                         QString*) = &ConstructionVault::inspectToleranceAndInvoiceCncJob;

// The counter families paid on a receipt: members, readers and writers, getters, gate queries and
// samples, and the operations with their signatures.
constexpr int kReceiptedCounterNames = named(
    &AirFreightAwbShipment::id, &AirFreightAwbShipment::tenant_id, &AirFreightAwbShipment::awb_number,
    &AirFreightAwbShipment::shipper_or_consignee_name, &AirFreightAwbShipment::route_and_commodity,
    &AirFreightAwbShipment::actual_gross_weight_kg, &AirFreightAwbShipment::length_cm, &AirFreightAwbShipment::width_cm,
    &AirFreightAwbShipment::height_cm, &AirFreightAwbShipment::rate_per_chargeable_kg,
    &AirFreightAwbShipment::fuel_surcharge_percent, &AirFreightAwbShipment::security_screening_fee,
    &AirFreightAwbShipment::xray_security_cleared, &AirFreightAwbShipment::receipt_doc_number,
    &AirFreightAwbShipment::status, &AirFreightAwbShipment::currency, &AirFreightAwbShipment::created_at,
    &airFreightAwbShipmentFromJson, &airFreightAwbShipmentToJson, &TransportVault::getAirFreightAwbShipments,
    static_cast<bool (*)(const AirFreightAwbShipment&)>(&industry::passesGate),
    static_cast<QString (*)(const AirFreightAwbShipment&)>(&industry::referenceSample), &MarinaYachtBerthStay::id,
    &MarinaYachtBerthStay::tenant_id, &MarinaYachtBerthStay::berth_ticket_number,
    &MarinaYachtBerthStay::vessel_name_and_captain, &MarinaYachtBerthStay::berth_pier_and_slip,
    &MarinaYachtBerthStay::vessel_length_overall_ft, &MarinaYachtBerthStay::mooring_nights,
    &MarinaYachtBerthStay::rate_per_foot_per_night, &MarinaYachtBerthStay::shore_power_kwh_used,
    &MarinaYachtBerthStay::rate_per_shore_kwh, &MarinaYachtBerthStay::slipway_haul_out_fee,
    &MarinaYachtBerthStay::harbor_master_clearance_ref, &MarinaYachtBerthStay::receipt_doc_number,
    &MarinaYachtBerthStay::status, &MarinaYachtBerthStay::currency, &MarinaYachtBerthStay::created_at,
    &marinaYachtBerthStayFromJson, &marinaYachtBerthStayToJson, &TransportVault::getMarinaYachtBerthStays,
    static_cast<bool (*)(const MarinaYachtBerthStay&)>(&industry::passesGate),
    static_cast<QString (*)(const MarinaYachtBerthStay&)>(&industry::referenceSample), &SafariLodgeGuestFolio::id,
    &SafariLodgeGuestFolio::tenant_id, &SafariLodgeGuestFolio::folio_number,
    &SafariLodgeGuestFolio::guest_name_and_origin, &SafariLodgeGuestFolio::tent_or_cottage_label,
    &SafariLodgeGuestFolio::adult_guests_count, &SafariLodgeGuestFolio::child_guests_count,
    &SafariLodgeGuestFolio::nights_stayed, &SafariLodgeGuestFolio::adult_per_night_sharing_rate,
    &SafariLodgeGuestFolio::child_per_night_rate, &SafariLodgeGuestFolio::conservancy_park_levy_per_person_night,
    &SafariLodgeGuestFolio::game_drive_and_bush_dinner_extras, &SafariLodgeGuestFolio::receipt_doc_number,
    &SafariLodgeGuestFolio::status, &SafariLodgeGuestFolio::currency, &SafariLodgeGuestFolio::created_at,
    &safariLodgeGuestFolioFromJson, &safariLodgeGuestFolioToJson, &HospitalityVault::getSafariLodgeFolios,
    static_cast<bool (*)(const SafariLodgeGuestFolio&)>(&industry::passesGate),
    static_cast<QString (*)(const SafariLodgeGuestFolio&)>(&industry::referenceSample), &EvChargingStationSession::id,
    &EvChargingStationSession::tenant_id, &EvChargingStationSession::session_number,
    &EvChargingStationSession::driver_or_fleet_rfid_tag, &EvChargingStationSession::charger_bay_and_connector,
    &EvChargingStationSession::kwh_energy_delivered, &EvChargingStationSession::tariff_per_kwh,
    &EvChargingStationSession::idle_overstay_minutes, &EvChargingStationSession::idle_grace_minutes,
    &EvChargingStationSession::idle_penalty_per_minute, &EvChargingStationSession::receipt_doc_number,
    &EvChargingStationSession::status, &EvChargingStationSession::currency, &EvChargingStationSession::created_at,
    &evChargingStationSessionFromJson, &evChargingStationSessionToJson, &EnergyVault::getEvChargingSessions,
    static_cast<bool (*)(const EvChargingStationSession&)>(&industry::passesGate),
    static_cast<QString (*)(const EvChargingStationSession&)>(&industry::referenceSample),
    &AviationFboGroundHandlingTicket::id, &AviationFboGroundHandlingTicket::tenant_id,
    &AviationFboGroundHandlingTicket::handling_number, &AviationFboGroundHandlingTicket::aircraft_tail_and_operator,
    &AviationFboGroundHandlingTicket::jet_a1_liters_uplifted, &AviationFboGroundHandlingTicket::jet_a1_rate_per_liter,
    &AviationFboGroundHandlingTicket::hangar_parking_nights, &AviationFboGroundHandlingTicket::hangar_nightly_rate,
    &AviationFboGroundHandlingTicket::vip_apron_handling_fee, &AviationFboGroundHandlingTicket::fuel_water_test_passed,
    &AviationFboGroundHandlingTicket::caa_flight_plan_clearance_ref,
    &AviationFboGroundHandlingTicket::receipt_doc_number, &AviationFboGroundHandlingTicket::status,
    &AviationFboGroundHandlingTicket::currency, &AviationFboGroundHandlingTicket::created_at,
    &aviationFboGroundHandlingTicketFromJson, &aviationFboGroundHandlingTicketToJson,
    &TransportVault::getAviationFboTickets,
    static_cast<bool (*)(const AviationFboGroundHandlingTicket&)>(&industry::passesGate),
    static_cast<QString (*)(const AviationFboGroundHandlingTicket&)>(&industry::referenceSample),
    &SchoolBusTransportPass::id, &SchoolBusTransportPass::tenant_id, &SchoolBusTransportPass::pass_number,
    &SchoolBusTransportPass::student_and_parent_name, &SchoolBusTransportPass::route_zone_and_bus,
    &SchoolBusTransportPass::term_label, &SchoolBusTransportPass::trip_direction_mode,
    &SchoolBusTransportPass::two_way_term_tariff, &SchoolBusTransportPass::one_way_term_tariff,
    &SchoolBusTransportPass::amount_paid, &SchoolBusTransportPass::receipt_doc_number, &SchoolBusTransportPass::status,
    &SchoolBusTransportPass::currency, &SchoolBusTransportPass::created_at, &schoolBusTransportPassFromJson,
    &schoolBusTransportPassToJson, &TransportVault::getSchoolBusTransportPasses,
    static_cast<bool (*)(const SchoolBusTransportPass&)>(&industry::passesGate),
    static_cast<QString (*)(const SchoolBusTransportPass&)>(&industry::referenceSample),
    &RoadsideTowRecoveryDispatch::id, &RoadsideTowRecoveryDispatch::tenant_id,
    &RoadsideTowRecoveryDispatch::dispatch_number, &RoadsideTowRecoveryDispatch::vehicle_owner_or_insurer,
    &RoadsideTowRecoveryDispatch::broken_vehicle_plate_and_location, &RoadsideTowRecoveryDispatch::base_hookup_fee,
    &RoadsideTowRecoveryDispatch::winch_extraction_fee, &RoadsideTowRecoveryDispatch::loaded_tow_distance_km,
    &RoadsideTowRecoveryDispatch::rate_per_loaded_km, &RoadsideTowRecoveryDispatch::settlement_mode,
    &RoadsideTowRecoveryDispatch::doc_number, &RoadsideTowRecoveryDispatch::status,
    &RoadsideTowRecoveryDispatch::currency, &RoadsideTowRecoveryDispatch::created_at,
    &roadsideTowRecoveryDispatchFromJson, &roadsideTowRecoveryDispatchToJson, &TransportVault::getRoadsideTowDispatches,
    static_cast<bool (*)(const RoadsideTowRecoveryDispatch&)>(&industry::passesGate),
    static_cast<QString (*)(const RoadsideTowRecoveryDispatch&)>(&industry::referenceSample),
    &ChurchNgoDonorLedgerEntry::id, &ChurchNgoDonorLedgerEntry::tenant_id,
    &ChurchNgoDonorLedgerEntry::donor_receipt_number, &ChurchNgoDonorLedgerEntry::donor_or_member_name,
    &ChurchNgoDonorLedgerEntry::fund_category, &ChurchNgoDonorLedgerEntry::restricted_fund,
    &ChurchNgoDonorLedgerEntry::pledged_amount, &ChurchNgoDonorLedgerEntry::amount_given_to_date,
    &ChurchNgoDonorLedgerEntry::tax_exempt_cert_ref, &ChurchNgoDonorLedgerEntry::receipt_doc_number,
    &ChurchNgoDonorLedgerEntry::status, &ChurchNgoDonorLedgerEntry::currency, &ChurchNgoDonorLedgerEntry::created_at,
    &churchNgoDonorLedgerEntryFromJson, &churchNgoDonorLedgerEntryToJson, &ConstructionVault::getChurchNgoDonorEntries,
    static_cast<bool (*)(const ChurchNgoDonorLedgerEntry&)>(&industry::passesGate),
    static_cast<QString (*)(const ChurchNgoDonorLedgerEntry&)>(&industry::referenceSample));
bool (VaultDatabase::*const kScreenAwb)(const QString&, AirFreightAwbShipment&, bool, const QString&,
                                        FinancialDocument*, QString*) = &TransportVault::screenAndBillAirFreightAwb;
bool (VaultDatabase::*const kSettleBerth)(const QString&, MarinaYachtBerthStay&, bool, const QString&,
                                          FinancialDocument*,
                                          QString*) = &TransportVault::settleMarinaBerthAndClearDeparture;
bool (VaultDatabase::*const kSettleFolio)(const QString&, SafariLodgeGuestFolio&, const QString&, FinancialDocument*,
                                          QString*) = &HospitalityVault::settleSafariLodgeFolio;
bool (VaultDatabase::*const kSettleCharge)(const QString&, EvChargingStationSession&, const QString&,
                                           FinancialDocument*, QString*) = &EnergyVault::settleEvChargingSession;
bool (VaultDatabase::*const kClearFbo)(const QString&, AviationFboGroundHandlingTicket&, bool, const QString&,
                                       FinancialDocument*, QString*) = &TransportVault::clearAndBillAviationFboHandling;
bool (VaultDatabase::*const kIssueBusPass)(const QString&, SchoolBusTransportPass&, bool, const QString&,
                                           FinancialDocument*,
                                           QString*) = &TransportVault::issueSchoolBusPassAndVerifyBoarding;
bool (VaultDatabase::*const kDispatchTow)(const QString&, RoadsideTowRecoveryDispatch&, const QString&,
                                          FinancialDocument*, QString*) = &TransportVault::dispatchAndBillTowRecovery;
bool (VaultDatabase::*const kRecordGift)(const QString&, ChurchNgoDonorLedgerEntry&, const QString&, FinancialDocument*,
                                         QString*) = &ConstructionVault::recordDonorContributionOrPledge;

// The families paid at once on a receipt: members, readers and writers, getters, gate queries
// and samples, and the operations with their signatures.
constexpr int kReceiptedJobNames = named(
    &CarpetRugCleaningTicket::id, &CarpetRugCleaningTicket::tenant_id, &CarpetRugCleaningTicket::ticket_number,
    &CarpetRugCleaningTicket::client_name_and_phone, &CarpetRugCleaningTicket::rug_material_and_roll_tag,
    &CarpetRugCleaningTicket::area_sq_feet, &CarpetRugCleaningTicket::rate_per_sq_foot,
    &CarpetRugCleaningTicket::stain_treatment_addon, &CarpetRugCleaningTicket::pre_wash_inspection_signed,
    &CarpetRugCleaningTicket::receipt_doc_number, &CarpetRugCleaningTicket::status, &CarpetRugCleaningTicket::currency,
    &CarpetRugCleaningTicket::created_at, &GolfCountryClubTeeBooking::id, &GolfCountryClubTeeBooking::tenant_id,
    &GolfCountryClubTeeBooking::tee_ticket_number, &GolfCountryClubTeeBooking::member_or_guest_name,
    &GolfCountryClubTeeBooking::tee_slot_and_course, &GolfCountryClubTeeBooking::players_count,
    &GolfCountryClubTeeBooking::green_fee_per_player, &GolfCountryClubTeeBooking::caddie_and_buggy_fee,
    &GolfCountryClubTeeBooking::handicap_card_verified, &GolfCountryClubTeeBooking::receipt_doc_number,
    &GolfCountryClubTeeBooking::status, &GolfCountryClubTeeBooking::currency, &GolfCountryClubTeeBooking::created_at,
    &PetBoardingKennelStay::id, &PetBoardingKennelStay::tenant_id, &PetBoardingKennelStay::kennel_number,
    &PetBoardingKennelStay::owner_and_pet_name, &PetBoardingKennelStay::breed_and_kennel_suite,
    &PetBoardingKennelStay::nights_booked, &PetBoardingKennelStay::nightly_boarding_rate,
    &PetBoardingKennelStay::grooming_spa_addon, &PetBoardingKennelStay::vaccination_cert_verified,
    &PetBoardingKennelStay::receipt_doc_number, &PetBoardingKennelStay::status, &PetBoardingKennelStay::currency,
    &PetBoardingKennelStay::created_at, &MusicStudioSessionBooking::id, &MusicStudioSessionBooking::tenant_id,
    &MusicStudioSessionBooking::session_number, &MusicStudioSessionBooking::artist_or_podcast_client,
    &MusicStudioSessionBooking::studio_room_and_engineer, &MusicStudioSessionBooking::session_hours_booked,
    &MusicStudioSessionBooking::hourly_studio_rate, &MusicStudioSessionBooking::mastering_stem_fee,
    &MusicStudioSessionBooking::producer_royalty_split_pct, &MusicStudioSessionBooking::client_stem_sign_off_ref,
    &MusicStudioSessionBooking::master_stems_released, &MusicStudioSessionBooking::receipt_doc_number,
    &MusicStudioSessionBooking::status, &MusicStudioSessionBooking::currency, &MusicStudioSessionBooking::created_at,
    &SignageLedFabOrder::id, &SignageLedFabOrder::tenant_id, &SignageLedFabOrder::sign_order_number,
    &SignageLedFabOrder::brand_or_client_name, &SignageLedFabOrder::sign_type_and_location,
    &SignageLedFabOrder::sign_area_sq_meters, &SignageLedFabOrder::rate_per_sq_meter,
    &SignageLedFabOrder::led_module_and_power_bom_fee, &SignageLedFabOrder::structural_wind_and_elec_signed,
    &SignageLedFabOrder::engineer_cert_ref, &SignageLedFabOrder::receipt_doc_number, &SignageLedFabOrder::status,
    &SignageLedFabOrder::currency, &SignageLedFabOrder::created_at, &HvacPumpCommissioningJob::id,
    &HvacPumpCommissioningJob::tenant_id, &HvacPumpCommissioningJob::commissioning_number,
    &HvacPumpCommissioningJob::site_client_name, &HvacPumpCommissioningJob::equipment_model_and_serial,
    &HvacPumpCommissioningJob::commissioning_labor_fee, &HvacPumpCommissioningJob::consumables_and_switchgear_fee,
    &HvacPumpCommissioningJob::load_test_amp_pressure_passed, &HvacPumpCommissioningJob::commissioning_engineer_ref,
    &HvacPumpCommissioningJob::receipt_doc_number, &HvacPumpCommissioningJob::status,
    &HvacPumpCommissioningJob::currency, &HvacPumpCommissioningJob::created_at, &ElevatorLiftAmcContract::id,
    &ElevatorLiftAmcContract::tenant_id, &ElevatorLiftAmcContract::amc_log_number,
    &ElevatorLiftAmcContract::building_or_tower_name, &ElevatorLiftAmcContract::lift_shafts_and_load_spec,
    &ElevatorLiftAmcContract::elevator_units_count, &ElevatorLiftAmcContract::monthly_retainer_per_unit,
    &ElevatorLiftAmcContract::dosh_inspection_cert_ref, &ElevatorLiftAmcContract::safety_brakes_and_interlock_passed,
    &ElevatorLiftAmcContract::receipt_doc_number, &ElevatorLiftAmcContract::status, &ElevatorLiftAmcContract::currency,
    &ElevatorLiftAmcContract::created_at, &AgriDroneSprayMission::id, &AgriDroneSprayMission::tenant_id,
    &AgriDroneSprayMission::mission_number, &AgriDroneSprayMission::estate_or_farm_client,
    &AgriDroneSprayMission::crop_and_drone_fleet_spec, &AgriDroneSprayMission::acres_sprayed,
    &AgriDroneSprayMission::rate_per_acre, &AgriDroneSprayMission::chemical_mix_handling_fee,
    &AgriDroneSprayMission::kcaa_rpa_pilot_license_ref, &AgriDroneSprayMission::airspace_cleared,
    &AgriDroneSprayMission::receipt_doc_number, &AgriDroneSprayMission::status, &AgriDroneSprayMission::currency,
    &AgriDroneSprayMission::created_at, &carpetRugCleaningTicketFromJson, &carpetRugCleaningTicketToJson,
    &HospitalityVault::getCarpetRugCleaningTickets,
    static_cast<bool (*)(const CarpetRugCleaningTicket&)>(&industry::passesGate),
    static_cast<QString (*)(const CarpetRugCleaningTicket&)>(&industry::referenceSample),
    &golfCountryClubTeeBookingFromJson, &golfCountryClubTeeBookingToJson, &HospitalityVault::getGolfClubTeeBookings,
    static_cast<bool (*)(const GolfCountryClubTeeBooking&)>(&industry::passesGate),
    static_cast<QString (*)(const GolfCountryClubTeeBooking&)>(&industry::referenceSample),
    &petBoardingKennelStayFromJson, &petBoardingKennelStayToJson, &HospitalityVault::getPetBoardingKennelStays,
    static_cast<bool (*)(const PetBoardingKennelStay&)>(&industry::passesGate),
    static_cast<QString (*)(const PetBoardingKennelStay&)>(&industry::referenceSample),
    &musicStudioSessionBookingFromJson, &musicStudioSessionBookingToJson, &HospitalityVault::getMusicStudioSessions,
    static_cast<bool (*)(const MusicStudioSessionBooking&)>(&industry::passesGate),
    static_cast<QString (*)(const MusicStudioSessionBooking&)>(&industry::referenceSample), &signageLedFabOrderFromJson,
    &signageLedFabOrderToJson, &ServicesVault::getSignageLedFabOrders,
    static_cast<bool (*)(const SignageLedFabOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const SignageLedFabOrder&)>(&industry::referenceSample), &hvacPumpCommissioningJobFromJson,
    &hvacPumpCommissioningJobToJson, &EnergyVault::getHvacPumpCommissionings,
    static_cast<bool (*)(const HvacPumpCommissioningJob&)>(&industry::passesGate),
    static_cast<QString (*)(const HvacPumpCommissioningJob&)>(&industry::referenceSample),
    &elevatorLiftAmcContractFromJson, &elevatorLiftAmcContractToJson, &ConstructionVault::getElevatorLiftAmcContracts,
    static_cast<bool (*)(const ElevatorLiftAmcContract&)>(&industry::passesGate),
    static_cast<QString (*)(const ElevatorLiftAmcContract&)>(&industry::referenceSample),
    &agriDroneSprayMissionFromJson, &agriDroneSprayMissionToJson, &AgroVault::getAgriDroneSprayMissions,
    static_cast<bool (*)(const AgriDroneSprayMission&)>(&industry::passesGate),
    static_cast<QString (*)(const AgriDroneSprayMission&)>(&industry::referenceSample));
bool (VaultDatabase::*const kCleanRug)(const QString&, CarpetRugCleaningTicket&, bool, const QString&,
                                       FinancialDocument*, QString*) = &HospitalityVault::intakeVerifyAndBillCarpetRug;
bool (VaultDatabase::*const kTeeOff)(const QString&, GolfCountryClubTeeBooking&, bool, const QString&,
                                     FinancialDocument*, QString*) = &HospitalityVault::checkInAndBillGolfTeeTime;
bool (VaultDatabase::*const kBoardPet)(const QString&, PetBoardingKennelStay&, bool, const QString&, FinancialDocument*,
                                       QString*) = &HospitalityVault::checkInAndBillPetBoarding;
bool (VaultDatabase::*const kBookStudio)(const QString&, MusicStudioSessionBooking&, const QString&, FinancialDocument*,
                                         QString*) = &HospitalityVault::bookAndBillMusicStudioSession;
bool (VaultDatabase::*const kCertifySign)(const QString&, SignageLedFabOrder&, bool, const QString&, FinancialDocument*,
                                          QString*) = &ServicesVault::certifyAndBillSignageOrder;
bool (VaultDatabase::*const kCommission)(const QString&, HvacPumpCommissioningJob&, bool, const QString&,
                                         FinancialDocument*,
                                         QString*) = &EnergyVault::verifyLoadTestAndBillCommissioning;
bool (VaultDatabase::*const kInspectLift)(const QString&, ElevatorLiftAmcContract&, bool, const QString&,
                                          FinancialDocument*, QString*) = &ConstructionVault::inspectDoshAndBillLiftAmc;
bool (VaultDatabase::*const kFlyDrone)(const QString&, AgriDroneSprayMission&, bool, const QString&, FinancialDocument*,
                                       QString*) = &AgroVault::verifyRpaAndBillDroneMission;
bool (VaultDatabase::*const kReleaseStems)(const QString&, const QString&, const QString&,
                                           QString*) = &HospitalityVault::releaseSignedMasterStems;

// The batches released into stock behind a production check.
constexpr int kStockReleaseNames = named(
    &BottledWaterMicroPlantBatch::id, &BottledWaterMicroPlantBatch::tenant_id,
    &BottledWaterMicroPlantBatch::batch_number, &BottledWaterMicroPlantBatch::brand_and_bottle_size,
    &BottledWaterMicroPlantBatch::pet_preforms_fed_count, &BottledWaterMicroPlantBatch::blown_reject_preforms,
    &BottledWaterMicroPlantBatch::bottles_per_retail_case, &BottledWaterMicroPlantBatch::tds_lab_reading_ppm,
    &BottledWaterMicroPlantBatch::max_safe_tds_ppm, &BottledWaterMicroPlantBatch::ozone_micro_lab_passed,
    &BottledWaterMicroPlantBatch::unit_cost_per_case, &BottledWaterMicroPlantBatch::wholesale_price_per_case,
    &BottledWaterMicroPlantBatch::packaged_stock_item_id, &BottledWaterMicroPlantBatch::status,
    &BottledWaterMicroPlantBatch::currency, &BottledWaterMicroPlantBatch::created_at,
    &bottledWaterMicroPlantBatchFromJson, &bottledWaterMicroPlantBatchToJson, &HealthVault::getBottledWaterBatches,
    &bottledWaterCases, static_cast<bool (*)(const BottledWaterMicroPlantBatch&)>(&industry::passesGate));
constexpr int kHideLotNames =
    named(&TanneryHideCuringLot::id, &TanneryHideCuringLot::tenant_id, &TanneryHideCuringLot::lot_number,
          &TanneryHideCuringLot::abattoir_or_butcher_supplier, &TanneryHideCuringLot::species_and_quality_grade,
          &TanneryHideCuringLot::raw_hides_delivered_count, &TanneryHideCuringLot::rejected_putrefied_count,
          &TanneryHideCuringLot::buy_rate_per_accepted_hide, &TanneryHideCuringLot::wet_blue_sell_price_per_hide,
          &TanneryHideCuringLot::salt_curing_brine_verified, &TanneryHideCuringLot::payout_voucher_ref,
          &TanneryHideCuringLot::wet_blue_stock_item_id, &TanneryHideCuringLot::status, &TanneryHideCuringLot::currency,
          &TanneryHideCuringLot::created_at, &tanneryHideCuringLotFromJson, &tanneryHideCuringLotToJson,
          &AgroVault::getTanneryHideLots, &tanneryAcceptedHides,
          static_cast<bool (*)(const TanneryHideCuringLot&)>(&industry::passesGate));
bool (VaultDatabase::*const kGradeHides)(const QString&, TanneryHideCuringLot&, bool, const QString&, ExpenseBill*,
                                         QString*) = &AgroVault::gradeHidesPayButcherAndIntakeWetBlue;
constexpr int kGmpBatchNames = named(
    &CompoundingGmpFormulationBatch::id, &CompoundingGmpFormulationBatch::tenant_id,
    &CompoundingGmpFormulationBatch::batch_number, &CompoundingGmpFormulationBatch::formula_name_and_strength,
    &CompoundingGmpFormulationBatch::bulk_compounded_ml, &CompoundingGmpFormulationBatch::fill_loss_and_qc_sample_ml,
    &CompoundingGmpFormulationBatch::bottle_fill_volume_ml, &CompoundingGmpFormulationBatch::gmp_stability_passed,
    &CompoundingGmpFormulationBatch::pharmacist_qa_sign_off, &CompoundingGmpFormulationBatch::unit_cost_per_bottle,
    &CompoundingGmpFormulationBatch::retail_price_per_bottle, &CompoundingGmpFormulationBatch::bottled_stock_item_id,
    &CompoundingGmpFormulationBatch::status, &CompoundingGmpFormulationBatch::currency,
    &CompoundingGmpFormulationBatch::created_at, &compoundingGmpFormulationBatchFromJson,
    &compoundingGmpFormulationBatchToJson, &HealthVault::getCompoundingGmpBatches, &compoundingGmpBottles,
    static_cast<bool (*)(const CompoundingGmpFormulationBatch&)>(&industry::passesGate));
bool (VaultDatabase::*const kReleaseGmp)(const QString&, CompoundingGmpFormulationBatch&, bool,
                                         QString*) = &HealthVault::releaseGmpFormulationAndStockUnits;
bool (VaultDatabase::*const kReleaseWater)(const QString&, BottledWaterMicroPlantBatch&, bool,
                                           QString*) = &HealthVault::qcReleaseAndStockWaterBatch;

// The athlete enrolment, autoclave lot and safety training families: members, readers and writers,
// getters, gate queries and samples.
constexpr int kAthleteWasteTrainingNames = named(
    &SportsAcademyEnrollment::id, &SportsAcademyEnrollment::tenant_id, &SportsAcademyEnrollment::enrollment_number,
    &SportsAcademyEnrollment::athlete_and_guardian_name, &SportsAcademyEnrollment::discipline_and_age_group,
    &SportsAcademyEnrollment::term_coaching_fee, &SportsAcademyEnrollment::kit_and_jersey_bundle_fee,
    &SportsAcademyEnrollment::medical_fitness_and_waiver_signed, &SportsAcademyEnrollment::receipt_doc_number,
    &SportsAcademyEnrollment::status, &SportsAcademyEnrollment::currency, &SportsAcademyEnrollment::created_at,
    &sportsAcademyEnrollmentFromJson, &sportsAcademyEnrollmentToJson, &HealthVault::getSportsAcademyEnrollments,
    static_cast<bool (*)(const SportsAcademyEnrollment&)>(&industry::passesGate),
    static_cast<QString (*)(const SportsAcademyEnrollment&)>(&industry::referenceSample),
    &BiomedicalWasteAutoclaveLot::id, &BiomedicalWasteAutoclaveLot::tenant_id,
    &BiomedicalWasteAutoclaveLot::bio_manifest_number, &BiomedicalWasteAutoclaveLot::hospital_or_clinic_client,
    &BiomedicalWasteAutoclaveLot::waste_class_and_bin_count, &BiomedicalWasteAutoclaveLot::gross_weight_kg,
    &BiomedicalWasteAutoclaveLot::treatment_fee_per_kg, &BiomedicalWasteAutoclaveLot::autoclave_spore_test_passed,
    &BiomedicalWasteAutoclaveLot::nema_bio_destruction_cert_ref, &BiomedicalWasteAutoclaveLot::invoice_doc_number,
    &BiomedicalWasteAutoclaveLot::status, &BiomedicalWasteAutoclaveLot::currency,
    &BiomedicalWasteAutoclaveLot::created_at, &biomedicalWasteAutoclaveLotFromJson, &biomedicalWasteAutoclaveLotToJson,
    &HealthVault::getBiomedicalWasteLots,
    static_cast<bool (*)(const BiomedicalWasteAutoclaveLot&)>(&industry::passesGate),
    static_cast<QString (*)(const BiomedicalWasteAutoclaveLot&)>(&industry::referenceSample),
    &OshSafetyTrainingCohort::id, &OshSafetyTrainingCohort::tenant_id, &OshSafetyTrainingCohort::cohort_cert_number,
    &OshSafetyTrainingCohort::corporate_client_name, &OshSafetyTrainingCohort::course_and_trainer_spec,
    &OshSafetyTrainingCohort::trainees_certified_count, &OshSafetyTrainingCohort::fee_per_trainee,
    &OshSafetyTrainingCohort::practical_assessment_passed, &OshSafetyTrainingCohort::nita_dosh_trainer_accred_ref,
    &OshSafetyTrainingCohort::receipt_doc_number, &OshSafetyTrainingCohort::status, &OshSafetyTrainingCohort::currency,
    &OshSafetyTrainingCohort::created_at, &oshSafetyTrainingCohortFromJson, &oshSafetyTrainingCohortToJson,
    &ConstructionVault::getOshSafetyTrainingCohorts,
    static_cast<bool (*)(const OshSafetyTrainingCohort&)>(&industry::passesGate),
    static_cast<QString (*)(const OshSafetyTrainingCohort&)>(&industry::referenceSample));

// The vehicle deal, dye batch and water lab families: members, readers and writers, getters, gate
// queries and samples.
constexpr int kDealerDyeLabNames = named(
    &CarDealershipSalesDeal::id, &CarDealershipSalesDeal::tenant_id, &CarDealershipSalesDeal::deal_number,
    &CarDealershipSalesDeal::buyer_name_and_id, &CarDealershipSalesDeal::vehicle_make_model_chassis,
    &CarDealershipSalesDeal::vehicle_list_price, &CarDealershipSalesDeal::trade_in_allowance_credit,
    &CarDealershipSalesDeal::ntsa_tims_logbook_verified, &CarDealershipSalesDeal::chassis_inspection_cert_ref,
    &CarDealershipSalesDeal::receipt_doc_number, &CarDealershipSalesDeal::status, &CarDealershipSalesDeal::currency,
    &CarDealershipSalesDeal::created_at, &carDealershipSalesDealFromJson, &carDealershipSalesDealToJson,
    &TransportVault::getCarDealershipDeals, static_cast<bool (*)(const CarDealershipSalesDeal&)>(&industry::passesGate),
    static_cast<QString (*)(const CarDealershipSalesDeal&)>(&industry::referenceSample), &TextileDyeHouseMillBatch::id,
    &TextileDyeHouseMillBatch::tenant_id, &TextileDyeHouseMillBatch::dye_batch_number,
    &TextileDyeHouseMillBatch::garment_buyer_or_apparel_client, &TextileDyeHouseMillBatch::fabric_and_pantone_shade,
    &TextileDyeHouseMillBatch::yards_dyed_and_finished, &TextileDyeHouseMillBatch::rate_per_yard,
    &TextileDyeHouseMillBatch::aatcc_wash_colorfastness_grade, &TextileDyeHouseMillBatch::invoice_doc_number,
    &TextileDyeHouseMillBatch::status, &TextileDyeHouseMillBatch::currency, &TextileDyeHouseMillBatch::created_at,
    &textileDyeHouseMillBatchFromJson, &textileDyeHouseMillBatchToJson, &AgroVault::getTextileDyeHouseBatches,
    static_cast<bool (*)(const TextileDyeHouseMillBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const TextileDyeHouseMillBatch&)>(&industry::referenceSample),
    &EnvironmentalWaterLabOrder::id, &EnvironmentalWaterLabOrder::tenant_id,
    &EnvironmentalWaterLabOrder::lab_cert_number, &EnvironmentalWaterLabOrder::client_factory_or_estate,
    &EnvironmentalWaterLabOrder::sample_type_and_source, &EnvironmentalWaterLabOrder::samples_analyzed_count,
    &EnvironmentalWaterLabOrder::fee_per_sample_suite, &EnvironmentalWaterLabOrder::measured_ph_level,
    &EnvironmentalWaterLabOrder::nema_effluent_limit_passed, &EnvironmentalWaterLabOrder::lead_chemist_sign_off_ref,
    &EnvironmentalWaterLabOrder::invoice_doc_number, &EnvironmentalWaterLabOrder::status,
    &EnvironmentalWaterLabOrder::currency, &EnvironmentalWaterLabOrder::created_at, &environmentalWaterLabOrderFromJson,
    &environmentalWaterLabOrderToJson, &HealthVault::getEnvironmentalWaterLabOrders,
    static_cast<bool (*)(const EnvironmentalWaterLabOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const EnvironmentalWaterLabOrder&)>(&industry::referenceSample));

// The speed governor, audit engagement and print run families: members, readers and writers,
// getters, gate queries and samples.
constexpr int kGovernorAuditPrintNames = named(
    &FleetGpsSpeedGovernorOrder::id, &FleetGpsSpeedGovernorOrder::tenant_id,
    &FleetGpsSpeedGovernorOrder::seal_cert_number, &FleetGpsSpeedGovernorOrder::fleet_operator_name,
    &FleetGpsSpeedGovernorOrder::vehicle_plate_and_unit_spec, &FleetGpsSpeedGovernorOrder::hardware_fitting_fee,
    &FleetGpsSpeedGovernorOrder::annual_sim_telematics_sub_fee, &FleetGpsSpeedGovernorOrder::ntsa_tamper_seal_verified,
    &FleetGpsSpeedGovernorOrder::ntsa_calibration_cert_ref, &FleetGpsSpeedGovernorOrder::receipt_doc_number,
    &FleetGpsSpeedGovernorOrder::status, &FleetGpsSpeedGovernorOrder::currency, &FleetGpsSpeedGovernorOrder::created_at,
    &fleetGpsSpeedGovernorOrderFromJson, &fleetGpsSpeedGovernorOrderToJson, &TransportVault::getFleetGpsGovernorOrders,
    static_cast<bool (*)(const FleetGpsSpeedGovernorOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const FleetGpsSpeedGovernorOrder&)>(&industry::referenceSample), &CpaAuditTaxEngagement::id,
    &CpaAuditTaxEngagement::tenant_id, &CpaAuditTaxEngagement::engagement_number,
    &CpaAuditTaxEngagement::client_company_name, &CpaAuditTaxEngagement::statutory_filing_scope,
    &CpaAuditTaxEngagement::audit_retainer_fee, &CpaAuditTaxEngagement::tax_advisory_and_sec_fee,
    &CpaAuditTaxEngagement::icpak_partner_sign_off_ref, &CpaAuditTaxEngagement::working_papers_cleared,
    &CpaAuditTaxEngagement::receipt_doc_number, &CpaAuditTaxEngagement::status, &CpaAuditTaxEngagement::currency,
    &CpaAuditTaxEngagement::created_at, &cpaAuditTaxEngagementFromJson, &cpaAuditTaxEngagementToJson,
    &ServicesVault::getCpaAuditTaxEngagements,
    static_cast<bool (*)(const CpaAuditTaxEngagement&)>(&industry::passesGate),
    static_cast<QString (*)(const CpaAuditTaxEngagement&)>(&industry::referenceSample), &PackagingPrintRunOrder::id,
    &PackagingPrintRunOrder::tenant_id, &PackagingPrintRunOrder::print_run_number,
    &PackagingPrintRunOrder::fmcg_brand_client, &PackagingPrintRunOrder::carton_and_substrate_spec,
    &PackagingPrintRunOrder::carton_units_ordered, &PackagingPrintRunOrder::unit_print_price,
    &PackagingPrintRunOrder::flexo_plate_and_die_setup_fee, &PackagingPrintRunOrder::food_grade_migration_qc_passed,
    &PackagingPrintRunOrder::brc_kebs_packaging_cert_ref, &PackagingPrintRunOrder::invoice_doc_number,
    &PackagingPrintRunOrder::status, &PackagingPrintRunOrder::currency, &PackagingPrintRunOrder::created_at,
    &packagingPrintRunOrderFromJson, &packagingPrintRunOrderToJson, &HealthVault::getPackagingPrintRunOrders,
    static_cast<bool (*)(const PackagingPrintRunOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const PackagingPrintRunOrder&)>(&industry::referenceSample));
// The operations with their signatures.
bool (VaultDatabase::*const kEnrolAthlete)(const QString&, SportsAcademyEnrollment&, bool, const QString&,
                                           FinancialDocument*, QString*) = &HealthVault::verifyMedicalAndEnrollAthlete;
bool (VaultDatabase::*const kClearBioWaste)(const QString&, BiomedicalWasteAutoclaveLot&, bool, FinancialDocument*,
                                            QString*) = &HealthVault::verifySporeTestAndInvoiceBioWaste;
bool (VaultDatabase::*const kCertifyCohort)(const QString&, OshSafetyTrainingCohort&, bool, const QString&,
                                            FinancialDocument*,
                                            QString*) = &ConstructionVault::certifyCohortAndBillOshTraining;
bool (VaultDatabase::*const kReleaseVehicle)(const QString&, CarDealershipSalesDeal&, bool, const QString&,
                                             FinancialDocument*,
                                             QString*) = &TransportVault::verifyNtsaAndReleaseVehicleDeal;
bool (VaultDatabase::*const kDispatchDyeBatch)(const QString&, TextileDyeHouseMillBatch&, bool, FinancialDocument*,
                                               QString*) = &AgroVault::verifyColorfastAndInvoiceDyeBatch;
bool (VaultDatabase::*const kCertifyWaterLab)(const QString&, EnvironmentalWaterLabOrder&, bool, FinancialDocument*,
                                              QString*) = &HealthVault::verifyNemaLimitsAndInvoiceLab;
bool (VaultDatabase::*const kSealGovernor)(const QString&, FleetGpsSpeedGovernorOrder&, bool, const QString&,
                                           FinancialDocument*,
                                           QString*) = &TransportVault::sealGovernorAndBillTelematics;
bool (VaultDatabase::*const kSignAudit)(const QString&, CpaAuditTaxEngagement&, bool, const QString&,
                                        FinancialDocument*, QString*) = &ServicesVault::signIcpakAndBillAuditEngagement;
bool (VaultDatabase::*const kPalletizePrintRun)(const QString&, PackagingPrintRunOrder&, bool, FinancialDocument*,
                                                QString*) = &HealthVault::verifyFoodGradeAndInvoicePrintRun;

// The trades and site services billed once their gate is met: members, readers and writers,
// getters, gate queries and samples, and the operations with their signatures.
constexpr int kTradeJobNames = named(
    &IndustrialWeldingNdtOrder::id, &IndustrialWeldingNdtOrder::tenant_id, &IndustrialWeldingNdtOrder::ndt_cert_number,
    &IndustrialWeldingNdtOrder::epc_contractor_client, &IndustrialWeldingNdtOrder::pipeline_and_weld_spec,
    &IndustrialWeldingNdtOrder::weld_joints_tested_count, &IndustrialWeldingNdtOrder::fee_per_weld_and_ndt,
    &IndustrialWeldingNdtOrder::level_two_ndt_passed, &IndustrialWeldingNdtOrder::asme_ndt_inspector_ref,
    &IndustrialWeldingNdtOrder::invoice_doc_number, &IndustrialWeldingNdtOrder::status,
    &IndustrialWeldingNdtOrder::currency, &IndustrialWeldingNdtOrder::created_at, &industrialWeldingNdtOrderFromJson,
    &industrialWeldingNdtOrderToJson, &ConstructionVault::getIndustrialWeldingNdtOrders,
    static_cast<bool (*)(const IndustrialWeldingNdtOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const IndustrialWeldingNdtOrder&)>(&industry::referenceSample), &CustomEventCakeOrder::id,
    &CustomEventCakeOrder::tenant_id, &CustomEventCakeOrder::cake_order_number,
    &CustomEventCakeOrder::couple_or_event_client, &CustomEventCakeOrder::tiers_flavor_and_decor_spec,
    &CustomEventCakeOrder::cake_tiers_count, &CustomEventCakeOrder::price_per_tier,
    &CustomEventCakeOrder::cold_van_delivery_setup_fee, &CustomEventCakeOrder::allergen_and_design_proof_signed,
    &CustomEventCakeOrder::receipt_doc_number, &CustomEventCakeOrder::status, &CustomEventCakeOrder::currency,
    &CustomEventCakeOrder::created_at, &customEventCakeOrderFromJson, &customEventCakeOrderToJson,
    &HospitalityVault::getCustomEventCakeOrders,
    static_cast<bool (*)(const CustomEventCakeOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const CustomEventCakeOrder&)>(&industry::referenceSample), &SoftwareSprintUatMilestone::id,
    &SoftwareSprintUatMilestone::tenant_id, &SoftwareSprintUatMilestone::sprint_milestone_number,
    &SoftwareSprintUatMilestone::enterprise_client_name, &SoftwareSprintUatMilestone::module_and_cloud_scope,
    &SoftwareSprintUatMilestone::engineering_hours_logged, &SoftwareSprintUatMilestone::hourly_engineering_rate,
    &SoftwareSprintUatMilestone::cloud_infra_setup_fee, &SoftwareSprintUatMilestone::client_uat_sign_off_passed,
    &SoftwareSprintUatMilestone::uat_approval_cert_ref, &SoftwareSprintUatMilestone::receipt_doc_number,
    &SoftwareSprintUatMilestone::status, &SoftwareSprintUatMilestone::currency, &SoftwareSprintUatMilestone::created_at,
    &softwareSprintUatMilestoneFromJson, &softwareSprintUatMilestoneToJson,
    &EnergyVault::getSoftwareSprintUatMilestones,
    static_cast<bool (*)(const SoftwareSprintUatMilestone&)>(&industry::passesGate),
    static_cast<QString (*)(const SoftwareSprintUatMilestone&)>(&industry::referenceSample),
    &GeotechSoilCoreSurveyJob::id, &GeotechSoilCoreSurveyJob::tenant_id, &GeotechSoilCoreSurveyJob::geo_report_number,
    &GeotechSoilCoreSurveyJob::developer_or_tower_project, &GeotechSoilCoreSurveyJob::borehole_and_lab_spec,
    &GeotechSoilCoreSurveyJob::drilled_meters_total, &GeotechSoilCoreSurveyJob::rate_per_meter_drilled,
    &GeotechSoilCoreSurveyJob::triaxial_lab_report_fee, &GeotechSoilCoreSurveyJob::civil_geotech_eng_signed,
    &GeotechSoilCoreSurveyJob::ebk_geotech_eng_ref, &GeotechSoilCoreSurveyJob::invoice_doc_number,
    &GeotechSoilCoreSurveyJob::status, &GeotechSoilCoreSurveyJob::currency, &GeotechSoilCoreSurveyJob::created_at,
    &geotechSoilCoreSurveyJobFromJson, &geotechSoilCoreSurveyJobToJson, &AgroVault::getGeotechSoilCoreJobs,
    static_cast<bool (*)(const GeotechSoilCoreSurveyJob&)>(&industry::passesGate),
    static_cast<QString (*)(const GeotechSoilCoreSurveyJob&)>(&industry::referenceSample),
    &ArchitecturalDesignMilestone::id, &ArchitecturalDesignMilestone::tenant_id,
    &ArchitecturalDesignMilestone::design_milestone_number, &ArchitecturalDesignMilestone::developer_client_name,
    &ArchitecturalDesignMilestone::project_stage_and_drawing_spec,
    &ArchitecturalDesignMilestone::construction_budget_estimate, &ArchitecturalDesignMilestone::milestone_fee_percent,
    &ArchitecturalDesignMilestone::boraqs_architect_stamp_ref,
    &ArchitecturalDesignMilestone::nca_county_drawings_approved, &ArchitecturalDesignMilestone::invoice_doc_number,
    &ArchitecturalDesignMilestone::status, &ArchitecturalDesignMilestone::currency,
    &ArchitecturalDesignMilestone::created_at, &architecturalDesignMilestoneFromJson,
    &architecturalDesignMilestoneToJson, &ConstructionVault::getArchitecturalDesignMilestones,
    static_cast<bool (*)(const ArchitecturalDesignMilestone&)>(&industry::passesGate),
    static_cast<QString (*)(const ArchitecturalDesignMilestone&)>(&industry::referenceSample),
    &MarineShipBunkeringOrder::id, &MarineShipBunkeringOrder::tenant_id, &MarineShipBunkeringOrder::bunker_order_number,
    &MarineShipBunkeringOrder::vessel_name_and_imo, &MarineShipBunkeringOrder::fuel_grade_and_berth_spec,
    &MarineShipBunkeringOrder::metric_tons_delivered, &MarineShipBunkeringOrder::price_per_metric_ton,
    &MarineShipBunkeringOrder::ship_stores_and_chandling_fee,
    &MarineShipBunkeringOrder::master_bdn_signed_and_kpa_cleared, &MarineShipBunkeringOrder::kpa_bunker_clearance_ref,
    &MarineShipBunkeringOrder::receipt_doc_number, &MarineShipBunkeringOrder::status,
    &MarineShipBunkeringOrder::currency, &MarineShipBunkeringOrder::created_at, &marineShipBunkeringOrderFromJson,
    &marineShipBunkeringOrderToJson, &TransportVault::getMarineShipBunkeringOrders,
    static_cast<bool (*)(const MarineShipBunkeringOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const MarineShipBunkeringOrder&)>(&industry::referenceSample),
    &AquacultureHatcheryBatch::id, &AquacultureHatcheryBatch::tenant_id,
    &AquacultureHatcheryBatch::hatchery_batch_number, &AquacultureHatcheryBatch::fish_farmer_or_cage_client,
    &AquacultureHatcheryBatch::species_and_grade_spec, &AquacultureHatcheryBatch::fingerlings_count,
    &AquacultureHatcheryBatch::price_per_fingerling, &AquacultureHatcheryBatch::oxygenated_transport_bag_fee,
    &AquacultureHatcheryBatch::dissolved_oxygen_mg_per_l, &AquacultureHatcheryBatch::invoice_doc_number,
    &AquacultureHatcheryBatch::status, &AquacultureHatcheryBatch::currency, &AquacultureHatcheryBatch::created_at,
    &aquacultureHatcheryBatchFromJson, &aquacultureHatcheryBatchToJson, &AgroVault::getAquacultureHatcheryBatches,
    static_cast<bool (*)(const AquacultureHatcheryBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const AquacultureHatcheryBatch&)>(&industry::referenceSample),
    &CommercialRelocationMoveJob::id, &CommercialRelocationMoveJob::tenant_id,
    &CommercialRelocationMoveJob::move_job_number, &CommercialRelocationMoveJob::client_or_corporate_office,
    &CommercialRelocationMoveJob::route_and_packing_spec, &CommercialRelocationMoveJob::volume_cubic_meters,
    &CommercialRelocationMoveJob::rate_per_cubic_meter, &CommercialRelocationMoveJob::transit_insurance_premium,
    &CommercialRelocationMoveJob::pre_load_condition_inventory_signed, &CommercialRelocationMoveJob::receipt_doc_number,
    &CommercialRelocationMoveJob::status, &CommercialRelocationMoveJob::currency,
    &CommercialRelocationMoveJob::created_at, &commercialRelocationMoveJobFromJson, &commercialRelocationMoveJobToJson,
    &TransportVault::getCommercialRelocationJobs,
    static_cast<bool (*)(const CommercialRelocationMoveJob&)>(&industry::passesGate),
    static_cast<QString (*)(const CommercialRelocationMoveJob&)>(&industry::referenceSample),
    &KitchenExhaustDuctJob::id, &KitchenExhaustDuctJob::tenant_id, &KitchenExhaustDuctJob::duct_job_number,
    &KitchenExhaustDuctJob::restaurant_or_hotel_name, &KitchenExhaustDuctJob::hood_and_grease_trap_spec,
    &KitchenExhaustDuctJob::linear_meters_cleaned, &KitchenExhaustDuctJob::rate_per_linear_meter,
    &KitchenExhaustDuctJob::grease_trap_pump_out_fee, &KitchenExhaustDuctJob::nfpa_fire_code_grease_cleared,
    &KitchenExhaustDuctJob::nfpa_cert_number, &KitchenExhaustDuctJob::receipt_doc_number,
    &KitchenExhaustDuctJob::status, &KitchenExhaustDuctJob::currency, &KitchenExhaustDuctJob::created_at,
    &kitchenExhaustDuctJobFromJson, &kitchenExhaustDuctJobToJson, &ConstructionVault::getKitchenExhaustDuctJobs,
    static_cast<bool (*)(const KitchenExhaustDuctJob&)>(&industry::passesGate),
    static_cast<QString (*)(const KitchenExhaustDuctJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kTestWelds)(const QString&, IndustrialWeldingNdtOrder&, bool, FinancialDocument*,
                                        QString*) = &ConstructionVault::verifyNdtAndInvoiceWeldOrder;
bool (VaultDatabase::*const kBakeEventCake)(const QString&, CustomEventCakeOrder&, bool, const QString&,
                                            FinancialDocument*,
                                            QString*) = &HospitalityVault::confirmAllergenAndBillEventCake;
bool (VaultDatabase::*const kHandOverSprint)(const QString&, SoftwareSprintUatMilestone&, bool, const QString&,
                                             FinancialDocument*,
                                             QString*) = &EnergyVault::verifyUatAndBillSoftwareSprint;
bool (VaultDatabase::*const kCertifySoilCores)(const QString&, GeotechSoilCoreSurveyJob&, bool, FinancialDocument*,
                                               QString*) = &AgroVault::certifyGeotechAndInvoiceReport;
bool (VaultDatabase::*const kApproveDesign)(const QString&, ArchitecturalDesignMilestone&, bool, FinancialDocument*,
                                            QString*) = &ConstructionVault::approveBoraqsAndInvoiceDesign;
bool (VaultDatabase::*const kSettleBunkers)(const QString&, MarineShipBunkeringOrder&, bool, const QString&,
                                            FinancialDocument*,
                                            QString*) = &TransportVault::signBdnAndBillShipBunkering;
bool (VaultDatabase::*const kDispatchFingerlings)(const QString&, AquacultureHatcheryBatch&, bool, FinancialDocument*,
                                                  QString*) = &AgroVault::verifyOxygenAndInvoiceFingerlings;
bool (VaultDatabase::*const kRelocate)(const QString&, CommercialRelocationMoveJob&, bool, const QString&,
                                       FinancialDocument*, QString*) = &TransportVault::signInventoryAndBillRelocation;
bool (VaultDatabase::*const kDegreaseDuct)(const QString&, KitchenExhaustDuctJob&, bool, const QString&,
                                           FinancialDocument*,
                                           QString*) = &ConstructionVault::certifyNfpaAndBillKitchenDuct;

// The blended and brewed batches taken into stock.
constexpr int kStockBlendNames = named(
    &ChemicalPaintBlendingBatch::id, &ChemicalPaintBlendingBatch::tenant_id, &ChemicalPaintBlendingBatch::batch_number,
    &ChemicalPaintBlendingBatch::product_shade_and_formula, &ChemicalPaintBlendingBatch::total_blended_liters,
    &ChemicalPaintBlendingBatch::tank_wash_shrinkage_liters, &ChemicalPaintBlendingBatch::pail_size_liters,
    &ChemicalPaintBlendingBatch::flashpoint_celsius, &ChemicalPaintBlendingBatch::sds_safety_sheet_verified,
    &ChemicalPaintBlendingBatch::unit_cost_per_pail, &ChemicalPaintBlendingBatch::wholesale_price_per_pail,
    &ChemicalPaintBlendingBatch::packaged_stock_item_id, &ChemicalPaintBlendingBatch::status,
    &ChemicalPaintBlendingBatch::currency, &ChemicalPaintBlendingBatch::created_at, &chemicalPaintBlendingBatchFromJson,
    &chemicalPaintBlendingBatchToJson, &ConstructionVault::getChemicalPaintBatches, &chemicalPaintPails,
    static_cast<bool (*)(const ChemicalPaintBlendingBatch&)>(&industry::passesGate), &CraftBreweryExciseBatch::id,
    &CraftBreweryExciseBatch::tenant_id, &CraftBreweryExciseBatch::batch_number,
    &CraftBreweryExciseBatch::beer_or_wine_style, &CraftBreweryExciseBatch::original_gravity,
    &CraftBreweryExciseBatch::final_gravity, &CraftBreweryExciseBatch::bright_tank_volume_liters,
    &CraftBreweryExciseBatch::keg_or_case_volume_liters, &CraftBreweryExciseBatch::egms_excise_stamp_batch_ref,
    &CraftBreweryExciseBatch::excise_duty_per_liter, &CraftBreweryExciseBatch::unit_cost_per_keg,
    &CraftBreweryExciseBatch::wholesale_price_per_keg, &CraftBreweryExciseBatch::keg_stock_item_id,
    &CraftBreweryExciseBatch::status, &CraftBreweryExciseBatch::currency, &CraftBreweryExciseBatch::created_at,
    &craftBreweryExciseBatchFromJson, &craftBreweryExciseBatchToJson, &WarehouseVault::getCraftBreweryBatches,
    &breweryAbv, &breweryKegs, static_cast<bool (*)(const CraftBreweryExciseBatch&)>(&industry::passesGate));
bool (VaultDatabase::*const kStockPaint)(const QString&, ChemicalPaintBlendingBatch&, bool,
                                         QString*) = &ConstructionVault::blendVerifySdsAndStockPaintBatch;
bool (VaultDatabase::*const kRackBrewery)(const QString&, CraftBreweryExciseBatch&, bool,
                                          QString*) = &WarehouseVault::stampExciseAndRackBreweryBatch;

// The clinical plans billed to the patient and the insurer at once, with their later steps.
constexpr int kSplitBillNames =
    named(&PhysioRehabCarePlan::id, &PhysioRehabCarePlan::tenant_id, &PhysioRehabCarePlan::care_plan_number,
          &PhysioRehabCarePlan::patient_name_and_diagnosis, &PhysioRehabCarePlan::therapist_name_and_reg,
          &PhysioRehabCarePlan::sessions_booked_count, &PhysioRehabCarePlan::sessions_completed_count,
          &PhysioRehabCarePlan::fee_per_session, &PhysioRehabCarePlan::insurer_coverage_percent,
          &PhysioRehabCarePlan::latest_rom_progress_notes, &PhysioRehabCarePlan::copay_receipt_doc,
          &PhysioRehabCarePlan::insurer_claim_invoice_doc, &PhysioRehabCarePlan::status, &PhysioRehabCarePlan::currency,
          &PhysioRehabCarePlan::created_at, &physioRehabCarePlanFromJson, &physioRehabCarePlanToJson,
          &HealthVault::getPhysioRehabCarePlans, &DiagnosticRadiologyOrder::id, &DiagnosticRadiologyOrder::tenant_id,
          &DiagnosticRadiologyOrder::scan_order_number, &DiagnosticRadiologyOrder::patient_and_modality,
          &DiagnosticRadiologyOrder::scan_base_fee, &DiagnosticRadiologyOrder::contrast_media_consumable_fee,
          &DiagnosticRadiologyOrder::insurer_coverage_percent, &DiagnosticRadiologyOrder::radiologist_sign_off_ref,
          &DiagnosticRadiologyOrder::report_released, &DiagnosticRadiologyOrder::copay_receipt_doc,
          &DiagnosticRadiologyOrder::insurer_claim_invoice_doc, &DiagnosticRadiologyOrder::status,
          &DiagnosticRadiologyOrder::currency, &DiagnosticRadiologyOrder::created_at, &diagnosticRadiologyOrderFromJson,
          &diagnosticRadiologyOrderToJson, &HealthVault::getDiagnosticRadiologyOrders, &PediatricTherapyIepPlan::id,
          &PediatricTherapyIepPlan::tenant_id, &PediatricTherapyIepPlan::iep_plan_number,
          &PediatricTherapyIepPlan::child_and_therapy_track, &PediatricTherapyIepPlan::therapist_and_board_reg,
          &PediatricTherapyIepPlan::sessions_booked_count, &PediatricTherapyIepPlan::sessions_logged_count,
          &PediatricTherapyIepPlan::fee_per_session, &PediatricTherapyIepPlan::insurer_coverage_percent,
          &PediatricTherapyIepPlan::latest_iep_milestone_note, &PediatricTherapyIepPlan::copay_receipt_doc,
          &PediatricTherapyIepPlan::insurer_claim_invoice_doc, &PediatricTherapyIepPlan::status,
          &PediatricTherapyIepPlan::currency, &PediatricTherapyIepPlan::created_at, &pediatricTherapyIepPlanFromJson,
          &pediatricTherapyIepPlanToJson, &HealthVault::getPediatricTherapyIepPlans);
bool (VaultDatabase::*const kEnrollPhysio)(const QString&, PhysioRehabCarePlan&, const QString&, FinancialDocument*,
                                           FinancialDocument*,
                                           QString*) = &HealthVault::enrollPhysioCarePlanAndSplitBill;
bool (VaultDatabase::*const kLogPhysio)(const QString&, const QString&, const QString&,
                                        QString*) = &HealthVault::logPhysioSessionRomProgress;
bool (VaultDatabase::*const kBillScan)(const QString&, DiagnosticRadiologyOrder&, const QString&, FinancialDocument*,
                                       FinancialDocument*, QString*) = &HealthVault::billRadiologyScanAndSplitClaim;
bool (VaultDatabase::*const kReleaseRadiologyReport)(const QString&, const QString&, const QString&,
                                                     QString*) = &HealthVault::releaseRadiologistSignedReport;
bool (VaultDatabase::*const kEnrollIep)(const QString&, PediatricTherapyIepPlan&, const QString&, FinancialDocument*,
                                        FinancialDocument*, QString*) = &HealthVault::enrollPediatricIepAndSplitBill;
bool (VaultDatabase::*const kLogIepMilestone)(const QString&, const QString&, const QString&,
                                              QString*) = &HealthVault::logPediatricIepMilestone;

// The commissioned projects, certified jobs and therapy sessions billed once signed off: members,
// readers and writers, getters, gate queries and samples, and the operations with their signatures.
constexpr int kSignedOffSessionNames = named(
    &PrecisionDripIrrigationProject::id, &PrecisionDripIrrigationProject::tenant_id,
    &PrecisionDripIrrigationProject::irrigation_project_number,
    &PrecisionDripIrrigationProject::farm_or_greenhouse_client,
    &PrecisionDripIrrigationProject::drip_line_and_fertigation_spec, &PrecisionDripIrrigationProject::irrigated_acres,
    &PrecisionDripIrrigationProject::cost_per_acre, &PrecisionDripIrrigationProject::fertigation_injector_fee,
    &PrecisionDripIrrigationProject::emitter_uniformity_percent,
    &PrecisionDripIrrigationProject::agronomist_handover_signed, &PrecisionDripIrrigationProject::invoice_doc_number,
    &PrecisionDripIrrigationProject::status, &PrecisionDripIrrigationProject::currency,
    &PrecisionDripIrrigationProject::created_at, &precisionDripIrrigationProjectFromJson,
    &precisionDripIrrigationProjectToJson, &AgroVault::getPrecisionDripIrrigationProjects,
    static_cast<bool (*)(const PrecisionDripIrrigationProject&)>(&industry::passesGate),
    static_cast<QString (*)(const PrecisionDripIrrigationProject&)>(&industry::referenceSample),
    &SwornTranslationNotaryJob::id, &SwornTranslationNotaryJob::tenant_id,
    &SwornTranslationNotaryJob::translation_job_number, &SwornTranslationNotaryJob::client_or_law_firm,
    &SwornTranslationNotaryJob::language_pair_and_doc_spec, &SwornTranslationNotaryJob::word_count,
    &SwornTranslationNotaryJob::rate_per_word, &SwornTranslationNotaryJob::notary_apostille_stamp_fee,
    &SwornTranslationNotaryJob::sworn_translator_seal_ref, &SwornTranslationNotaryJob::notary_apostille_verified,
    &SwornTranslationNotaryJob::receipt_doc_number, &SwornTranslationNotaryJob::status,
    &SwornTranslationNotaryJob::currency, &SwornTranslationNotaryJob::created_at, &swornTranslationNotaryJobFromJson,
    &swornTranslationNotaryJobToJson, &ServicesVault::getSwornTranslationNotaryJobs,
    static_cast<bool (*)(const SwornTranslationNotaryJob&)>(&industry::passesGate),
    static_cast<QString (*)(const SwornTranslationNotaryJob&)>(&industry::referenceSample), &MineralAssayLabBatch::id,
    &MineralAssayLabBatch::tenant_id, &MineralAssayLabBatch::assay_batch_number,
    &MineralAssayLabBatch::miner_or_bullion_client, &MineralAssayLabBatch::mineral_and_method_spec,
    &MineralAssayLabBatch::samples_assayed, &MineralAssayLabBatch::fee_per_sample,
    &MineralAssayLabBatch::bullion_cert_and_seal_fee, &MineralAssayLabBatch::chain_of_custody_seal_intact,
    &MineralAssayLabBatch::chief_assayer_sign_off_ref, &MineralAssayLabBatch::invoice_doc_number,
    &MineralAssayLabBatch::status, &MineralAssayLabBatch::currency, &MineralAssayLabBatch::created_at,
    &mineralAssayLabBatchFromJson, &mineralAssayLabBatchToJson, &HealthVault::getMineralAssayLabBatches,
    static_cast<bool (*)(const MineralAssayLabBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const MineralAssayLabBatch&)>(&industry::referenceSample), &BiogasDigesterPlantProject::id,
    &BiogasDigesterPlantProject::tenant_id, &BiogasDigesterPlantProject::digester_project_number,
    &BiogasDigesterPlantProject::farm_or_agro_industrial_client,
    &BiogasDigesterPlantProject::digester_dome_and_chp_spec, &BiogasDigesterPlantProject::digester_volume_m3,
    &BiogasDigesterPlantProject::cost_per_cubic_meter, &BiogasDigesterPlantProject::chp_genset_and_scrubber_fee,
    &BiogasDigesterPlantProject::nema_gas_leak_pressure_passed, &BiogasDigesterPlantProject::nema_commissioning_ref,
    &BiogasDigesterPlantProject::invoice_doc_number, &BiogasDigesterPlantProject::status,
    &BiogasDigesterPlantProject::currency, &BiogasDigesterPlantProject::created_at, &biogasDigesterPlantProjectFromJson,
    &biogasDigesterPlantProjectToJson, &EnergyVault::getBiogasDigesterPlantProjects,
    static_cast<bool (*)(const BiogasDigesterPlantProject&)>(&industry::passesGate),
    static_cast<QString (*)(const BiogasDigesterPlantProject&)>(&industry::referenceSample),
    &CharterAviationFlightJob::id, &CharterAviationFlightJob::tenant_id,
    &CharterAviationFlightJob::charter_flight_number, &CharterAviationFlightJob::passenger_or_safari_operator,
    &CharterAviationFlightJob::aircraft_tail_and_route_spec, &CharterAviationFlightJob::block_flight_hours,
    &CharterAviationFlightJob::rate_per_block_hour, &CharterAviationFlightJob::landing_and_navigation_fees,
    &CharterAviationFlightJob::kcaa_release_to_service_signed, &CharterAviationFlightJob::kcaa_crs_and_flight_plan_ref,
    &CharterAviationFlightJob::receipt_doc_number, &CharterAviationFlightJob::status,
    &CharterAviationFlightJob::currency, &CharterAviationFlightJob::created_at, &charterAviationFlightJobFromJson,
    &charterAviationFlightJobToJson, &TransportVault::getCharterAviationFlightJobs,
    static_cast<bool (*)(const CharterAviationFlightJob&)>(&industry::passesGate),
    static_cast<QString (*)(const CharterAviationFlightJob&)>(&industry::referenceSample),
    &DialysisInfusionSessionJob::id, &DialysisInfusionSessionJob::tenant_id,
    &DialysisInfusionSessionJob::session_job_number, &DialysisInfusionSessionJob::patient_or_medical_panel_name,
    &DialysisInfusionSessionJob::therapy_and_consumables_spec, &DialysisInfusionSessionJob::sessions_billed,
    &DialysisInfusionSessionJob::fee_per_session, &DialysisInfusionSessionJob::lab_and_consumables_fee,
    &DialysisInfusionSessionJob::specialist_rx_and_vitals_cleared, &DialysisInfusionSessionJob::nephrologist_rx_ref,
    &DialysisInfusionSessionJob::receipt_doc_number, &DialysisInfusionSessionJob::status,
    &DialysisInfusionSessionJob::currency, &DialysisInfusionSessionJob::created_at, &dialysisInfusionSessionJobFromJson,
    &dialysisInfusionSessionJobToJson, &HealthVault::getDialysisInfusionSessionJobs,
    static_cast<bool (*)(const DialysisInfusionSessionJob&)>(&industry::passesGate),
    static_cast<QString (*)(const DialysisInfusionSessionJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kCommissionIrrigation)(const QString&, PrecisionDripIrrigationProject&, bool,
                                                   FinancialDocument*,
                                                   QString*) = &AgroVault::verifyUniformityAndInvoiceIrrigation;
bool (VaultDatabase::*const kNotarizeTranslation)(const QString&, SwornTranslationNotaryJob&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &ServicesVault::certifyNotaryAndBillTranslation;
bool (VaultDatabase::*const kCertifyAssay)(const QString&, MineralAssayLabBatch&, bool, FinancialDocument*,
                                           QString*) = &HealthVault::certifyAssayAndInvoiceMinerals;
bool (VaultDatabase::*const kCommissionBiogas)(const QString&, BiogasDigesterPlantProject&, bool, FinancialDocument*,
                                               QString*) = &EnergyVault::certifyPressureAndInvoiceBiogasPlant;
bool (VaultDatabase::*const kDispatchCharter)(const QString&, CharterAviationFlightJob&, bool, const QString&,
                                              FinancialDocument*,
                                              QString*) = &TransportVault::clearKcaaAndBillCharterFlight;
bool (VaultDatabase::*const kSettleTherapySession)(const QString&, DialysisInfusionSessionJob&, bool, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &HealthVault::verifyRxVitalsAndBillTherapySession;

// The grid battery, nut kernel, bridge span, oil refinery and cleanroom families.
constexpr int kGridToCleanroomNames = named(
    &RovezGridBessCommissionJob::id, &RovezGridBessCommissionJob::tenant_id,
    &RovezGridBessCommissionJob::bess_job_number, &RovezGridBessCommissionJob::grid_utility_or_industrial_park_client,
    &RovezGridBessCommissionJob::bess_mwh_and_scada_relay_spec,
    &RovezGridBessCommissionJob::megawatt_hours_commissioned, &RovezGridBessCommissionJob::rate_per_mwh_commission,
    &RovezGridBessCommissionJob::scada_relay_and_witness_test_fee,
    &RovezGridBessCommissionJob::ieee1547_anti_islanding_signed,
    &RovezGridBessCommissionJob::epra_grid_witness_cert_ref, &RovezGridBessCommissionJob::invoice_doc_number,
    &RovezGridBessCommissionJob::status, &RovezGridBessCommissionJob::currency, &RovezGridBessCommissionJob::created_at,
    &rovezGridBessCommissionJobFromJson, &rovezGridBessCommissionJobToJson, &EnergyVault::getRovezGridBessJobs,
    static_cast<bool (*)(const RovezGridBessCommissionJob&)>(&industry::passesGate),
    static_cast<QString (*)(const RovezGridBessCommissionJob&)>(&industry::referenceSample),
    &NutKernelExportRoastLot::id, &NutKernelExportRoastLot::tenant_id, &NutKernelExportRoastLot::nut_lot_number,
    &NutKernelExportRoastLot::export_roaster_or_retail_buyer, &NutKernelExportRoastLot::kernel_style_and_vac_pack_spec,
    &NutKernelExportRoastLot::vacuum_cartons_packed, &NutKernelExportRoastLot::fob_price_per_carton,
    &NutKernelExportRoastLot::peroxide_lab_and_afa_levy_fee, &NutKernelExportRoastLot::peroxide_value_meq_kg,
    &NutKernelExportRoastLot::afa_nuts_directorate_cert_ref, &NutKernelExportRoastLot::invoice_doc_number,
    &NutKernelExportRoastLot::status, &NutKernelExportRoastLot::currency, &NutKernelExportRoastLot::created_at,
    &nutKernelExportRoastLotFromJson, &nutKernelExportRoastLotToJson, &AgroVault::getNutKernelExportRoastLots,
    static_cast<bool (*)(const NutKernelExportRoastLot&)>(&industry::passesGate),
    static_cast<QString (*)(const NutKernelExportRoastLot&)>(&industry::referenceSample), &BridgePostTensionSpanJob::id,
    &BridgePostTensionSpanJob::tenant_id, &BridgePostTensionSpanJob::bridge_span_job_number,
    &BridgePostTensionSpanJob::highway_authority_or_epc_client, &BridgePostTensionSpanJob::span_and_tendon_stress_spec,
    &BridgePostTensionSpanJob::spans_stressed_count, &BridgePostTensionSpanJob::rate_per_bridge_span,
    &BridgePostTensionSpanJob::load_deflection_and_grouting_fee,
    &BridgePostTensionSpanJob::load_deflection_and_kenha_signed, &BridgePostTensionSpanJob::kenha_resident_engineer_ref,
    &BridgePostTensionSpanJob::invoice_doc_number, &BridgePostTensionSpanJob::status,
    &BridgePostTensionSpanJob::currency, &BridgePostTensionSpanJob::created_at, &bridgePostTensionSpanJobFromJson,
    &bridgePostTensionSpanJobToJson, &ConstructionVault::getBridgePostTensionJobs,
    static_cast<bool (*)(const BridgePostTensionSpanJob&)>(&industry::passesGate),
    static_cast<QString (*)(const BridgePostTensionSpanJob&)>(&industry::referenceSample), &EdibleOilRefineryBatch::id,
    &EdibleOilRefineryBatch::tenant_id, &EdibleOilRefineryBatch::refinery_batch_number,
    &EdibleOilRefineryBatch::fmcg_distributor_or_soap_maker, &EdibleOilRefineryBatch::refined_oil_and_tanker_spec,
    &EdibleOilRefineryBatch::metric_tonnes_refined, &EdibleOilRefineryBatch::price_per_refined_tonne,
    &EdibleOilRefineryBatch::bleaching_and_ffa_lab_fee, &EdibleOilRefineryBatch::free_fatty_acid_percent,
    &EdibleOilRefineryBatch::kebs_fortification_cert_ref, &EdibleOilRefineryBatch::receipt_doc_number,
    &EdibleOilRefineryBatch::status, &EdibleOilRefineryBatch::currency, &EdibleOilRefineryBatch::created_at,
    &edibleOilRefineryBatchFromJson, &edibleOilRefineryBatchToJson, &AgroVault::getEdibleOilRefineryBatches,
    static_cast<bool (*)(const EdibleOilRefineryBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const EdibleOilRefineryBatch&)>(&industry::referenceSample),
    &CleanroomHepaValidationJob::id, &CleanroomHepaValidationJob::tenant_id,
    &CleanroomHepaValidationJob::cleanroom_cert_number, &CleanroomHepaValidationJob::pharma_or_semicon_facility_client,
    &CleanroomHepaValidationJob::iso_class_and_hepa_spec, &CleanroomHepaValidationJob::hepa_filters_validated,
    &CleanroomHepaValidationJob::rate_per_hepa_filter_test,
    &CleanroomHepaValidationJob::laser_particle_count_and_report_fee,
    &CleanroomHepaValidationJob::particle_count_per_cubic_meter,
    &CleanroomHepaValidationJob::iso14644_validator_cert_ref, &CleanroomHepaValidationJob::receipt_doc_number,
    &CleanroomHepaValidationJob::status, &CleanroomHepaValidationJob::currency, &CleanroomHepaValidationJob::created_at,
    &cleanroomHepaValidationJobFromJson, &cleanroomHepaValidationJobToJson,
    &HealthVault::getCleanroomHepaValidationJobs,
    static_cast<bool (*)(const CleanroomHepaValidationJob&)>(&industry::passesGate),
    static_cast<QString (*)(const CleanroomHepaValidationJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kInterconnectBess)(const QString&, RovezGridBessCommissionJob&, bool, FinancialDocument*,
                                               QString*) = &EnergyVault::verifyIeee1547AndInvoiceBess;
bool (VaultDatabase::*const kExportNutLot)(const QString&, NutKernelExportRoastLot&, bool, FinancialDocument*,
                                           QString*) = &AgroVault::verifyPeroxideAndInvoiceNutLot;
bool (VaultDatabase::*const kHandOverSpan)(const QString&, BridgePostTensionSpanJob&, bool, FinancialDocument*,
                                           QString*) = &ConstructionVault::verifyDeflectionAndInvoiceBridge;
bool (VaultDatabase::*const kDispatchOil)(const QString&, EdibleOilRefineryBatch&, bool, const QString&,
                                          FinancialDocument*, QString*) = &AgroVault::verifyFfaAndBillRefinedOil;
bool (VaultDatabase::*const kCertifyCleanroom)(const QString&, CleanroomHepaValidationJob&, bool, const QString&,
                                               FinancialDocument*,
                                               QString*) = &HealthVault::verifyParticleCountAndBillCleanroom;

// The mills, plants and site crews billed once their measured or signed gate is met: members,
// readers and writers, getters, gate queries and samples, and the operations with their signatures.
constexpr int kMeasuredMillAndPlantNames = named(
    &EdibleOilMillBatch::id, &EdibleOilMillBatch::tenant_id, &EdibleOilMillBatch::oil_batch_number,
    &EdibleOilMillBatch::export_buyer_or_food_processor, &EdibleOilMillBatch::oil_grade_and_drum_spec,
    &EdibleOilMillBatch::drums_packed, &EdibleOilMillBatch::price_per_drum,
    &EdibleOilMillBatch::nitrogen_flush_and_ffa_lab_fee, &EdibleOilMillBatch::peroxide_value_meq_per_kg,
    &EdibleOilMillBatch::oil_lab_coa_cert_ref, &EdibleOilMillBatch::invoice_doc_number, &EdibleOilMillBatch::status,
    &EdibleOilMillBatch::currency, &EdibleOilMillBatch::created_at, &edibleOilMillBatchFromJson,
    &edibleOilMillBatchToJson, &AgroVault::getEdibleOilMillBatches,
    static_cast<bool (*)(const EdibleOilMillBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const EdibleOilMillBatch&)>(&industry::referenceSample), &FiberOpticOspLinkJob::id,
    &FiberOpticOspLinkJob::tenant_id, &FiberOpticOspLinkJob::fiber_job_number,
    &FiberOpticOspLinkJob::telco_or_isp_client, &FiberOpticOspLinkJob::route_and_core_count_spec,
    &FiberOpticOspLinkJob::trenched_meters, &FiberOpticOspLinkJob::rate_per_meter,
    &FiberOpticOspLinkJob::fusion_splicing_and_otdr_fee, &FiberOpticOspLinkJob::otdr_attenuation_db_per_km,
    &FiberOpticOspLinkJob::cak_row_handover_ref, &FiberOpticOspLinkJob::receipt_doc_number,
    &FiberOpticOspLinkJob::status, &FiberOpticOspLinkJob::currency, &FiberOpticOspLinkJob::created_at,
    &fiberOpticOspLinkJobFromJson, &fiberOpticOspLinkJobToJson, &ServicesVault::getFiberOpticOspLinkJobs,
    static_cast<bool (*)(const FiberOpticOspLinkJob&)>(&industry::passesGate),
    static_cast<QString (*)(const FiberOpticOspLinkJob&)>(&industry::referenceSample), &CertifiedHybridSeedLot::id,
    &CertifiedHybridSeedLot::tenant_id, &CertifiedHybridSeedLot::seed_lot_number,
    &CertifiedHybridSeedLot::agro_dealer_or_coop_buyer, &CertifiedHybridSeedLot::hybrid_variety_and_pack_spec,
    &CertifiedHybridSeedLot::packets_dispatched, &CertifiedHybridSeedLot::price_per_packet,
    &CertifiedHybridSeedLot::seed_dressing_and_kephis_tag_fee, &CertifiedHybridSeedLot::germination_rate_percent,
    &CertifiedHybridSeedLot::kephis_lot_cert_tag_ref, &CertifiedHybridSeedLot::invoice_doc_number,
    &CertifiedHybridSeedLot::status, &CertifiedHybridSeedLot::currency, &CertifiedHybridSeedLot::created_at,
    &certifiedHybridSeedLotFromJson, &certifiedHybridSeedLotToJson, &AgroVault::getCertifiedHybridSeedLots,
    static_cast<bool (*)(const CertifiedHybridSeedLot&)>(&industry::passesGate),
    static_cast<QString (*)(const CertifiedHybridSeedLot&)>(&industry::referenceSample), &ArmoredVipCitAssignment::id,
    &ArmoredVipCitAssignment::tenant_id, &ArmoredVipCitAssignment::escort_order_number,
    &ArmoredVipCitAssignment::bank_or_diplomatic_client, &ArmoredVipCitAssignment::armored_fleet_and_route_spec,
    &ArmoredVipCitAssignment::escort_shifts_billed, &ArmoredVipCitAssignment::rate_per_shift,
    &ArmoredVipCitAssignment::armored_vault_insurance_fee, &ArmoredVipCitAssignment::psra_licensed_and_briefed,
    &ArmoredVipCitAssignment::psra_guard_clearance_ref, &ArmoredVipCitAssignment::receipt_doc_number,
    &ArmoredVipCitAssignment::status, &ArmoredVipCitAssignment::currency, &ArmoredVipCitAssignment::created_at,
    &armoredVipCitAssignmentFromJson, &armoredVipCitAssignmentToJson, &TransportVault::getArmoredVipCitAssignments,
    static_cast<bool (*)(const ArmoredVipCitAssignment&)>(&industry::passesGate),
    static_cast<QString (*)(const ArmoredVipCitAssignment&)>(&industry::referenceSample),
    &WastewaterRoDesalPlantJob::id, &WastewaterRoDesalPlantJob::tenant_id,
    &WastewaterRoDesalPlantJob::plant_commission_number, &WastewaterRoDesalPlantJob::resort_or_industrial_park,
    &WastewaterRoDesalPlantJob::membrane_and_stp_capacity_spec, &WastewaterRoDesalPlantJob::capacity_m3_per_day,
    &WastewaterRoDesalPlantJob::cost_per_m3_capacity, &WastewaterRoDesalPlantJob::scada_and_membrane_skid_fee,
    &WastewaterRoDesalPlantJob::permeate_tds_ppm, &WastewaterRoDesalPlantJob::nema_effluent_compliance_ref,
    &WastewaterRoDesalPlantJob::invoice_doc_number, &WastewaterRoDesalPlantJob::status,
    &WastewaterRoDesalPlantJob::currency, &WastewaterRoDesalPlantJob::created_at, &wastewaterRoDesalPlantJobFromJson,
    &wastewaterRoDesalPlantJobToJson, &EnergyVault::getWastewaterRoDesalPlantJobs,
    static_cast<bool (*)(const WastewaterRoDesalPlantJob&)>(&industry::passesGate),
    static_cast<QString (*)(const WastewaterRoDesalPlantJob&)>(&industry::referenceSample),
    &AsphaltRoadPavingSection::id, &AsphaltRoadPavingSection::tenant_id, &AsphaltRoadPavingSection::road_section_number,
    &AsphaltRoadPavingSection::authority_or_main_contractor, &AsphaltRoadPavingSection::paving_and_marking_spec,
    &AsphaltRoadPavingSection::paved_area_sqm, &AsphaltRoadPavingSection::rate_per_sqm,
    &AsphaltRoadPavingSection::bitumen_tack_and_marking_fee, &AsphaltRoadPavingSection::compaction_mdd_percent,
    &AsphaltRoadPavingSection::resident_engineer_sign_off_ref, &AsphaltRoadPavingSection::invoice_doc_number,
    &AsphaltRoadPavingSection::status, &AsphaltRoadPavingSection::currency, &AsphaltRoadPavingSection::created_at,
    &asphaltRoadPavingSectionFromJson, &asphaltRoadPavingSectionToJson,
    &ConstructionVault::getAsphaltRoadPavingSections,
    static_cast<bool (*)(const AsphaltRoadPavingSection&)>(&industry::passesGate),
    static_cast<QString (*)(const AsphaltRoadPavingSection&)>(&industry::referenceSample), &FortifiedFlourMillBatch::id,
    &FortifiedFlourMillBatch::tenant_id, &FortifiedFlourMillBatch::mill_batch_number,
    &FortifiedFlourMillBatch::wholesale_chain_or_distributor, &FortifiedFlourMillBatch::flour_and_fortification_spec,
    &FortifiedFlourMillBatch::metric_tonnes_milled, &FortifiedFlourMillBatch::price_per_metric_tonne,
    &FortifiedFlourMillBatch::premix_dosing_and_kebs_lab_fee, &FortifiedFlourMillBatch::vitamin_a_and_iron_assay_passed,
    &FortifiedFlourMillBatch::kebs_fortification_lot_ref, &FortifiedFlourMillBatch::invoice_doc_number,
    &FortifiedFlourMillBatch::status, &FortifiedFlourMillBatch::currency, &FortifiedFlourMillBatch::created_at,
    &fortifiedFlourMillBatchFromJson, &fortifiedFlourMillBatchToJson, &AgroVault::getFortifiedFlourMillBatches,
    static_cast<bool (*)(const FortifiedFlourMillBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const FortifiedFlourMillBatch&)>(&industry::referenceSample), &IvfFertilityCycleCase::id,
    &IvfFertilityCycleCase::tenant_id, &IvfFertilityCycleCase::ivf_cycle_number,
    &IvfFertilityCycleCase::patient_couple_or_panel, &IvfFertilityCycleCase::protocol_and_embryo_spec,
    &IvfFertilityCycleCase::cycles_billed, &IvfFertilityCycleCase::fee_per_ivf_cycle,
    &IvfFertilityCycleCase::embryology_lab_and_cryo_fee, &IvfFertilityCycleCase::double_witness_and_consent_signed,
    &IvfFertilityCycleCase::kmpdc_witness_log_ref, &IvfFertilityCycleCase::receipt_doc_number,
    &IvfFertilityCycleCase::status, &IvfFertilityCycleCase::currency, &IvfFertilityCycleCase::created_at,
    &ivfFertilityCycleCaseFromJson, &ivfFertilityCycleCaseToJson, &HealthVault::getIvfFertilityCycleCases,
    static_cast<bool (*)(const IvfFertilityCycleCase&)>(&industry::passesGate),
    static_cast<QString (*)(const IvfFertilityCycleCase&)>(&industry::referenceSample), &HvTransformerServiceJob::id,
    &HvTransformerServiceJob::tenant_id, &HvTransformerServiceJob::transformer_job_number,
    &HvTransformerServiceJob::utility_or_industrial_substation, &HvTransformerServiceJob::kva_rating_and_oil_work_spec,
    &HvTransformerServiceJob::oil_liters_filtered, &HvTransformerServiceJob::rate_per_liter_filtered,
    &HvTransformerServiceJob::winding_and_bdv_test_fee, &HvTransformerServiceJob::dielectric_breakdown_kv,
    &HvTransformerServiceJob::epra_substation_sign_off_ref, &HvTransformerServiceJob::receipt_doc_number,
    &HvTransformerServiceJob::status, &HvTransformerServiceJob::currency, &HvTransformerServiceJob::created_at,
    &hvTransformerServiceJobFromJson, &hvTransformerServiceJobToJson, &AgroVault::getHvTransformerServiceJobs,
    static_cast<bool (*)(const HvTransformerServiceJob&)>(&industry::passesGate),
    static_cast<QString (*)(const HvTransformerServiceJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kDispatchOilDrums)(const QString&, EdibleOilMillBatch&, bool, FinancialDocument*,
                                               QString*) = &AgroVault::verifyPeroxideAndInvoiceOilMill;
bool (VaultDatabase::*const kHandOverFiberLink)(const QString&, FiberOpticOspLinkJob&, bool, const QString&,
                                                FinancialDocument*,
                                                QString*) = &ServicesVault::verifyOtdrAndBillFiberOsp;
bool (VaultDatabase::*const kDispatchSeedLot)(const QString&, CertifiedHybridSeedLot&, bool, FinancialDocument*,
                                              QString*) = &AgroVault::verifyGerminationAndInvoiceSeeds;
bool (VaultDatabase::*const kClearEscort)(const QString&, ArmoredVipCitAssignment&, bool, const QString&,
                                          FinancialDocument*, QString*) = &TransportVault::clearPsraAndBillVipEscort;
bool (VaultDatabase::*const kCommissionRoPlant)(const QString&, WastewaterRoDesalPlantJob&, bool, FinancialDocument*,
                                                QString*) = &EnergyVault::verifyTdsAndInvoiceRoStpPlant;
bool (VaultDatabase::*const kBillPavedSection)(const QString&, AsphaltRoadPavingSection&, bool, FinancialDocument*,
                                               QString*) = &ConstructionVault::verifyCompactionAndInvoiceAsphalt;
bool (VaultDatabase::*const kDispatchFlour)(const QString&, FortifiedFlourMillBatch&, bool, FinancialDocument*,
                                            QString*) = &AgroVault::verifyFortificationAndInvoiceFlour;
bool (VaultDatabase::*const kSettleIvfCycle)(const QString&, IvfFertilityCycleCase&, bool, const QString&,
                                             FinancialDocument*, QString*) = &HealthVault::verifyWitnessAndBillIvfCycle;
bool (VaultDatabase::*const kEnergizeTransformer)(const QString&, HvTransformerServiceJob&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &AgroVault::verifyBdvAndBillHvTransformer;

// The glass furnace, camel milk powder and small hydro families: members, readers and writers,
// getters, gate queries and samples, and the operations with their signatures.
constexpr int kFurnaceDairyHydroNames = named(
    &GlassBottleFurnaceBatch::id, &GlassBottleFurnaceBatch::tenant_id, &GlassBottleFurnaceBatch::glass_batch_number,
    &GlassBottleFurnaceBatch::beverage_bottler_client, &GlassBottleFurnaceBatch::mould_and_annealing_spec,
    &GlassBottleFurnaceBatch::pallets_dispatched, &GlassBottleFurnaceBatch::price_per_glass_pallet,
    &GlassBottleFurnaceBatch::annealing_and_burst_test_fee, &GlassBottleFurnaceBatch::internal_burst_pressure_bar,
    &GlassBottleFurnaceBatch::kebs_glass_quality_cert_ref, &GlassBottleFurnaceBatch::invoice_doc_number,
    &GlassBottleFurnaceBatch::status, &GlassBottleFurnaceBatch::currency, &GlassBottleFurnaceBatch::created_at,
    &glassBottleFurnaceBatchFromJson, &glassBottleFurnaceBatchToJson, &ConstructionVault::getGlassBottleFurnaceBatches,
    static_cast<bool (*)(const GlassBottleFurnaceBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const GlassBottleFurnaceBatch&)>(&industry::referenceSample), &CamelMilkSprayDryLot::id,
    &CamelMilkSprayDryLot::tenant_id, &CamelMilkSprayDryLot::powder_lot_number,
    &CamelMilkSprayDryLot::gulf_or_specialty_dairy_buyer, &CamelMilkSprayDryLot::species_and_tin_pack_spec,
    &CamelMilkSprayDryLot::export_tins_packed, &CamelMilkSprayDryLot::price_per_export_tin,
    &CamelMilkSprayDryLot::spray_dry_and_aflatoxin_lab_fee, &CamelMilkSprayDryLot::aflatoxin_m1_ppb,
    &CamelMilkSprayDryLot::kdb_dairy_export_cert_ref, &CamelMilkSprayDryLot::receipt_doc_number,
    &CamelMilkSprayDryLot::status, &CamelMilkSprayDryLot::currency, &CamelMilkSprayDryLot::created_at,
    &camelMilkSprayDryLotFromJson, &camelMilkSprayDryLotToJson, &AgroVault::getCamelMilkSprayDryLots,
    static_cast<bool (*)(const CamelMilkSprayDryLot&)>(&industry::passesGate),
    static_cast<QString (*)(const CamelMilkSprayDryLot&)>(&industry::referenceSample), &SmallHydroTurbineJob::id,
    &SmallHydroTurbineJob::tenant_id, &SmallHydroTurbineJob::hydro_job_number,
    &SmallHydroTurbineJob::mini_hydro_ipp_client, &SmallHydroTurbineJob::runner_and_governor_spec,
    &SmallHydroTurbineJob::turbines_overhauled, &SmallHydroTurbineJob::rate_per_turbine_overhaul,
    &SmallHydroTurbineJob::penstock_and_grid_sync_fee, &SmallHydroTurbineJob::penstock_and_grid_sync_signed,
    &SmallHydroTurbineJob::epra_hydro_commission_cert_ref, &SmallHydroTurbineJob::receipt_doc_number,
    &SmallHydroTurbineJob::status, &SmallHydroTurbineJob::currency, &SmallHydroTurbineJob::created_at,
    &smallHydroTurbineJobFromJson, &smallHydroTurbineJobToJson, &EnergyVault::getSmallHydroTurbineJobs,
    static_cast<bool (*)(const SmallHydroTurbineJob&)>(&industry::passesGate),
    static_cast<QString (*)(const SmallHydroTurbineJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kDispatchBottles)(const QString&, GlassBottleFurnaceBatch&, bool, FinancialDocument*,
                                              QString*) = &ConstructionVault::verifyBurstPressureAndInvoiceGlass;
bool (VaultDatabase::*const kExportMilkPowder)(const QString&, CamelMilkSprayDryLot&, bool, const QString&,
                                               FinancialDocument*,
                                               QString*) = &AgroVault::verifyAflatoxinAndBillMilkPowder;
bool (VaultDatabase::*const kSyncTurbines)(const QString&, SmallHydroTurbineJob&, bool, const QString&,
                                           FinancialDocument*,
                                           QString*) = &EnergyVault::verifyPenstockAndBillHydroTurbine;
// The cotton ginnery, aircraft maintenance and cryogenic tank families, the same.
constexpr int kGinneryHangarCryoNames = named(
    &CottonGinneryExportLot::id, &CottonGinneryExportLot::tenant_id, &CottonGinneryExportLot::gin_bale_lot_number,
    &CottonGinneryExportLot::textile_mill_or_export_buyer, &CottonGinneryExportLot::lint_grade_and_bale_spec,
    &CottonGinneryExportLot::bales_dispatched, &CottonGinneryExportLot::price_per_lint_bale,
    &CottonGinneryExportLot::hvi_grading_and_afa_levy_fee, &CottonGinneryExportLot::staple_length_mm,
    &CottonGinneryExportLot::afa_fibre_directorate_ref, &CottonGinneryExportLot::invoice_doc_number,
    &CottonGinneryExportLot::status, &CottonGinneryExportLot::currency, &CottonGinneryExportLot::created_at,
    &cottonGinneryExportLotFromJson, &cottonGinneryExportLotToJson, &AgroVault::getCottonGinneryExportLots,
    static_cast<bool (*)(const CottonGinneryExportLot&)>(&industry::passesGate),
    static_cast<QString (*)(const CottonGinneryExportLot&)>(&industry::referenceSample), &AircraftMroCcheckOrder::id,
    &AircraftMroCcheckOrder::tenant_id, &AircraftMroCcheckOrder::mro_work_order_number,
    &AircraftMroCcheckOrder::airline_or_charter_operator, &AircraftMroCcheckOrder::tail_reg_and_check_scope_spec,
    &AircraftMroCcheckOrder::licensed_man_hours, &AircraftMroCcheckOrder::rate_per_man_hour,
    &AircraftMroCcheckOrder::avionics_spares_and_hangar_fee, &AircraftMroCcheckOrder::kcaa_lae_crs_release_signed,
    &AircraftMroCcheckOrder::kcaa_lae_license_cert_ref, &AircraftMroCcheckOrder::receipt_doc_number,
    &AircraftMroCcheckOrder::status, &AircraftMroCcheckOrder::currency, &AircraftMroCcheckOrder::created_at,
    &aircraftMroCcheckOrderFromJson, &aircraftMroCcheckOrderToJson, &TransportVault::getAircraftMroCcheckOrders,
    static_cast<bool (*)(const AircraftMroCcheckOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const AircraftMroCcheckOrder&)>(&industry::referenceSample), &CryogenicGasIsoTankOrder::id,
    &CryogenicGasIsoTankOrder::tenant_id, &CryogenicGasIsoTankOrder::cryo_fill_order_number,
    &CryogenicGasIsoTankOrder::hospital_or_industrial_plant_client,
    &CryogenicGasIsoTankOrder::gas_grade_and_iso_tank_spec, &CryogenicGasIsoTankOrder::cryo_tonnes_filled,
    &CryogenicGasIsoTankOrder::rate_per_cryo_tonne, &CryogenicGasIsoTankOrder::iso_tank_lease_and_prv_test_fee,
    &CryogenicGasIsoTankOrder::prv_relief_valve_and_epra_signed, &CryogenicGasIsoTankOrder::epra_cryo_safety_cert_ref,
    &CryogenicGasIsoTankOrder::receipt_doc_number, &CryogenicGasIsoTankOrder::status,
    &CryogenicGasIsoTankOrder::currency, &CryogenicGasIsoTankOrder::created_at, &cryogenicGasIsoTankOrderFromJson,
    &cryogenicGasIsoTankOrderToJson, &EnergyVault::getCryogenicGasIsoTankOrders,
    static_cast<bool (*)(const CryogenicGasIsoTankOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const CryogenicGasIsoTankOrder&)>(&industry::referenceSample));
bool (VaultDatabase::*const kExportBales)(const QString&, CottonGinneryExportLot&, bool, FinancialDocument*,
                                          QString*) = &AgroVault::verifyStapleAndInvoiceCottonLot;
bool (VaultDatabase::*const kReleaseAircraft)(const QString&, AircraftMroCcheckOrder&, bool, const QString&,
                                              FinancialDocument*,
                                              QString*) = &TransportVault::verifyKcaaLaeAndBillMroOrder;
bool (VaultDatabase::*const kDispatchCryoTank)(const QString&, CryogenicGasIsoTankOrder&, bool, const QString&,
                                               FinancialDocument*,
                                               QString*) = &EnergyVault::verifyPrvAndBillCryogenicTank;
// The families billed by a quantity at a rate plus a fee: filling batches to boiler lagging.
constexpr int kRateAndFeeJobNames = named(
    &BottledWaterFillingBatch::id, &BottledWaterFillingBatch::tenant_id,
    &BottledWaterFillingBatch::filling_batch_number, &BottledWaterFillingBatch::distributor_or_retail_chain,
    &BottledWaterFillingBatch::bottle_sku_and_pallet_spec, &BottledWaterFillingBatch::cases_produced,
    &BottledWaterFillingBatch::price_per_case, &BottledWaterFillingBatch::palletizing_and_kebs_stamp_fee,
    &BottledWaterFillingBatch::coliform_cfu_per_100ml, &BottledWaterFillingBatch::kebs_batch_lab_cert_ref,
    &BottledWaterFillingBatch::invoice_doc_number, &BottledWaterFillingBatch::status,
    &BottledWaterFillingBatch::currency, &BottledWaterFillingBatch::created_at, &bottledWaterFillingBatchFromJson,
    &bottledWaterFillingBatchToJson, &HealthVault::getBottledWaterFillingBatches,
    static_cast<bool (*)(const BottledWaterFillingBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const BottledWaterFillingBatch&)>(&industry::referenceSample),
    &ConcertStageRiggingOrder::id, &ConcertStageRiggingOrder::tenant_id,
    &ConcertStageRiggingOrder::rigging_order_number, &ConcertStageRiggingOrder::promoter_or_event_client,
    &ConcertStageRiggingOrder::stage_audio_and_led_spec, &ConcertStageRiggingOrder::show_days_booked,
    &ConcertStageRiggingOrder::rate_per_show_day, &ConcertStageRiggingOrder::generator_and_crew_fee,
    &ConcertStageRiggingOrder::rigger_load_and_power_safe_signed, &ConcertStageRiggingOrder::safety_cert_ref,
    &ConcertStageRiggingOrder::receipt_doc_number, &ConcertStageRiggingOrder::status,
    &ConcertStageRiggingOrder::currency, &ConcertStageRiggingOrder::created_at, &concertStageRiggingOrderFromJson,
    &concertStageRiggingOrderToJson, &HospitalityVault::getConcertStageRiggingOrders,
    static_cast<bool (*)(const ConcertStageRiggingOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const ConcertStageRiggingOrder&)>(&industry::referenceSample),
    &LivestockVetVaccinationJob::id, &LivestockVetVaccinationJob::tenant_id,
    &LivestockVetVaccinationJob::vet_job_number, &LivestockVetVaccinationJob::ranch_or_dairy_farm_client,
    &LivestockVetVaccinationJob::vaccine_and_herd_spec, &LivestockVetVaccinationJob::animals_vaccinated,
    &LivestockVetVaccinationJob::fee_per_head, &LivestockVetVaccinationJob::vet_callout_and_cold_chain_fee,
    &LivestockVetVaccinationJob::cold_chain_vial_verified, &LivestockVetVaccinationJob::kvb_vet_license_ref,
    &LivestockVetVaccinationJob::receipt_doc_number, &LivestockVetVaccinationJob::status,
    &LivestockVetVaccinationJob::currency, &LivestockVetVaccinationJob::created_at, &livestockVetVaccinationJobFromJson,
    &livestockVetVaccinationJobToJson, &AgroVault::getLivestockVetVaccinationJobs,
    static_cast<bool (*)(const LivestockVetVaccinationJob&)>(&industry::passesGate),
    static_cast<QString (*)(const LivestockVetVaccinationJob&)>(&industry::referenceSample),
    &BoreholeDrillingProject::id, &BoreholeDrillingProject::tenant_id,
    &BoreholeDrillingProject::borehole_project_number, &BoreholeDrillingProject::estate_or_farm_client,
    &BoreholeDrillingProject::casing_and_yield_spec, &BoreholeDrillingProject::drilled_meters,
    &BoreholeDrillingProject::rate_per_meter, &BoreholeDrillingProject::hydro_survey_and_pump_test_fee,
    &BoreholeDrillingProject::wra_permit_and_yield_log_verified, &BoreholeDrillingProject::wra_permit_number,
    &BoreholeDrillingProject::invoice_doc_number, &BoreholeDrillingProject::status, &BoreholeDrillingProject::currency,
    &BoreholeDrillingProject::created_at, &boreholeDrillingProjectFromJson, &boreholeDrillingProjectToJson,
    &EnergyVault::getBoreholeDrillingProjects,
    static_cast<bool (*)(const BoreholeDrillingProject&)>(&industry::passesGate),
    static_cast<QString (*)(const BoreholeDrillingProject&)>(&industry::referenceSample), &CarbonCreditMrvBatch::id,
    &CarbonCreditMrvBatch::tenant_id, &CarbonCreditMrvBatch::carbon_batch_number,
    &CarbonCreditMrvBatch::offset_buyer_or_corporate_esg, &CarbonCreditMrvBatch::vintage_and_registry_spec,
    &CarbonCreditMrvBatch::verified_tonnes_co2e, &CarbonCreditMrvBatch::price_per_tonne_co2e,
    &CarbonCreditMrvBatch::mrv_audit_and_registry_fee, &CarbonCreditMrvBatch::independent_mrv_and_serial_retired,
    &CarbonCreditMrvBatch::verra_registry_serial_ref, &CarbonCreditMrvBatch::invoice_doc_number,
    &CarbonCreditMrvBatch::status, &CarbonCreditMrvBatch::currency, &CarbonCreditMrvBatch::created_at,
    &carbonCreditMrvBatchFromJson, &carbonCreditMrvBatchToJson, &EnergyVault::getCarbonCreditMrvBatches,
    static_cast<bool (*)(const CarbonCreditMrvBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const CarbonCreditMrvBatch&)>(&industry::referenceSample), &ThermalBoilerLaggingProject::id,
    &ThermalBoilerLaggingProject::tenant_id, &ThermalBoilerLaggingProject::lagging_project_number,
    &ThermalBoilerLaggingProject::factory_or_plant_client, &ThermalBoilerLaggingProject::insulation_and_refractory_spec,
    &ThermalBoilerLaggingProject::insulated_area_sqm, &ThermalBoilerLaggingProject::rate_per_sqm,
    &ThermalBoilerLaggingProject::dosh_hydro_test_and_refractory_fee,
    &ThermalBoilerLaggingProject::dosh_pressure_vessel_cert_verified,
    &ThermalBoilerLaggingProject::dosh_boiler_cert_ref, &ThermalBoilerLaggingProject::invoice_doc_number,
    &ThermalBoilerLaggingProject::status, &ThermalBoilerLaggingProject::currency,
    &ThermalBoilerLaggingProject::created_at, &thermalBoilerLaggingProjectFromJson, &thermalBoilerLaggingProjectToJson,
    &AgroVault::getThermalBoilerLaggingProjects,
    static_cast<bool (*)(const ThermalBoilerLaggingProject&)>(&industry::passesGate),
    static_cast<QString (*)(const ThermalBoilerLaggingProject&)>(&industry::referenceSample));
bool (VaultDatabase::*const kReleaseFillingBatch)(const QString&, BottledWaterFillingBatch&, bool, FinancialDocument*,
                                                  QString*) = &HealthVault::verifyMicrobialZeroAndInvoiceWater;
bool (VaultDatabase::*const kHandOverRig)(const QString&, ConcertStageRiggingOrder&, bool, const QString&,
                                          FinancialDocument*,
                                          QString*) = &HospitalityVault::certifyLoadAndBillStageRigging;
bool (VaultDatabase::*const kVaccinateHerd)(const QString&, LivestockVetVaccinationJob&, bool, const QString&,
                                            FinancialDocument*, QString*) = &AgroVault::verifyKvbAndBillLivestockVet;
bool (VaultDatabase::*const kHandOverBorehole)(const QString&, BoreholeDrillingProject&, bool, FinancialDocument*,
                                               QString*) = &EnergyVault::verifyWraAndInvoiceBorehole;
bool (VaultDatabase::*const kSettleOffsets)(const QString&, CarbonCreditMrvBatch&, bool, FinancialDocument*,
                                            QString*) = &EnergyVault::verifyMrvAndInvoiceCarbonOffsets;
bool (VaultDatabase::*const kHandOverLagging)(const QString&, ThermalBoilerLaggingProject&, bool, FinancialDocument*,
                                              QString*) = &AgroVault::certifyDoshAndInvoiceBoilerLagging;

// The verify-and-bill families from contract pharmaceutical batches to flower export lots: members,
// readers and writers, getters, gate queries and samples, and the operations with their signatures.
constexpr int kTemplateBillNames = named(
    &PharmaGmpContractBatch::id, &PharmaGmpContractBatch::tenant_id, &PharmaGmpContractBatch::gmp_batch_number,
    &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::dosage_form_and_lot_spec,
    &PharmaGmpContractBatch::blister_packs_released, &PharmaGmpContractBatch::unit_contract_price,
    &PharmaGmpContractBatch::stability_assay_and_qp_release_fee, &PharmaGmpContractBatch::ppb_stability_and_qp_signed,
    &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::invoice_doc_number,
    &PharmaGmpContractBatch::status, &PharmaGmpContractBatch::currency, &PharmaGmpContractBatch::created_at,
    &pharmaGmpContractBatchFromJson, &pharmaGmpContractBatchToJson, &HealthVault::getPharmaGmpContractBatches,
    static_cast<bool (*)(const PharmaGmpContractBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const PharmaGmpContractBatch&)>(&industry::referenceSample), &HeavyCraneRiggingJob::id,
    &HeavyCraneRiggingJob::tenant_id, &HeavyCraneRiggingJob::crane_job_number,
    &HeavyCraneRiggingJob::contractor_or_port_client, &HeavyCraneRiggingJob::crane_tonnage_and_rig_spec,
    &HeavyCraneRiggingJob::boom_hours_hired, &HeavyCraneRiggingJob::hourly_crane_rate,
    &HeavyCraneRiggingJob::mobilization_and_counterweight_fee,
    &HeavyCraneRiggingJob::dosh_load_cert_and_lift_plan_signed, &HeavyCraneRiggingJob::dosh_lifting_gear_cert_ref,
    &HeavyCraneRiggingJob::receipt_doc_number, &HeavyCraneRiggingJob::status, &HeavyCraneRiggingJob::currency,
    &HeavyCraneRiggingJob::created_at, &heavyCraneRiggingJobFromJson, &heavyCraneRiggingJobToJson,
    &TransportVault::getHeavyCraneRiggingJobs,
    static_cast<bool (*)(const HeavyCraneRiggingJob&)>(&industry::passesGate),
    static_cast<QString (*)(const HeavyCraneRiggingJob&)>(&industry::referenceSample), &TeaFactoryAuctionLot::id,
    &TeaFactoryAuctionLot::tenant_id, &TeaFactoryAuctionLot::tea_lot_number,
    &TeaFactoryAuctionLot::mombasa_broker_or_export_buyer, &TeaFactoryAuctionLot::grade_and_paper_sack_spec,
    &TeaFactoryAuctionLot::net_kilograms_graded, &TeaFactoryAuctionLot::auction_price_per_kg,
    &TeaFactoryAuctionLot::warehousing_and_tasting_fee, &TeaFactoryAuctionLot::fired_moisture_percent,
    &TeaFactoryAuctionLot::tea_taster_cup_grade_ref, &TeaFactoryAuctionLot::invoice_doc_number,
    &TeaFactoryAuctionLot::status, &TeaFactoryAuctionLot::currency, &TeaFactoryAuctionLot::created_at,
    &teaFactoryAuctionLotFromJson, &teaFactoryAuctionLotToJson, &AgroVault::getTeaFactoryAuctionLots,
    static_cast<bool (*)(const TeaFactoryAuctionLot&)>(&industry::passesGate),
    static_cast<QString (*)(const TeaFactoryAuctionLot&)>(&industry::referenceSample), &PathologyPcrLabBatch::id,
    &PathologyPcrLabBatch::tenant_id, &PathologyPcrLabBatch::pcr_batch_number,
    &PathologyPcrLabBatch::hospital_or_referral_clinic, &PathologyPcrLabBatch::assay_panel_and_specimen_spec,
    &PathologyPcrLabBatch::specimens_tested, &PathologyPcrLabBatch::fee_per_specimen,
    &PathologyPcrLabBatch::reagent_control_and_report_fee, &PathologyPcrLabBatch::iso15189_control_and_path_signed,
    &PathologyPcrLabBatch::consultant_pathologist_ref, &PathologyPcrLabBatch::receipt_doc_number,
    &PathologyPcrLabBatch::status, &PathologyPcrLabBatch::currency, &PathologyPcrLabBatch::created_at,
    &pathologyPcrLabBatchFromJson, &pathologyPcrLabBatchToJson, &HealthVault::getPathologyPcrLabBatches,
    static_cast<bool (*)(const PathologyPcrLabBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const PathologyPcrLabBatch&)>(&industry::referenceSample), &FireSprinklerCommissionJob::id,
    &FireSprinklerCommissionJob::tenant_id, &FireSprinklerCommissionJob::sprinkler_job_number,
    &FireSprinklerCommissionJob::commercial_tower_or_mall_client,
    &FireSprinklerCommissionJob::zone_and_clean_agent_spec, &FireSprinklerCommissionJob::suppression_zones_commissioned,
    &FireSprinklerCommissionJob::fee_per_zone, &FireSprinklerCommissionJob::jockey_pump_and_hydro_test_fee,
    &FireSprinklerCommissionJob::hydrostatic_pressure_bar, &FireSprinklerCommissionJob::county_fire_marshal_cert_ref,
    &FireSprinklerCommissionJob::invoice_doc_number, &FireSprinklerCommissionJob::status,
    &FireSprinklerCommissionJob::currency, &FireSprinklerCommissionJob::created_at, &fireSprinklerCommissionJobFromJson,
    &fireSprinklerCommissionJobToJson, &EnergyVault::getFireSprinklerCommissionJobs,
    static_cast<bool (*)(const FireSprinklerCommissionJob&)>(&industry::passesGate),
    static_cast<QString (*)(const FireSprinklerCommissionJob&)>(&industry::referenceSample),
    &CyberSocPentestRetainer::id, &CyberSocPentestRetainer::tenant_id, &CyberSocPentestRetainer::soc_engagement_number,
    &CyberSocPentestRetainer::enterprise_or_bank_client, &CyberSocPentestRetainer::scope_and_endpoint_tier_spec,
    &CyberSocPentestRetainer::endpoints_monitored, &CyberSocPentestRetainer::fee_per_endpoint,
    &CyberSocPentestRetainer::red_team_and_remediation_fee, &CyberSocPentestRetainer::roe_and_zero_critical_cleared,
    &CyberSocPentestRetainer::lead_pentester_cert_ref, &CyberSocPentestRetainer::receipt_doc_number,
    &CyberSocPentestRetainer::status, &CyberSocPentestRetainer::currency, &CyberSocPentestRetainer::created_at,
    &cyberSocPentestRetainerFromJson, &cyberSocPentestRetainerToJson, &AgroVault::getCyberSocPentestRetainers,
    static_cast<bool (*)(const CyberSocPentestRetainer&)>(&industry::passesGate),
    static_cast<QString (*)(const CyberSocPentestRetainer&)>(&industry::referenceSample), &MarineDredgingPilingJob::id,
    &MarineDredgingPilingJob::tenant_id, &MarineDredgingPilingJob::dredging_job_number,
    &MarineDredgingPilingJob::port_authority_or_terminal_client, &MarineDredgingPilingJob::berth_and_seabed_spec,
    &MarineDredgingPilingJob::cubic_meters_dredged, &MarineDredgingPilingJob::rate_per_cubic_meter,
    &MarineDredgingPilingJob::mobilization_and_hydro_survey_fee,
    &MarineDredgingPilingJob::achieved_channel_depth_meters, &MarineDredgingPilingJob::kpa_hydrographer_cert_ref,
    &MarineDredgingPilingJob::invoice_doc_number, &MarineDredgingPilingJob::status, &MarineDredgingPilingJob::currency,
    &MarineDredgingPilingJob::created_at, &marineDredgingPilingJobFromJson, &marineDredgingPilingJobToJson,
    &TransportVault::getMarineDredgingPilingJobs,
    static_cast<bool (*)(const MarineDredgingPilingJob&)>(&industry::passesGate),
    static_cast<QString (*)(const MarineDredgingPilingJob&)>(&industry::referenceSample), &FlowerColdChainExportLot::id,
    &FlowerColdChainExportLot::tenant_id, &FlowerColdChainExportLot::phyto_export_number,
    &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer, &FlowerColdChainExportLot::cultivar_and_cold_box_spec,
    &FlowerColdChainExportLot::export_cartons_packed, &FlowerColdChainExportLot::fob_price_per_carton,
    &FlowerColdChainExportLot::vacuum_precool_and_phyto_fee, &FlowerColdChainExportLot::packhouse_core_temp_celsius,
    &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref, &FlowerColdChainExportLot::invoice_doc_number,
    &FlowerColdChainExportLot::status, &FlowerColdChainExportLot::currency, &FlowerColdChainExportLot::created_at,
    &flowerColdChainExportLotFromJson, &flowerColdChainExportLotToJson, &AgroVault::getFlowerColdChainExportLots,
    static_cast<bool (*)(const FlowerColdChainExportLot&)>(&industry::passesGate),
    static_cast<QString (*)(const FlowerColdChainExportLot&)>(&industry::referenceSample));
bool (VaultDatabase::*const kReleaseContractBatch)(const QString&, PharmaGmpContractBatch&, bool, FinancialDocument*,
                                                   QString*) = &HealthVault::verifyQpAndInvoicePharmaGmp;
bool (VaultDatabase::*const kBillCraneLift)(const QString&, HeavyCraneRiggingJob&, bool, const QString&,
                                            FinancialDocument*, QString*) = &TransportVault::verifyDoshLiftAndBillCrane;
bool (VaultDatabase::*const kDispatchTeaLot)(const QString&, TeaFactoryAuctionLot&, bool, FinancialDocument*,
                                             QString*) = &AgroVault::verifyMoistureAndInvoiceTeaLot;
bool (VaultDatabase::*const kReleasePcrBatch)(const QString&, PathologyPcrLabBatch&, bool, const QString&,
                                              FinancialDocument*,
                                              QString*) = &HealthVault::verifyIso15189AndBillPcrBatch;
bool (VaultDatabase::*const kCommissionSprinkler)(const QString&, FireSprinklerCommissionJob&, bool, FinancialDocument*,
                                                  QString*) = &EnergyVault::verifyHydrostaticAndInvoiceSprinkler;
bool (VaultDatabase::*const kClearSocRetainer)(const QString&, CyberSocPentestRetainer&, bool, const QString&,
                                               FinancialDocument*, QString*) = &AgroVault::verifyRoeAndBillCyberSoc;
bool (VaultDatabase::*const kInvoiceDredging)(const QString&, MarineDredgingPilingJob&, bool, FinancialDocument*,
                                              QString*) = &TransportVault::verifyBathymetryAndInvoiceDredging;
bool (VaultDatabase::*const kExportFlowerLot)(const QString&, FlowerColdChainExportLot&, bool, FinancialDocument*,
                                              QString*) = &AgroVault::verifyColdChainAndInvoiceFlowerLot;

// The fittings, tours, coated steel, exported honey, forensic cases and haul-outs billed once
// their gate is met: members, readers and writers, getters, gate queries and samples.
constexpr int kFitAndDockNames = named(
    &ProstheticsOrthoticsCase::id, &ProstheticsOrthoticsCase::tenant_id,
    &ProstheticsOrthoticsCase::orthotics_case_number, &ProstheticsOrthoticsCase::patient_or_rehab_center,
    &ProstheticsOrthoticsCase::socket_and_component_spec, &ProstheticsOrthoticsCase::devices_fabricated,
    &ProstheticsOrthoticsCase::unit_fabrication_fee, &ProstheticsOrthoticsCase::gait_trial_and_physio_fitting_fee,
    &ProstheticsOrthoticsCase::clinical_fit_trial_passed, &ProstheticsOrthoticsCase::prosthetist_sign_off_ref,
    &ProstheticsOrthoticsCase::receipt_doc_number, &ProstheticsOrthoticsCase::status,
    &ProstheticsOrthoticsCase::currency, &ProstheticsOrthoticsCase::created_at, &prostheticsOrthoticsCaseFromJson,
    &prostheticsOrthoticsCaseToJson, &HealthVault::getProstheticsOrthoticsCases,
    static_cast<bool (*)(const ProstheticsOrthoticsCase&)>(&industry::passesGate),
    static_cast<QString (*)(const ProstheticsOrthoticsCase&)>(&industry::referenceSample),
    &SafariTourItineraryBooking::id, &SafariTourItineraryBooking::tenant_id,
    &SafariTourItineraryBooking::itinerary_booking_number, &SafariTourItineraryBooking::corporate_or_travel_group_name,
    &SafariTourItineraryBooking::camps_and_park_route_spec, &SafariTourItineraryBooking::travelers_count,
    &SafariTourItineraryBooking::package_fee_per_traveler, &SafariTourItineraryBooking::conservancy_and_vehicle_fee,
    &SafariTourItineraryBooking::kato_bond_and_tra_license_valid, &SafariTourItineraryBooking::tra_kato_clearance_ref,
    &SafariTourItineraryBooking::receipt_doc_number, &SafariTourItineraryBooking::status,
    &SafariTourItineraryBooking::currency, &SafariTourItineraryBooking::created_at, &safariTourItineraryBookingFromJson,
    &safariTourItineraryBookingToJson, &ConstructionVault::getSafariTourItineraryBookings,
    static_cast<bool (*)(const SafariTourItineraryBooking&)>(&industry::passesGate),
    static_cast<QString (*)(const SafariTourItineraryBooking&)>(&industry::referenceSample),
    &HotDipGalvanizingBatch::id, &HotDipGalvanizingBatch::tenant_id, &HotDipGalvanizingBatch::galv_batch_number,
    &HotDipGalvanizingBatch::steel_fabricator_client, &HotDipGalvanizingBatch::steel_profile_and_coating_spec,
    &HotDipGalvanizingBatch::metric_tonnes_coated, &HotDipGalvanizingBatch::rate_per_metric_tonne,
    &HotDipGalvanizingBatch::acid_pickle_and_passivation_fee, &HotDipGalvanizingBatch::zinc_coating_microns,
    &HotDipGalvanizingBatch::iso1461_qc_cert_ref, &HotDipGalvanizingBatch::invoice_doc_number,
    &HotDipGalvanizingBatch::status, &HotDipGalvanizingBatch::currency, &HotDipGalvanizingBatch::created_at,
    &hotDipGalvanizingBatchFromJson, &hotDipGalvanizingBatchToJson, &ConstructionVault::getHotDipGalvanizingBatches,
    static_cast<bool (*)(const HotDipGalvanizingBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const HotDipGalvanizingBatch&)>(&industry::referenceSample), &ApiaryHoneyExportBatch::id,
    &ApiaryHoneyExportBatch::tenant_id, &ApiaryHoneyExportBatch::honey_batch_number,
    &ApiaryHoneyExportBatch::buyer_or_export_packer, &ApiaryHoneyExportBatch::floral_source_and_pack_spec,
    &ApiaryHoneyExportBatch::net_kilograms_packed, &ApiaryHoneyExportBatch::price_per_kilogram,
    &ApiaryHoneyExportBatch::filtering_and_kebs_lab_fee, &ApiaryHoneyExportBatch::moisture_percent,
    &ApiaryHoneyExportBatch::antibiotic_free_kebs_cert_ref, &ApiaryHoneyExportBatch::invoice_doc_number,
    &ApiaryHoneyExportBatch::status, &ApiaryHoneyExportBatch::currency, &ApiaryHoneyExportBatch::created_at,
    &apiaryHoneyExportBatchFromJson, &apiaryHoneyExportBatchToJson, &AgroVault::getApiaryHoneyExtractionBatches,
    static_cast<bool (*)(const ApiaryHoneyExportBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const ApiaryHoneyExportBatch&)>(&industry::referenceSample),
    &ForensicLitigationEngagement::id, &ForensicLitigationEngagement::tenant_id,
    &ForensicLitigationEngagement::litigation_case_number, &ForensicLitigationEngagement::law_firm_or_corporate_client,
    &ForensicLitigationEngagement::case_brief_and_court_spec, &ForensicLitigationEngagement::forensic_hours_billed,
    &ForensicLitigationEngagement::hourly_partner_rate, &ForensicLitigationEngagement::court_appearance_and_report_fee,
    &ForensicLitigationEngagement::engagement_and_affidavit_signed,
    &ForensicLitigationEngagement::court_affidavit_filing_ref, &ForensicLitigationEngagement::receipt_doc_number,
    &ForensicLitigationEngagement::status, &ForensicLitigationEngagement::currency,
    &ForensicLitigationEngagement::created_at, &forensicLitigationEngagementFromJson,
    &forensicLitigationEngagementToJson, &TransportVault::getForensicLitigationEngagements,
    static_cast<bool (*)(const ForensicLitigationEngagement&)>(&industry::passesGate),
    static_cast<QString (*)(const ForensicLitigationEngagement&)>(&industry::referenceSample),
    &YachtSlipwayDryDockJob::id, &YachtSlipwayDryDockJob::tenant_id, &YachtSlipwayDryDockJob::dry_dock_job_number,
    &YachtSlipwayDryDockJob::vessel_owner_or_charter_fleet, &YachtSlipwayDryDockJob::hull_work_and_antifoul_spec,
    &YachtSlipwayDryDockJob::slipway_days_occupied, &YachtSlipwayDryDockJob::daily_haul_out_rate,
    &YachtSlipwayDryDockJob::antifoul_paint_and_anodes_fee, &YachtSlipwayDryDockJob::kma_hull_survey_signed,
    &YachtSlipwayDryDockJob::kma_seaworthiness_ref, &YachtSlipwayDryDockJob::receipt_doc_number,
    &YachtSlipwayDryDockJob::status, &YachtSlipwayDryDockJob::currency, &YachtSlipwayDryDockJob::created_at,
    &yachtSlipwayDryDockJobFromJson, &yachtSlipwayDryDockJobToJson, &TransportVault::getYachtSlipwayDryDockJobs,
    static_cast<bool (*)(const YachtSlipwayDryDockJob&)>(&industry::passesGate),
    static_cast<QString (*)(const YachtSlipwayDryDockJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kDispenseDevices)(const QString&, ProstheticsOrthoticsCase&, bool, const QString&,
                                              FinancialDocument*, QString*) = &HealthVault::approveFitAndBillOrthotics;
bool (VaultDatabase::*const kConfirmSafari)(const QString&, SafariTourItineraryBooking&, bool, const QString&,
                                            FinancialDocument*,
                                            QString*) = &ConstructionVault::clearKatoAndBillSafariTour;
bool (VaultDatabase::*const kDispatchGalvanized)(const QString&, HotDipGalvanizingBatch&, bool, FinancialDocument*,
                                                 QString*) = &ConstructionVault::verifyMicronsAndInvoiceGalvanizing;
bool (VaultDatabase::*const kDispatchHoney)(const QString&, ApiaryHoneyExportBatch&, bool, FinancialDocument*,
                                            QString*) = &AgroVault::verifyMoistureAndInvoiceHoney;
bool (VaultDatabase::*const kSettleForensic)(const QString&, ForensicLitigationEngagement&, bool, const QString&,
                                             FinancialDocument*,
                                             QString*) = &TransportVault::fileAffidavitAndBillForensic;
bool (VaultDatabase::*const kRelaunchVessel)(const QString&, YachtSlipwayDryDockJob&, bool, const QString&,
                                             FinancialDocument*, QString*) = &TransportVault::certifyKmaAndBillDryDock;

// The energy, mill, isotope and rail workshops billed once their gate is met: members, readers and
// writers, getters, gate queries and samples, and the operations with their signatures.
constexpr int kWorkshopJobNames = named(
    &WindTurbineMaintenanceJob::id, &WindTurbineMaintenanceJob::tenant_id,
    &WindTurbineMaintenanceJob::turbine_job_number, &WindTurbineMaintenanceJob::wind_farm_operator_client,
    &WindTurbineMaintenanceJob::turbine_model_and_blade_spec, &WindTurbineMaintenanceJob::turbines_serviced,
    &WindTurbineMaintenanceJob::service_rate_per_turbine, &WindTurbineMaintenanceJob::rope_access_and_torque_cal_fee,
    &WindTurbineMaintenanceJob::gwo_safety_and_torque_cal_signed,
    &WindTurbineMaintenanceJob::gwo_lead_technician_cert_ref, &WindTurbineMaintenanceJob::receipt_doc_number,
    &WindTurbineMaintenanceJob::status, &WindTurbineMaintenanceJob::currency, &WindTurbineMaintenanceJob::created_at,
    &windTurbineMaintenanceJobFromJson, &windTurbineMaintenanceJobToJson, &EnergyVault::getWindTurbineMaintenanceJobs,
    static_cast<bool (*)(const WindTurbineMaintenanceJob&)>(&industry::passesGate),
    static_cast<QString (*)(const WindTurbineMaintenanceJob&)>(&industry::referenceSample),
    &SubseaCableWavelengthLease::id, &SubseaCableWavelengthLease::tenant_id,
    &SubseaCableWavelengthLease::wavelength_lease_number, &SubseaCableWavelengthLease::carrier_or_hyperscaler_client,
    &SubseaCableWavelengthLease::route_and_capacity_spec, &SubseaCableWavelengthLease::wavelengths_leased,
    &SubseaCableWavelengthLease::monthly_rate_per_100g, &SubseaCableWavelengthLease::cross_connect_and_otdr_fee,
    &SubseaCableWavelengthLease::otdr_attenuation_db_per_km, &SubseaCableWavelengthLease::cak_landing_station_cert_ref,
    &SubseaCableWavelengthLease::invoice_doc_number, &SubseaCableWavelengthLease::status,
    &SubseaCableWavelengthLease::currency, &SubseaCableWavelengthLease::created_at, &subseaCableWavelengthLeaseFromJson,
    &subseaCableWavelengthLeaseToJson, &ServicesVault::getSubseaCableWavelengthLeases,
    static_cast<bool (*)(const SubseaCableWavelengthLease&)>(&industry::passesGate),
    static_cast<QString (*)(const SubseaCableWavelengthLease&)>(&industry::referenceSample),
    &GeothermalWellheadServiceJob::id, &GeothermalWellheadServiceJob::tenant_id,
    &GeothermalWellheadServiceJob::wellhead_job_number, &GeothermalWellheadServiceJob::geothermal_utility_client,
    &GeothermalWellheadServiceJob::well_pad_and_separator_spec, &GeothermalWellheadServiceJob::wellheads_tested,
    &GeothermalWellheadServiceJob::rate_per_wellhead, &GeothermalWellheadServiceJob::silica_descaling_and_valves_fee,
    &GeothermalWellheadServiceJob::wellhead_steam_pressure_bar,
    &GeothermalWellheadServiceJob::epra_geothermal_engineer_ref, &GeothermalWellheadServiceJob::receipt_doc_number,
    &GeothermalWellheadServiceJob::status, &GeothermalWellheadServiceJob::currency,
    &GeothermalWellheadServiceJob::created_at, &geothermalWellheadServiceJobFromJson,
    &geothermalWellheadServiceJobToJson, &AgroVault::getGeothermalWellheadJobs,
    static_cast<bool (*)(const GeothermalWellheadServiceJob&)>(&industry::passesGate),
    static_cast<QString (*)(const GeothermalWellheadServiceJob&)>(&industry::referenceSample),
    &SugarMillCrushingBatch::id, &SugarMillCrushingBatch::tenant_id, &SugarMillCrushingBatch::sugar_batch_number,
    &SugarMillCrushingBatch::wholesale_distributor_or_outgrower,
    &SugarMillCrushingBatch::cane_zone_and_sugar_grade_spec, &SugarMillCrushingBatch::fifty_kg_bags_produced,
    &SugarMillCrushingBatch::mill_gate_price_per_bag, &SugarMillCrushingBatch::cane_lab_and_afa_levy_fee,
    &SugarMillCrushingBatch::pol_sucrose_percent, &SugarMillCrushingBatch::afa_sugar_directorate_cert_ref,
    &SugarMillCrushingBatch::invoice_doc_number, &SugarMillCrushingBatch::status, &SugarMillCrushingBatch::currency,
    &SugarMillCrushingBatch::created_at, &sugarMillCrushingBatchFromJson, &sugarMillCrushingBatchToJson,
    &HealthVault::getSugarMillCrushingBatches,
    static_cast<bool (*)(const SugarMillCrushingBatch&)>(&industry::passesGate),
    static_cast<QString (*)(const SugarMillCrushingBatch&)>(&industry::referenceSample), &NuclearMedicineDoseOrder::id,
    &NuclearMedicineDoseOrder::tenant_id, &NuclearMedicineDoseOrder::isotope_order_number,
    &NuclearMedicineDoseOrder::oncology_hospital_or_patient_name,
    &NuclearMedicineDoseOrder::isotope_and_scan_protocol_spec, &NuclearMedicineDoseOrder::isotope_doses_dispensed,
    &NuclearMedicineDoseOrder::fee_per_isotope_dose, &NuclearMedicineDoseOrder::cyclotron_shielding_and_physicist_fee,
    &NuclearMedicineDoseOrder::knra_assay_and_physicist_signed, &NuclearMedicineDoseOrder::knra_radiation_physicist_ref,
    &NuclearMedicineDoseOrder::receipt_doc_number, &NuclearMedicineDoseOrder::status,
    &NuclearMedicineDoseOrder::currency, &NuclearMedicineDoseOrder::created_at, &nuclearMedicineDoseOrderFromJson,
    &nuclearMedicineDoseOrderToJson, &HealthVault::getNuclearMedicineDoseOrders,
    static_cast<bool (*)(const NuclearMedicineDoseOrder&)>(&industry::passesGate),
    static_cast<QString (*)(const NuclearMedicineDoseOrder&)>(&industry::referenceSample),
    &RailwayLocomotiveOverhaulJob::id, &RailwayLocomotiveOverhaulJob::tenant_id,
    &RailwayLocomotiveOverhaulJob::loco_job_number, &RailwayLocomotiveOverhaulJob::rail_operator_or_freight_client,
    &RailwayLocomotiveOverhaulJob::loco_class_and_bogie_spec, &RailwayLocomotiveOverhaulJob::axles_overhauled,
    &RailwayLocomotiveOverhaulJob::rate_per_axle_overhaul,
    &RailwayLocomotiveOverhaulJob::ultrasonic_ndt_and_wheel_turn_fee,
    &RailwayLocomotiveOverhaulJob::ultrasonic_ndt_and_krc_signed,
    &RailwayLocomotiveOverhaulJob::krc_rolling_stock_inspector_ref, &RailwayLocomotiveOverhaulJob::invoice_doc_number,
    &RailwayLocomotiveOverhaulJob::status, &RailwayLocomotiveOverhaulJob::currency,
    &RailwayLocomotiveOverhaulJob::created_at, &railwayLocomotiveOverhaulJobFromJson,
    &railwayLocomotiveOverhaulJobToJson, &TransportVault::getRailwayLocomotiveJobs,
    static_cast<bool (*)(const RailwayLocomotiveOverhaulJob&)>(&industry::passesGate),
    static_cast<QString (*)(const RailwayLocomotiveOverhaulJob&)>(&industry::referenceSample));
bool (VaultDatabase::*const kEnergizeTurbine)(const QString&, WindTurbineMaintenanceJob&, bool, const QString&,
                                              FinancialDocument*,
                                              QString*) = &EnergyVault::verifyGwoTorqueAndBillTurbine;
bool (VaultDatabase::*const kTurnUpWavelengths)(const QString&, SubseaCableWavelengthLease&, bool, FinancialDocument*,
                                                QString*) = &ServicesVault::verifyOtdrAndInvoiceSubseaLease;
bool (VaultDatabase::*const kHandOverSteam)(const QString&, GeothermalWellheadServiceJob&, bool, const QString&,
                                            FinancialDocument*, QString*) = &AgroVault::verifySteamPressureAndBillGeo;
bool (VaultDatabase::*const kDispatchSugar)(const QString&, SugarMillCrushingBatch&, bool, FinancialDocument*,
                                            QString*) = &HealthVault::verifyPolSucroseAndInvoiceSugar;
bool (VaultDatabase::*const kDispenseIsotope)(const QString&, NuclearMedicineDoseOrder&, bool, const QString&,
                                              FinancialDocument*,
                                              QString*) = &HealthVault::verifyKnraAssayAndBillIsotope;
bool (VaultDatabase::*const kClearLoco)(const QString&, RailwayLocomotiveOverhaulJob&, bool, FinancialDocument*,
                                        QString*) = &TransportVault::verifyUltrasonicAndInvoiceLoco;
} // namespace

class TstIndustryNames : public QObject
{
    Q_OBJECT

private slots:
    void everyNameIsThere()
    {
        QCOMPARE(kRecordMembers, 71);
        QCOMPARE(kFreeFunctions, 19);
        QCOMPARE(kPostingFamilyNames, 26);
        QVERIFY(kReceiveConsignment && kSettleConsignment && kRegisterBond && kReleaseBond && kCut && kIssuePledge
                && kClosePledge && kBake && kMarkdown && kIntake && kWashCheckout && kWeigh && kPayFarmer && kSellPass
                && kPunch && kMeter);
        QVERIFY(kGetFolios && kCheckIn && kNightAudit && kCheckout && kGetTickets && kDispatch && kGetBlasts && kBlast
                && kGetAids && kAid && kGetLinks && kLink);
        QCOMPARE(kTicketFamilyNames, 22);
        QVERIFY(kIntakeTag && kAdvanceTag && kDispatchWaybill && kMoveWaybill && kBookBanquet && kSettleBanquet
                && kEnrolLease && kRentRoll && kEscalate && kOpenCard && kCollectCard);
    }
    void everyTicketFamilyNameIsThere()
    {
        QCOMPARE(kBillingFamilyNames, 21);
        QVERIFY(kOpenClearing && kBillClearing && kAdmitCase && kContribute && kQuoteBooklist && kConvertBooklist
                && kWeighTipper && kEstimatePrint && kApproveOrBillPrint && kStoreLot && kReleaseLot && kEnrolLearner
                && kLogLessons);
    }
    void everyOneStepFamilyNameIsThere()
    {
        QCOMPARE(kOneStepFamilyNames, 21);
        QVERIFY(kReconcileShift && kDrillBorehole && kFumigate && kSplitDental && kClearManifest && kBillHire
                && kSettleRider);
        QCOMPARE(kMeteredAndBilledFamilyNames, 30);
        QVERIFY(kVendToken && kGradeFlowers && kBillTransfer && kSettleExit && kLogSkips && kGateOut);
    }
    void everyLogAndCustodyFamilyNameIsThere()
    {
        QCOMPARE(kColdChainNames, 4);
        QVERIFY(kLogColdReading);
        QCOMPARE(kPrescriptionNames, 4);
        QVERIFY(kRegisterRx && kRefillRx);
        QCOMPARE(kTankDipNames, 5);
        QVERIFY(kRecordDip);
        QCOMPARE(kCylinderNames, 4);
        QVERIFY(kRegisterVessel && kMoveVessel);
        QCOMPARE(kVaccinationNames, 4);
        QVERIFY(kVaccinate);
        QCOMPARE(kFiscalQueueNames, 3);
        QVERIFY(kSignFiscal && kRetryFiscal);
        QCOMPARE(kPaygoNames, 3);
        QVERIFY(kEnrolPaygo && kTopUpPaygo && kMintToken);
    }
    void everyContractFamilyNameIsThere()
    {
        QVERIFY(kGuardPostNames == 3 && kEnrolPost && kBillPosts);
        QVERIFY(kFranchiseRoyaltyNames == 3 && kEnrolFranchise && kBillRoyalties);
        QVERIFY(kIspFiberNames == 3 && kEnrolSubscriber && kBillOrToggle);
        QVERIFY(kGymCoworkNames == 3 && kSellGymPass && kTurnstile);
        QVERIFY(kEquipmentAmcNames == 3 && kEnrolAmc && kLogVisit);
        QVERIFY(kStudentHostelNames == 3 && kAllocateBed && kClearRoom);
        QVERIFY(kLandSubdivisionNames == 3 && kOpenPlot && kPayPlot);
        QVERIFY(kEventTicketingNames == 3 && kSellTickets && kOpenCampaign);
    }
    void everyReleasedFamilyNameIsThere()
    {
        QVERIFY(kOpticalNames == 3 && kOpenOptical && kDispenseEyewear);
        QVERIFY(kCitBagNames == 3 && kDispatchBag && kVerifyBag);
        QVERIFY(kBondedLotNames == 4 && kRegisterBondedLot && kReleaseExBond);
        QVERIFY(kLabSpecimenNames == 4 && kRegisterSpecimen && kReleaseReport);
        QVERIFY(kSpotCampaignNames == 3 && kBookCampaign && kBillCampaign);
    }
    void everyIntakeFamilyNameIsThere()
    {
        QCOMPARE(kIntakeFamilyNames, 42);
        QVERIFY(kLogKiln && kProbeKiln && kWeighScrap && kMillGrain && kGradeProduce && kSettleBonus && kFeedlot && kLandCatch && kRoast && kBottleHoney && kChillMilk);
    }
    void everyInvoicedJobFamilyNameIsThere()
    {
        QCOMPARE(kInvoicedJobNames, 127);
        QVERIFY(kSwap && kSurvey && kColdStore && kCalibrate && kClearTrays && kCertifyFire && kClearSilo);
    }
    void everySignedOffFamilyNameIsThere()
    {
        QVERIFY(kAuctionLotNames == 3 && kCatalogueLot && kKnockDown);
        QVERIFY(kSolarEpcNames == 3 && kOpenSolar && kCertifySolar);
        QVERIFY(kStudioGearNames == 5 && kCheckOutGear && kReturnGear);
        QVERIFY(kWardAdmissionNames == 5 && kAdmitPatient && kDischarge);
    }
    void everyInvoicedContractFamilyNameIsThere()
    {
        QCOMPARE(kInvoicedContractNames, 137);
        QVERIFY(kCertifyIpc && kReleaseRetention && kWeighDispatch && kBillFeeNote && kBillColocation && kBillGlazing
                && kBillDosing && kBillEwaste && kBillCncJob);
    }
    void everyReceiptedCounterFamilyNameIsThere()
    {
        QCOMPARE(kReceiptedCounterNames, 159);
        QVERIFY(kScreenAwb && kSettleBerth && kSettleFolio && kSettleCharge && kClearFbo && kIssueBusPass
                && kDispatchTow && kRecordGift);
    }
    void everyReceiptedJobFamilyNameIsThere()
    {
        QCOMPARE(kReceiptedJobNames, 148);
        QVERIFY(kCleanRug && kTeeOff && kBoardPet && kBookStudio && kReleaseStems && kCertifySign && kCommission
                && kInspectLift && kFlyDrone);
    }
    void everyStockReleaseFamilyNameIsThere()
    {
        QCOMPARE(kStockReleaseNames, 21);
        QVERIFY(kHideLotNames == 20 && kReleaseWater && kGradeHides);
        QVERIFY(kGmpBatchNames == 20 && kReleaseGmp);
    }
    void everySharedBillFamilyNameIsThere()
    {
        QCOMPARE(kAthleteWasteTrainingNames, 53);
        QVERIFY(kEnrolAthlete && kClearBioWaste && kCertifyCohort);
        QCOMPARE(kDealerDyeLabNames, 54);
        QVERIFY(kReleaseVehicle && kDispatchDyeBatch && kCertifyWaterLab);
        QCOMPARE(kGovernorAuditPrintNames, 55);
        QVERIFY(kSealGovernor && kSignAudit && kPalletizePrintRun);
    }
    void everyTradeJobFamilyNameIsThere()
    {
        QCOMPARE(kTradeJobNames, 166);
        QVERIFY(kTestWelds && kBakeEventCake && kHandOverSprint && kCertifySoilCores && kApproveDesign
                && kSettleBunkers && kDispatchFingerlings && kRelocate && kDegreaseDuct);
    }
    void everyStockBlendFamilyNameIsThere()
    {
        QCOMPARE(kStockBlendNames, 42);
        QVERIFY(kStockPaint && kRackBrewery);
    }
    void everySplitBillFamilyNameIsThere()
    {
        QCOMPARE(kSplitBillNames, 53);
        QVERIFY(kEnrollPhysio && kLogPhysio && kBillScan && kReleaseRadiologyReport && kEnrollIep && kLogIepMilestone);
    }
    void everySignedOffSessionFamilyNameIsThere()
    {
        QCOMPARE(kSignedOffSessionNames, 114);
        QVERIFY(kCommissionIrrigation && kNotarizeTranslation && kCertifyAssay && kCommissionBiogas && kDispatchCharter
                && kSettleTherapySession);
    }
    void everyGridToCleanroomFamilyNameIsThere()
    {
        QCOMPARE(kGridToCleanroomNames, 95);
        QVERIFY(kInterconnectBess && kExportNutLot && kHandOverSpan && kDispatchOil && kCertifyCleanroom);
    }
    void everyMeasuredMillAndPlantNameIsThere()
    {
        QCOMPARE(kMeasuredMillAndPlantNames, 171);
        QVERIFY(kDispatchOilDrums && kHandOverFiberLink && kDispatchSeedLot && kClearEscort && kCommissionRoPlant && kBillPavedSection && kDispatchFlour && kSettleIvfCycle && kEnergizeTransformer);
    }
    void everyFurnaceHangarAndCryoFamilyNameIsThere()
    {
        QCOMPARE(kFurnaceDairyHydroNames, 57);
        QVERIFY(kDispatchBottles && kExportMilkPowder && kSyncTurbines);
        QCOMPARE(kGinneryHangarCryoNames, 57);
        QVERIFY(kExportBales && kReleaseAircraft && kDispatchCryoTank);
    }
    void everyRateAndFeeFamilyNameIsThere()
    {
        QCOMPARE(kRateAndFeeJobNames, 114);
        QVERIFY(kReleaseFillingBatch && kHandOverRig && kVaccinateHerd && kHandOverBorehole && kSettleOffsets
                && kHandOverLagging);
    }
    void everyTemplateBillFamilyNameIsThere()
    {
        QCOMPARE(kTemplateBillNames, 152);
        QVERIFY(kReleaseContractBatch && kBillCraneLift && kDispatchTeaLot && kReleasePcrBatch
                && kCommissionSprinkler && kClearSocRetainer && kInvoiceDredging && kExportFlowerLot);
    }
    void everyFitAndDockFamilyNameIsThere()
    {
        QCOMPARE(kFitAndDockNames, 114);
        QVERIFY(kDispenseDevices && kConfirmSafari && kDispatchGalvanized && kDispatchHoney && kSettleForensic
                && kRelaunchVessel);
    }
    void everyWorkshopJobFamilyNameIsThere()
    {
        QCOMPARE(kWorkshopJobNames, 114);
        QVERIFY(kEnergizeTurbine && kTurnUpWavelengths && kHandOverSteam && kDispatchSugar && kDispenseIsotope && kClearLoco);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryNames)
#include "tst_industrynames.moc"
