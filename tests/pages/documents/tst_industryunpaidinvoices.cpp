// Every invoice an industry family issues is owed until paid: saved "unpaid", it is listed by the
// documents page's "Unpaid Invoices" filter; the families' receipts stay "paid" and are not. One
// row a family: its name and a call that issues one document on the shop's store, answering its
// number.
#include "DocumentsFixture.h"
#include "TestRegistry.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/agro/CyberSocPentestRetainer.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/CpaAuditTaxEngagement.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/ArmoredVipCitAssignment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/ForensicLitigationEngagement.h"
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"

#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include "store/families/industry/agro/ThirdPartyPalletStorageLot.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/ClearingForwardingDemurrageJob.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/SchoolBooklistBundleQuote.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/StudioGearRentalCheckout.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/AdvertisingSpotCampaignSchedule.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include <QDate>
#include <functional>
#include <type_traits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using IssueDocument = std::function<QString(VaultDatabase&)>;

// The call has to leave the invoice's number in the record it was handed, because the answer is
// read from o once the call has reported success. If the booking fails, an empty string comes
// back, and issueAndFilter turns that into a failed row instead of searching for a blank number.
QString bookedBanquet(VaultDatabase& db)
{
    BanquetEventOrderRecord o;
    // Client and event title are the two fields given; the remaining terms of the event stay at
    // the record's defaults. What this row bills therefore follows those defaults, and a change to
    // them can make the row fail without any edit here.
    o.client_or_org_name = QStringLiteral("Rotary Club Nakuru");
    o.event_title = QStringLiteral("Charity Gala");
    return faceOf<HospitalityVault>(db).bookBanquetEventOrder("", o, "Cash", nullptr, nullptr) ? o.invoice_doc_number
                                                                                               : QString();
}

// The unit is enrolled first, then the month is billed over the whole roll. Billing reports a
// count instead of a document and is not handed u, so the number cannot be read from the local
// record: the units are fetched again and the stored one is asked for its last invoice.
QString billedRentRoll(VaultDatabase& db)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = QStringLiteral("Shop 7");
    u.lessee_tenant_name = QStringLiteral("Kamau Hardware");
    // Rent and service charge are kept apart, 20000 and 3500, or 23500 together. Neither figure is
    // asserted later: the test compares the document's status and the listed numbers, not its
    // amounts.
    u.monthly_base_rent = 20000;
    u.monthly_cam_service_charge = 3500;
    // The count has to end at exactly 1. With 0 the enrolled unit was passed over by the billing;
    // with 2 or more other units shared the roll, and front() could then belong to one of them.
    int count = 0;
    // The && chain runs from left to right and stops at the first false. Nothing is billed after a
    // failed enrolment, count is compared after the billing has had its chance to set it, and
    // front() is not reached on the list of a roll where nothing was billed.
    return faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit("", u, nullptr)
            && faceOf<ConstructionVault>(db).billPropertyRentRollMonth("", "2026-03", &count, nullptr) && count == 1
        ? faceOf<ConstructionVault>(db).getPropertyLeaseUnits("").front().last_invoice_doc_number
        : QString();
}

// Of the 1500 charged, 500 is paid at intake, which leaves 1000 open. The row still belongs with
// the receipts: the document stands for money already taken, so it is expected as "paid" whatever
// remains due on the garments. Its number is read back from the ticket after intake.
QString laundryDeposit(VaultDatabase& db)
{
    LaundryGarmentTicket g;
    g.customer_name = QStringLiteral("Wanjiru");
    g.garment_summary = QStringLiteral("2 suits");
    g.total_charge = 1500;
    g.deposit_paid = 500;
    return faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket("", g, "Cash", nullptr, nullptr)
        ? g.receipt_doc_number
        : QString();
}

// Sender and receiver are named and no charge is set, so the freight rests on the waybill's
// defaults. As with the laundry ticket, the number comes from the record after the call and not
// from a separate document.
QString cargoFreight(VaultDatabase& db)
{
    CargoParcelWaybill w;
    w.sender_name = QStringLiteral("Otieno Traders");
    w.receiver_name = QStringLiteral("Amina");
    return faceOf<TransportVault>(db).dispatchCargoParcelWaybill("", w, "Cash", nullptr, nullptr) ? w.receipt_doc_number
                                                                                                  : QString();
}

// Creation has to come first, since the collecting call finds the card by c.id and that id is set
// while the card is created. A failed creation returns the empty number at once, without trying to
// collect a card that does not exist.
QString tailoringCollection(VaultDatabase& db)
{
    TailoringMeasurementFittingCard c;
    c.client_name = QStringLiteral("Baraka");
    c.garment_description = QStringLiteral("Suit");
    c.agreed_tailoring_price = 10000;
    if (!faceOf<HospitalityVault>(db).createTailoringFittingCard("", c, nullptr))
        return QString();
    // Unlike the laundry and cargo tickets, the card is not asked for a number. The collecting
    // call fills this local document through its address, and doc_number is read from it after a
    // true result, so a half-filled document is not taken for an issued one.
    FinancialDocument receipt;
    return faceOf<HospitalityVault>(db).advanceOrCollectTailoringCard("", c.id, "collected", "Cash", &receipt, nullptr)
        ? receipt.doc_number
        : QString();
}

// The deal is executed on db itself, while the other families here go through faceOf or a pointer
// to a member function. A foreign amount of 100 is the one term given, and the number is read from
// the deal's spread_receipt_number, not from a document.
QString fxSpread(VaultDatabase& db)
{
    FxBureauCounterDeal d;
    d.foreign_amount = 100;
    return db.executeFxBureauCounterDeal("", d, nullptr, nullptr) ? d.spread_receipt_number : QString();
}

// Success is reported as a bool and the document goes out through a pointer; issuedNumber later
// turns that shape into the text the test tables need. The job is opened first because billing
// knows it by j.id, which opening has to set. The method sits on HealthVault despite the trade:
// the vault named must be the one that offers the operation.
bool clearingInvoice(VaultDatabase& db, FinancialDocument* out)
{
    ClearingForwardingDemurrageJob j;
    j.importer_client_name = QStringLiteral("Mombasa Imports");
    j.container_number = QStringLiteral("MSKU 1");
    j.agency_clearing_fee = 5000;
    return faceOf<HealthVault>(db).openClearingForwardingJob("", j, nullptr)
        && faceOf<HealthVault>(db).clearAndBillContainerJob("", j.id, 20, out, nullptr);
}

// Intake and release are two calls tied together by l.id, so l has to be the same object in both.
// The pointer out goes to the release, which is the step that bills; a failed intake ends the
// chain before any release is tried.
bool storageInvoice(VaultDatabase& db, FinancialDocument* out)
{
    ThirdPartyPalletStorageLot l;
    l.depositor_client_name = QStringLiteral("Kilimo Grain");
    l.commodity_description = QStringLiteral("Maize");
    return faceOf<AgroVault>(db).intakeThirdPartyStorageLot("", l, nullptr)
        && faceOf<AgroVault>(db).releaseAndBillThirdPartyStorageLot("", l.id, 15, out, nullptr);
}

// One method covers both contributions and release; the false argument keeps this call to a
// contribution, here of 10000. The case must be taken in first, since the contribution is recorded
// against c.id and not against the record itself.
bool funeralReceipt(VaultDatabase& db, FinancialDocument* out)
{
    FuneralParlourCaseRecord c;
    c.deceased_full_name = QStringLiteral("Wanjiru Kamau");
    c.next_of_kin_name = QStringLiteral("Peter Kamau");
    return faceOf<HospitalityVault>(db).intakeFuneralParlourCase("", c, nullptr)
        && faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease("", c.id, 10000, false, "", out, nullptr);
}

// A quote alone is not a sale: it is stored first and then converted by its id, and the document
// kept is the one from the conversion. The class title is the only field given, so the bundle's
// contents and price are those of a default quote.
bool booklistReceipt(VaultDatabase& db, FinancialDocument* out)
{
    SchoolBooklistBundleQuote q;
    q.grade_or_class_title = QStringLiteral("Grade 4");
    return faceOf<HospitalityVault>(db).createSchoolBooklistQuote("", q, nullptr)
        && faceOf<HospitalityVault>(db).convertSchoolBooklistToSale("", q.id, "", out, nullptr);
}

// Storing the ticket and issuing its document happen in one call, so no id has to travel between
// two steps as it does for the booklist or the clearing job. The plate is the one field set, and
// the weights stay at their defaults.
bool weighbridgeReceipt(VaultDatabase& db, FinancialDocument* out)
{
    WeighbridgeTonnageTicket w;
    w.tipper_plate_number = QStringLiteral("KBX 123");
    return faceOf<ConstructionVault>(db).issueWeighbridgeTonnageTicket("", w, "", out, nullptr);
}

// The billing method serves approval as well, and the text "print_and_bill" tells it which of the
// two is wanted. The estimate enters the store already approved, so creation and billing are
// enough and no approval call stands between them.
bool printingReceipt(VaultDatabase& db, FinancialDocument* out)
{
    PrintingPressJobEstimate e;
    e.client_name = QStringLiteral("Rafiki Sacco");
    e.job_title = QStringLiteral("Flyers");
    // The approval must be set before the estimate is created. The second call gets the id and not
    // the record, so a flag changed on e after creation would stay in this local object and not
    // reach the stored estimate.
    e.proof_approved = true;
    return faceOf<ServicesVault>(db).createPrintingPressEstimate("", e, nullptr)
        && faceOf<ServicesVault>(db).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "", out, nullptr);
}

// The enrolment call takes no amount of its own, so the 5000 has to be on the card beforehand.
// Enrolling the learner and issuing the receipt for the deposit are the same step, and out goes
// straight into it.
bool drivingReceipt(VaultDatabase& db, FinancialDocument* out)
{
    DrivingPracticalLogbookCard c;
    c.learner_full_name = QStringLiteral("Kevin Mutua");
    c.tuition_paid_to_date = 5000;
    return faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook("", c, "", out, nullptr);
}

// The families billed in one step.
bool kioskShiftReceipt(VaultDatabase& db, FinancialDocument* out)
{
    // The shift log is handed over with nothing filled in. The row therefore holds as long as a
    // default log is one that the call accepts and issues a receipt for; a default that leaves
    // nothing to charge could end it with "the family issued nothing".
    WaterKioskAndBowserShiftLog s;
    return faceOf<EnergyVault>(db).reconcileWaterKioskAndBowserShift("", s, "", out, nullptr);
}

// A single call opens the job and bills it, asked to do so by the true argument, so there is no
// stored id to carry to a second step. The site name is given and the drilling figures stay at the
// record's defaults.
bool boreholeInvoice(VaultDatabase& db, FinancialDocument* out)
{
    BoreholeDrillingDepthJob j;
    j.client_site_name = QStringLiteral("Kitengela Dairy Farm");
    return faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob("", j, true, out, nullptr);
}

// Certificate and invoice come from one call; the document received through out is the invoice,
// the part that has a place in the unpaid filter.
bool fumigationInvoice(VaultDatabase& db, FinancialDocument* out)
{
    FumigationComplianceSchedule f;
    f.client_premises_name = QStringLiteral("Westlands Food Court");
    // A fixed calendar day is passed instead of the current one, so the result of this row does
    // not depend on when the tests are run.
    return faceOf<WarehouseVault>(db).issueFumigationCertificateAndInvoice("", f, QDate(2026, 1, 15), out, nullptr);
}

// The claim of the default split; the co-pay of a procedure the insurer does not cover, so that no
// invoice stands beside it.
bool dentalClaim(VaultDatabase& db, FinancialDocument* out)
{
    // The call has two document pointers, the co-pay first and the claim second. The first is null
    // here, so the claim is what comes back. A co-pay issued beside it does not disturb the row,
    // since a receipt has no place in a list of unpaid invoices.
    DentalToothChartProcedure d;
    d.patient_name = QStringLiteral("Achieng Otieno");
    return faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover("", d, "", "", nullptr, out, nullptr);
}
// This mirrors dentalClaim with the pointers exchanged: out takes the first document, the
// patient's part, and the claim is not asked for. Patient and operation are the same, so the
// approved cover is the one input that differs.
bool dentalCopay(VaultDatabase& db, FinancialDocument* out)
{
    DentalToothChartProcedure d;
    d.patient_name = QStringLiteral("Achieng Otieno");
    // With the default cover a claim would be saved as an unpaid invoice next to the receipt. The
    // filter would then list it, and the receipts test, which wants an empty list, would fail
    // although the receipt itself was right.
    d.insurer_approved_cover = 0;
    return faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover("", d, "", "", out, nullptr, nullptr);
}

// Booking, clearing and the receipt are one call, so the manifest needs no id beforehand. Only the
// lead guest is named; the seats and fees behind the receipt are the record's defaults.
bool safariReceipt(VaultDatabase& db, FinancialDocument* out)
{
    SafariVesselTourManifest m;
    m.lead_guest_or_group_name = QStringLiteral("Kamau Family");
    return faceOf<TransportVault>(db).bookAndClearSafariVesselManifest("", m, "", out, nullptr);
}

// The contract is closed and billed without having been opened by an earlier call: the record goes
// in directly, with the client named and the hire terms at their defaults. It takes no payment
// method, in keeping with a document still to be paid.
bool plantHireInvoice(VaultDatabase& db, FinancialDocument* out)
{
    HeavyPlantWetDryHireContract h;
    h.contractor_client_name = QStringLiteral("Mjengo Builders");
    return faceOf<TransportVault>(db).closeAndBillHeavyPlantHireContract("", h, out, nullptr);
}

// Both sides of the settlement are named, the rider who delivers and the merchant who is paid out.
// The document checked is the receipt for the delivery fee, as the name of its row says, and the
// call returns it in the same step that reconciles the sheet.
bool riderFeeReceipt(VaultDatabase& db, FinancialDocument* out)
{
    RiderCodRemittanceSheet r;
    r.rider_name = QStringLiteral("Juma Boda");
    r.merchant_client_name = QStringLiteral("Duka Online");
    return faceOf<TransportVault>(db).reconcileRiderCodAndSettleMerchant("", r, "", out, nullptr);
}

// Not even a buyer is named, so the default batch has to be one that can be graded and invoiced as
// it stands. The cold-chain flower lot is another family with its own record and row, and a change
// to one does not cover the other.
bool flowerExportInvoice(VaultDatabase& db, FinancialDocument* out)
{
    FloricultureExportPackBatch b;
    return faceOf<AgroVault>(db).gradeAndInvoiceFloricultureExportBatch("", b, out, nullptr);
}

// The settlement mode alone decides whether the transfer ends in an invoice or a receipt. Sharing
// the rest of the record between both callers means that a difference between their two rows can
// be put down to the mode and to nothing else in the case.
bool ambulanceDocument(VaultDatabase& db, const char* mode, FinancialDocument* out)
{
    AmbulanceDispatchTransferCase c;
    c.patient_or_insurer_name = QStringLiteral("Jubilee Health");
    // The mode arrives as a pointer to characters, so it is converted at run time; QStringLiteral
    // accepts a literal and not a variable. The two modes passed in are plain ASCII, which Latin-1
    // decodes unchanged.
    c.settlement_mode = QString::fromLatin1(mode);
    return faceOf<HealthVault>(db).dispatchAndBillAmbulanceTransfer("", c, "", out, nullptr);
}
// The mode is fixed here because issuedNumber takes a function of exactly two parameters, the
// store and the document pointer. The three-parameter ambulanceDocument could not be its template
// argument.
bool ambulanceInvoice(VaultDatabase& db, FinancialDocument* out)
{
    return ambulanceDocument(db, "insurer_preauth_invoice", out);
}
// The same transfer settled by the patient: it belongs in the receipts table, where its document
// has to be "paid" and the unpaid list has to stay empty.
bool ambulanceReceipt(VaultDatabase& db, FinancialDocument* out)
{
    return ambulanceDocument(db, "direct_patient_receipt", out);
}

// Proof of the disposal is supplied twice over, as the reference on the manifest and as the true
// passed to the call. Both are in place before the single call, because logging the skip and
// invoicing it are not separate steps here.
bool wasteSkipInvoice(VaultDatabase& db, FinancialDocument* out)
{
    WasteSkipDisposalManifest m;
    m.client_estate_or_factory = QStringLiteral("Riverside Estate");
    m.nema_disposal_ticket_ref = QStringLiteral("NEMA-TT-77");
    return faceOf<ConstructionVault>(db).logAndInvoiceWasteSkipDisposal("", m, true, out, nullptr);
}

// The vend is a sale over the counter: the token and its receipt come from one call, and the
// unit's name is the only field set. The amount bought is left to the record's default.
bool meterVendReceipt(VaultDatabase& db, FinancialDocument* out)
{
    PrepaidSubMeterTokenVend v;
    v.tenant_or_unit_name = QStringLiteral("Unit 4");
    return faceOf<EnergyVault>(db).vendPrepaidElectricityToken("", v, "", out, nullptr);
}

// The exit is settled on a ticket built here, with no entry call before it. The plate identifies
// the vehicle, and the time parked and the fee come from the ticket's defaults.
bool carParkReceipt(VaultDatabase& db, FinancialDocument* out)
{
    CarParkBarrierTicket p;
    p.vehicle_plate_number = QStringLiteral("KCD 1");
    return faceOf<HospitalityVault>(db).settleCarParkBarrierExit("", p, "", out, nullptr);
}

// The release needs an agent and a customs reference, and the true argument goes with them. The
// family stands among the receipts: demurrage is paid as the container leaves, so no unpaid
// invoice may remain after this call.
bool containerDepotReceipt(VaultDatabase& db, FinancialDocument* out)
{
    ContainerDepotDemurrageStay s;
    s.consignee_or_clearing_agent = QStringLiteral("Agent Co");
    s.customs_release_order_ref = QStringLiteral("RO-1");
    return faceOf<TransportVault>(db).releaseContainerAndBillDemurrage("", s, true, "", out, nullptr);
}
// The contracts billed by month, the passes and the instalment plans.
QString guardPostsMonth(VaultDatabase& db)
{
    // This takes the route of the rent roll: enrol, bill the month, insist on a count of 1, then
    // read the number from the stored contract. The local p is not used for the answer, because
    // the monthly billing is not given it and cannot have updated it.
    SecurityGuardPostContract p;
    p.client_site_name = QStringLiteral("Riverside Mall Gate B");
    int count = 0;
    return faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract("", p, nullptr)
            && faceOf<WarehouseVault>(db).billSecurityGuardPostsMonth("", "2026-03", &count, nullptr) && count == 1
        ? faceOf<WarehouseVault>(db).getSecurityGuardPostContracts("").front().last_invoice_doc_number
        : QString();
}

// Royalties are billed for all enrolled contracts at once, so the count again shows that just the
// one contract was billed. The month is the same fixed text as in the other monthly rows, which
// keeps them independent of the current date.
QString royaltiesMonth(VaultDatabase& db)
{
    FranchiseRoyaltyContract c;
    c.franchisee_branch_name = QStringLiteral("Westlands Branch");
    int count = 0;
    return faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract("", c, nullptr)
            && faceOf<ServicesVault>(db).billFranchiseRoyaltiesMonth("", "2026-03", &count, nullptr) && count == 1
        ? faceOf<ServicesVault>(db).getFranchiseRoyaltyContracts("").front().last_invoice_doc_number
        : QString();
}

// Enrolling a subscriber can issue a document of its own, the activation receipt, which is
// declined here with a null pointer. The number wanted is that of the later monthly invoice, read
// from the subscriber as fetched again after billing. The receipt does not enter the unpaid
// invoice list, so the row still sees one number.
QString fibreMonth(VaultDatabase& db)
{
    IspFiberSubscriberAccount s;
    s.subscriber_name = QStringLiteral("Amina Otieno");
    int count = 0;
    return faceOf<ServicesVault>(db).enrollIspFiberSubscriber("", s, "", nullptr, nullptr)
            && faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension("", "2026-03", "", false, &count, nullptr)
            && count == 1
        ? faceOf<ServicesVault>(db).getIspFiberSubscribers("").front().last_invoice_doc_number
        : QString();
}

// The same enrolment as in fibreMonth, this time with its document kept. One family thus stands in
// both tables: the activation is paid on the spot, while the monthly charge that follows is an
// invoice and is owed.
bool fibreActivation(VaultDatabase& db, FinancialDocument* out)
{
    IspFiberSubscriberAccount s;
    s.subscriber_name = QStringLiteral("Amina Otieno");
    return faceOf<ServicesVault>(db).enrollIspFiberSubscriber("", s, "", out, nullptr);
}

// Enrolling the member and issuing the receipt are one step, so the pass needs no second call. Its
// term and price stay at the defaults, with only the member named.
bool gymPass(VaultDatabase& db, FinancialDocument* out)
{
    GymCoworkAccessPass p;
    p.member_name = QStringLiteral("Wanjiru Kamau");
    return faceOf<HospitalityVault>(db).enrollGymCoworkAccessPass("", p, "", out, nullptr);
}

// The contract is enrolled and its year billed in a single call that returns the invoice through
// out. That sets it apart from the monthly contracts above, where billing runs over all stored
// contracts and the number has to be looked up afterwards.
bool maintenanceYear(VaultDatabase& db, FinancialDocument* out)
{
    EquipmentAmcSlaContract c;
    c.client_facility_name = QStringLiteral("Tower A Facilities");
    return faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract("", c, out, nullptr);
}

// A payment method is named in this call, and yet the row stands among the invoices: passing a
// method does not by itself make a document paid. The semester's bill is expected as "unpaid" like
// that of any other invoicing family.
bool hostelSemester(VaultDatabase& db, FinancialDocument* out)
{
    StudentHostelRoomAllocation a;
    a.student_name_and_reg_no = QStringLiteral("Faith Mwangi");
    return faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester("", a, "M-Pesa", out, nullptr);
}

// Opening the sale and issuing the receipt for the deposit happen together. This is the first half
// of what plotTransfer does, kept on its own so that the deposit's receipt can be checked for
// "paid".
bool plotDeposit(VaultDatabase& db, FinancialDocument* out)
{
    LandSubdivisionPlotSale s;
    s.buyer_full_name_and_id = QStringLiteral("Peter Mutua");
    return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit("", s, "", out, nullptr);
}

// The sale is opened first, its deposit receipt declined with a null pointer, and then closed with
// a final instalment and the title transfer. The document kept is the one from the transfer, so
// the family is checked once for its receipt, in plotDeposit, and once for its invoice.
bool plotTransfer(VaultDatabase& db, FinancialDocument* out)
{
    LandSubdivisionPlotSale s;
    s.buyer_full_name_and_id = QStringLiteral("Peter Mutua");
    // The balance is worked out from s as it stands after the opening call, because && evaluates
    // the second call's arguments only once the first has returned true. Computed earlier, it
    // could miss whatever the opening wrote into the record, and s.id would not be known either.
    return faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit("", s, "", nullptr, nullptr)
        && faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(
            "", s.id, landPlotBalance(s), "SURV-BCN-2026", "DEED-TITLE-2026", true, "Bank Transfer", out, nullptr);
}

// Sale, redemption and settlement share one method, so a single call after the creation takes the
// campaign to its commission receipt. The campaign's id links the two, and creating it returns no
// document.
bool ticketingCommission(VaultDatabase& db, FinancialDocument* out)
{
    EventTicketingCampaignLedger c;
    c.promoter_client_name = QStringLiteral("Jua Kali Promotions");
    return faceOf<HospitalityVault>(db).createEventTicketingCampaign("", c, nullptr)
        && faceOf<HospitalityVault>(db).sellAndRedeemEventTicketsOrSettlePromoter("", c.id, 4, 6, 10, true, "M-Pesa",
                                                                                  out, nullptr);
}

// The families opened and then released against a sign-off, a custody or a quality check.
bool opticalBalance(VaultDatabase& db, FinancialDocument* out)
{
    // The order is opened without asking for the document that opening may issue; the one kept
    // belongs to the later dispensing, when the quality check is given as passed and the balance
    // is paid. Both calls must share o, since the second finds the order by its id.
    OpticalRefractionLabOrder o;
    o.patient_name = QStringLiteral("Amina Wekesa");
    return faceOf<HealthVault>(db).openOpticalRefractionLabOrder("", o, "", nullptr, nullptr)
        && faceOf<HealthVault>(db).verifyLensQcAndDispenseEyewear("", o.id, true, 8500, "M-Pesa", out, nullptr);
}

// The bag is dispatched first and verified afterwards by its id, with the officer named in the
// second call. Dispatch takes no document pointer, so the run is billed at verification, and a
// failed dispatch leaves out untouched.
bool citRunInvoice(VaultDatabase& db, FinancialDocument* out)
{
    CashInTransitBagManifest b;
    b.client_branch_name = QStringLiteral("Tuskys Thika Road");
    return faceOf<TransportVault>(db).dispatchCashInTransitBag("", b, nullptr)
        && faceOf<TransportVault>(db).verifyDualCustodyVaultBagAndBill("", b.id, "Chief Vault Officer", 2500000, false,
                                                                       out, nullptr);
}

// The lot has to be registered before part of it can be released, and the release is what bills.
// The duty reference is passed to the release and not set on the lot, so it belongs to this one
// withdrawal and not to the goods as a whole.
bool exBondInvoice(VaultDatabase& db, FinancialDocument* out)
{
    BondedCustomsWarehouseLot l;
    l.importer_name = QStringLiteral("Mombasa Steel Importers");
    return faceOf<TransportVault>(db).registerBondedCustomsWarehouseLot("", l, nullptr)
        && faceOf<TransportVault>(db).releasePartialExBondCargoAndBill("", l.id, 50, "EXB-DUTY-PAID", out, nullptr);
}

// Registering the specimen and issuing the receipt are one call, paid when the sample is taken.
// The patient is named, and the panel and its price remain the record's defaults.
bool labPanelReceipt(VaultDatabase& db, FinancialDocument* out)
{
    DiagnosticLabSpecimenOrder s;
    s.patient_name = QStringLiteral("Wanjiru Kamau");
    return faceOf<HealthVault>(db).registerLabSpecimenAndReceipt("", s, "", out, nullptr);
}

// Booking a campaign bills nothing; the invoice comes from the later call that logs what was
// aired. Since that call knows the campaign by c.id, booking must succeed first, and the chain
// stops if it does not.
bool spotCampaignInvoice(VaultDatabase& db, FinancialDocument* out)
{
    AdvertisingSpotCampaignSchedule c;
    c.advertiser_agency_name = QStringLiteral("Savannah Media Agency");
    return faceOf<ServicesVault>(db).bookAdvertisingSpotCampaign("", c, nullptr)
        && faceOf<ServicesVault>(db).logAiringAndBillAdvertisingCampaign("", c.id, 20, 0, true, out, nullptr);
}

// A record of a gated family whose party, flag and reference are given.
template <typename R, const industry::Policy<R>& P>
R evidencedJob()
{
    // The record starts from its defaults, so a new field that an operation comes to require needs
    // a default that passes, or must be added to the policy's gate. Otherwise all rows built
    // through this helper for that family fail together.
    R r;
    // The policy holds a pointer to the member that names the party. The template can therefore
    // fill the right field in any record without knowing what the field is called there, be it a
    // client, a patient or an owner.
    r.*(P.party) = QStringLiteral("Mwangi Enterprises");
    // A null member pointer means that the policy's gate has no flag, and applying .* to a null
    // one would be undefined behaviour. The test has to stay in front of the assignment.
    if (P.gate.flag)
        r.*(P.gate.flag) = true;
    // The reference is tested apart from the flag because a gate may have either, both or neither.
    // With both set, a record leaves here with its flag true and "REF-1" as its reference; with
    // neither, just the party is filled in.
    if (P.gate.reference)
        r.*(P.gate.reference) = QStringLiteral("REF-1");
    return r;
}

// A family invoiced once its gate is met.
template <typename R, const industry::Policy<R>& P,
          auto Op>
bool gatedJobInvoice(VaultDatabase& db, FinancialDocument* out)
{
    // The policy is a template parameter by reference, so it has to be an object with static
    // storage, as the named policy constants are. Its type repeats R, which means that a policy
    // written for another record does not compile here.
    R r = evidencedJob<R, P>();
    // The parentheses around db.*Op are required, since a call binds more tightly than .* does.
    // The expression also needs the class that declares Op to be VaultDatabase or an accessible
    // base of it. The true argument is the gate switch, passed together with evidence that meets
    // the gate.
    return (db.*Op)("", r, true, out, nullptr);
}
// Opened and then released against a sign-off.
bool auctionCommission(VaultDatabase& db, FinancialDocument* out)
{
    // The lot is registered and then knocked down by its id at 575000, with buyer and payment
    // named in that second call. The document is the house's commission and is paid at once, so
    // the family belongs to the receipts although it is opened and closed in two steps.
    AuctionConsignmentLot l;
    l.consignor_seller_name = QStringLiteral("Mwangi Salvage Yard");
    return faceOf<AgroVault>(db).registerAuctionConsignmentLot("", l, nullptr)
        && faceOf<AgroVault>(db).knockDownHammerAndSettleLot("", l.id, "Winning Floor Bidder", 575000, "M-Pesa", out,
                                                             nullptr);
}

// The project is passed by reference because the caller needs it again: opening sets its id, and
// the commissioning call works from that id. The deposit pointer may be null when a caller does
// not want the deposit's document.
bool solarProject(VaultDatabase& db, SolarEpcCocProject& p, FinancialDocument* deposit)
{
    p.client_premises_name = QStringLiteral("Kitengela Greenhouses");
    return faceOf<EnergyVault>(db).openSolarEpcProjectAndBillDeposit("", p, deposit, nullptr);
}
// The default deposit stays in place, so the opening call bills the first milestone and its
// invoice is the one checked. The project is not commissioned here, which leaves that invoice as
// the only one in the store.
bool solarDeposit(VaultDatabase& db, FinancialDocument* out)
{
    SolarEpcCocProject p;
    return solarProject(db, p, out);
}
// The deposit has to be set to zero before solarProject runs, because opening and billing the
// deposit are one call. With two invoices in the store the filter would list two numbers, and the
// invoices test accepts exactly one.
bool solarCommissioning(VaultDatabase& db, FinancialDocument* out)
{
    SolarEpcCocProject p;
    p.deposit_billed_amount = 0; // the whole contract falls to the second invoice, the only one
    return solarProject(db, p, nullptr)
        && faceOf<EnergyVault>(db).certifySolarCocAndBillCommissioning("", p.id, "COC-2026-118", "Eng. Achieng", out,
                                                                       nullptr);
}

// The gear is paid for as it leaves, in the same call that checks it out, so no return has to be
// recorded for the receipt to exist. Client apart, the kit and its rates are the record's
// defaults.
bool studioGearCheckout(VaultDatabase& db, FinancialDocument* out)
{
    StudioGearRentalCheckout r;
    r.production_client_name = QStringLiteral("Savannah Films");
    return faceOf<HospitalityVault>(db).checkOutStudioGearKit("", r, "", out, nullptr);
}

// Admission and discharge share s, whose id is set on admission and used on discharge. The mode
// chooses between an invoice to the insurer and a receipt for the patient; the stay itself is the
// same for both callers, so their rows differ in the mode alone.
bool wardStay(VaultDatabase& db, MedicalWardAdmissionStay& s, const char* mode, FinancialDocument* out)
{
    s.patient_name = QStringLiteral("Grace Njeri");
    s.interim_deposit_paid = 0; // the discharge's document is the only one
    return faceOf<HealthVault>(db).admitWardPatientWithDeposit("", s, "", nullptr, nullptr)
        && faceOf<HealthVault>(db).dischargeWardPatientAndClearBill("", s.id, 4, 24000, 8000, "Attending Clinician",
                                                                    QString::fromLatin1(mode), "M-Pesa", out, nullptr);
}
// The stay is declared here and passed in because wardStay fills it by reference; it is not read
// again afterwards. Fixing the mode gives the function the two parameters that issuedNumber
// expects.
bool wardInsurerInvoice(VaultDatabase& db, FinancialDocument* out)
{
    MedicalWardAdmissionStay s;
    return wardStay(db, s, "insurer_invoice", out);
}
// Discharge against cash on the same stay. The zero deposit matters here too: the receipt found
// has to be that of the discharge and not one from admission.
bool wardPatientReceipt(VaultDatabase& db, FinancialDocument* out)
{
    MedicalWardAdmissionStay s;
    return wardStay(db, s, "cash_receipt", out);
}

// The certifier is named on the record and the switch is passed as true, so the certificate
// carries its evidence before it is invoiced. The fields are set by name here, where evidencedJob
// would reach them through a policy.
bool ipcCertificate(VaultDatabase& db, FinancialDocument* out)
{
    BuildingContractorIpcCert c;
    c.client_employer_name = QStringLiteral("Kilimani Heights Ltd");
    c.qs_certifier_name_and_reg = QStringLiteral("QS A. Otieno · BORAQS 1187");
    return faceOf<ConstructionVault>(db).certifyAndInvoiceBuildingIpc("", c, true, out, nullptr);
}

// The weighing certificate is the evidence for this dispatch, and the load itself keeps its
// default weight and price. One call weighs and invoices, so the reference has to be on the ticket
// beforehand.
bool quarryDispatch(VaultDatabase& db, FinancialDocument* out)
{
    QuarryAggregateDispatchTicket t;
    t.contractor_client_name = QStringLiteral("Thika Road Builders");
    t.weighbridge_cert_ref = QStringLiteral("WM-2026-88");
    return faceOf<ConstructionVault>(db).weighAndInvoiceQuarryDispatch("", t, true, out, nullptr);
}

// No client is named: the advocate with the practising reference is the one field filled in, and
// it is set before the call because opening the matter and billing the fee note are a single step.
bool advocateFeeNote(VaultDatabase& db, FinancialDocument* out)
{
    AdvocateClientTrustMatter m;
    m.advocate_name_and_lsk_pc_ref = QStringLiteral("Adv. W. Kamau · LSK/PC/2026/3312");
    return faceOf<ServicesVault>(db).openMatterAndBillAdvocateFeeNote("", m, true, out, nullptr);
}

// This lease is billed without any gate: the call has no switch, and the record carries no
// sign-off or certificate set by the test. The tenant's name and the default rack and uptime
// figures are all that the month's invoice rests on.
bool colocationMonth(VaultDatabase& db, FinancialDocument* out)
{
    ColocationDataCenterLease l;
    l.enterprise_tenant_name = QStringLiteral("Savanna Pay");
    return faceOf<EnergyVault>(db).billColocationRackAndSlaUptime("", l, out, nullptr);
}

// The safety certificate is a flag on the order, set to true before the call that both checks and
// invoices. No written reference is given, unlike for the fabrication job or the e-waste lot,
// where flag and text go together.
bool glazingOrder(VaultDatabase& db, FinancialDocument* out)
{
    GlassAluminumFabOrder o;
    o.client_or_site_name = QStringLiteral("Riverside Towers");
    o.tempered_safety_certified = true;
    return faceOf<EnergyVault>(db).certifyAndInvoiceGlassFabOrder("", o, true, out, nullptr);
}

// Two pieces of evidence are given, the passed dosing check and the supervisor's sign-off, along
// with the switch in the call. This is the contract of WarehouseVault that is billed by visit; the
// guard posts of the same vault are billed by month.
bool siteMaintenance(VaultDatabase& db, FinancialDocument* out)
{
    SiteMaintenanceDosingContract v;
    v.client_estate_or_hotel = QStringLiteral("Lakeview Hotel");
    v.chlorine_or_pesticide_safe_passed = true;
    v.supervisor_site_sign_off = QStringLiteral("Sup. M. Njeri");
    return faceOf<WarehouseVault>(db).logMaintenanceDosingAndInvoice("", v, true, out, nullptr);
}

// Permit and wipe certificate are set together before the lot is certified and invoiced. One is a
// flag and the other a text, the same pair of forms that a policy's gate can describe, written out
// here by field name.
bool ewasteLot(VaultDatabase& db, FinancialDocument* out)
{
    EwasteItadManifest m;
    m.corporate_client_name = QStringLiteral("Umoja Bank");
    m.nema_ewaste_permit_cleared = true;
    m.nist_data_wipe_cert_ref = QStringLiteral("WIPE-7781");
    return faceOf<ConstructionVault>(db).certifyWipeAndInvoiceEwasteLot("", m, true, out, nullptr);
}

// The tolerance check is passed and signed before the job is invoiced. Whoever adds a further
// condition to this operation has to supply it here as well, since the record is filled by hand
// and not from a policy.
bool fabricationJob(VaultDatabase& db, FinancialDocument* out)
{
    CncFabBureauJobOrder j;
    j.client_or_engineer_name = QStringLiteral("Eng. P. Mwangi");
    j.cad_tolerance_qc_passed = true;
    j.qc_inspector_sign_off = QStringLiteral("Insp. L. Achieng");
    return faceOf<ConstructionVault>(db).inspectToleranceAndInvoiceCncJob("", j, true, out, nullptr);
}

// A counter family's default record, checked where it has a gate, with the desk's settlement
// mode (the tow's); its operation with or without a gate switch.
template <typename R, const industry::Policy<R>& P, auto Op>
bool counterDocument(VaultDatabase& db, FinancialDocument* out, const char* settlement)
{
    // The record is filled as in evidencedJob, party first and then whichever parts of the gate
    // the policy has. The settlement comes on top, and it is the reason that this helper takes a
    // third parameter.
    R r;
    r.*(P.party) = QStringLiteral("Mwangi Enterprises");
    if (P.gate.flag)
        r.*(P.gate.flag) = true;
    // Without a reference in the gate the member pointer is null and is skipped, exactly as for
    // the flag. A counter family with no gate at all thus passes through with its party as the
    // only field set so far.
    if (P.gate.reference)
        r.*(P.gate.reference) = QStringLiteral("REF-1");
    // Whether R has a settlement_mode is settled at compile time. Records without it drop the
    // assignment altogether, so the helper compiles for them too, and the settlement argument then
    // has no effect.
    if constexpr (requires { r.settlement_mode; })
        r.settlement_mode = QString::fromLatin1(settlement);
    // The operation's signature decides how it is called. If it can take a bool between the record
    // and the payment method, true is passed as the gate switch; otherwise the shorter call is
    // used. The branch not taken is discarded for that instantiation, which is necessary because
    // its argument count would not compile.
    if constexpr (std::is_invocable_v<decltype(Op), VaultDatabase&, const QString&, R&, bool, const QString&,
                                      FinancialDocument*, QString*>)
        return (db.*Op)("", r, true, QString(), out, nullptr);
    else
        return (db.*Op)("", r, QString(), out, nullptr);
}
// The third parameter is fixed to the cash settlement, which leaves the two-parameter shape needed
// by issuedNumber. For records without a settlement mode the text is ignored, so the same wrapper
// serves both sorts.
template <typename R, const industry::Policy<R>& P, auto Op>
bool counterReceipt(VaultDatabase& db, FinancialDocument* out)
{
    return counterDocument<R, P, Op>(db, out, "cash_receipt");
}
// This is the operation behind the row "tow paid at the roadside", with the record filled in the
// same way. The settlement text is the only difference, and it moves the document from a paid
// receipt to an invoice the insurer still owes.
bool insurerTowInvoice(VaultDatabase& db, FinancialDocument* out)
{
    return counterDocument<RoadsideTowRecoveryDispatch, industry::kTowRecoveryPolicy,
                           &TransportVault::dispatchAndBillTowRecovery>(db, out, "insurer_claim_invoice");
}

// A family paid at once on a receipt, no method named (the operation with or without its gate
// switch).
template <typename R, const industry::Policy<R>& P, auto Op>
bool receiptedJob(VaultDatabase& db, FinancialDocument* out)
{
    // The evidence comes from the same helper as for gatedJobInvoice; what differs is the
    // document, a receipt instead of an invoice. A settlement mode, should the record have one, is
    // left at its default, so families that need it chosen go through counterDocument.
    R r = evidencedJob<R, P>();
    // The choice is made as in counterDocument: operations with a gate switch get true between the
    // record and the method, the others get one argument less. An operation whose parameters match
    // neither form fails to compile here instead of failing at run time.
    if constexpr (std::is_invocable_v<decltype(Op), VaultDatabase&, const QString&, R&, bool, const QString&,
                                      FinancialDocument*, QString*>)
        return std::invoke(Op, db, QString(), r, true, QString(), out, nullptr);
    else
        return std::invoke(Op, db, QString(), r, QString(), out, nullptr);
}

// A clinical plan split between two payers: its claim at the default cover, or its co-pay alone (no
// cover, so that no invoice stands beside it).
template <typename R, const industry::Policy<R>& P, auto Op, bool Claim>
bool splitPlanDocument(VaultDatabase& db, FinancialDocument* out)
{
    // No gate is consulted for these plans: the party is the patient, and the evidence a gate
    // might ask for is not filled in. The three plan families share this one body because each has
    // a party in its policy and a coverage percentage in its record.
    R r;
    r.*(P.party) = QStringLiteral("Achieng Otieno");
    // This is an ordinary if, not if constexpr, so the assignment is compiled for both values of
    // Claim and R must have insurer_coverage_percent in either case. At 0 percent the patient
    // bears the whole plan and nothing is left to claim.
    if (!Claim)
        r.insurer_coverage_percent = 0;
    // Co-pay and claim have separate pointers in that order, and Claim decides which of them
    // receives out. With true the call gets null and out; with false it gets out and null. The
    // document not asked for is not reported, which is why the co-pay case also has to prevent the
    // claim from being issued.
    return std::invoke(Op, db, QString(), r, QString(), Claim ? nullptr : out, Claim ? out : nullptr, nullptr);
}

// The families whose operation hands back the document it issued.
template <bool (*Issue)(VaultDatabase&, FinancialDocument*)>
QString issuedNumber(VaultDatabase& db)
{
    // The document lives in this function and its number is copied out on success. The issuing
    // function is a template argument and not a parameter, so each instantiation is a plain
    // function of the store, the same shape as bookedBanquet, and fits into an IssueDocument.
    FinancialDocument issued;
    // A false result gives the empty string even if the document was partly filled. Success with a
    // blank number gives the same text, and both end at the check in issueAndFilter that the
    // family issued something.
    return Issue(db, &issued) ? issued.doc_number : QString();
}

} // namespace

// The declaration lets the test tables hold an IssueDocument as a column value. It has to stand
// outside the unnamed namespace, since it specialises a Qt template at global scope, and ahead of
// the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(IssueDocument)

class TstIndustryUnpaidInvoices : public QObject
{
    Q_OBJECT

    // The document of the number, its status, and the numbers the filter lists.
    static void issueAndFilter(const IssueDocument& issue, const QString& type, const QString& status,
                               FinancialDocument* doc, QStringList* listed)
    {
        // The fixture is built anew for each row, so the documents of one family cannot show up in
        // the list of another. The checks below depend on that: the invoices test compares the
        // whole list, not just whether it contains the number.
        DocumentsFixture f;
        QVERIFY(f.open());
        // The document is issued before the filter is applied, so that it already exists when the
        // page queries. A family signals failure by an empty text and not by an exception or a
        // failed check of its own.
        const QString number = issue(f.whole());
        // A QVERIFY leaves the function it stands in, here the helper and not the test that called
        // it. The caller then goes on to its own comparisons, so after a failure the first message
        // reported is the one to read.
        QVERIFY2(!number.isEmpty(), "the family issued nothing");
        // The type goes into the lookup together with the number, so the document is looked for as
        // the kind of document its table promises. What is compared later is this stored document,
        // not the one the family handed back, so the status is the saved one.
        QVERIFY(f.store().findDocumentByNumber(DocumentsFixture::kTenant, type, number, doc));
        // The filter is fixed to invoices, whichever type was looked up above. For the receipts
        // this is the point: they are sought as receipts and then have to be absent from the list
        // of unpaid invoices.
        f.page().applyPresetFilter(QStringLiteral("invoice"), status);
        // The page is given time to settle between the change of filter and the reading of the
        // numbers. Read too early, the list could still be the one from before the filter, and an
        // empty list would then let a receipt pass for the wrong reason.
        f.a().settle();
        *listed = f.a().numbers();
    }

private slots:
    // Qt Test pairs this function with invoicesAreUnpaid by name and calls it first, then runs the
    // test once for each row. Renaming one of the two without the other would leave the test with
    // no rows.
    void invoicesAreUnpaid_data()
    {
        // The column's name and type have to match the QFETCH in the test, where the variable is
        // also called issue.
        QTest::addColumn<IssueDocument>("issue");
        // The wrapping in IssueDocument is needed because the value streamed into a row must have
        // the column's own type; a bare function pointer is a different type. Functions that
        // already answer a number are wrapped directly, the others pass through issuedNumber
        // first.
        QTest::newRow("banquet event order") << IssueDocument(bookedBanquet);
        QTest::newRow("rent roll month") << IssueDocument(billedRentRoll);
        QTest::newRow("clearing & forwarding settlement") << IssueDocument(issuedNumber<clearingInvoice>);
        QTest::newRow("pallet storage release") << IssueDocument(issuedNumber<storageInvoice>);
        QTest::newRow("borehole completion") << IssueDocument(issuedNumber<boreholeInvoice>);
        QTest::newRow("fumigation certificate") << IssueDocument(issuedNumber<fumigationInvoice>);
        // Its counterpart is "dental co-pay" among the receipts. Both rows run the same operation,
        // and between them they cover the two documents that a split procedure can issue.
        QTest::newRow("dental insurer claim") << IssueDocument(issuedNumber<dentalClaim>);
        QTest::newRow("plant hire") << IssueDocument(issuedNumber<plantHireInvoice>);
        QTest::newRow("flower export batch") << IssueDocument(issuedNumber<flowerExportInvoice>);
        QTest::newRow("ambulance transfer to the insurer") << IssueDocument(issuedNumber<ambulanceInvoice>);
        QTest::newRow("waste skip manifest") << IssueDocument(issuedNumber<wasteSkipInvoice>);
        // This row and the two after it come from the monthly billings, which answer the number
        // themselves because no document is handed out. They do without issuedNumber for that
        // reason.
        QTest::newRow("guard posts month") << IssueDocument(guardPostsMonth);
        QTest::newRow("franchise royalties month") << IssueDocument(royaltiesMonth);
        QTest::newRow("fibre subscribers month") << IssueDocument(fibreMonth);
        QTest::newRow("maintenance contract year") << IssueDocument(issuedNumber<maintenanceYear>);
        QTest::newRow("hostel semester") << IssueDocument(issuedNumber<hostelSemester>);
        // The transfer is preceded by a deposit whose receipt is in the same store. That the list
        // still has to hold exactly one number shows that the receipt is kept out of it, and not
        // merely that the invoice is in it.
        QTest::newRow("plot title transfer") << IssueDocument(issuedNumber<plotTransfer>);
        QTest::newRow("cash-in-transit run") << IssueDocument(issuedNumber<citRunInvoice>);
        QTest::newRow("ex-bond release") << IssueDocument(issuedNumber<exBondInvoice>);
        QTest::newRow("spot campaign") << IssueDocument(issuedNumber<spotCampaignInvoice>);
        // Record, policy and operation have to belong together: the policy's type names the
        // record, and the operation takes it by reference, so a mismatch is refused by the
        // compiler. To add a gated family, one such row is enough as long as its gate consists of
        // a flag, a reference or both.
        QTest::newRow("battery swaps") << IssueDocument(
            issuedNumber<gatedJobInvoice<EvBatterySwapStationLog, industry::kBatterySwapPolicy,
                                         &EnergyVault::verifySohAndInvoiceBatterySwap>>);
        QTest::newRow("land survey") << IssueDocument(
            issuedNumber<gatedJobInvoice<LandSurveyDeedPlanJob, industry::kLandSurveyPolicy,
                                         &ConstructionVault::certifyBeaconsAndInvoiceSurvey>>);
        QTest::newRow("cold storage") << IssueDocument(
            issuedNumber<gatedJobInvoice<ColdStoragePalletBillingLog, industry::kColdStoragePolicy,
                                         &ConstructionVault::verifyCoreTempAndBillColdStorage>>);
        QTest::newRow("calibration") << IssueDocument(
            issuedNumber<gatedJobInvoice<MetrologyCalibrationCertJob, industry::kCalibrationPolicy,
                                         &HealthVault::certifyIso17025AndInvoice>>);
        QTest::newRow("seedling batch") << IssueDocument(
            issuedNumber<gatedJobInvoice<SeedlingNurseryTrayBatch, industry::kNurseryTrayPolicy,
                                         &AgroVault::certifyPhytoAndInvoiceSeedlings>>);
        QTest::newRow("fire safety service")
            << IssueDocument(issuedNumber<gatedJobInvoice<FireSafetyServiceCertJob, industry::kFireSafetyPolicy,
                                                          &EnergyVault::certifyFireSafetyAndInvoice>>);
        QTest::newRow("grain silo lot") << IssueDocument(
            issuedNumber<gatedJobInvoice<GrainSiloConditioningLot, industry::kGrainSiloPolicy,
                                         &HealthVault::verifyLabAndBillGrainSiloLot>>);
        // The project has two milestones and each has its own row. They run on separate stores, so
        // this invoice for the deposit and the next one for the commissioning are never listed
        // together.
        QTest::newRow("solar deposit milestone") << IssueDocument(issuedNumber<solarDeposit>);
        QTest::newRow("solar commissioning milestone") << IssueDocument(issuedNumber<solarCommissioning>);
        QTest::newRow("ward discharge to the insurer") << IssueDocument(issuedNumber<wardInsurerInvoice>);
        QTest::newRow("payment certificate") << IssueDocument(issuedNumber<ipcCertificate>);
        QTest::newRow("quarry dispatch") << IssueDocument(issuedNumber<quarryDispatch>);
        QTest::newRow("advocate fee note") << IssueDocument(issuedNumber<advocateFeeNote>);
        QTest::newRow("colocation month") << IssueDocument(issuedNumber<colocationMonth>);
        QTest::newRow("glazing order") << IssueDocument(issuedNumber<glazingOrder>);
        QTest::newRow("site maintenance visit") << IssueDocument(issuedNumber<siteMaintenance>);
        QTest::newRow("e-waste lot") << IssueDocument(issuedNumber<ewasteLot>);
        QTest::newRow("fabrication job") << IssueDocument(issuedNumber<fabricationJob>);
        // The insurer's settlement needs a function of its own, since counterReceipt fixes the
        // cash mode. The remaining rows for counter families are all in the receipts table.
        QTest::newRow("insurer's tow recovery") << IssueDocument(issuedNumber<insurerTowInvoice>);
        QTest::newRow("autoclave lot") << IssueDocument(
            issuedNumber<gatedJobInvoice<BiomedicalWasteAutoclaveLot, industry::kBioWastePolicy,
                                         &HealthVault::verifySporeTestAndInvoiceBioWaste>>);
        QTest::newRow("dye batch") << IssueDocument(
            issuedNumber<gatedJobInvoice<TextileDyeHouseMillBatch, industry::kDyeBatchPolicy,
                                         &AgroVault::verifyColorfastAndInvoiceDyeBatch>>);
        QTest::newRow("water lab order") << IssueDocument(
            issuedNumber<gatedJobInvoice<EnvironmentalWaterLabOrder, industry::kWaterLabPolicy,
                                         &HealthVault::verifyNemaLimitsAndInvoiceLab>>);
        QTest::newRow("packaging print run")
            << IssueDocument(issuedNumber<gatedJobInvoice<PackagingPrintRunOrder, industry::kPrintRunPolicy,
                                                          &HealthVault::verifyFoodGradeAndInvoicePrintRun>>);
        QTest::newRow("weld test order") << IssueDocument(
            issuedNumber<gatedJobInvoice<IndustrialWeldingNdtOrder, industry::kWeldNdtPolicy,
                                         &ConstructionVault::verifyNdtAndInvoiceWeldOrder>>);
        QTest::newRow("soil survey report")
            << IssueDocument(issuedNumber<gatedJobInvoice<GeotechSoilCoreSurveyJob, industry::kSoilCorePolicy,
                                                          &AgroVault::certifyGeotechAndInvoiceReport>>);
        QTest::newRow("design milestone") << IssueDocument(
            issuedNumber<gatedJobInvoice<ArchitecturalDesignMilestone, industry::kDesignMilestonePolicy,
                                         &ConstructionVault::approveBoraqsAndInvoiceDesign>>);
        QTest::newRow("hatchery dispatch")
            << IssueDocument(issuedNumber<gatedJobInvoice<AquacultureHatcheryBatch, industry::kHatcheryBatchPolicy,
                                                          &AgroVault::verifyOxygenAndInvoiceFingerlings>>);
        // The last argument, true, asks for the insurer's claim at the record's default coverage.
        // The same three plans return among the receipts with false, so a new split plan needs a
        // row in both tables to have both its documents checked.
        QTest::newRow("physiotherapy insurer claim")
            << IssueDocument(issuedNumber<splitPlanDocument<PhysioRehabCarePlan, industry::kPhysioCarePlanPolicy,
                                                            &HealthVault::enrollPhysioCarePlanAndSplitBill, true>>);
        QTest::newRow("radiology insurer claim")
            << IssueDocument(issuedNumber<splitPlanDocument<DiagnosticRadiologyOrder, industry::kRadiologyScanPolicy,
                                                            &HealthVault::billRadiologyScanAndSplitClaim, true>>);
        QTest::newRow("pediatric therapy insurer claim")
            << IssueDocument(issuedNumber<splitPlanDocument<PediatricTherapyIepPlan, industry::kPediatricIepPolicy,
                                                            &HealthVault::enrollPediatricIepAndSplitBill, true>>);
        // From here to the end the rows are gated families again, all through gatedJobInvoice.
        // Their records differ widely, but the path is one: fill the party, meet the gate, call
        // with the switch on, keep the invoice.
        QTest::newRow("drip irrigation handover") << IssueDocument(
            issuedNumber<gatedJobInvoice<PrecisionDripIrrigationProject, industry::kDripIrrigationPolicy,
                                         &AgroVault::verifyUniformityAndInvoiceIrrigation>>);
        QTest::newRow("mineral assay certificate")
            << IssueDocument(issuedNumber<gatedJobInvoice<MineralAssayLabBatch, industry::kMineralAssayPolicy,
                                                          &HealthVault::certifyAssayAndInvoiceMinerals>>);
        QTest::newRow("biogas plant commissioning")
            << IssueDocument(issuedNumber<gatedJobInvoice<BiogasDigesterPlantProject, industry::kBiogasPlantPolicy,
                                                          &EnergyVault::certifyPressureAndInvoiceBiogasPlant>>);
        QTest::newRow("grid battery commissioning")
            << IssueDocument(issuedNumber<gatedJobInvoice<RovezGridBessCommissionJob, industry::kGridBessPolicy,
                                                          &EnergyVault::verifyIeee1547AndInvoiceBess>>);
        QTest::newRow("nut kernel export lot")
            << IssueDocument(issuedNumber<gatedJobInvoice<NutKernelExportRoastLot, industry::kNutKernelPolicy,
                                                          &AgroVault::verifyPeroxideAndInvoiceNutLot>>);
        QTest::newRow("bridge span stressing")
            << IssueDocument(issuedNumber<gatedJobInvoice<BridgePostTensionSpanJob, industry::kBridgeSpanPolicy,
                                                          &ConstructionVault::verifyDeflectionAndInvoiceBridge>>);
        QTest::newRow("oil mill") << IssueDocument(
            issuedNumber<gatedJobInvoice<EdibleOilMillBatch, industry::kOilMillPolicy,
                                         &AgroVault::verifyPeroxideAndInvoiceOilMill>>);
        QTest::newRow("seed lot") << IssueDocument(
            issuedNumber<gatedJobInvoice<CertifiedHybridSeedLot, industry::kSeedLotPolicy,
                                         &AgroVault::verifyGerminationAndInvoiceSeeds>>);
        QTest::newRow("desalination plant")
            << IssueDocument(issuedNumber<gatedJobInvoice<WastewaterRoDesalPlantJob, industry::kRoPlantPolicy,
                                                          &EnergyVault::verifyTdsAndInvoiceRoStpPlant>>);
        QTest::newRow("asphalt paving") << IssueDocument(
            issuedNumber<gatedJobInvoice<AsphaltRoadPavingSection, industry::kAsphaltPavingPolicy,
                                         &ConstructionVault::verifyCompactionAndInvoiceAsphalt>>);
        QTest::newRow("flour mill") << IssueDocument(
            issuedNumber<gatedJobInvoice<FortifiedFlourMillBatch, industry::kFlourMillPolicy,
                                         &AgroVault::verifyFortificationAndInvoiceFlour>>);
        QTest::newRow("glass furnace batch")
            << IssueDocument(issuedNumber<gatedJobInvoice<GlassBottleFurnaceBatch, industry::kGlassBottlePolicy,
                                                          &ConstructionVault::verifyBurstPressureAndInvoiceGlass>>);
        QTest::newRow("cotton bale lot") << IssueDocument(
            issuedNumber<gatedJobInvoice<CottonGinneryExportLot, industry::kCottonLotPolicy,
                                         &AgroVault::verifyStapleAndInvoiceCottonLot>>);
        QTest::newRow("bottled water filling batch")
            << IssueDocument(issuedNumber<gatedJobInvoice<BottledWaterFillingBatch, industry::kFillingBatchPolicy,
                                                          &HealthVault::verifyMicrobialZeroAndInvoiceWater>>);
        // This is not the borehole of the row "borehole completion": that one uses
        // BoreholeDrillingDepthJob and names its fields by hand, while this project is gated and
        // filled through its policy. The rows are kept apart by their names, which is what a
        // failure report shows.
        QTest::newRow("borehole project handover")
            << IssueDocument(issuedNumber<gatedJobInvoice<BoreholeDrillingProject, industry::kBoreholeProjectPolicy,
                                                          &EnergyVault::verifyWraAndInvoiceBorehole>>);
        QTest::newRow("carbon offset settlement")
            << IssueDocument(issuedNumber<gatedJobInvoice<CarbonCreditMrvBatch, industry::kCarbonMrvPolicy,
                                                          &EnergyVault::verifyMrvAndInvoiceCarbonOffsets>>);
        QTest::newRow("boiler lagging handover")
            << IssueDocument(issuedNumber<gatedJobInvoice<ThermalBoilerLaggingProject, industry::kBoilerLaggingPolicy,
                                                          &AgroVault::certifyDoshAndInvoiceBoilerLagging>>);
        QTest::newRow("contract pharma batch")
            << IssueDocument(issuedNumber<gatedJobInvoice<PharmaGmpContractBatch, industry::kPharmaGmpContractPolicy,
                                                          &HealthVault::verifyQpAndInvoicePharmaGmp>>);
        QTest::newRow("auction tea lot") << IssueDocument(
            issuedNumber<gatedJobInvoice<TeaFactoryAuctionLot, industry::kTeaAuctionLotPolicy,
                                         &AgroVault::verifyMoistureAndInvoiceTeaLot>>);
        QTest::newRow("sprinkler commissioning") << IssueDocument(
            issuedNumber<gatedJobInvoice<FireSprinklerCommissionJob, industry::kSprinklerCommissionPolicy,
                                         &EnergyVault::verifyHydrostaticAndInvoiceSprinkler>>);
        QTest::newRow("dredging job") << IssueDocument(
            issuedNumber<gatedJobInvoice<MarineDredgingPilingJob, industry::kDredgingPilingPolicy,
                                         &TransportVault::verifyBathymetryAndInvoiceDredging>>);
        QTest::newRow("flower export lot")
            << IssueDocument(issuedNumber<gatedJobInvoice<FlowerColdChainExportLot, industry::kColdChainFlowerPolicy,
                                                          &AgroVault::verifyColdChainAndInvoiceFlowerLot>>);
        QTest::newRow("galvanizing batch")
            << IssueDocument(issuedNumber<gatedJobInvoice<HotDipGalvanizingBatch, industry::kGalvanizingBatchPolicy,
                                                          &ConstructionVault::verifyMicronsAndInvoiceGalvanizing>>);
        QTest::newRow("honey export batch")
            << IssueDocument(issuedNumber<gatedJobInvoice<ApiaryHoneyExportBatch, industry::kHoneyExportPolicy,
                                                          &AgroVault::verifyMoistureAndInvoiceHoney>>);
        QTest::newRow("subsea wavelength lease")
            << IssueDocument(issuedNumber<gatedJobInvoice<SubseaCableWavelengthLease, industry::kSubseaLeasePolicy,
                                                          &ServicesVault::verifyOtdrAndInvoiceSubseaLease>>);
        // The operation belongs to HealthVault although the batch is a sugar mill's. The vault in
        // a row follows from where the method can be found and not from the trade, so it should be
        // taken from the operation's declaration when a row is added.
        QTest::newRow("sugar mill dispatch")
            << IssueDocument(issuedNumber<gatedJobInvoice<SugarMillCrushingBatch, industry::kSugarMillPolicy,
                                                          &HealthVault::verifyPolSucroseAndInvoiceSugar>>);
        QTest::newRow("locomotive overhaul")
            << IssueDocument(issuedNumber<gatedJobInvoice<RailwayLocomotiveOverhaulJob, industry::kLocoOverhaulPolicy,
                                                          &TransportVault::verifyUltrasonicAndInvoiceLoco>>);
    }
    void invoicesAreUnpaid()
    {
        // The variable is created by the macro from the row's value, so its name has to equal the
        // column's. A type other than the one declared for the column would stop the test at this
        // point.
        QFETCH(IssueDocument, issue);
        FinancialDocument invoice;
        QStringList listed;
        // Here the document's own type and the filter's type agree, both being invoices, so the
        // document looked up and the list shown describe the same thing from two sides: the store
        // and the page.
        issueAndFilter(issue, QStringLiteral("invoice"), QStringLiteral("unpaid"), &invoice, &listed);
        // The saved status is compared as text before the list is, which tells a wrongly saved
        // invoice from a filter that fails to show a rightly saved one.
        QCOMPARE(invoice.status, QStringLiteral("unpaid"));
        // The lists have to be equal, so a second unpaid invoice fails the row just as a missing
        // one does. That is why the families that could issue two, such as the solar project, have
        // one of them set to zero.
        QCOMPARE(listed, QStringList{invoice.doc_number});
    }

    // The receipts have their own table because both expectations are reversed: the status is
    // "paid" and the list is empty. A family that issues both kinds of document has a row here as
    // well as one above.
    void receiptsStayPaid_data()
    {
        QTest::addColumn<IssueDocument>("issue");
        // The first rows answer their number directly, from a ticket, a deal or a locally held
        // receipt, and are wrapped without issuedNumber. All later rows hand their document out
        // through a pointer.
        QTest::newRow("laundry deposit") << IssueDocument(laundryDeposit);
        QTest::newRow("cargo freight") << IssueDocument(cargoFreight);
        QTest::newRow("tailoring collection") << IssueDocument(tailoringCollection);
        QTest::newRow("bureau spread") << IssueDocument(fxSpread);
        QTest::newRow("funeral contribution") << IssueDocument(issuedNumber<funeralReceipt>);
        QTest::newRow("booklist sale") << IssueDocument(issuedNumber<booklistReceipt>);
        QTest::newRow("weighbridge ticket") << IssueDocument(issuedNumber<weighbridgeReceipt>);
        QTest::newRow("print run") << IssueDocument(issuedNumber<printingReceipt>);
        QTest::newRow("driving course deposit") << IssueDocument(issuedNumber<drivingReceipt>);
        QTest::newRow("water kiosk shift") << IssueDocument(issuedNumber<kioskShiftReceipt>);
        // The procedure is run with no approved cover, so the receipt is the only document that
        // can matter here. Were the default cover kept, the claim would fill the list that has to
        // be empty.
        QTest::newRow("dental co-pay") << IssueDocument(issuedNumber<dentalCopay>);
        QTest::newRow("tour manifest") << IssueDocument(issuedNumber<safariReceipt>);
        QTest::newRow("rider delivery fee") << IssueDocument(issuedNumber<riderFeeReceipt>);
        QTest::newRow("prepaid meter vend") << IssueDocument(issuedNumber<meterVendReceipt>);
        // The same dispatch as the insurer's row in the other table, settled by the patient. If
        // both rows fail together the transfer itself is the likely cause; if just one does, the
        // settlement mode is.
        QTest::newRow("ambulance transfer paid by the patient") << IssueDocument(issuedNumber<ambulanceReceipt>);
        QTest::newRow("car park exit") << IssueDocument(issuedNumber<carParkReceipt>);
        QTest::newRow("container gate-out") << IssueDocument(issuedNumber<containerDepotReceipt>);
        QTest::newRow("fibre activation") << IssueDocument(issuedNumber<fibreActivation>);
        QTest::newRow("gym pass") << IssueDocument(issuedNumber<gymPass>);
        // This stops after the deposit, before any transfer, so no invoice has been issued for the
        // plot. The later stage of the same sale is the row "plot title transfer" among the
        // invoices.
        QTest::newRow("plot booking deposit") << IssueDocument(issuedNumber<plotDeposit>);
        QTest::newRow("ticketing commission") << IssueDocument(issuedNumber<ticketingCommission>);
        QTest::newRow("optical balance") << IssueDocument(issuedNumber<opticalBalance>);
        QTest::newRow("lab panel") << IssueDocument(issuedNumber<labPanelReceipt>);
        QTest::newRow("auction commission") << IssueDocument(issuedNumber<auctionCommission>);
        QTest::newRow("studio gear checkout") << IssueDocument(issuedNumber<studioGearCheckout>);
        QTest::newRow("ward discharge paid by the patient") << IssueDocument(issuedNumber<wardPatientReceipt>);
        // These rows go through counterReceipt, which sets the cash settlement where the record
        // has one and finds out by itself whether the operation takes a gate switch. The row looks
        // the same either way, so a change in the operation's signature between those two forms
        // needs no edit here.
        QTest::newRow("air waybill") << IssueDocument(
            issuedNumber<counterReceipt<AirFreightAwbShipment, industry::kAirWaybillPolicy,
                                        &TransportVault::screenAndBillAirFreightAwb>>);
        QTest::newRow("marina berth") << IssueDocument(
            issuedNumber<counterReceipt<MarinaYachtBerthStay, industry::kMarinaBerthPolicy,
                                        &TransportVault::settleMarinaBerthAndClearDeparture>>);
        QTest::newRow("lodge folio") << IssueDocument(
            issuedNumber<counterReceipt<SafariLodgeGuestFolio, industry::kLodgeFolioPolicy,
                                        &HospitalityVault::settleSafariLodgeFolio>>);
        QTest::newRow("charging session")
            << IssueDocument(issuedNumber<counterReceipt<EvChargingStationSession, industry::kEvChargingPolicy,
                                                         &EnergyVault::settleEvChargingSession>>);
        QTest::newRow("aviation handling")
            << IssueDocument(issuedNumber<counterReceipt<AviationFboGroundHandlingTicket, industry::kFboHandlingPolicy,
                                                         &TransportVault::clearAndBillAviationFboHandling>>);
        QTest::newRow("school bus pass") << IssueDocument(
            issuedNumber<counterReceipt<SchoolBusTransportPass, industry::kSchoolBusPolicy,
                                        &TransportVault::issueSchoolBusPassAndVerifyBoarding>>);
        // The cash side of the tow, with the same record, policy and operation as "insurer's tow
        // recovery". It would become an unpaid invoice, and fail here, if the settlement text were
        // not passed on.
        QTest::newRow("tow paid at the roadside")
            << IssueDocument(issuedNumber<counterReceipt<RoadsideTowRecoveryDispatch, industry::kTowRecoveryPolicy,
                                                         &TransportVault::dispatchAndBillTowRecovery>>);
        QTest::newRow("donor gift") << IssueDocument(
            issuedNumber<counterReceipt<ChurchNgoDonorLedgerEntry, industry::kDonorLedgerPolicy,
                                        &ConstructionVault::recordDonorContributionOrPledge>>);
        // From this row on most families use receiptedJob, which does not choose a settlement.
        // That suits families whose operation issues a receipt without being told to; one that
        // needs a cash mode set belongs with the counterReceipt rows above.
        QTest::newRow("carpet cleaning") << IssueDocument(
            issuedNumber<receiptedJob<CarpetRugCleaningTicket, industry::kCarpetRugPolicy,
                                      &HospitalityVault::intakeVerifyAndBillCarpetRug>>);
        QTest::newRow("tee booking") << IssueDocument(
            issuedNumber<receiptedJob<GolfCountryClubTeeBooking, industry::kGolfTeePolicy,
                                      &HospitalityVault::checkInAndBillGolfTeeTime>>);
        QTest::newRow("kennel stay") << IssueDocument(
            issuedNumber<receiptedJob<PetBoardingKennelStay, industry::kPetBoardingPolicy,
                                      &HospitalityVault::checkInAndBillPetBoarding>>);
        QTest::newRow("studio session") << IssueDocument(
            issuedNumber<receiptedJob<MusicStudioSessionBooking, industry::kStudioSessionPolicy,
                                      &HospitalityVault::bookAndBillMusicStudioSession>>);
        QTest::newRow("signage order") << IssueDocument(
            issuedNumber<receiptedJob<SignageLedFabOrder, industry::kSignagePolicy,
                                      &ServicesVault::certifyAndBillSignageOrder>>);
        QTest::newRow("commissioning job")
            << IssueDocument(issuedNumber<receiptedJob<HvacPumpCommissioningJob, industry::kCommissioningPolicy,
                                                       &EnergyVault::verifyLoadTestAndBillCommissioning>>);
        QTest::newRow("lift contract month")
            << IssueDocument(issuedNumber<receiptedJob<ElevatorLiftAmcContract, industry::kLiftAmcPolicy,
                                                       &ConstructionVault::inspectDoshAndBillLiftAmc>>);
        QTest::newRow("drone mission") << IssueDocument(
            issuedNumber<receiptedJob<AgriDroneSprayMission, industry::kDroneMissionPolicy,
                                      &AgroVault::verifyRpaAndBillDroneMission>>);
        QTest::newRow("athlete enrolment")
            << IssueDocument(issuedNumber<receiptedJob<SportsAcademyEnrollment, industry::kSportsAcademyPolicy,
                                                       &HealthVault::verifyMedicalAndEnrollAthlete>>);
        QTest::newRow("safety training cohort")
            << IssueDocument(issuedNumber<receiptedJob<OshSafetyTrainingCohort, industry::kOshTrainingPolicy,
                                                       &ConstructionVault::certifyCohortAndBillOshTraining>>);
        QTest::newRow("vehicle deal") << IssueDocument(
            issuedNumber<receiptedJob<CarDealershipSalesDeal, industry::kCarDealPolicy,
                                      &TransportVault::verifyNtsaAndReleaseVehicleDeal>>);
        QTest::newRow("speed governor") << IssueDocument(
            issuedNumber<receiptedJob<FleetGpsSpeedGovernorOrder, industry::kSpeedGovernorPolicy,
                                      &TransportVault::sealGovernorAndBillTelematics>>);
        QTest::newRow("audit engagement")
            << IssueDocument(issuedNumber<receiptedJob<CpaAuditTaxEngagement, industry::kAuditEngagementPolicy,
                                                       &ServicesVault::signIcpakAndBillAuditEngagement>>);
        QTest::newRow("event cake") << IssueDocument(
            issuedNumber<receiptedJob<CustomEventCakeOrder, industry::kEventCakePolicy,
                                      &HospitalityVault::confirmAllergenAndBillEventCake>>);
        QTest::newRow("sprint handover") << IssueDocument(
            issuedNumber<receiptedJob<SoftwareSprintUatMilestone, industry::kSprintUatPolicy,
                                      &EnergyVault::verifyUatAndBillSoftwareSprint>>);
        QTest::newRow("ship bunkering") << IssueDocument(
            issuedNumber<receiptedJob<MarineShipBunkeringOrder, industry::kShipBunkeringPolicy,
                                      &TransportVault::signBdnAndBillShipBunkering>>);
        QTest::newRow("office relocation")
            << IssueDocument(issuedNumber<receiptedJob<CommercialRelocationMoveJob, industry::kRelocationMovePolicy,
                                                       &TransportVault::signInventoryAndBillRelocation>>);
        QTest::newRow("kitchen duct cleaning")
            << IssueDocument(issuedNumber<receiptedJob<KitchenExhaustDuctJob, industry::kKitchenDuctPolicy,
                                                       &ConstructionVault::certifyNfpaAndBillKitchenDuct>>);
        // With false as the last argument the coverage is set to zero and the patient's receipt is
        // kept. The policy and the operation are those of the claim row, so the pair differs in
        // that one argument.
        QTest::newRow("physiotherapy co-pay")
            << IssueDocument(issuedNumber<splitPlanDocument<PhysioRehabCarePlan, industry::kPhysioCarePlanPolicy,
                                                            &HealthVault::enrollPhysioCarePlanAndSplitBill, false>>);
        QTest::newRow("radiology co-pay")
            << IssueDocument(issuedNumber<splitPlanDocument<DiagnosticRadiologyOrder, industry::kRadiologyScanPolicy,
                                                            &HealthVault::billRadiologyScanAndSplitClaim, false>>);
        // The last of the split plans; the rows after it return to receiptedJob. The helper needs
        // the record's coverage field, so a family without one cannot be added in this form.
        QTest::newRow("pediatric therapy co-pay")
            << IssueDocument(issuedNumber<splitPlanDocument<PediatricTherapyIepPlan, industry::kPediatricIepPolicy,
                                                            &HealthVault::enrollPediatricIepAndSplitBill, false>>);
        QTest::newRow("sworn translation")
            << IssueDocument(issuedNumber<receiptedJob<SwornTranslationNotaryJob, industry::kSwornTranslationPolicy,
                                                       &ServicesVault::certifyNotaryAndBillTranslation>>);
        QTest::newRow("charter flight") << IssueDocument(
            issuedNumber<receiptedJob<CharterAviationFlightJob, industry::kCharterFlightPolicy,
                                      &TransportVault::clearKcaaAndBillCharterFlight>>);
        QTest::newRow("dialysis session")
            << IssueDocument(issuedNumber<receiptedJob<DialysisInfusionSessionJob, industry::kDialysisSessionPolicy,
                                                       &HealthVault::verifyRxVitalsAndBillTherapySession>>);
        QTest::newRow("refined oil tanker")
            << IssueDocument(issuedNumber<receiptedJob<EdibleOilRefineryBatch, industry::kOilRefineryPolicy,
                                                       &AgroVault::verifyFfaAndBillRefinedOil>>);
        QTest::newRow("cleanroom validation")
            << IssueDocument(issuedNumber<receiptedJob<CleanroomHepaValidationJob, industry::kCleanroomPolicy,
                                                       &HealthVault::verifyParticleCountAndBillCleanroom>>);
        // This is a job to build a link, unrelated to the subscribers of "fibre activation" beyond
        // the trade: another record, another operation on ServicesVault, and a receipt issued
        // without a subscriber being enrolled.
        QTest::newRow("fibre link") << IssueDocument(
            issuedNumber<receiptedJob<FiberOpticOspLinkJob, industry::kFiberLinkPolicy,
                                      &ServicesVault::verifyOtdrAndBillFiberOsp>>);
        QTest::newRow("armoured escort") << IssueDocument(
            issuedNumber<receiptedJob<ArmoredVipCitAssignment, industry::kVipEscortPolicy,
                                      &TransportVault::clearPsraAndBillVipEscort>>);
        QTest::newRow("fertility cycle") << IssueDocument(
            issuedNumber<receiptedJob<IvfFertilityCycleCase, industry::kIvfCyclePolicy,
                                      &HealthVault::verifyWitnessAndBillIvfCycle>>);
        QTest::newRow("transformer service")
            << IssueDocument(issuedNumber<receiptedJob<HvTransformerServiceJob, industry::kHvTransformerPolicy,
                                                       &AgroVault::verifyBdvAndBillHvTransformer>>);
        QTest::newRow("milk powder lot") << IssueDocument(
            issuedNumber<receiptedJob<CamelMilkSprayDryLot, industry::kMilkPowderPolicy,
                                      &AgroVault::verifyAflatoxinAndBillMilkPowder>>);
        QTest::newRow("hydro turbine overhaul")
            << IssueDocument(issuedNumber<receiptedJob<SmallHydroTurbineJob, industry::kHydroTurbinePolicy,
                                                       &EnergyVault::verifyPenstockAndBillHydroTurbine>>);
        QTest::newRow("aircraft C-check")
            << IssueDocument(issuedNumber<receiptedJob<AircraftMroCcheckOrder, industry::kMroCheckPolicy,
                                                       &TransportVault::verifyKcaaLaeAndBillMroOrder>>);
        QTest::newRow("cryogenic tank fill")
            << IssueDocument(issuedNumber<receiptedJob<CryogenicGasIsoTankOrder, industry::kCryoTankPolicy,
                                                       &EnergyVault::verifyPrvAndBillCryogenicTank>>);
        QTest::newRow("stage rigging") << IssueDocument(
            issuedNumber<receiptedJob<ConcertStageRiggingOrder, industry::kStageRiggingPolicy,
                                      &HospitalityVault::certifyLoadAndBillStageRigging>>);
        QTest::newRow("herd vaccination")
            << IssueDocument(issuedNumber<receiptedJob<LivestockVetVaccinationJob, industry::kHerdVaccinationPolicy,
                                                       &AgroVault::verifyKvbAndBillLivestockVet>>);
        QTest::newRow("crane hire") << IssueDocument(
            issuedNumber<receiptedJob<HeavyCraneRiggingJob, industry::kHeavyCraneHirePolicy,
                                      &TransportVault::verifyDoshLiftAndBillCrane>>);
        QTest::newRow("PCR batch") << IssueDocument(
            issuedNumber<receiptedJob<PathologyPcrLabBatch, industry::kPcrLabBatchPolicy,
                                      &HealthVault::verifyIso15189AndBillPcrBatch>>);
        // Here too the vault is not the one that the trade suggests: the retainer's operation is
        // reached through AgroVault, and its header lies in the same folder as the farming
        // records. Naming another vault that lacks the method would not compile.
        QTest::newRow("SOC retainer") << IssueDocument(
            issuedNumber<receiptedJob<CyberSocPentestRetainer, industry::kSocRetainerPolicy,
                                      &AgroVault::verifyRoeAndBillCyberSoc>>);
        QTest::newRow("prosthetics fitting")
            << IssueDocument(issuedNumber<receiptedJob<ProstheticsOrthoticsCase, industry::kOrthoticsCasePolicy,
                                                       &HealthVault::approveFitAndBillOrthotics>>);
        // This booking is separate from the "tour manifest" row, which uses
        // SafariVesselTourManifest on TransportVault. The itinerary is gated by its policy and its
        // operation is found on ConstructionVault.
        QTest::newRow("safari itinerary")
            << IssueDocument(issuedNumber<receiptedJob<SafariTourItineraryBooking, industry::kSafariItineraryPolicy,
                                                       &ConstructionVault::clearKatoAndBillSafariTour>>);
        QTest::newRow("forensic engagement") << IssueDocument(
            issuedNumber<receiptedJob<ForensicLitigationEngagement, industry::kForensicEngagementPolicy,
                                      &TransportVault::fileAffidavitAndBillForensic>>);
        QTest::newRow("dry-dock haul-out")
            << IssueDocument(issuedNumber<receiptedJob<YachtSlipwayDryDockJob, industry::kDryDockJobPolicy,
                                                       &TransportVault::certifyKmaAndBillDryDock>>);
        QTest::newRow("wind turbine service")
            << IssueDocument(issuedNumber<receiptedJob<WindTurbineMaintenanceJob, industry::kWindTurbinePolicy,
                                                       &EnergyVault::verifyGwoTorqueAndBillTurbine>>);
        QTest::newRow("geothermal wellhead service") << IssueDocument(
            issuedNumber<receiptedJob<GeothermalWellheadServiceJob, industry::kGeothermalWellheadPolicy,
                                      &AgroVault::verifySteamPressureAndBillGeo>>);
        QTest::newRow("isotope doses") << IssueDocument(
            issuedNumber<receiptedJob<NuclearMedicineDoseOrder, industry::kIsotopeDosePolicy,
                                      &HealthVault::verifyKnraAssayAndBillIsotope>>);
    }
    // Run once for each row above, this is the counterpart of invoicesAreUnpaid: it guards against
    // the opposite mistake, a family that marks everything it issues as owed, receipts included.
    void receiptsStayPaid()
    {
        QFETCH(IssueDocument, issue);
        FinancialDocument receipt;
        QStringList listed;
        // The two types differ on purpose. The document is looked up as a receipt, while the
        // helper filters the page for unpaid invoices, so the list shows whatever the family left
        // owing besides its receipt.
        issueAndFilter(issue, QStringLiteral("receipt"), QStringLiteral("unpaid"), &receipt, &listed);
        // The status is checked on its own because the empty list does not prove it: a receipt
        // saved as "unpaid" would still be missing from a list of invoices, and only this
        // comparison would notice.
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        // The list has to be quite empty, so the row also fails if the family issued an unpaid
        // invoice beside its receipt. Splits with a cover of zero and stays without a deposit are
        // set up as they are to keep the store to one document.
        QVERIFY(listed.isEmpty());
    }
};

// The macro supplies the program's entry point for this class. The generated moc code is included
// after it because the class has Q_OBJECT and is defined in this source file, so that code can
// compile only where the full definition has already been seen.
ZUVENIKA_TEST_MAIN(TstIndustryUnpaidInvoices)
#include "tst_industryunpaidinvoices.moc"
