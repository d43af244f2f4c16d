#pragma once
// The registers the documents page opens, a row each, in the industry hub's order: the page's
// opener, what it runs, the key of the business-module shortcut that launches it (nullptr: the
// page's own menus open it), and the member's sector on the hub (its place in kIndustrySectors,
// 1 to 8; 0: not on the hub), module code and title. DocumentsPage declares one opener a row,
// DocumentsPageRegisters.cpp defines them, the window's shortcut table takes the keyed rows and
// the hub its rows, all from these rows; a register run as data opens under its row's title.
// - REGISTER(opener, description, key, sector, code, title): a register as data, run with
//   runRecordRegister;
// - CLASS(opener, Dialog, key, sector, code, title): a register of its own class, run with
//   Dialog::run(store, page);
// - OWN(opener, key, sector, code, title): an opener written by hand (the statement snapshot, or a
//   register handed what the page adds).
// A dialog of either kind takes its title from its row (DocumentsRegisterTitles.h).

#define ZUVENIKA_DOCUMENTS_REGISTERS(REGISTER, CLASS, OWN) \
    OWN(openGenerateStatementDialog, nullptr, 6, "GS", \
        "Generate & Archive Financial Statement (Trial Balance / Balance Sheet / P&L)") \
    REGISTER(openRecurringInvoicesDialog, kRecurringInvoicesRegister, "recurring_billing", 6, "RI", \
        "Recurring Retainer Invoices & Subscriptions") \
    REGISTER(openSupplierRfqMatrixDialog, kSupplierRfqMatrixRegister, nullptr, 5, "RFQ", \
        "Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)") \
    REGISTER(openProjectContractsDialog, kProjectContractsRegister, "project_billing", 5, "PRJ", \
        "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)") \
    REGISTER(openUtilitySubMetersDialog, kMeteredUtilityDesk, "sub_meters", 2, "MTR", \
        "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)") \
    REGISTER(openTenderBondGuaranteesDialog, kTenderBondDesk, "tenders_bonds", 5, "TND-BND", \
        "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)") \
    REGISTER(openPropertyRentRollDialog, kRentRollDesk, "rent_roll", 5, "PRP-RNT", \
        "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)") \
    REGISTER(openStatutoryFiscalQueueDialog, kFiscalQueueDesk, nullptr, 6, "FSC-QRY", \
        "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)") \
    REGISTER(openClearingDemurrageJobsDialog, kClearingJobsDesk, nullptr, 1, "CNF-JOB", \
        "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)") \
    REGISTER(openSecurityGuardPostsDialog, kGuardPostsDesk, nullptr, 8, "SEC-PST", \
        "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)") \
    REGISTER(openBoreholeDrillingJobsDialog, kBoreholeDrillingJobsRegister, nullptr, 3, "DRL-BHL", \
        "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)") \
    REGISTER(openFranchiseRoyaltyDeskDialog, kFranchiseRoyaltyDesk, nullptr, 6, "FRN-ROY", \
        "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)") \
    REGISTER(openFumigationComplianceDialog, kFumigationRegister, nullptr, 8, "FUM-CRT", \
        "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)") \
    REGISTER(openCashInTransitManifestsDialog, kCashInTransitRegister, nullptr, 4, "CIT-BAG", \
        "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)") \
    REGISTER(openIspFiberSubscribersDialog, kFiberSubscribersDesk, nullptr, 6, "ISP-FBR", \
        "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)") \
    REGISTER(openAdvertisingSpotCampaignsDialog, kAdvertisingSpotRegister, nullptr, 6, "ADV-SPT", \
        "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)") \
    REGISTER(openEquipmentAmcSlaDialog, kEquipmentAmcRegister, nullptr, 3, "AMC-SLA", \
        "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)") \
    REGISTER(openAuctionHammerDeskDialog, kAuctionLotsRegister, nullptr, 2, "AUC-LOT", \
        "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)") \
    REGISTER(openSolarEpcCocProjectsDialog, kSolarProjectsRegister, nullptr, 3, "EPC-SOL", \
        "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)") \
    REGISTER(openWasteSkipDisposalDialog, kWasteSkipsRegister, nullptr, 5, "WST-SKP", \
        "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)") \
    REGISTER(openLandPlotSalesDialog, kLandPlotsRegister, nullptr, 5, "LND-PLT", \
        "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)") \
    REGISTER(openBuildingContractorIpcDialog, kBuildingIpcRegister, nullptr, 5, "BLD-IPC", \
        "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)") \
    REGISTER(openQuarryAggregateDispatchDialog, kQuarryDispatchRegister, nullptr, 5, "QRY-BAL", \
        "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)") \
    REGISTER(openColocationDataCenterDialog, kColocationLeaseRegister, nullptr, 3, "CLD-DTA", \
        "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)") \
    REGISTER(openSiteMaintenanceDosingDialog, kSiteDosingRegister, nullptr, 8, "LND-MNT", \
        "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)") \
    REGISTER(openEwasteItadManifestsDialog, kEwasteItadRegister, nullptr, 5, "EWS-ITD", \
        "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)") \
    REGISTER(openEvBatterySwapStationDialog, kBatterySwapRegister, nullptr, 3, "EVB-SWP", \
        "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)") \
    REGISTER(openLandSurveyDeedJobsDialog, kLandSurveyRegister, nullptr, 5, "GIS-SRV", \
        "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)") \
    REGISTER(openMetrologyCalibrationDialog, kCalibrationRegister, nullptr, 1, "MTR-CAL", \
        "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)") \
    REGISTER(openFireSafetyServiceDialog, kFireSafetyRegister, nullptr, 3, "FIR-EXT", \
        "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)") \
    REGISTER(openBiomedicalWasteDialog, kBioWasteRegister, nullptr, 1, "BIO-WST", \
        "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)") \
    REGISTER(openEnvironmentalWaterLabDialog, kWaterLabRegister, nullptr, 1, "ENV-LAB", \
        "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)") \
    REGISTER(openGeotechSoilCoreDialog, kSoilCoreRegister, nullptr, 2, "GEO-SPT", \
        "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)") \
    REGISTER(openArchitecturalDesignDialog, kDesignMilestoneRegister, nullptr, 5, "ARC-DSN", \
        "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)") \
    REGISTER(openMineralAssayLabDialog, kMineralAssayRegister, nullptr, 1, "ASY-LAB", \
        "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)") \
    REGISTER(openBiogasDigesterPlantDialog, kBiogasPlantRegister, nullptr, 3, "BIO-GAS", \
        "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)") \
    REGISTER(openCarbonCreditMrvDialog, kCarbonMrvRegister, nullptr, 3, "CRB-MRV", \
        "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)") \
    REGISTER(openThermalBoilerLaggingDialog, kBoilerLaggingRegister, nullptr, 2, "TRM-INS", \
        "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)") \
    REGISTER(openApiaryHoneyBatchDialog, kHoneyExportRegister, nullptr, 2, "APY-HNY", \
        "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)") \
    REGISTER(openWastewaterRoPlantDialog, kRoPlantRegister, nullptr, 3, "STP-DES", \
        "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)") \
    REGISTER(openAsphaltRoadPavingDialog, kAsphaltPavingRegister, nullptr, 5, "RDW-ASP", \
        "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)") \
    REGISTER(openQuarryMiningBlastDialog, kQuarryBlastRegister, nullptr, 5, "MNR-BLS", \
        "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)") \
    REGISTER(openFireSprinklerSystemDialog, kSprinklerRegister, nullptr, 3, "SPR-FIR", \
        "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)") \
    REGISTER(openMarineDredgingPilingDialog, kDredgingRegister, nullptr, 4, "MRN-DRG", \
        "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)") \
    REGISTER(openSubseaCableLandingDialog, kSubseaLeaseRegister, nullptr, 6, "SUB-CBL", \
        "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)") \
    REGISTER(openRailwayLocomotiveDialog, kLocoOverhaulRegister, nullptr, 4, "RLY-TRK", \
        "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)") \
    REGISTER(openRovezGridBessDialog, kGridBessRegister, nullptr, 3, "SMR-GRD", \
        "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)") \
    REGISTER(openBridgePostTensionDialog, kBridgeSpanRegister, nullptr, 5, "TNL-BRG", \
        "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)")
