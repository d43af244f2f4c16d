/*
 * Describes the billing of a soil survey as a policy that the invoicing macro binds to the vault's
 * methods. Metres, rate and laboratory fee make the amount, and the engineer's sign-off flag
 * together with a reference forms the gate. The job is billed as a single report, with the metres
 * given in the line's text.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"

namespace zuvenika {

using SoilCoreJob = GeotechSoilCoreSurveyJob;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getGeotechSoilCoreJobs, AgroVault::sharedGeotechSoilCoreJobs,
                          AgroVault::certifyGeotechAndInvoiceReport, kSoilCorePolicy);
// The default 80 m at 4,200 give 336,000, and the 55,000 report fee makes 391,000. With the floor
// of 1, a job of 0.5 m is charged as one metre, 4,200 plus the fee. No money kind is named here,
// so the one that Policy itself defaults to applies.
const Policy<SoilCoreJob> industry::kSoilCorePolicy{
    .party = &SoilCoreJob::developer_or_tower_project,
    .amount = {.quantity = &SoilCoreJob::drilled_meters_total, .floor = 1, .rate = &SoilCoreJob::rate_per_meter_drilled,
               .fee = &SoilCoreJob::triaxial_lab_report_fee},
    .gate = {.flag = &SoilCoreJob::civil_geotech_eng_signed, .reference = &SoilCoreJob::ebk_geotech_eng_ref,
             .text = "Geotech Engineer Gate Blocked: Registered Civil/Geotech Engineer sign-off and EBK ref are "
                     "required.", .sample = "Eng. A. Sample · EBK-CE-3104"},
    .document = &SoilCoreJob::invoice_doc_number,
    .notes = {"Geotech Soil & SPT Report %1 (%2 · %3m · Signed %4)",
              {&SoilCoreJob::geo_report_number, &SoilCoreJob::borehole_and_lab_spec,
               {&SoilCoreJob::drilled_meters_total, 0}, &SoilCoreJob::ebk_geotech_eng_ref}},
    .lines = {{{"%1 — Soil Core Drilling & Triaxial Bearing Report (%2m)",
                {&SoilCoreJob::geo_report_number, {&SoilCoreJob::drilled_meters_total, 0}}}, "report"}},
    .summary = {"Certified %1 (%2 · %3m · %4 %5)",
                {&SoilCoreJob::geo_report_number, &SoilCoreJob::developer_or_tower_project,
                 {&SoilCoreJob::drilled_meters_total, 0}, &SoilCoreJob::currency, Arg<SoilCoreJob>::amount(0)}},
    .firstCheck = "Enter tower/developer project and valid drilled core meters & rate.",
    .failure = "Failed to issue geotechnical survey invoice.", .auditType = "geotech_soil_report_certified"};

} // namespace zuvenika
