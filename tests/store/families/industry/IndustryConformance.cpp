#include "IndustryConformance.h"

#include "store/VaultFaces.h"
#include "store/families/industry/AcademyFeeEnrollment.h"
#include "store/families/industry/ChamaWelfareEntry.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/IndustryPolicy.h"
#include "store/families/industry/PartnerEquityDistribution.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"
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
#include "store/families/industry/health/HealthVault.h"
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
#include "store/families/industry/hospitality/HospitalityVault.h"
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

namespace zuvenika::test {

namespace {

// A record of defaults with what the policy asks of a billed one: the party named (the n-th of the
// test), the gate's flag set, its measurement at a passing bound and its reference given.
template <typename R>
R evidencedRecord(const industry::Policy<R>& p, int n)
{
    R r;
    r.*(p.party) = QStringLiteral("Conformance %1").arg(n);
    for (const FamilyRequire<R>& rule : p.spec.require)
        for (QString R::*text : rule.texts)
            if (text && (r.*text).trimmed().isEmpty())
                r.*text = QStringLiteral("C%1").arg(n);
    if (p.gate.flag)
        r.*(p.gate.flag) = true;
    if (p.gate.measure)
        r.*(p.gate.measure) = std::isfinite(p.gate.atLeast) ? p.gate.atLeast
                              : std::isfinite(p.gate.atMost) ? p.gate.atMost
                                                             : r.*(p.gate.measure);
    if (p.gate.reference)
        r.*(p.gate.reference) = QStringLiteral("REF-%1").arg(n);
    return r;
}

// A family whose defaults bill as they stand, refused with these values over them.
IndustryFamily refusedWith(IndustryFamily f, const QJsonObject& values)
{
    f.refusedOverDefaults = values;
    return f;
}

template <typename R>
QString keyOf(const json::FieldTable<R>& table, auto R::*member)
{
    if (!member)
        return QStringLiteral("?");
    for (const json::FieldRow<R>& f : table) {
        if constexpr (std::is_same_v<decltype(member), QString R::*>) {
            if (f.text == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), double R::*>) {
            if (f.number == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), int R::*>) {
            if (f.whole == member)
                return QLatin1String(f.key);
        } else if constexpr (std::is_same_v<decltype(member), bool R::*>) {
            if (f.flag == member)
                return QLatin1String(f.key);
        }
    }
    return QStringLiteral("?");
}

// The family of a verify-and-bill operation (the arguments after the gate switch left empty, but
// for the out document and the error).
template <typename R, typename Call>
IndustryFamily industryFamilyCalling(const industry::Policy<R>& p, Call call);

template <typename Face, typename R, typename... Rest>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, bool, Rest...))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool gate,
                                         FinancialDocument* out, QString* error) {
        if constexpr (sizeof...(Rest) == 2)
            return (db.*op)(tenant, r, gate, out, error);
        else
            return (db.*op)(tenant, r, gate, QString(), out, error);
    });
}
// A family whose gate always applies.
template <typename Face, typename R>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, FinancialDocument*, QString*))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool,
                                         FinancialDocument* out, QString* error) {
        return (db.*op)(tenant, r, out, error);
    });
}
// A receipt family without a gate switch (the method left empty).
template <typename Face, typename R>
IndustryFamily industryFamily(const industry::Policy<R>& p,
                              bool (Face::*op)(const QString&, R&, const QString&, FinancialDocument*,
                                                        QString*))
{
    return industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool,
                                         FinancialDocument* out, QString* error) {
        return (db.*op)(tenant, r, QString(), out, error);
    });
}

// One family's operations: its policy's record billed through its own call.
template <typename R, typename Call>
class PolicyOperations final : public IndustryFamily::Operations
{
public:
    PolicyOperations(const industry::Policy<R>& p, Call call) : p_(p), call_(std::move(call)) {}

    bool bill(VaultDatabase& db, const QString& tenant, int n, FinancialDocument* out, QString* error) const override
    {
        R r = evidencedRecord(p_, n);
        return call_(db, tenant, r, true, out, error);
    }
    bool billAs(VaultDatabase& db, const QString& tenant, const QJsonObject& given, bool gate, QJsonObject* billed,
                QString* error) const override
    {
        R r = R::fromJson(given);
        const bool done = call_(db, tenant, r, gate, nullptr, error);
        if (done && billed)
            *billed = R::toJson(r);
        return done;
    }
    QJsonObject defaults() const override { return R::toJson(R()); }
    QJsonObject evidenced(int n) const override { return R::toJson(evidencedRecord(p_, n)); }
    QJsonObject reread(const QJsonObject& o) const override { return R::toJson(R::fromJson(o)); }
    QList<IndustryFamily::Field> fields() const override
    {
        QList<IndustryFamily::Field> out;
        const R d;
        for (const json::FieldRow<R>& row : R::fieldTable()) {
            R read = d;
            if (row.readsOwnDefault)
                json::readDefault(read, row);
            out.append({QLatin1String(row.key), int(row.kind), R::toJson(read).value(QLatin1String(row.key)),
                        row.low});
        }
        return out;
    }
    bool passesGate(const QJsonObject& o) const override { return industry::passesGate(R::fromJson(o)); }

private:
    const industry::Policy<R>& p_;
    Call call_;
};

template <typename R, typename Call>
IndustryFamily industryFamilyCalling(const industry::Policy<R>& p, Call call)
{
    IndustryFamily f;
    f.family = &p.spec.family;
    // Owned through the interface, so the shared pointer's machinery is one for every family.
    const IndustryFamily::Operations* operations = new PolicyOperations<R, Call>(p, std::move(call));
    f.operations = std::shared_ptr<const IndustryFamily::Operations>(operations);
    const auto table = R::fieldTable();
    if (p.gate.flag)
        f.gateFlags << keyOf(table, p.gate.flag);
    if (p.gate.reference)
        f.gateReferences << keyOf(table, p.gate.reference);
    f.policyKeys << keyOf(table, p.party);
    if (p.document) // a family that posts nothing keeps no number of a posting
        f.policyKeys << keyOf(table, p.document);
    for (double R::*m : {p.amount.quantity, p.amount.rate, p.amount.fee})
        if (m)
            f.policyKeys << keyOf(table, m);
    if (p.amount.count)
        f.policyKeys << keyOf(table, p.amount.count);
    for (const industry::Text<R>* text : {&p.notes, &p.lines[0].name, &p.lines[1].name, &p.lines[2].name, &p.summary})
        for (const industry::Arg<R>& a : text->args)
            if (a.text || a.number || a.whole)
                f.policyKeys << (a.text ? keyOf(table, a.text) : a.number ? keyOf(table, a.number)
                                                                          : keyOf(table, a.whole));
    f.numberKey = keyOf(table, p.spec.codec.number);
    f.currencyKey = keyOf(table, p.spec.currency);
    f.createdKey = keyOf(table, p.spec.created);
    f.gateText = QString::fromUtf8(p.gate.text);
    f.money = p.money;
    f.promises = promisesOf(p.spec);
    f.sample = QString::fromUtf8(p.gate.sample ? p.gate.sample : "");
    if (p.gate.measure) {
        f.measureKey = keyOf(table, p.gate.measure);
        f.atLeast = p.gate.atLeast;
        f.atMost = p.gate.atMost;
    }
    return f;
}

// An industry family whose create posts no document: the n-th record made by the call (the record
// of the policy's evidence, its amounts raised by `fill`), the document checks left out.
template <typename R, typename Call>
IndustryFamily industryFamilyWithoutDocument(const industry::Policy<R>& p, Call call)
{
    IndustryFamily f = industryFamilyCalling(p, [call](VaultDatabase& db, const QString& tenant, R& r, bool,
                                                       FinancialDocument*, QString* error) {
        return call(db, tenant, r, error);
    });
    f.documents = false;
    return f;
}

// A family released into stock behind its gate, whose operation takes the switch and the error: no
// document to check.
template <typename Face, typename R>
IndustryFamily releasedIntoStock(const industry::Policy<R>& p,
                                 bool (Face::*op)(const QString&, R&, bool, QString*))
{
    IndustryFamily f = industryFamilyCalling(p, [op](VaultDatabase& db, const QString& tenant, R& r, bool gate,
                                                     FinancialDocument*, QString* error) {
        return (db.*op)(tenant, r, gate, error);
    });
    f.documents = false;
    return f;
}

// A family released into stock as above, refused with these values over its defaults.
template <typename Face, typename R>
IndustryFamily stockedFamily(const industry::Policy<R>& p, bool (Face::*op)(const QString&, R&, bool, QString*),
                             const QJsonObject& refused)
{
    return refusedWith(releasedIntoStock(p, op), refused);
}

} // namespace

const QHash<QString, IndustryFamily>& industryFamilies()
{
    static const QHash<QString, IndustryFamily> families{
        {"quarry_blasting_operation_jobs_",
         industryFamily(industry::kQuarryBlastPolicy, &ConstructionVault::verifySeismoAndInvoiceQuarryBlast)},
        {"audiology_hearing_aid_orders_",
         industryFamily(industry::kHearingAidPolicy, &HealthVault::verifyAudiogramAndBillHearingAid)},
        {"vsat_satellite_backhaul_jobs_",
         industryFamily(industry::kVsatLinkPolicy, &ServicesVault::verifyRfMarginAndBillVsat)},
        {"readymix_concrete_tickets_",
         industryFamily(industry::kReadyMixPolicy, &ConstructionVault::dispatchReadyMixBatchWithSlumpGate)},
        {"consignment_in_batches_",
         industryFamilyWithoutDocument(industry::kConsignmentInPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ConsignmentInBatch& b,
                                          QString* error) {
                                           if (b.qty_received == 0)
                                               b.qty_received = 24, b.supplier_payout_per_unit = 250;
                                           return faceOf<WarehouseVault>(db).receiveConsignmentInStock(tenant, b, error);
                                       })},
        {"tender_bond_guarantees_",
         industryFamilyWithoutDocument(industry::kTenderBondPolicy,
                                       [](VaultDatabase& db, const QString& tenant, TenderBondGuaranteeRecord& b,
                                          QString* error) {
                                           if (b.guarantee_amount == 0)
                                               b.guarantee_amount = 500000;
                                           return faceOf<ConstructionVault>(db).registerTenderBondGuarantee(tenant, b, 2500, nullptr, error);
                                       })},
        {"dimensional_cut_orders_",
         industryFamilyCalling(industry::kDimensionalCutPolicy,
                               [](VaultDatabase& db, const QString& tenant, DimensionalCutOrderRecord& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.material_name.isEmpty())
                                       c.material_name = QStringLiteral("6mm Clear Glass");
                                   if (c.rate_per_unit == 0 && !c.customer_name.isEmpty())
                                       c.rate_per_unit = 1000;
                                   return faceOf<ConstructionVault>(db).recordDimensionalCutOrder(tenant, c, "", out, error);
                               })},
        {"collateral_pledge_tickets_",
         industryFamilyWithoutDocument(industry::kPledgeTicketPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CollateralPledgeTicket& p,
                                          QString* error) {
                                           if (p.principal_disbursed == 0 && !p.pledgor_name.isEmpty())
                                               p.principal_disbursed = 1000, p.collateral_description = "Gold Ring";
                                           return faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(tenant, p, "Cash", nullptr, error);
                                       })},
        {"bakery_kitchen_yield_batches_",
         industryFamilyWithoutDocument(industry::kBakeryYieldPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BakeryKitchenYieldBatch& b,
                                          QString* error) { return faceOf<AgroVault>(db).logBakeryKitchenYieldBatch(tenant, b, error); })},
        {"car_wash_bay_tickets_",
         industryFamilyWithoutDocument(industry::kCarWashPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CarWashBayQueueTicket& w,
                                          QString* error) {
                                           if (w.package_price == 0 && !w.vehicle_plate_number.isEmpty())
                                               w.package_price = 1500;
                                           return faceOf<HospitalityVault>(db).intakeCarWashBayTicket(tenant, w, error);
                                       })},
        {"cooperative_weighments_",
         industryFamilyWithoutDocument(industry::kCooperativeWeighmentPolicy,
                                       [](VaultDatabase& db, const QString& tenant,
                                          CooperativeDailyWeighmentRecord& w, QString* error) {
                                           if (w.morning_kg == 0 && !w.farmer_name.isEmpty())
                                               w.morning_kg = 7.5, w.evening_kg = 5;
                                           return faceOf<AgroVault>(db).recordCooperativeDailyWeighment(tenant, w, error);
                                       })},
        {"prepaid_session_punch_passes_",
         industryFamilyCalling(industry::kPunchPassPolicy,
                               [](VaultDatabase& db, const QString& tenant, PrepaidSessionPunchPass& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (p.package_price_paid == 0 && !p.client_name.isEmpty())
                                       p.package_price_paid = 3000, p.package_title = "Deep Tissue x6";
                                   return faceOf<HealthVault>(db).sellPrepaidSessionPunchPass(tenant, p, "", out, error);
                               })},
        {"equipment_runtime_meter_logs_",
         industryFamilyWithoutDocument(industry::kRuntimeMeterPolicy,
                                       [](VaultDatabase& db, const QString& tenant, EquipmentRuntimeMeterLog& l,
                                          QString* error) {
                                           l.maintenance_expense_amount = 18000;
                                           return faceOf<EnergyVault>(db).recordEquipmentRuntimeMeterLog(tenant, l, true, 250, nullptr,
                                                                                    error);
                                       })},
        {"academy_fee_enrollments_",
         industryFamilyCalling(industry::kAcademyFeePolicy,
                               [](VaultDatabase& db, const QString& tenant, AcademyFeeEnrollment& e, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (e.gross_tuition_fee == 0 && !e.student_name.isEmpty())
                                       e.gross_tuition_fee = 45000;
                                   return db.enrollAcademyStudentTermFee(tenant, e, "M-Pesa", out, error);
                               })},
        {"partner_equity_distributions_",
         industryFamilyWithoutDocument(industry::kPartnerEquityPolicy,
                                       [](VaultDatabase& db, const QString& tenant, PartnerEquityDistribution& e,
                                          QString* error) {
                                           if (e.gross_pool_or_call_amount == 0 && !e.partner_name.isEmpty())
                                               e.gross_pool_or_call_amount = 1000;
                                           return db.recordPartnerEquityOrDividend(tenant, e, nullptr, error);
                                       })},
        // A check-in posts a document only for a deposit.
        {"hotel_room_folios_",
         industryFamilyCalling(industry::kHotelFolioPolicy,
                               [](VaultDatabase& db, const QString& tenant, HotelGuestRoomFolio& folio, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (folio.deposit_paid == 0)
                                       folio.deposit_paid = 1000;
                                   return faceOf<HospitalityVault>(db).checkInHotelGuestFolio(tenant, folio, error)
                                       && (!out || db.findDocumentByNumber(folio.tenant_id, "receipt",
                                                                           folio.deposit_receipt_number, out));
                               })},
        {"laundry_garment_tickets_",
         industryFamilyCalling(industry::kLaundryTicketPolicy,
                               [](VaultDatabase& db, const QString& tenant, LaundryGarmentTicket& g, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (g.total_charge == 0 && !g.customer_name.isEmpty())
                                       g.total_charge = 1500, g.deposit_paid = 500;
                                   return faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket(tenant, g, "", out, error);
                               })},
        {"cargo_parcel_waybills_",
         industryFamilyCalling(industry::kCargoWaybillPolicy,
                               [](VaultDatabase& db, const QString& tenant, CargoParcelWaybill& w, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).dispatchCargoParcelWaybill(tenant, w, "", out, error);
                               })},
        {"banquet_event_orders_",
         industryFamilyCalling(industry::kBanquetOrderPolicy,
                               [](VaultDatabase& db, const QString& tenant, BanquetEventOrderRecord& o, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (o.deposit_paid == 0 && !o.client_or_org_name.isEmpty())
                                       o.deposit_paid = 50000;
                                   return faceOf<HospitalityVault>(db).bookBanquetEventOrder(tenant, o, "Cash", out, error);
                               })},
        {"fx_bureau_counter_deals_",
         industryFamilyCalling(industry::kFxBureauDealPolicy,
                               [](VaultDatabase& db, const QString& tenant, FxBureauCounterDeal& d, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (d.foreign_amount == 0 && !d.customer_name.isEmpty())
                                       d.foreign_amount = 500;
                                   return db.executeFxBureauCounterDeal(tenant, d, out, error);
                               })},
        {"property_lease_units_",
         industryFamilyWithoutDocument(industry::kPropertyLeasePolicy,
                                       [](VaultDatabase& db, const QString& tenant, PropertyLeaseUnitRecord& u,
                                          QString* error) {
                                           if (u.monthly_base_rent == 0 && !u.lessee_tenant_name.isEmpty())
                                               u.monthly_base_rent = 20000, u.monthly_cam_service_charge = 3500;
                                           return faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit(tenant, u, error);
                                       })},
        // A card's create receipts its deposit, held for the client.
        {"tailoring_fitting_cards_",
         industryFamilyCalling(industry::kTailoringCardPolicy,
                               [](VaultDatabase& db, const QString& tenant, TailoringMeasurementFittingCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.agreed_tailoring_price == 0 && !c.client_name.isEmpty())
                                       c.agreed_tailoring_price = 10000, c.deposit_paid = 4000;
                                   return faceOf<HospitalityVault>(db).createTailoringFittingCard(tenant, c, error)
                                       && (!out || db.findDocumentByNumber(c.tenant_id, "receipt",
                                                                           c.deposit_receipt_number, out));
                               })},
        // The families that receipt and invoice their tickets.
        {"clearing_forwarding_jobs_",
         industryFamilyWithoutDocument(industry::kClearingForwardingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ClearingForwardingDemurrageJob& j,
                                          QString* error) { return faceOf<HealthVault>(db).openClearingForwardingJob(tenant, j, error); })},
        {"funeral_parlour_cases_",
         industryFamilyWithoutDocument(industry::kFuneralCasePolicy,
                                       [](VaultDatabase& db, const QString& tenant, FuneralParlourCaseRecord& c,
                                          QString* error) { return faceOf<HospitalityVault>(db).intakeFuneralParlourCase(tenant, c, error); })},
        {"school_booklist_quotes_",
         industryFamilyWithoutDocument(industry::kBooklistQuotePolicy,
                                       [](VaultDatabase& db, const QString& tenant, SchoolBooklistBundleQuote& q,
                                          QString* error) { return faceOf<HospitalityVault>(db).createSchoolBooklistQuote(tenant, q, error); })},
        {"weighbridge_tonnage_tickets_",
         industryFamilyCalling(industry::kWeighbridgeTicketPolicy,
                               [](VaultDatabase& db, const QString& tenant, WeighbridgeTonnageTicket& w, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ConstructionVault>(db).issueWeighbridgeTonnageTicket(tenant, w, "", out, error);
                               })},
        {"printing_press_estimates_",
         industryFamilyWithoutDocument(industry::kPrintingEstimatePolicy,
                                       [](VaultDatabase& db, const QString& tenant, PrintingPressJobEstimate& e,
                                          QString* error) { return faceOf<ServicesVault>(db).createPrintingPressEstimate(tenant, e, error); })},
        {"third_party_storage_lots_",
         industryFamilyWithoutDocument(industry::kStorageLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ThirdPartyPalletStorageLot& l,
                                          QString* error) {
                                           if (l.commodity_description.isEmpty())
                                               l.commodity_description = QStringLiteral("Maize Bags");
                                           return faceOf<AgroVault>(db).intakeThirdPartyStorageLot(tenant, l, error);
                                       })},
        // An enrolment posts a document only for a deposit.
        {"driving_practical_logbooks_",
         industryFamilyCalling(industry::kDrivingLogbookPolicy,
                               [](VaultDatabase& db, const QString& tenant, DrivingPracticalLogbookCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.tuition_paid_to_date == 0)
                                       c.tuition_paid_to_date = 5000;
                                   return faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook(tenant, c, "", out, error);
                               })},
        // The families billed in one step.
        // The default shift is a whole one; one with no water metered is refused.
        {"water_kiosk_shift_logs_",
         refusedWith(industryFamilyCalling(industry::kWaterKioskShiftPolicy,
                                           [](VaultDatabase& db, const QString& tenant, WaterKioskAndBowserShiftLog& s,
                                              bool, FinancialDocument* out, QString* error) {
                                               return faceOf<EnergyVault>(db).reconcileWaterKioskAndBowserShift(tenant, s, "", out, error);
                                           }),
                     {{"closing_meter_cubic_m", WaterKioskAndBowserShiftLog().opening_meter_cubic_m}})},
        // Kept as still drilling, as the frame's tables ask of a create; billing has its own test.
        {"borehole_drilling_jobs_",
         industryFamilyWithoutDocument(industry::kBoreholeDrillingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BoreholeDrillingDepthJob& j,
                                          QString* error) {
                                           return faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob(tenant, j, false, nullptr, error);
                                       })},
        {"fumigation_compliance_schedules_",
         industryFamilyCalling(industry::kFumigationCertificatePolicy,
                               [](VaultDatabase& db, const QString& tenant, FumigationComplianceSchedule& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<WarehouseVault>(db).issueFumigationCertificateAndInvoice(tenant, s, QDate(), out, error);
                               })},
        // The co-pay receipt of a procedure without cover, the one document the tables count; the
        // split has its own test.
        {"dental_tooth_chart_procedures_",
         industryFamilyCalling(industry::kDentalSplitCoverPolicy,
                               [](VaultDatabase& db, const QString& tenant, DentalToothChartProcedure& d, bool,
                                  FinancialDocument* out, QString* error) {
                                   d.insurer_approved_cover = 0;
                                   return faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover(tenant, d, "", "", out, nullptr,
                                                                                 error);
                               })},
        {"safari_vessel_tour_manifests_",
         industryFamilyCalling(industry::kSafariManifestPolicy,
                               [](VaultDatabase& db, const QString& tenant, SafariVesselTourManifest& m, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).bookAndClearSafariVesselManifest(tenant, m, "", out, error);
                               })},
        {"heavy_plant_hire_contracts_",
         industryFamily(industry::kHeavyPlantHirePolicy, &TransportVault::closeAndBillHeavyPlantHireContract)},
        {"rider_cod_remittances_",
         industryFamilyCalling(industry::kRiderCodPolicy,
                               [](VaultDatabase& db, const QString& tenant, RiderCodRemittanceSheet& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).reconcileRiderCodAndSettleMerchant(tenant, s, "", out, error);
                               })},
        {"prepaid_submeter_vends_",
         industryFamilyCalling(industry::kMeterVendPolicy,
                               [](VaultDatabase& db, const QString& tenant, PrepaidSubMeterTokenVend& v, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).vendPrepaidElectricityToken(tenant, v, "", out, error);
                               })},
        // The defaults name a sample buyer.
        {"floriculture_export_batches_",
         refusedWith(industryFamilyCalling(industry::kFlowerExportPolicy,
                                           [](VaultDatabase& db, const QString& tenant, FloricultureExportPackBatch& b,
                                              bool, FinancialDocument* out, QString* error) {
                                               return faceOf<AgroVault>(db).gradeAndInvoiceFloricultureExportBatch(tenant, b, out, error);
                                           }),
                     {{"buyer_or_auction_consignee", " "}})},
        {"ambulance_dispatch_cases_",
         industryFamilyCalling(industry::kAmbulanceTransferPolicy,
                               [](VaultDatabase& db, const QString& tenant, AmbulanceDispatchTransferCase& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).dispatchAndBillAmbulanceTransfer(tenant, c, "", out, error);
                               })},
        {"car_park_barrier_tickets_",
         industryFamilyCalling(industry::kCarParkExitPolicy,
                               [](VaultDatabase& db, const QString& tenant, CarParkBarrierTicket& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).settleCarParkBarrierExit(tenant, p, "", out, error);
                               })},
        {"waste_skip_manifests_",
         industryFamily(industry::kWasteSkipPolicy, &ConstructionVault::logAndInvoiceWasteSkipDisposal)},
        {"container_depot_demurrage_",
         industryFamily(industry::kContainerDepotPolicy, &TransportVault::releaseContainerAndBillDemurrage)},
        // The logs and custody registers, and the families that mint keyed codes.
        {"cold_chain_temp_logs_",
         industryFamilyWithoutDocument(industry::kColdChainLogPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ColdChainTempLog& l,
                                          QString* error) { return faceOf<WarehouseVault>(db).recordColdChainTempLog(tenant, l, error); })},
        {"chama_welfare_ledger_",
         industryFamilyWithoutDocument(industry::kChamaWelfarePolicy,
                                       [](VaultDatabase& db, const QString& tenant, ChamaWelfareEntry& e,
                                          QString* error) {
                                           if (e.amount == 0)
                                               e.amount = 2000;
                                           return db.recordChamaWelfareTransaction(tenant, e, error);
                                       })},
        {"regulated_prescriptions_",
         industryFamilyWithoutDocument(industry::kPrescriptionPolicy,
                                       [](VaultDatabase& db, const QString& tenant, RegulatedPrescriptionRecord& r,
                                          QString* error) {
                                           if (r.authorized_refills < 6) // refills for the update rows
                                               r.authorized_refills = 6;
                                           return faceOf<HealthVault>(db).registerPrescriptionDispense(tenant, r, error);
                                       })},
        {"bulk_tank_dip_logs_",
         industryFamilyWithoutDocument(industry::kTankDipPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BulkTankDipReconciliation& d,
                                          QString* error) { return faceOf<EnergyVault>(db).recordBulkTankDipReconciliation(tenant, d, error); })},
        {"serialized_cylinder_fleet_",
         industryFamilyWithoutDocument(industry::kCylinderFleetPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SerializedCylinderAssetRecord& v,
                                          QString* error) { return faceOf<EnergyVault>(db).registerSerializedCylinderVessel(tenant, v, error); })},
        {"veterinary_vaccination_cards_",
         industryFamilyCalling(industry::kVaccinationCardPolicy,
                               [](VaultDatabase& db, const QString& tenant, VeterinaryVaccinationCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.consultation_and_dose_fee == 0 && !c.owner_name.isEmpty())
                                       c.consultation_and_dose_fee = 1500;
                                   return faceOf<AgroVault>(db).recordVeterinaryVaccinationCard(tenant, c, "", out, error);
                               })},
        {"statutory_fiscal_queue_",
         industryFamilyWithoutDocument(industry::kFiscalQueuePolicy,
                                       [](VaultDatabase& db, const QString& tenant, StatutoryFiscalQueueEntry& e,
                                          QString* error) {
                                           if (e.taxable_amount == 0)
                                               e.taxable_amount = 1000, e.vat_amount = 160;
                                           return faceOf<ServicesVault>(db).enqueueOrSignFiscalInvoice(tenant, e, true, error);
                                       })},
        // An enrolment posts a document only for a deposit.
        {"paygo_asset_accounts_",
         industryFamilyCalling(industry::kPaygoAccountPolicy,
                               [](VaultDatabase& db, const QString& tenant, PaygoAssetTokenAccount& a, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (a.amount_paid_to_date == 0)
                                       a.amount_paid_to_date = 3000;
                                   return faceOf<AgroVault>(db).enrollPaygoAssetAccount(tenant, a, "", out, error);
                               })},
        // The contracts billed by month, the passes and the instalment plans.
        {"security_guard_post_contracts_",
         industryFamilyWithoutDocument(industry::kSecurityGuardPostPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SecurityGuardPostContract& p,
                                          QString* error) { return faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract(tenant, p, error); })},
        {"franchise_royalty_contracts_",
         industryFamilyWithoutDocument(industry::kFranchiseRoyaltyPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FranchiseRoyaltyContract& c,
                                          QString* error) {
                                           return faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract(tenant, c, error);
                                       })},
        {"isp_fiber_subscribers_",
         industryFamilyCalling(industry::kIspFiberPolicy,
                               [](VaultDatabase& db, const QString& tenant, IspFiberSubscriberAccount& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ServicesVault>(db).enrollIspFiberSubscriber(tenant, s, "", out, error);
                               })},
        {"gym_cowork_access_passes_",
         industryFamilyCalling(industry::kGymAccessPassPolicy,
                               [](VaultDatabase& db, const QString& tenant, GymCoworkAccessPass& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).enrollGymCoworkAccessPass(tenant, p, "", out, error);
                               })},
        {"equipment_amc_sla_contracts_",
         industryFamilyCalling(industry::kEquipmentAmcPolicy,
                               [](VaultDatabase& db, const QString& tenant, EquipmentAmcSlaContract& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract(tenant, c, out, error);
                               })},
        {"student_hostel_allocations_",
         industryFamilyCalling(industry::kHostelAllocationPolicy,
                               [](VaultDatabase& db, const QString& tenant, StudentHostelRoomAllocation& a, bool,
                                  FinancialDocument* out, QString* error) {
                                   // No caution, so the semester invoice is the one document: the
                                   // caution's own receipt is the deposit tests' (tst_depositsheld).
                                   a.caution_deposit_held = 0;
                                   return faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester(tenant, a, "", out, error);
                               })},
        {"land_subdivision_plot_sales_",
         industryFamilyCalling(industry::kLandPlotSalePolicy,
                               [](VaultDatabase& db, const QString& tenant, LandSubdivisionPlotSale& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit(tenant, s, "", out, error);
                               })},
        {"event_ticketing_campaigns_",
         industryFamilyWithoutDocument(industry::kEventTicketingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, EventTicketingCampaignLedger& c,
                                          QString* error) { return faceOf<HospitalityVault>(db).createEventTicketingCampaign(tenant, c, error); })},
        // The families that pay suppliers and take goods into stock.
        {"sawmill_kiln_batches_",
         industryFamilyWithoutDocument(industry::kSawmillKilnPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SawmillRecoveryKilnBatch& b,
                                          QString* error) { return faceOf<AgroVault>(db).logSawmillRecoveryBatch(tenant, b, error); })},
        {"scrap_metal_tickets_",
         industryFamilyWithoutDocument(industry::kScrapMetalPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ScrapMetalWeighInTicket& s,
                                          QString* error) {
                                           return faceOf<ConstructionVault>(db).weighAndPayoutScrapCollector(tenant, s, "", nullptr, error);
                                       })},
        {"grain_milling_runs_",
         industryFamilyCalling(industry::kGrainMillingPolicy,
                               [](VaultDatabase& db, const QString& tenant, GrainMillingTollAndBranRun& m, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<AgroVault>(db).recordGrainMillingTollOrBranRun(tenant, m, "", out, error);
                               })},
        {"factory_produce_grading_tickets_",
         industryFamilyWithoutDocument(industry::kFactoryGradingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FactoryProduceGradingTicket& g,
                                          QString* error) {
                                           return faceOf<AgroVault>(db).gradeProducePayAdvanceAndAccrueBonus(tenant, g, "", nullptr,
                                                                                          error);
                                       })},
        {"livestock_feedlot_batches_",
         industryFamilyWithoutDocument(industry::kLivestockFeedlotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, LivestockFeedlotFcrBatch& b,
                                          QString* error) {
                                           return faceOf<AgroVault>(db).enrollOrHarvestLivestockFcrBatch(tenant, b, true, error);
                                       })},
        {"fishery_catch_landings_",
         industryFamilyWithoutDocument(industry::kFisheryLandingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FisheryCatchLandingFilletBatch& l,
                                          QString* error) {
                                           return faceOf<AgroVault>(db).weighFishLandingPayoutAndIntakeFillets(tenant, l, "", nullptr,
                                                                                            error);
                                       })},
        // Its defaults pass: the refused record has no origin.
        {"coffee_roastery_batches_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kCoffeeRoastPolicy, [](VaultDatabase& db, const QString& tenant, CoffeeRoasteryBatchRun& b,
                                                  bool gate, FinancialDocument*, QString* error) {
                     return faceOf<AgroVault>(db).roastAndQcReleaseCoffeeBatch(tenant, b, gate, error);
                 });
             f.documents = false;
             f.refusedOverDefaults = {{"origin_and_roast_profile", ""}};
             return f;
         }()},
        {"apiary_honey_batches_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kApiaryHoneyPolicy, [](VaultDatabase& db, const QString& tenant,
                                                  ApiaryHoneyExtractionBatch& h, bool gate, FinancialDocument*,
                                                  QString* error) {
                     return faceOf<AgroVault>(db).extractHoneyQcPayAndBottleStock(tenant, h, gate, "", nullptr, error);
                 });
             f.documents = false;
             return f;
         }()},
        // Its gate names the intake's figures: the refusal of the default intake, whose alcohol
        // test is not recorded.
        {"dairy_chilling_intakes_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kDairyChillingPolicy, [](VaultDatabase& db, const QString& tenant,
                                                    DairyChillingMilkIntake& m, bool gate, FinancialDocument*,
                                                    QString* error) {
                     return faceOf<AgroVault>(db).intakeRawMilkQcPayAndChillStock(tenant, m, gate, "", nullptr, error);
                 });
             f.documents = false;
             f.gateText = QStringLiteral("Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                         "density 1.030 below minimum 1.028.");
             return f;
         }()},
        // The families opened and then released against a sign-off, a custody or a quality check.
        {"optical_refraction_lab_orders_",
         industryFamilyCalling(industry::kOpticalLabOrderPolicy,
                               [](VaultDatabase& db, const QString& tenant, OpticalRefractionLabOrder& o, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).openOpticalRefractionLabOrder(tenant, o, "", out, error);
                               })},
        {"cit_bag_manifests_",
         industryFamilyWithoutDocument(industry::kCitBagPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CashInTransitBagManifest& b,
                                          QString* error) { return faceOf<TransportVault>(db).dispatchCashInTransitBag(tenant, b, error); })},
        {"bonded_customs_warehouse_lots_",
         industryFamilyWithoutDocument(industry::kBondedLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BondedCustomsWarehouseLot& l,
                                          QString* error) {
                                           return faceOf<TransportVault>(db).registerBondedCustomsWarehouseLot(tenant, l, error);
                                       })},
        {"diagnostic_lab_specimens_",
         industryFamilyCalling(industry::kLabSpecimenPolicy,
                               [](VaultDatabase& db, const QString& tenant, DiagnosticLabSpecimenOrder& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).registerLabSpecimenAndReceipt(tenant, s, "", out, error);
                               })},
        {"advertising_spot_campaigns_",
         industryFamilyWithoutDocument(industry::kAdvertisingCampaignPolicy,
                                       [](VaultDatabase& db, const QString& tenant, AdvertisingSpotCampaignSchedule& c,
                                          QString* error) { return faceOf<ServicesVault>(db).bookAdvertisingSpotCampaign(tenant, c, error); })},
        // The families invoiced once their gate is met.
        {"ev_battery_swap_logs_",
         industryFamily(industry::kBatterySwapPolicy, &EnergyVault::verifySohAndInvoiceBatterySwap)},
        {"land_survey_deed_jobs_",
         industryFamily(industry::kLandSurveyPolicy, &ConstructionVault::certifyBeaconsAndInvoiceSurvey)},
        {"cold_storage_pallet_logs_",
         industryFamily(industry::kColdStoragePolicy, &ConstructionVault::verifyCoreTempAndBillColdStorage)},
        {"metrology_calibration_jobs_",
         industryFamily(industry::kCalibrationPolicy, &HealthVault::certifyIso17025AndInvoice)},
        {"seedling_nursery_batches_",
         industryFamily(industry::kNurseryTrayPolicy, &AgroVault::certifyPhytoAndInvoiceSeedlings)},
        {"fire_safety_service_jobs_",
         industryFamily(industry::kFireSafetyPolicy, &EnergyVault::certifyFireSafetyAndInvoice)},
        {"grain_silo_conditioning_lots_",
         industryFamily(industry::kGrainSiloPolicy, &HealthVault::verifyLabAndBillGrainSiloLot)},
        // Opened and then released against a sign-off.
        {"auction_consignment_lots_",
         industryFamilyWithoutDocument(industry::kAuctionLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, AuctionConsignmentLot& l,
                                          QString* error) { return faceOf<AgroVault>(db).registerAuctionConsignmentLot(tenant, l, error); })},
        {"solar_epc_coc_projects_",
         industryFamilyCalling(industry::kSolarEpcPolicy,
                               [](VaultDatabase& db, const QString& tenant, SolarEpcCocProject& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<EnergyVault>(db).openSolarEpcProjectAndBillDeposit(tenant, p, out, error);
                               })},
        {"studio_gear_rentals_",
         industryFamilyCalling(industry::kStudioGearPolicy,
                               [](VaultDatabase& db, const QString& tenant, StudioGearRentalCheckout& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).checkOutStudioGearKit(tenant, r, "", out, error);
                               })},
        {"medical_ward_admissions_",
         industryFamilyCalling(industry::kWardAdmissionPolicy,
                               [](VaultDatabase& db, const QString& tenant, MedicalWardAdmissionStay& s, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HealthVault>(db).admitWardPatientWithDeposit(tenant, s, "", out, error);
                               })},
        {"building_contractor_ipcs_",
         industryFamily(industry::kBuildingIpcPolicy, &ConstructionVault::certifyAndInvoiceBuildingIpc)},
        {"quarry_aggregate_dispatches_",
         industryFamily(industry::kQuarryDispatchPolicy, &ConstructionVault::weighAndInvoiceQuarryDispatch)},
        {"advocate_client_trust_matters_",
         industryFamily(industry::kAdvocateFeeNotePolicy, &ServicesVault::openMatterAndBillAdvocateFeeNote)},
        {"colocation_datacenter_leases_",
         industryFamily(industry::kColocationLeasePolicy, &EnergyVault::billColocationRackAndSlaUptime)},
        {"glass_aluminum_fab_orders_",
         industryFamily(industry::kGlazingOrderPolicy, &EnergyVault::certifyAndInvoiceGlassFabOrder)},
        {"site_maintenance_dosing_logs_",
         industryFamily(industry::kSiteDosingPolicy, &WarehouseVault::logMaintenanceDosingAndInvoice)},
        {"ewaste_itad_manifests_",
         industryFamily(industry::kEwasteLotPolicy, &ConstructionVault::certifyWipeAndInvoiceEwasteLot)},
        {"cnc_fab_bureau_jobs_",
         industryFamily(industry::kCncJobPolicy, &ConstructionVault::inspectToleranceAndInvoiceCncJob)},
        // The counter families paid on a receipt (the tow's insurer on an invoice).
        {"air_freight_awb_shipments_",
         industryFamily(industry::kAirWaybillPolicy, &TransportVault::screenAndBillAirFreightAwb)},
        {"marina_yacht_berths_",
         industryFamily(industry::kMarinaBerthPolicy, &TransportVault::settleMarinaBerthAndClearDeparture)},
        {"safari_lodge_folios_", industryFamily(industry::kLodgeFolioPolicy, &HospitalityVault::settleSafariLodgeFolio)},
        {"ev_charging_sessions_",
         industryFamily(industry::kEvChargingPolicy, &EnergyVault::settleEvChargingSession)},
        {"aviation_fbo_handling_tickets_",
         industryFamily(industry::kFboHandlingPolicy, &TransportVault::clearAndBillAviationFboHandling)},
        {"school_bus_transport_passes_",
         industryFamily(industry::kSchoolBusPolicy, &TransportVault::issueSchoolBusPassAndVerifyBoarding)},
        {"roadside_tow_dispatches_",
         industryFamily(industry::kTowRecoveryPolicy, &TransportVault::dispatchAndBillTowRecovery)},
        {"church_ngo_donor_entries_",
         industryFamily(industry::kDonorLedgerPolicy, &ConstructionVault::recordDonorContributionOrPledge)},
        // The families paid at once on a receipt.
        {"carpet_rug_cleaning_tickets_",
         industryFamily(industry::kCarpetRugPolicy, &HospitalityVault::intakeVerifyAndBillCarpetRug)},
        {"golf_club_tee_bookings_",
         industryFamily(industry::kGolfTeePolicy, &HospitalityVault::checkInAndBillGolfTeeTime)},
        {"pet_boarding_kennel_stays_",
         industryFamily(industry::kPetBoardingPolicy, &HospitalityVault::checkInAndBillPetBoarding)},
        {"music_studio_sessions_",
         industryFamily(industry::kStudioSessionPolicy, &HospitalityVault::bookAndBillMusicStudioSession)},
        {"signage_led_fab_orders_",
         industryFamily(industry::kSignagePolicy, &ServicesVault::certifyAndBillSignageOrder)},
        {"hvac_pump_commissionings_",
         industryFamily(industry::kCommissioningPolicy, &EnergyVault::verifyLoadTestAndBillCommissioning)},
        {"elevator_lift_amc_contracts_",
         industryFamily(industry::kLiftAmcPolicy, &ConstructionVault::inspectDoshAndBillLiftAmc)},
        {"agri_drone_spray_missions_",
         industryFamily(industry::kDroneMissionPolicy, &AgroVault::verifyRpaAndBillDroneMission)},
        // The batches released into stock behind a production check; their defaults pass once checked.
        {"bottled_water_microplant_batches_",
         [] {
             IndustryFamily f = refusedWith(
                 releasedIntoStock(industry::kBottledWaterPolicy, &HealthVault::qcReleaseAndStockWaterBatch),
                 {{"brand_and_bottle_size", ""}});
             f.gateText = QStringLiteral("Water Lab QC Blocked: Batch failed ozone microbiological check or TDS "
                                         "reading 110 ppm exceeds safe KEBS limit 250 ppm.");
             return f;
         }()},
        {"tannery_hide_lots_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kTanneryHidePolicy, [](VaultDatabase& db, const QString& tenant, TanneryHideCuringLot& l,
                                                  bool gate, FinancialDocument*, QString* error) {
                     return faceOf<AgroVault>(db).gradeHidesPayButcherAndIntakeWetBlue(tenant, l, gate, "", nullptr, error);
                 });
             f.documents = false;
             return f;
         }()},
        {"compounding_gmp_batches_",
         refusedWith(releasedIntoStock(industry::kCompoundingGmpPolicy,
                                       &HealthVault::releaseGmpFormulationAndStockUnits),
                     {{"formula_name_and_strength", ""}})},
        // The service jobs and batches billed once their gate is met.
        {"sports_academy_enrollments_",
         industryFamily(industry::kSportsAcademyPolicy, &HealthVault::verifyMedicalAndEnrollAthlete)},
        {"biomedical_waste_autoclave_lots_",
         industryFamily(industry::kBioWastePolicy, &HealthVault::verifySporeTestAndInvoiceBioWaste)},
        {"osh_safety_training_cohorts_",
         industryFamily(industry::kOshTrainingPolicy, &ConstructionVault::certifyCohortAndBillOshTraining)},
        {"car_dealership_sales_deals_",
         industryFamily(industry::kCarDealPolicy, &TransportVault::verifyNtsaAndReleaseVehicleDeal)},
        {"textile_dye_house_batches_",
         industryFamily(industry::kDyeBatchPolicy, &AgroVault::verifyColorfastAndInvoiceDyeBatch)},
        {"environmental_water_lab_orders_",
         industryFamily(industry::kWaterLabPolicy, &HealthVault::verifyNemaLimitsAndInvoiceLab)},
        {"fleet_gps_governor_orders_",
         industryFamily(industry::kSpeedGovernorPolicy, &TransportVault::sealGovernorAndBillTelematics)},
        {"cpa_audit_tax_engagements_",
         industryFamily(industry::kAuditEngagementPolicy, &ServicesVault::signIcpakAndBillAuditEngagement)},
        {"packaging_print_run_orders_",
         industryFamily(industry::kPrintRunPolicy, &HealthVault::verifyFoodGradeAndInvoicePrintRun)},
        // The trades and site services billed once their gate is met.
        {"industrial_welding_ndt_orders_",
         industryFamily(industry::kWeldNdtPolicy, &ConstructionVault::verifyNdtAndInvoiceWeldOrder)},
        {"custom_event_cake_orders_",
         industryFamily(industry::kEventCakePolicy, &HospitalityVault::confirmAllergenAndBillEventCake)},
        {"software_sprint_uat_milestones_",
         industryFamily(industry::kSprintUatPolicy, &EnergyVault::verifyUatAndBillSoftwareSprint)},
        {"geotech_soil_core_jobs_",
         industryFamily(industry::kSoilCorePolicy, &AgroVault::certifyGeotechAndInvoiceReport)},
        {"architectural_design_milestones_",
         industryFamily(industry::kDesignMilestonePolicy, &ConstructionVault::approveBoraqsAndInvoiceDesign)},
        {"marine_ship_bunkering_orders_",
         industryFamily(industry::kShipBunkeringPolicy, &TransportVault::signBdnAndBillShipBunkering)},
        {"aquaculture_hatchery_batches_",
         industryFamily(industry::kHatcheryBatchPolicy, &AgroVault::verifyOxygenAndInvoiceFingerlings)},
        {"commercial_relocation_jobs_",
         industryFamily(industry::kRelocationMovePolicy, &TransportVault::signInventoryAndBillRelocation)},
        {"kitchen_exhaust_duct_jobs_",
         industryFamily(industry::kKitchenDuctPolicy, &ConstructionVault::certifyNfpaAndBillKitchenDuct)},
        // The blended and brewed batches taken into stock; their defaults pass once checked.
        {"chemical_paint_batches_", stockedFamily(industry::kChemicalPaintPolicy,
                                                  &ConstructionVault::blendVerifySdsAndStockPaintBatch,
                                                  {{"product_shade_and_formula", ""}})},
        {"craft_brewery_excise_batches_", stockedFamily(industry::kCraftBreweryPolicy,
                                                        &WarehouseVault::stampExciseAndRackBreweryBatch,
                                                        {{"beer_or_wine_style", ""}})},
        // The clinical plans billed to the patient and the insurer at once, driven with no cover so
        // that each bill is its one receipt (tst_splitbills shows the claim invoice beside it).
        {"physio_rehab_care_plans_",
         industryFamilyCalling(industry::kPhysioCarePlanPolicy,
                               [](VaultDatabase& db, const QString& tenant, PhysioRehabCarePlan& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   r.insurer_coverage_percent = 0;
                                   return faceOf<HealthVault>(db).enrollPhysioCarePlanAndSplitBill(tenant, r, "", out, nullptr, error);
                               })},
        {"diagnostic_radiology_orders_",
         industryFamilyCalling(industry::kRadiologyScanPolicy,
                               [](VaultDatabase& db, const QString& tenant, DiagnosticRadiologyOrder& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   r.insurer_coverage_percent = 0;
                                   return faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim(tenant, r, "", out, nullptr, error);
                               })},
        {"pediatric_therapy_iep_plans_",
         industryFamilyCalling(industry::kPediatricIepPolicy,
                               [](VaultDatabase& db, const QString& tenant, PediatricTherapyIepPlan& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   r.insurer_coverage_percent = 0;
                                   return faceOf<HealthVault>(db).enrollPediatricIepAndSplitBill(tenant, r, "", out, nullptr, error);
                               })},
        // The commissioned projects, certified jobs and therapy sessions billed once signed off.
        {"precision_drip_irrigation_projects_",
         industryFamily(industry::kDripIrrigationPolicy, &AgroVault::verifyUniformityAndInvoiceIrrigation)},
        {"sworn_translation_notary_jobs_",
         industryFamily(industry::kSwornTranslationPolicy, &ServicesVault::certifyNotaryAndBillTranslation)},
        {"mineral_assay_lab_batches_",
         industryFamily(industry::kMineralAssayPolicy, &HealthVault::certifyAssayAndInvoiceMinerals)},
        {"biogas_digester_plant_projects_",
         industryFamily(industry::kBiogasPlantPolicy, &EnergyVault::certifyPressureAndInvoiceBiogasPlant)},
        {"charter_aviation_flight_jobs_",
         industryFamily(industry::kCharterFlightPolicy, &TransportVault::clearKcaaAndBillCharterFlight)},
        {"dialysis_infusion_session_jobs_",
         industryFamily(industry::kDialysisSessionPolicy, &HealthVault::verifyRxVitalsAndBillTherapySession)},
        // The verify-and-bill families from grid batteries to cleanroom validations.
        {"rovez_grid_bess_commission_jobs_",
         industryFamily(industry::kGridBessPolicy, &EnergyVault::verifyIeee1547AndInvoiceBess)},
        {"nut_kernel_export_roast_lots_",
         industryFamily(industry::kNutKernelPolicy, &AgroVault::verifyPeroxideAndInvoiceNutLot)},
        {"bridge_post_tension_span_jobs_",
         industryFamily(industry::kBridgeSpanPolicy, &ConstructionVault::verifyDeflectionAndInvoiceBridge)},
        {"edible_oil_refinery_batches_",
         industryFamily(industry::kOilRefineryPolicy, &AgroVault::verifyFfaAndBillRefinedOil)},
        {"cleanroom_hepa_validation_jobs_",
         industryFamily(industry::kCleanroomPolicy, &HealthVault::verifyParticleCountAndBillCleanroom)},

        // The mills, plants and site crews billed once their measured or signed gate is met.
        {"edible_oil_mill_batches_", industryFamily(industry::kOilMillPolicy, &AgroVault::verifyPeroxideAndInvoiceOilMill)},
        {"fiber_optic_osp_link_jobs_", industryFamily(industry::kFiberLinkPolicy, &ServicesVault::verifyOtdrAndBillFiberOsp)},
        {"certified_hybrid_seed_lots_", industryFamily(industry::kSeedLotPolicy, &AgroVault::verifyGerminationAndInvoiceSeeds)},
        {"armored_vip_cit_assignments_", industryFamily(industry::kVipEscortPolicy, &TransportVault::clearPsraAndBillVipEscort)},
        {"wastewater_ro_desal_plant_jobs_", industryFamily(industry::kRoPlantPolicy, &EnergyVault::verifyTdsAndInvoiceRoStpPlant)},
        {"asphalt_road_paving_sections_", industryFamily(industry::kAsphaltPavingPolicy, &ConstructionVault::verifyCompactionAndInvoiceAsphalt)},
        {"fortified_flour_mill_batches_", industryFamily(industry::kFlourMillPolicy, &AgroVault::verifyFortificationAndInvoiceFlour)},
        {"ivf_fertility_cycle_cases_", industryFamily(industry::kIvfCyclePolicy, &HealthVault::verifyWitnessAndBillIvfCycle)},
        {"hv_transformer_service_jobs_", industryFamily(industry::kHvTransformerPolicy, &AgroVault::verifyBdvAndBillHvTransformer)},
        {"glass_bottle_furnace_batches_",
         industryFamily(industry::kGlassBottlePolicy, &ConstructionVault::verifyBurstPressureAndInvoiceGlass)},
        {"camel_milk_spray_dry_lots_",
         industryFamily(industry::kMilkPowderPolicy, &AgroVault::verifyAflatoxinAndBillMilkPowder)},
        {"small_hydro_turbine_jobs_",
         industryFamily(industry::kHydroTurbinePolicy, &EnergyVault::verifyPenstockAndBillHydroTurbine)},
        {"cotton_ginnery_export_lots_",
         industryFamily(industry::kCottonLotPolicy, &AgroVault::verifyStapleAndInvoiceCottonLot)},
        {"aircraft_mro_ccheck_orders_",
         industryFamily(industry::kMroCheckPolicy, &TransportVault::verifyKcaaLaeAndBillMroOrder)},
        {"cryogenic_gas_isotank_orders_",
         industryFamily(industry::kCryoTankPolicy, &EnergyVault::verifyPrvAndBillCryogenicTank)},
        // Billed by a quantity at a rate plus a fee: filling batches to boiler lagging.
        {"bottled_water_filling_batches_",
         industryFamily(industry::kFillingBatchPolicy, &HealthVault::verifyMicrobialZeroAndInvoiceWater)},
        {"concert_stage_rigging_orders_",
         industryFamily(industry::kStageRiggingPolicy, &HospitalityVault::certifyLoadAndBillStageRigging)},
        {"livestock_vet_vaccination_jobs_",
         industryFamily(industry::kHerdVaccinationPolicy, &AgroVault::verifyKvbAndBillLivestockVet)},
        {"borehole_drilling_projects_",
         industryFamily(industry::kBoreholeProjectPolicy, &EnergyVault::verifyWraAndInvoiceBorehole)},
        {"carbon_credit_mrv_batches_",
         industryFamily(industry::kCarbonMrvPolicy, &EnergyVault::verifyMrvAndInvoiceCarbonOffsets)},
        {"thermal_boiler_lagging_projects_",
         industryFamily(industry::kBoilerLaggingPolicy, &AgroVault::certifyDoshAndInvoiceBoilerLagging)},
        {"pharma_gmp_contract_batches_",
         industryFamily(industry::kPharmaGmpContractPolicy, &HealthVault::verifyQpAndInvoicePharmaGmp)},
        {"heavy_crane_rigging_jobs_",
         industryFamily(industry::kHeavyCraneHirePolicy, &TransportVault::verifyDoshLiftAndBillCrane)},
        {"tea_factory_auction_lots_",
         industryFamily(industry::kTeaAuctionLotPolicy, &AgroVault::verifyMoistureAndInvoiceTeaLot)},
        {"pathology_pcr_lab_batches_",
         industryFamily(industry::kPcrLabBatchPolicy, &HealthVault::verifyIso15189AndBillPcrBatch)},
        {"fire_sprinkler_commission_jobs_",
         industryFamily(industry::kSprinklerCommissionPolicy, &EnergyVault::verifyHydrostaticAndInvoiceSprinkler)},
        {"cyber_soc_pentest_retainers_",
         industryFamily(industry::kSocRetainerPolicy, &AgroVault::verifyRoeAndBillCyberSoc)},
        {"marine_dredging_piling_jobs_",
         industryFamily(industry::kDredgingPilingPolicy, &TransportVault::verifyBathymetryAndInvoiceDredging)},
        {"flower_coldchain_export_lots_",
         industryFamily(industry::kColdChainFlowerPolicy, &AgroVault::verifyColdChainAndInvoiceFlowerLot)},
        {"prosthetics_orthotics_cases_",
         industryFamily(industry::kOrthoticsCasePolicy, &HealthVault::approveFitAndBillOrthotics)},
        {"safari_tour_itinerary_bookings_",
         industryFamily(industry::kSafariItineraryPolicy, &ConstructionVault::clearKatoAndBillSafariTour)},
        {"hot_dip_galvanizing_batches_",
         industryFamily(industry::kGalvanizingBatchPolicy, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing)},
        {"apiary_honey_extraction_batches_",
         industryFamily(industry::kHoneyExportPolicy, &AgroVault::verifyMoistureAndInvoiceHoney)},
        {"forensic_litigation_engagements_",
         industryFamily(industry::kForensicEngagementPolicy, &TransportVault::fileAffidavitAndBillForensic)},
        {"yacht_slipway_drydock_jobs_",
         industryFamily(industry::kDryDockJobPolicy, &TransportVault::certifyKmaAndBillDryDock)},
        // The energy, mill, isotope and rail workshops billed once their gate is met.
        {"wind_turbine_maintenance_jobs_",
         industryFamily(industry::kWindTurbinePolicy, &EnergyVault::verifyGwoTorqueAndBillTurbine)},
        {"subsea_cable_wavelength_leases_",
         industryFamily(industry::kSubseaLeasePolicy, &ServicesVault::verifyOtdrAndInvoiceSubseaLease)},
        {"geothermal_wellhead_service_jobs_",
         industryFamily(industry::kGeothermalWellheadPolicy, &AgroVault::verifySteamPressureAndBillGeo)},
        {"sugar_mill_crushing_batches_",
         industryFamily(industry::kSugarMillPolicy, &HealthVault::verifyPolSucroseAndInvoiceSugar)},
        {"nuclear_medicine_dose_orders_",
         industryFamily(industry::kIsotopeDosePolicy, &HealthVault::verifyKnraAssayAndBillIsotope)},
        {"railway_locomotive_overhaul_jobs_",
         industryFamily(industry::kLocoOverhaulPolicy, &TransportVault::verifyUltrasonicAndInvoiceLoco)},
    };
    return families;
}

std::function<std::optional<bool>(VaultDatabase&, int)> industryDriver(const QString& prefix, const QString& tenant)
{
    return [prefix, tenant](VaultDatabase& db, int n) -> std::optional<bool> {
        return industryFamilies().value(prefix).bill(db, tenant, n, nullptr, nullptr);
    };
}

} // namespace zuvenika::test
