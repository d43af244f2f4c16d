/*
 * Lists three shots of the pharmaceutical batch dialog: as stored, after an invoice, and after a
 * refusal. It has no fill function of its own; invoiceThreeGateLots is instantiated with the
 * record type, the HealthVault method and pointers to the fields it works with.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"

namespace zuvenika::test::shots {

// The member pointers go in by position: the client, the release reference, then the signed flag.
// The same instantiation is spelled out in the three entries, so a change to one belongs in the
// others, or the shots no longer start from the same records.
inline const Shot kPharmaGmpContractRegisterShots[] = {
    {.name = "industry-pharma-gmp-batches", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 3,
     .launchTitle = "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", .module = "PHR-GMP"},
    {.name = "industry-pharma-gmp-batches-invoiced", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "PHR-GMP"); }},
    {.name = "industry-pharma-gmp-batches-refused", .page = "inventory", .open = onInventory<&InventoryPage::openPharmaGmpBatchDialog>,
     .fill = invoiceThreeGateLots<PharmaGmpContractBatch, &HealthVault::verifyQpAndInvoicePharmaGmp, &PharmaGmpContractBatch::pharma_distributor_or_hospital, &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::ppb_stability_and_qp_signed>, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "PHR-GMP"); }},
};

} // namespace zuvenika::test::shots
