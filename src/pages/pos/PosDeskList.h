#pragma once
// The counter desks the sale screen opens, a row each, in the industry hub's order: the page's
// opener, what it runs, the key of the business-module shortcut that launches it (nullptr: the
// sale screen's own buttons and keys open it), and the member's sector on the hub (its place in
// kIndustrySectors, 1 to 8; 0: not on the hub), module code and title. PosPage declares one opener
// a row, PosPageDesks.cpp defines them all, the window's shortcut table takes the keyed rows and
// the hub its rows, all from these rows; a desk run as data opens under its row's title.
// - DESK(opener, description, key, sector, code, title): a desk as data (pages/pos/desks/, or a
//   verify-and-bill definition of pages/pos/industry/), run with runDesk;
// - OWN(opener, Desk, key, sector, code, title): a desk with state of its own, a class on PosDesk
//   opened by Desk::open, its frame titled from its row (PosDeskTitles.h); the layaway desk keeps a
//   longer title of its own.

#define ZUVENIKA_POS_DESKS(DESK, OWN) \
    OWN(openLayawayDialog, PosLayawayDesk, "layaway", 7, "M001", \
        "Lipa Pole Pole — Customer Layaway & Installment Bookings") \
    OWN(openJobCardsDialog, PosJobCardsDesk, "job_cards", 7, "JC", \
        "Service & Workshop Repair Job Cards") \
    DESK(openExternalOutworkDialog, kExternalOutworkDesk, nullptr, 1, "OUT", \
        "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)") \
    DESK(openAmcServiceContractsDialog, kAmcServiceContractsDesk, "service_amc", 6, "AMC", \
        "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)") \
    DESK(openInsuranceSplitClaimsDialog, kInsuranceSplitClaimsDesk, "insurance_claims", 1, "CLM-INS", \
        "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)") \
    DESK(openRegulatedPrescriptionsDialog, kRegulatedPrescriptionsDesk, "prescriptions", 1, "RX-DISP", \
        "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)") \
    DESK(openLaundryGarmentTicketsDialog, kLaundryGarmentTicketsDesk, "laundry_rack", 7, "LND-TAG", \
        "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)") \
    DESK(openCargoParcelWaybillsDialog, kCargoParcelWaybillsDesk, "cargo_waybills", 4, "WB-CGO", \
        "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)") \
    DESK(openBanquetEventOrdersDialog, kBanquetEventOrdersDesk, "banquet_catering", 7, "EVT-BEO", \
        "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)") \
    DESK(openCarWashBayQueueDialog, kCarWashBayQueueDesk, "car_wash", 7, "CAR-WSH", \
        "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)") \
    DESK(openHotelRoomFoliosDialog, kHotelRoomFoliosDesk, "hotel_folios", 7, "HTL-FOL", \
        "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)") \
    DESK(openTailoringFittingCardsDialog, kTailoringFittingCardsDesk, "tailoring", 7, "TLR-FIT", \
        "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)") \
    DESK(openPrepaidSpaPunchPassDialog, kPrepaidSpaPunchPassDesk, "spa_passes", 1, "SPA-PKG", \
        "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)") \
    DESK(openFuneralParlourCasesDialog, kFuneralParlourCasesDesk, nullptr, 7, "MRT-CAS", \
        "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)") \
    DESK(openSchoolBooklistQuotesDialog, kSchoolBooklistQuotesDesk, "school_booklists", 7, "BKL-TRM", \
        "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)") \
    DESK(openPrintingPressEstimatorDialog, kPrintingPressEstimatorDesk, nullptr, 6, "PRT-EST", \
        "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)") \
    DESK(openPaygoSolarTokenDialog, kPaygoSolarTokenDesk, nullptr, 2, "PAYG-SOL", \
        "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)") \
    DESK(openDrivingLogbookCardsDialog, kDrivingLogbookCardsDesk, nullptr, 7, "DRV-LOG", \
        "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)") \
    DESK(openWaterKioskBowserDialog, kWaterKioskBowserDesk, nullptr, 3, "WTR-KSK", \
        "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)") \
    DESK(openGymCoworkPassesDialog, kGymCoworkPassesDesk, nullptr, 7, "GYM-ACC", \
        "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)") \
    DESK(openGrainMillingTollDialog, kGrainMillingTollDesk, "grain_milling", 2, "MIL-TOL", \
        "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)") \
    DESK(openOpticalRefractionLabDialog, kOpticalRefractionLabDesk, "optical_lab", 1, "OPT-LEN", \
        "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)") \
    DESK(openDentalToothChartDialog, kDentalToothChartDesk, "dental_chart", 1, "DNT-CHR", \
        "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-CHR)") \
    DESK(openSafariVesselManifestsDialog, kSafariVesselManifestsDesk, nullptr, 4, "SAF-MNF", \
        "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)") \
    DESK(openDiagnosticLabSpecimensDialog, kDiagnosticLabSpecimensDesk, "lab_specimens", 1, "LAB-SPC", \
        "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)") \
    DESK(openRiderCodRemittanceDialog, kRiderCodRemittanceDesk, nullptr, 4, "COD-RDR", \
        "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)") \
    DESK(openPrepaidKwhTokenVendingDialog, kPrepaidKwhTokenDesk, nullptr, 3, "KWH-VND", \
        "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)") \
    DESK(openAmbulanceDispatchDialog, kAmbulanceDispatchDesk, nullptr, 1, "AMB-DSP", \
        "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)") \
    DESK(openCarParkBarrierDeskDialog, kCarParkBarrierDesk, nullptr, 7, "PRK-TKT", \
        "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)") \
    DESK(openStudioGearRentalDialog, kStudioGearRentalDesk, nullptr, 7, "STU-GER", \
        "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)") \
    DESK(openMedicalWardAdmissionsDialog, kMedicalWardAdmissionsDesk, nullptr, 1, "WRD-ADM", \
        "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)") \
    DESK(openStudentHostelRoomsDialog, kStudentHostelRoomsDesk, nullptr, 7, "HST-RM", \
        "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)") \
    DESK(openContainerDepotDemurrageDialog, kContainerDepotDemurrageDesk, nullptr, 4, "ICD-CNT", \
        "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)") \
    DESK(openEventTicketingDeskDialog, kEventTicketingDesk, nullptr, 7, "EVT-TKT", \
        "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)") \
    DESK(openAirFreightAwbDialog, kAirFreightAwbDesk, nullptr, 4, "AIR-AWB", \
        "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)") \
    DESK(openMarinaYachtBerthsDialog, kMarinaYachtBerthsDesk, nullptr, 4, "MAR-BRH", \
        "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)") \
    DESK(openAdvocateTrustMattersDialog, kAdvocateTrustMattersDesk, nullptr, 6, "LAW-TRN", \
        "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)") \
    DESK(openSafariLodgeFoliosDialog, kSafariLodgeFoliosDesk, nullptr, 7, "LDG-SAF", \
        "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)") \
    DESK(openEvChargingStationDialog, kEvChargingStationDesk, nullptr, 3, "EVS-CHG", \
        "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)") \
    DESK(openAviationFboHandlingDialog, kAviationFboHandlingDesk, nullptr, 4, "AVI-FBO", \
        "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)") \
    DESK(openSchoolBusTransportDialog, kSchoolBusTransportDesk, "school_bus", 4, "SCH-BUS", \
        "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)") \
    DESK(openRoadsideTowRecoveryDialog, kRoadsideTowRecoveryDesk, "tow_recovery", 4, "TOW-RCV", \
        "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)") \
    DESK(openPhysioRehabCarePlansDialog, kPhysioRehabCarePlansDesk, nullptr, 1, "PHY-RHB", \
        "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)") \
    DESK(openChurchNgoDonorLedgerDialog, kChurchNgoDonorLedgerDesk, "church_donor", 5, "CHR-DNR", \
        "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)") \
    DESK(openCarpetRugCleaningDialog, kCarpetRugCleaningDesk, nullptr, 7, "CRP-CLN", \
        "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)") \
    DESK(openGolfCountryClubDialog, kGolfCountryClubDesk, nullptr, 7, "GLF-CLB", \
        "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)") \
    DESK(openPetBoardingKennelDialog, kPetBoardingKennelDesk, nullptr, 7, "PET-BRD", \
        "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)") \
    DESK(openMusicStudioSessionsDialog, kMusicStudioSessionsDesk, nullptr, 7, "MSC-STD", \
        "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)") \
    DESK(openPediatricTherapyIepDialog, kPediatricTherapyIepDesk, nullptr, 1, "THR-IEP", \
        "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)") \
    DESK(openSignageLedFabDialog, kSignageLedFabDesk, nullptr, 6, "SGN-LED", \
        "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)") \
    DESK(openHvacPumpCommissioningDialog, kHvacPumpCommissioningDesk, nullptr, 3, "HVC-CMS", \
        "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)") \
    DESK(openElevatorLiftAmcDialog, kElevatorLiftAmcDesk, nullptr, 5, "LFT-AMC", \
        "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)") \
    DESK(openAgriDroneSprayDialog, kAgriDroneSprayDesk, nullptr, 2, "DRN-AGR", \
        "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)") \
    DESK(openSportsAcademyDialog, kSportsAcademyDesk, nullptr, 1, "SPT-ACD", \
        "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)") \
    DESK(openOshSafetyTrainingDialog, kOshSafetyTrainingDesk, nullptr, 5, "OSH-TRN", \
        "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)") \
    DESK(openCarDealershipDealsDialog, kCarDealershipDealsDesk, nullptr, 4, "CAR-DLR", \
        "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)") \
    DESK(openFleetGpsGovernorDialog, kFleetGpsGovernorDesk, nullptr, 4, "GPS-GOV", \
        "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)") \
    DESK(openCpaAuditEngagementDialog, kCpaAuditEngagementDesk, nullptr, 6, "CPA-AUD", \
        "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)") \
    DESK(openCustomEventCakeDialog, kCustomEventCakeDesk, nullptr, 7, "CKR-EVT", \
        "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)") \
    DESK(openSoftwareSprintUatDialog, kSoftwareSprintUatDesk, nullptr, 3, "DEV-UAT", \
        "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)") \
    DESK(openMarineShipBunkeringDialog, kMarineShipBunkeringDesk, nullptr, 4, "SHP-BNK", \
        "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)") \
    DESK(openCommercialRelocationDialog, kCommercialRelocationDesk, nullptr, 4, "MOV-RLC", \
        "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)") \
    DESK(openSwornTranslationDeskDialog, kSwornTranslationDesk, nullptr, 6, "TRN-CRT", \
        "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)") \
    DESK(openKitchenDuctCleaningDialog, kKitchenDuctCleaningDesk, nullptr, 5, "KTC-DCT", \
        "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)") \
    DESK(openCharterAviationFlightDialog, kCharterAviationFlightDesk, nullptr, 4, "AVN-CHT", \
        "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)") \
    DESK(openDialysisInfusionSessionDialog, kDialysisInfusionSessionDesk, nullptr, 1, "CLN-HPR", \
        "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)") \
    DESK(openConcertStageRiggingDialog, kConcertStageRiggingDesk, nullptr, 7, "EVN-AVP", \
        "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)") \
    DESK(openLivestockVetVaccinationDialog, kLivestockVetVaccinationDesk, nullptr, 2, "VET-EQN", \
        "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)") \
    DESK(openSafariTourItineraryDialog, kSafariTourItineraryDesk, nullptr, 5, "TRV-SAF", \
        "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)") \
    DESK(openProstheticsOrthoticsDialog, kProstheticsOrthoticsDesk, nullptr, 1, "ORT-PRS", \
        "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)") \
    DESK(openForensicLitigationDialog, kForensicLitigationDesk, nullptr, 4, "FRN-LIT", \
        "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)") \
    DESK(openYachtSlipwayDryDockDialog, kYachtSlipwayDryDockDesk, nullptr, 4, "MRN-YCT", \
        "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)") \
    DESK(openVipArmoredEscortDialog, kVipArmoredEscortDesk, nullptr, 4, "VIP-CIT", \
        "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)") \
    DESK(openFiberOpticOspDialog, kFiberOpticOspDesk, nullptr, 6, "FBR-OSP", \
        "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)") \
    DESK(openIvfFertilityLabDialog, kIvfFertilityLabDesk, nullptr, 1, "IVF-CLN", \
        "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)") \
    DESK(openHvTransformerOilDialog, kHvTransformerOilDesk, nullptr, 2, "TRF-HVT", \
        "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)") \
    DESK(openAudiologyHearingAidDialog, kAudiologyHearingAidDesk, nullptr, 1, "AUD-HRG", \
        "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)") \
    DESK(openVsatSatelliteLinkDialog, kVsatSatelliteLinkDesk, nullptr, 6, "SAT-LNK", \
        "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)") \
    DESK(openPathologyPcrLabDialog, kPathologyPcrLabDesk, nullptr, 1, "PCR-LAB", \
        "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)") \
    DESK(openHeavyCraneHireDialog, kHeavyCraneHireDesk, nullptr, 4, "CRN-LFT", \
        "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)") \
    DESK(openCyberSocPentestDialog, kCyberSocPentestDesk, nullptr, 2, "CYB-SOC", \
        "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)") \
    DESK(openWindTurbineMaintenanceDialog, kWindTurbineMaintenanceDesk, nullptr, 3, "WND-TRB", \
        "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)") \
    DESK(openNuclearMedicinePetDialog, kNuclearMedicinePetDesk, nullptr, 1, "NUC-MED", \
        "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)") \
    DESK(openGeothermalWellheadDialog, kGeothermalWellheadDesk, nullptr, 2, "GEO-STM", \
        "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)") \
    DESK(openCamelMilkSprayDryDialog, kCamelMilkSprayDryDesk, nullptr, 2, "CML-DTR", \
        "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)") \
    DESK(openSmallHydroTurbineDialog, kSmallHydroTurbineDesk, nullptr, 3, "HYD-TUR", \
        "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)") \
    DESK(openCryogenicGasTankDialog, kCryogenicGasTankDesk, nullptr, 3, "LNG-CRY", \
        "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)") \
    DESK(openAircraftMroCcheckDialog, kAircraftMroCcheckDesk, nullptr, 4, "AIR-MRO", \
        "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)") \
    DESK(openEdibleOilRefineryDialog, kEdibleOilRefineryDesk, nullptr, 2, "PLM-OLR", \
        "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)") \
    DESK(openCleanroomHepaValidationDialog, kCleanroomHepaValidationDesk, nullptr, 1, "CLN-RMT", \
        "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)") \
    DESK(openCashDrawerSafeDropDialog, kPosDrawerDesk, nullptr, 7, "CDSD", \
        "Cash Drawer, Mid-Shift Safe Drops & Petty Cash") \
    DESK(openPromoVouchersDialog, kPosPromoStudioDesk, "promos", 7, "PV", \
        "Promotions, Gift Vouchers, BOGO & Happy Hour Studio") \
    DESK(openDeliveryDispatchDialog, kPosDispatchDesk, "delivery", 4, "COD", \
        "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)") \
    DESK(openReturnableContainersDialog, kPosContainersDesk, nullptr, 3, "RC", \
        "Returnable Crates, LPG Gas Cylinders & Container Deposits") \
    DESK(openAppointmentsDialog, kPosAppointmentsDesk, "appointments", 1, "M095", \
        "Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings") \
    OWN(openHospitalityTabsDialog, PosTablesDesk, "tables_kot", 7, "HT", \
        "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT") \
    OWN(openPosReturnWizardDialog, PosReturnWizardDesk, nullptr, 7, "PRW", \
        "POS Return / Refund & Automatic Stock Restock Wizard") \
    OWN(openRecallParkedCartsDialog, PosRecallDesk, nullptr, 0, "", "")
