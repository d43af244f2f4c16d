#pragma once
// The industry desks of the sale screen still to come, a row each: the page's opener, what it
// checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the desk, changing nothing. The rows
// are the STAND_IN rows of PosDeskList.h; a desk that is built leaves this list for a row of its
// own there.

// clang-format off
#define ZUVENIKA_POS_INDUSTRY_DESKS(STAND_IN) \
    STAND_IN(openAirFreightAwbDialog, Store, nullptr, "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)") \
    STAND_IN(openMarinaYachtBerthsDialog, Store, nullptr, "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)") \
    STAND_IN(openAdvocateTrustMattersDialog, Store, nullptr, "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)") \
    STAND_IN(openSafariLodgeFoliosDialog, Store, nullptr, "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)") \
    STAND_IN(openEvChargingStationDialog, Store, nullptr, "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)") \
    STAND_IN(openAviationFboHandlingDialog, Store, nullptr, "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)") \
    STAND_IN(openSchoolBusTransportDialog, Store, "school_bus", "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)") \
    STAND_IN(openRoadsideTowRecoveryDialog, Store, "tow_recovery", "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)") \
    STAND_IN(openPhysioRehabCarePlansDialog, Store, nullptr, "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)") \
    STAND_IN(openChurchNgoDonorLedgerDialog, Store, "church_donor", "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)") \
    STAND_IN(openPediatricTherapyIepDialog, Store, nullptr, "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)") \
    STAND_IN(openSignageLedFabDialog, Store, nullptr, "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)") \
    STAND_IN(openHvacPumpCommissioningDialog, Store, nullptr, "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)") \
    STAND_IN(openElevatorLiftAmcDialog, Store, nullptr, "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)") \
    STAND_IN(openAgriDroneSprayDialog, Store, nullptr, "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)") \
    STAND_IN(openSportsAcademyDialog, Store, nullptr, "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)") \
    STAND_IN(openOshSafetyTrainingDialog, Store, nullptr, "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)") \
    STAND_IN(openCarDealershipDealsDialog, Store, nullptr, "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)") \
    STAND_IN(openFleetGpsGovernorDialog, Store, nullptr, "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)") \
    STAND_IN(openCpaAuditEngagementDialog, Store, nullptr, "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)") \
    STAND_IN(openCustomEventCakeDialog, Store, nullptr, "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)") \
    STAND_IN(openSoftwareSprintUatDialog, Store, nullptr, "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)") \
    STAND_IN(openMarineShipBunkeringDialog, Store, nullptr, "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)") \
    STAND_IN(openCommercialRelocationDialog, Store, nullptr, "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)") \
    STAND_IN(openSwornTranslationDeskDialog, Store, nullptr, "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)") \
    STAND_IN(openKitchenDuctCleaningDialog, Store, nullptr, "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)") \
    STAND_IN(openCharterAviationFlightDialog, Store, nullptr, "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)") \
    STAND_IN(openDialysisInfusionSessionDialog, Store, nullptr, "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)") \
    STAND_IN(openConcertStageRiggingDialog, Store, nullptr, "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)") \
    STAND_IN(openLivestockVetVaccinationDialog, Store, nullptr, "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)") \
    STAND_IN(openSafariTourItineraryDialog, Store, nullptr, "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)") \
    STAND_IN(openProstheticsOrthoticsDialog, Store, nullptr, "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)") \
    STAND_IN(openForensicLitigationDialog, Store, nullptr, "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)") \
    STAND_IN(openYachtSlipwayDryDockDialog, Store, nullptr, "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)") \
    STAND_IN(openVipArmoredEscortDialog, Store, nullptr, "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)") \
    STAND_IN(openNuclearMedicinePetDialog, Store, nullptr, "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)") \
    STAND_IN(openGeothermalWellheadDialog, Store, nullptr, "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)") \
    STAND_IN(openCamelMilkSprayDryDialog, Store, nullptr, "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)") \
    STAND_IN(openSmallHydroTurbineDialog, Store, nullptr, "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)") \
    STAND_IN(openCryogenicGasTankDialog, Store, nullptr, "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)") \
    STAND_IN(openAircraftMroCcheckDialog, Store, nullptr, "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)") \
    STAND_IN(openEdibleOilRefineryDialog, Store, nullptr, "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)") \
    STAND_IN(openCleanroomHepaValidationDialog, Store, nullptr, "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)")
// clang-format on
