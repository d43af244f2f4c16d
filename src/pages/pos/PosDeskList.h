#pragma once
// The counter desks the sale screen opens, a row each: the page's opener, what it runs and the
// key of the business-module shortcut that launches it (nullptr: the sale screen's own buttons
// and keys open it). PosPage declares one opener a row, PosPageDesks.cpp defines them all and the
// window's shortcut table takes the keyed rows, all from these rows.
// - DESK(opener, description, key): a desk as data (pages/pos/desks/), run with runDesk;
// - OWN(opener, Desk, key): a desk with state of its own, a class on PosDesk opened by Desk::open;
// - STAND_IN(opener, title, key): an industry desk still to come, a dialog naming it that changes
//   nothing.

#define ZUVENIKA_POS_DESKS(DESK, OWN, STAND_IN) \
    OWN(openRecallParkedCartsDialog, PosRecallDesk, nullptr) \
    OWN(openHospitalityTabsDialog, PosTablesDesk, "tables_kot") \
    OWN(openPosReturnWizardDialog, PosReturnWizardDesk, nullptr) \
    OWN(openLayawayDialog, PosLayawayDesk, "layaway") \
    OWN(openJobCardsDialog, PosJobCardsDesk, "job_cards") \
    DESK(openDeliveryDispatchDialog, kPosDispatchDesk, "delivery") \
    DESK(openReturnableContainersDialog, kPosContainersDesk, nullptr) \
    DESK(openAppointmentsDialog, kPosAppointmentsDesk, "appointments") \
    DESK(openPromoVouchersDialog, kPosPromoStudioDesk, "promos") \
    DESK(openCashDrawerSafeDropDialog, kPosDrawerDesk, nullptr) \
    STAND_IN(openCargoParcelWaybillsDialog, "Cargo & Parcel Waybills", "cargo_waybills") \
    STAND_IN(openHotelRoomFoliosDialog, "Hotel Room Folios", "hotel_folios") \
    STAND_IN(openBanquetEventOrdersDialog, "Banquet Event Orders", "banquet_catering") \
    STAND_IN(openRegulatedPrescriptionsDialog, "Regulated Prescriptions", "prescriptions") \
    STAND_IN(openInsuranceSplitClaimsDialog, "Insurance Co-Pay Split Claims", "insurance_claims") \
    STAND_IN(openOpticalRefractionLabDialog, "Optical Refraction & Lens Lab", "optical_lab") \
    STAND_IN(openCarWashBayQueueDialog, "Car Wash Bay Queue", "car_wash") \
    STAND_IN(openAmcServiceContractsDialog, "Annual Maintenance Contracts", "service_amc") \
    STAND_IN(openLaundryGarmentTicketsDialog, "Laundry Tag & Rack", "laundry_rack") \
    STAND_IN(openTailoringFittingCardsDialog, "Tailoring Fitting Cards", "tailoring") \
    STAND_IN(openPrepaidSpaPunchPassDialog, "Prepaid Multi-Session Punch Passes", "spa_passes") \
    STAND_IN(openGrainMillingTollDialog, "Grain Milling Toll", "grain_milling") \
    STAND_IN(openSchoolBooklistQuotesDialog, "School Booklist & Uniform Quotations", "school_booklists") \
    STAND_IN(openExternalOutworkDialog, "External Outwork Orders", nullptr) \
    STAND_IN(openDentalToothChartDialog, "Dental Tooth Chart", "dental_chart") \
    STAND_IN(openDiagnosticLabSpecimensDialog, "Diagnostic Lab Specimens", "lab_specimens") \
    STAND_IN(openRoadsideTowRecoveryDialog, "Roadside Tow Recovery", "tow_recovery") \
    STAND_IN(openSchoolBusTransportDialog, "School Bus Term Passes", "school_bus") \
    STAND_IN(openChurchNgoDonorLedgerDialog, "Tithes, Pledges & Donor Ledger", "church_donor")
