// What the industry layer promises every family with a policy record, beside the frame's own table
// (tst_familyconformance, which drives the same families): the record's writer and reader agree,
// a missing key or one of another kind reads its default and a count its floor, no gate is passed
// by default, the numbering, tenants and given values hold, a refusal changes nothing at all, the
// documents charge no tax, and the gate query agrees with the operation at every bound.
#include "../StockFamilyChecks.h"
#include "../RowStore.h"
#include "IndustryConformance.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/FamilyMoney.h"
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/ledger/DocumentPosting.h"

#include "core/MoneyText.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Industry families built before their policy records, which their own work adds.
const QStringList kWithoutPolicyYet{};

// The default invoice of each family that bills one (its record as the conformance table bills it),
// and its amount; a retention release of the payment certificate adds the retention it held.
struct DefaultInvoice
{
    // The start of the family's storage key; the tenant's name is appended to it directly, as in
    // building_contractor_ipcs_t1. It is also the key under which industryFamilies() holds the
    // family.
    const char* prefix;
    // The grand total expected of the family's record number 1, billed with its evidence given. It
    // is written by hand, so a changed default price or quantity shows up as a mismatch here.
    double amount;
};
const DefaultInvoice kDefaultInvoices[] = {
    {"building_contractor_ipcs_", 2340000},
    {"quarry_aggregate_dispatches_", 40000},
    {"advocate_client_trust_matters_", 155000},
    {"colocation_datacenter_leases_", 266000},
    {"glass_aluminum_fab_orders_", 275000},
    {"site_maintenance_dosing_logs_", 57000},
    {"ewaste_itad_manifests_", 44800},
    {"cnc_fab_bureau_jobs_", 35000},
    {"ev_battery_swap_logs_", 7500},
    {"land_survey_deed_jobs_", 115000},
    {"cold_storage_pallet_logs_", 85100},
    {"metrology_calibration_jobs_", 32500},
    {"seedling_nursery_batches_", 70000},
    {"fire_safety_service_jobs_", 43200},
    {"grain_silo_conditioning_lots_", 128000},
    {"biomedical_waste_autoclave_lots_", 69300},
    {"textile_dye_house_batches_", 210000},
    {"environmental_water_lab_orders_", 51000},
    {"packaging_print_run_orders_", 238000},
    {"industrial_welding_ndt_orders_", 121600},
    {"geotech_soil_core_jobs_", 391000},
    {"architectural_design_milestones_", 1800000},
    {"aquaculture_hatchery_batches_", 128500},
    {"precision_drip_irrigation_projects_", 820000},
    {"mineral_assay_lab_batches_", 127000},
    {"biogas_digester_plant_projects_", 2420000},
    {"rovez_grid_bess_commission_jobs_", 5600000},
    {"nut_kernel_export_roast_lots_", 3900000},
    {"bridge_post_tension_span_jobs_", 4800000},
    {"aquaculture_hatchery_batches_", 128500},    {"edible_oil_mill_batches_", 1410000},
    {"certified_hybrid_seed_lots_", 1480000},
    {"wastewater_ro_desal_plant_jobs_", 3650000},
    {"asphalt_road_paving_sections_", 8000000},
    {"fortified_flour_mill_batches_", 2100000},
    {"glass_bottle_furnace_batches_", 2800000},
    {"cotton_ginnery_export_lots_", 3500000},
    {"bottled_water_filling_batches_", 175000},
    {"borehole_drilling_projects_", 1900000},
    {"carbon_credit_mrv_batches_", 3680000},
    {"thermal_boiler_lagging_projects_", 1100000},
    {"pharma_gmp_contract_batches_", 3400000},
    {"tea_factory_auction_lots_", 1800000},
    {"fire_sprinkler_commission_jobs_", 1850000},
    {"marine_dredging_piling_jobs_", 5400000},
    {"flower_coldchain_export_lots_", 1700000},
    {"hot_dip_galvanizing_batches_", 1300000},
    {"apiary_honey_extraction_batches_", 358000},
    {"aquaculture_hatchery_batches_", 128500},    {"subsea_cable_wavelength_leases_", 2100000},
    {"sugar_mill_crushing_batches_", 3800000},
    {"railway_locomotive_overhaul_jobs_", 2300000},
};
// Kept out of the table because it is billed by a second operation, on a certificate already
// stored. With it the payment certificate's family brings 2,340,000 + 260,000 = 2,600,000 to
// receivables and to service revenue.
const double kReleasedRetention = 260000;

// Each family that issues a document, the kind of money its document bills and the revenue account
// that kind lands on, written here by hand from what each family sells: goods (the stock it makes,
// grows, refines or fits) on product revenue, a service (work, a stay, a lease, tests, care) on
// service revenue. The families' own descriptors must agree row by row.
struct RevenueKind
{
    const char* prefix;
    FamilyMoney::Kind kind;
    // The ledger code, repeated by hand beside the kind so that
    // revenueKindsAgreeWithTheDescriptors can check FamilyMoney's own mapping from kind to account
    // as well as the family's kind.
    const char* account;
};
// A family that issues a document needs exactly one row here. When one is added, give its row the
// kind of what it sells, not a copy of its descriptor, or the comparison between the two proves
// nothing.
const RevenueKind kRevenueKinds[] = {
    {"academy_fee_enrollments_", FamilyMoney::Kind::Service, "4100"},
    {"advocate_client_trust_matters_", FamilyMoney::Kind::Service, "4100"},
    {"agri_drone_spray_missions_", FamilyMoney::Kind::Service, "4100"},
    {"air_freight_awb_shipments_", FamilyMoney::Kind::Service, "4100"},
    {"aircraft_mro_ccheck_orders_", FamilyMoney::Kind::Service, "4100"},
    {"ambulance_dispatch_cases_", FamilyMoney::Kind::Service, "4100"},
    {"apiary_honey_extraction_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"aquaculture_hatchery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"architectural_design_milestones_", FamilyMoney::Kind::Service, "4100"},
    {"armored_vip_cit_assignments_", FamilyMoney::Kind::Service, "4100"},
    {"asphalt_road_paving_sections_", FamilyMoney::Kind::Service, "4100"},
    {"audiology_hearing_aid_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"aviation_fbo_handling_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"banquet_event_orders_", FamilyMoney::Kind::Service, "4100"},
    {"biogas_digester_plant_projects_", FamilyMoney::Kind::Service, "4100"},
    {"biomedical_waste_autoclave_lots_", FamilyMoney::Kind::Service, "4100"},
    {"borehole_drilling_projects_", FamilyMoney::Kind::Service, "4100"},
    {"bottled_water_filling_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"bridge_post_tension_span_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"building_contractor_ipcs_", FamilyMoney::Kind::Service, "4100"},
    {"camel_milk_spray_dry_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"car_dealership_sales_deals_", FamilyMoney::Kind::Goods, "4000"},
    {"car_park_barrier_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"carbon_credit_mrv_batches_", FamilyMoney::Kind::Service, "4100"},
    {"cargo_parcel_waybills_", FamilyMoney::Kind::Service, "4100"},
    {"carpet_rug_cleaning_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"certified_hybrid_seed_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"charter_aviation_flight_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"church_ngo_donor_entries_", FamilyMoney::Kind::Service, "4100"},
    {"cleanroom_hepa_validation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"cnc_fab_bureau_jobs_", FamilyMoney::Kind::Goods, "4000"},
    {"cold_storage_pallet_logs_", FamilyMoney::Kind::Service, "4100"},
    {"colocation_datacenter_leases_", FamilyMoney::Kind::Service, "4100"},
    {"commercial_relocation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"concert_stage_rigging_orders_", FamilyMoney::Kind::Service, "4100"},
    {"container_depot_demurrage_", FamilyMoney::Kind::Service, "4100"},
    {"cotton_ginnery_export_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"cpa_audit_tax_engagements_", FamilyMoney::Kind::Service, "4100"},
    {"cryogenic_gas_isotank_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"custom_event_cake_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"cyber_soc_pentest_retainers_", FamilyMoney::Kind::Service, "4100"},
    {"dental_tooth_chart_procedures_", FamilyMoney::Kind::Service, "4100"},
    {"diagnostic_lab_specimens_", FamilyMoney::Kind::Service, "4100"},
    {"diagnostic_radiology_orders_", FamilyMoney::Kind::Service, "4100"},
    {"dialysis_infusion_session_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"dimensional_cut_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"driving_practical_logbooks_", FamilyMoney::Kind::Service, "4100"},
    {"edible_oil_mill_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"edible_oil_refinery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"elevator_lift_amc_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"environmental_water_lab_orders_", FamilyMoney::Kind::Service, "4100"},
    {"equipment_amc_sla_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"ev_battery_swap_logs_", FamilyMoney::Kind::Service, "4100"},
    {"ev_charging_sessions_", FamilyMoney::Kind::Goods, "4000"},
    {"ewaste_itad_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"fiber_optic_osp_link_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fire_safety_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fire_sprinkler_commission_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"fleet_gps_governor_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"floriculture_export_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"flower_coldchain_export_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"forensic_litigation_engagements_", FamilyMoney::Kind::Service, "4100"},
    {"fortified_flour_mill_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"fumigation_compliance_schedules_", FamilyMoney::Kind::Service, "4100"},
    {"fx_bureau_counter_deals_", FamilyMoney::Kind::Service, "4100"},
    {"geotech_soil_core_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"geothermal_wellhead_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"glass_aluminum_fab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"glass_bottle_furnace_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"golf_club_tee_bookings_", FamilyMoney::Kind::Service, "4100"},
    {"grain_milling_runs_", FamilyMoney::Kind::Service, "4100"},
    {"grain_silo_conditioning_lots_", FamilyMoney::Kind::Service, "4100"},
    {"gym_cowork_access_passes_", FamilyMoney::Kind::Service, "4100"},
    {"heavy_crane_rigging_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"heavy_plant_hire_contracts_", FamilyMoney::Kind::Service, "4100"},
    {"hot_dip_galvanizing_batches_", FamilyMoney::Kind::Service, "4100"},
    {"hotel_room_folios_", FamilyMoney::Kind::Service, "4100"},
    {"hv_transformer_service_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"hvac_pump_commissionings_", FamilyMoney::Kind::Service, "4100"},
    {"industrial_welding_ndt_orders_", FamilyMoney::Kind::Service, "4100"},
    {"isp_fiber_subscribers_", FamilyMoney::Kind::Service, "4100"},
    {"ivf_fertility_cycle_cases_", FamilyMoney::Kind::Service, "4100"},
    {"kitchen_exhaust_duct_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"land_subdivision_plot_sales_", FamilyMoney::Kind::Goods, "4000"},
    {"land_survey_deed_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"laundry_garment_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"livestock_vet_vaccination_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"marina_yacht_berths_", FamilyMoney::Kind::Service, "4100"},
    {"marine_dredging_piling_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"marine_ship_bunkering_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"medical_ward_admissions_", FamilyMoney::Kind::Service, "4100"},
    {"metrology_calibration_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"mineral_assay_lab_batches_", FamilyMoney::Kind::Service, "4100"},
    {"music_studio_sessions_", FamilyMoney::Kind::Service, "4100"},
    {"nuclear_medicine_dose_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"nut_kernel_export_roast_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"optical_refraction_lab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"osh_safety_training_cohorts_", FamilyMoney::Kind::Service, "4100"},
    {"packaging_print_run_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"pathology_pcr_lab_batches_", FamilyMoney::Kind::Service, "4100"},
    {"paygo_asset_accounts_", FamilyMoney::Kind::Service, "4100"},
    {"pediatric_therapy_iep_plans_", FamilyMoney::Kind::Service, "4100"},
    {"pet_boarding_kennel_stays_", FamilyMoney::Kind::Service, "4100"},
    {"pharma_gmp_contract_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"physio_rehab_care_plans_", FamilyMoney::Kind::Service, "4100"},
    {"precision_drip_irrigation_projects_", FamilyMoney::Kind::Service, "4100"},
    {"prepaid_session_punch_passes_", FamilyMoney::Kind::Service, "4100"},
    {"prepaid_submeter_vends_", FamilyMoney::Kind::Goods, "4000"},
    {"prosthetics_orthotics_cases_", FamilyMoney::Kind::Goods, "4000"},
    {"quarry_aggregate_dispatches_", FamilyMoney::Kind::Goods, "4000"},
    {"quarry_blasting_operation_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"railway_locomotive_overhaul_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"readymix_concrete_tickets_", FamilyMoney::Kind::Goods, "4000"},
    {"rider_cod_remittances_", FamilyMoney::Kind::Service, "4100"},
    {"roadside_tow_dispatches_", FamilyMoney::Kind::Service, "4100"},
    {"rovez_grid_bess_commission_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"safari_lodge_folios_", FamilyMoney::Kind::Service, "4100"},
    {"safari_tour_itinerary_bookings_", FamilyMoney::Kind::Service, "4100"},
    {"safari_vessel_tour_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"school_bus_transport_passes_", FamilyMoney::Kind::Service, "4100"},
    {"seedling_nursery_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"signage_led_fab_orders_", FamilyMoney::Kind::Goods, "4000"},
    {"site_maintenance_dosing_logs_", FamilyMoney::Kind::Service, "4100"},
    {"small_hydro_turbine_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"software_sprint_uat_milestones_", FamilyMoney::Kind::Service, "4100"},
    {"solar_epc_coc_projects_", FamilyMoney::Kind::Service, "4100"},
    {"sports_academy_enrollments_", FamilyMoney::Kind::Service, "4100"},
    {"student_hostel_allocations_", FamilyMoney::Kind::Service, "4100"},
    {"studio_gear_rentals_", FamilyMoney::Kind::Service, "4100"},
    {"subsea_cable_wavelength_leases_", FamilyMoney::Kind::Service, "4100"},
    {"sugar_mill_crushing_batches_", FamilyMoney::Kind::Goods, "4000"},
    {"sworn_translation_notary_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"tailoring_fitting_cards_", FamilyMoney::Kind::Service, "4100"},
    {"tea_factory_auction_lots_", FamilyMoney::Kind::Goods, "4000"},
    {"textile_dye_house_batches_", FamilyMoney::Kind::Service, "4100"},
    {"thermal_boiler_lagging_projects_", FamilyMoney::Kind::Service, "4100"},
    {"veterinary_vaccination_cards_", FamilyMoney::Kind::Service, "4100"},
    {"vsat_satellite_backhaul_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"waste_skip_manifests_", FamilyMoney::Kind::Service, "4100"},
    {"wastewater_ro_desal_plant_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"water_kiosk_shift_logs_", FamilyMoney::Kind::Goods, "4000"},
    {"weighbridge_tonnage_tickets_", FamilyMoney::Kind::Service, "4100"},
    {"wind_turbine_maintenance_jobs_", FamilyMoney::Kind::Service, "4100"},
    {"yacht_slipway_drydock_jobs_", FamilyMoney::Kind::Service, "4100"},
};

// The revenue account the table gives the family; empty when it has no row.
QString revenueAccountOf(const QString& prefix)
{
    for (const RevenueKind& row : kRevenueKinds)
        if (prefix == QLatin1String(row.prefix))
            return QLatin1String(row.account);
    // Callers check for the empty answer and fail with the family's prefix, so a forgotten row is
    // not mistaken for an account that holds nothing.
    return {};
}

// A value of another JSON kind than the field's.
QJsonValue wrongKind(int kind)
{
    // Text fields get the number 5, and numbers and flags get the string "x". The blasting job's
    // type is named only to reach the enumerator Text; the field being tested may belong to
    // another family.
    return kind == json::FieldRow<QuarryBlastingOperationJob>::Text ? QJsonValue(5) : QJsonValue(QStringLiteral("x"));
}

// True only for a prefix that the registry lists but does not count as built. A misspelt prefix is
// in neither list and gives false, so outsideDefaultsMatchTheConstructors reports it instead of
// waiting for it.
bool declaredUnbuilt(const QString& prefix)
{
    const auto named = [&](const FamilyDescriptor* d) { return prefix == QLatin1String(d->prefix); };
    return std::ranges::none_of(FamilyRegistry::built(), named) && std::ranges::any_of(FamilyRegistry::all(), named);
}

QString prefixOf(const IndustryFamily& f)
{
    return QLatin1String(f.family->prefix);
}

} // namespace

// Runs the same promises over the policy records in industryFamilies(), mostly with one data row
// per family. A test row first calls fetchFamily, which puts the family's record in a shared
// member; that record then bills JSON records through the real operation, rereads them and answers
// the gate query. Results are checked in the stored list, the documents, the audit log and the
// ledger balances. Several tests call cleanup and init in the middle to go on with an empty store,
// and the fetched family stays in place across that. The hand-written tables above supply the
// amounts and accounts.
class TstIndustryConformance : public QObject
{
    Q_OBJECT

    std::unique_ptr<RowStore> t;
    VaultCore& db() { return t->store(); }
    // Set by fetchFamily at the start of a row and not touched by init or cleanup, so a test may
    // renew its store halfway and keep its family. A test without a family row must not read it.
    IndustryFamily f;

    void fetchFamily()
    {
        QFETCH(QString, prefix);
        QVERIFY2(industryFamilies().contains(prefix), qPrintable("no policy record for " + prefix));
        f = industryFamilies().value(prefix);
    }
    // The stored column itself, not what the store decodes from it. Refusal tests compare it
    // before and after, and an empty string means that nothing has been stored for the tenant.
    QString raw(const QString& key)
    {
        return RawSqlite(t->files().dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // The list as the store hands it back, newest record first. The tenant is joined to the prefix
    // without trimming, so " t1" names a different key from "t1". A text that does not parse gives
    // an empty array.
    QJsonArray storedList(const QString& tenant = QStringLiteral("t1"))
    {
        return QJsonDocument::fromJson(db().getSecret(prefixOf(f) + tenant).toUtf8()).array();
    }
    // Shared by the _data functions that need nothing but the prefix; fetchFamily reads that
    // column by name, so a test with more columns has to call its first one "prefix" as well.
    static void industryRows()
    {
        QTest::addColumn<QString>("prefix");
        for (const QString& prefix : industryFamilies().keys())
            QTest::newRow(qPrintable(prefix)) << prefix;
    }
    // A record with the gate's evidence filled in. The number tells records of one test apart;
    // theGateQueryAgreesWithTheOperation proves that number 1 does pass.
    QJsonObject evidenced(int n) { return f.evidenced(n); }

private slots:
    void init()
    {
        t = std::make_unique<RowStore>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC),
                                       [](StoreFixture& s) { QVERIFY(s.openAs("t1")); });
    }
    void cleanup() { t.reset(); }

    void everyBuiltIndustryFamilyHasAPolicyRecord()
    {
// Turns each entry of the family list into its prefix. The list carries more arguments per entry
// than the member's name, and the variadic part swallows them. Building the names from that list
// means a newly built family is covered here without being added by hand.
#define ZUVENIKA_INDUSTRY_PREFIX(member, ...) QLatin1String(FamilyRegistry::member.prefix),
        const QStringList built{ZUVENIKA_INDUSTRY_FAMILIES(ZUVENIKA_INDUSTRY_PREFIX)};
#undef ZUVENIKA_INDUSTRY_PREFIX
        // Both directions are needed: the first loop finds a built family that the tests would
        // silently pass over, the second a policy record left behind for a family that is not
        // built.
        for (const QString& prefix : built)
            QVERIFY2(kWithoutPolicyYet.contains(prefix) || industryFamilies().contains(prefix),
                     qPrintable(prefix + " is built without a policy record"));
        for (const QString& prefix : industryFamilies().keys())
            QVERIFY2(built.contains(prefix), qPrintable(prefix + " has a policy record but is not built"));
    }

    void outsideDefaultsMatchTheConstructors()
    {
        for (const OutsideDefault& d : outsideDefaults()) {
            // Only a row with no policy record and an unbuilt family is skipped. As soon as the
            // family is built, the row is checked, and if the record is still absent the next
            // check fails.
            const QString prefix = QLatin1String(d.prefix), key = QLatin1String(d.key);
            // A row written before its family is built waits for it, as long as the registry
            // still declares the family unbuilt.
            if (!industryFamilies().contains(prefix) && declaredUnbuilt(prefix))
                continue;
            QVERIFY2(industryFamilies().contains(prefix), d.prefix);
            const IndustryFamily family = industryFamilies().value(prefix);
            const QJsonObject defaults = family.defaults();
            // Checked on its own because a missing key yields an undefined JSON value, which would
            // otherwise be reported as a wrong default rather than as a wrong key.
            QVERIFY2(defaults.contains(key), d.key);
            QVERIFY2(defaults.value(key) == d.value, qPrintable(prefix + key));
            // A row may give two values: what a new record starts with and what an empty stored
            // object reads as. Where the second is not given, both are expected to be the same.
            QVERIFY2(family.reread(QJsonObject()).value(key) == d.read.value_or(d.value), qPrintable(prefix + key + " read"));
        }
    }

    // Every field is written, every member the policy names is a field, and the default record
    // reads back as written.
    void theWriterAndReaderAgree_data() { industryRows(); }
    void theWriterAndReaderAgree()
    {
        fetchFamily();
        const QJsonObject defaults = f.defaults();
        // Compares the reader's fields with the writer's keys. A field that is read but not
        // written would lose its value at each save, and the record would come back with the
        // default.
        for (const IndustryFamily::Field& field : f.fields())
            QVERIFY2(defaults.contains(field.key), qPrintable(field.key + " is not written"));
        // A misspelt key in the policy would make later tests insert a member that the reader
        // ignores, so they would test nothing; it is caught here first.
        for (const QString& key : f.policyKeys)
            QVERIFY2(defaults.contains(key), qPrintable(prefixOf(f) + ": the policy names a member that is no field"));
        QCOMPARE(f.reread(defaults), defaults);
        // An empty object reads each field's reader default, which a few fields hold apart from
        // the default a new record starts with.
        QJsonObject readDefaults = defaults;
        for (const IndustryFamily::Field& field : f.fields())
            readDefaults.insert(field.key, field.readDefault);
        QCOMPARE(f.reread(QJsonObject()), readDefaults);
    }

    // A missing key, or one of another JSON kind, reads the field's reader default; a number
    // below the field's floor reads the floor.
    void keysReadTheirDefaultsAndFloors_data() { industryRows(); }
    void keysReadTheirDefaultsAndFloors()
    {
        fetchFamily();
        // Starts from a filled record, so that one key is changed at a time and the reader has
        // ordinary values around it.
        const QJsonObject full = evidenced(1);
        QVERIFY(!full.isEmpty());
        for (const IndustryFamily::Field& field : f.fields()) {
            QJsonObject missing = full;
            missing.remove(field.key);
            QVERIFY2(f.reread(missing).value(field.key) == field.readDefault, qPrintable(field.key + " missing"));
            QJsonObject wrong = full;
            wrong.insert(field.key, wrongKind(field.kind));
            QVERIFY2(f.reread(wrong).value(field.key) == field.readDefault, qPrintable(field.key + " of another kind"));
            // A lower bound of -1e9 or less stands for a field without a floor, and text has none.
            // For a field with a floor of 0, -5 is stored and 0 has to come back, not -5 and not
            // the default.
            if (field.low > -1e9 && field.kind != json::FieldRow<QuarryBlastingOperationJob>::Text) {
                QJsonObject low = full;
                low.insert(field.key, field.low - 5);
                QCOMPARE(f.reread(low).value(field.key).toDouble(), field.low);
            }
        }
    }

    // No gate is passed by default: its flags false, its references empty, the query false.
    void noGateIsPassedByDefault_data() { industryRows(); }
    void noGateIsPassedByDefault()
    {
        fetchFamily();
        if (f.gateFlags.isEmpty() && f.gateReferences.isEmpty())
            QSKIP("the family's gate asks for no flag and no reference");
        const QJsonObject defaults = f.defaults();
        // Compared with the JSON value false itself. A flag that is not written at all is
        // undefined, which is not equal to false, so it fails here instead of counting as unset.
        for (const QString& key : f.gateFlags)
            QVERIFY2(defaults.value(key) == QJsonValue(false), qPrintable(key + " passes by default"));
        // toString gives an empty text for a missing key too; that the key is written at all is
        // theWriterAndReaderAgree's part.
        for (const QString& key : f.gateReferences)
            QVERIFY2(defaults.value(key).toString().isEmpty(), qPrintable(key + " is filled by default"));
        // A measurement keeps its sample value (the dialogs ask for it); only evidence given by
        // a flag or a reference is withheld.
        QVERIFY(!f.passesGate(defaults));
    }

    // The query and the operation agree on the defaults, on the evidence and at each bound.
    void theGateQueryAgreesWithTheOperation_data() { industryRows(); }
    void theGateQueryAgreesWithTheOperation()
    {
        fetchFamily();
        const QJsonObject full = evidenced(1);
        QList<QPair<QJsonObject, QString>> cases;
        QJsonObject defaults = f.defaults();
        // Fills in everything except the measurement, the flags and the references, which keep
        // their defaults. A refusal of this record is then due to the gate and not to a missing
        // client or other required value.
        for (const QString& key : full.keys())
            if (key != f.measureKey && !f.gateFlags.contains(key) && !f.gateReferences.contains(key))
                defaults.insert(key, full.value(key)); // the party named, nothing else checked
        cases << qMakePair(defaults, QStringLiteral("defaults")) << qMakePair(full, QStringLiteral("evidence"));
        // Tries each bound exactly, a little above and a little below. With a lower bound of 10
        // these are 10, 10.05 and 9.95, and the last is the one to be refused. A side without a
        // bound is infinite and is left out, since an offset from infinity tests nothing.
        for (double bound : {f.atLeast, f.atMost})
            for (double off : {0.0, 0.05, -0.05})
                if (!f.measureKey.isEmpty() && std::isfinite(bound)) {
                    QJsonObject r = full;
                    r.insert(f.measureKey, bound + off);
                    cases << qMakePair(r, f.measureKey + " " + QString::number(bound + off));
                }
        // The query's answer is taken first and the operation has to match it. A bound that is
        // strict in one and inclusive in the other therefore shows up at offset 0, whichever of
        // the two is changed.
        for (const auto& [record, name] : cases) {
            const bool passes = f.passesGate(record);
            const QString before = raw(prefixOf(f) + "t1");
            QCOMPARE(before.isEmpty(), true);
            QString error;
            QJsonObject billed;
            const bool done = f.billAs(t->whole(), "", record, true, &billed, &error);
            QVERIFY2(done == passes, qPrintable(name));
            // Agreement alone would also hold if both sides passed everything or refused
            // everything. These two checks pin the ends: missing evidence is refused, full
            // evidence is billed.
            if (name == "defaults" && (!f.gateFlags.isEmpty() || !f.gateReferences.isEmpty()))
                QVERIFY(!passes);
            if (name == "evidence")
                QVERIFY(passes);
            // The gate's text has to be the error exactly when the query says no. A refusal for
            // some other reason fails here, and so does a family that refuses but has no text to
            // show.
            QCOMPARE(!f.gateText.isEmpty() && error == f.gateText, !passes);
            // Each case needs an empty store: the check at the top of the loop expects no stored
            // list, and a record billed by the last case would break it.
            cleanup();
            init();
        }
    }

    // Numbers run 0001 on, the tenth is 0010, and one follows the highest number held; a non-object
    // element is dropped.
    void numbersFollowTheHighestHeld_data() { industryRows(); }
    void numbersFollowTheHighestHeld()
    {
        fetchFamily();
        const QString code = QString::fromLatin1(f.family->numberCodes);
        // Ten records carry the number from one digit to two, where padding goes wrong most
        // easily: the tenth must read 0010, still four digits, not 00010.
        for (int n = 1; n <= 10; ++n)
            QVERIFY(f.bill(t->whole(), "", n, nullptr, nullptr));
        QCOMPARE(storedList().at(0).toObject().value(f.numberKey).toString(), code + "-0010");
        QCOMPARE(storedList().at(9).toObject().value(f.numberKey).toString(), code + "-0001");
        // The second half wants a counter that has seen no record, so that the 0012 in the list is
        // the only thing that can lead to 0013.
        cleanup();
        init();
        QJsonObject held = evidenced(1);
        held.insert(f.numberKey, code + "-0012");
        // The array holds the bare number 1 and one record. After the next bill the list has two
        // elements, the new record and the held one; the number 1 is gone, and it neither stops
        // the reading nor counts as a record.
        QVERIFY(db().setSecret(prefixOf(f) + "t1", QString::fromUtf8(QJsonDocument(QJsonArray{1, held}).toJson())));
        QVERIFY(f.bill(t->whole(), "", 2, nullptr, nullptr));
        QCOMPARE(storedList().size(), 2);
        QCOMPARE(storedList().at(0).toObject().value(f.numberKey).toString(), code + "-0013");
    }

    // The empty tenant is the current one and " t1" a tenant of its own; the tenant is always the
    // operation's, a given id, number, currency and time are kept.
    void tenantsAndGivenValues_data() { industryRows(); }
    void tenantsAndGivenValues()
    {
        fetchFamily();
        QVERIFY(f.bill(t->whole(), "", 1, nullptr, nullptr));
        QCOMPARE(storedList().size(), 1);
        // If the tenant were trimmed, this record would join the first one's list and its size
        // would become 2. It stays 1, and the new record is found under the key that keeps the
        // blank.
        QVERIFY(f.bill(t->whole(), " t1", 2, nullptr, nullptr));
        QCOMPARE(storedList().size(), 1);
        QCOMPARE(storedList(" t1").size(), 1);
        // Mixes members the operation must keep (id, number, currency, time) with two it must
        // replace: the tenant, which would otherwise let a record claim another owner, and the
        // status, which starts at the family's default whatever was given.
        QJsonObject given = evidenced(3);
        given.insert("id", "given-id");
        given.insert(f.numberKey, "OWN-7");
        given.insert(f.currencyKey, "UGX");
        given.insert(f.createdKey, "2025-01-02T03:04:05.000Z");
        given.insert("tenant_id", "someone-else");
        given.insert("status", "draft");
        // The record below is billed in UGX while the books are in KES, so a rate between the two
        // is stored first. 0.035 makes 1,000 UGX worth 35 KES.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QJsonObject billed;
        QVERIFY(f.billAs(t->whole(), "", given, true, &billed, nullptr));
        // A family whose record has no currency names "?" as its currency key. The insert above
        // then adds a member that no reader knows, so it cannot be expected back.
        for (const QString& key : {QStringLiteral("id"), f.currencyKey, f.createdKey})
            if (key != QLatin1String("?")) // a record without a currency
                QCOMPARE(billed.value(key), given.value(key));
        QCOMPARE(billed.value(f.numberKey).toString(), QStringLiteral("OWN-7"));
        QCOMPARE(billed.value("tenant_id").toString(), QStringLiteral("t1"));
        QCOMPARE(billed.value("status"), f.defaults().value("status"));
        // The caller's copy has to equal the stored record member for member, including what the
        // operation filled in, or a screen showing the copy would differ from what is loaded
        // later.
        QCOMPARE(storedList().at(0).toObject(), billed);
        if (!f.documents)
            return;
        // Sorted because the order of the documents is not the point. t1 has two, one per record
        // billed for it; the document of tenant " t1" must not appear among them.
        QStringList currencies;
        for (const FinancialDocument& doc : db().getDocuments("t1", QString()))
            currencies << doc.currency;
        currencies.sort();
        QCOMPARE(currencies, (QStringList{"KES", "UGX"}));
    }

    // A refusal (its gate, or an unreadable list) leaves the stored value byte for byte, with no
    // audit event and no signal.
    void aRefusalChangesNothing_data() { industryRows(); }
    void aRefusalChangesNothing()
    {
        fetchFamily();
        // A first record is billed so that there is a stored value, an event and possibly a
        // document to keep; on an empty store, unchanged would prove much less.
        QVERIFY(f.bill(t->whole(), "", 1, nullptr, nullptr));
        const QString before = raw(prefixOf(f) + "t1");
        const qsizetype events = db().getSecurityAuditLog("t1", 1000).size();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        // Defaults alone do not make every family refuse. refusedOverDefaults holds the extra
        // members that turn such a family's default record into one its operation rejects.
        QJsonObject refused = f.defaults();
        for (auto it = f.refusedOverDefaults.begin(); it != f.refusedOverDefaults.end(); ++it)
            refused.insert(it.key(), it.value());
        QVERIFY(!f.billAs(t->whole(), "", refused, true, nullptr, &error));
        QCOMPARE(raw(prefixOf(f) + "t1"), before);
        QCOMPARE(db().getSecurityAuditLog("t1", 1000).size(), events);
        // Checked before the list is damaged below, so that only the refused bill lies between the
        // spy's start and this count.
        QCOMPARE(changed.count(), 0);
        QVERIFY(db().setSecret(prefixOf(f) + "t1", QStringLiteral("{bad")));
        const QString damaged = raw(prefixOf(f) + "t1");
        // This record has its evidence, so the unreadable list is the only reason left to refuse
        // it. If the list were read as empty, the bill would succeed and replace what was stored.
        QVERIFY(!f.bill(t->whole(), "", 2, nullptr, &error));
        QCOMPARE(error, "Stored records could not be read (" + prefixOf(f) + "); nothing was changed.");
        QCOMPARE(raw(prefixOf(f) + "t1"), damaged);
        // Only the first bill may have issued a document. The count covers both refusals at once:
        // the gate's and the unreadable list's.
        QCOMPARE(db().getDocuments("t1", QString()).size(), f.documents ? 1 : 0);
    }

    // Debits equal credits over the default records: each account holds its rows' sum, the revenue
    // account of each family's kind (goods or services) its rows, tax nothing, and no other account
    // moves.
    void theDefaultRecordsBalanceTheBooks()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        QHash<QString, double> expected;
        int n = 0;
        // The number rises with each row, so a family that is listed more than once is billed with
        // different records.
        for (const BookedDefault& row : bookedDefaults()) {
            QVERIFY2(industryFamilies().contains(QLatin1String(row.prefix)), row.prefix);
            const IndustryFamily& family = industryFamilies()[QLatin1String(row.prefix)];
            FinancialDocument doc;
            QString error;
            QVERIFY2(family.bill(t->whole(), "", ++n, &doc, &error), qPrintable(QLatin1String(row.prefix) + error));
            QVERIFY2(doc.grand_total == row.amount, row.prefix);
            // Each row is expected twice, on the account that takes the money or the claim and on
            // the revenue account. Both are added as positive amounts, because balances are
            // reported on each account's normal side: a credit on 4100 shows as a plus.
            expected[QLatin1String(row.account)] += row.amount;
            const QString revenue = revenueAccountOf(QLatin1String(row.prefix));
            QVERIFY2(!revenue.isEmpty(), row.prefix);
            expected[revenue] += row.amount;
        }
        TrialBalanceCheck check;
        QHash<QString, double> balances;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            balances.insert(a.code, a.balance);
        // Half a cent is allowed, since many doubles are summed. A missing account reads as 0 and
        // so fails against its expected sum.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(std::abs(balances.value(it.key()) - it.value()) < 0.005, qPrintable(it.key()));
        // Both kinds are among the defaults.
        QVERIFY(expected.value("4000") > 0 && expected.value("4100") > 0);
        QCOMPARE(balances.value("2100"), 0.0);
        // The loop above looks only at expected accounts. This one covers the rest, so an amount
        // posted to a wrong account is found even when debits and credits still agree.
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            if (!expected.contains(it.key()))
                QVERIFY2(std::abs(it.value()) < 0.005, qPrintable(it.key()));
        QVERIFY(check.balanced());
        QVERIFY(check.missing_codes.isEmpty());
    }

    // The hand table against the descriptors: a row for each family that issues a document and for
    // no other, each row's kind the one the family's policy names and its account that kind's.
    void revenueKindsAgreeWithTheDescriptors()
    {
        QSet<QString> rows;
        for (const RevenueKind& row : kRevenueKinds) {
            const QString prefix = QLatin1String(row.prefix);
            // revenueAccountOf stops at the first matching row, so a second row for the same
            // family would be ignored without anyone noticing.
            QVERIFY2(!rows.contains(prefix), qPrintable(prefix + " has two rows"));
            rows.insert(prefix);
            QVERIFY2(industryFamilies().contains(prefix), row.prefix);
            const IndustryFamily& family = industryFamilies()[prefix];
            QVERIFY2(family.documents, qPrintable(prefix + " issues no document"));
            QVERIFY2(family.money == row.kind, qPrintable(prefix + " bills another kind of money"));
            QCOMPARE(QString::fromUtf8(FamilyMoney::account(row.kind).code), QLatin1String(row.account));
        }
        // The reverse of the loop above: a family that issues a document but has no row would
        // leave the ledger tests without an account to expect.
        for (const QString& prefix : industryFamilies().keys())
            QVERIFY2(!industryFamilies()[prefix].documents || rows.contains(prefix),
                     qPrintable(prefix + " issues a document but has no revenue row"));
    }

    // Each family's document lands its revenue on the account of its kind of money, as its policy
    // names the kind (a service on service revenue, goods on product revenue), a deposit or a
    // prepayment it takes on what is owed to the payer, its money on the account of its method,
    // and nothing else moves.
    void revenueLandsOnItsKindsAccount_data() { industryRows(); }
    void revenueLandsOnItsKindsAccount()
    {
        fetchFamily();
        if (!f.documents)
            QSKIP("the family's create issues no document");
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        FinancialDocument doc;
        QString error;
        QVERIFY2(f.bill(t->whole(), "", 1, &doc, &error), qPrintable(error));
        // Splits the document with the same rule the ledger uses. What the test checks on its own
        // is the account each part lands on, above all the revenue account, which comes from the
        // hand table.
        const DocumentPosting posting = DocumentPosting::of(doc);
        const QString revenue = revenueAccountOf(prefixOf(f));
        QVERIFY2(!revenue.isEmpty(), qPrintable(prefixOf(f) + " issues a document but has no revenue row"));
        // Stock moves against the cost of sales: a cost of 300 adds 300 to 5000 and takes 300 from
        // 1200, hence the minus sign.
        QHash<QString, double> expected{{"1000", posting.cash},       {"1010", posting.bank},
                                        {"1020", posting.mobile},     {"1100", posting.receivables},
                                        {"2400", posting.unearned},   {"2100", posting.salesTax},
                                        {"5000", posting.costOfSales}, {"1200", -posting.costOfSales}};
        // Added rather than listed in the map, because the code, 4000 or 4100, depends on the
        // family.
        expected[revenue] += posting.sales;
        // A prepayment its own journal defers posts nothing of the receipt: the money is on its
        // method's account, all of it owed on 2400.
        if (posting.isZero()) {
            // An all-zero posting means that the document itself moves nothing in the ledger. For
            // a prepayment of 5,000 the expected result is then 5,000 on the account of its
            // payment method and 5,000 on 2400, with no revenue yet.
            expected[cashAccountCodeForPaymentMethod(doc.payment_method)] += doc.grand_total;
            expected["2400"] += doc.grand_total;
        }
        // The money came in or is owed, and it is earned or held: never neither.
        QVERIFY(std::abs(expected.value(revenue)) + std::abs(expected.value("2400")) > 0.005);
        TrialBalanceCheck check;
        // Goes over the whole chart. An account that is not in the map is expected to hold 0, so a
        // stray posting fails with the code, the balance and the revenue account in the message.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check))
            QVERIFY2(std::abs(a.balance - expected.value(a.code)) < 0.005,
                     qPrintable(QStringLiteral("%1 holds %2, not %3 (%4)")
                                    .arg(a.code, moneyText(a.balance, {.decimals = 2}),
                                         moneyText(expected.value(a.code), {.decimals = 2}), revenue)));
        QVERIFY(check.balanced());
    }

    // Every posted line charges no tax, and the lines add up to the grand total.
    void documentsChargeNoTax_data() { industryRows(); }
    void documentsChargeNoTax()
    {
        fetchFamily();
        if (!f.documents)
            QSKIP("the family's create issues no document");
        FinancialDocument doc;
        QVERIFY(f.bill(t->whole(), "", 1, &doc, nullptr));
        // Shows that the operation filled in the caller's document. Without it, an untouched
        // document would have no lines, and the tax checks would have nothing to look at.
        QVERIFY(!doc.id.isEmpty());
        double lines = 0;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            lines += line.quantity * line.unit_price;
        }
        QCOMPARE(doc.tax_total, 0.0);
        // Quantities times prices may differ from the rounded total by up to a cent, for instance
        // where a quantity has a fraction.
        QVERIFY(std::abs(lines - doc.grand_total) <= 0.01);
        QVERIFY(doc.grand_total > 0.01);
    }

    // The invoices go to receivables and sales and nowhere else: no tax is owed, and debits equal
    // credits.
    void theInvoicesBalanceTheBooks_data()
    {
        QTest::addColumn<bool>("release");
        QTest::newRow("invoices") << false;
        QTest::newRow("with the retention release") << true;
    }
    void theInvoicesBalanceTheBooks()
    {
        QFETCH(bool, release);
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // What is owed, and the revenue of each kind: the released retention is the works' service.
        QHash<QString, double> expected{{"1100", release ? kReleasedRetention : 0},
                                        {"4100", release ? kReleasedRetention : 0}};
        for (const DefaultInvoice& row : kDefaultInvoices) {
            QVERIFY2(industryFamilies().contains(QLatin1String(row.prefix)), row.prefix);
            const IndustryFamily& family = industryFamilies()[QLatin1String(row.prefix)];
            FinancialDocument doc;
            QString error;
            QVERIFY2(family.bill(t->whole(), "", 1, &doc, &error), row.prefix);
            // The amount is checked for each family before the sums are, so a wrong price is
            // reported by its own row and not as a difference in a total of many millions.
            QCOMPARE(doc.grand_total, row.amount);
            expected["1100"] += row.amount;
            // Takes the account from the family's descriptor, not from the hand table;
            // revenueKindsAgreeWithTheDescriptors is what ties the two together.
            expected[QString::fromUtf8(FamilyMoney::account(family.money).code)] += row.amount;
        }
        if (release) {
            // The loop has billed a single payment certificate, so the front of the list is that
            // one. The release needs a stored certificate, which is why it comes after the loop.
            const QString id = faceOf<ConstructionVault>(t->whole()).getBuildingContractorIpcs("").front().id;
            QVERIFY(
                faceOf<ConstructionVault>(t->whole()).releaseDlpRetentionAndBill("", id, "DLP-CERT-2026", nullptr, nullptr));
        }
        TrialBalanceCheck check;
        QStringList held;
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances("t1", &check)) {
            if (std::abs(a.balance) > 0.005)
                held << a.code;
            // Compared as text with two decimals, which rounds away the noise of summing doubles
            // and prints both amounts readably when they differ.
            QCOMPARE(moneyText(a.balance, {.decimals = 2}), moneyText(expected.value(a.code), {.decimals = 2}));
        }
        // The list follows the order of the chart and has to match as a whole: receivables and
        // both revenue accounts hold something, and cash, tax and the others hold nothing.
        QCOMPARE(held, (QStringList{"1100", "4000", "4100"}));
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference, 'f', 2)));
        QVERIFY(check.missing_codes.isEmpty());
    }

    // A family whose gate takes a signed flag and a typed reference: its default record, with only
    // the client named, is refused and stores nothing; a stored record without the flag or the
    // reference reads unchecked; with both given it bills its worked value; with the switch off the
    // default record bills the same, and no sample reference reaches its texts.
    void aDefaultRecordNeverPassesTheGate_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<double>("worked");
        QTest::newRow("glazing") << "glass_aluminum_fab_orders_" << 275000.0;
        QTest::newRow("site maintenance") << "site_maintenance_dosing_logs_" << 57000.0;
        QTest::newRow("e-waste") << "ewaste_itad_manifests_" << 44800.0;
        QTest::newRow("fabrication") << "cnc_fab_bureau_jobs_" << 35000.0;
        QTest::newRow("land survey") << "land_survey_deed_jobs_" << 115000.0;
        QTest::newRow("calibration") << "metrology_calibration_jobs_" << 32500.0;
        QTest::newRow("seedlings") << "seedling_nursery_batches_" << 70000.0;
        QTest::newRow("fire safety") << "fire_safety_service_jobs_" << 43200.0;
        QTest::newRow("academy") << "sports_academy_enrollments_" << 22500.0;
        QTest::newRow("autoclave") << "biomedical_waste_autoclave_lots_" << 69300.0;
        QTest::newRow("safety training") << "osh_safety_training_cohorts_" << 130000.0;
        QTest::newRow("vehicle deal") << "car_dealership_sales_deals_" << 3000000.0;
        QTest::newRow("water lab") << "environmental_water_lab_orders_" << 51000.0;
        QTest::newRow("speed governor") << "fleet_gps_governor_orders_" << 36000.0;
        QTest::newRow("audit engagement") << "cpa_audit_tax_engagements_" << 225000.0;
        QTest::newRow("print run") << "packaging_print_run_orders_" << 238000.0;
        QTest::newRow("weld testing") << "industrial_welding_ndt_orders_" << 121600.0;
        QTest::newRow("event cake") << "custom_event_cake_orders_" << 64500.0;
        QTest::newRow("software sprint") << "software_sprint_uat_milestones_" << 485000.0;
        QTest::newRow("soil survey") << "geotech_soil_core_jobs_" << 391000.0;
        QTest::newRow("architectural design") << "architectural_design_milestones_" << 1800000.0;
        QTest::newRow("ship bunkering") << "marine_ship_bunkering_orders_" << 4840000.0;
        QTest::newRow("relocation") << "commercial_relocation_jobs_" << 180000.0;
        QTest::newRow("kitchen duct") << "kitchen_exhaust_duct_jobs_" << 85700.0;
        QTest::newRow("drip irrigation") << "precision_drip_irrigation_projects_" << 820000.0;
        QTest::newRow("sworn translation") << "sworn_translation_notary_jobs_" << 75000.0;
        QTest::newRow("mineral assay") << "mineral_assay_lab_batches_" << 127000.0;
        QTest::newRow("biogas plant") << "biogas_digester_plant_projects_" << 2420000.0;
        QTest::newRow("charter flight") << "charter_aviation_flight_jobs_" << 375000.0;
        QTest::newRow("dialysis session") << "dialysis_infusion_session_jobs_" << 44000.0;
        QTest::newRow("grid battery") << "rovez_grid_bess_commission_jobs_" << 5600000.0;
        QTest::newRow("nut kernels") << "nut_kernel_export_roast_lots_" << 3900000.0;
        QTest::newRow("bridge span") << "bridge_post_tension_span_jobs_" << 4800000.0;
        QTest::newRow("oil refinery") << "edible_oil_refinery_batches_" << 4300000.0;
        QTest::newRow("cleanroom") << "cleanroom_hepa_validation_jobs_" << 450000.0;
        QTest::newRow("oil mill") << "edible_oil_mill_batches_" << 1410000.0;
        QTest::newRow("fibre link") << "fiber_optic_osp_link_jobs_" << 1700000.0;
        QTest::newRow("seed lot") << "certified_hybrid_seed_lots_" << 1480000.0;
        QTest::newRow("armoured escort") << "armored_vip_cit_assignments_" << 365000.0;
        QTest::newRow("desalination plant") << "wastewater_ro_desal_plant_jobs_" << 3650000.0;
        QTest::newRow("asphalt paving") << "asphalt_road_paving_sections_" << 8000000.0;
        QTest::newRow("flour mill") << "fortified_flour_mill_batches_" << 2100000.0;
        QTest::newRow("fertility cycle") << "ivf_fertility_cycle_cases_" << 505000.0;
        QTest::newRow("transformer service") << "hv_transformer_service_jobs_" << 420000.0;
        QTest::newRow("glass furnace batch") << "glass_bottle_furnace_batches_" << 2800000.0;
        QTest::newRow("milk powder lot") << "camel_milk_spray_dry_lots_" << 2200000.0;
        QTest::newRow("hydro turbine overhaul") << "small_hydro_turbine_jobs_" << 1600000.0;
        QTest::newRow("cotton bale lot") << "cotton_ginnery_export_lots_" << 3500000.0;
        QTest::newRow("aircraft C-check") << "aircraft_mro_ccheck_orders_" << 4500000.0;
        QTest::newRow("cryogenic tank fill") << "cryogenic_gas_isotank_orders_" << 1700000.0;
        QTest::newRow("filling batch") << "bottled_water_filling_batches_" << 175000.0;
        QTest::newRow("stage rigging") << "concert_stage_rigging_orders_" << 620000.0;
        QTest::newRow("herd vaccination") << "livestock_vet_vaccination_jobs_" << 95000.0;
        QTest::newRow("borehole project") << "borehole_drilling_projects_" << 1900000.0;
        QTest::newRow("carbon offsets") << "carbon_credit_mrv_batches_" << 3680000.0;
        QTest::newRow("boiler lagging") << "thermal_boiler_lagging_projects_" << 1100000.0;
        QTest::newRow("contract pharma batch") << "pharma_gmp_contract_batches_" << 3400000.0;
        QTest::newRow("crane hire") << "heavy_crane_rigging_jobs_" << 600000.0;
        QTest::newRow("auction tea lot") << "tea_factory_auction_lots_" << 1800000.0;
        QTest::newRow("PCR batch") << "pathology_pcr_lab_batches_" << 200000.0;
        QTest::newRow("sprinkler commissioning") << "fire_sprinkler_commission_jobs_" << 1850000.0;
        QTest::newRow("SOC retainer") << "cyber_soc_pentest_retainers_" << 600000.0;
        QTest::newRow("dredging job") << "marine_dredging_piling_jobs_" << 5400000.0;
        QTest::newRow("flower export lot") << "flower_coldchain_export_lots_" << 1700000.0;
        QTest::newRow("prosthetics case") << "prosthetics_orthotics_cases_" << 210000.0;
        QTest::newRow("safari itinerary") << "safari_tour_itinerary_bookings_" << 1320000.0;
        QTest::newRow("galvanizing batch") << "hot_dip_galvanizing_batches_" << 1300000.0;
        QTest::newRow("honey export batch") << "apiary_honey_extraction_batches_" << 358000.0;
        QTest::newRow("forensic engagement") << "forensic_litigation_engagements_" << 750000.0;
        QTest::newRow("dry-dock job") << "yacht_slipway_drydock_jobs_" << 480000.0;
        QTest::newRow("wind turbine") << "wind_turbine_maintenance_jobs_" << 1400000.0;
        QTest::newRow("subsea lease") << "subsea_cable_wavelength_leases_" << 2100000.0;
        QTest::newRow("geothermal wellhead") << "geothermal_wellhead_service_jobs_" << 1800000.0;
        QTest::newRow("sugar dispatch") << "sugar_mill_crushing_batches_" << 3800000.0;
        QTest::newRow("isotope doses") << "nuclear_medicine_dose_orders_" << 350000.0;
        QTest::newRow("locomotive overhaul") << "railway_locomotive_overhaul_jobs_" << 2300000.0;
    }
    // Goes through four steps: refused with only the client named, reread with one piece of
    // evidence missing, billed with the evidence given, and billed on an empty store with the gate
    // off. Both bills must reach the worked amount, since the gate decides whether a record is
    // billed and not for how much.
    void aDefaultRecordNeverPassesTheGate()
    {
        fetchFamily();
        QFETCH(double, worked);
        QJsonObject named = f.defaults();
        // The first policy key has to be the member that names the client. A policy that lists its
        // keys in another order would fill in something else here, and the refusal could come from
        // the missing name.
        named.insert(f.policyKeys.first(), "Default Client");
        QString error;
        QVERIFY(!f.billAs(t->whole(), "", named, true, nullptr, &error));
        // The exact text matters: it shows that the gate refused the record, and not the check for
        // a client's name or an amount.
        QCOMPARE(error, f.gateText);
        QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QJsonObject given = named;
        for (const QString& key : f.gateFlags)
            given.insert(key, true);
        for (const QString& key : f.gateReferences)
            given.insert(key, "TYPED-REF-1");
        // Stands for records stored before the member existed. A missing flag must read as false
        // and a missing reference as empty, so an old record cannot count as checked merely
        // because the key is absent.
        for (const QString& key : f.gateFlags + f.gateReferences) {
            QJsonObject without = given;
            without.remove(key);
            QCOMPARE(f.reread(without).value(key), f.gateFlags.contains(key) ? QJsonValue(false) : QJsonValue(""));
        }
        QVERIFY2(f.billAs(t->whole(), "", given, true, nullptr, &error), qPrintable(error));
        QCOMPARE(db().getDocuments("t1", QString()).front().grand_total, worked);
        // With an empty store, the front document below is certainly the one billed with the gate
        // off and not the one just made.
        cleanup();
        init();
        QVERIFY2(f.billAs(t->whole(), "", named, false, nullptr, &error), qPrintable(error));
        const FinancialDocument doc = db().getDocuments("t1", QString()).front();
        QCOMPARE(doc.grand_total, worked);
        // The check for an empty sample is needed because every string contains the empty one, and
        // a family without a sample would fail. Otherwise the sample, which is only a hint in the
        // input, must not be printed as if it were a real reference.
        for (const DocumentLineItem& line : doc.line_items)
            QVERIFY(f.sample.isEmpty() || !line.name.contains(f.sample));
        // Asks for one event, the newest, which is the bill just made; the notes and its summary
        // are searched together.
        QVERIFY(f.sample.isEmpty() || !(doc.notes + db().getSecurityAuditLog("t1", 1).front().summary).contains(f.sample));
    }

    // A measurement that is no number (stored as null, as one is written) never passes the gate;
    // with the gate off it is stored as no measurement, and reads back as none, never as the
    // member's default.
    void aMeasurementThatIsNoNumberIsUnset_data() { industryRows(); }
    void aMeasurementThatIsNoNumberIsUnset()
    {
        fetchFamily();
        if (f.measureKey.isEmpty())
            QSKIP("the family's gate measures nothing");
        QJsonObject given = evidenced(1);
        // JSON has no way to write a number that is not one, so null is what a stored record holds
        // in its place. The flags and references stay given, which leaves the measurement as the
        // only cause for a refusal.
        given.insert(f.measureKey, QJsonValue(QJsonValue::Null));
        QVERIFY(!f.passesGate(given));
        QString error;
        QVERIFY(!f.billAs(t->whole(), "", given, true, nullptr, &error));
        QCOMPARE(error, f.gateText);
        QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
        QJsonObject billed;
        // A family that checks its measurement whatever the switch refuses it then too.
        if (!f.billAs(t->whole(), "", given, false, &billed, &error)) {
            QCOMPARE(error, f.gateText);
            QVERIFY(raw(prefixOf(f) + "t1").isEmpty());
            return;
        }
        QCOMPARE(billed.value(f.measureKey), QJsonValue(QJsonValue::Null));
        QCOMPARE(storedList().at(0).toObject().value(f.measureKey), QJsonValue(QJsonValue::Null));
        // Null differs from other values of a wrong kind, which read as the default. If it did
        // too, a default of, say, 95 against a lower bound of 90 would turn a reading that was not
        // taken into one that passes.
        QCOMPARE(f.reread(storedList().at(0).toObject()).value(f.measureKey), QJsonValue(QJsonValue::Null));
        QVERIFY(!f.passesGate(storedList().at(0).toObject()));
    }

    // What a record's documents and its audit event say reads right: billed with the gate off and
    // every reference left empty, no label stands before nothing (" )", two blanks where a value
    // was, "( ·"); billed with each reference typed as its input's sample shows it, no word is
    // printed twice ("KEBS KEBS-SM-…", "Crew Crew Commander").
    void theTextsReadRight_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("typed");
        for (const QString& prefix : industryFamilies().keys()) {
            QTest::addRow("%s, references empty", qPrintable(prefix)) << prefix << false;
            QTest::addRow("%s, the sample typed", qPrintable(prefix)) << prefix << true;
        }
    }
    // Collects the notes, the line names and the audit summaries of one bill and searches them for
    // two kinds of flaw. Both patterns run on both rows, so a label left bare by an empty
    // reference and a word doubled by a typed one are each found wherever they appear.
    void theTextsReadRight()
    {
        fetchFamily();
        QFETCH(bool, typed);
        if (f.gateReferences.isEmpty())
            QSKIP("the family's gate reads no reference");
        if (typed && f.sample.isEmpty())
            QSKIP("the family's reference input shows no sample");
        QJsonObject given = evidenced(1);
        // The sample is used as the typed value on purpose. Samples often begin with the label's
        // own word, so a text that puts the label before the reference prints it twice.
        for (const QString& key : f.gateReferences)
            given.insert(key, typed ? f.sample : QString());
        QString error;
        // The typed flag also serves as the gate switch: with empty references the gate would
        // refuse the record and leave no text to read, so that row bills with the gate off.
        QVERIFY2(f.billAs(t->whole(), "", given, typed, nullptr, &error), qPrintable(error));
        QStringList texts;
        for (const FinancialDocument& doc : db().getDocuments("t1", QString())) {
            texts << doc.notes;
            for (const DocumentLineItem& line : doc.line_items)
                texts << line.name;
        }
        for (const SecurityAuditEvent& event : db().getSecurityAuditLog("t1", 10))
            texts << event.summary;
        // Looks for a blank before a closing bracket, two blanks in a row, and a middle dot next
        // to a bracket or another dot. "(Cert )" and "(A · · B)" are found, "(Cert 12)" is not.
        static const QRegularExpression empty(QStringLiteral("[^ ] \\)|  |\\( \u00B7|\u00B7 \\)|\u00B7 \u00B7"));
        // Finds a word of two or more letters repeated after one blank. "KEBS KEBS-SM" matches, as
        // a hyphen may follow. "Crew Crews" does not, because the lower-case s shows a longer
        // word, and a word that follows a hyphen or another word character is not taken as a
        // start.
        static const QRegularExpression twice(QStringLiteral("(?<![\\w-])([A-Za-z]{2,}) \\1(?![a-z])"));
        for (const QString& text : std::as_const(texts)) {
            QVERIFY2(!empty.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(!twice.match(text).hasMatch(), qPrintable(text));
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstIndustryConformance)
#include "tst_industryconformance.moc"
