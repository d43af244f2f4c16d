// The names the industry dialogs are known by, each taken by its address: the page openers the hub's
// stored module ids are made from, and the desk frame's own two names. A missing or misspelt one
// fails to build; each dialog has its lines here. Every named opener opens a dialog; a built
// one records no stand-in call, one marked not built records its own.
#include "IndustryDialogRegistry.h"
#include "TestRegistry.h"
#include "../pos/PosFixture.h"

#include "CallLog.h"
#include "pages/pos/industry/VerifyBillDesk.h"
#include "pages/pos/industry/health/AudiologyHearingAidDesk.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

struct NamedOpener
{
    const char* name;
    bool built;
    void (PosPage::*pos)() = nullptr;
    void (InventoryPage::*inventory)() = nullptr;
    void (DocumentsPage::*documents)() = nullptr;
};

// clang-format off
#define POS_OPENER(m, built) {"PosPage::" #m, built, &PosPage::m}
#define INVENTORY_OPENER(m, built) {"InventoryPage::" #m, built, nullptr, &InventoryPage::m}
#define DOCUMENTS_OPENER(m, built) {"DocumentsPage::" #m, built, nullptr, nullptr, &DocumentsPage::m}
const NamedOpener kNamedOpeners[] = {
    // The verify-and-bill desks of the sale screen.
    POS_OPENER(openAudiologyHearingAidDialog, true),
    POS_OPENER(openVsatSatelliteLinkDialog, true),
    POS_OPENER(openCarDealershipDealsDialog, true),
    POS_OPENER(openFleetGpsGovernorDialog, true),
    POS_OPENER(openCpaAuditEngagementDialog, true),
    POS_OPENER(openCustomEventCakeDialog, true),
    POS_OPENER(openSoftwareSprintUatDialog, true),
    POS_OPENER(openMarineShipBunkeringDialog, true),
    POS_OPENER(openCommercialRelocationDialog, true),
    POS_OPENER(openSwornTranslationDeskDialog, true),
    POS_OPENER(openKitchenDuctCleaningDialog, true),
    POS_OPENER(openCyberSocPentestDialog, true),
    POS_OPENER(openFiberOpticOspDialog, true),
    POS_OPENER(openHeavyCraneHireDialog, true),
    POS_OPENER(openHvTransformerOilDialog, true),
    POS_OPENER(openIvfFertilityLabDialog, true),
    POS_OPENER(openPathologyPcrLabDialog, true),
    POS_OPENER(openWindTurbineMaintenanceDialog, true),
    POS_OPENER(openRiderCodRemittanceDialog, true),
    POS_OPENER(openPrepaidKwhTokenVendingDialog, true),
    POS_OPENER(openAmbulanceDispatchDialog, true),
    POS_OPENER(openCharterAviationFlightDialog, true),
    POS_OPENER(openDialysisInfusionSessionDialog, true),
    POS_OPENER(openConcertStageRiggingDialog, true),
    POS_OPENER(openLivestockVetVaccinationDialog, true),
    POS_OPENER(openSafariTourItineraryDialog, true),
    POS_OPENER(openProstheticsOrthoticsDialog, true),
    POS_OPENER(openForensicLitigationDialog, true),
    POS_OPENER(openYachtSlipwayDryDockDialog, true),
    POS_OPENER(openVipArmoredEscortDialog, true),
    POS_OPENER(openNuclearMedicinePetDialog, true),
    POS_OPENER(openGeothermalWellheadDialog, true),
    POS_OPENER(openCamelMilkSprayDryDialog, true),
    POS_OPENER(openSmallHydroTurbineDialog, true),
    POS_OPENER(openCryogenicGasTankDialog, true),
    POS_OPENER(openAircraftMroCcheckDialog, true),
    POS_OPENER(openEdibleOilRefineryDialog, true),
    POS_OPENER(openCleanroomHepaValidationDialog, true),
    // The compact registers of the inventory page.
    INVENTORY_OPENER(openReadyMixConcreteDialog, true),
    // The certify-and-invoice registers of the documents page.
    DOCUMENTS_OPENER(openQuarryMiningBlastDialog, true),
    DOCUMENTS_OPENER(openApiaryHoneyBatchDialog, true),
    DOCUMENTS_OPENER(openAsphaltRoadPavingDialog, true),
    DOCUMENTS_OPENER(openFireSprinklerSystemDialog, true),
    DOCUMENTS_OPENER(openThermalBoilerLaggingDialog, true),
    DOCUMENTS_OPENER(openWastewaterRoPlantDialog, true),
    DOCUMENTS_OPENER(openBiomedicalWasteDialog, true),
    DOCUMENTS_OPENER(openEvBatterySwapStationDialog, true),
    DOCUMENTS_OPENER(openEwasteItadManifestsDialog, true),
    DOCUMENTS_OPENER(openFireSafetyServiceDialog, true),
    DOCUMENTS_OPENER(openLandSurveyDeedJobsDialog, true),
    DOCUMENTS_OPENER(openMetrologyCalibrationDialog, true),
    DOCUMENTS_OPENER(openEnvironmentalWaterLabDialog, true),
    DOCUMENTS_OPENER(openGeotechSoilCoreDialog, true),
    DOCUMENTS_OPENER(openArchitecturalDesignDialog, true),
    DOCUMENTS_OPENER(openMineralAssayLabDialog, true),
    DOCUMENTS_OPENER(openBiogasDigesterPlantDialog, true),
    DOCUMENTS_OPENER(openCarbonCreditMrvDialog, true),
    // The full billing desks of the documents page.
    DOCUMENTS_OPENER(openUtilitySubMetersDialog, true),
    DOCUMENTS_OPENER(openTenderBondGuaranteesDialog, true),
    DOCUMENTS_OPENER(openPropertyRentRollDialog, true),
    DOCUMENTS_OPENER(openStatutoryFiscalQueueDialog, true),
    DOCUMENTS_OPENER(openClearingDemurrageJobsDialog, true),
    DOCUMENTS_OPENER(openSecurityGuardPostsDialog, true),
    // The auction, solar, waste skip and land plot registers of the documents page.
    DOCUMENTS_OPENER(openAuctionHammerDeskDialog, true),
    DOCUMENTS_OPENER(openSolarEpcCocProjectsDialog, true),
    DOCUMENTS_OPENER(openWasteSkipDisposalDialog, true),
    DOCUMENTS_OPENER(openLandPlotSalesDialog, true),
    // The service billing registers of the documents page.
    DOCUMENTS_OPENER(openBoreholeDrillingJobsDialog, true),
    DOCUMENTS_OPENER(openFumigationComplianceDialog, true),
    DOCUMENTS_OPENER(openCashInTransitManifestsDialog, true),
    DOCUMENTS_OPENER(openAdvertisingSpotCampaignsDialog, true),
    DOCUMENTS_OPENER(openEquipmentAmcSlaDialog, true),
    // The contractor, quarry, colocation and site dosing registers of the documents page.
    DOCUMENTS_OPENER(openBuildingContractorIpcDialog, true),
    DOCUMENTS_OPENER(openQuarryAggregateDispatchDialog, true),
    DOCUMENTS_OPENER(openColocationDataCenterDialog, true),
    DOCUMENTS_OPENER(openSiteMaintenanceDosingDialog, true),
    DOCUMENTS_OPENER(openMarineDredgingPilingDialog, true),
    DOCUMENTS_OPENER(openSubseaCableLandingDialog, true),
    DOCUMENTS_OPENER(openRailwayLocomotiveDialog, true),
    DOCUMENTS_OPENER(openRovezGridBessDialog, true),
    DOCUMENTS_OPENER(openBridgePostTensionDialog, true),
    // The recurring billing registers of the documents page.
    DOCUMENTS_OPENER(openFranchiseRoyaltyDeskDialog, true),
    DOCUMENTS_OPENER(openIspFiberSubscribersDialog, true),
};
#undef POS_OPENER
#undef INVENTORY_OPENER
#undef DOCUMENTS_OPENER
// clang-format on

// The desk frame's names: the definition and the function that runs one.
[[maybe_unused]] constexpr void (*kRunsADesk)(PosPage&, const DeskDefinition<AudiologyHearingAidOrder>&) =
    &runVerifyBillDesk<AudiologyHearingAidOrder>;

} // namespace

class TstIndustryDialogNames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachNamedOpenerOpens_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(std::size(kNamedOpeners)); ++i)
            QTest::newRow(kNamedOpeners[i].name) << i;
    }
    void eachNamedOpenerOpens()
    {
        QFETCH(int, which);
        const NamedOpener& n = kNamedOpeners[std::size_t(which)];
        PosFixture f;
        QVERIFY(f.open());
        InventoryPage inventory(&f.whole());
        DocumentsPage documents(&f.whole(), nullptr, nullptr, nullptr, nullptr);
        CallLog::clear();
        bool shown = false;
        answerWhen<QDialog>([&](QDialog* d) {
            shown = true;
            d->reject();
        });
        if (n.pos)
            (f.page().*n.pos)();
        else if (n.inventory)
            (inventory.*n.inventory)();
        else
            (documents.*n.documents)();
        QVERIFY(shown);
        if (n.built)
            QCOMPARE(CallLog::all(), QStringList());
        else
            QVERIFY2(!CallLog::all().isEmpty(), "a stand-in that records nothing");
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDialogNames)
#include "tst_industrydialognames.moc"
