#include "store/frame/FamilyRegistry.h"

#include <QLatin1String>

namespace zuvenika {

using Shape = FamilyDescriptor::Shape;
using Elements = FamilyDescriptor::Elements;
using Reset = FamilyDescriptor::Reset;

#define ZUVENIKA_DEFINE_FAMILY(member, ...) const FamilyDescriptor FamilyRegistry::member{__VA_ARGS__};
ZUVENIKA_ALL_FAMILIES(ZUVENIKA_DEFINE_FAMILY)
#undef ZUVENIKA_DEFINE_FAMILY

namespace {

// Families that later work builds on the frame: only the prefix and the reset class are fixed now.
// Master data (prices, places, kits, memberships) is kept by a transactions-only reset.
const FamilyDescriptor kDeclared[] = {
    {"aircraft_mro_ccheck_orders_"},
    {"apiary_honey_extraction_batches_"},
    {"armored_vip_cit_assignments_"},
    {"asphalt_road_paving_sections_"},
    {"biogas_digester_plant_projects_"},
    {"borehole_drilling_projects_"},
    {"bottled_water_filling_batches_"},
    {"bridge_post_tension_span_jobs_"},
    {"camel_milk_spray_dry_lots_"},
    {"carbon_credit_mrv_batches_"},
    {"certified_hybrid_seed_lots_"},
    {"charter_aviation_flight_jobs_"},
    {"cleanroom_hepa_validation_jobs_"},
    {"concert_stage_rigging_orders_"},
    {"cotton_ginnery_export_lots_"},
    {"cryogenic_gas_isotank_orders_"},
    {.prefix = "customer_price_tiers_", .elements = Elements::Skipped, .reset = Reset::Kept},
    {"cyber_soc_pentest_retainers_"},
    {"dialysis_infusion_session_jobs_"},
    {"edible_oil_mill_batches_"},
    {"edible_oil_refinery_batches_"},
    {"fiber_optic_osp_link_jobs_"},
    {"fire_sprinkler_commission_jobs_"},
    {"flower_coldchain_export_lots_"},
    {"forensic_litigation_engagements_"},
    {"fortified_flour_mill_batches_"},
    {"glass_bottle_furnace_batches_"},
    {"heavy_crane_rigging_jobs_"},
    {"hot_dip_galvanizing_batches_"},
    {"hv_transformer_service_jobs_"},
    {"ivf_fertility_cycle_cases_"},
    {"livestock_vet_vaccination_jobs_"},
    {"marine_dredging_piling_jobs_"},
    {"mineral_assay_lab_batches_"},
    {"nut_kernel_export_roast_lots_"},
    {"pathology_pcr_lab_batches_"},
    {"pharma_gmp_contract_batches_"},
    {"precision_drip_irrigation_projects_"},
    {"prosthetics_orthotics_cases_"},
    {"register_opening_float_"},
    {"rovez_grid_bess_commission_jobs_"},
    {"safari_tour_itinerary_bookings_"},
    {"small_hydro_turbine_jobs_"},
    {"sworn_translation_notary_jobs_"},
    {"tea_factory_auction_lots_"},
    {"thermal_boiler_lagging_projects_"},
    {"wastewater_ro_desal_plant_jobs_"},
    {"yacht_slipway_drydock_jobs_"},
};

} // namespace

const std::vector<const FamilyDescriptor*>& FamilyRegistry::built()
{
#define ZUVENIKA_LIST_FAMILY(member, ...) &member,
    static const std::vector<const FamilyDescriptor*> list{ZUVENIKA_ALL_FAMILIES(ZUVENIKA_LIST_FAMILY)};
#undef ZUVENIKA_LIST_FAMILY
    return list;
}

const std::vector<const FamilyDescriptor*>& FamilyRegistry::all()
{
    static const std::vector<const FamilyDescriptor*> list = [] {
        std::vector<const FamilyDescriptor*> out = built();
        for (const FamilyDescriptor& d : kDeclared)
            out.push_back(&d);
        return out;
    }();
    return list;
}

const FamilyDescriptor* FamilyRegistry::familyOfKey(const QString& key)
{
    const FamilyDescriptor* best = nullptr;
    for (const FamilyDescriptor* d : all()) {
        const QLatin1String prefix(d->prefix);
        if (key.startsWith(prefix) && (!best || prefix.size() > qsizetype(qstrlen(best->prefix))))
            best = d;
    }
    return best;
}

// Kept beside the families: the tenant's industry code key, under which the codes its records
// already carry were computed.
const char* const kKeptBesideFamilies[] = {"industry_code_key_"};

bool FamilyRegistry::keptByTransactionsReset(const QString& key)
{
    for (const char* prefix : kKeptBesideFamilies)
        if (key.startsWith(QLatin1String(prefix)))
            return true;
    for (const FamilyDescriptor* d : all())
        if (d->reset == Reset::Kept && key.startsWith(QLatin1String(d->prefix)))
            return true;
    return false;
}

} // namespace zuvenika
