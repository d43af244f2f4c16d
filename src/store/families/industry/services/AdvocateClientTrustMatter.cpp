/*
 * Bills a client matter on one line that joins the scale fee and the disbursements, and works out
 * the trust balance for the texts alone. The policy table drives the billing: its charge comes
 * from matterFeeNote, and matterTrustRemaining starts from that same charge, so the balance
 * printed follows any change in how the fee is counted.
 */
#include "store/families/industry/services/AdvocateClientTrustMatter.h"
#include "store/families/industry/services/ServicesOperations.h"

namespace zuvenika {

using Matter = AdvocateClientTrustMatter;
namespace {
// Each amount is floored at 0 before the sum, so a negative one cannot reduce the other: 120000
// and 35000 make 155000.
Charges matterFeeNote(const Matter& r)
{
    return {{{1, std::max(r.advocate_scale_legal_fee, 0.0) + std::max(r.court_and_registry_disbursements, 0.0)}}};
}
// With 500000 held and 155000 charged, 345000 remains; with 100000 held the result is 0, not a
// negative balance. It reads only line[0], so a second charge line would have to be added here
// too.
double matterTrustRemaining(const Matter& r)
{
    return std::max(r.client_trust_escrow_held - matterFeeNote(r).line[0].price, 0.0);
}
} // namespace
// The trust money is shown, never tested: a fee note above it is issued in full.
ZUVENIKA_INDUSTRY_INVOICE(ServicesVault::getAdvocateTrustMatters, ServicesVault::sharedAdvocateTrustMatters,
                          ServicesVault::openMatterAndBillAdvocateFeeNote, kAdvocateFeeNotePolicy);
const Policy<Matter> industry::kAdvocateFeeNotePolicy{
    .party = &Matter::client_and_matter_title,
    .gate = {.reference = &Matter::advocate_name_and_lsk_pc_ref,
             .text = "Advocate Practice Gate Blocked: Active LSK Practicing Certificate reference is mandatory before "
                     "issuing legal fee notes."},
    .document = &Matter::fee_note_invoice_doc,
    .notes = {"Advocate Fee Note %1 (PC %2 · Client Escrow Held: %3 %4 · Trust Bal Remaining: %5)",
              {&Matter::matter_number, &Matter::advocate_name_and_lsk_pc_ref, &Matter::currency,
               {&Matter::client_trust_escrow_held, 0}, Arg<Matter>::reckoned(matterTrustRemaining, 0)}},
    .lines = {{{"%1 — Advocate Scale Legal Fee & Registry Disbursements", {&Matter::matter_number}}, "matter"}},
    .summary = {"Billed %1 (PC %2 · Fee %3 · Trust Rem %4)",
                {&Matter::matter_number, &Matter::advocate_name_and_lsk_pc_ref, Arg<Matter>::amount(0),
                 Arg<Matter>::reckoned(matterTrustRemaining, 0)}},
    .firstCheck = "Enter client matter title and valid advocate scale fee / disbursements.",
    .failure = "Failed to issue advocate legal fee note invoice.", .auditType = "advocate_fee_note_billed",
    .charges = matterFeeNote};

} // namespace zuvenika
