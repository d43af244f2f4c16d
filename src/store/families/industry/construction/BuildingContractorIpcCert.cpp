/*
 * Invoices certified building works net of a retention, and later bills that retention separately.
 * Three small functions derive the gross, the retention and the net from the record, and the
 * policy uses them for the check, the texts and the charge. The release works the retention out
 * again from the stored certificate, so both invoices rest on the same formula. The status written
 * at release is what stops a second one.
 */
#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using Ipc = BuildingContractorIpcCert;
namespace {
// Each part is held at 0 on its own, so a negative variation cannot reduce the works: 2,400,000
// with -50,000 still gives 2,400,000.
double ipcGross(const Ipc& r)
{
    return std::max(r.boq_works_valuation, 0.0) + std::max(r.approved_variation_orders, 0.0);
}
// The percentage is held within 0 to 25 before use: 10 % of 2,600,000 is 260,000, and an entry of
// 40 counts as 25. Invoicing and release both depend on this result, so changing the limits also
// changes what is released on certificates already stored.
double ipcRetention(const Ipc& r)
{
    return ipcGross(r) * std::clamp(r.retention_percent, 0.0, 25.0) / 100;
}
// Gives one charge of quantity 1 at the net: 2,600,000 less 260,000 is 2,340,000.
Charges ipcNet(const Ipc& r)
{
    return {{{1, std::max(ipcGross(r) - ipcRetention(r), 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getBuildingContractorIpcs, ConstructionVault::sharedBuildingContractorIpcs,
                          ConstructionVault::certifyAndInvoiceBuildingIpc, kBuildingIpcPolicy);
// There is no quantity or rate to multiply here, so the charge comes from ipcNet, while the
// valuation check is given the gross. Designated initialisers must keep the order in which Policy
// declares its members, so a new entry has to go in its proper place.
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
bool ConstructionVault::releaseDlpRetentionAndBill(const QString& tenantId, const QString& recordId,
                                                   const QString& referenceText, FinancialDocument* outDocument,
                                                   QString* error)
{
    // Trimmed first, so a reference of blanks alone is refused before any record is looked up.
    const QString reference = referenceText.trimmed();
    if (reference.isEmpty())
        return failWith(error, QStringLiteral("DLP Retention Gate Blocked: Practical / Defects Liability Completion "
                                              "Certificate reference is required."));
    // Declared outside the step because the step fills it and the copy to the caller happens after
    // the update has returned.
    FinancialDocument invoice;
    const auto release = [&](FamilyList<Ipc>& list, Ipc& r) {
        // Taken from the record's present figures, as no retention amount is stored on the
        // certificate.
        const double amount = ipcRetention(r);
        // Set as the marker for nothing to bill, then overwritten with the document number once an
        // invoice has been issued.
        r.retention_release_invoice_doc = QStringLiteral("ZERO-RETENTION");
        if (amount > 0.01) {
            const Issue doc{.variant = Variant::Invoice, .currency = r.currency, .customer = r.client_employer_name,
                            .notes = LabelledText::fill(QStringLiteral("DLP Retention Release %1 (Completion Cert %2)"),
                                                        {r.ipc_number, reference}),
                            .lines = {FamilyPostings::line(QStringLiteral("%1 — Post-DLP Retention Release (%2)")
                                                               .arg(r.ipc_number, reference),
                                                           QStringLiteral("ret"), 1, amount)},
                            .total = amount, .failure = QStringLiteral("Failed to issue DLP retention release invoice.")};
            // Leaving here on failure keeps the status from being set to released for a retention
            // that was not invoiced.
            if (!issue(core(), list.tenant(), doc, &invoice, error))
                return false;
            r.retention_release_invoice_doc = invoice.doc_number;
        }
        r.status = QString::fromLatin1(kBuildingContractorIpcCertRetentionReleased);
        return FamilyPostings::audit(core(), list.tenant(), QStringLiteral("building_dlp_retention_released"),
                                     QStringLiteral("info"),
                                     LabelledText::fill(QStringLiteral("Released %1 retention (%2 · Cert %3)"),
                                                        {r.ipc_number, fixed(amount, 0), reference}),
                                     error);
    };
    // The repeat entry compares the stored status with the released one, so a second call gets the
    // message and does not bill the retention twice.
    const bool released = FamilyList<Ipc>::update(
        core(), kBuildingContractorIpcs, tenantId, recordId, nullptr, error,
        {.step = release,
         .repeat = {&Ipc::status, kBuildingContractorIpcCertRetentionReleased,
                    "Retention for %1 has already been released."}});
    // The caller's document is touched only after the whole update succeeded, so a failed release
    // leaves it as it was.
    if (released && outDocument && !invoice.id.isEmpty()) // no invoice for a retention of 0.01 or less
        *outDocument = invoice;
    return released;
}

} // namespace zuvenika
