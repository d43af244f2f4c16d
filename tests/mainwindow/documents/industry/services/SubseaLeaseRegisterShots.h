/*
 * Lists three looks of the subsea lease register: as opened, after a billing and after a refusal.
 * The records come from certifyThreeJobs, instantiated with the lease type and the vault method
 * that verifies and invoices it.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"

namespace zuvenika::test::shots {

// The billed look expects 4 rows against 3 in the others, one above the three filled jobs, so a
// change in how many jobs are filled must be carried into each rows value.
inline const Shot kSubseaLeaseRegisterShots[] = {
    {.name = "industry-subsea-leases", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 3,
     .launchTitle = "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", .module = "SUB-CBL"},
    {.name = "industry-subsea-leases-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "SUB-CBL"); }},
    {.name = "industry-subsea-leases-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSubseaCableLandingDialog>,
     .fill = certifyThreeJobs<SubseaCableWavelengthLease, &ServicesVault::verifyOtdrAndInvoiceSubseaLease>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "SUB-CBL"); }},
};

} // namespace zuvenika::test::shots
