#pragma once
// The industry dialogs built on the dialog builder, a row each, for the harness that runs every one
// of them alike: how its page opens it, its frame, and its own worked values (inputs that pass its
// gate, the toast and row they give, what a client typed alone is refused with). A member issue
// adds its dialogs' rows here.

#include "IndustryDialogDriver.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "store/families/contracts/AmcServiceContract.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
#include "store/families/contracts/UtilitySubMeterReading.h"
#include "store/families/industry/BanquetEventOrderRecord.h"
#include "store/families/industry/CarParkBarrierTicket.h"
#include "store/families/industry/ContainerDepotDemurrageStay.h"
#include "store/families/industry/EventTicketingCampaignLedger.h"
#include "store/families/industry/StudentHostelRoomAllocation.h"
#include "store/families/industry/CarWashBayQueueTicket.h"
#include "store/families/industry/CargoParcelWaybill.h"
#include "store/families/industry/DrivingPracticalLogbookCard.h"
#include "store/families/industry/FuneralParlourCaseRecord.h"
#include "store/families/industry/GymCoworkAccessPass.h"
#include "store/families/industry/HotelGuestRoomFolio.h"
#include "store/families/industry/GrainMillingTollAndBranRun.h"
#include "store/families/industry/LaundryGarmentTicket.h"
#include "store/families/industry/MedicalWardAdmissionStay.h"
#include "store/families/industry/PaygoAssetTokenAccount.h"
#include "store/families/industry/OpticalRefractionLabOrder.h"
#include "store/families/industry/PrepaidSessionPunchPass.h"
#include "store/families/industry/PrintingPressJobEstimate.h"
#include "store/families/industry/QuarryAudiologyVsatJobs.h"
#include "store/families/industry/RegulatedPrescriptionRecord.h"
#include "store/families/industry/ReceiptedServiceJobs.h"
#include "store/families/industry/ReadyMixConcreteBatchTicket.h"
#include "store/families/industry/TailoringMeasurementFittingCard.h"
#include "store/families/industry/WaterKioskAndBowserShiftLog.h"
#include "store/families/industry/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/PrepaidSubMeterTokenVend.h"
#include "store/families/industry/RiderCodRemittanceSheet.h"
#include "store/families/industry/SchoolBooklistBundleQuote.h"
#include "store/families/industry/StudioGearRentalCheckout.h"
#include "store/families/industry/ColdChainTempLog.h"
#include "store/families/industry/ConsignmentInBatch.h"
#include "store/families/industry/DimensionalCutOrderRecord.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
#include "store/VaultDatabase.h"
#include "ui/registers/RegisterDialog.h"

#include <QSize>
#include <QStringList>

#include <initializer_list>

namespace zuvenika::test {

// The three host pages over one store.
struct IndustryPages
{
    PosPage* pos = nullptr;
    InventoryPage* inventory = nullptr;
    DocumentsPage* documents = nullptr;
};

struct BuiltDialog
{
    const char* code;
    void (*open)(IndustryPages&);
    const char* title;
    QSize size;
    std::initializer_list<const char*> headers;
    const char* familyPrefix;
    int (*stored)(VaultDatabase&, const QString& tenant);
    // Worked values: the client typed into the first line edit, the rest entered to pass the gate;
    // the toast title before the record number, the number's prefix and the detail's prefix.
    void (*passing)(QDialog*);
    const char* doneTitle;
    const char* numberPrefix;
    const char* doneDetail;
    // A client typed and nothing else touched: the refusal's title and text (none: nothing the
    // form can take is refused).
    const char* blockedTitle;
    const char* blockedText;
    int moneyColumn; // -1: the dialog shows no money

    // The card under a header (else the compact row): its minimum size is `size`, and its
    // heading starts with `heading`.
    const char* heading = nullptr;
    // Where the toast names the document issued rather than the record: the record's number prefix.
    const char* recordPrefix = nullptr;
    // The client's text after a success: emptied, or kept for the next record of the same client.
    bool keepsClient = false;
    // What follows the client in the second column.
    const char* clientJoin = " \u00B7 ";
    // With no gate to refuse a client typed alone, what makes the store refuse instead.
    void (*refusing)(QDialog*) = nullptr;
    // A card's table rows this high (0: 46) with this column stretched; a guide banner over the
    // card whose title is `heading` (24, 20, 24, 20 about everything) in place of the heading
    // line; a primary button that shows no icon.
    int rowHeight = 0;
    int stretched = 1;
    bool banner = false;
    bool iconless = false;
    // A row action that a record the worked values made offers, and that succeeds on it: its
    // column, its button as shown, the answers to its prompts (as answerPrompts takes them), and
    // whether the cell paints its buttons rather than holding widgets.
    int rowColumn = -1;
    const char* rowButton = nullptr;
    std::initializer_list<const char*> rowAnswers = {};
    bool rowPainted = false;
    // The text inputs after the client (by place, as `inputs` orders them) that a success empties;
    // every other one keeps what was typed.
    std::initializer_list<int> clearedInputs = {};
    // The client as the store keeps it (none: as typed, trimmed).
    const char* clientShown = nullptr;
    // What a write over a stored list that cannot be read says, for a family that gives no text
    // of its own (none: the frame's text naming the list).
    const char* unreadableText = nullptr;
    // A card that opens at `size` as a starting size the user may shrink, not as its minimum.
    bool starting = false;
};


template <typename R>
int countOf(std::vector<R> (VaultDatabase::*get)(const QString&) const, VaultDatabase& db, const QString& tenant)
{
    return int((db.*get)(tenant).size());
}

inline void typeClient(QDialog* d)
{
    inputs<QLineEdit>(d)[0]->setText(QStringLiteral("  Harness Client Ltd  "));
}

inline const BuiltDialog kBuiltDialogs[] = {
    {"AUD-HRG", [](IndustryPages& p) { p.pos->openAudiologyHearingAidDialog(); },
     "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", {1040, 600},
     {"Order #", "Patient & Hearing-Aid Spec", "Audiologist Ref", "Aids + REM Fee", "Receipt #"},
     "audiology_hearing_aid_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getAudiologyHearingAidOrders, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-AUD-CLIN-2026-418"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Hearing Aids Dispensed \u2014 ", "AUD-HRG-", "Receipt RCP-", "Audiology Calibration Gate Blocked",
     "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist sign-off are "
     "required before dispensing.", 3},
    {"SAT-LNK", [](IndustryPages& p) { p.pos->openVsatSatelliteLinkDialog(); },
     "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", {1040, 600},
     {"Link #", "Client & VSAT/LEO Spec", "RF Margin", "Install + CAK Fee", "Receipt #"},
     "vsat_satellite_backhaul_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getVsatSatelliteBackhaulJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-VSAT-RF-2026-774"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(8.4);
     },
     "VSAT Link Commissioned \u2014 ", "SAT-LNK-", "Receipt RCP-", "Not Measured",
     "Enter the measured RF Link Margin; nothing was saved.", 3},
    {"RMX-CUB", [](IndustryPages& p) { p.inventory->openReadyMixConcreteDialog(); },
     "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)", {980, 600},
     {"Ticket #", "Project Site & Mix Grade", "Slump & Volume", "Total Pour Value", "Tax Invoice"},
     "readymix_concrete_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getReadyMixConcreteTickets, db, t); },
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[0]->setValue(95); }, "Mixer Dispatched \u2014 ", "RMX-CUB-",
     "Invoice INV-", "Not Measured", "Enter the measured Slump (mm); nothing was saved.", 3},
    {"MNR-BLS", [](IndustryPages& p) { p.documents->openQuarryMiningBlastDialog(); },
     "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", {1040, 600},
     {"Blast #", "Operator & Emulsion Charge", "Seismo PPV", "Blast + Drill Fee", "Invoice #"},
     "quarry_blasting_operation_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getQuarryBlastingOperationJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("MIN-EXP-BLST-2026-309"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(7.8);
     },
     "Blast Cleared \u2014 ", "MNR-BLS-", "Invoice INV-", "Not Measured",
     "Enter the measured Peak Vibration; nothing was saved.", 3},
    {"MTR", [](IndustryPages& p) { p.documents->openUtilitySubMetersDialog(); },
     "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", {940, 630},
     {"Reading #", "Sub-Tenant / Stall", "Prev \u2192 Current (Units)", "Tariff + Standing Charge", "Total Billed & Invoice"},
     "utility_sub_meters_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getUtilitySubMeterReadings, db, t); },
     [](QDialog*) {}, "Metered Invoice Issued \u2014 ", "INV-", "Harness Client Ltd \u00B7 KES ",
     "Meter Billing Blocked",
     "Enter sub-tenant/stall name and ensure current meter reading is >= previous reading.", 4,
     "Plaza Stalls, Sub-Tenants & Cold-Storage Sub-Meters", "MTR-", true, " (electricity_kwh)",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1100); }},
    {"CLM-INS", [](IndustryPages& p) { p.pos->openInsuranceSplitClaimsDialog(); },
     "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", {960, 640},
     {"Claim #", "Member & Insurer Panel", "Gross Bill", "Client Co-Pay", "Insurer Claim Receivable", "Status / Settle"},
     "insurance_split_claims_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getInsuranceSplitClaims, db, t); },
     [](QDialog*) {}, "Split Claim Billed \u2014 ", "CLM-INS-", "Co-Pay RCP-", "Split Claim Blocked",
     "Gross bill must be positive and client co-pay cannot exceed gross bill.", 2,
     "Split Clinic / Optical / Pharmacy / Auto-Body Bill", nullptr, true, " \u00B7 ",
     [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(9000); }, 48, 1, false, false, 5, "Settle Panel EFT",
     {"EFT-HARNESS-1"}, false, {1, 2}},
    {"RX-DISP", [](IndustryPages& p) { p.pos->openRegulatedPrescriptionsDialog(); },
     "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", {940, 620},
     {"Rx / Permit #", "Patient & Prescriber", "Dosage / Diopter / Permit Spec", "Refills Remaining", "Action"},
     "regulated_prescriptions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getRegulatedPrescriptions, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->setText(QStringLiteral("Dr. KMPDC-4421"));
         inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->setText(QStringLiteral("Amoxicillin 500mg"));
     },
     "Dispense Logged \u2014 ", "RX-DISP-", "Harness Client Ltd", "Rx Compliance Blocked",
     "Enter patient/buyer name and prescription dosage, diopter spec, or agro-permit details.", -1,
     "Pharmacy Prescriptions (Rx), Optical Diopters & Restricted Permits", nullptr, false, "\n", nullptr, 46, 2, true,
     false, 4, "Dispense Refill", {}, false, {1}},
    {"LND-TAG", [](IndustryPages& p) { p.pos->openLaundryGarmentTicketsDialog(); },
     "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", {960, 640},
     {"Tag #", "Customer & Garments", "Conveyor Rack", "Total & Deposit", "Pickup Balance", "Status / Action"},
     "laundry_garment_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getLaundryGarmentTickets, db, t); },
     [](QDialog* d) { inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("3 Shirts")); },
     "Garment Tag Issued \u2014 ", "LND-TAG-", "Rack RACK-A12 \u00B7 RCP-", "Laundry Intake Blocked",
     "Enter customer name, garment items summary, and total cleaning/alteration charge.", 4,
     "Laundry, Dry-Cleaning & Garment Rack Tracker", nullptr, false, "\n", nullptr, 48, 1, true, false, 5,
     "Hang Ready", {}, false, {1}},
    {"WB-CGO", [](IndustryPages& p) { p.pos->openCargoParcelWaybillsDialog(); },
     "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", {960, 630},
     {"Waybill #", "Sender \u2192 Receiver (Hub)", "Actual vs Volumetric", "Chargeable kg", "Freight Paid",
      "Status / Action"},
     "cargo_parcel_waybills_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getCargoParcelWaybills, db, t); },
     [](QDialog* d) { inputShowing(d, "Receiver Name *")->setText(QStringLiteral("Halima Said")); },
     "Waybill Dispatched \u2014 ", "WB-CGO-", "Receipt RCP-", "Waybill Blocked",
     "Enter parcel sender name and receiver name.", 4, "Cargo Parcel Waybill Manifest", nullptr, false,
     " \u2192 ", nullptr, 48, 1, false, false, 5, "Mark Arrived", {}, false, {1}},
    {"EVT-BEO", [](IndustryPages& p) { p.pos->openBanquetEventOrdersDialog(); },
     "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", {960, 630},
     {"BEO #", "Client & Event", "PAX & Package", "Grand Total", "Balance Due", "Action"}, "banquet_event_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getBanquetEventOrders, db, t); },
     [](QDialog*) {}, "Banquet Booked \u2014 ", "EVT-BEO-", "Invoice INV-", "BEO Blocked",
     "Enter event client/organization name and banquet/conference title.", 3, "Banquet Event Orders (BEO)",
     nullptr, false, "\n", [](QDialog* d) { inputShowing(d, "Event Title *")->clear(); }, 48, 1, false, false, 5,
     "Settle Event"},
    {"CAR-WSH", [](IndustryPages& p) { p.pos->openCarWashBayQueueDialog(); },
     "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", {1000, 640},
     {"Ticket #", "Plate & Bay", "Wash Package & Crew", "Price / Crew Split", "Status", "Checkout"},
     "car_wash_bay_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getCarWashBayTickets, db, t); },
     [](QDialog*) {}, "Vehicle Queued \u2014 ", "CAR-WSH-", "HARNESS CLIENT LTD -> Bay 1", nullptr, nullptr, 3,
     "Car Wash Bay Queue & Crew Commission Split", nullptr, false, " (", nullptr, 44, 2, true, false, 5,
     "Complete & Pay", {}, false, {}, "HARNESS CLIENT LTD"},
    {"SPA-PKG", [](IndustryPages& p) { p.pos->openPrepaidSpaPunchPassDialog(); },
     "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", {1000, 640},
     {"Pass #", "Client & Package", "Punched / Total", "Pack Value (Per Visit)", "Status", "Punch Visit"},
     "prepaid_session_punch_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getPrepaidSessionPunchPasses, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)")->setText(QStringLiteral("Laser Pack"));
     },
     "Punch-Pass Issued \u2014 ", "SPA-PKG-", "Deferred Receipt RCP-", "Punch-Pass Blocked",
     "Enter client name, treatment package title, session count, and package price.", 3,
     "Prepaid Multi-Session Treatment Bundles", nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 5,
     "Punch 1 Visit", {}, false, {1}},
    {"MRT-CAS", [](IndustryPages& p) { p.pos->openFuneralParlourCasesDialog(); },
     "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)", {1020, 640},
     {"Case #", "Deceased & Next-of-Kin", "Total Bill", "Family Paid", "Balance / Gate", "Action"},
     "funeral_parlour_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getFuneralParlourCases, db, t); },
     [](QDialog* d) { inputShowing(d, "Next-of-Kin Name")->setText(QStringLiteral("Grace Wanjiku")); },
     "Case Admitted \u2014 ", "MRT-CAS-", "Harness Client Ltd", "Admission Blocked",
     "Enter deceased full name and next-of-kin contact.", 2, "Cold-Room Preservation Days", nullptr, false,
     " (NOK: ", nullptr, 44, 1, false, true, 5, "Add Contribution", {"1000"}, false, {1}},
    {"TLR-FIT", [](IndustryPages& p) { p.pos->openTailoringFittingCardsDialog(); },
     "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", {1020, 640},
     {"Card #", "Client & Garment", "Measurements & Fabric", "Price / Balance", "Status", "Action"},
     "tailoring_fitting_cards_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getTailoringFittingCards, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. 3-Piece Wedding Suit / Kitenge Dress")->setText(QStringLiteral("Kitenge Dress"));
         inputShowing(d, "e.g. Chest 42, Waist 34, Sleeve 25, Length 31")->setText(QStringLiteral("Bust 36"));
     },
     "Fitting Card Saved \u2014 ", "TLR-FIT-", "Harness Client Ltd", "Fitting Card Blocked",
     "Enter client name, garment description, and agreed tailoring price.", 3,
     "Tailoring, Bespoke Apparel & Fitting Measurement Cards", nullptr, false, " \u2014 ", nullptr, 44, 1, true,
     false, 5, "Ready Fit", {}, false, {1, 2}},
    {"PAYG-SOL", [](IndustryPages& p) { p.pos->openPaygoSolarTokenDialog(); },
     "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", {1020, 640},
     {"Account #", "Customer & Device", "Paid / Contract", "Unlocked Until", "Latest Token", "Top-Up"},
     "paygo_asset_accounts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getPaygoAssetAccounts, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Solar / Pump Serial (e.g. SOL-200W-4419)")->setText(QStringLiteral("SOL-200W-4419"));
     },
     "PAYGO Enrolled \u2014 ", "PAYG-SOL-", "TOK-", "PAYGO Blocked",
     "Enter customer name, solar/PAYGO device serial, and contract price.", 2,
     "PAYGO Solar & Irrigation Device Financing", nullptr, false, " (", nullptr, 44, 1, false, true, 5,
     "Pay & Mint Token", {"1000"}, false, {1}},
    {"DRV-LOG", [](IndustryPages& p) { p.pos->openDrivingLogbookCardsDialog(); },
     "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", {1020, 640},
     {"Logbook #", "Learner & Class", "Lessons Done", "Tuition Paid / Total", "Exam Gate", "Action"},
     "driving_practical_logbooks_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getDrivingPracticalLogbooks, db, t); },
     [](QDialog*) {}, "Learner Enrolled \u2014 ", "DRV-LOG-", "Harness Client Ltd", nullptr, nullptr, 3,
     "Learner Practical Lesson Hours", nullptr, false, " (", nullptr, 44, 1, false, true, 5, "+5 Lessons"},
    // No field is emptied: the next shift starts from the same kiosk and readings.
    {"WTR-KSK", [](IndustryPages& p) { p.pos->openWaterKioskBowserDialog(); },
     "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", {980, 620},
     {"Shift #", "Kiosk / Tap", "Total m\u00B3 (Jerrycans + Bowser)", "Expected / Remitted", "Receipt"},
     "water_kiosk_shift_logs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getWaterKioskShiftLogs, db, t); },
     [](QDialog*) {}, "Shift Reconciled \u2014 ", "WTR-KSK-", "Receipt RCP-", "Water Shift Blocked",
     "Closing borehole meter (m\u00B3) must exceed opening meter.", 3, "20L Kiosk Jerrycan Meter Ticks", nullptr, true,
     "", [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(1200); }, 42, 1, false, true},
    // Opened at its own size with no header: the compact shape's checks. A client typed alone is
    // a member enrolled; only an empty name is refused.
    {"GYM-ACC", [](IndustryPages& p) { p.pos->openGymCoworkPassesDialog(); },
     "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", {980, 600},
     {"Pass #", "Member & Locker", "Expiry Date", "Fee + Deposit", "Turnstile Gate", "Actions"},
     "gym_cowork_access_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getGymCoworkAccessPasses, db, t); },
     [](QDialog*) {}, "Access Pass Enrolled \u2014 ", "GYM-ACC-", "Receipt RCP-", nullptr, nullptr, 3, nullptr,
     nullptr, false, " \u00B7 Locker ", nullptr, 46, 1, false, true, 5, "Freeze +7d"},
    // The grade list is the first text; its payable total has a floor, so a grade alone passes.
    {"BKL-TRM", [](IndustryPages& p) { p.pos->openSchoolBooklistQuotesDialog(); },
     "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", {980, 620},
     {"Ref #", "Grade List & Parent", "Items Coverage", "Selected Amount", "Convert"}, "school_booklist_quotes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getSchoolBooklistQuotes, db, t); },
     [](QDialog* d) { inputShowing(d, "Parent / Student Full Name")->setText(QStringLiteral("Amina Otieno")); },
     "Booklist Quoted \u2014 ", "BKL-TRM-", "Harness Client Ltd", nullptr, nullptr, 3,
     "School Booklists & Uniform Bundle Quotations", nullptr, false, " \u2014 ", nullptr, 44, 1, true, false, 4,
     "Convert -> Receipt", {}, false, {1}},
    {"PRT-EST", [](IndustryPages& p) { p.pos->openPrintingPressEstimatorDialog(); },
     "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", {1000, 620},
     {"Est #", "Client & Print Job", "Total Estimate", "Proof Status", "Press Action"}, "printing_press_estimates_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getPrintingPressEstimates, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Print Job (e.g. Outdoor Flex Banner / Glossy Brochures)")
             ->setText(QStringLiteral("Glossy Brochures"));
     },
     "Estimate Saved \u2014 ", "PRT-EST-", "Glossy Brochures", "Estimate Blocked",
     "Enter client name, print/banner job title, and positive pricing.", 2, "Banner Sq.Ft / Offset Run Pricing",
     nullptr, false, " \u2014 ", nullptr, 44, 1, false, true, 4, "Approve Proof", {}, false, {1}},
    {"HTL-FOL", [](IndustryPages& p) { p.pos->openHotelRoomFoliosDialog(); },
     "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", {1020, 650},
     {"Folio #", "Room & Guest", "Nights \u00D7 Tariff", "Room Service", "Gross / Balance Due", "Folio Actions"},
     "hotel_room_folios_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getHotelRoomFolios, db, t); },
     [](QDialog* d) { inputShowing(d, "Guest Full Name")->setText(QStringLiteral("Akinyi Otieno")); },
     "Guest Checked In \u2014 ", "HTL-FOL-", "HARNESS CLIENT LTD \u00B7 Deposit Receipt RCP-", "Check-In Blocked",
     "Enter room number, guest full name, and nightly room tariff.", 3, "Hotel & Guest-House Room Folios", nullptr,
     false, " \u2014 ", nullptr, 44, 1, true, false, 5, "+1 Night / Charge", {"500"}, true, {1, 2},
     "HARNESS CLIENT LTD"},
    {"OUT", [](IndustryPages& p) { p.pos->openExternalOutworkDialog(); },
     "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", {940, 640},
     {"Outwork #", "Customer & Specialist Lab", "Work Description", "Cost / Price / Margin", "Status & Bill", "Actions"},
     "external_outwork_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getExternalOutworkOrders, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)")
             ->setText(QStringLiteral("Crankshaft Regrind"));
     },
     "Outwork Dispatched \u2014 ", "OUT-", "Precision Optical & Specialist Lab \u00B7 Margin KES ", "Missing Outwork Spec",
     "Describe the item or external lab work.", -1, "External Specialist Lab / Workshop Outwork", nullptr, true,
     "\nLab: ", nullptr, 46, 2, false, true, 5, " Receive & Post Bill", {}, false, {2}, nullptr,
     "The change could not be stored."},
    {"AMC", [](IndustryPages& p) { p.pos->openAmcServiceContractsDialog(); },
     "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", {940, 640},
     {"AMC #", "Client & Covered Assets", "Annual Fee & Invoice", "Preventive Visits", "Next Service Due", "Actions"},
     "amc_service_contracts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getAmcServiceContracts, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)")
             ->setText(QStringLiteral("Cold-Room Chiller"));
     },
     "AMC Enrolled \u2014 ", "AMC-", "Issued Annual Invoice INV-", "Missing AMC Details",
     "Enter client name and covered equipment.", 2, "B2B Annual Maintenance Contracts", nullptr, true, " (", nullptr,
     46, 1, false, false, 5, " Log Preventive Visit", {"Filters cleaned"}, false, {1}, nullptr,
     "The change could not be stored."},
    {"MIL-TOL", [](IndustryPages& p) { p.pos->openGrainMillingTollDialog(); },
     "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", {980, 600},
     {"Run #", "Mode \u00B7 Customer / Batch", "Raw -> Flour + Bran", "Yield %", "Settlement / Stock"},
     "grain_milling_runs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getGrainMillingRuns, db, t); },
     [](QDialog*) {}, "Milling Run Logged \u2014 ", "MIL-TOL-", "Receipt RCP-", "Milling Run Blocked",
     "Combined flour/oil + bran by-product output cannot exceed raw grain input weight.", -1,
     "Posho, Maize Flour & Oil Milling Toll & Yield Ledger", nullptr, false, "",
     // The bran box (the form's fifth field): 76 kg of flour and 20 of bran out of 90 kg of grain.
     [](QDialog* d) { static_cast<RegisterDialog*>(d)->fields().number(4)->setValue(20); }, 46, 1, true, false, -1,
     nullptr, {}, false, {},
     "[TOLL] Harness Client Ltd", nullptr, true},
    {"OPT-LEN", [](IndustryPages& p) { p.pos->openOpticalRefractionLabDialog(); },
     "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", {980, 600},
     {"Order #", "Patient & Rx / PD", "Total Price", "Balance Due", "Lab & Fitting Status", "Action"},
     "optical_refraction_lab_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getOpticalRefractionLabOrders, db, t); },
     [](QDialog*) {}, "Optical Order Opened \u2014 ", "OPT-LEN-", "RCP-", nullptr, nullptr, 2,
     "Optician & Eye Clinic Refraction Rx & Lens Lab", nullptr, false, " \u00B7 ", nullptr, 46, 1, true, false, 5,
     "Verify QC & Dispense", {}, false, {}, nullptr, nullptr, true},
    // The rider is the first text and the merchant the second; both are emptied for the next run.
    {"COD-RDR", [](IndustryPages& p) { p.pos->openRiderCodRemittanceDialog(); },
     "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", {980, 600},
     {"Sheet #", "Rider & Merchant", "Gross COD", "Delivery Fee Receipt", "Net Merchant Payout"},
     "rider_cod_remittances_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getRiderCodRemittances, db, t); },
     [](QDialog* d) { inputShowing(d, "Merchant / Online Store")->setText(QStringLiteral("Kilimall Duka")); },
     "COD Settled \u2014 ", "COD-RDR-", "Fee Receipt RCP-", "COD Reconciliation Blocked",
     "Enter rider name, merchant name, gross COD collected, and valid delivery fee.", 2, nullptr, nullptr, false,
     " -> ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {1}},
    // The meter is the first text and keeps its serial; the unit after it is emptied. The toast's
    // detail is the token itself, which has no fixed start.
    {"KWH-VND", [](IndustryPages& p) { p.pos->openPrepaidKwhTokenVendingDialog(); },
     "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", {980, 600},
     {"Vend #", "Meter & Unit", "Vended kWh", "20-Digit STS Token", "Receipt"}, "prepaid_submeter_vends_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getPrepaidSubMeterTokenVends, db, t); },
     [](QDialog* d) { inputShowing(d, "Tenant / Apartment Unit")->setText(QStringLiteral("Block C Unit 4")); },
     "Token Vended \u2014 ", "KWH-VND-", "", "Token Vend Blocked",
     "Enter meter serial, unit/tenant name, kWh tariff rate, and tendered amount > standing charge.", -1, nullptr,
     nullptr, true, " (", nullptr, 46, 3, false, false, -1, nullptr, {}, false, {1}, "Block C Unit 4"},
    // The ambulance unit starts filled, so a patient typed alone is billed; an emptied unit is refused.
    {"AMB-DSP", [](IndustryPages& p) { p.pos->openAmbulanceDispatchDialog(); },
     "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)", {980, 600},
     {"Dispatch #", "Patient / Insurer & Unit", "Distance & Oxygen", "Total Tariff", "Document"},
     "ambulance_dispatch_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getAmbulanceDispatchCases, db, t); },
     [](QDialog*) {}, "Ambulance Billed \u2014 ", "AMB-DSP-", "Document INV-", "Dispatch Blocked",
     "Enter patient/insurer name, ambulance unit, and positive transfer charges.", 3, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
    {.code = "DNT-CHR", .open = [](IndustryPages& p) { p.pos->openDentalToothChartDialog(); },
     .title = "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)", .size = {980, 600},
     .headers = {"Procedure #", "Patient & FDI Tooth Chart", "Gross Fee", "Patient Co-Pay", "Insurer Claim"},
     .familyPrefix = "dental_tooth_chart_procedures_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getDentalToothChartProcedures, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Dental Split Billed \u2014 ", .numberPrefix = "DNT-CHR-",
     .doneDetail = "RCP-", .blockedTitle = "Dental Billing Blocked",
     .blockedText = "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee).",
     .moneyColumn = 2,
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(30000); }},
    {.code = "SAF-MNF", .open = [](IndustryPages& p) { p.pos->openSafariVesselManifestsDialog(); },
     .title = "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", .size = {980, 600},
     .headers = {"Manifest #", "Vessel / Cruiser & Group", "Seats Booked", "Charter + Park Levy", "Receipt"},
     .familyPrefix = "safari_vessel_tour_manifests_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getSafariVesselTourManifests, db, t); },
     // The vessel is the first line edit, the guest party the second.
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari")); },
     .doneTitle = "Manifest Cleared \u2014 ", .numberPrefix = "SAF-MNF-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Manifest Blocked",
     .blockedText = "Manifest Capacity Gate Blocked: Booked passengers exceed licensed vessel/cruiser seat capacity.",
     .moneyColumn = 3, .keepsClient = true,
     .refusing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Family Safari"));
         inputs<QSpinBox>(d)[1]->setValue(8);
     },
     .clearedInputs = {1}, .clientShown = "Kamau Family Safari"},
    {.code = "LAB-SPC", .open = [](IndustryPages& p) { p.pos->openDiagnosticLabSpecimensDialog(); },
     .title = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .size = {980, 600},
     .headers = {"Barcode #", "Patient & Test Panel", "Result & Flag", "Fee", "Clinical Sign-Off", "Action"},
     .familyPrefix = "diagnostic_lab_specimens_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getDiagnosticLabSpecimens, db, t); },
     .passing = [](QDialog* d) {
         inputs<QDoubleSpinBox>(d)[0]->setValue(5.4);
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("Dr A. Tester \u00B7 REG-1"));
     },
     .doneTitle = "Specimen Logged \u2014 ", .numberPrefix = "LAB-SPC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Result; nothing was saved.", .moneyColumn = 3,
     .rowColumn = 5, .rowButton = "Sign & Release"},
    // Every tariff bills something, so a plate typed alone exits; the plate is kept in upper case.
    {"PRK-TKT", [](IndustryPages& p) { p.pos->openCarParkBarrierDeskDialog(); },
     "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", {980, 600},
     {"Ticket #", "Vehicle Plate & Mode", "Duration", "Barrier Fee", "Receipt"}, "car_park_barrier_tickets_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getCarParkBarrierTickets, db, t); },
     [](QDialog*) {}, "Barrier Opened \u2014 ", "PRK-TKT-", "Receipt RCP-", nullptr, nullptr, 3, nullptr, nullptr,
     false, " \u00B7 ", nullptr, 46, 1, false, false, -1, nullptr, {}, false, {}, "HARNESS CLIENT LTD"},
    // No gate: a kit emptied out is what the store refuses.
    {"STU-GER", [](IndustryPages& p) { p.pos->openStudioGearRentalDialog(); },
     "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", {980, 600},
     {"Rental #", "Client & Serialized Kit", "Base Fee", "Deposit Held", "Status", "Return Settlement"},
     "studio_gear_rentals_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getStudioGearRentals, db, t); },
     [](QDialog*) {}, "Kit Checked Out \u2014 ", "STU-GER-", "Receipt RCP-", "Checkout Blocked",
     "Enter production client name, serialized gear kit, rental days, and daily rate.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clean Return"},
    // No gate: a ward bed emptied out is what the store refuses.
    {"WRD-ADM", [](IndustryPages& p) { p.pos->openMedicalWardAdmissionsDialog(); },
     "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)", {1020, 600},
     {"Admission #", "Patient & Ward Bed", "Deposit Paid", "Gross Bill", "Status", "Discharge Clearance"},
     "medical_ward_admissions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getMedicalWardAdmissions, db, t); },
     [](QDialog*) {}, "Patient Admitted \u2014 ", "WRD-ADM-", "Deposit RCP-", "Admission Blocked",
     "Enter patient name, ward/bed label, and daily bed tariff.", 2, nullptr, nullptr, false, " \u00B7 ",
     [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clear & Discharge"},
    // A student typed alone is allocated on the sample bed; an emptied bed is the store's refusal.
    {"HST-RM", [](IndustryPages& p) { p.pos->openStudentHostelRoomsDialog(); },
     "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)", {1020, 600},
     {"Alloc #", "Student & Hostel Bed", "Sem Total", "Caution Held", "Status", "Room Clearance"},
     "student_hostel_allocations_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getStudentHostelAllocations, db, t); },
     [](QDialog*) {}, "Hostel Bed Allocated \u2014 ", "HST-RM-", "Semester Invoice INV-", "Allocation Blocked",
     "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Warden Clear"},
    {"ICD-CNT", [](IndustryPages& p) { p.pos->openContainerDepotDemurrageDialog(); },
     "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)", {1020, 600},
     {"Order #", "Consignee & Container", "Chargeable Days", "Total Charges", "Customs RO & Receipt"},
     "container_depot_demurrage_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getContainerDepotDemurrageStays, db, t); },
     [](QDialog* d) {
         // The release order by its hint: it starts empty.
         if (QLineEdit* order = inputShowing(d, "KRA-RO-2026-99142"))
             order->setText(QStringLiteral("KRA-RO-HARNESS-7"));
     },
     "Container Gated Out \u2014 ", "ICD-CNT-", "Receipt RCP-", "ICD Gate-Out Blocked",
     "ICD Gate-Out Blocked: Valid Customs Release Order / DO reference is mandatory before container lift-off.", 3},
    // The title is the first text; the promoter beside it is emptied with it.
    {"EVT-TKT", [](IndustryPages& p) { p.pos->openEventTicketingDeskDialog(); },
     "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)", {1020, 600},
     {"Event #", "Title & Promoter", "Sold / Cap", "Gross Sales", "Status", "Box Office Settlement"},
     "event_ticketing_campaigns_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getEventTicketingCampaigns, db, t); },
     [](QDialog* d) { inputShowing(d, "Promoter Client")->setText(QStringLiteral("Harness Promoter")); },
     "Event Opened \u2014 ", "EVT-TKT-", "Capacity ceiling 500 seats", "Event Blocked",
     "Enter event title/venue, promoter name, and positive capacity ceiling.", 3, nullptr, nullptr, false, " \u00B7 ",
     nullptr, 46, 1, false, false, 5, "Sell +10 & Settle", {}, false, {1}},
    // The three gated desks open on their blocking choice: the worked values choose the cleared one.
    {.code = "CRP-CLN", .open = [](IndustryPages& p) { p.pos->openCarpetRugCleaningDialog(); },
     .title = "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", .size = {1040, 600},
     .headers = {"Ticket #", "Client & Rug Roll Tag", "Area (sq-ft)", "Total Wash Fee", "Receipt #"},
     .familyPrefix = "carpet_rug_cleaning_tickets_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getCarpetRugCleaningTickets, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Rug Logged \u2014 ", .numberPrefix = "CRP-CLN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Rug Pre-Inspection Gate Blocked",
     .blockedText = "Rug Pre-Inspection Gate Blocked: Signed pre-wash stain & fabric condition inspection is required "
                    "before intake.",
     .moneyColumn = 3},
    {.code = "GLF-CLB", .open = [](IndustryPages& p) { p.pos->openGolfCountryClubDialog(); },
     .title = "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", .size = {1040, 600},
     .headers = {"Ticket #", "Member / Group & Tee Slot", "Players", "Green + Caddie/Buggy", "Receipt #"},
     .familyPrefix = "golf_club_tee_bookings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getGolfClubTeeBookings, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Tee Checked-In \u2014 ", .numberPrefix = "GLF-CLB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Golf Handicap Gate Blocked",
     .blockedText = "Golf Handicap Gate Blocked: Verified member/guest handicap card is required before tee check-in.",
     .moneyColumn = 3},
    {.code = "PET-BRD", .open = [](IndustryPages& p) { p.pos->openPetBoardingKennelDialog(); },
     .title = "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", .size = {1040, 600},
     .headers = {"Kennel #", "Owner, Pet & Suite", "Nights", "Boarding + Spa", "Receipt #"},
     .familyPrefix = "pet_boarding_kennel_stays_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getPetBoardingKennelStays, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Pet Checked-In \u2014 ", .numberPrefix = "PET-BRD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Pet Vaccination Gate Blocked",
     .blockedText = "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is required before kennel "
                    "check-in.",
     .moneyColumn = 3},
    // No gate on the booking: a client typed is always billed. The worked values type the sign-off
    // that the row's release reads at its click.
    {.code = "MSC-STD", .open = [](IndustryPages& p) { p.pos->openMusicStudioSessionsDialog(); },
     .title = "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", .size = {1060, 620},
     .headers = {"Session #", "Artist, Booth & Engineer", "Session Fee", "Stems Status", "Action"},
     .familyPrefix = "music_studio_sessions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getMusicStudioSessions, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* signOff = inputShowing(d, "Artist Signed \u00B7 24-bit WAV Master OK"))
             signOff->setText(QStringLiteral("Harness Artist \u00B7 Final Mix OK"));
     },
     .doneTitle = "Session Booked \u2014 ", .numberPrefix = "MSC-STD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .rowColumn = 4,
     .rowButton = "Sign & Release Stems"},
    // The client typed goes into the notes; the unit is the first of the list, which a refusal empties.
    {.code = "COLD-LOG", .open = [](IndustryPages& p) { p.inventory->openColdChainTempLogsDialog(); },
     .title = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .size = {940, 620},
     .headers = {"Log #", "Cold Unit & Timestamp", "Allowed Band", "Recorded \u00B0C", "HACCP Status & Corrective Action"},
     .familyPrefix = "cold_chain_temp_logs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getColdChainTempLogs, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Cold-Chain Reading Logged \u2014 ", .numberPrefix = "COLD-LOG-",
     .doneDetail = "COMPLIANT (4.4\u00B0C)", .blockedTitle = "Cold-Chain Error",
     .blockedText = "Enter fridge, freezer, milk-cooler, or cold-room unit name.", .moneyColumn = -1,
     .heading = "Pharmacy Vaccine Fridge, Dairy Cooler & Butchery Chiller", .clientJoin = "\n",
     .refusing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentText(QString()); },
     .clientShown = "Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)"},
    {.code = "CSG-IN", .open = [](IndustryPages& p) { p.inventory->openConsignmentInStockDialog(); },
     .title = "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", .size = {960, 640},
     .headers = {"Batch #", "Consignor & Product", "Received / Settled", "Unsettled Units", "Consignor Rate & Margin",
                 "Pay-On-Scan"},
     .familyPrefix = "consignment_in_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getConsignmentInBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Harness Consigned Lamp")); },
     .doneTitle = "Consignment-In Intaken \u2014 ", .numberPrefix = "CSG-IN-",
     .doneDetail = "Added to catalog stock with zero upfront payable", .blockedTitle = "Consignment-In Blocked",
     // Its money column reads "Pay KES 750" on a line with the margin: none starts with the currency.
     .blockedText = "Enter consignor supplier name, item name, and quantity received.", .moneyColumn = -1,
     .heading = "Consignment-In Supplier Merchandise", .clientJoin = "\n", .rowHeight = 48, .rowColumn = 5,
     .rowButton = "Settle Sold Units", .rowAnswers = {"5"}, .clearedInputs = {1}},
    // The material is the only text, and every cut it names is billed: its refusal is the
    // register's own test's.
    {.code = "DIM-CUT", .open = [](IndustryPages& p) { p.inventory->openDimensionalCutPricingDialog(); },
     .title = "Dimensional Cut-to-Size Pricing Studio \u2014 Glass, Timber, Steel & Sheets (DIM-CUT)", .size = {960, 630},
     .headers = {"Cut #", "Material", "Dimensions & Kerf", "Chargeable Area/Length", "Total Billed"},
     .familyPrefix = "dimensional_cut_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&VaultDatabase::getDimensionalCutOrders, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Dimensional Cut Billed \u2014 ", .numberPrefix = "DIM-CUT-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 4,
     .heading = "Square-Meter (W \u00D7 H) & Linear-Meter", .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
