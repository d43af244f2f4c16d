/*
 * Bills the installation of satellite terminals through a policy table that the macro call ties to
 * the vault's getters and billing method. Unlike a gate built on a yes/no flag, this one compares
 * a measured number with a threshold and also names a licence reference. The same measurement then
 * appears in the notes, the line and the summary, so the papers show the figure behind the
 * release.
 */
#include "store/families/industry/services/ServicesOperations.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"

namespace zuvenika {

using Link = VsatSatelliteBackhaulJob;
ZUVENIKA_INDUSTRY_BILL(ServicesVault::getVsatSatelliteBackhaulJobs, ServicesVault::sharedVsatSatelliteBackhaulJobs,
                       ServicesVault::verifyRfMarginAndBillVsat, kVsatLinkPolicy);
// The defaults give 2 × 240000 + 60000 = 540000, and their margin of 8.4 meets the threshold of 6.
// The threshold is also spelled out as 6.0 dB in the gate's text, so the two must be changed
// together. The 1 beside the margin in the text arguments asks for one decimal.
const Policy<Link> industry::kVsatLinkPolicy{
    .party = &Link::enterprise_or_mine_site_client, .amount = {.count = &Link::terminals_installed,
               .rate = &Link::fee_per_terminal_installed, .fee = &Link::rf_alignment_and_cak_fee},
    .gate = {.measure = &Link::rf_link_margin_db, .atLeast = 6, .reference = &Link::cak_frequency_license_ref,
             .text = "VSAT RF Link-Margin Gate Blocked: Minimum 6.0 dB RF link margin and CAK frequency license "
                     "reference are required before site handover.", .sample = "CAK-VSAT-RF-2026-774"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Link::receipt_doc_number,
    .notes = {"VSAT Link %1 (%2 · %3 dB · CAK %4)", {&Link::sat_link_number, &Link::dish_and_modem_rf_spec,
                                                     {&Link::rf_link_margin_db, 1}, &Link::cak_frequency_license_ref}},
    .lines = {{{"%1 — Enterprise VSAT/LEO Installation & RF Alignment (%2x · %3 dB)",
                {&Link::sat_link_number, &Link::terminals_installed, {&Link::rf_link_margin_db, 1}}}, "site"}},
    .summary = {"Commissioned %1 (%2 · %3 dB · %4 %5)", {&Link::sat_link_number, &Link::enterprise_or_mine_site_client,
                {&Link::rf_link_margin_db, 1}, &Link::currency, Arg<Link>::amount(0)}},
    .firstCheck = "Enter enterprise/site client and valid VSAT terminal installation rate.",
    .failure = "Failed to issue VSAT commissioning receipt.", .auditType = "vsat_rf_link_commissioned"};

} // namespace zuvenika
