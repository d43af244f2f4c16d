#pragma once
// The industry registers of the documents page still to come, a row each: the page's opener, what
// it checks before it opens (Store: a store; Open: a store that is open), the key of the
// business-module shortcut that launches it (nullptr: none) and the title of its dialog. Each is a
// stand-in that records its call and opens a dialog naming the register, changing nothing. The
// rows are STAND_IN rows of DocumentsRegisterList.h; a register that is built leaves this list for
// a row of its own there.

// clang-format off
#define ZUVENIKA_DOCUMENTS_INDUSTRY_REGISTERS(STAND_IN) \
    STAND_IN(openFranchiseRoyaltyDeskDialog, Store, nullptr, "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)") \
    STAND_IN(openIspFiberSubscribersDialog, Store, nullptr, "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)") \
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
