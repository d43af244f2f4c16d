// Payment certificates with their retention release, quarry dispatches, advocate fee notes and
// colocation months: data for the verify-and-bill kit.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/InvoicedContractsAndLeases.h"

namespace zuvenika {

using namespace industry;

using Ipc = BuildingContractorIpcCert;
namespace {
// Each part is held at 0 or more by itself, so a negative variation cannot reduce the certified
// works. Works of 1,000,000 and variations of 200,000 give 1,200,000.
double ipcGross(const Ipc& r)
{
    return std::max(r.boq_works_valuation, 0.0) + std::max(r.approved_variation_orders, 0.0);
}
double ipcRetention(const Ipc& r)
{
    // The percentage is held between 0 and 25. Ten percent of 1,200,000 keeps back 120,000, and an
    // entry of 30 is reckoned as 25.
    return ipcGross(r) * std::clamp(r.retention_percent, 0.0, 25.0) / 100;
}
Charges ipcNet(const Ipc& r)
{
    // One charge of quantity 1 carries the net, 1,080,000 in the same example. With at most 25
    // percent kept back, it is never less than three quarters of the gross.
    return {{{1, std::max(ipcGross(r) - ipcRetention(r), 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBuildingContractorIpcs, VaultDatabase::sharedBuildingContractorIpcs,
                          VaultDatabase::certifyAndInvoiceBuildingIpc, kBuildingIpcPolicy);
// The figure checked is the gross, while the figure charged is the net. The retention in the notes
// and the summary comes from the same function that the later release uses, so the sum shown as
// held is the sum billed then, provided the record's figures stay the same.
const Policy<Ipc> industry::kBuildingIpcPolicy{
    .party = &Ipc::client_employer_name,
    .gate = {.reference = &Ipc::qs_certifier_name_and_reg,
             .text = "QS IPC Gate Blocked: Registered Quantity Surveyor (BORAQS) sign-off is mandatory before "
                     "invoicing."},
    .document = &Ipc::ipc_invoice_doc,
    .notes = {"QS Interim Payment Certificate %1 (%2 · QS %3 · Retention Held: %4 %5)",
              {&Ipc::ipc_number, &Ipc::site_project_and_boq_ref, &Ipc::qs_certifier_name_and_reg, &Ipc::currency,
               Arg<Ipc>::reckoned(ipcRetention, 0)}},
    .lines = {{{"%1 — Certified BOQ Works & Variations Less %2% Retention",
                {&Ipc::ipc_number, {&Ipc::retention_percent, 1}}}, "ipc"}},
    .summary = {"Certified %1 (%2 · Net %3 · Ret %4)", {&Ipc::ipc_number, &Ipc::client_employer_name,
                Arg<Ipc>::amount(0), Arg<Ipc>::reckoned(ipcRetention, 0)}},
    .firstCheck = "Enter project client/employer name and valid BOQ valuation.",
    .failure = "Failed to issue QS IPC net invoice.", .auditType = "building_ipc_certified", .charges = ipcNet,
    .checked = ipcGross};

// The release has no switch: a completion certificate is always asked for, before the list is read.
bool VaultDatabase::releaseDlpRetentionAndBill(const QString& tenantId, const QString& recordId,
                                               const QString& referenceText, FinancialDocument* outDocument,
                                               QString* error)
{
    // Trimming comes first so that a reference of blanks is refused like an empty one.
    const QString reference = referenceText.trimmed();
    if (reference.isEmpty())
        return failWith(error, QStringLiteral("DLP Retention Gate Blocked: Practical / Defects Liability Completion "
                                              "Certificate reference is required."));
    FinancialDocument invoice;
    const auto release = [&](FamilyList<Ipc>& list, Ipc& r) {
        // The retention is reckoned again from the record, because no held sum is read from it.
        const double amount = ipcRetention(r);
        // This marker remains when there is nothing worth billing, and the invoice number replaces
        // it otherwise.
        r.retention_release_invoice_doc = QStringLiteral("ZERO-RETENTION");
        if (amount > 0.01) {
            // The total is set separately from the line, so both must use the same amount: one
            // unit at 120,000 and a total of 120,000.
            const Issue doc{.variant = Variant::Invoice, .currency = r.currency, .customer = r.client_employer_name,
                            .notes = LabelledText::fill(QStringLiteral("DLP Retention Release %1 (Completion Cert %2)"),
                                                        {r.ipc_number, reference}),
                            .lines = {FamilyPostings::line(QStringLiteral("%1 — Post-DLP Retention Release (%2)")
                                                               .arg(r.ipc_number, reference),
                                                           QStringLiteral("ret"), 1, amount)},
                            .total = amount, .failure = QStringLiteral("Failed to issue DLP retention release invoice.")};
            // A failed invoice ends the step before the status changes, and the update then fails
            // as well.
            if (!issue(*this, list.tenant(), doc, &invoice, error))
                return false;
            r.retention_release_invoice_doc = invoice.doc_number;
        }
        // The repeat rule below compares the status with this same text. If the two differed, a
        // second call could bill the retention again.
        r.status = QStringLiteral("retention_released");
        return FamilyPostings::audit(*this, list.tenant(), QStringLiteral("building_dlp_retention_released"),
                                     QStringLiteral("info"),
                                     LabelledText::fill(QStringLiteral("Released %1 retention (%2 · Cert %3)"),
                                                        {r.ipc_number, fixed(amount, 0), reference}),
                                     error);
    };
    const bool released = FamilyList<Ipc>::update(
        *this, kBuildingContractorIpcs, tenantId, recordId, nullptr, error,
        {.step = release,
         .repeat = {&Ipc::status, "retention_released", "Retention for %1 has already been released."}});
    // The caller's document is optional and is written only after the update has succeeded.
    if (released && outDocument && !invoice.id.isEmpty()) // no invoice for a retention of 0.01 or less
        *outDocument = invoice;
    return released;
}

using Haul = QuarryAggregateDispatchTicket;
namespace {
double haulNetTonnes(const Haul& r)
{
    // A negative tare counts as 0, so it cannot add to the load. A gross of 42.5 and a tare of 14
    // give 28.5 tonnes, and a tare above the gross gives 0.
    return std::max(r.gross_truck_tonnes - std::max(r.tare_truck_tonnes, 0.0), 0.0);
}
Charges haulLines(const Haul& r)
{
    const double net = haulNetTonnes(r);
    // The order matches the two lines of the policy, material first and cess second. For 28.5
    // tonnes at 900 and a cess of 20 the charges are 25,650 and 570, together 26,220. Swapped,
    // each price would stand under the other's text.
    return {{{net, std::max(r.rate_per_tonne, 0.0)}, {net, std::max(r.mining_royalty_cess_per_tonne, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getQuarryDispatchTickets, VaultDatabase::sharedQuarryDispatchTickets,
                          VaultDatabase::weighAndInvoiceQuarryDispatch, kQuarryDispatchPolicy);
// The figure checked is the net tonnage, not the money. The texts print the reckoned quantity, so
// they show the net weight that is billed and not the gross.
const Policy<Haul> industry::kQuarryDispatchPolicy{
    .party = &Haul::contractor_client_name,
    .gate = {.reference = &Haul::weighbridge_cert_ref,
             .text = "Quarry Weighbridge Gate Blocked: Valid Weights & Measures calibration / NEMA quarry ticket "
                     "reference is mandatory."},
    .document = &Haul::invoice_doc_number,
    .notes = {"Quarry Weighbridge Dispatch %1 (%2 · %3t net · Cert %4)",
              {&Haul::ticket_number, &Haul::aggregate_grade_and_truck, Arg<Haul>::quantity(1),
               &Haul::weighbridge_cert_ref}},
    .lines = {{{"%1 — Quarry Aggregate Material (%2)", {&Haul::ticket_number, &Haul::aggregate_grade_and_truck}}, "t"},
              // a cess too small for a line of its own still counts in the total
              {{"%1 — Statutory County / Mining Tonnage Royalty Cess", {&Haul::ticket_number}}, "t", nullptr, nullptr,
               0.01}},
    .summary = {"Dispatched %1 (%2t · %3 %4)",
                {&Haul::ticket_number, Arg<Haul>::quantity(1), &Haul::currency, Arg<Haul>::amount(0)}},
    .firstCheck = "Enter contractor client name and valid gross/tare weighbridge tonnage.",
    .failure = "Failed to issue quarry weighbridge dispatch invoice.", .auditType = "quarry_dispatch_invoiced",
    .charges = haulLines, .checked = haulNetTonnes, .money = FamilyMoney::Kind::Goods};

using Matter = AdvocateClientTrustMatter;
namespace {
Charges matterFeeNote(const Matter& r)
{
    // Each part is held at 0 or more before adding, so 80,000 and 12,000 make one charge of
    // 92,000.
    return {{{1, std::max(r.advocate_scale_legal_fee, 0.0) + std::max(r.court_and_registry_disbursements, 0.0)}}};
}
double matterTrustRemaining(const Matter& r)
{
    // Reading only the first price is right because the fee note has one charge of quantity 1. A
    // second charge or another quantity would have to be counted here too. Of 150,000 held, 58,000
    // remains, and of 60,000 held, 0.
    return std::max(r.client_trust_escrow_held - matterFeeNote(r).line[0].price, 0.0);
}
} // namespace
// The trust money is shown, never tested: a fee note above it is issued in full.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getAdvocateTrustMatters, VaultDatabase::sharedAdvocateTrustMatters,
                          VaultDatabase::openMatterAndBillAdvocateFeeNote, kAdvocateFeeNotePolicy);
// The remaining balance is reckoned only for the texts, and nothing in this policy writes it back
// to the trust money held.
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

using Colo = ColocationDataCenterLease;
namespace {
double coloGross(const Colo& r)
{
    // A PUE below 1 counts as 1, so it cannot lower the metered power. A rack fee of 50,000 with
    // 10 kW at PUE 1.5 and a rate of 2,000 gives 80,000.
    return std::max(r.monthly_rack_space_fee, 0.0)
        + std::max(r.metered_power_kw_draw, 0.0) * std::max(r.pue_multiplier, 1.0) * std::max(r.rate_per_kw_month, 0.0);
}
// A shortfall of up to 0.00001 percentage points still meets the target.
bool coloBreached(const Colo& r)
{
    return r.measured_uptime_percent + 0.00001 < r.sla_target_uptime_percent;
}
double coloCredit(const Colo& r)
{
    // The credit covers the rack fee and the power together and is capped at 50 percent. After a
    // breach, 10 percent of 80,000 gives 8,000. When the target is met, the percentage is ignored.
    return coloBreached(r) ? coloGross(r) * std::clamp(r.sla_breach_credit_percent, 0.0, 50.0) / 100 : 0;
}
Charges coloNet(const Colo& r)
{
    // The same example is charged at 72,000. The cap on the credit keeps the net at half the gross
    // or more.
    return {{{1, std::max(coloGross(r) - coloCredit(r), 0.0)}}};
}
const char* coloStatus(const Colo& r)
{
    // The status uses the same breach test as the credit, so the two cannot disagree about a
    // breach. A breach with a credit of 0 percent still gets the first status. Both texts are
    // literals, so the returned pointer stays valid.
    return coloBreached(r) ? "billed_with_sla_credit" : "billed_sla_compliant";
}
} // namespace
// The ungated form goes with a policy that has no gate: missed uptime lowers the bill but does not
// stop it.
ZUVENIKA_INDUSTRY_UNGATED(VaultDatabase::getColocationDataCenterLeases, VaultDatabase::sharedColocationDataCenterLeases,
                          VaultDatabase::billColocationRackAndSlaUptime, kColocationLeasePolicy);
// The charge and the status come from functions because neither is a plain member of the record.
// The single line carries the net, and the credit taken off is shown in the notes.
const Policy<Colo> industry::kColocationLeasePolicy{
    .party = &Colo::enterprise_tenant_name, .document = &Colo::invoice_doc_number,
    .notes = {"Data Center Colocation %1 (%2 · %3 kW × PUE %4 · Uptime %5% · SLA Credit %6)",
              {&Colo::lease_number, &Colo::rack_cage_and_u_count, {&Colo::metered_power_kw_draw, 1},
               {&Colo::pue_multiplier, 2}, {&Colo::measured_uptime_percent, 2}, Arg<Colo>::reckoned(coloCredit, 0)}},
    .lines = {{{"%1 — Rack Colocation & Metered PUE Power (Net of SLA Credit)", {&Colo::lease_number}}, "mo"}},
    .summary = {"Billed %1 (Uptime %2% · Net %3)",
                {&Colo::lease_number, {&Colo::measured_uptime_percent, 2}, Arg<Colo>::amount(0)}},
    .firstCheck = "Enter enterprise colocation tenant and valid rack/power tariff.",
    .failure = "Failed to issue data center colocation invoice.", .auditType = "datacenter_coloc_billed",
    .charges = coloNet, .statusOf = coloStatus};

} // namespace zuvenika
