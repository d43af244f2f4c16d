/*
 * Turns a logged month of site upkeep into one invoice, mostly through data. The policy names the
 * members that give the customer, the safety gate, the texts and the document number, and the
 * macro ties it to the vault's reading and logging methods. dosingVisit adds the one thing that
 * has to be computed, the charge.
 */
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"

namespace zuvenika {

using Dosing = SiteMaintenanceDosingContract;
namespace {
Charges dosingVisit(const Dosing& r)
{
    // Both fees go into one charge of quantity 1, matching the single entry in the policy's lines.
    // Negative fees count as 0: 45000 and 12000 give 57000, 45000 and -500 give 45000.
    return {{{1, std::max(r.monthly_retainer_fee, 0.0) + std::max(r.chemical_dosing_material_fee, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(WarehouseVault::getSiteMaintenanceDosingLogs, WarehouseVault::sharedSiteMaintenanceDosingLogs,
                          WarehouseVault::logMaintenanceDosingAndInvoice, kSiteDosingPolicy);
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

} // namespace zuvenika
