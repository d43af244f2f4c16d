/*
 * Holds the table of record families as macros that take another macro, X, and call it once per
 * family, so nothing is generated until a caller supplies X. FamilyRegistry.h passes an X that
 * declares a static member and drops the descriptor; FamilyRegistry.cpp passes one that puts the
 * descriptor between braces to define it, then one that takes its address for built(). Only the
 * defining pass needs Shape, Elements and Reset in scope. C++ wants designated initialisers in the
 * order the struct declares its fields, so a new entry must keep that order. Notes inside a list
 * must be block comments, since a line comment would swallow the continued lines.
 */
#pragma once

// Every record family built on the frame, one list per subsystem, each entry X(member, descriptor).
// The registry's declarations, definitions and all() come from these lists, so a family is named
// once. A new family is one entry here (its descriptor written with designated initialisers; what
// it leaves out takes FamilyDescriptor's defaults), for example
//
//     X(layawayPlans, .prefix = "layaway_plans_", .numberCodes = "LPP", .wordsErrors = false,
//       .noun = "layaway plans")
//
// and, in its operations file, a FamilySpec<Record> naming that descriptor and what differs from the
// frame's convention (see FamilySpec.h). Shape, Elements and Reset are the descriptor's.

// The record families of the counter (store/families/counter/).
#define ZUVENIKA_COUNTER_FAMILIES(X) \
    X(promoVoucherRules, .prefix = "promo_voucher_rules_", .wordsErrors = false, .noun = "promotion rules") \
    X(customerWallets, .prefix = "customer_wallets_", .shape = Shape::Map, .noun = "wallet balances") \
    X(customerWalletLedger, .prefix = "customer_wallet_ledger_", .numberCodes = "WAL", .noun = "wallet ledger") \
    X(customerMemberships, .prefix = "customer_memberships_", .reset = Reset::Kept, .numberCodes = "SUB", \
      .noun = "membership passes") \
    X(customerCreditNotes, .prefix = "customer_credit_notes_", .numberCodes = "CRN", .noun = "credit notes") \
    /* drop, float and payout slips share one counter; also recorded by the families that move drawer cash */ \
    X(cashDrawerMovements, .prefix = "cash_drawer_movements_", .numberCodes = "DROP FLOAT PAYOUT", \
      .wordsErrors = false, .noun = "drawer movements") \
    X(layawayPlans, .prefix = "layaway_plans_", .numberCodes = "LPP", .wordsErrors = false, .noun = "layaway plans") \
    /* also read by the badges and the display boards */ \
    X(serviceJobCards, .prefix = "service_job_cards_", .numberCodes = "JOB", .wordsErrors = false, \
      .noun = "job cards") \
    X(deliveryDispatches, .prefix = "delivery_dispatches_", .numberCodes = "DSP", .wordsErrors = false, \
      .noun = "delivery dispatches") \
    X(returnableContainers, .prefix = "returnable_containers_", .numberCodes = "DEP", .wordsErrors = false, \
      .noun = "container records") \
    /* also completed by the sale that bills a booking */ \
    X(serviceAppointments, .prefix = "service_appointments_", .numberCodes = "APT", .noun = "appointments")

// The record families of stock (store/families/stock/).
#define ZUVENIKA_STOCK_FAMILIES(X) \
    X(productKitBundles, .prefix = "product_kit_bundles_", .reset = Reset::Kept, .numberCodes = "KIT", \
      .noun = "kit bundles") \
    X(productionBatches, .prefix = "production_batches_", .numberCodes = "MFG", .noun = "production batches") \
    X(consignmentLoadouts, .prefix = "consignment_loadouts_", .numberCodes = "CSG", .noun = "consignment loadouts") \
    X(stockWastage, .prefix = "stock_wastage_", .numberCodes = "WST", .noun = "stock write-offs") \
    /* also appended by quality control */ \
    X(supplierPurchaseReturns, .prefix = "supplier_purchase_returns_", .numberCodes = "PRN", \
      .noun = "supplier returns") \
    /* also written and read by the item saves; kept with the items by a transactions-only reset */ \
    X(itemBinLocations, .prefix = "item_bin_locations_", .shape = Shape::Map, .reset = Reset::Kept, \
      .noun = "bin locations")

// The record families of the warehouse (store/families/warehouse/).
#define ZUVENIKA_WAREHOUSE_FAMILIES(X) \
    X(warehouseLocations, .prefix = "warehouse_locations_", .reset = Reset::Kept, .numberCodes = "LOC", \
      .digits = 2, .noun = "stock locations") \
    /* read and written only through LocationStock; also keeps the counter of the location transfers */ \
    X(warehouseStock, .prefix = "warehouse_stock_", .shape = Shape::Map, .reset = Reset::Kept, \
      .numberCodes = "TRF-LOC", .noun = "location stock") \
    X(landedCostShipments, .prefix = "landed_cost_shipments_", .numberCodes = "LC", .noun = "landed cost shipments") \
    X(supplierQcLots, .prefix = "supplier_qc_lots_", .numberCodes = "QC", .noun = "quality control lots") \
    X(outgrowerProduceDeliveries, .prefix = "outgrower_produce_deliveries_", .elements = Elements::Skipped, \
      .numberCodes = "OUT-GRW", .noun = "produce deliveries") \
    X(customerTradeIns, .prefix = "customer_trade_ins_", .numberCodes = "TRD", .noun = "trade-ins")

// The record families of contracts (store/families/contracts/).
#define ZUVENIKA_CONTRACT_FAMILIES(X) \
    X(equipmentRentals, .prefix = "equipment_rentals_", .numberCodes = "RNT", .noun = "rental contracts") \
    X(projectContracts, .prefix = "project_contracts_", .numberCodes = "PRJ", .noun = "project contracts") \
    X(insuranceSplitClaims, .prefix = "insurance_split_claims_", .elements = Elements::Skipped, \
      .numberCodes = "CLM-INS", .noun = "insurance claims") \
    X(amcServiceContracts, .prefix = "amc_service_contracts_", .numberCodes = "AMC", .wordsErrors = false, \
      .noun = "maintenance contracts") \
    X(utilitySubMeters, .prefix = "utility_sub_meters_", .numberCodes = "MTR", .noun = "meter readings")

// The record families of finance (store/families/finance/).
#define ZUVENIKA_FINANCE_FAMILIES(X) \
    X(postDatedCheques, .prefix = "post_dated_cheques_", .numberCodes = "PDC", .wordsErrors = false, \
      .noun = "cheques") \
    X(recurringSchedules, .prefix = "recurring_schedules_", .numberCodes = "REC-SCH", .wordsErrors = false, \
      .noun = "recurring schedules") \
    X(payrollStatutoryMeta, .prefix = "payroll_statutory_meta_", .shape = Shape::Map, .wordsErrors = false, \
      .noun = "statutory breakdowns", .entryKeys = true) \
    X(staffAdvances, .prefix = "staff_advances_", .numberCodes = "ADV", .wordsErrors = false, \
      .noun = "salary advances") \
    X(fixedAssets, .prefix = "fixed_assets_", .numberCodes = "AST", .wordsErrors = false, .noun = "fixed assets") \
    /* one map a month: prefix, tenant, "_" and "yyyy-MM" */ \
    X(monthlyBudgets, .prefix = "monthly_budgets_", .shape = Shape::Map, .monthKey = true, .wordsErrors = false, \
      .noun = "budgets") \
    /* the standing budget of every month */ \
    X(monthlyBudgetsDefault, .prefix = "monthly_budgets_default_", .shape = Shape::Map, .wordsErrors = false, \
      .noun = "default budgets")

// The record families of suppliers, fleet and sales (store/families/suppliers/).
#define ZUVENIKA_SUPPLIER_FAMILIES(X) \
    X(foreignVendorBills, .prefix = "foreign_vendor_bills_", .numberCodes = "FX-SET", \
      .noun = "foreign vendor bills") \
    X(supplierRfqs, .prefix = "supplier_rfqs_", .numberCodes = "RFQ", .noun = "RFQ sheets") \
    X(externalOutworkOrders, .prefix = "external_outwork_orders_", .numberCodes = "OUT", .wordsErrors = false, \
      .noun = "outwork orders") \
    X(fleetVehicleLogs, .prefix = "fleet_vehicle_logs_", .numberCodes = "FLT", .noun = "fleet logs") \
    X(externalReferralPayouts, .prefix = "external_referral_payouts_", .numberCodes = "AGT", .wordsErrors = false, \
      .noun = "referral payouts") \
    X(staffSalesQuotas, .prefix = "staff_sales_quotas_", .shape = Shape::Map, .wordsErrors = false, \
      .noun = "sales quotas") \
    /* numbered and written by the loan operations */ \
    X(businessLoanFacilities, .prefix = "business_loan_facilities_", .elements = Elements::Skipped, \
      .numberCodes = "FIN-LOAN", .noun = "register")

// The record families of the books' own registers (store/families/ledgerops/).
#define ZUVENIKA_LEDGEROPS_FAMILIES(X) \
    X(pettyCashVouchers, .prefix = "petty_cash_vouchers_", .numberCodes = "PCV", .noun = "petty cash vouchers") \
    /* the box's ceiling and balance are one number each */ \
    X(pettyCashCeiling, .prefix = "petty_cash_ceiling_", .shape = Shape::Number, .noun = "petty cash ceiling") \
    X(pettyCashBalance, .prefix = "petty_cash_balance_", .shape = Shape::Number, .noun = "petty cash balance") \
    X(staffExpenseClaims, .prefix = "staff_expense_claims_", .numberCodes = "CLM", .wordsErrors = false, \
      .noun = "expense claims") \
    X(bankDepositSlips, .prefix = "bank_deposit_slips_", .numberCodes = "BNK-DEP", .noun = "deposit slips") \
    X(statutoryRemittances, .prefix = "statutory_remittances_", .numberCodes = "PAY-REM", \
      .noun = "remittance vouchers") \
    X(shiftCashCounts, .prefix = "shift_cash_counts_", .numberCodes = "CSH-CNT", .wordsErrors = false, \
      .noun = "cash counts") \
    X(deferredRevenueSchedules, .prefix = "deferred_revenue_schedules_", .elements = Elements::Skipped, \
      .numberCodes = "DEF", .noun = "retainer schedules")

// The industry ledgers (store/families/industry/).
#define ZUVENIKA_INDUSTRY_FAMILIES(X) \
    X(chamaWelfareLedger, .prefix = "chama_welfare_ledger_", .elements = Elements::Skipped, .numberCodes = "CHM-SAV", \
      .noun = "register") \
    /* also read by the kiosk, the status boards and the LAN workshop board */ \
    X(carWashBayTickets, .prefix = "car_wash_bay_tickets_", .elements = Elements::Skipped, .numberCodes = "CAR-WSH", \
      .noun = "car-wash tickets") \
    X(academyFeeEnrollments, .prefix = "academy_fee_enrollments_", .elements = Elements::Skipped, \
      .numberCodes = "EDU-FEE", .noun = "register") \
    /* written by the partner equity operations */ \
    X(partnerEquityDistributions, .prefix = "partner_equity_distributions_", .elements = Elements::Skipped, \
      .numberCodes = "EQT-DIV", .noun = "register") \
    /* also opened from the foreign vendor bills desk of the analytics page */ \
    X(fxBureauCounterDeals, .prefix = "fx_bureau_counter_deals_", .elements = Elements::Skipped, \
      .numberCodes = "FX-BUR", .noun = "bureau deals") \
    /* the families that receipt and invoice their tickets: clearing files to driving logbooks */ \
    X(clearingForwardingJobs, .prefix = "clearing_forwarding_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "CNF-JOB", .noun = "clearing files") \
    X(funeralParlourCases, .prefix = "funeral_parlour_cases_", .elements = Elements::Skipped, \
      .numberCodes = "MRT-CAS", .noun = "funeral cases") \
    X(schoolBooklistQuotes, .prefix = "school_booklist_quotes_", .elements = Elements::Skipped, \
      .numberCodes = "BKL-TRM", .noun = "booklist quotes") \
    X(weighbridgeTonnageTickets, .prefix = "weighbridge_tonnage_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "WBR-TON", .noun = "weighbridge tickets") \
    X(printingPressEstimates, .prefix = "printing_press_estimates_", .elements = Elements::Skipped, \
      .numberCodes = "PRT-EST", .noun = "print estimates") \
    X(thirdPartyStorageLots, .prefix = "third_party_storage_lots_", .elements = Elements::Skipped, \
      .numberCodes = "WHS-STR", .noun = "storage lots") \
    X(drivingPracticalLogbooks, .prefix = "driving_practical_logbooks_", .elements = Elements::Skipped, \
      .numberCodes = "DRV-LOG", .noun = "driving logbooks") \
    X(quarryBlastingOperationJobs, .prefix = "quarry_blasting_operation_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "MNR-BLS", .noun = "quarry blasts") \
    X(audiologyHearingAidOrders, .prefix = "audiology_hearing_aid_orders_", .elements = Elements::Skipped, \
      .numberCodes = "AUD-HRG", .noun = "hearing-aid orders") \
    X(vsatSatelliteBackhaulJobs, .prefix = "vsat_satellite_backhaul_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "SAT-LNK", .noun = "satellite link jobs") \
    X(readyMixConcreteTickets, .prefix = "readymix_concrete_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "RMX-CUB", .noun = "ready-mix tickets") \
    X(hotelRoomFolios, .prefix = "hotel_room_folios_", .elements = Elements::Skipped, .numberCodes = "HTL-FOL", \
      .noun = "guest folios") \
    X(consignmentInBatches, .prefix = "consignment_in_batches_", .elements = Elements::Skipped, \
      .numberCodes = "CSG-IN", .noun = "consignment batches") \
    X(tenderBondGuarantees, .prefix = "tender_bond_guarantees_", .elements = Elements::Skipped, \
      .numberCodes = "TND-BND", .noun = "tender bonds") \
    X(dimensionalCutOrders, .prefix = "dimensional_cut_orders_", .elements = Elements::Skipped, \
      .numberCodes = "DIM-CUT", .noun = "cut orders") \
    X(collateralPledgeTickets, .prefix = "collateral_pledge_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "PWN-PLG", .noun = "pledge tickets") \
    X(bakeryKitchenYieldBatches, .prefix = "bakery_kitchen_yield_batches_", .elements = Elements::Skipped, \
      .numberCodes = "BKR-YLD", .noun = "bake batches") \
    X(cooperativeWeighments, .prefix = "cooperative_weighments_", .elements = Elements::Skipped, \
      .numberCodes = "AG-CUM", .noun = "weighments") \
    X(prepaidSessionPunchPasses, .prefix = "prepaid_session_punch_passes_", .elements = Elements::Skipped, \
      .numberCodes = "SPA-PKG", .noun = "punch passes") \
    X(equipmentRuntimeMeterLogs, .prefix = "equipment_runtime_meter_logs_", .elements = Elements::Skipped, \
      .numberCodes = "GEN-HRS", .noun = "runtime logs") \
    X(laundryGarmentTickets, .prefix = "laundry_garment_tickets_", .elements = Elements::Skipped, .numberCodes = "LND-TAG", \
      .noun = "laundry tickets") \
    X(cargoParcelWaybills, .prefix = "cargo_parcel_waybills_", .elements = Elements::Skipped, .numberCodes = "WB-CGO", \
      .noun = "cargo waybills") \
    X(banquetEventOrders, .prefix = "banquet_event_orders_", .elements = Elements::Skipped, .numberCodes = "EVT-BEO", \
      .noun = "banquet orders") \
    X(propertyLeaseUnits, .prefix = "property_lease_units_", .elements = Elements::Skipped, .numberCodes = "PRP-RNT", \
      .noun = "lease units") \
    X(tailoringFittingCards, .prefix = "tailoring_fitting_cards_", .elements = Elements::Skipped, .numberCodes = "TLR-FIT", \
      .noun = "fitting cards") \
    X(waterKioskShiftLogs, .prefix = "water_kiosk_shift_logs_", .elements = Elements::Skipped, .numberCodes = "WTR-KSK", \
      .noun = "kiosk shifts") \
    X(boreholeDrillingJobs, .prefix = "borehole_drilling_jobs_", .elements = Elements::Skipped, .numberCodes = "DRL-BHL", \
      .noun = "borehole jobs") \
    X(fumigationComplianceSchedules, .prefix = "fumigation_compliance_schedules_", .elements = Elements::Skipped, \
      .numberCodes = "FUM-CRT", .noun = "fumigation certificates") \
    X(dentalToothChartProcedures, .prefix = "dental_tooth_chart_procedures_", .elements = Elements::Skipped, \
      .numberCodes = "DNT-CHR", .noun = "dental procedures") \
    X(safariVesselTourManifests, .prefix = "safari_vessel_tour_manifests_", .elements = Elements::Skipped, \
      .numberCodes = "SAF-MNF", .noun = "tour manifests") \
    X(heavyPlantHireContracts, .prefix = "heavy_plant_hire_contracts_", .elements = Elements::Skipped, \
      .numberCodes = "CRN-HIR", .noun = "plant hire contracts") \
    X(riderCodRemittances, .prefix = "rider_cod_remittances_", .elements = Elements::Skipped, .numberCodes = "COD-RDR", \
      .noun = "COD remittances") \
    /* the families billed in one step: meter vends to container depot stays */ \
    X(prepaidSubmeterVends, .prefix = "prepaid_submeter_vends_", .elements = Elements::Skipped, \
      .numberCodes = "KWH-VND", .noun = "meter vends") \
    X(floricultureExportBatches, .prefix = "floriculture_export_batches_", .elements = Elements::Skipped, \
      .numberCodes = "FLR-EXP", .noun = "export batches") \
    X(ambulanceDispatchCases, .prefix = "ambulance_dispatch_cases_", .elements = Elements::Skipped, \
      .numberCodes = "AMB-DSP", .noun = "ambulance cases") \
    X(carParkBarrierTickets, .prefix = "car_park_barrier_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "PRK-TKT", .noun = "barrier tickets") \
    X(wasteSkipManifests, .prefix = "waste_skip_manifests_", .elements = Elements::Skipped, \
      .numberCodes = "WST-SKP", .noun = "skip manifests") \
    X(containerDepotStays, .prefix = "container_depot_demurrage_", .elements = Elements::Skipped, \
      .numberCodes = "ICD-CNT", .noun = "depot stays") \
    /* the logs and custody registers, and the families that mint keyed codes */ \
    X(coldChainTempLogs, .prefix = "cold_chain_temp_logs_", .elements = Elements::Skipped, .numberCodes = "COLD-LOG", \
      .noun = "cold-chain logs") \
    X(regulatedPrescriptions, .prefix = "regulated_prescriptions_", .elements = Elements::Skipped, \
      .numberCodes = "RX-DISP", .noun = "prescriptions") \
    X(bulkTankDipLogs, .prefix = "bulk_tank_dip_logs_", .elements = Elements::Skipped, .numberCodes = "TNK-DIP", \
      .noun = "tank dips") \
    X(serializedCylinderFleet, .prefix = "serialized_cylinder_fleet_", .elements = Elements::Skipped, \
      .numberCodes = "CYL-FLT", .noun = "cylinder fleet") \
    X(veterinaryVaccinationCards, .prefix = "veterinary_vaccination_cards_", .elements = Elements::Skipped, \
      .numberCodes = "VET-VAC", .noun = "vaccination cards") \
    X(statutoryFiscalQueue, .prefix = "statutory_fiscal_queue_", .elements = Elements::Skipped, \
      .numberCodes = "FSC-QRY", .noun = "fiscal queue") \
    X(paygoAssetAccounts, .prefix = "paygo_asset_accounts_", .elements = Elements::Skipped, \
      .numberCodes = "PAYG-SOL", .noun = "pay-as-you-go accounts") \
    /* the contracts billed by month, the passes and the instalment plans */ \
    X(securityGuardPostContracts, .prefix = "security_guard_post_contracts_", .elements = Elements::Skipped, \
      .numberCodes = "SEC-PST", .noun = "guard posts") \
    X(franchiseRoyaltyContracts, .prefix = "franchise_royalty_contracts_", .elements = Elements::Skipped, \
      .numberCodes = "FRN-ROY", .noun = "franchise contracts") \
    X(ispFiberSubscribers, .prefix = "isp_fiber_subscribers_", .elements = Elements::Skipped, \
      .numberCodes = "ISP-FBR", .noun = "fibre subscribers") \
    X(gymCoworkAccessPasses, .prefix = "gym_cowork_access_passes_", .elements = Elements::Skipped, \
      .numberCodes = "GYM-ACC", .noun = "access passes") \
    X(equipmentAmcSlaContracts, .prefix = "equipment_amc_sla_contracts_", .elements = Elements::Skipped, \
      .numberCodes = "AMC-SLA", .noun = "maintenance contracts") \
    X(studentHostelAllocations, .prefix = "student_hostel_allocations_", .elements = Elements::Skipped, \
      .numberCodes = "HST-RM", .noun = "hostel allocations") \
    X(landPlotSales, .prefix = "land_subdivision_plot_sales_", .elements = Elements::Skipped, \
      .numberCodes = "LND-PLT", .noun = "plot sales") \
    X(eventTicketingCampaigns, .prefix = "event_ticketing_campaigns_", .elements = Elements::Skipped, \
      .numberCodes = "EVT-TKT", .noun = "ticketing campaigns") \
    /* the families that pay suppliers and take goods into stock: kiln batches to milk intakes */ \
    X(sawmillKilnBatches, .prefix = "sawmill_kiln_batches_", .elements = Elements::Skipped, .numberCodes = "SAW-KIL", \
      .noun = "kiln batches") \
    X(scrapMetalTickets, .prefix = "scrap_metal_tickets_", .elements = Elements::Skipped, .numberCodes = "SCR-BUY", \
      .noun = "weigh-in tickets") \
    X(grainMillingRuns, .prefix = "grain_milling_runs_", .elements = Elements::Skipped, .numberCodes = "MIL-TOL", \
      .noun = "milling runs") \
    X(factoryGradingTickets, .prefix = "factory_produce_grading_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "FAC-GRD", .noun = "grading tickets") \
    X(livestockFeedlotBatches, .prefix = "livestock_feedlot_batches_", .elements = Elements::Skipped, \
      .numberCodes = "LVS-FCR", .noun = "feedlot batches") \
    X(fisheryCatchLandings, .prefix = "fishery_catch_landings_", .elements = Elements::Skipped, \
      .numberCodes = "FSH-LND", .noun = "catch landings") \
    X(coffeeRoasteryBatches, .prefix = "coffee_roastery_batches_", .elements = Elements::Skipped, \
      .numberCodes = "RST-COF", .noun = "roast batches") \
    X(apiaryHoneyBatches, .prefix = "apiary_honey_batches_", .elements = Elements::Skipped, \
      .numberCodes = "HNY-EXT", .noun = "honey batches") \
    X(dairyChillingIntakes, .prefix = "dairy_chilling_intakes_", .elements = Elements::Skipped, \
      .numberCodes = "DYR-CLG", .noun = "milk intakes") \
    /* the families opened and then released against a sign-off, a custody or a quality check */ \
    X(opticalLabOrders, .prefix = "optical_refraction_lab_orders_", .elements = Elements::Skipped, \
      .numberCodes = "OPT-LEN", .noun = "optical lab orders") \
    X(citBagManifests, .prefix = "cit_bag_manifests_", .elements = Elements::Skipped, .numberCodes = "CIT-BAG", \
      .noun = "bag manifests") \
    X(bondedWarehouseLots, .prefix = "bonded_customs_warehouse_lots_", .elements = Elements::Skipped, \
      .numberCodes = "BND-WHS", .noun = "bonded lots") \
    X(labSpecimens, .prefix = "diagnostic_lab_specimens_", .elements = Elements::Skipped, .numberCodes = "LAB-SPC", \
      .noun = "lab specimens") \
    X(advertisingCampaigns, .prefix = "advertising_spot_campaigns_", .elements = Elements::Skipped, \
      .numberCodes = "ADV-SPT", .noun = "spot campaigns") \
    X(evBatterySwapLogs, .prefix = "ev_battery_swap_logs_", .elements = Elements::Skipped, .numberCodes = "EVB-SWP", \
      .noun = "battery swap logs") \
    X(landSurveyDeedJobs, .prefix = "land_survey_deed_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "GIS-SRV", .noun = "survey jobs") \
    X(coldStoragePalletLogs, .prefix = "cold_storage_pallet_logs_", .elements = Elements::Skipped, \
      .numberCodes = "CLD-PLT", .noun = "cold storage tickets") \
    X(metrologyCalibrationJobs, .prefix = "metrology_calibration_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "MTR-CAL", .noun = "calibration jobs") \
    X(seedlingNurseryBatches, .prefix = "seedling_nursery_batches_", .elements = Elements::Skipped, \
      .numberCodes = "NRS-GRW", .noun = "nursery batches") \
    X(fireSafetyServiceJobs, .prefix = "fire_safety_service_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "FIR-EXT", .noun = "fire safety jobs") \
    X(grainSiloConditioningLots, .prefix = "grain_silo_conditioning_lots_", .elements = Elements::Skipped, \
      .numberCodes = "GRN-SLO", .noun = "silo lots") \
    /* opened and then released against a sign-off: auction lots to ward admissions */ \
    X(auctionConsignmentLots, .prefix = "auction_consignment_lots_", .elements = Elements::Skipped, \
      .numberCodes = "AUC-LOT", .noun = "auction lots") \
    X(solarEpcCocProjects, .prefix = "solar_epc_coc_projects_", .elements = Elements::Skipped, \
      .numberCodes = "EPC-SOL", .noun = "solar projects") \
    X(studioGearRentals, .prefix = "studio_gear_rentals_", .elements = Elements::Skipped, \
      .numberCodes = "STU-GER", .noun = "gear rentals") \
    X(medicalWardAdmissions, .prefix = "medical_ward_admissions_", .elements = Elements::Skipped, \
      .numberCodes = "WRD-ADM", .noun = "ward admissions") \
    X(buildingContractorIpcs, .prefix = "building_contractor_ipcs_", .elements = Elements::Skipped, \
      .numberCodes = "BLD-IPC", .noun = "payment certificates") \
    X(quarryDispatchTickets, .prefix = "quarry_aggregate_dispatches_", .elements = Elements::Skipped, \
      .numberCodes = "QRY-BAL", .noun = "dispatch tickets") \
    X(advocateTrustMatters, .prefix = "advocate_client_trust_matters_", .elements = Elements::Skipped, \
      .numberCodes = "LAW-TRN", .noun = "client matters") \
    X(colocationDataCenterLeases, .prefix = "colocation_datacenter_leases_", .elements = Elements::Skipped, \
      .numberCodes = "CLD-DTA", .noun = "colocation leases") \
    X(glassAluminumFabOrders, .prefix = "glass_aluminum_fab_orders_", .elements = Elements::Skipped, \
      .numberCodes = "GLS-ALU", .noun = "glazing orders") \
    X(siteMaintenanceDosingLogs, .prefix = "site_maintenance_dosing_logs_", .elements = Elements::Skipped, \
      .numberCodes = "LND-MNT", .noun = "maintenance visits") \
    X(ewasteItadManifests, .prefix = "ewaste_itad_manifests_", .elements = Elements::Skipped, \
      .numberCodes = "EWS-ITD", .noun = "e-waste manifests") \
    X(cncFabBureauJobs, .prefix = "cnc_fab_bureau_jobs_", .elements = Elements::Skipped, .numberCodes = "CNC-FAB", \
      .noun = "fabrication jobs") \
    X(airFreightAwbShipments, .prefix = "air_freight_awb_shipments_", .elements = Elements::Skipped, \
      .numberCodes = "AIR-AWB", .noun = "air waybills") \
    X(marinaYachtBerths, .prefix = "marina_yacht_berths_", .elements = Elements::Skipped, \
      .numberCodes = "MAR-BRH", .noun = "berth stays") \
    X(safariLodgeFolios, .prefix = "safari_lodge_folios_", .elements = Elements::Skipped, \
      .numberCodes = "LDG-SAF", .noun = "lodge folios") \
    X(evChargingSessions, .prefix = "ev_charging_sessions_", .elements = Elements::Skipped, \
      .numberCodes = "EVS-CHG", .noun = "charging sessions") \
    X(aviationFboTickets, .prefix = "aviation_fbo_handling_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "AVI-FBO", .noun = "handling tickets") \
    X(schoolBusTransportPasses, .prefix = "school_bus_transport_passes_", .elements = Elements::Skipped, \
      .numberCodes = "SCH-BUS", .noun = "bus passes") \
    X(roadsideTowDispatches, .prefix = "roadside_tow_dispatches_", .elements = Elements::Skipped, \
      .numberCodes = "TOW-RCV", .noun = "tow dispatches") \
    X(churchNgoDonorEntries, .prefix = "church_ngo_donor_entries_", .elements = Elements::Skipped, \
      .numberCodes = "CHR-DNR", .noun = "donor entries") \
    X(carpetRugCleaningTickets, .prefix = "carpet_rug_cleaning_tickets_", .elements = Elements::Skipped, \
      .numberCodes = "CRP-CLN", .noun = "cleaning tickets") \
    X(golfClubTeeBookings, .prefix = "golf_club_tee_bookings_", .elements = Elements::Skipped, \
      .numberCodes = "GLF-CLB", .noun = "tee bookings") \
    X(petBoardingKennelStays, .prefix = "pet_boarding_kennel_stays_", .elements = Elements::Skipped, \
      .numberCodes = "PET-BRD", .noun = "kennel stays") \
    X(musicStudioSessions, .prefix = "music_studio_sessions_", .elements = Elements::Skipped, \
      .numberCodes = "MSC-STD", .noun = "studio sessions") \
    X(signageLedFabOrders, .prefix = "signage_led_fab_orders_", .elements = Elements::Skipped, \
      .numberCodes = "SGN-LED", .noun = "signage orders") \
    X(hvacPumpCommissionings, .prefix = "hvac_pump_commissionings_", .elements = Elements::Skipped, \
      .numberCodes = "HVC-CMS", .noun = "commissioning jobs") \
    X(elevatorLiftAmcContracts, .prefix = "elevator_lift_amc_contracts_", .elements = Elements::Skipped, \
      .numberCodes = "LFT-AMC", .noun = "lift contracts") \
    X(agriDroneSprayMissions, .prefix = "agri_drone_spray_missions_", .elements = Elements::Skipped, \
      .numberCodes = "DRN-AGR", .noun = "drone missions") \
    /* the batches released into stock behind a production check: water cases to brewery kegs */ \
    X(bottledWaterBatches, .prefix = "bottled_water_microplant_batches_", .elements = Elements::Skipped, \
      .numberCodes = "BTL-WTR", .noun = "water batches") \
    X(tanneryHideLots, .prefix = "tannery_hide_lots_", .elements = Elements::Skipped, .numberCodes = "TNR-HID", \
      .noun = "hide lots") \
    X(compoundingGmpBatches, .prefix = "compounding_gmp_batches_", .elements = Elements::Skipped, \
      .numberCodes = "PHR-GMP", .noun = "compounding batches") \
    /* the verify-and-bill families from athlete enrolments to print runs */ \
    X(sportsAcademyEnrollments, .prefix = "sports_academy_enrollments_", .elements = Elements::Skipped, \
      .numberCodes = "SPT-ACD", .noun = "academy enrolments") \
    X(biomedicalWasteLots, .prefix = "biomedical_waste_autoclave_lots_", .elements = Elements::Skipped, \
      .numberCodes = "BIO-WST", .noun = "autoclave lots") \
    X(oshSafetyTrainingCohorts, .prefix = "osh_safety_training_cohorts_", .elements = Elements::Skipped, \
      .numberCodes = "OSH-TRN", .noun = "training cohorts") \
    X(carDealershipDeals, .prefix = "car_dealership_sales_deals_", .elements = Elements::Skipped, \
      .numberCodes = "CAR-DLR", .noun = "vehicle deals") \
    X(textileDyeHouseBatches, .prefix = "textile_dye_house_batches_", .elements = Elements::Skipped, \
      .numberCodes = "TXT-DYE", .noun = "dye batches") \
    X(environmentalWaterLabOrders, .prefix = "environmental_water_lab_orders_", .elements = Elements::Skipped, \
      .numberCodes = "ENV-LAB", .noun = "water lab orders") \
    X(fleetGpsGovernorOrders, .prefix = "fleet_gps_governor_orders_", .elements = Elements::Skipped, \
      .numberCodes = "GPS-GOV", .noun = "governor orders") \
    X(cpaAuditTaxEngagements, .prefix = "cpa_audit_tax_engagements_", .elements = Elements::Skipped, \
      .numberCodes = "CPA-AUD", .noun = "audit engagements") \
    X(packagingPrintRunOrders, .prefix = "packaging_print_run_orders_", .elements = Elements::Skipped, \
      .numberCodes = "PKG-MNF", .noun = "print runs") \
    /* the trades and site services billed once their gate is met: weld tests to kitchen ducts */ \
    X(industrialWeldingNdtOrders, .prefix = "industrial_welding_ndt_orders_", .elements = Elements::Skipped, \
      .numberCodes = "NDT-WLD", .noun = "weld test orders") \
    X(customEventCakeOrders, .prefix = "custom_event_cake_orders_", .elements = Elements::Skipped, \
      .numberCodes = "CKR-EVT", .noun = "cake orders") \
    X(softwareSprintUatMilestones, .prefix = "software_sprint_uat_milestones_", .elements = Elements::Skipped, \
      .numberCodes = "DEV-UAT", .noun = "sprint milestones") \
    X(geotechSoilCoreJobs, .prefix = "geotech_soil_core_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "GEO-SPT", .noun = "soil survey jobs") \
    X(architecturalDesignMilestones, .prefix = "architectural_design_milestones_", .elements = Elements::Skipped, \
      .numberCodes = "ARC-DSN", .noun = "design milestones") \
    X(marineShipBunkeringOrders, .prefix = "marine_ship_bunkering_orders_", .elements = Elements::Skipped, \
      .numberCodes = "SHP-BNK", .noun = "bunkering orders") \
    X(aquacultureHatcheryBatches, .prefix = "aquaculture_hatchery_batches_", .elements = Elements::Skipped, \
      .numberCodes = "AQP-FNG", .noun = "hatchery batches") \
    X(commercialRelocationJobs, .prefix = "commercial_relocation_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "MOV-RLC", .noun = "relocation jobs") \
    X(kitchenExhaustDuctJobs, .prefix = "kitchen_exhaust_duct_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "KTC-DCT", .noun = "duct cleaning jobs") \
    /* the blended and brewed batches taken into stock: paint pails, brewery kegs */ \
    X(chemicalPaintBatches, .prefix = "chemical_paint_batches_", .elements = Elements::Skipped, \
      .numberCodes = "CHM-PNT", .noun = "paint batches") \
    X(craftBreweryBatches, .prefix = "craft_brewery_excise_batches_", .elements = Elements::Skipped, \
      .numberCodes = "BRW-KGG", .noun = "brewery batches") \
    /* the clinical plans billed to the patient and the insurer at once */ \
    X(physioRehabCarePlans, .prefix = "physio_rehab_care_plans_", .elements = Elements::Skipped, \
      .numberCodes = "PHY-RHB", .noun = "care plans") \
    X(diagnosticRadiologyOrders, .prefix = "diagnostic_radiology_orders_", .elements = Elements::Skipped, \
      .numberCodes = "RAD-IMG", .noun = "scan orders") \
    X(pediatricTherapyIepPlans, .prefix = "pediatric_therapy_iep_plans_", .elements = Elements::Skipped, \
      .numberCodes = "THR-IEP", .noun = "therapy plans") \
    /* the commissioned projects, certified jobs and therapy sessions billed once signed off */ \
    X(precisionDripIrrigationProjects, .prefix = "precision_drip_irrigation_projects_", \
      .elements = Elements::Skipped, .numberCodes = "IRR-DRP", .noun = "drip irrigation projects") \
    X(swornTranslationNotaryJobs, .prefix = "sworn_translation_notary_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "TRN-CRT", .noun = "sworn translation jobs") \
    X(mineralAssayLabBatches, .prefix = "mineral_assay_lab_batches_", .elements = Elements::Skipped, \
      .numberCodes = "ASY-LAB", .noun = "assay batches") \
    X(biogasDigesterPlantProjects, .prefix = "biogas_digester_plant_projects_", .elements = Elements::Skipped, \
      .numberCodes = "BIO-GAS", .noun = "biogas plant projects") \
    X(charterAviationFlightJobs, .prefix = "charter_aviation_flight_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "AVN-CHT", .noun = "charter flights") \
    X(dialysisInfusionSessionJobs, .prefix = "dialysis_infusion_session_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "CLN-HPR", .noun = "therapy sessions") \
    /* the verify-and-bill families from grid batteries to cleanroom validations */ \
    X(rovezGridBessJobs, .prefix = "rovez_grid_bess_commission_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "SMR-GRD", .noun = "battery commissioning jobs") \
    X(nutKernelExportRoastLots, .prefix = "nut_kernel_export_roast_lots_", .elements = Elements::Skipped, \
      .numberCodes = "CAS-NUT", .noun = "nut kernel lots") \
    X(bridgePostTensionJobs, .prefix = "bridge_post_tension_span_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "TNL-BRG", .noun = "bridge span jobs") \
    X(edibleOilRefineryBatches, .prefix = "edible_oil_refinery_batches_", .elements = Elements::Skipped, \
      .numberCodes = "PLM-OLR", .noun = "refinery batches") \
    X(cleanroomHepaValidationJobs, .prefix = "cleanroom_hepa_validation_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "CLN-RMT", .noun = "cleanroom validations") \
    /* the mills, plants and site crews billed once their measured or signed gate is met */ \
    X(edibleOilMillBatches, .prefix = "edible_oil_mill_batches_", .elements = Elements::Skipped, \
      .numberCodes = "OIL-MIL", .noun = "oil mill batches") \
    X(fiberOpticOspLinkJobs, .prefix = "fiber_optic_osp_link_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "FBR-OSP", .noun = "fibre link jobs") \
    X(certifiedHybridSeedLots, .prefix = "certified_hybrid_seed_lots_", .elements = Elements::Skipped, \
      .numberCodes = "SED-HYB", .noun = "seed lots") \
    X(armoredVipCitAssignments, .prefix = "armored_vip_cit_assignments_", .elements = Elements::Skipped, \
      .numberCodes = "VIP-CIT", .noun = "escort assignments") \
    X(wastewaterRoDesalPlantJobs, .prefix = "wastewater_ro_desal_plant_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "STP-DES", .noun = "desalination plant jobs") \
    X(asphaltRoadPavingSections, .prefix = "asphalt_road_paving_sections_", .elements = Elements::Skipped, \
      .numberCodes = "RDW-ASP", .noun = "paving sections") \
    X(fortifiedFlourMillBatches, .prefix = "fortified_flour_mill_batches_", .elements = Elements::Skipped, \
      .numberCodes = "FRT-FLR", .noun = "flour mill batches") \
    X(ivfFertilityCycleCases, .prefix = "ivf_fertility_cycle_cases_", .elements = Elements::Skipped, \
      .numberCodes = "IVF-CLN", .noun = "IVF cycles") \
    X(hvTransformerServiceJobs, .prefix = "hv_transformer_service_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "TRF-HVT", .noun = "transformer service jobs") \
    /* the furnace, dairy, hydro, ginnery, hangar and cryogenic jobs billed once their gate is met */ \
    X(glassBottleFurnaceBatches, .prefix = "glass_bottle_furnace_batches_", .elements = Elements::Skipped, \
      .numberCodes = "GLS-BOT", .noun = "furnace batches") \
    X(camelMilkSprayDryLots, .prefix = "camel_milk_spray_dry_lots_", .elements = Elements::Skipped, \
      .numberCodes = "CML-DTR", .noun = "milk powder lots") \
    X(smallHydroTurbineJobs, .prefix = "small_hydro_turbine_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "HYD-TUR", .noun = "turbine jobs") \
    X(cottonGinneryExportLots, .prefix = "cotton_ginnery_export_lots_", .elements = Elements::Skipped, \
      .numberCodes = "CTN-GIN", .noun = "bale lots") \
    X(aircraftMroCcheckOrders, .prefix = "aircraft_mro_ccheck_orders_", .elements = Elements::Skipped, \
      .numberCodes = "AIR-MRO", .noun = "C-check orders") \
    X(cryogenicGasIsoTankOrders, .prefix = "cryogenic_gas_isotank_orders_", .elements = Elements::Skipped, \
      .numberCodes = "LNG-CRY", .noun = "ISO-tank orders") \
    /* billed by a quantity at a rate plus a fee: filling batches to boiler lagging; the filling */ \
    /* batches share "BTL-WTR" with the micro-plant batches, each list counting its own numbers */ \
    X(bottledWaterFillingBatches, .prefix = "bottled_water_filling_batches_", .elements = Elements::Skipped, \
      .numberCodes = "BTL-WTR", .noun = "filling batches") \
    X(concertStageRiggingOrders, .prefix = "concert_stage_rigging_orders_", .elements = Elements::Skipped, \
      .numberCodes = "EVN-AVP", .noun = "rigging orders") \
    X(livestockVetVaccinationJobs, .prefix = "livestock_vet_vaccination_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "VET-EQN", .noun = "vaccination jobs") \
    X(boreholeDrillingProjects, .prefix = "borehole_drilling_projects_", .elements = Elements::Skipped, \
      .numberCodes = "WTR-DRL", .noun = "borehole projects") \
    X(carbonCreditMrvBatches, .prefix = "carbon_credit_mrv_batches_", .elements = Elements::Skipped, \
      .numberCodes = "CRB-MRV", .noun = "carbon batches") \
    X(thermalBoilerLaggingProjects, .prefix = "thermal_boiler_lagging_projects_", .elements = Elements::Skipped, \
      .numberCodes = "TRM-INS", .noun = "lagging projects") \
    /* the verify-and-bill families from contract pharmaceutical batches to flower export lots */ \
    X(pharmaGmpContractBatches, .prefix = "pharma_gmp_contract_batches_", .elements = Elements::Skipped, \
      .numberCodes = "PHR-GMP", .noun = "contract batches") \
    X(heavyCraneRiggingJobs, .prefix = "heavy_crane_rigging_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "CRN-LFT", .noun = "crane hire jobs") \
    X(teaFactoryAuctionLots, .prefix = "tea_factory_auction_lots_", .elements = Elements::Skipped, \
      .numberCodes = "TEA-FCT", .noun = "auction tea lots") \
    X(pathologyPcrLabBatches, .prefix = "pathology_pcr_lab_batches_", .elements = Elements::Skipped, \
      .numberCodes = "PCR-LAB", .noun = "PCR batches") \
    X(fireSprinklerCommissionJobs, .prefix = "fire_sprinkler_commission_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "SPR-FIR", .noun = "sprinkler commissioning jobs") \
    X(cyberSocPentestRetainers, .prefix = "cyber_soc_pentest_retainers_", .elements = Elements::Skipped, \
      .numberCodes = "CYB-SOC", .noun = "SOC retainers") \
    X(marineDredgingPilingJobs, .prefix = "marine_dredging_piling_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "MRN-DRG", .noun = "dredging jobs") \
    X(flowerColdChainExportLots, .prefix = "flower_coldchain_export_lots_", .elements = Elements::Skipped, \
      .numberCodes = "ROS-PHY", .noun = "flower export lots") \
    /* fittings, tours, coated steel, exported honey, forensic cases and haul-outs billed once checked */ \
    X(prostheticsOrthoticsCases, .prefix = "prosthetics_orthotics_cases_", .elements = Elements::Skipped, \
      .numberCodes = "ORT-PRS", .noun = "prosthetics cases") \
    X(safariTourItineraryBookings, .prefix = "safari_tour_itinerary_bookings_", .elements = Elements::Skipped, \
      .numberCodes = "TRV-SAF", .noun = "safari itineraries") \
    X(hotDipGalvanizingBatches, .prefix = "hot_dip_galvanizing_batches_", .elements = Elements::Skipped, \
      .numberCodes = "GLV-CTN", .noun = "galvanizing batches") \
    X(apiaryHoneyExportBatches, .prefix = "apiary_honey_extraction_batches_", .elements = Elements::Skipped, \
      .numberCodes = "APY-HNY", .noun = "honey export batches") \
    X(forensicLitigationEngagements, .prefix = "forensic_litigation_engagements_", .elements = Elements::Skipped, \
      .numberCodes = "FRN-LIT", .noun = "forensic engagements") \
    X(yachtSlipwayDryDockJobs, .prefix = "yacht_slipway_drydock_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "MRN-YCT", .noun = "dry-dock jobs") \
    /* the energy, mill, isotope and rail workshops billed once their gate is met: turbines to locomotives */ \
    X(windTurbineMaintenanceJobs, .prefix = "wind_turbine_maintenance_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "WND-TRB", .noun = "turbine service jobs") \
    X(subseaCableWavelengthLeases, .prefix = "subsea_cable_wavelength_leases_", .elements = Elements::Skipped, \
      .numberCodes = "SUB-CBL", .noun = "wavelength leases") \
    X(geothermalWellheadServiceJobs, .prefix = "geothermal_wellhead_service_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "GEO-STM", .noun = "wellhead service jobs") \
    X(sugarMillCrushingBatches, .prefix = "sugar_mill_crushing_batches_", .elements = Elements::Skipped, \
      .numberCodes = "SUG-MIL", .noun = "sugar dispatch batches") \
    X(nuclearMedicineDoseOrders, .prefix = "nuclear_medicine_dose_orders_", .elements = Elements::Skipped, \
      .numberCodes = "NUC-MED", .noun = "isotope dose orders") \
    X(railwayLocomotiveOverhaulJobs, .prefix = "railway_locomotive_overhaul_jobs_", .elements = Elements::Skipped, \
      .numberCodes = "RLY-TRK", .noun = "locomotive overhaul jobs")

// The record families that the areas keep themselves: stock transfers (store/stock/), held carts and
// hospitality tabs (store/counter/).
#define ZUVENIKA_AREA_FAMILIES(X) \
    X(stockTransfers, .prefix = "stock_transfers_", .numberCodes = "TRF", .noun = "stock transfer") \
    /* the sale screen's held carts: a reader refuses a cart without its id or lines */ \
    X(parkedCarts, .prefix = "pos_parked_carts_", .elements = Elements::Skipped, .noun = "held carts", \
      .quiet = true) \
    /* the built-in spaces stand until the first change stores the list */ \
    X(hospitalityTabs, .prefix = "hospitality_tabs_", .elements = Elements::Skipped, .noun = "hospitality tabs")

// Joins the subsystem lists into the one the registry expands; a list left out here gets no
// members, and its families are absent from built(), all(), the key lookup and the reset check.
// The sequence here is the order of built(), and all() adds the declared families after it. Lookup
// does not depend on that order when one prefix begins another: a key starting
// "monthly_budgets_default_" matches both monthly_budgets_ (16 characters) and
// monthly_budgets_default_ (24), and familyOfKey picks the longer. For two equal prefixes the
// earlier entry would win, so each prefix should stay distinct.
#define ZUVENIKA_ALL_FAMILIES(X) \
    ZUVENIKA_COUNTER_FAMILIES(X) \
    ZUVENIKA_STOCK_FAMILIES(X) \
    ZUVENIKA_WAREHOUSE_FAMILIES(X) \
    ZUVENIKA_CONTRACT_FAMILIES(X) \
    ZUVENIKA_FINANCE_FAMILIES(X) \
    ZUVENIKA_SUPPLIER_FAMILIES(X) \
    ZUVENIKA_LEDGEROPS_FAMILIES(X) \
    ZUVENIKA_INDUSTRY_FAMILIES(X) \
    ZUVENIKA_AREA_FAMILIES(X)
