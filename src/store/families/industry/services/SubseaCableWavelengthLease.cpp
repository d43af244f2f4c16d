/*
 * Invoices a wavelength lease from a policy held as data: it names the fields that make up the
 * price, the loss limit and clearance to check, and the texts to print. The invoice macro joins
 * that policy to the vault's two getters and its verify-and-invoice method, so the rules for a
 * lease are changed here and not in a method body.
 */
#include "store/families/industry/services/ServicesOperations.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"

namespace zuvenika {

using Lease = SubseaCableWavelengthLease;
ZUVENIKA_INDUSTRY_INVOICE(ServicesVault::getSubseaCableWavelengthLeases,
                          ServicesVault::sharedSubseaCableWavelengthLeases,
                          ServicesVault::verifyOtdrAndInvoiceSubseaLease, kSubseaLeasePolicy);
// The price is wavelengths times monthly rate plus the fee: the defaults give 4 x 480000 + 180000
// = 2100000. The loss limit is inclusive, so 0.18 and 0.22 dB/km meet it and 0.25 does not; the
// clearance reference is a separate condition of the same gate.
const Policy<Lease> industry::kSubseaLeasePolicy{
    .party = &Lease::carrier_or_hyperscaler_client, .amount = {.count = &Lease::wavelengths_leased,
               .rate = &Lease::monthly_rate_per_100g, .fee = &Lease::cross_connect_and_otdr_fee},
    .gate = {.measure = &Lease::otdr_attenuation_db_per_km, .atMost = 0.22,
             .reference = &Lease::cak_landing_station_cert_ref,
             .text = "Subsea CLS OTDR Attenuation Gate Blocked: OTDR fiber loss <= 0.22 dB/km and CAK Cable Landing "
                     "Station clearance ref are required before wavelength turn-up.",
             .sample = "CAK-CLS-OTDR-2026-304"},
    .document = &Lease::invoice_doc_number,
    .notes = {"Subsea CLS %1 (%2 · %3 dB/km · %4)",
              {&Lease::wavelength_lease_number, &Lease::route_and_capacity_spec,
               {&Lease::otdr_attenuation_db_per_km, 2}, &Lease::cak_landing_station_cert_ref}},
    .lines = {{{"%1 — Subsea Fiber CLS 100G Wavelength Lease (%2x · %3 dB/km)",
                {&Lease::wavelength_lease_number, &Lease::wavelengths_leased, {&Lease::otdr_attenuation_db_per_km, 2}}},
               "lease"}},
    .summary = {"Turned up %1 (%2 · %3 dB/km · %4 %5)",
                {&Lease::wavelength_lease_number, &Lease::carrier_or_hyperscaler_client,
                 {&Lease::otdr_attenuation_db_per_km, 2}, &Lease::currency, Arg<Lease>::amount(0)}},
    .firstCheck = "Enter carrier/hyperscaler client and valid 100G wavelength lease rate.",
    .failure = "Failed to issue subsea wavelength lease invoice.", .auditType = "subsea_cls_otdr_cleared"};

} // namespace zuvenika
