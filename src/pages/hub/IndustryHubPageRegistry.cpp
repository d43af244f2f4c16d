// The registry's rows in registry order: the point-of-sale page's (1 to 97), the inventory page's
// (98 to 165) and the documents page's (166 to 213), each its dialog method, code, title and
// sector (a place in kIndustrySectors, 1 to 8). The method is named once: the launcher's member
// pointer, the module id and the search text are all made from it, so a row naming a method its
// page lacks does not compile. The id and the search text are joined when the program is
// compiled, and every text of an entry refers to the table's characters where they lie:
// registering copies no text.
#include "pages/hub/IndustryHubPage.h"

#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustrySectors.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"

#include <iterator>

namespace zuvenika {

namespace {

enum class HubHost
{
    Pos,
    Inventory,
    Documents,
};

// One registry row; of the three member pointers, the host's is set.
struct HubRow
{
    HubHost host;
    void (PosPage::*pos)();
    void (InventoryPage::*inventory)();
    void (DocumentsPage::*documents)();
    QStringView moduleId;
    QStringView code;
    QStringView title;
    int sector;
    QStringView searchText; // code, title, sector name, host and method, spaced
};

// clang-format off
#define ZUVENIKA_HUB_ROW(host, hostName, key, pos, inventory, documents, method, code, title, sector) \
    {HubHost::host, pos, inventory, documents, u"" key "_" #method, u"" code, u"" title, sector, \
     u"" code " " title " " ZUVENIKA_INDUSTRY_SECTOR_##sector " " hostName " " #method}
#define POS(method, code, title, sector) \
    ZUVENIKA_HUB_ROW(Pos, "POS", "pos", &PosPage::method, nullptr, nullptr, method, code, title, sector)
#define INVENTORY(method, code, title, sector) \
    ZUVENIKA_HUB_ROW(Inventory, "Inventory", "inventory", nullptr, &InventoryPage::method, nullptr, method, code, \
                     title, sector)
#define DOCUMENTS(method, code, title, sector) \
    ZUVENIKA_HUB_ROW(Documents, "Documents", "documents", nullptr, nullptr, &DocumentsPage::method, method, code, \
                     title, sector)
constexpr HubRow kHubRows[] = {
    POS(openLayawayDialog, "M001", "Lipa Pole Pole — Customer Layaway & Installment Bookings", 7),
    POS(openJobCardsDialog, "JC", "Service & Workshop Repair Job Cards", 7),
    POS(openExternalOutworkDialog, "OUT", "Sub-Contracted External Lab / Workshop Outwork Orders (OUT)", 1),
    POS(openAmcServiceContractsDialog, "AMC", "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", 6),
    POS(openInsuranceSplitClaimsDialog, "CLM-INS", "Insurance & Corporate Panel Co-Pay Split Claim Desk (CLM-INS)", 1),
    POS(openRegulatedPrescriptionsDialog, "RX-DISP", "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", 1),
    POS(openLaundryGarmentTicketsDialog, "LND-TAG", "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", 7),
    POS(openCargoParcelWaybillsDialog, "WB-CGO", "Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)", 4),
    POS(openBanquetEventOrdersDialog, "EVT-BEO", "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", 7),
    POS(openCarWashBayQueueDialog, "CAR-WSH", "Vehicle Wash, Detailing & Auto-Bay Queue Tracker (CAR-WSH)", 7),
    POS(openHotelRoomFoliosDialog, "HTL-FOL", "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", 7),
    POS(openTailoringFittingCardsDialog, "TLR-FIT", "Tailoring, Bespoke Apparel & Uniform Measurement Fitting Card (TLR-FIT)", 7),
    POS(openPrepaidSpaPunchPassDialog, "SPA-PKG", "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", 1),
    POS(openFuneralParlourCasesDialog, "MRT-CAS", "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)", 7),
    POS(openSchoolBooklistQuotesDialog, "BKL-TRM", "Bookstore, Uniform & School Booklist Term Bundle Quotation (BKL-TRM)", 7),
    POS(openPrintingPressEstimatorDialog, "PRT-EST", "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", 6),
    POS(openPaygoSolarTokenDialog, "PAYG-SOL", "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)", 2),
    POS(openDrivingLogbookCardsDialog, "DRV-LOG", "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", 7),
    POS(openWaterKioskBowserDialog, "WTR-KSK", "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)", 3),
    POS(openGymCoworkPassesDialog, "GYM-ACC", "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", 7),
    POS(openGrainMillingTollDialog, "MIL-TOL", "Posho, Maize Flour & Cold-Pressed Oil Milling Toll & Bran Ledger (MIL-TOL)", 2),
    POS(openOpticalRefractionLabDialog, "OPT-LEN", "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", 1),
    POS(openDentalToothChartDialog, "DNT-CHR", "Dental Clinic Tooth-Chart (FDI 11–48), Crown Lab & Insurer Split (DNT-CHR)", 1),
    POS(openSafariVesselManifestsDialog, "SAF-MNF", "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", 4),
    POS(openDiagnosticLabSpecimensDialog, "LAB-SPC", "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", 1),
    POS(openRiderCodRemittanceDialog, "COD-RDR", "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", 4),
    POS(openPrepaidKwhTokenVendingDialog, "KWH-VND", "Solar Mini-Grid & Estate Prepaid Sub-Meter Token Vending (KWH-VND)", 3),
    POS(openAmbulanceDispatchDialog, "AMB-DSP", "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)", 1),
    POS(openCarParkBarrierDeskDialog, "PRK-TKT", "Commercial Car Park, Valet & Monthly Season Ticket Barrier Desk (PRK-TKT)", 7),
    POS(openStudioGearRentalDialog, "STU-GER", "Film, Photography & Sound Studio Gear Rental Kit & Deposit Return (STU-GER)", 7),
    POS(openMedicalWardAdmissionsDialog, "WRD-ADM", "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)", 1),
    POS(openStudentHostelRoomsDialog, "HST-RM", "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)", 7),
    POS(openContainerDepotDemurrageDialog, "ICD-CNT", "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)", 4),
    POS(openEventTicketingDeskDialog, "EVT-TKT", "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)", 7),
    POS(openAirFreightAwbDialog, "AIR-AWB", "Air Freight & Express Courier Volumetric Weight (LxWxH/5000) & AWB Billing (AIR-AWB)", 4),
    POS(openMarinaYachtBerthsDialog, "MAR-BRH", "Marina & Boatyard Yacht Mooring Berth Tariff, Shore-Power & Slipway Billing (MAR-BRH)", 4),
    POS(openAdvocateTrustMattersDialog, "LAW-TRN", "Law Firm Advocate Client Escrow Trust Account & LSK Scale Fee Note Desk (LAW-TRN)", 6),
    POS(openSafariLodgeFoliosDialog, "LDG-SAF", "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)", 7),
    POS(openEvChargingStationDialog, "EVS-CHG", "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)", 3),
    POS(openAviationFboHandlingDialog, "AVI-FBO", "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling (AVI-FBO)", 4),
    POS(openSchoolBusTransportDialog, "SCH-BUS", "Private School Bus Transport Termly Route Pass & Boarding Gate (SCH-BUS)", 4),
    POS(openRoadsideTowRecoveryDialog, "TOW-RCV", "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", 4),
    POS(openPhysioRehabCarePlansDialog, "PHY-RHB", "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)", 1),
    POS(openChurchNgoDonorLedgerDialog, "CHR-DNR", "Church, Mosque & NGO Tithes, Project Pledges & Tax-Exempt Donor Ledger (CHR-DNR)", 5),
    POS(openCarpetRugCleaningDialog, "CRP-CLN", "Carpet, Rug & Upholstery Sq-Ft Cleaning Studio & Pre-Inspection Gate (CRP-CLN)", 7),
    POS(openGolfCountryClubDialog, "GLF-CLB", "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", 7),
    POS(openPetBoardingKennelDialog, "PET-BRD", "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", 7),
    POS(openMusicStudioSessionsDialog, "MSC-STD", "Music Recording Studio, Podcast Booth & Master-Stem Sign-Off Desk (MSC-STD)", 7),
    POS(openPediatricTherapyIepDialog, "THR-IEP", "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)", 1),
    POS(openSignageLedFabDialog, "SGN-LED", "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", 6),
    POS(openHvacPumpCommissioningDialog, "HVC-CMS", "Borehole Pump, Generator & Commercial HVAC Commissioning Load-Test Desk (HVC-CMS)", 3),
    POS(openElevatorLiftAmcDialog, "LFT-AMC", "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", 5),
    POS(openAgriDroneSprayDialog, "DRN-AGR", "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)", 2),
    POS(openSportsAcademyDialog, "SPT-ACD", "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)", 1),
    POS(openOshSafetyTrainingDialog, "OSH-TRN", "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)", 5),
    POS(openCarDealershipDealsDialog, "CAR-DLR", "Car Dealership Showroom Trade-In Valuation & NTSA TIMS Logbook Gate (CAR-DLR)", 4),
    POS(openFleetGpsGovernorDialog, "GPS-GOV", "Commercial Fleet GPS Telematics & Speed-Governor NTSA Seal Desk (GPS-GOV)", 4),
    POS(openCpaAuditEngagementDialog, "CPA-AUD", "CPA Audit, Tax Advisory & Company-Secretarial ICPAK Partner Desk (CPA-AUD)", 6),
    POS(openCustomEventCakeDialog, "CKR-EVT", "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)", 7),
    POS(openSoftwareSprintUatDialog, "DEV-UAT", "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)", 3),
    POS(openMarineShipBunkeringDialog, "SHP-BNK", "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)", 4),
    POS(openCommercialRelocationDialog, "MOV-RLC", "Commercial Moving, Office Relocation & Fine-Art Pre-Load Condition Gate (MOV-RLC)", 4),
    POS(openSwornTranslationDeskDialog, "TRN-CRT", "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)", 6),
    POS(openKitchenDuctCleaningDialog, "KTC-DCT", "Commercial Kitchen Hood, Exhaust Duct & NFPA-96 Fire-Code Gate (KTC-DCT)", 5),
    POS(openCharterAviationFlightDialog, "AVN-CHT", "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate (AVN-CHT)", 4),
    POS(openDialysisInfusionSessionDialog, "CLN-HPR", "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)", 1),
    POS(openConcertStageRiggingDialog, "EVN-AVP", "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-AVP)", 7),
    POS(openLivestockVetVaccinationDialog, "VET-EQN", "Equine, Dairy & Livestock Vet Herd Vaccination & KVB Cold-Chain Gate (VET-EQN)", 2),
    POS(openSafariTourItineraryDialog, "TRV-SAF", "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)", 5),
    POS(openProstheticsOrthoticsDialog, "ORT-PRS", "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)", 1),
    POS(openForensicLitigationDialog, "FRN-LIT", "Forensic Accounting, Litigation Support & Court Affidavit Gate (FRN-LIT)", 4),
    POS(openYachtSlipwayDryDockDialog, "MRN-YCT", "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate (MRN-YCT)", 4),
    POS(openVipArmoredEscortDialog, "VIP-CIT", "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-CIT)", 4),
    POS(openFiberOpticOspDialog, "FBR-OSP", "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)", 6),
    POS(openIvfFertilityLabDialog, "IVF-CLN", "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)", 1),
    POS(openHvTransformerOilDialog, "TRF-HVT", "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)", 2),
    POS(openAudiologyHearingAidDialog, "AUD-HRG", "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)", 1),
    POS(openVsatSatelliteLinkDialog, "SAT-LNK", "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", 6),
    POS(openPathologyPcrLabDialog, "PCR-LAB", "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)", 1),
    POS(openHeavyCraneHireDialog, "CRN-LFT", "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)", 4),
    POS(openCyberSocPentestDialog, "CYB-SOC", "Managed Cybersecurity SOC, Pentest & Red-Team Remediation Gate (CYB-SOC)", 2),
    POS(openWindTurbineMaintenanceDialog, "WND-TRB", "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)", 3),
    POS(openNuclearMedicinePetDialog, "NUC-MED", "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", 1),
    POS(openGeothermalWellheadDialog, "GEO-STM", "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)", 2),
    POS(openCamelMilkSprayDryDialog, "CML-DTR", "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)", 2),
    POS(openSmallHydroTurbineDialog, "HYD-TUR", "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)", 3),
    POS(openCryogenicGasTankDialog, "LNG-CRY", "Cryogenic LNG/LOX ISO-Tank Refill & EPRA PRV Safety Gate (LNG-CRY)", 3),
    POS(openAircraftMroCcheckDialog, "AIR-MRO", "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)", 4),
    POS(openEdibleOilRefineryDialog, "PLM-OLR", "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)", 2),
    POS(openCleanroomHepaValidationDialog, "CLN-RMT", "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)", 1),
    POS(openCashDrawerSafeDropDialog, "CDSD", "Cash Drawer, Mid-Shift Safe Drops & Petty Cash", 7),
    POS(openPromoVouchersDialog, "PV", "Promotions, Gift Vouchers, BOGO & Happy Hour Studio", 7),
    POS(openDeliveryDispatchDialog, "COD", "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)", 4),
    POS(openReturnableContainersDialog, "RC", "Returnable Crates, LPG Gas Cylinders & Container Deposits", 3),
    POS(openAppointmentsDialog, "M095", "Appointments — Salon, Clinic, Spa, Car Wash & Service Bookings", 1),
    POS(openHospitalityTabsDialog, "HT", "Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT", 7),
    POS(openPosReturnWizardDialog, "PRW", "POS Return / Refund & Automatic Stock Restock Wizard", 7),
    INVENTORY(openStockTakeDialog, "ST", "Guided Physical Stock-Take & Variance Audit Sheet", 8),
    INVENTORY(openStockTransferDialog, "ST", "Multi-Branch & Warehouse Stock Transfers", 8),
    INVENTORY(openBreakBulkDialog, "BB", "Break-Bulk Stock Converter (Carton / Sack → Retail Units)", 8),
    INVENTORY(openReorderForecastDialog, "RF", "Rovez Reorder Forecasting & 1-Click Auto-LPO Generator", 8),
    INVENTORY(openProductionBatchesDialog, "MFG-XXXX", "Manufacturing & Production Batch Runs (MFG-XXXX)", 7),
    INVENTORY(openConsignmentLoadoutDialog, "CSG-XXXX", "Field-Agent Van Loadouts & Supplier Consignment (CSG-XXXX)", 8),
    INVENTORY(openStockWastageDialog, "WST-XXXX", "Spoilage, Breakage, Wastage & Tax Write-Off Register (WST-XXXX)", 2),
    INVENTORY(openBinPickingStudioDialog, "BPS", "Warehouse Bin / Aisle / Shelf Locations & Sorted Picking Slip Studio", 7),
    INVENTORY(openWarehouseLocationsDialog, "LOC", "Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)", 8),
    INVENTORY(openEquipmentRentalsDialog, "RNT", "Equipment Rental, Hire-Out & Security Deposit Ledger (RNT)", 8),
    INVENTORY(openLandedCostStudioDialog, "LC", "Import / Shipment Landed-Cost & Customs Duty Apportionment (LC)", 4),
    INVENTORY(openProductKitsDialog, "KIT", "Multi-Component Product Kits, Gift Hampers & POS Bundles (KIT)", 7),
    INVENTORY(openSupplierQcQuarantineDialog, "QC", "Supplier Quality Inspection, Batch Quarantine & Rejected Goods Hold (QC)", 8),
    INVENTORY(openCustomerTradeInDialog, "TRD", "Customer Trade-In, Buy-Back & Part-Exchange Valuation Register (TRD)", 8),
    INVENTORY(openOutgrowerProduceDialog, "OUT-GRW", "Agro-Vet / Commodity Aggregation, Moisture Shrinkage & Farmer Outgrower Payouts (OUT-GRW)", 2),
    INVENTORY(openColdChainTempLogsDialog, "COLD-LOG", "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", 8),
    INVENTORY(openConsignmentInStockDialog, "CSG-IN", "Consignment-In Supplier Stock & Pay-On-Scan Settlement (CSG-IN)", 8),
    INVENTORY(openDimensionalCutPricingDialog, "DIM-CUT", "Dimensional Cut-to-Size Pricing Studio — Glass, Timber, Steel & Sheets (DIM-CUT)", 5),
    INVENTORY(openBulkTankDipDialog, "TNK-DIP", "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", 3),
    INVENTORY(openCollateralPledgesDialog, "PWN-PLG", "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", 8),
    INVENTORY(openBakeryYieldMarkdownDialog, "BKR-YLD", "Bakery / Kitchen Daily Yield & Unsold Evening Markdown (BKR-YLD)", 2),
    INVENTORY(openCooperativeWeighmentsDialog, "AG-CUM", "Cooperative / SACCO Milk, Tea & Coffee Daily Weighment Cumulator (AG-CUM)", 2),
    INVENTORY(openCylinderFleetHydroDialog, "CYL-FLT", "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", 3),
    INVENTORY(openEquipmentRuntimeMetersDialog, "GEN-HRS", "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)", 3),
    INVENTORY(openWeighbridgeTonnageDialog, "WBR-TON", "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", 5),
    INVENTORY(openVeterinaryVaccinationCardsDialog, "VET-VAC", "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", 2),
    INVENTORY(openThirdPartyStorageBillingDialog, "WHS-STR", "Cold-Storage / Grain Warehouse Third-Party Pallet Space Billing (WHS-STR)", 2),
    INVENTORY(openSawmillKilnBatchesDialog, "SAW-KIL", "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", 2),
    INVENTORY(openScrapMetalWeighInDialog, "SCR-BUY", "Recycling, Scrap Metal & PET Bailer Weigh-In Payout Desk (SCR-BUY)", 5),
    INVENTORY(openFactoryProduceGradingDialog, "FAC-GRD", "Tea / Coffee / Macadamia Factory Green-Leaf Grading & Bonus Pool (FAC-GRD)", 2),
    INVENTORY(openLivestockFeedlotFcrDialog, "LVS-FCR", "Livestock & Poultry Feedlot Batch FCR, Mortality & Dressed Harvest (LVS-FCR)", 2),
    INVENTORY(openReadyMixConcreteDialog, "RMX-CUB", "Concrete Ready-Mix Slump QC (50–150mm), Cube Strength & Mixer Ticket (RMX-CUB)", 5),
    INVENTORY(openBondedCustomsWarehouseDialog, "BND-WHS", "Commercial Dry-Port & Bonded Customs Warehouse C-Number Release (BND-WHS)", 4),
    INVENTORY(openHeavyPlantHireDialog, "CRN-HIR", "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", 4),
    INVENTORY(openFisheryCatchLandingDialog, "FSH-LND", "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", 2),
    INVENTORY(openFloricultureExportPackhouseDialog, "FLR-EXP", "Greenhouse & Floriculture Cut-Flower Export Packhouse Stem Grading (FLR-EXP)", 2),
    INVENTORY(openCoffeeRoasteryBatchesDialog, "RST-COF", "Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)", 2),
    INVENTORY(openApiaryHoneyBatchesDialog, "HNY-EXT", "Apiary Honey Raw Comb Extraction, Moisture Brix QC (<= 20%) & Jar Bottling (HNY-EXT)", 2),
    INVENTORY(openDairyChillingPlantDialog, "DYR-CLG", "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", 2),
    INVENTORY(openTanneryHideCuringDialog, "TNR-HID", "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)", 2),
    INVENTORY(openBottledWaterPlantDialog, "BTL-WTR", "Bottled Water & Soda Micro-Plant Ozone/TDS Lab QC (<= 250 ppm) & Case Intake (BTL-WTR)", 1),
    INVENTORY(openCompoundingGmpBatchesDialog, "PHR-GMP", "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)", 1),
    INVENTORY(openChemicalPaintBatchesDialog, "CHM-PNT", "Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)", 5),
    INVENTORY(openCraftBreweryBatchesDialog, "BRW-KGG", "Craft Brewery & Winery Gravity ABV%, KRA EGMS Excise Gate & Keg Racking (BRW-KGG)", 8),
    INVENTORY(openGlassAluminumFabDialog, "GLS-ALU", "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)", 3),
    INVENTORY(openDiagnosticRadiologyDialog, "RAD-IMG", "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)", 1),
    INVENTORY(openCncFabBureauDialog, "CNC-FAB", "3D Printing, CNC Machining & Laser-Cutting Fab Bureau CAD Tolerance QC (CNC-FAB)", 5),
    INVENTORY(openColdStoragePalletDialog, "CLD-PLT", "Commercial Cold-Storage & Blast-Freezer Pallet-Day Billing & Core-Temp Gate (CLD-PLT)", 5),
    INVENTORY(openSeedlingNurseryDialog, "NRS-GRW", "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)", 2),
    INVENTORY(openGrainSiloConditioningDialog, "GRN-SLO", "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)", 1),
    INVENTORY(openTextileDyeHouseDialog, "TXT-DYE", "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)", 2),
    INVENTORY(openPackagingPrintRunDialog, "PKG-MNF", "Corrugated Carton, Flexo Label & Food-Grade Packaging Print QC Gate (PKG-MNF)", 1),
    INVENTORY(openIndustrialWeldingNdtDialog, "NDT-WLD", "Industrial Pipeline Welding & ASME Level-II Radiographic NDT QC Gate (NDT-WLD)", 5),
    INVENTORY(openAquacultureHatcheryDialog, "AQP-FNG", "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", 2),
    INVENTORY(openDripIrrigationSystemDialog, "IRR-DRP", "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", 2),
    INVENTORY(openBottledWaterLineDialog, "BTL-WTR", "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", 1),
    INVENTORY(openBoreholeDrillingDialog, "WTR-DRL", "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", 3),
    INVENTORY(openHotDipGalvanizingDialog, "GLV-CTN", "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", 5),
    INVENTORY(openEdibleOilMillDialog, "OIL-MIL", "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", 2),
    INVENTORY(openHybridSeedPlantDialog, "SED-HYB", "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", 2),
    INVENTORY(openFortifiedFlourMillDialog, "FRT-FLR", "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", 2),
    INVENTORY(openPharmaGmpBatchDialog, "PHR-GMP", "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", 1),
    INVENTORY(openTeaFactoryAuctionDialog, "TEA-FCT", "Commercial Tea Factory Mombasa Auction Grading & Moisture Gate (<=3.5%) (TEA-FCT)", 2),
    INVENTORY(openFlowerColdChainExportDialog, "ROS-PHY", "Cut-Flower Export Cold-Chain (<=4.0C) & KEPHIS Phyto Gate (ROS-PHY)", 2),
    INVENTORY(openSugarMillCrushingDialog, "SUG-MIL", "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", 1),
    INVENTORY(openGlassBottleFurnaceDialog, "GLS-BOT", "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", 5),
    INVENTORY(openCottonGinneryExportDialog, "CTN-GIN", "Cotton Ginnery HVI Staple-Length (>=28.0mm) & Bale Export Gate (CTN-GIN)", 2),
    INVENTORY(openNutKernelRoastExportDialog, "CAS-NUT", "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", 2),
    DOCUMENTS(openGenerateStatementDialog, "GS", "Generate & Archive Financial Statement (Trial Balance / Balance Sheet / P&L)", 6),
    DOCUMENTS(openRecurringInvoicesDialog, "RI", "Recurring Retainer Invoices & Subscriptions", 6),
    DOCUMENTS(openSupplierRfqMatrixDialog, "RFQ", "Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)", 5),
    DOCUMENTS(openProjectContractsDialog, "PRJ", "Multi-Milestone Project Progress Billing & Retention Ledger (PRJ)", 5),
    DOCUMENTS(openUtilitySubMetersDialog, "MTR", "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", 2),
    DOCUMENTS(openTenderBondGuaranteesDialog, "TND-BND", "Tender / Bid Bonds, Performance Guarantees & Bank BG Expiry Register (TND-BND)", 5),
    DOCUMENTS(openPropertyRentRollDialog, "PRP-RNT", "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", 5),
    DOCUMENTS(openStatutoryFiscalQueueDialog, "FSC-QRY", "Statutory E-Invoicing / Fiscal QR Signature & Offline Queue Retry (FSC-QRY)", 6),
    DOCUMENTS(openClearingDemurrageJobsDialog, "CNF-JOB", "Clearing & Forwarding Container Demurrage & Port Disbursement File (CNF-JOB)", 1),
    DOCUMENTS(openSecurityGuardPostsDialog, "SEC-PST", "Security Guarding, Manned Post Deployment & Monthly Billing (SEC-PST)", 8),
    DOCUMENTS(openBoreholeDrillingJobsDialog, "DRL-BHL", "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)", 3),
    DOCUMENTS(openFranchiseRoyaltyDeskDialog, "FRN-ROY", "Multi-Branch Franchise Royalty % & Brand Marketing Levy Desk (FRN-ROY)", 6),
    DOCUMENTS(openFumigationComplianceDialog, "FUM-CRT", "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)", 8),
    DOCUMENTS(openCashInTransitManifestsDialog, "CIT-BAG", "Cash-in-Transit (CIT) Sealed Vault Bag Manifest & Dual-Custody Gate (CIT-BAG)", 4),
    DOCUMENTS(openIspFiberSubscribersDialog, "ISP-FBR", "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)", 6),
    DOCUMENTS(openAdvertisingSpotCampaignsDialog, "ADV-SPT", "Radio, TV & Digital Billboard Spot Schedule & Make-Good Airing Log (ADV-SPT)", 6),
    DOCUMENTS(openEquipmentAmcSlaDialog, "AMC-SLA", "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)", 3),
    DOCUMENTS(openAuctionHammerDeskDialog, "AUC-LOT", "Auction House, Livestock Mart & Salvage Hammer Commission Desk (AUC-LOT)", 2),
    DOCUMENTS(openSolarEpcCocProjectsDialog, "EPC-SOL", "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)", 3),
    DOCUMENTS(openWasteSkipDisposalDialog, "WST-SKP", "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)", 5),
    DOCUMENTS(openLandPlotSalesDialog, "LND-PLT", "Real Estate Land Subdivision Plot Installments, Survey Title-Deed Gate & Stamp Duty (LND-PLT)", 5),
    DOCUMENTS(openBuildingContractorIpcDialog, "BLD-IPC", "Civil & Building Contractor QS Interim Payment Certificate (IPC) & Retention Desk (BLD-IPC)", 5),
    DOCUMENTS(openQuarryAggregateDispatchDialog, "QRY-BAL", "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)", 5),
    DOCUMENTS(openColocationDataCenterDialog, "CLD-DTA", "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)", 3),
    DOCUMENTS(openSiteMaintenanceDosingDialog, "LND-MNT", "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)", 8),
    DOCUMENTS(openEwasteItadManifestsDialog, "EWS-ITD", "E-Waste Recycling & ITAD Certified Data-Wipe Serial Destruction Manifest (EWS-ITD)", 5),
    DOCUMENTS(openEvBatterySwapStationDialog, "EVB-SWP", "E-Mobility Battery-Swap Station Fleet Subscription & SOH% Safety Gate (EVB-SWP)", 3),
    DOCUMENTS(openLandSurveyDeedJobsDialog, "GIS-SRV", "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)", 5),
    DOCUMENTS(openMetrologyCalibrationDialog, "MTR-CAL", "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)", 1),
    DOCUMENTS(openFireSafetyServiceDialog, "FIR-EXT", "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)", 3),
    DOCUMENTS(openBiomedicalWasteDialog, "BIO-WST", "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)", 1),
    DOCUMENTS(openEnvironmentalWaterLabDialog, "ENV-LAB", "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)", 1),
    DOCUMENTS(openGeotechSoilCoreDialog, "GEO-SPT", "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)", 2),
    DOCUMENTS(openArchitecturalDesignDialog, "ARC-DSN", "Architectural, Structural & QS Design Milestone & BORAQS/NCA Gate (ARC-DSN)", 5),
    DOCUMENTS(openMineralAssayLabDialog, "ASY-LAB", "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)", 1),
    DOCUMENTS(openBiogasDigesterPlantDialog, "BIO-GAS", "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)", 3),
    DOCUMENTS(openCarbonCreditMrvDialog, "CRB-MRV", "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)", 3),
    DOCUMENTS(openThermalBoilerLaggingDialog, "TRM-INS", "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", 2),
    DOCUMENTS(openApiaryHoneyBatchDialog, "APY-HNY", "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)", 2),
    DOCUMENTS(openWastewaterRoPlantDialog, "STP-DES", "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)", 3),
    DOCUMENTS(openAsphaltRoadPavingDialog, "RDW-ASP", "Commercial Asphalt Paving, Road Marking & MDD Compaction Gate (>=98%) (RDW-ASP)", 5),
    DOCUMENTS(openQuarryMiningBlastDialog, "MNR-BLS", "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", 5),
    DOCUMENTS(openFireSprinklerSystemDialog, "SPR-FIR", "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)", 3),
    DOCUMENTS(openMarineDredgingPilingDialog, "MRN-DRG", "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)", 4),
    DOCUMENTS(openSubseaCableLandingDialog, "SUB-CBL", "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", 6),
    DOCUMENTS(openRailwayLocomotiveDialog, "RLY-TRK", "Railway Freight Locomotive Overhaul & KRC Ultrasonic NDT Gate (RLY-TRK)", 4),
    DOCUMENTS(openRovezGridBessDialog, "SMR-GRD", "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", 3),
    DOCUMENTS(openBridgePostTensionDialog, "TNL-BRG", "Bridge Post-Tensioned Box-Girder & KeNHA Load-Deflection Gate (TNL-BRG)", 5),
};
#undef ZUVENIKA_HUB_ROW
#undef POS
#undef INVENTORY
#undef DOCUMENTS
// clang-format on

constexpr bool sectorsInRange()
{
    for (const HubRow& row : kHubRows)
        if (row.sector < 1 || row.sector > int(kIndustrySectors.size()))
            return false;
    return true;
}
static_assert(std::size(kHubRows) == 213);
static_assert(sectorsInRange());

// A text of the table as a QString over its own characters, as a string literal is: nothing is
// copied or counted.
QString tableText(QStringView text)
{
    return QString(QStringPrivate(nullptr, const_cast<char16_t*>(text.utf16()), text.size()));
}

} // namespace

void IndustryHubPage::registerAllModules()
{
    constexpr qsizetype rows = qsizetype(std::size(kHubRows));
    modules.clear();
    if (modules.capacity() < rows)
        modules.reserve(rows);

    QString sectors[kIndustrySectors.size()];
    QString accents[kIndustrySectors.size()];
    for (std::size_t i = 0; i < kIndustrySectors.size(); ++i) {
        sectors[i] = tableText(kIndustrySectors[i].name);
        accents[i] = tableText(kIndustrySectors[i].accentColor);
    }
    const QString hosts[] = {QStringLiteral("POS"), QStringLiteral("Inventory"), QStringLiteral("Documents")};

    for (const HubRow& row : kHubRows) {
        const int host = int(row.host);
        const std::size_t sector = std::size_t(row.sector - 1);
        // The host page is read when the launcher runs: a page missing then opens nothing.
        std::function<void()> launcher = [this, r = &row] {
            switch (r->host) {
            case HubHost::Pos:
                if (posPage)
                    (posPage->*r->pos)();
                break;
            case HubHost::Inventory:
                if (inventoryPage)
                    (inventoryPage->*r->inventory)();
                break;
            case HubHost::Documents:
                if (documentsPage)
                    (documentsPage->*r->documents)();
                break;
            }
        };
        // Moved into the room made above (one entry, its texts shared, not copied).
        modules.append(IndustryModuleEntry{tableText(row.moduleId), tableText(row.code), tableText(row.title),
                                           sectors[sector], hosts[host], accents[sector], tableText(row.searchText),
                                           std::move(launcher)});
    }
}

} // namespace zuvenika
