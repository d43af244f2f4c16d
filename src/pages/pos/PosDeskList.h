#pragma once
// The counter desks the sale screen opens, a row each: the page's opener, what it runs and the
// key of the business-module shortcut that launches it (nullptr: the sale screen's own buttons
// and keys open it). PosPage declares one opener a row, PosPageDesks.cpp defines them all and the
// window's shortcut table takes the keyed rows, all from these rows.
// - DESK(opener, description, key): a desk as data (pages/pos/desks/, or a verify-and-bill
//   definition of pages/pos/industry/), run with runDesk;
// - OWN(opener, Desk, key): a desk with state of its own, a class on PosDesk opened by Desk::open.

#define ZUVENIKA_POS_DESKS(DESK, OWN) \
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
    DESK(openAudiologyHearingAidDialog, kAudiologyHearingAidDesk, nullptr) \
    DESK(openVsatSatelliteLinkDialog, kVsatSatelliteLinkDesk, nullptr) \
    DESK(openInsuranceSplitClaimsDialog, kInsuranceSplitClaimsDesk, "insurance_claims") \
    DESK(openRegulatedPrescriptionsDialog, kRegulatedPrescriptionsDesk, "prescriptions") \
    DESK(openLaundryGarmentTicketsDialog, kLaundryGarmentTicketsDesk, "laundry_rack") \
    DESK(openCargoParcelWaybillsDialog, kCargoParcelWaybillsDesk, "cargo_waybills") \
    DESK(openBanquetEventOrdersDialog, kBanquetEventOrdersDesk, "banquet_catering") \
    DESK(openCarWashBayQueueDialog, kCarWashBayQueueDesk, "car_wash") \
    DESK(openPrepaidSpaPunchPassDialog, kPrepaidSpaPunchPassDesk, "spa_passes") \
    DESK(openFuneralParlourCasesDialog, kFuneralParlourCasesDesk, nullptr) \
    DESK(openTailoringFittingCardsDialog, kTailoringFittingCardsDesk, "tailoring") \
    DESK(openPaygoSolarTokenDialog, kPaygoSolarTokenDesk, nullptr) \
    DESK(openDrivingLogbookCardsDialog, kDrivingLogbookCardsDesk, nullptr) \
    DESK(openWaterKioskBowserDialog, kWaterKioskBowserDesk, nullptr) \
    DESK(openGymCoworkPassesDialog, kGymCoworkPassesDesk, nullptr) \
    DESK(openSchoolBooklistQuotesDialog, kSchoolBooklistQuotesDesk, "school_booklists") \
    DESK(openPrintingPressEstimatorDialog, kPrintingPressEstimatorDesk, nullptr) \
    DESK(openHotelRoomFoliosDialog, kHotelRoomFoliosDesk, "hotel_folios") \
    DESK(openExternalOutworkDialog, kExternalOutworkDesk, nullptr) \
    DESK(openAmcServiceContractsDialog, kAmcServiceContractsDesk, "service_amc") \
    DESK(openGrainMillingTollDialog, kGrainMillingTollDesk, "grain_milling") \
    DESK(openOpticalRefractionLabDialog, kOpticalRefractionLabDesk, "optical_lab") \
    DESK(openRiderCodRemittanceDialog, kRiderCodRemittanceDesk, nullptr) \
    DESK(openPrepaidKwhTokenVendingDialog, kPrepaidKwhTokenDesk, nullptr) \
    DESK(openAmbulanceDispatchDialog, kAmbulanceDispatchDesk, nullptr) \
    DESK(openDentalToothChartDialog, kDentalToothChartDesk, "dental_chart") \
    DESK(openSafariVesselManifestsDialog, kSafariVesselManifestsDesk, nullptr) \
    DESK(openDiagnosticLabSpecimensDialog, kDiagnosticLabSpecimensDesk, "lab_specimens") \
    DESK(openCarParkBarrierDeskDialog, kCarParkBarrierDesk, nullptr) \
    DESK(openStudioGearRentalDialog, kStudioGearRentalDesk, nullptr) \
    DESK(openMedicalWardAdmissionsDialog, kMedicalWardAdmissionsDesk, nullptr) \
    DESK(openStudentHostelRoomsDialog, kStudentHostelRoomsDesk, nullptr) \
    DESK(openContainerDepotDemurrageDialog, kContainerDepotDemurrageDesk, nullptr) \
    DESK(openEventTicketingDeskDialog, kEventTicketingDesk, nullptr) \
    DESK(openCarpetRugCleaningDialog, kCarpetRugCleaningDesk, nullptr) \
    DESK(openGolfCountryClubDialog, kGolfCountryClubDesk, nullptr) \
    DESK(openPetBoardingKennelDialog, kPetBoardingKennelDesk, nullptr) \
    DESK(openMusicStudioSessionsDialog, kMusicStudioSessionsDesk, nullptr) \
    DESK(openEvChargingStationDialog, kEvChargingStationDesk, nullptr) \
    DESK(openAviationFboHandlingDialog, kAviationFboHandlingDesk, nullptr) \
    DESK(openSchoolBusTransportDialog, kSchoolBusTransportDesk, "school_bus") \
    DESK(openCharterAviationFlightDialog, kCharterAviationFlightDesk, nullptr) \
    DESK(openDialysisInfusionSessionDialog, kDialysisInfusionSessionDesk, nullptr) \
    DESK(openConcertStageRiggingDialog, kConcertStageRiggingDesk, nullptr) \
    DESK(openLivestockVetVaccinationDialog, kLivestockVetVaccinationDesk, nullptr) \
    DESK(openSafariTourItineraryDialog, kSafariTourItineraryDesk, nullptr) \
    DESK(openProstheticsOrthoticsDialog, kProstheticsOrthoticsDesk, nullptr) \
    DESK(openForensicLitigationDialog, kForensicLitigationDesk, nullptr) \
    DESK(openYachtSlipwayDryDockDialog, kYachtSlipwayDryDockDesk, nullptr) \
    DESK(openVipArmoredEscortDialog, kVipArmoredEscortDesk, nullptr) \
    DESK(openPediatricTherapyIepDialog, kPediatricTherapyIepDesk, nullptr) \
    DESK(openSignageLedFabDialog, kSignageLedFabDesk, nullptr) \
    DESK(openHvacPumpCommissioningDialog, kHvacPumpCommissioningDesk, nullptr) \
    DESK(openElevatorLiftAmcDialog, kElevatorLiftAmcDesk, nullptr) \
    DESK(openAirFreightAwbDialog, kAirFreightAwbDesk, nullptr) \
    DESK(openMarinaYachtBerthsDialog, kMarinaYachtBerthsDesk, nullptr) \
    DESK(openAdvocateTrustMattersDialog, kAdvocateTrustMattersDesk, nullptr) \
    DESK(openSafariLodgeFoliosDialog, kSafariLodgeFoliosDesk, nullptr) \
    DESK(openCarDealershipDealsDialog, kCarDealershipDealsDesk, nullptr) \
    DESK(openFleetGpsGovernorDialog, kFleetGpsGovernorDesk, nullptr) \
    DESK(openCpaAuditEngagementDialog, kCpaAuditEngagementDesk, nullptr) \
    DESK(openCustomEventCakeDialog, kCustomEventCakeDesk, nullptr) \
    DESK(openSoftwareSprintUatDialog, kSoftwareSprintUatDesk, nullptr) \
    DESK(openMarineShipBunkeringDialog, kMarineShipBunkeringDesk, nullptr) \
    DESK(openCommercialRelocationDialog, kCommercialRelocationDesk, nullptr) \
    DESK(openSwornTranslationDeskDialog, kSwornTranslationDesk, nullptr) \
    DESK(openKitchenDuctCleaningDialog, kKitchenDuctCleaningDesk, nullptr) \
    DESK(openAgriDroneSprayDialog, kAgriDroneSprayDesk, nullptr) \
    DESK(openSportsAcademyDialog, kSportsAcademyDesk, nullptr) \
    DESK(openOshSafetyTrainingDialog, kOshSafetyTrainingDesk, nullptr) \
    DESK(openRoadsideTowRecoveryDialog, kRoadsideTowRecoveryDesk, "tow_recovery") \
    DESK(openPhysioRehabCarePlansDialog, kPhysioRehabCarePlansDesk, nullptr) \
    DESK(openChurchNgoDonorLedgerDialog, kChurchNgoDonorLedgerDesk, "church_donor") \
    DESK(openNuclearMedicinePetDialog, kNuclearMedicinePetDesk, nullptr) \
    DESK(openGeothermalWellheadDialog, kGeothermalWellheadDesk, nullptr) \
    DESK(openCamelMilkSprayDryDialog, kCamelMilkSprayDryDesk, nullptr) \
    DESK(openSmallHydroTurbineDialog, kSmallHydroTurbineDesk, nullptr) \
    DESK(openCryogenicGasTankDialog, kCryogenicGasTankDesk, nullptr) \
    DESK(openAircraftMroCcheckDialog, kAircraftMroCcheckDesk, nullptr) \
    DESK(openEdibleOilRefineryDialog, kEdibleOilRefineryDesk, nullptr) \
    DESK(openCleanroomHepaValidationDialog, kCleanroomHepaValidationDesk, nullptr) \
    DESK(openFiberOpticOspDialog, kFiberOpticOspDesk, nullptr) \
    DESK(openIvfFertilityLabDialog, kIvfFertilityLabDesk, nullptr) \
    DESK(openHvTransformerOilDialog, kHvTransformerOilDesk, nullptr) \
    DESK(openPathologyPcrLabDialog, kPathologyPcrLabDesk, nullptr) \
    DESK(openHeavyCraneHireDialog, kHeavyCraneHireDesk, nullptr) \
    DESK(openCyberSocPentestDialog, kCyberSocPentestDesk, nullptr) \
    DESK(openWindTurbineMaintenanceDialog, kWindTurbineMaintenanceDesk, nullptr)

