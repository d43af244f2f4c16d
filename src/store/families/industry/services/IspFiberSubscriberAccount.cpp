// Fibre subscribers: activated with a receipt of the first month and the router deposit, suspended
// and restored, and billed once a month on an "unpaid" invoice of the plan (the run in one commit,
// a subscriber whose invoice fails left unbilled).
#include "store/families/industry/services/IspFiberSubscriberAccount.h"
#include "store/families/industry/services/ServicesOperations.h"

#include <algorithm>

namespace zuvenika {

using FibreSubscriber = IspFiberSubscriberAccount;

ZUVENIKA_RECORD_DEFINE(IspFiberSubscriberAccount, ZUVENIKA_ISP_FIBER_SUBSCRIBER_ACCOUNT);

// The name, the router serial and the tariff are required; the deposit is not, since a subscriber
// may be enrolled without one. The notFound text is also used by the toggle below, which searches
// the list itself.
const FamilySpec<FibreSubscriber> kIspFiberSubscribers{
    .family = FamilyRegistry::ispFiberSubscribers, .initialStatus = kIspFiberSubscriberAccountActiveOnline,
    .notFound = "FTTH subscriber not found.",
    .require = {{.texts = {&FibreSubscriber::subscriber_name, &FibreSubscriber::ont_router_serial},
                 .above = {{&FibreSubscriber::monthly_plan_tariff, 0.01}},
                 .message = "Enter subscriber name, ONT/router CPE serial #, and monthly bandwidth plan tariff."}},
    .audit = {.type = "isp_subscriber_enrolled", .summary = [](const FibreSubscriber& s) {
                  return QStringLiteral("Enrolled %1 (%2 · ONT %3)")
                      .arg(s.subscriber_number, s.subscriber_name, s.ont_router_serial);
              }}};
// The document field here is the activation receipt. Monthly invoices write their numbers to
// last_invoice_doc_number, so the first receipt stays on record.
const Policy<FibreSubscriber> industry::kIspFiberPolicy{.spec = kIspFiberSubscribers, .party = &FibreSubscriber::subscriber_name,
                                                   .variant = Variant::Receipt,
                                                   .document = &FibreSubscriber::initial_deposit_receipt_doc};
ZUVENIKA_FAMILY_GET(ServicesVault::getIspFiberSubscribers, kIspFiberSubscribers);

namespace {

// Bills the plan alone, as one line equal to the total; the router deposit was taken at activation
// and has no part here. No floor is needed on the tariff, because the run's due test lets through
// only amounts above 0.01.
bool billSubscriber(VaultCore& store, const QString& tenant, FibreSubscriber& s, const QString& month, double* amount,
                    QString*)
{
    Issue doc{.variant = Variant::Invoice, .currency = s.currency, .customer = s.subscriber_name,
              .notes = QStringLiteral("FTTH Monthly Bandwidth Cycle %1 — %2 (%3)")
                           .arg(month, s.subscriber_number, s.plan_title_and_mbps),
              .total = s.monthly_plan_tariff};
    doc.lines = {FamilyPostings::line(QStringLiteral("%1 — %2 (%3)").arg(s.subscriber_number, s.plan_title_and_mbps, month),
                                      QStringLiteral("mo"), 1, s.monthly_plan_tariff)};
    return issueMonthInvoice(store, tenant, doc, &s.last_invoice_doc_number, amount);
}

// Shared by the run and by a toggle that billed nothing, so both leave the same kind of entry; the
// toggle's reads "billed=0".
QString ledgerSummary(const QString&, int count, double)
{
    return QStringLiteral("Updated ISP FTTH ledger (billed=%1)").arg(count);
}

// The register's toggle passes no month, and so bills nothing.
const MonthRun<FibreSubscriber> kFibreRun{
    .spec = kIspFiberSubscribers, .lastBilled = &FibreSubscriber::last_billed_year_month,
    .emptyMonth = MonthRun<FibreSubscriber>::EmptyMonth::NoRun,
    .due = [](const FibreSubscriber& s) {
        // Suspended subscribers are skipped, and the test reads the stored status, so a toggle
        // made earlier in the same call already counts.
        return s.status == QLatin1String(kIspFiberSubscriberAccountActiveOnline) && s.monthly_plan_tariff > 0.01;
    },
    .bill = billSubscriber, .auditType = "isp_subscribers_updated", .summary = ledgerSummary};

} // namespace

// The receipt is issued inside the create, as its step, so that its number is set on the
// subscriber before the create finishes. If the receipt fails, the step returns false and the
// enrolment fails with it.
bool ServicesVault::enrollIspFiberSubscriber(const QString& tenantId, FibreSubscriber& account,
                                             const QString& paymentMethod, FinancialDocument* receiptOut,
                                             QString* error)
{
    FinancialDocument receipt;
    const auto activate = [&](FamilyList<FibreSubscriber>& list, FibreSubscriber& s) {
        // The total is what the customer pays, and held is the part of it that is owed back. A
        // tariff of 3000 with a deposit of 2500 gives a total of 5500, of which 2500 is held and
        // 3000 is earned.
        Issue doc{.method = paymentMethod, .currency = s.currency, .customer = s.subscriber_name,
                  .notes = QStringLiteral("FTTH Activation %1 (%2 · ONT %3)")
                               .arg(s.subscriber_number, s.plan_title_and_mbps, s.ont_router_serial),
                  .total = std::max(s.monthly_plan_tariff, 0.0) + std::max(s.cpe_router_deposit_held, 0.0),
                  .failure = QStringLiteral("Failed to issue FTTH activation receipt."),
                  // The router's deposit comes back when the router does: owed, never revenue.
                  .held = std::max(s.cpe_router_deposit_held, 0.0)};
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — %2 (Initial Month)").arg(s.subscriber_number, s.plan_title_and_mbps),
                                          QStringLiteral("mo"), 1, s.monthly_plan_tariff)};
        // The deposit has its own line, apart from the first month, and a subscriber without one
        // gets no such line.
        if (s.cpe_router_deposit_held > 0.01)
            doc.lines.append(FamilyPostings::line(
                QStringLiteral("%1 — ONT / Wi-Fi 6 Router CPE Deposit (%2)").arg(s.subscriber_number, s.ont_router_serial),
                QStringLiteral("cpe"), 1, s.cpe_router_deposit_held));
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        s.initial_deposit_receipt_doc = receipt.doc_number;
        return true;
    };
    // The receipt is handed out together with the outcome of the create, so the caller's document
    // and the returned result are settled in one place.
    return postedOut(FamilyList<FibreSubscriber>::create(core(), kIspFiberSubscribers, tenantId, account, error,
                                                    {.step = activate}),
                     receiptOut, receipt);
}

// Does up to two things in one call: sets one subscriber's status when an id is given, then runs
// the month's billing when a month is given. The month is checked first, and a failure in any part
// makes the whole call fail. With a blank id, suspend has no effect.
bool ServicesVault::billIspSubscribersOrToggleSuspension(const QString& tenantId, const QString& billingMonth,
                                                         const QString& subscriberId, bool suspend, int* billedCount,
                                                         double* billedTotal, QString* error)
{
    // The run counts into locals, so the caller's figures are set only once the outcome of the
    // whole operation is known.
    int count = 0;
    double total = 0;
    QString month;
    // A month that is no month refuses the toggle of the same call too.
    const bool done = runMonth(billingMonth, false, &month) && FamilyFrame::operation(
        core(),
        [&] {
            // Remembers that a status was changed, for two later choices: an id that matched
            // nothing is refused, and a change with no invoice billed still gets its audit entry.
            bool toggled = false;
            QString tenant;
            if (!subscriberId.trimmed().isEmpty()) {
                FamilyList<FibreSubscriber> list(core(), kIspFiberSubscribers, tenantId);
                // This comes before the search, so that a list that cannot be read is reported as
                // such and not as a missing subscriber.
                if (list.unreadable())
                    return list.refuseUnreadable(error);
                tenant = list.tenant();
                for (std::size_t i = 0; i < list.records().size(); ++i)
                    if (list.records()[i].id == subscriberId) {
                        // The status is set outright, not flipped, so repeating a call with the
                        // same suspend value leaves the subscriber in the same state.
                        list.edit(i).status = QLatin1String(suspend ? kIspFiberSubscriberAccountSuspendedNonpayment
                                                                    : kIspFiberSubscriberAccountActiveOnline);
                        toggled = true;
                    }
                // A toggle of no subscriber is no toggle done.
                if (!toggled)
                    return failWith(error, QString::fromUtf8(kIspFiberSubscribers.notFound));
                // The save must come before the run, which is given the store and not this list. A
                // subscriber suspended here is then left out of the month, and one restored here
                // can be billed in the same call.
                if (!list.save(core(), error))
                    return false;
            }
            // The run audits what it billed; a toggle that billed nothing is audited here, once.
            return billMonth(core(), kFibreRun, tenantId, month, &count, &total, error)
                && (count > 0 || !toggled
                    || FamilyPostings::audit(core(), tenant, QStringLiteral("isp_subscribers_updated"),
                                             QStringLiteral("info"), ledgerSummary(month, 0, 0), error));
        },
        error);
    // Either pointer may be null. After a failure both figures are 0, even if some subscribers had
    // been counted before it, so a caller never shows billing that the call reports as failed.
    if (billedCount)
        *billedCount = done ? count : 0;
    if (billedTotal)
        *billedTotal = done ? total : 0;
    return done;
}

} // namespace zuvenika
