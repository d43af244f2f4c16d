// The fiscal invoice queue: each invoice kept with a local reference code that only the tenant's
// code key computes, queued during an outage or signed locally at once; a batch marks the queue
// signed in one write. No network call is made and nothing claims a transmission.
#include "store/families/industry/services/ServicesOperations.h"
#include "store/families/industry/services/StatutoryFiscalQueueEntry.h"

namespace zuvenika {

using FiscalEntry = StatutoryFiscalQueueEntry;

ZUVENIKA_RECORD_DEFINE(StatutoryFiscalQueueEntry, ZUVENIKA_STATUTORY_FISCAL_QUEUE_ENTRY);

namespace {

// These views hold no copy of the text. They stay valid because the header's status arrays last
// for the whole program.
const QLatin1String kFiscalQueued(kStatutoryFiscalQueueEntryQueuedLocal);
const QLatin1String kFiscalSigned(kStatutoryFiscalQueueEntrySignedLocal);
const char* const kFiscalRefused = "Enter invoice reference number and positive invoice amount.";

} // namespace

// An invoice number is required, while a blank customer name falls back to the text given here. No
// initial status is set because the signing step below chooses one for each new entry.
const FamilySpec<FiscalEntry> kStatutoryFiscalQueue{
    .family = FamilyRegistry::statutoryFiscalQueue,
    .blank = {{&FiscalEntry::customer_name, "Retail Tax Buyer"}},
    .require = {{.texts = {&FiscalEntry::invoice_doc_number}, .message = kFiscalRefused}},
    .audit = {.type = "fiscal_invoice_signature", .summary = [](const FiscalEntry& e) {
                  return QStringLiteral("Fiscal %1 (%2 · %3 · %4)")
                      .arg(e.fiscal_queue_number, e.invoice_doc_number, e.control_unit_signature_hash, e.status);
              }}};
const Policy<FiscalEntry> industry::kFiscalQueuePolicy{.spec = kStatutoryFiscalQueue,
                                                       .party = &FiscalEntry::invoice_doc_number};
ZUVENIKA_FAMILY_GET(ServicesVault::getStatutoryFiscalQueue, kStatutoryFiscalQueue);

bool ServicesVault::enqueueOrSignFiscalInvoice(const QString& tenantId, FiscalEntry& entry, bool offline,
                                               QString* error)
{
    const auto positive = [error](FamilyList<FiscalEntry>&, FiscalEntry& e) {
        // The sum is tested, not each amount, so 1000 taxable with 0 VAT passes while 0 and 0 is
        // refused.
        return e.taxable_amount + e.vat_amount > 0.005 || failWith(error, QString::fromUtf8(kFiscalRefused));
    };
    const auto sign = [this, offline, error](FamilyList<FiscalEntry>& list, FiscalEntry& e) {
        // The code covers exactly this text, so the field order, the separators, the trimming and
        // the two decimals must stay the same for an entry's code to be computed again: 1000 plus
        // 160 VAT enters as "1160.00". The queue number and creation time must already be set when
        // this step runs.
        const QString text = QStringLiteral("%1|%2|%3|%4|%5")
                                 .arg(list.tenant(), e.fiscal_queue_number, e.invoice_doc_number.trimmed(),
                                      fixed(e.taxable_amount + e.vat_amount, 2), e.created_at);
        // An empty code means it could not be computed. Leaving here refuses the entry before its
        // reference, link or status is set.
        const QByteArray code = keyedCode(core(), list.tenant(), text.toUtf8(), error);
        if (code.isEmpty())
            return false;
        // Sixteen hex digits are the first 8 bytes of the code, which makes the reference 23
        // characters long with its prefix.
        e.control_unit_signature_hash = QStringLiteral("CU-SIG-") + QString::fromLatin1(code.toHex().left(16)).toUpper();
        const QString base = core().getSecret(QStringLiteral("fiscal_queue_verify_base_url")).trimmed();
        // Without a base address the link is cleared, which also drops any link the caller had put
        // in the entry.
        e.qr_verification_url = base.isEmpty() ? QString()
                                               : base + QStringLiteral("/zuvenika/verify?cu=") + e.control_unit_signature_hash;
        // The code is computed the same way online and offline and just the status differs, which
        // is why the batch below can mark an entry signed without computing anything again.
        e.status = offline ? kFiscalQueued : kFiscalSigned;
        return true;
    };
    return FamilyList<FiscalEntry>::create(core(), kStatutoryFiscalQueue, tenantId, entry, error,
                                           {.check = positive, .step = sign});
}

bool ServicesVault::retryOfflineFiscalQueueBatch(const QString& tenantId, int* signedCount, QString* error)
{
    int moved = 0;
    const bool ok = FamilyFrame::operation(
        core(),
        [&] {
            FamilyList<FiscalEntry> list(core(), kStatutoryFiscalQueue, tenantId);
            // A list that cannot be read is refused instead of being taken for an empty queue,
            // which would report success with 0 moved.
            if (list.unreadable())
                return list.refuseUnreadable(error);
            for (std::size_t i = 0; i < list.records().size(); ++i)
                if (list.records()[i].status == kFiscalQueued) {
                    // Entries are read through records() and opened with edit() once they are
                    // known to change. The reference code and link stay as they were.
                    FiscalEntry& e = list.edit(i);
                    ++e.retry_attempts;
                    e.status = kFiscalSigned;
                    ++moved;
                }
            // With nothing queued this succeeds without an audit event or a save, so a second run
            // straight after the first adds nothing. Otherwise the save is reached when the audit
            // event was accepted.
            return moved == 0
                || (FamilyPostings::audit(core(), list.tenant(), QStringLiteral("fiscal_offline_queue_retransmitted"),
                                          QStringLiteral("info"),
                                          QStringLiteral("Signed locally %1 queued fiscal invoice signature(s); "
                                                         "nothing was transmitted")
                                              .arg(moved),
                                          error)
                    && list.save(core(), error));
        },
        error);
    // The count rises while the list is still being edited in memory, so after a failed audit or
    // save it is reset and the caller is told 0.
    if (!ok)
        moved = 0;
    if (signedCount)
        *signedCount = moved;
    return ok;
}

} // namespace zuvenika
