/*
 * Works out which record-family stores a backup carries and in what order, and names their members
 * in it. A fixed table gives the first part of the list; built families that it lacks are appended
 * after it. The list is made once, on the first call to prefixes(), and isFamilyPrefix() searches
 * that same list. BackupSettingKeys also derives its family and counter rules from it, so adding
 * or dropping a prefix changes how stored keys are classified as well as what is carried.
 */
#include "store/backup/BackupFamilyStores.h"

#include "store/frame/FamilyRegistry.h"

namespace zuvenika {

namespace {

// A store carried: a registered family (its prefix is its descriptor's, read when the list is
// first asked for) or, for one the registry only declares, its prefix.
struct CarriedStore
{
    // Left implicit so that the table below can list descriptors directly. Only the address is
    // kept, which lets the table be a compile-time constant without reading the descriptor's
    // prefix; the descriptor must therefore live as long as the program.
    constexpr CarriedStore(const FamilyDescriptor& registered)
        : family(&registered)
    {
    }
    // Also implicit, for a store named by its prefix text alone, such as "customer_price_tiers_".
    // The text is not copied, so it must be a string literal or last as long as one.
    constexpr CarriedStore(const char* declared)
        : declared(declared)
    {
    }
    // Each constructor sets one of the two pointers and leaves the other null, so a null family
    // means the prefix is the declared text. Reading it through the descriptor keeps the prefix of
    // a registered family in one place.
    const char* prefix() const { return family ? family->prefix : declared; }
    // Null for a store that is only declared; prefix() makes its choice by this pointer.
    const FamilyDescriptor* family = nullptr;
    const char* declared = nullptr;
};

// The order backups have always read them in. A family built later follows, unnamed here.
// clang-format off
constexpr CarriedStore kOrder[] = {
    FamilyRegistry::parkedCarts, FamilyRegistry::stockTransfers, FamilyRegistry::hospitalityTabs,
    FamilyRegistry::layawayPlans, FamilyRegistry::serviceJobCards, FamilyRegistry::cashDrawerMovements,
    FamilyRegistry::promoVoucherRules, FamilyRegistry::recurringSchedules, FamilyRegistry::deliveryDispatches,
    FamilyRegistry::payrollStatutoryMeta, FamilyRegistry::fixedAssets, FamilyRegistry::returnableContainers,
    FamilyRegistry::serviceAppointments, FamilyRegistry::monthlyBudgetsDefault, FamilyRegistry::productionBatches,
    FamilyRegistry::consignmentLoadouts, FamilyRegistry::customerWallets, FamilyRegistry::customerWalletLedger,
    FamilyRegistry::postDatedCheques, FamilyRegistry::staffAdvances, "customer_price_tiers_",
    FamilyRegistry::stockWastage, FamilyRegistry::supplierPurchaseReturns, FamilyRegistry::itemBinLocations,
    FamilyRegistry::customerMemberships, FamilyRegistry::staffExpenseClaims, FamilyRegistry::warehouseLocations,
    FamilyRegistry::warehouseStock, FamilyRegistry::staffSalesQuotas, FamilyRegistry::externalOutworkOrders,
    FamilyRegistry::bankDepositSlips, FamilyRegistry::supplierRfqs, FamilyRegistry::equipmentRentals,
    FamilyRegistry::statutoryRemittances, FamilyRegistry::customerCreditNotes, FamilyRegistry::fleetVehicleLogs,
    FamilyRegistry::projectContracts, FamilyRegistry::landedCostShipments, FamilyRegistry::amcServiceContracts,
    FamilyRegistry::productKitBundles, FamilyRegistry::pettyCashCeiling, FamilyRegistry::pettyCashBalance,
    FamilyRegistry::pettyCashVouchers, FamilyRegistry::supplierQcLots, FamilyRegistry::shiftCashCounts,
    FamilyRegistry::foreignVendorBills, FamilyRegistry::externalReferralPayouts, FamilyRegistry::utilitySubMeters,
    FamilyRegistry::customerTradeIns, FamilyRegistry::deferredRevenueSchedules,
    FamilyRegistry::outgrowerProduceDeliveries, FamilyRegistry::insuranceSplitClaims,
    FamilyRegistry::businessLoanFacilities, FamilyRegistry::academyFeeEnrollments, FamilyRegistry::coldChainTempLogs,
    FamilyRegistry::chamaWelfareLedger, FamilyRegistry::consignmentInBatches, FamilyRegistry::regulatedPrescriptions,
    FamilyRegistry::tenderBondGuarantees, FamilyRegistry::laundryGarmentTickets,
    FamilyRegistry::partnerEquityDistributions, FamilyRegistry::dimensionalCutOrders,
    FamilyRegistry::cargoParcelWaybills, FamilyRegistry::bulkTankDipLogs, FamilyRegistry::banquetEventOrders,
    FamilyRegistry::collateralPledgeTickets, FamilyRegistry::fxBureauCounterDeals,
    FamilyRegistry::bakeryKitchenYieldBatches, FamilyRegistry::propertyLeaseUnits, FamilyRegistry::carWashBayTickets,
    FamilyRegistry::cooperativeWeighments, FamilyRegistry::hotelRoomFolios, FamilyRegistry::statutoryFiscalQueue,
    FamilyRegistry::tailoringFittingCards, FamilyRegistry::serializedCylinderFleet,
    FamilyRegistry::prepaidSessionPunchPasses, FamilyRegistry::clearingForwardingJobs,
    FamilyRegistry::funeralParlourCases, FamilyRegistry::equipmentRuntimeMeterLogs,
    FamilyRegistry::schoolBooklistQuotes, FamilyRegistry::weighbridgeTonnageTickets,
    FamilyRegistry::veterinaryVaccinationCards, FamilyRegistry::printingPressEstimates,
    FamilyRegistry::paygoAssetAccounts, FamilyRegistry::thirdPartyStorageLots,
    FamilyRegistry::drivingPracticalLogbooks, FamilyRegistry::waterKioskShiftLogs, FamilyRegistry::sawmillKilnBatches,
    FamilyRegistry::securityGuardPostContracts, FamilyRegistry::gymCoworkAccessPasses,
    FamilyRegistry::boreholeDrillingJobs, FamilyRegistry::scrapMetalTickets, FamilyRegistry::grainMillingRuns,
    FamilyRegistry::franchiseRoyaltyContracts, FamilyRegistry::factoryGradingTickets,
    FamilyRegistry::opticalLabOrders, FamilyRegistry::livestockFeedlotBatches,
    FamilyRegistry::fumigationComplianceSchedules, FamilyRegistry::citBagManifests,
    FamilyRegistry::dentalToothChartProcedures, FamilyRegistry::readyMixConcreteTickets,
    FamilyRegistry::safariVesselTourManifests, FamilyRegistry::ispFiberSubscribers,
    FamilyRegistry::bondedWarehouseLots, FamilyRegistry::labSpecimens, FamilyRegistry::heavyPlantHireContracts,
    FamilyRegistry::advertisingCampaigns, FamilyRegistry::fisheryCatchLandings, FamilyRegistry::riderCodRemittances,
    FamilyRegistry::equipmentAmcSlaContracts, FamilyRegistry::auctionConsignmentLots,
    FamilyRegistry::prepaidSubmeterVends, FamilyRegistry::floricultureExportBatches,
    FamilyRegistry::ambulanceDispatchCases, FamilyRegistry::coffeeRoasteryBatches,
    FamilyRegistry::carParkBarrierTickets, FamilyRegistry::solarEpcCocProjects, FamilyRegistry::studioGearRentals,
    FamilyRegistry::medicalWardAdmissions, FamilyRegistry::wasteSkipManifests, FamilyRegistry::apiaryHoneyBatches,
    FamilyRegistry::studentHostelAllocations, FamilyRegistry::landPlotSales, FamilyRegistry::containerDepotStays,
    FamilyRegistry::dairyChillingIntakes, FamilyRegistry::eventTicketingCampaigns,
    FamilyRegistry::buildingContractorIpcs, FamilyRegistry::airFreightAwbShipments, FamilyRegistry::tanneryHideLots,
    FamilyRegistry::marinaYachtBerths, FamilyRegistry::quarryDispatchTickets, FamilyRegistry::bottledWaterBatches,
    FamilyRegistry::advocateTrustMatters, FamilyRegistry::safariLodgeFolios, FamilyRegistry::evChargingSessions,
    FamilyRegistry::compoundingGmpBatches, FamilyRegistry::colocationDataCenterLeases,
    FamilyRegistry::aviationFboTickets, FamilyRegistry::chemicalPaintBatches,
    FamilyRegistry::schoolBusTransportPasses, FamilyRegistry::craftBreweryBatches,
    FamilyRegistry::roadsideTowDispatches, FamilyRegistry::physioRehabCarePlans,
    FamilyRegistry::glassAluminumFabOrders, FamilyRegistry::churchNgoDonorEntries,
    FamilyRegistry::siteMaintenanceDosingLogs, FamilyRegistry::carpetRugCleaningTickets,
    FamilyRegistry::ewasteItadManifests, FamilyRegistry::golfClubTeeBookings,
    FamilyRegistry::diagnosticRadiologyOrders, FamilyRegistry::petBoardingKennelStays,
    FamilyRegistry::cncFabBureauJobs, FamilyRegistry::evBatterySwapLogs, FamilyRegistry::musicStudioSessions,
    FamilyRegistry::landSurveyDeedJobs, FamilyRegistry::coldStoragePalletLogs,
    FamilyRegistry::pediatricTherapyIepPlans, FamilyRegistry::signageLedFabOrders,
    FamilyRegistry::metrologyCalibrationJobs, FamilyRegistry::hvacPumpCommissionings,
    FamilyRegistry::elevatorLiftAmcContracts, FamilyRegistry::seedlingNurseryBatches,
    FamilyRegistry::fireSafetyServiceJobs, FamilyRegistry::agriDroneSprayMissions,
    FamilyRegistry::grainSiloConditioningLots, FamilyRegistry::sportsAcademyEnrollments,
    FamilyRegistry::biomedicalWasteLots, FamilyRegistry::oshSafetyTrainingCohorts, FamilyRegistry::carDealershipDeals,
    FamilyRegistry::textileDyeHouseBatches, FamilyRegistry::environmentalWaterLabOrders,
    FamilyRegistry::fleetGpsGovernorOrders, FamilyRegistry::cpaAuditTaxEngagements,
    FamilyRegistry::packagingPrintRunOrders, FamilyRegistry::industrialWeldingNdtOrders,
    FamilyRegistry::customEventCakeOrders, FamilyRegistry::softwareSprintUatMilestones,
    FamilyRegistry::geotechSoilCoreJobs, FamilyRegistry::architecturalDesignMilestones,
    FamilyRegistry::marineShipBunkeringOrders, FamilyRegistry::aquacultureHatcheryBatches,
    FamilyRegistry::commercialRelocationJobs, FamilyRegistry::kitchenExhaustDuctJobs,
    FamilyRegistry::precisionDripIrrigationProjects, FamilyRegistry::swornTranslationNotaryJobs,
    FamilyRegistry::mineralAssayLabBatches, FamilyRegistry::biogasDigesterPlantProjects,
    FamilyRegistry::charterAviationFlightJobs, FamilyRegistry::dialysisInfusionSessionJobs,
    FamilyRegistry::bottledWaterFillingBatches, FamilyRegistry::concertStageRiggingOrders,
    FamilyRegistry::livestockVetVaccinationJobs, FamilyRegistry::boreholeDrillingProjects,
    FamilyRegistry::carbonCreditMrvBatches, FamilyRegistry::thermalBoilerLaggingProjects,
    FamilyRegistry::prostheticsOrthoticsCases, FamilyRegistry::safariTourItineraryBookings,
    FamilyRegistry::hotDipGalvanizingBatches, FamilyRegistry::apiaryHoneyExportBatches,
    FamilyRegistry::forensicLitigationEngagements, FamilyRegistry::yachtSlipwayDryDockJobs,
    FamilyRegistry::edibleOilMillBatches, FamilyRegistry::fiberOpticOspLinkJobs,
    FamilyRegistry::certifiedHybridSeedLots, FamilyRegistry::armoredVipCitAssignments,
    FamilyRegistry::wastewaterRoDesalPlantJobs, FamilyRegistry::asphaltRoadPavingSections,
    FamilyRegistry::fortifiedFlourMillBatches, FamilyRegistry::ivfFertilityCycleCases,
    FamilyRegistry::hvTransformerServiceJobs, FamilyRegistry::quarryBlastingOperationJobs,
    FamilyRegistry::audiologyHearingAidOrders, FamilyRegistry::vsatSatelliteBackhaulJobs,
    FamilyRegistry::pharmaGmpContractBatches, FamilyRegistry::heavyCraneRiggingJobs,
    FamilyRegistry::teaFactoryAuctionLots, FamilyRegistry::pathologyPcrLabBatches,
    FamilyRegistry::fireSprinklerCommissionJobs, FamilyRegistry::cyberSocPentestRetainers,
    FamilyRegistry::marineDredgingPilingJobs, FamilyRegistry::flowerColdChainExportLots,
    FamilyRegistry::windTurbineMaintenanceJobs, FamilyRegistry::subseaCableWavelengthLeases,
    FamilyRegistry::geothermalWellheadServiceJobs, FamilyRegistry::sugarMillCrushingBatches,
    FamilyRegistry::nuclearMedicineDoseOrders, FamilyRegistry::railwayLocomotiveOverhaulJobs,
    FamilyRegistry::glassBottleFurnaceBatches, FamilyRegistry::camelMilkSprayDryLots,
    FamilyRegistry::smallHydroTurbineJobs, FamilyRegistry::cottonGinneryExportLots,
    FamilyRegistry::aircraftMroCcheckOrders, FamilyRegistry::cryogenicGasIsoTankOrders,
    FamilyRegistry::rovezGridBessJobs, FamilyRegistry::nutKernelExportRoastLots,
    FamilyRegistry::bridgePostTensionJobs, FamilyRegistry::edibleOilRefineryBatches,
    FamilyRegistry::cleanroomHepaValidationJobs,
};
// clang-format on

} // namespace

// The list is fixed by what FamilyRegistry::built() returns at the first call; a later change
// there would not show. The language makes this first initialisation happen once even when several
// threads arrive together, and the returned reference stays valid until the process ends.
const QList<QLatin1String>& BackupFamilyStores::prefixes()
{
    // Never destroyed, so it serves while the process exits too.
    static const QList<QLatin1String>& list = *new QList<QLatin1String>(carriedOf(FamilyRegistry::built()));
    return list;
}

// The built families come in as an argument rather than from the registry, so the rule for joining
// them to the fixed order depends only on the input and the table. With a table of a_, b_ and
// built families b_, c_ and a monthly d_, the result is a_, b_, c_.
QList<QLatin1String> BackupFamilyStores::carriedOf(const std::vector<const FamilyDescriptor*>& built)
{
    // The entries are views that own no text: each points at the characters of a descriptor's
    // prefix or of a literal, which must outlive the list and its copies.
    QList<QLatin1String> out;
    // An upper bound, reached only if no built family is skipped; it spares the list from growing
    // while it is filled.
    out.reserve(int(std::size(kOrder) + built.size()));
    // The whole table goes in unconditionally and in its own order. An entry is carried even if
    // its family is not among the built ones, and the month test below does not apply to it.
    for (const CarriedStore& c : kOrder)
        out.append(QLatin1String(c.prefix()));
    // Taken before any built family is appended, so it marks where the fixed part ends while the
    // list grows behind it.
    const qsizetype ordered = out.size();
    for (const FamilyDescriptor* family : built) {
        const QLatin1String prefix(family->prefix);
        // A family kept per month is left out here, as it travels among the settings. The search
        // covers only the fixed part, so a built family already named there is not carried twice;
        // built families are not compared with each other, and their prefixes are expected to
        // differ.
        if (!family->monthKey && !out.first(ordered).contains(prefix))
            out.append(prefix);
    }
    return out;
}

// For "customer_price_tiers_" the member is "customer_price_tiers_raw". No separator is added, so
// the prefix must bring its own final underscore. The tenant id is not part of the name, which
// makes a member's key the same whichever tenant the backup was taken from.
QString BackupFamilyStores::memberKey(QLatin1String prefix)
{
    return prefix + QLatin1String("raw");
}

// The match is exact and respects case: "customer_price_tiers_" is found, but neither the same
// text without its last underscore nor a full store key with the tenant id behind it. A caller
// holding a store or member key must cut it back to the prefix first.
bool BackupFamilyStores::isFamilyPrefix(QStringView prefix)
{
    // Goes through prefixes() rather than the table, so families appended after the fixed order
    // are recognised too.
    for (const QLatin1String& p : prefixes())
        if (prefix == p)
            return true;
    return false;
}

} // namespace zuvenika
