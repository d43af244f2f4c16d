// Cash-in-transit bags: dispatched sealed without posting, then counted at the vault under dual
// custody and billed for the run. A count off the declared cash keeps the attempt's count and
// officer, with its warning event, and is refused until a supervisor overrides.
#include "store/families/industry/transport/CashInTransitBagManifest.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <cmath>

namespace zuvenika {

using CitBag = CashInTransitBagManifest;

ZUVENIKA_RECORD_DEFINE(CashInTransitBagManifest, ZUVENIKA_CASH_IN_TRANSIT_BAG_MANIFEST);

// One message answers for all five required fields, so a refusal does not tell the desk which one
// was missing. Both amounts are held to the 0.01 limit, so a bag cannot be dispatched with zero
// cash or a zero service fee.
const FamilySpec<CitBag> kCitBagManifests{
    .family = FamilyRegistry::citBagManifests,
    .initialStatus = kCashInTransitBagManifestInTransitSealed,
    .notFound = "CIT bag manifest not found.",
    .require = {{.texts = {&CitBag::client_branch_name, &CitBag::tamper_seal_serial, &CitBag::custodian_crew_lead},
                 .above = {{&CitBag::declared_cash_amount, 0.01}, {&CitBag::armored_run_service_fee, 0.01}},
                 .message =
                     "Enter client branch, tamper seal #, armored crew lead, declared cash, and service tariff."}},
    .audit = {.type = "cit_bag_dispatched", .summary = [](const CitBag& b) {
                  return LabelledText::fill(QStringLiteral("Dispatched %1 (Seal %2 · %3)"),
                                            {b.manifest_number, b.tamper_seal_serial, b.client_branch_name});
              }}};
// Holds only the spec, the party and the document field. The officer, count and billing rules are
// not in this table but in the step of verifyDualCustodyVaultBagAndBill, so a change to them
// belongs there.
const Policy<CitBag> industry::kCitBagPolicy{
    .spec = kCitBagManifests, .party = &CitBag::client_branch_name, .document = &CitBag::invoice_doc_number};
ZUVENIKA_FAMILY_GET(TransportVault::getCashInTransitBagManifests, kCitBagManifests);

bool TransportVault::dispatchCashInTransitBag(const QString& tenantId, CitBag& manifest, QString* error)
{
    const auto sealed = [](FamilyList<CitBag>&, CitBag& b) {
        // Overwrites whatever count the caller passed. Without it a bag declared at 900000 could
        // keep the field's default of 2500000 and look miscounted. Until the vault has counted,
        // this amount is only a copy of the declared one; the status tells the two apart.
        b.verified_vault_count_amount = b.declared_cash_amount;
        return true;
    };
    return FamilyList<CitBag>::create(core(), kCitBagManifests, tenantId, manifest, error, {.step = sealed});
}

// Runs the whole handover inside one update step, which ends in one of three ways: refused with
// the bag's fields untouched, flagged with the count kept, or invoiced and marked billed. A false
// result therefore does not mean that nothing was stored.
bool TransportVault::verifyDualCustodyVaultBagAndBill(const QString& tenantId, const QString& manifestId,
                                                      const QString& receivingVaultOfficer, double vaultCount,
                                                      bool supervisorOverride, FinancialDocument* invoiceOut,
                                                      QString* error)
{
    const QString officer = receivingVaultOfficer.trimmed();
    // Tested before the manifest is looked up, so a blank or all-space officer is refused whatever
    // the id is.
    if (officer.isEmpty())
        return failWith(error,
                        QStringLiteral("CIT Dual-Custody Gate Blocked: Receiving vault officer signature is "
                                       "required."));
    FinancialDocument invoice;
    // Carries the variance message out of the step. The step itself must succeed for the flagged
    // bag to be stored, so its result alone cannot tell the caller about the refusal.
    QString variance;
    const auto count = [&](FamilyList<CitBag>& list, CitBag& b) {
        // Both names are trimmed and case is ignored, so " crew commander " is refused against
        // "Crew Commander". The test comes before any field is set, and supervisorOverride does
        // not skip it: the override waives only the amount comparison below.
        if (officer.compare(b.custodian_crew_lead.trimmed(), Qt::CaseInsensitive) == 0)
            return failWith(error,
                            QStringLiteral("CIT Dual-Custody Gate Blocked: Receiving vault officer cannot be "
                                           "the same person as pickup crew lead."));
        b.verified_vault_count_amount = vaultCount;
        b.receiving_vault_officer = officer;
        // A cent apart is a match: the two amounts were typed, never summed exactly.
        if (!supervisorOverride && std::abs(vaultCount - b.declared_cash_amount) > 0.01 + 1e-6) {
            // With 2500000 declared and 2499500 counted, the difference of -500 is beyond the
            // cent, so the bag is flagged and no invoice is issued. The sign is kept in the
            // message: negative means that the vault counted less than was declared.
            b.status = QString::fromLatin1(kCashInTransitBagManifestVarianceFlagged);
            variance = QStringLiteral("CIT Dual-Custody Alert: Vault count variance of %1 %2 detected on %3 — "
                                      "supervisor override required.")
                           .arg(b.currency, fixed(vaultCount - b.declared_cash_amount, 2), b.manifest_number);
            return auditKeptRefusal(core(), list.tenant(), b.manifest_number, variance, error);
        }
        // Bills the run, not the cash: with the default figures the line and the total are both
        // 8500, although the bag declares 2500000. The notes read the receiving officer from the
        // record, so that field has to be set before this point.
        const Issue doc{.variant = Variant::Invoice,
                        .currency = b.currency,
                        .customer = b.client_branch_name,
                        .notes = LabelledText::fill(
                            QStringLiteral("Armored CIT Vault Handover %1 (Seal %2 · Crew %3 -> Vault %4)"),
                            {b.manifest_number, b.tamper_seal_serial, b.custodian_crew_lead, b.receiving_vault_officer}),
                        .lines = {FamilyPostings::line(
                            LabelledText::fill(
                                QStringLiteral("%1 — Armored Cash-in-Transit & Dual-Custody Vault Processing (Seal %2)"),
                                {b.manifest_number, b.tamper_seal_serial}),
                            QStringLiteral("run"), 1, b.armored_run_service_fee)},
                        .total = b.armored_run_service_fee,
                        .failure = QStringLiteral("Failed to issue CIT service tariff invoice.")};
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        // The number exists only once the invoice is issued, and the billed status follows it, so
        // a failed issue returns before the bag can be marked as billed.
        b.invoice_doc_number = invoice.doc_number;
        b.status = QString::fromLatin1(kCashInTransitBagManifestVaultVerifiedBilled);
        return FamilyPostings::audit(
            core(), list.tenant(), QStringLiteral("cit_bag_verified_billed"), QStringLiteral("info"),
            QStringLiteral("Verified %1 -> %2").arg(b.manifest_number, invoice.doc_number), error);
    };
    // The repeat rule stops a second invoice for a bag that is already billed. A flagged bag has
    // another status, so it can be counted again or overridden, and the new attempt replaces the
    // earlier count and officer.
    const bool saved = FamilyList<CitBag>::update(
        core(), kCitBagManifests, tenantId, manifestId, nullptr, error,
        {.step = count,
         .repeat = {&CitBag::status, kCashInTransitBagManifestVaultVerifiedBilled,
                    "CIT bag %1 has already been verified and billed."}});
    postedOut(saved, invoiceOut, invoice);
    // Turns a stored variance back into a refusal: the update succeeded, but the caller still gets
    // false and the message. An empty variance leaves the plain result of the update.
    return saved && (variance.isEmpty() || failWith(error, variance));
}

} // namespace zuvenika
