#pragma once
// The industry registers of the documents page still to come, a row each: the page's opener, what
// it checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the register, changing nothing. The
// rows are STAND_IN rows of DocumentsRegisterList.h; a register that is built leaves this list for
// a row of its own there.

// clang-format off
#define ZUVENIKA_DOCUMENTS_INDUSTRY_REGISTERS(STAND_IN) \
    STAND_IN(openBoreholeDrillingJobsDialog, Store, nullptr, "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)") \
    STAND_IN(openFumigationComplianceDialog, Store, nullptr, "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)") \
    STAND_IN(openCashInTransitManifestsDialog, Store, nullptr, "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)") \
    STAND_IN(openAdvertisingSpotCampaignsDialog, Store, nullptr, "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)") \
    STAND_IN(openEquipmentAmcSlaDialog, Store, nullptr, "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)") \
    STAND_IN(openAuctionHammerDeskDialog, Store, nullptr, "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)") \
    STAND_IN(openSolarEpcCocProjectsDialog, Store, nullptr, "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)") \
    STAND_IN(openWasteSkipDisposalDialog, Store, nullptr, "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)") \
    STAND_IN(openLandPlotSalesDialog, Store, nullptr, "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)") \
    STAND_IN(openBuildingContractorIpcDialog, Store, nullptr, "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)") \
    STAND_IN(openQuarryAggregateDispatchDialog, Store, nullptr, "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)") \
    STAND_IN(openColocationDataCenterDialog, Store, nullptr, "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)") \
    STAND_IN(openSiteMaintenanceDosingDialog, Store, nullptr, "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)") \
    STAND_IN(openEwasteItadManifestsDialog, Store, nullptr, "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)") \
    STAND_IN(openEvBatterySwapStationDialog, Store, nullptr, "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)") \
    STAND_IN(openLandSurveyDeedJobsDialog, Store, nullptr, "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)") \
    STAND_IN(openMetrologyCalibrationDialog, Store, nullptr, "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)") \
    STAND_IN(openFireSafetyServiceDialog, Store, nullptr, "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)") \
    STAND_IN(openBiomedicalWasteDialog, Store, nullptr, "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)") \
    STAND_IN(openEnvironmentalWaterLabDialog, Store, nullptr, "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)") \
    STAND_IN(openGeotechSoilCoreDialog, Store, nullptr, "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)") \
    STAND_IN(openArchitecturalDesignDialog, Store, nullptr, "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)") \
    STAND_IN(openMineralAssayLabDialog, Store, nullptr, "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)") \
    STAND_IN(openBiogasDigesterPlantDialog, Store, nullptr, "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)") \
    STAND_IN(openCarbonCreditMrvDialog, Store, nullptr, "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)") \
    STAND_IN(openThermalBoilerLaggingDialog, Store, nullptr, "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)") \
    STAND_IN(openApiaryHoneyBatchDialog, Store, nullptr, "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)") \
    STAND_IN(openWastewaterRoPlantDialog, Store, nullptr, "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)") \
    STAND_IN(openAsphaltRoadPavingDialog, Store, nullptr, "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)") \
    STAND_IN(openFireSprinklerSystemDialog, Store, nullptr, "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)") \
    STAND_IN(openMarineDredgingPilingDialog, Store, nullptr, "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)") \
    STAND_IN(openSubseaCableLandingDialog, Store, nullptr, "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)") \
    STAND_IN(openRailwayLocomotiveDialog, Store, nullptr, "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)") \
    STAND_IN(openRovezGridBessDialog, Store, nullptr, "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)") \
    STAND_IN(openBridgePostTensionDialog, Store, nullptr, "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)")
// clang-format on
