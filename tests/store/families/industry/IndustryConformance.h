#pragma once

// The industry families as the conformance tables drive them: a record that meets the family's
// policy (its party, amount and gate evidence set) made through the family's own operation, and the
// policy's checks, by the family's prefix.
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyMoney.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/families/industry/ChamaWelfareEntry.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/IndustryPolicy.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FactoryProduceGradingTicket.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/GrainMillingTollAndBranRun.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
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
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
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
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"

#include <QHash>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace zuvenika::test {

// One family of the industry checks, its operations erased: the n-th billed record (gate asked),
// a record passed as given, and what the record type and its policy say.
struct IndustryFamily
{
    // Each field: key, kind, default as written, reader default as written, low clamp.
    struct Field
    {
        QString key;
        int kind = 0;
        QJsonValue readDefault;
        double low = 0;
    };
    // The family's record type and operation behind one interface: a virtual call a family
    // compiles to a fraction of the code of a separate callable each.
    struct Operations
    {
        virtual ~Operations() = default;
        virtual bool bill(VaultDatabase&, const QString& tenant, int n, FinancialDocument* out,
                          QString* error) const = 0;
        virtual bool billAs(VaultDatabase&, const QString& tenant, const QJsonObject& given, bool gate,
                            QJsonObject* billed, QString* error) const = 0;
        virtual QJsonObject defaults() const = 0;
        virtual QJsonObject evidenced(int n) const = 0;
        virtual QJsonObject reread(const QJsonObject&) const = 0;
        virtual QList<Field> fields() const = 0;
        virtual bool passesGate(const QJsonObject&) const = 0;
    };

    const FamilyDescriptor* family = nullptr;
    std::shared_ptr<const Operations> operations;

    // Bills the record made from the policy and n, the gate asked; the document when out is given.
    bool bill(VaultDatabase& db, const QString& tenant, int n, FinancialDocument* out, QString* error) const
    {
        return operations->bill(db, tenant, n, out, error);
    }
    // Bills the record given as JSON over defaults; the stored record back as JSON when it was billed.
    bool billAs(VaultDatabase& db, const QString& tenant, const QJsonObject& given, bool gate, QJsonObject* billed,
                QString* error) const
    {
        return operations->billAs(db, tenant, given, gate, billed, error);
    }
    QJsonObject defaults() const { return operations->defaults(); }           // the default record, written
    QJsonObject evidenced(int n) const { return operations->evidenced(n); }   // the n-th record bill makes, written
    QJsonObject reread(const QJsonObject& o) const { return operations->reread(o); } // read over defaults, then written
    QList<Field> fields() const { return operations->fields(); }
    // The gate query on a record given as JSON over defaults.
    bool passesGate(const QJsonObject& o) const { return operations->passesGate(o); }

    QStringList gateFlags;      // keys
    QStringList gateReferences; // keys
    QStringList policyKeys;     // every member the policy names, as keys ("?" for one outside the table)
    QString numberKey;
    QString currencyKey; // the record's currency, which some families name otherwise ("?": none)
    QString createdKey;  // its creation time, the same
    QString gateText;
    // What its document bills, as its policy says: the kind whose revenue account it lands on.
    FamilyMoney::Kind money = FamilyMoney::Kind::Service;
    QString sample; // what a reference input shows before one is typed, never stored
    // Whether the create issues a document (bill's out receives it); a family whose create posts
    // none (stock taken in, a bill or a journal) skips the document checks.
    bool documents = true;
    // The measurement's key and bounds, when the gate measures.
    QString measureKey;
    double atLeast = -INFINITY;
    double atMost = INFINITY;
    // What a record the create refuses sets over the defaults: nothing, unless the family's
    // defaults are billable as they stand.
    QJsonObject refusedOverDefaults;
};

// Every industry family with a policy record, by its prefix. A built industry family missing here
// fails the industry table. Built once in IndustryConformance.cpp: the table instantiates each
// family's operations and is the costliest code of the store tests to compile.
const QHash<QString, IndustryFamily>& industryFamilies();

// The conformance driver of an industry family: the n-th billed record.
std::function<std::optional<bool>(VaultDatabase&, int)> industryDriver(const QString& prefix, const QString& tenant);

} // namespace zuvenika::test
