// The documents the industry families issue, as a user sees them on the documents page and opened,
// at the window's own size and at 1366 x 768, a row a day of families: the hotel folios and the
// ready-mix plant (the deposit receipt, the checkout receipt less the deposit, the unpaid ready-mix
// invoice); the laundry, cargo, banquet, bureau, rent roll and tailoring families (also the Unpaid
// Invoices filter; a laundry balance receipt, a banquet invoice and a rent roll month's invoice);
// the dental procedure split between the patient's co-pay receipt and the insurer's claim invoice,
// with a borehole completion invoice beside them; the families billed in one step (a kWh vend
// receipt with its token, a flower export invoice and a container gate-out receipt); a vaccination
// and a solar kit's tokens; the contracts billed by month and the plans (also the Unpaid Invoices
// filter; a guard post month's invoice, a royalty invoice and a plot transfer invoice); an optical
// order's deposit and balance receipts with a cash-in-transit run's invoice (also the Unpaid
// Invoices filter); the site and lab jobs invoiced once their gate is met (also the Unpaid Invoices
// filter; a cold storage invoice, a fire safety invoice of 24 units and a grain lot billed at half a
// ton); a ward stay (its deposit receipt and the balance invoiced to the insurer) and an auction
// lot's commission receipt (also the Unpaid Invoices filter); the invoiced contracts (a payment
// certificate net of retention, a quarry dispatch on two lines and a colocation month with its SLA
// credit). Each document's lines add up to its total and no tax is charged. ZUVENIKA_SHOTS_OUT keeps
// the pictures.
// The service jobs paid at once: a studio session receipt, a lift contract of four units and a sign
// of 0.2 sqm. An autoclave lot's invoice, a vehicle deal's receipt and a print run's invoice. The
// trades and site services: a ship bunkering receipt by bank transfer, a weld test invoice of 32
// joints and a design milestone invoice (also the Unpaid Invoices filter). The clinical plans split
// between two payers (also the Unpaid Invoices filter): a physiotherapy plan's co-pay receipt and
// its claim invoice, a scan's claim and a therapy plan's claim at 120 % cover, billed as 100. The
// projects and sessions billed once signed off (also the Unpaid Invoices filter): a dialysis
// session receipt on M-Pesa, a charter flight receipt by bank transfer and a drip irrigation
// invoice of a tenth of an acre, billed as a quarter.
// its claim invoice, a scan's claim and a therapy plan's claim at 120 % cover, billed as 100.
// A bridge contractor's span stressing invoice and a cleanroom validation receipt by bank transfer
// (also the Unpaid Invoices filter).
// A road section's asphalt invoice (also the Unpaid Invoices filter) and a transformer service's
// receipt by bank transfer.
// The families billed by a quantity at a rate plus a fee (also the Unpaid Invoices filter): a
// borehole's handover invoice, a filling batch's invoice and a herd vaccination receipt.
// The verify-and-bill lots and jobs: a PCR batch's receipt by M-Pesa and a berth's dredging invoice
// (also the Unpaid Invoices filter).
// The energy and rail workshops (also the Unpaid Invoices filter): a wind turbine service receipt
// by bank transfer, a subsea wavelength lease invoice and a locomotive overhaul invoice of no axles
// billed as one.
#include "IndustryDocumentShot.h"
#include "MainWindowTestAccess.h"
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "WindowFixture.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/PackagingPrintRunOrder.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"

#include "core/Clock.h"
#include "mainwindow/MainWindow.h"
#include "pages/documents/DocumentsPage.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSubdivisionPlotSale.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
#include "store/families/industry/hospitality/TailoringMeasurementFittingCard.h"
#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "ui/theme/Theme.h"

#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A stay of three nights with charges and a deposit, checked out, and one ready-mix dispatch.
QStringList issueIndustryDocuments(VaultDatabase& db)
{
    HotelGuestRoomFolio folio;
    folio.room_number = QStringLiteral("204");
    folio.guest_full_name = QStringLiteral("Wanjiru Kamau");
    folio.deposit_paid = 5000;
    FinancialDocument checkout;
    ReadyMixConcreteBatchTicket ticket;
    ticket.project_site_name = QStringLiteral("Kilimani Towers Phase II");
    FinancialDocument invoice;
    if (!faceOf<HospitalityVault>(db).checkInHotelGuestFolio("", folio, nullptr)
        || !faceOf<HospitalityVault>(db).postHotelNightAuditOrCharge("", folio.id, 2, 1200, nullptr)
        || !faceOf<HospitalityVault>(db).checkoutHotelGuestFolio("", folio.id, "M-Pesa", &checkout, nullptr)
        || !faceOf<ConstructionVault>(db).dispatchReadyMixBatchWithSlumpGate("", ticket, &invoice, nullptr))
        return {};
    return {folio.deposit_receipt_number, checkout.doc_number, invoice.doc_number};
}

bool enrol(VaultDatabase& db, const QString& label, const QString& lessee, double rent, double cam)
{
    PropertyLeaseUnitRecord u;
    u.unit_label = label;
    u.lessee_tenant_name = lessee;
    u.monthly_base_rent = rent;
    u.monthly_cam_service_charge = cam;
    return faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit("", u, nullptr);
}

// A day of the six families; the numbers of the laundry balance receipt, the banquet invoice and
// the first rent roll invoice.
QStringList issueFamilyDocuments(VaultDatabase& db)
{
    LaundryGarmentTicket tag;
    tag.customer_name = QStringLiteral("Wanjiru Kamau");
    tag.garment_summary = QStringLiteral("2 suits, 1 wedding dress");
    tag.piece_count = 3;
    tag.conveyor_rack_slot = QStringLiteral("B-12");
    tag.total_charge = 1500;
    tag.deposit_paid = 500;
    FinancialDocument balance;
    CargoParcelWaybill parcel;
    parcel.sender_name = QStringLiteral("Otieno Traders");
    parcel.receiver_name = QStringLiteral("Amina Hassan");
    parcel.actual_weight_kg = 0.5;
    parcel.length_cm = 50, parcel.width_cm = 40, parcel.height_cm = 30;
    BanquetEventOrderRecord gala;
    gala.client_or_org_name = QStringLiteral("Rotary Nakuru");
    gala.event_title = QStringLiteral("Charity Gala Dinner");
    gala.pax_headcount = 120;
    gala.rate_per_plate_or_pax = 1500;
    gala.venue_av_decor_addons = 25000;
    gala.deposit_paid = 50000;
    FxBureauCounterDeal deal;
    deal.customer_name = QStringLiteral("Walk-in");
    deal.foreign_amount = 500;
    TailoringMeasurementFittingCard card;
    card.client_name = QStringLiteral("Baraka Mwangi");
    card.garment_description = QStringLiteral("3-piece wool suit");
    card.agreed_tailoring_price = 10000;
    card.deposit_paid = 4000;
    int billed = 0;
    if (!faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket("", tag, "Cash", nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).advanceLaundryTicketStatus("", tag.id, "collected", "", "M-Pesa", &balance,
                                                                    nullptr)
        || !faceOf<TransportVault>(db).dispatchCargoParcelWaybill("", parcel, "M-Pesa", nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).bookBanquetEventOrder("", gala, "M-Pesa", nullptr, nullptr)
        || !db.executeFxBureauCounterDeal("", deal, nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).createTailoringFittingCard("", card, nullptr)
        || !faceOf<HospitalityVault>(db).advanceOrCollectTailoringCard("", card.id, "collected", "Cash", nullptr,
                                                                       nullptr)
        || !enrol(db, QStringLiteral("Shop 4"), QStringLiteral("Njeri Boutique"), 20000, 3500)
        || !enrol(db, QStringLiteral("Office 2"), QStringLiteral("Kamau & Co"), 45000, 0)
        || !faceOf<ConstructionVault>(db).billPropertyRentRollMonth("", "", &billed, nullptr) || billed != 2)
        return {};
    return {balance.doc_number, gala.invoice_doc_number,
            faceOf<ConstructionVault>(db).getPropertyLeaseUnits("").back().last_invoice_doc_number};
}

// A crown split between the patient and the insurer, and a borehole billed on completion: the
// co-pay receipt, the claim invoice and the borehole invoice.
QStringList issueSplitCoverDocuments(VaultDatabase& db)
{
    DentalToothChartProcedure crown;
    crown.patient_name = QStringLiteral("Achieng Otieno");
    FinancialDocument copay, claim, borehole;
    BoreholeDrillingDepthJob job;
    job.client_site_name = QStringLiteral("Kitengela Dairy Farm");
    if (!faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover("", crown, "", "M-Pesa", &copay, &claim, nullptr)
        || !faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob("", job, true, &borehole, nullptr))
        return {};
    return {copay.doc_number, claim.doc_number, borehole.doc_number};
}

// A kWh vend, a flower export batch and a container gated out.
QStringList issueOneStepDocuments(VaultDatabase& db)
{
    PrepaidSubMeterTokenVend vend;
    vend.tenant_or_unit_name = QStringLiteral("Block C · Unit 4");
    FinancialDocument receipt;
    FloricultureExportPackBatch batch;
    FinancialDocument invoice;
    ContainerDepotDemurrageStay stay;
    stay.consignee_or_clearing_agent = QStringLiteral("Bahari Clearing Agents");
    stay.customs_release_order_ref = QStringLiteral("RO-2026-118");
    stay.reefer_plugin_daily_fee = 100;
    FinancialDocument gateOut;
    if (!faceOf<EnergyVault>(db).vendPrepaidElectricityToken("", vend, "M-Pesa", &receipt, nullptr)
        || !faceOf<AgroVault>(db).gradeAndInvoiceFloricultureExportBatch("", batch, &invoice, nullptr)
        || !faceOf<TransportVault>(db).releaseContainerAndBillDemurrage("", stay, true, "M-Pesa", &gateOut, nullptr))
        return {};
    return {receipt.doc_number, invoice.doc_number, gateOut.doc_number};
}

// A vaccination card receipted, and a solar kit's deposit and instalment with their tokens.
QStringList issueTokenDocuments(VaultDatabase& db)
{
    VeterinaryVaccinationCard card;
    card.owner_name = QStringLiteral("Kiprono Farm");
    card.animal_or_herd_id = QStringLiteral("Herd B-12 (14 Friesians)");
    card.vaccine_or_treatment_name = QStringLiteral("Lumpy Skin Disease Vaccine");
    card.batch_number = QStringLiteral("LSD-2231");
    card.consultation_and_dose_fee = 4200;
    FinancialDocument vaccination, deposit, instalment;
    PaygoAssetTokenAccount kit;
    kit.customer_name = QStringLiteral("Achieng Odhiambo");
    kit.customer_phone = QStringLiteral("0733444555");
    kit.device_serial_number = QStringLiteral("sh200-0042");
    kit.amount_paid_to_date = 3000;
    if (!faceOf<AgroVault>(db).recordVeterinaryVaccinationCard("", card, "M-Pesa", &vaccination, nullptr)
        || !faceOf<AgroVault>(db).enrollPaygoAssetAccount("", kit, "M-Pesa", &deposit, nullptr)
        || !faceOf<AgroVault>(db).topUpPaygoInstallmentAndMintToken("", kit.id, 1500, "M-Pesa", nullptr, &instalment,
                                                                    nullptr))
        return {};
    return {vaccination.doc_number, deposit.doc_number, instalment.doc_number};
}

// A month of the contracts billed by month (two guard posts, a franchise, two fibre subscribers),
// a maintenance year, a hostel semester and a plot transferred; the numbers of the guard post,
// royalty and transfer invoices.
QStringList issueContractDocuments(VaultDatabase& db)
{
    SecurityGuardPostContract mall, bank;
    mall.client_site_name = QStringLiteral("Riverside Mall");
    mall.day_guards_assigned = 0, mall.night_guards_assigned = 3, mall.dog_or_patrol_addon_monthly = 5000;
    bank.client_site_name = QStringLiteral("Kisumu Bank");
    FranchiseRoyaltyContract branch;
    branch.franchisee_branch_name = QStringLiteral("Westlands");
    IspFiberSubscriberAccount home, shop;
    home.subscriber_name = QStringLiteral("Amina Otieno");
    shop.subscriber_name = QStringLiteral("Baraka Cyber");
    shop.monthly_plan_tariff = 2500;
    EquipmentAmcSlaContract lift;
    lift.client_facility_name = QStringLiteral("Tower A Lifts");
    StudentHostelRoomAllocation bed;
    bed.student_name_and_reg_no = QStringLiteral("Faith Mwangi");
    LandSubdivisionPlotSale plot;
    plot.buyer_full_name_and_id = QStringLiteral("Peter Mutua");
    FinancialDocument transfer;
    int posts = 0, royalties = 0, fibre = 0;
    if (!faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract("", mall, nullptr)
        || !faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract("", bank, nullptr)
        || !faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract("", branch, nullptr)
        || !faceOf<ServicesVault>(db).enrollIspFiberSubscriber("", home, "M-Pesa", nullptr, nullptr)
        || !faceOf<ServicesVault>(db).enrollIspFiberSubscriber("", shop, "M-Pesa", nullptr, nullptr)
        || !faceOf<WarehouseVault>(db).billSecurityGuardPostsMonth("", "", &posts, nullptr) || posts != 2
        || !faceOf<ServicesVault>(db).billFranchiseRoyaltiesMonth("", "", &royalties, nullptr) || royalties != 1
        || !faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension("", Clock::today().toString("yyyy-MM"), "",
                                                                           false, &fibre, nullptr)
        || fibre != 2 || !faceOf<EnergyVault>(db).enrollAndBillEquipmentAmcContract("", lift, nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester("", bed, "M-Pesa", nullptr, nullptr)
        || !faceOf<ConstructionVault>(db).openLandPlotSaleAndReceiptDeposit("", plot, "Bank Transfer", nullptr, nullptr)
        || !faceOf<ConstructionVault>(db).recordPlotInstallmentOrTransferTitleDeed(
            "", plot.id, landPlotBalance(plot), "SURV-BCN-2026", "DEED-TITLE-2026", true, "Bank Transfer", &transfer,
            nullptr))
        return {};
    return {faceOf<WarehouseVault>(db).getSecurityGuardPostContracts("").back().last_invoice_doc_number,
            faceOf<ServicesVault>(db).getFranchiseRoyaltyContracts("").front().last_invoice_doc_number,
            transfer.doc_number};
}

// An optical order opened with its deposit and dispensed for the balance, and a cash-in-transit
// bag verified at the vault: the deposit and balance receipts and the run's invoice.
QStringList issueReleasedDocuments(VaultDatabase& db)
{
    OpticalRefractionLabOrder order;
    order.patient_name = QStringLiteral("Amina Wekesa");
    FinancialDocument deposit, balance, run;
    CashInTransitBagManifest bag;
    bag.client_branch_name = QStringLiteral("Tuskys Thika Road");
    if (!faceOf<HealthVault>(db).openOpticalRefractionLabOrder("", order, "M-Pesa", &deposit, nullptr)
        || !faceOf<HealthVault>(db).verifyLensQcAndDispenseEyewear(
            "", order.id, true, order.total_order_price - order.deposit_paid, "Cash", &balance, nullptr)
        || !faceOf<TransportVault>(db).dispatchCashInTransitBag("", bag, nullptr)
        || !faceOf<TransportVault>(db).verifyDualCustodyVaultBagAndBill("", bag.id, "Chief Vault Officer",
                                                                        bag.declared_cash_amount, false, &run, nullptr))
        return {};
    return {deposit.doc_number, balance.doc_number, run.doc_number};
}

// A day of the site and lab jobs, each checked and signed off: a survey, a cold storage ticket,
// seedlings, fire safety servicing and a grain lot of 0.2 t; the cold storage, fire safety and
// grain invoices' numbers.
QStringList issueSiteAndLabDocuments(VaultDatabase& db)
{
    LandSurveyDeedPlanJob survey;
    survey.land_owner_or_developer = QStringLiteral("Kiambu Heights Ltd");
    survey.beacons_verified_cleared = true, survey.licensed_surveyor_isk_ref = QStringLiteral("ISK-LS-118");
    ColdStoragePalletBillingLog cold;
    cold.exporter_or_food_client = QStringLiteral("Lake Victoria Fish Exporters");
    SeedlingNurseryTrayBatch trays;
    trays.commercial_grower_name = QStringLiteral("Limuru Greens");
    trays.disease_free_qc_passed = true, trays.kephis_phyto_cert_ref = QStringLiteral("KEPHIS-PHYTO-2026-204");
    FireSafetyServiceCertJob fire;
    fire.premises_client_name = QStringLiteral("Garden City Mall");
    fire.hydrostatic_pressure_passed = true, fire.county_fire_cert_ref = QStringLiteral("NCC-FIRE-2026-0931");
    GrainSiloConditioningLot lot;
    lot.miller_or_trader_client = QStringLiteral("Unga Millers");
    lot.metric_tons_conditioned = 0.2;
    FinancialDocument coldInvoice, fireInvoice, grainInvoice;
    if (!faceOf<ConstructionVault>(db).certifyBeaconsAndInvoiceSurvey("", survey, true, nullptr, nullptr)
        || !faceOf<ConstructionVault>(db).verifyCoreTempAndBillColdStorage("", cold, true, &coldInvoice, nullptr)
        || !faceOf<AgroVault>(db).certifyPhytoAndInvoiceSeedlings("", trays, true, nullptr, nullptr)
        || !faceOf<EnergyVault>(db).certifyFireSafetyAndInvoice("", fire, true, &fireInvoice, nullptr)
        || !faceOf<HealthVault>(db).verifyLabAndBillGrainSiloLot("", lot, true, &grainInvoice, nullptr))
        return {};
    return {coldInvoice.doc_number, fireInvoice.doc_number, grainInvoice.doc_number};
}

// A ward stay's deposit receipt and its discharge balance invoiced to the insurer, and a lot's
// premium and commission receipt.
QStringList issueWardAndAuctionDocuments(VaultDatabase& db)
{
    MedicalWardAdmissionStay stay;
    stay.patient_name = QStringLiteral("Grace Njeri");
    AuctionConsignmentLot lot;
    lot.consignor_seller_name = QStringLiteral("Mwangi Salvage Yard");
    FinancialDocument deposit, discharge, commission;
    if (!faceOf<HealthVault>(db).admitWardPatientWithDeposit("", stay, "M-Pesa", &deposit, nullptr)
        || !faceOf<HealthVault>(db).dischargeWardPatientAndClearBill("", stay.id, 4, 24000, 8000, "Attending Clinician",
                                                                     "insurer_invoice", "", &discharge, nullptr)
        || !faceOf<AgroVault>(db).registerAuctionConsignmentLot("", lot, nullptr)
        || !faceOf<AgroVault>(db).knockDownHammerAndSettleLot("", lot.id, "Winning Floor Bidder", 575000, "M-Pesa",
                                                              &commission, nullptr))
        return {};
    return {deposit.doc_number, discharge.doc_number, commission.doc_number};
}

// A payment certificate, a quarry load with its cess line and a colocation month short of its SLA.
QStringList issueInvoicedContractDocuments(VaultDatabase& db)
{
    BuildingContractorIpcCert ipc;
    ipc.client_employer_name = QStringLiteral("Kilimani Heights Ltd");
    ipc.qs_certifier_name_and_reg = QStringLiteral("QS A. Otieno · BORAQS 1187");
    QuarryAggregateDispatchTicket load;
    load.contractor_client_name = QStringLiteral("Thika Road Builders");
    load.weighbridge_cert_ref = QStringLiteral("WM-2026-88");
    ColocationDataCenterLease month;
    month.enterprise_tenant_name = QStringLiteral("Savanna Pay");
    month.measured_uptime_percent = 99.90;
    FinancialDocument certificate, dispatch, lease;
    if (!faceOf<ConstructionVault>(db).certifyAndInvoiceBuildingIpc("", ipc, true, &certificate, nullptr)
        || !faceOf<ConstructionVault>(db).weighAndInvoiceQuarryDispatch("", load, true, &dispatch, nullptr)
        || !faceOf<EnergyVault>(db).billColocationRackAndSlaUptime("", month, &lease, nullptr))
        return {};
    return {certificate.doc_number, dispatch.doc_number, lease.doc_number};
}

// A day at the counter desks: a lodge folio of three lines, a charging session with its kWh and
// idle lines, a tow billed to the insurer and a donor's gift; the four documents' numbers.
QStringList issueCounterDocuments(VaultDatabase& db)
{
    SafariLodgeGuestFolio folio;
    folio.guest_name_and_origin = QStringLiteral("The Okafor Family · Lagos");
    EvChargingStationSession session;
    session.driver_or_fleet_rfid_tag = QStringLiteral("RFID-0042 · KDA 118X");
    RoadsideTowRecoveryDispatch tow;
    tow.vehicle_owner_or_insurer = QStringLiteral("Jubilee Insurance Rescue");
    ChurchNgoDonorLedgerEntry gift;
    gift.donor_or_member_name = QStringLiteral("Mary Njeri");
    gift.tax_exempt_cert_ref = QStringLiteral("KRA-EX-2026-0311");
    FinancialDocument folioReceipt, chargeReceipt, towInvoice, giftReceipt;
    if (!faceOf<HospitalityVault>(db).settleSafariLodgeFolio("", folio, "M-Pesa", &folioReceipt, nullptr)
        || !faceOf<EnergyVault>(db).settleEvChargingSession("", session, "M-Pesa", &chargeReceipt, nullptr)
        || !faceOf<TransportVault>(db).dispatchAndBillTowRecovery("", tow, "M-Pesa", &towInvoice, nullptr)
        || !faceOf<ConstructionVault>(db).recordDonorContributionOrPledge("", gift, "M-Pesa", &giftReceipt, nullptr))
        return {};
    return {folioReceipt.doc_number, chargeReceipt.doc_number, towInvoice.doc_number, giftReceipt.doc_number};
}

// A day of the service jobs paid at once, each checked and signed off: a rug, a tee group, a
// studio session, a sign of 0.2 sqm, a lift contract of four units and a drone mission; the
// studio, lift and sign receipts' numbers.
QStringList issueReceiptedServiceDocuments(VaultDatabase& db)
{
    CarpetRugCleaningTicket rug;
    rug.client_name_and_phone = QStringLiteral("Achieng Otieno · 0722 410 118"), rug.pre_wash_inspection_signed = true;
    GolfCountryClubTeeBooking tee;
    tee.member_or_guest_name = QStringLiteral("Karen Country Club Fourball"), tee.handicap_card_verified = true;
    MusicStudioSessionBooking session;
    session.artist_or_podcast_client = QStringLiteral("Sauti Sol Podcast");
    SignageLedFabOrder sign;
    sign.brand_or_client_name = QStringLiteral("Java House Westlands");
    sign.sign_area_sq_meters = 0.2, sign.structural_wind_and_elec_signed = true;
    sign.engineer_cert_ref = QStringLiteral("Eng. P. Mwangi · EBK-A2210");
    ElevatorLiftAmcContract lifts;
    lifts.building_or_tower_name = QStringLiteral("Britam Tower");
    lifts.safety_brakes_and_interlock_passed = true;
    lifts.dosh_inspection_cert_ref = QStringLiteral("DOSH-LIFT-2026-0412");
    AgriDroneSprayMission mission;
    mission.estate_or_farm_client = QStringLiteral("Nakuru Wheat Estates");
    mission.airspace_cleared = true, mission.kcaa_rpa_pilot_license_ref = QStringLiteral("KCAA-RPA-2026-077");
    FinancialDocument studioReceipt, signReceipt, liftReceipt;
    if (!faceOf<HospitalityVault>(db).intakeVerifyAndBillCarpetRug("", rug, true, "", nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).checkInAndBillGolfTeeTime("", tee, true, "Card", nullptr, nullptr)
        || !faceOf<HospitalityVault>(db).bookAndBillMusicStudioSession("", session, "", &studioReceipt, nullptr)
        || !faceOf<ServicesVault>(db).certifyAndBillSignageOrder("", sign, true, "", &signReceipt, nullptr)
        || !faceOf<ConstructionVault>(db).inspectDoshAndBillLiftAmc("", lifts, true, "Bank Transfer", &liftReceipt,
                                                                    nullptr)
        || !faceOf<AgroVault>(db).verifyRpaAndBillDroneMission("", mission, true, "", nullptr, nullptr))
        return {};
    return {studioReceipt.doc_number, liftReceipt.doc_number, signReceipt.doc_number};
}

// An autoclave lot of 420 kg at 165 and a print run of 50 cartons (billed as 100) invoiced, and a
// vehicle sold net of its trade-in on a receipt.
QStringList issueGatedServiceDocuments(VaultDatabase& db)
{
    BiomedicalWasteAutoclaveLot lot;
    lot.hospital_or_clinic_client = QStringLiteral("Kenyatta National Hospital");
    lot.autoclave_spore_test_passed = true, lot.nema_bio_destruction_cert_ref = QStringLiteral("NEMA-BIOWST-2026-117");
    CarDealershipSalesDeal deal;
    deal.buyer_name_and_id = QStringLiteral("Wanjiru Kamau · ID 28411907");
    deal.ntsa_tims_logbook_verified = true, deal.chassis_inspection_cert_ref = QStringLiteral("NTSA-TIMS-2026-4410");
    PackagingPrintRunOrder run;
    run.fmcg_brand_client = QStringLiteral("Kakuzi Avocado Exports");
    run.carton_units_ordered = 50, run.unit_print_price = 10, run.flexo_plate_and_die_setup_fee = 0;
    run.food_grade_migration_qc_passed = true, run.brc_kebs_packaging_cert_ref = QStringLiteral("KEBS-FOODPKG-2026-233");
    FinancialDocument wasteInvoice, dealReceipt, runInvoice;
    if (!faceOf<HealthVault>(db).verifySporeTestAndInvoiceBioWaste("", lot, true, &wasteInvoice, nullptr)
        || !faceOf<TransportVault>(db).verifyNtsaAndReleaseVehicleDeal("", deal, true, "", &dealReceipt, nullptr)
        || !faceOf<HealthVault>(db).verifyFoodGradeAndInvoicePrintRun("", run, true, &runInvoice, nullptr))
        return {};
    return {wasteInvoice.doc_number, dealReceipt.doc_number, runInvoice.doc_number};
}

// A day of the trades and site services, each signed off: a vessel's bunkers and stores paid by
// bank transfer (no method named), a pipeline's 32 weld joints and a plaza's design milestone
// invoiced; the three documents' numbers.
QStringList issueTradeJobDocuments(VaultDatabase& db)
{
    MarineShipBunkeringOrder bunkers;
    bunkers.vessel_name_and_imo = QStringLiteral("MV Kilindini Star · IMO 9412875");
    bunkers.master_bdn_signed_and_kpa_cleared = true;
    bunkers.kpa_bunker_clearance_ref = QStringLiteral("KPA-BDN-2026-3308");
    IndustrialWeldingNdtOrder welds;
    welds.epc_contractor_client = QStringLiteral("Rift Valley EPC Contractors");
    welds.level_two_ndt_passed = true, welds.asme_ndt_inspector_ref = QStringLiteral("ASNT-L2-UT/RT-2026-412");
    ArchitecturalDesignMilestone design;
    design.developer_client_name = QStringLiteral("Upper Hill Plaza Developers");
    design.nca_county_drawings_approved = true;
    design.boraqs_architect_stamp_ref = QStringLiteral("Arch. W. Kamau · BORAQS-A1092");
    FinancialDocument bunkerReceipt, weldInvoice, designInvoice;
    if (!faceOf<TransportVault>(db).signBdnAndBillShipBunkering("", bunkers, true, "", &bunkerReceipt, nullptr)
        || !faceOf<ConstructionVault>(db).verifyNdtAndInvoiceWeldOrder("", welds, true, &weldInvoice, nullptr)
        || !faceOf<ConstructionVault>(db).approveBoraqsAndInvoiceDesign("", design, true, &designInvoice, nullptr))
        return {};
    return {bunkerReceipt.doc_number, weldInvoice.doc_number, designInvoice.doc_number};
}

// A clinic's day of split plans, each enrolled with the desk's method: a physiotherapy plan (its
// co-pay receipt and its claim invoice), a scan and a therapy plan covered at 120 % (claims only).
QStringList issueSplitPlanDocuments(VaultDatabase& db)
{
    PhysioRehabCarePlan plan;
    plan.patient_name_and_diagnosis = QStringLiteral("Achieng Otieno · ACL Reconstruction Rehab");
    DiagnosticRadiologyOrder scan;
    scan.patient_and_modality = QStringLiteral("Juma Hassan · MRI Lumbar Spine with Contrast");
    PediatricTherapyIepPlan iep;
    iep.child_and_therapy_track = QStringLiteral("Baraka Mwangi (6) · Speech & Language");
    iep.insurer_coverage_percent = 120;
    FinancialDocument copay, claim, scanClaim, iepClaim;
    if (!faceOf<HealthVault>(db).enrollPhysioCarePlanAndSplitBill("", plan, "M-Pesa", &copay, &claim, nullptr)
        || !faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim("", scan, "M-Pesa", nullptr, &scanClaim, nullptr)
        || !faceOf<HealthVault>(db).enrollPediatricIepAndSplitBill("", iep, "M-Pesa", nullptr, &iepClaim, nullptr))
        return {};
    return {copay.doc_number, claim.doc_number, scanClaim.doc_number, iepClaim.doc_number};
}

// A day of signed-off projects and sessions, as the desks send them: three dialysis sessions paid
// by M-Pesa (no method named), a safari charter paid by bank transfer and a greenhouse's drip
// system of 0.1 acres invoiced at a quarter acre; the three documents' numbers.
QStringList issueSignedOffDocuments(VaultDatabase& db)
{
    DialysisInfusionSessionJob session;
    session.patient_or_medical_panel_name = QStringLiteral("Amina Wekesa · NHIF Renal Panel");
    session.specialist_rx_and_vitals_cleared = true;
    session.nephrologist_rx_ref = QStringLiteral("KMPDC-NEPH-RX-2026-117");
    CharterAviationFlightJob flight;
    flight.passenger_or_safari_operator = QStringLiteral("Mara Plains Safaris");
    flight.kcaa_release_to_service_signed = true;
    flight.kcaa_crs_and_flight_plan_ref = QStringLiteral("KCAA-CRS-5YBSK-2026-388");
    PrecisionDripIrrigationProject drip;
    drip.farm_or_greenhouse_client = QStringLiteral("Naivasha Rose Greenhouses");
    drip.irrigated_acres = 0.1, drip.agronomist_handover_signed = true;
    FinancialDocument sessionReceipt, flightReceipt, dripInvoice;
    if (!faceOf<HealthVault>(db).verifyRxVitalsAndBillTherapySession("", session, true, "", &sessionReceipt, nullptr)
        || !faceOf<TransportVault>(db).clearKcaaAndBillCharterFlight("", flight, true, "", &flightReceipt, nullptr)
        || !faceOf<AgroVault>(db).verifyUniformityAndInvoiceIrrigation("", drip, true, &dripInvoice, nullptr))
        return {};
    return {sessionReceipt.doc_number, flightReceipt.doc_number, dripInvoice.doc_number};
}

// Three spans stressed and load-tested for the highway authority, invoiced; a fill suite's sixteen
// HEPA filters validated and paid by bank transfer (no method named); the two documents' numbers.
QStringList issueSpanAndCleanroomDocuments(VaultDatabase& db)
{
    BridgePostTensionSpanJob span;
    span.highway_authority_or_epc_client = QStringLiteral("Kenya National Highways Authority");
    span.load_deflection_and_kenha_signed = true;
    span.kenha_resident_engineer_ref = QStringLiteral("KENHA-BRG-LDT-2026-718");
    CleanroomHepaValidationJob suite;
    suite.pharma_or_semicon_facility_client = QStringLiteral("Athi River Sterile Pharma");
    suite.iso14644_validator_cert_ref = QStringLiteral("ISO14644-CL7-HEPA-2026-294");
    FinancialDocument spanInvoice, suiteReceipt;
    if (!faceOf<ConstructionVault>(db).verifyDeflectionAndInvoiceBridge("", span, true, &spanInvoice, nullptr)
        || !faceOf<HealthVault>(db).verifyParticleCountAndBillCleanroom("", suite, true, "", &suiteReceipt, nullptr))
        return {};
    return {spanInvoice.doc_number, suiteReceipt.doc_number};
}

// A county road section paved and compacted to 98.6 % of MDD, invoiced unpaid, and a substation
// transformer's oil filtered and tested at 68.5 kV, paid by bank transfer (no method named); the
// two documents' numbers.
QStringList issueMeasuredSiteDocuments(VaultDatabase& db)
{
    AsphaltRoadPavingSection road;
    road.authority_or_main_contractor = QStringLiteral("Kiambu County Roads Department");
    road.resident_engineer_sign_off_ref = QStringLiteral("KENHA-RE-COMP-2026-612");
    HvTransformerServiceJob transformer;
    transformer.utility_or_industrial_substation = QStringLiteral("Athi River Cement Substation");
    transformer.epra_substation_sign_off_ref = QStringLiteral("EPRA-HV-BDV-2026-441");
    FinancialDocument roadInvoice, transformerReceipt;
    if (!faceOf<ConstructionVault>(db).verifyCompactionAndInvoiceAsphalt("", road, true, &roadInvoice, nullptr)
        || !faceOf<AgroVault>(db).verifyBdvAndBillHvTransformer("", transformer, true, "", &transformerReceipt,
                                                                nullptr))
        return {};
    return {roadInvoice.doc_number, transformerReceipt.doc_number};
}

// A day of the jobs billed by a quantity at a rate plus a fee, each signed off: an estate's
// borehole of 220 m and a chain's 500 cases invoiced, a ranch's herd receipted (no method named);
// the three documents' numbers.
QStringList issueRateAndFeeDocuments(VaultDatabase& db)
{
    BoreholeDrillingProject borehole;
    borehole.estate_or_farm_client = QStringLiteral("Naivasha Flower Estate");
    borehole.wra_permit_and_yield_log_verified = true;
    borehole.wra_permit_number = QStringLiteral("WRA-DRL-NKR-2026-512");
    BottledWaterFillingBatch water;
    water.distributor_or_retail_chain = QStringLiteral("Rift Valley Distributors");
    water.kebs_batch_lab_cert_ref = QStringLiteral("KEBS-SM-WTR-2026-9031");
    LivestockVetVaccinationJob herd;
    herd.ranch_or_dairy_farm_client = QStringLiteral("Laikipia Dairy Ranch");
    herd.cold_chain_vial_verified = true;
    herd.kvb_vet_license_ref = QStringLiteral("KVB-VET-DR-2026-1207");
    FinancialDocument boreholeInvoice, waterInvoice, herdReceipt;
    if (!faceOf<EnergyVault>(db).verifyWraAndInvoiceBorehole("", borehole, true, &boreholeInvoice, nullptr)
        || !faceOf<HealthVault>(db).verifyMicrobialZeroAndInvoiceWater("", water, true, &waterInvoice, nullptr)
        || !faceOf<AgroVault>(db).verifyKvbAndBillLivestockVet("", herd, true, "", &herdReceipt, nullptr))
        return {};
    return {boreholeInvoice.doc_number, waterInvoice.doc_number, herdReceipt.doc_number};
}

// A laboratory's PCR batch released by its pathologist and paid by M-Pesa as the desk pays it, and
// a berth dredged to 15.2 m under the hydrographer's sign-off invoiced; the two documents' numbers.
QStringList issueTemplateBillDocuments(VaultDatabase& db)
{
    PathologyPcrLabBatch batch;
    batch.hospital_or_referral_clinic = QStringLiteral("Lakeview Referral Hospital");
    batch.iso15189_control_and_path_signed = true;
    batch.consultant_pathologist_ref = QStringLiteral("Dr. A. Njoroge · KMPDC-PATH-0412");
    MarineDredgingPilingJob berth;
    berth.port_authority_or_terminal_client = QStringLiteral("Coastline Terminal Operators");
    berth.kpa_hydrographer_cert_ref = QStringLiteral("HYD-SURV-2026-118");
    FinancialDocument pcrReceipt, dredgingInvoice;
    if (!faceOf<HealthVault>(db).verifyIso15189AndBillPcrBatch("", batch, true, "M-Pesa", &pcrReceipt, nullptr)
        || !faceOf<TransportVault>(db).verifyBathymetryAndInvoiceDredging("", berth, true, &dredgingInvoice, nullptr))
        return {};
    return {pcrReceipt.doc_number, dredgingInvoice.doc_number};
}

// A day of the energy and rail workshops, each signed off: four turbines serviced and paid by bank
// transfer (no method named), four wavelengths leased at 0.20 dB/km and a locomotive entered with no
// axles, invoiced; the three documents' numbers.
QStringList issueWorkshopJobDocuments(VaultDatabase& db)
{
    WindTurbineMaintenanceJob turbines;
    turbines.wind_farm_operator_client = QStringLiteral("Lake Basin Wind Power");
    turbines.gwo_safety_and_torque_cal_signed = true;
    turbines.gwo_lead_technician_cert_ref = QStringLiteral("GWO-TRQ-LBW-2026-041");
    SubseaCableWavelengthLease lease;
    lease.carrier_or_hyperscaler_client = QStringLiteral("Coastal Carrier Networks");
    lease.otdr_attenuation_db_per_km = 0.2;
    lease.cak_landing_station_cert_ref = QStringLiteral("CAK-CLS-OTDR-2026-304");
    RailwayLocomotiveOverhaulJob loco;
    loco.rail_operator_or_freight_client = QStringLiteral("Inland Freight Rail");
    loco.axles_overhauled = 0;
    loco.ultrasonic_ndt_and_krc_signed = true;
    loco.krc_rolling_stock_inspector_ref = QStringLiteral("KRC-NDT-LOCO-2026-225");
    FinancialDocument turbineReceipt, leaseInvoice, locoInvoice;
    if (!faceOf<EnergyVault>(db).verifyGwoTorqueAndBillTurbine("", turbines, true, "", &turbineReceipt, nullptr)
        || !faceOf<ServicesVault>(db).verifyOtdrAndInvoiceSubseaLease("", lease, true, &leaseInvoice, nullptr)
        || !faceOf<TransportVault>(db).verifyUltrasonicAndInvoiceLoco("", loco, true, &locoInvoice, nullptr))
        return {};
    return {turbineReceipt.doc_number, leaseInvoice.doc_number, locoInvoice.doc_number};
}

using IssueDay = std::function<QStringList(VaultDatabase&)>;

} // namespace

Q_DECLARE_METATYPE(IssueDay)

class TstIndustryDocumentsShots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void documentsAsShown_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<IssueDay>("issue");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("unpaidFilter");
        const QStringList hotel{"deposit-receipt", "checkout-receipt", "readymix-invoice"};
        const QStringList tickets{"laundry-balance-receipt", "banquet-invoice", "rent-roll-invoice"};
        const QStringList splitCover{"dental-copay-receipt", "dental-claim-invoice", "borehole-invoice"};
        const QStringList oneStep{"kwh-vend-receipt", "flower-export-invoice", "container-gate-out-receipt"};
        const QStringList tokens{"vaccination-receipt", "paygo-deposit-receipt", "paygo-token-receipt"};
        const QStringList contracts{"guard-posts-invoice", "royalties-invoice", "plot-transfer-invoice"};
        const QStringList released{"optical-deposit-receipt", "optical-balance-receipt", "cit-run-invoice"};
        const QStringList siteAndLab{"cold-storage-invoice", "fire-safety-invoice", "grain-silo-invoice"};
        const QStringList wardAndAuction{"ward-deposit-receipt", "ward-insurer-invoice", "auction-commission-receipt"};
        const QStringList invoiced{"ipc-certificate-invoice", "quarry-dispatch-invoice", "colocation-invoice"};
        const QStringList counter{"lodge-folio-receipt", "ev-charging-receipt", "insurer-tow-invoice",
                                  "donor-receipt"};
        const QStringList receipted{"studio-session-receipt", "lift-contract-receipt", "signage-receipt"};
        const QStringList gated{"bio-waste-invoice", "vehicle-deal-receipt", "print-run-invoice"};
        const QStringList trades{"ship-bunkering-receipt", "weld-ndt-invoice", "design-milestone-invoice"};
        const QStringList splitPlans{"physio-copay-receipt", "physio-claim-invoice", "radiology-claim-invoice",
                                     "iep-claim-invoice"};
        const QStringList signedOff{"dialysis-session-receipt", "charter-flight-receipt", "drip-irrigation-invoice"};
        const QStringList spanAndCleanroom{"bridge-span-invoice", "cleanroom-receipt"};
        const QStringList measured{"asphalt-paving-invoice", "transformer-service-receipt"};
        const QStringList rateAndFee{"borehole-project-invoice", "filling-batch-invoice", "herd-vaccination-receipt"};
        const QStringList templateBills{"pcr-batch-receipt", "dredging-invoice"};
        const QStringList workshops{"wind-turbine-receipt", "subsea-lease-invoice", "locomotive-invoice"};
        for (const QSize size : {QSize(1360, 860), QSize(1366, 768)}) {
            const QByteArray at = size.width() == 1360 ? "window's own size" : "1366 x 768";
            QTest::newRow("hotel and ready-mix, " + at)
                << size << IssueDay(issueIndustryDocuments) << "industry" << hotel << false;
            QTest::newRow("tickets and the rent roll, " + at)
                << size << IssueDay(issueFamilyDocuments) << "family" << tickets << true;
            QTest::newRow("the dental split and a borehole, " + at)
                << size << IssueDay(issueSplitCoverDocuments) << "split" << splitCover << true;
            QTest::newRow("meter vends, flowers and the container depot, " + at)
                << size << IssueDay(issueOneStepDocuments) << "one-step" << oneStep << true;
            QTest::newRow("a vaccination and a solar kit's tokens, " + at)
                << size << IssueDay(issueTokenDocuments) << "tokens" << tokens << false;
            QTest::newRow("contracts billed by month and plans, " + at)
                << size << IssueDay(issueContractDocuments) << "contracts" << contracts << true;
            QTest::newRow("an optical order and a cash-in-transit run, " + at)
                << size << IssueDay(issueReleasedDocuments) << "released" << released << true;
            QTest::newRow("site and lab jobs, " + at)
                << size << IssueDay(issueSiteAndLabDocuments) << "site-lab" << siteAndLab << true;
            QTest::newRow("a ward stay and an auction lot, " + at)
                << size << IssueDay(issueWardAndAuctionDocuments) << "ward-auction" << wardAndAuction << true;
            QTest::newRow("certificates, dispatches and leases invoiced, " + at)
                << size << IssueDay(issueInvoicedContractDocuments) << "invoiced" << invoiced << true;
            QTest::newRow("counter desks, " + at)
                << size << IssueDay(issueCounterDocuments) << "counter" << counter << true;
            QTest::newRow("service jobs paid at once, " + at)
                << size << IssueDay(issueReceiptedServiceDocuments) << "receipted" << receipted << false;
            QTest::newRow("autoclave lot, vehicle deal and print run, " + at)
                << size << IssueDay(issueGatedServiceDocuments) << "gated" << gated << true;
            QTest::newRow("trades and site services, " + at)
                << size << IssueDay(issueTradeJobDocuments) << "trades" << trades << true;
            QTest::newRow("clinical plans split between two payers, " + at)
                << size << IssueDay(issueSplitPlanDocuments) << "split-plans" << splitPlans << true;
            QTest::newRow("projects and sessions signed off, " + at)
                << size << IssueDay(issueSignedOffDocuments) << "signed-off" << signedOff << true;
            QTest::newRow("a bridge span and a cleanroom validation, " + at)
                << size << IssueDay(issueSpanAndCleanroomDocuments) << "span-cleanroom" << spanAndCleanroom << true;
            QTest::newRow("a paved road section and a transformer service, " + at)
                << size << IssueDay(issueMeasuredSiteDocuments) << "measured-sites" << measured << true;
            QTest::newRow("boreholes, filling batches and herds, " + at)
                << size << IssueDay(issueRateAndFeeDocuments) << "rate-and-fee" << rateAndFee << true;
            QTest::newRow("a PCR batch and a dredging job, " + at)
                << size << IssueDay(issueTemplateBillDocuments) << "template-bills" << templateBills << true;
            QTest::newRow("energy and rail workshops, " + at)
                << size << IssueDay(issueWorkshopJobDocuments) << "workshops" << workshops << true;
        }
    }
    void documentsAsShown()
    {
        QFETCH(QSize, size);
        QFETCH(IssueDay, issue);
        QFETCH(QString, prefix);
        QFETCH(QStringList, names);
        QFETCH(bool, unpaidFilter);
        WindowFixture f;
        QVERIFY(f.openPastTheWizard());
        const QStringList numbers = issue(f.whole());
        QCOMPARE(numbers.size(), names.size());
        MainWindow w(&f.whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(showWindowPage(w, size, QStringLiteral("documents")));
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        QVERIFY(saveShotIfAsked(grabAsShown(&w), prefix + "-documents-" + suffix));
        QCOMPARE(firstCutControl(a.documentsPage()), QString());
        if (unpaidFilter) {
            a.documentsPage()->applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
            QTest::qWait(250);
            QVERIFY(saveShotIfAsked(grabAsShown(&w), prefix + "-unpaid-invoices-" + suffix));
            QCOMPARE(firstCutControl(a.documentsPage()), QString());
        }
        QCOMPARE(industryDocumentShots(a.documentsPage(), &f.whole(), numbers, names, suffix), QString());
    }
};

ZUVENIKA_TEST_MAIN(TstIndustryDocumentsShots)
#include "tst_industrydocumentsshots.moc"
