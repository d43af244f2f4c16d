// Glazing orders, site maintenance visits, e-waste lots and fabrication jobs: data for the
// verify-and-bill kit.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/InvoicedFabricationAndSiteJobs.h"

namespace zuvenika {

using namespace industry;

using Glazing = GlassAluminumFabOrder;
namespace {
// The factors in this order: width, height, units, margin.
Charges glazingArea(const Glazing& r)
{
    // Each side is held to at least 0.01 m and the units to at least 1, so a zero or negative
    // entry can neither wipe out the area nor let two negatives multiply into a positive one. The
    // offcut margin is held between 0 and 40 and turned into a factor, so 5 becomes 1.05. Ten
    // windows of 1.2 m by 1.5 m with 5% offcut come to 18.9 sqm.
    const double area = std::max(r.opening_width_meters, 0.01) * std::max(r.opening_height_meters, 0.01)
        * std::max(r.window_units_count, 1) * (std::clamp(r.offcut_waste_margin_pct, 0.0, 40.0) / 100 + 1);
    // One charge pairs the area with the installed rate: 18.9 sqm at 8000 is 151200. A negative
    // rate counts as 0, so the charge cannot fall below zero.
    return {{{area, std::max(r.rate_per_sq_meter_installed, 0.0)}}};
}
} // namespace
// The policy is named here ahead of its definition. That compiles because the industry namespace
// already declares it, and the qualified name in the definition below relies on the same
// declaration.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getGlassAluminumFabOrders, VaultDatabase::sharedGlassAluminumFabOrders,
                          VaultDatabase::certifyAndInvoiceGlassFabOrder, kGlazingOrderPolicy);
// The charge comes from glazingArea and not from an .amount entry, because the quantity is a
// product of four fields. The notes and the summary print that computed area through Arg.
// Placeholders follow the position in the argument list, so %3 is the area and %4 the offcut, and
// the percent sign after %4 is literal text.
const Policy<Glazing> industry::kGlazingOrderPolicy{
    .party = &Glazing::client_or_site_name,
    .gate = {.flag = &Glazing::tempered_safety_certified,
             .text = "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory "
                     "before site dispatch."},
    .document = &Glazing::invoice_doc_number,
    .notes = {"Glass & Aluminum Fabrication %1 (%2 · %3 sqm incl. %4% offcut)",
              {&Glazing::fab_order_number, &Glazing::profile_and_glass_spec, Arg<Glazing>::quantity(1),
               {&Glazing::offcut_waste_margin_pct, 0}}},
    .lines = {{{"%1 — Certified Toughened Glazing & Aluminum Install (%2 units)",
                {&Glazing::fab_order_number, &Glazing::window_units_count}}, "sqm"}},
    .summary = {"Billed %1 (%2 sqm · %3 %4)", {&Glazing::fab_order_number, Arg<Glazing>::quantity(1),
                                               &Glazing::currency, Arg<Glazing>::amount(0)}},
    .firstCheck = "Enter client/site name and valid glazing dimensions/rate.",
    .failure = "Failed to issue glass/aluminum fabrication invoice.", .auditType = "glass_aluminum_fab_billed",
    .charges = glazingArea, .money = FamilyMoney::Kind::Goods};

using Dosing = SiteMaintenanceDosingContract;
namespace {
Charges dosingVisit(const Dosing& r)
{
    // Each fee is floored at 0 before the two are added, so a negative one cannot eat into the
    // other: -500 and 4000 give 4000, not 3500. The quantity is fixed at 1, which makes the price
    // the whole charge.
    return {{{1, std::max(r.monthly_retainer_fee, 0.0) + std::max(r.chemical_dosing_material_fee, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getSiteMaintenanceDosingLogs, VaultDatabase::sharedSiteMaintenanceDosingLogs,
                          VaultDatabase::logMaintenanceDosingAndInvoice, kSiteDosingPolicy);
// The gate needs both the dosing pass and the supervisor's sign-off, and the notes print that same
// sign-off, so the document carries what it was released on. The unit "mo" suits the fixed
// quantity of one retainer.
const Policy<Dosing> industry::kSiteDosingPolicy{
    .party = &Dosing::client_estate_or_hotel,
    .gate = {.flag = &Dosing::chlorine_or_pesticide_safe_passed, .reference = &Dosing::supervisor_site_sign_off,
             .text = "Site Dosing Safety Gate Blocked: Safe chemical/pH dosing pass and supervisor sign-off are "
                     "required before billing."},
    .document = &Dosing::invoice_doc_number,
    .notes = {"Site, Pool & Grounds Maintenance %1 (%2 · Signed %3)",
              {&Dosing::service_log_number, &Dosing::service_scope_label, &Dosing::supervisor_site_sign_off}},
    .lines = {{{"%1 — Recurring Site Maintenance & Chemical Dosing (%2)",
                {&Dosing::service_log_number, &Dosing::service_scope_label}}, "mo"}},
    .summary = {"Serviced %1 (%2 · %3 %4)", {&Dosing::service_log_number, &Dosing::client_estate_or_hotel,
                                             &Dosing::currency, Arg<Dosing>::amount(0)}},
    .firstCheck = "Enter client estate/hotel and valid monthly retainer / chemical fee.",
    .failure = "Failed to issue site maintenance invoice.", .auditType = "site_maintenance_invoiced",
    .charges = dosingVisit};

using Ewaste = EwasteItadManifest;
namespace {
Charges ewasteWeight(const Ewaste& r)
{
    // Less than 1 kg is charged as 1 kg and a negative fee as 0. At 30 per kg, 0.4 kg comes to 30
    // and 250 kg to 7500.
    return {{{std::max(r.gross_ewaste_weight_kg, 1.0), std::max(r.disposal_fee_per_kg, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getEwasteItadManifests, VaultDatabase::sharedEwasteItadManifests,
                          VaultDatabase::certifyWipeAndInvoiceEwasteLot, kEwasteLotPolicy);
// The words "NEMA Cleared" in the notes are fixed text, not a field. They hold because the permit
// flag is part of the gate, so loosening the gate means rewording the notes as well.
const Policy<Ewaste> industry::kEwasteLotPolicy{
    .party = &Ewaste::corporate_client_name,
    .gate = {.flag = &Ewaste::nema_ewaste_permit_cleared, .reference = &Ewaste::nist_data_wipe_cert_ref,
             .text = "ITAD Wipe & NEMA Gate Blocked: Valid NIST/DoD wipe certificate and NEMA e-waste permit "
                     "clearance are required.", .sample = "NIST-800-88-WIPE-2026"},
    .document = &Ewaste::invoice_doc_number,
    .notes = {"ITAD E-Waste Manifest %1 (%2 · NIST %3 · NEMA Cleared)",
              {&Ewaste::manifest_number, &Ewaste::asset_lot_summary, &Ewaste::nist_data_wipe_cert_ref}},
    .lines = {{{"%1 — Certified ITAD Data-Wipe & E-Waste Disposal (%2 kg)",
                {&Ewaste::manifest_number, {&Ewaste::gross_ewaste_weight_kg, 0}}}, "kg"}},
    .summary = {"Certified %1 (%2 · %3 kg · NIST %4)",
                {&Ewaste::manifest_number, &Ewaste::corporate_client_name, {&Ewaste::gross_ewaste_weight_kg, 0},
                 &Ewaste::nist_data_wipe_cert_ref}},
    .firstCheck = "Enter corporate client and valid e-waste disposal weight and fee.",
    .failure = "Failed to issue ITAD e-waste compliance invoice.", .auditType = "ewaste_itad_certified",
    .charges = ewasteWeight};

using CncJob = CncFabBureauJobOrder;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getCncFabBureauJobs, VaultDatabase::sharedCncFabBureauJobs,
                          VaultDatabase::inspectToleranceAndInvoiceCncJob, kCncJobPolicy);
// Hours, rate and material fee map straight onto fields, so .amount describes the charge and no
// function is needed: 2.5 hours at 4000 with 1500 of stock comes to 11500.
const Policy<CncJob> industry::kCncJobPolicy{
    .party = &CncJob::client_or_engineer_name,
    .amount = {.quantity = &CncJob::spindle_or_print_hours, .floor = 0.25, .rate = &CncJob::hourly_machine_rate,
               .fee = &CncJob::material_stock_mass_fee},
    .gate = {.flag = &CncJob::cad_tolerance_qc_passed, .reference = &CncJob::qc_inspector_sign_off,
             .text = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer sign-off are "
                     "required.", .sample = "Eng. J. Doe · ±0.05mm OK"},
    .document = &CncJob::invoice_doc_number,
    .notes = {"CNC / 3D Fab Order %1 (%2 · %3 hrs · QC %4)",
              {&CncJob::fab_job_number, &CncJob::cad_file_and_material_spec, {&CncJob::spindle_or_print_hours, 1},
               &CncJob::qc_inspector_sign_off}},
    .lines = {{{"%1 — CNC / 3D Precision Fabrication (%2)",
                {&CncJob::fab_job_number, &CncJob::cad_file_and_material_spec}}, "job"}},
    .summary = {"Invoiced %1 (%2 · %3 hrs · %4 %5)",
                {&CncJob::fab_job_number, &CncJob::client_or_engineer_name, {&CncJob::spindle_or_print_hours, 1},
                 &CncJob::currency, Arg<CncJob>::amount(0)}},
    .firstCheck = "Enter client/engineer name and valid machine runtime & material fee.",
    .failure = "Failed to issue CNC/3D fabrication invoice.", .auditType = "cnc_fab_job_invoiced",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
