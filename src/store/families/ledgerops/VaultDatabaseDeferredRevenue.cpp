// Retainers paid upfront: held as unearned revenue (2400) and moved to service income (4100) one
// slice at a time until the whole retainer is earned.
#include "store/families/FamilyOperations.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(DeferredRevenueSchedule, ZUVENIKA_DEFERRED_REVENUE_SCHEDULE);

double DeferredRevenueSchedule::remainingUnearned() const
{
    // Floored at 0, so a schedule recognised beyond its total reads as fully earned.
    return std::max(total_retainer_amount - recognized_amount, 0.0);
}

double DeferredRevenueSchedule::nominalMonthlySlice() const
{
    // The divisor is at least 1, so a term of 0 cannot divide by zero. 120000 over 12 months gives
    // 10000.
    return total_retainer_amount / std::max(term_months, 1);
}

namespace {

using RetainerSchedules = FamilyList<DeferredRevenueSchedule>;
// Both journals use this pair, the retainer as the credit side and the recognition as the debit
// side, so what is held and what is released meet in one account.
const QString kUnearnedCode = QStringLiteral("2400");
const QString kUnearnedName = QStringLiteral("Unearned Revenue & Retainers");

// Runs before each journal below, because both post to 2400. The default chart is set up first,
// then the unearned account is ensured as a liability.
void ensureUnearnedAccount(VaultCore& store, const QString& tenant, const QString& currency)
{
    store.ensureDefaultChartOfAccounts(tenant);
    ensureLedgerAccount(&store, tenant, kUnearnedCode, kUnearnedName, QStringLiteral("Liability"),
                        QStringLiteral("DeferredRevenue"), currency);
}

// The receipt says what was paid; the journal books it, so the balances leave the receipt out.
FamilyPostings::Document retainerReceipt(const DeferredRevenueSchedule& s)
{
    // A description of spaces alone counts as none, and the line is then named after the schedule
    // number.
    const QString described = s.retainer_description.trimmed();
    return {.currency = s.currency,
            .customerName = s.customer_name.trimmed(),
            .paymentMethod = s.payment_method.isEmpty() ? QStringLiteral("Bank Transfer") : s.payment_method,
            .notes = QStringLiteral("Upfront Retainer %1 (%2 months — held in GL 2400 Unearned Revenue)")
                         .arg(s.schedule_number, QString::number(s.term_months)),
            .lineName = described.isEmpty() ? QStringLiteral("Customer Retainer ") + s.schedule_number : described,
            .unit = QStringLiteral("retainer"),
            .amount = s.total_retainer_amount,
            .metadata = QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("deferred_schedule_id"), s.id},
                                          {QStringLiteral("unearned_liability_account"), kUnearnedCode}})
                    .toJson(QJsonDocument::Compact))};
}

} // namespace

// The customer and amount rule refuses a retainer of 0.005 or less. The start date is listed as a
// member that may come in blank; it later dates the retainer's journal.
const FamilySpec<DeferredRevenueSchedule> kDeferredRevenueSchedules{
    .family = FamilyRegistry::deferredRevenueSchedules,
    .notFound = "Deferred revenue schedule not found.",
    .blank = {{.member = &DeferredRevenueSchedule::start_date, .spaces = false}},
    .require = {{.texts = {&DeferredRevenueSchedule::customer_name},
                 .above = {{&DeferredRevenueSchedule::total_retainer_amount, 0.005}},
                 .message = "Enter customer name and upfront retainer amount greater than zero."}},
    .audit = {.type = "deferred_revenue_retainer", .summary = [](const DeferredRevenueSchedule& s) {
                  return QString::fromUtf8("Recorded Upfront Retainer %1 (%2 · %3 %4 over %5m)")
                      .arg(s.schedule_number, s.customer_name, s.currency,
                           familyAmount(s.total_retainer_amount), QString::number(s.term_months));
              }},
};

ZUVENIKA_FAMILY_GET(VaultCore::getDeferredRevenueSchedules, kDeferredRevenueSchedules);

bool VaultCore::recordUpfrontCustomerRetainer(const QString& tenantId, DeferredRevenueSchedule& schedule,
                                              FinancialDocument* outDocument, QString* error)
{
    // Kept outside the step, which fills it, so that it is still there for familyOut once create
    // has returned.
    FinancialDocument receipt;
    const auto record = [&](RetainerSchedules& list, DeferredRevenueSchedule& done) {
        const QString& tenant = list.tenant();
        // Raised to 1 before the memo and the receipt print the term, so a term of 0 shows as 1
        // month.
        done.term_months = std::max(done.term_months, 1);
        // A schedule that arrives already recognised, such as 12000 of 12000, is closed from the
        // start; otherwise it is "active".
        done.status = done.remainingUnearned() <= 0.01 ? QStringLiteral("fully_recognized") : QStringLiteral("active");
        ensureUnearnedAccount(*this, tenant, done.currency);
        FamilyPostings::Journal j;
        j.memo = QString::fromUtf8("Upfront Retainer %1 (%2 — %3m Unearned Liability)")
                     .arg(done.schedule_number, done.customer_name, QString::number(done.term_months));
        // The money account follows from the payment method, and its name is looked up from that
        // code, so the code must be set first.
        j.debitCode = cashAccountCodeForPaymentMethod(done.payment_method);
        j.debitName = cashAccountNameForCode(j.debitCode);
        j.creditCode = kUnearnedCode;
        j.creditName = kUnearnedName;
        j.amount = done.total_retainer_amount;
        j.entryDate = done.start_date;
        // The journal is posted first, and if it fails no receipt is attempted. A failure of
        // either one fails the step.
        if (!FamilyPostings::journal(*this, tenant, j, error)
            || !FamilyPostings::document(*this, tenant, retainerReceipt(done), &receipt, error))
            return false;
        // Taken from the issued receipt, so it can only be set after the document succeeds.
        done.receipt_doc_number = receipt.doc_number;
        return true;
    };
    return familyOut(
        RetainerSchedules::create(*this, kDeferredRevenueSchedules, tenantId, schedule, error, {.step = record}),
        outDocument, receipt);
}

bool VaultCore::recognizeDeferredRevenueSlice(const QString& tenantId, const QString& scheduleId, double amount,
                                              JournalEntry* outJournal, QString* error)
{
    JournalEntry posted;
    const auto recognize = [&](RetainerSchedules& list, DeferredRevenueSchedule& s) {
        const double remaining = s.remainingUnearned();
        // Refused before any posting, so a finished schedule gets no further journal.
        if (remaining <= 0.005)
            return failWith(error, QStringLiteral("This retainer schedule has already been 100% recognized."));
        // An amount of 0.005 or less, zero and negative ones included, asks for the nominal
        // monthly share.
        double slice = amount > 0.005 ? amount : s.nominalMonthlySlice();
        // Never more than is left: with 5000 remaining, a request for 8000 or a nominal share of
        // 10000 both post 5000.
        slice = std::min(slice, remaining);
        const QString& tenant = list.tenant();
        ensureUnearnedAccount(*this, tenant, s.currency);
        FamilyPostings::Journal j;
        // The period is the number of slices posted so far plus one, not a calendar month; two
        // half slices in one month advance it by 2.
        j.memo = QString::fromUtf8("Earned Revenue Recognition %1 — Period %2/%3 (%4)")
                     .arg(s.schedule_number, QString::number(s.recognized_months + 1), QString::number(s.term_months),
                          s.customer_name);
        j.debitCode = kUnearnedCode;
        j.debitName = kUnearnedName;
        j.creditCode = QStringLiteral("4100");
        j.creditName = QStringLiteral("Service & Consulting Income");
        j.amount = slice;
        j.failure = QStringLiteral("Failed to post Deferred Revenue recognition journal.");
        // The schedule's figures change only after the journal is posted, and its entry number is
        // needed below.
        if (!FamilyPostings::journal(*this, tenant, j, error, nullptr, &posted))
            return false;
        ++s.recognized_months;
        s.recognized_amount += slice;
        s.last_recognized_journal_number = posted.entry_number;
        // A leftover of up to 0.01 is rounding and is folded in: 999.995 recognised of 1000
        // becomes 1000. This comes before the audit text, which then shows nothing remaining, and
        // it makes the next call stop at the check above.
        if (s.remainingUnearned() <= 0.01) {
            s.recognized_amount = s.total_retainer_amount;
            s.status = QStringLiteral("fully_recognized");
        }
        // The audit result is the step's result, so a failed audit entry fails the recognition
        // too. The text uses %1 twice, and both places take the currency.
        return FamilyPostings::audit(*this, tenant, QStringLiteral("deferred_revenue_recognized"),
                                     QStringLiteral("info"),
                                     QStringLiteral("Recognized %1 %2 from Retainer %3 (Remaining Unearned: %1 %4)")
                                         .arg(s.currency, familyAmount(slice), s.schedule_number,
                                              familyAmount(s.remainingUnearned())),
                                     error);
    };
    // The step works on the schedule found by its id, and the posted journal goes to the caller
    // through familyOut together with the update's result.
    return familyOut(RetainerSchedules::update(*this, kDeferredRevenueSchedules, tenantId, scheduleId, nullptr, error,
                                               {.step = recognize}),
                     outJournal, posted);
}

} // namespace zuvenika
