#pragma once

// What the industry families' operations build on: their policy records, the frame's tails and the
// shared postings, with the industry forms of a document and of the verify-and-bill operation.
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/industry/IndustryPolicy.h"

#include <memory>

namespace zuvenika::industry {

// A document an industry family issues: a paid receipt (the method given, else the family's
// fallback) or an unpaid invoice (the document's default method), every line at rate 0, its
// subtotal and grand total the family's amount (a line dropped below its threshold still counted).
struct Issue
{
    Variant variant = Variant::Receipt;
    QString method = {};
    const char* fallback = "M-Pesa";
    QString currency = {};
    QString customer = {};
    QString phone = {};
    QString notes = {};
    QList<DocumentLineItem> lines = {};
    double total = 0;
    QString failure = {};
    QString metadata = {}; // a JSON object's text, or empty
    QString* number = nullptr; // receives the saved document's number (a record's member)
    // What the document bills: a service unless the family sells goods (FamilyMoney), the deposit
    // part of its money and a deposit held earlier that it applies; lines that keep their own tax.
    FamilyMoney::Kind kind = FamilyMoney::Kind::Service;
    double held = 0;
    double applied = 0;
    bool lineRates = false;
};
bool issue(VaultCore& store, const QString& tenantId, const Issue& document, FinancialDocument* out, QString* error);

// A refundable deposit a record took on its receipt (`heldOn`, that receipt's number), settled when
// the record ends, inside the caller's operation. The charges found then (late days, damage) are
// set against the deposit first, which earns them: one receipt of the charges (`charges`: its
// method, customer, notes and lines at the charges' full price) shows the deposit taken off and
// takes fresh money only for what the deposit does not cover ("Deposit" its method when that is
// nothing). What is left of the deposit is paid back on a credit note the way the deposit came in.
// A deposit no receipt holds (taken before deposits were receipted) was never on the books: its
// charges are then receipted whole and nothing is paid back through them. The numbers of the two
// documents go to `chargesNumber` and `refundNumber` (each left as it was when there is none).
struct DepositReturn
{
    QString heldOn = {};
    double deposit = 0;
    double charges = 0;
    Issue receipt = {};
    QString refundLine = {};
    QString refundNotes = {};
    QString* chargesNumber = nullptr;
    QString* refundNumber = nullptr;
};
bool returnDeposit(VaultCore& store, const QString& tenantId, DepositReturn deposit, FinancialDocument* out,
                   QString* error);

// Money a record took above what it came to (a deposit larger than the stay) paid back at once, on a
// credit note in the way `method` names, inside the caller's operation, so the money account and
// the books agree: a deposit held for the payer (`wasHeld`) leaves what is owed to them, money
// receipted as revenue takes that revenue back. `from` is the receipt that took the money.
struct Refund
{
    QString method = {};
    QString currency = {};
    QString customer = {};
    QString phone = {};
    QString notes = {};
    QString line = {};
    double amount = 0;
    bool wasHeld = false;
    FamilyMoney::Kind kind = FamilyMoney::Kind::Service; // the revenue taken back when not held
    FinancialDocument from = {};
    QString* number = nullptr;        // receives the credit note's number
    FinancialDocument* out = nullptr; // receives the credit note
};
bool refund(VaultCore& store, const QString& tenantId, const Refund& refund, QString* error);

// A refused call that keeps part of what it was given (a rejected lot on record, a charge the
// customer still owes): `keep` stores that part and its warning event in one operation, and once it
// has committed the call answers false with the refusal. A part that cannot be kept changes nothing
// and answers keep's own failure.
bool refuseKeeping(VaultCore& store, const std::function<bool()>& keep, const QString& refusal, QString* error);
// The warning event of such a call whose family has none of its own, inside its operation:
// "industry_refused_call_kept", naming the record's number and the refusal.
bool auditKeptRefusal(VaultCore& store, const QString& tenantId, const QString& number, const QString& refusal,
                      QString* error);

// The tenant's industry code key: 32 random bytes (written as hex) kept under "industry_code_key_"
// and the tenant, made inside the caller's operation the first time one is needed, so a refused
// operation makes none; it travels with the tenant's backups and a transactions-only reset keeps it.
// Empty, with the reason in error, when it cannot be made. Never shown, logged or put in a text.
QByteArray codeKey(VaultCore& store, const QString& tenantId, QString* error);
// The HMAC-SHA-256 of the text under the tenant's code key (empty when there is none to be had): a
// code that cannot be computed from the record's own data.
QByteArray keyedCode(VaultCore& store, const QString& tenantId, const QByteArray& text, QString* error);

// An expense the family pays out (a paid "EXP" on its account) or owes a supplier (an unpaid "BILL"),
// inside the caller's operation: the method given, else the family's fallback, is the one written
// and the one whose money account pays it.
bool postBill(VaultCore& store, const QString& tenantId, FamilyBills::Spec bill, const char* fallback, ExpenseBill* out,
              QString* error);
// A payment on an invoice the operation issued (a deposit or a balance paid at once), inside its
// operation: the method given, else the family's fallback; nothing for 0.005 or less.
bool payInvoice(VaultCore& store, const QString& tenantId, const FinancialDocument& invoice, double amount,
                const QString& method, const char* fallback, const QString& reference, QString* error);
// Serial units of an item the operation takes in, every one registered or the operation refused.
bool registerSerials(VaultCore& store, const QString& tenantId, const QString& itemId, const QString& variantId,
                     const QStringList& serials, int warrantyMonths, bool addToStock, QString* error);
// A new stock item a family makes, priced in the record's currency (else the tenant's) and costed in the
// shop's (BooksCurrency::costInBooks), saved with its opening stock: its family's audit event records it.
bool newItem(VaultCore& store, const QString& tenantId, InventoryItem item, double openingStock,
             const QString& recordCurrency, QString* error);
// The stock of an item already held brought to `target` (a negative stock counting as 0) through the
// audited adjustment, by the difference; an item kept by variant is refused before anything changes.
bool setStock(VaultCore& store, const QString& tenantId, const QString& itemId, double target, QString* error);
// The held item an operation takes stock into: the first of the tenant's items in name order whose
// id is `id` (when given) or whose trimmed name is the trimmed `name` in any case; with idFirst an
// item holding the id wins over an earlier match by name. False when none matches.
bool heldItem(const VaultCore& store, const QString& tenantId, const QString& id, const QString& name, bool idFirst,
              InventoryItem* out);

// The tenant's default chart with one account of the family's own beside it (in the given
// currency), inside the caller's operation, before a journal names it.
struct Account
{
    QString code;
    QString name;
    QString type;
    QString subtype;
};
bool ensureAccount(VaultCore& store, const QString& tenantId, const Account& account, const QString& currency,
                   QString* error);

// An operation's answer; once it is saved, out (when given) receives what it posted, when it posted
// anything (a posting below its threshold leaves out untouched).
template <typename T>
bool postedOut(bool saved, T* out, const T& made)
{
    return familyPosted(saved, out, made);
}

// A month's billing run over a list family: each record that `due` accepts and has not been billed
// for the month (its `lastBilled` empty or an earlier "yyyy-MM") is billed by `bill` in a nested
// operation of its own, so a record whose posting fails is left unbilled while the others go on; the
// list is written once, and the audit event and the change notice come only when something was
// billed. An empty month is the current one, or bills nothing where the family runs no billing then.
template <typename R>
struct MonthRun
{
    const FamilySpec<R>& spec;
    QString R::*lastBilled = nullptr;
    enum class EmptyMonth : unsigned char { Current, NoRun } emptyMonth = EmptyMonth::Current;
    std::function<bool(const R&)> due = {};
    // Posts the record's charge for the month (inside its own operation), answering the amount.
    std::function<bool(VaultCore&, const QString& tenant, R&, const QString& month, double* amount, QString* error)>
        bill = {};
    const char* auditType = nullptr;
    QString (*summary)(const QString& month, int count, double total) = nullptr;
};

// A record's invoice of a month's run, inside the record's own operation: on its saving the
// record keeps its number and the run counts its total.
inline bool issueMonthInvoice(VaultCore& store, const QString& tenantId, const Issue& invoice, QString* number,
                              double* amount)
{
    FinancialDocument saved;
    if (!issue(store, tenantId, invoice, &saved, nullptr))
        return false;
    *number = saved.doc_number;
    *amount = saved.grand_total;
    return true;
}

// The run's month, trimmed: empty for none to bill; false for one that is not a "yyyy-MM" month.
bool runMonth(const QString& given, bool currentWhenEmpty, QString* month);

template <typename R>
bool billMonth(VaultCore& store, const MonthRun<R>& run, const QString& tenantId, const QString& given, int* count,
               double* total, QString* error)
{
    int billed = 0;
    double sum = 0;
    QString month;
    bool ok = runMonth(given, run.emptyMonth == MonthRun<R>::EmptyMonth::Current, &month);
    if (ok && !month.isEmpty())
        ok = FamilyFrame::operation(
            store,
            [&] {
                FamilyList<R> list(store, run.spec, tenantId);
                if (list.unreadable())
                    return list.refuseUnreadable(error);
                for (std::size_t i = 0; i < list.records().size(); ++i) {
                    R r = list.records()[i];
                    const QString& last = r.*(run.lastBilled);
                    if ((run.due && !run.due(r)) || (!last.isEmpty() && last >= month))
                        continue;
                    double amount = 0;
                    if (!FamilyFrame::operation(
                            store, [&] { return run.bill(store, list.tenant(), r, month, &amount, nullptr); }))
                        continue;
                    r.*(run.lastBilled) = month;
                    list.edit(i) = r;
                    ++billed, sum += amount;
                }
                if (billed == 0)
                    return true;
                return FamilyPostings::audit(store, list.tenant(), QString::fromUtf8(run.auditType),
                                             QStringLiteral("info"), run.summary(month, billed, sum), error)
                    && list.save(store, error);
            },
            error);
    if (!ok)
        billed = 0, sum = 0;
    if (count)
        *count = billed;
    if (total)
        *total = sum;
    return ok;
}

// The verify-and-bill operation of a policy: the party and the amount checked, then (when asked)
// the gate; the record numbered and filled by the frame, its one-line document issued, its number
// kept, the audit event written and the record placed first, all in one operation. The record is
// completed and out filled only once it is saved.
template <typename R>
bool verifyAndBill(VaultCore& store, const Policy<R>& p, const QString& tenantId, R& record, bool enforceComplianceGate,
                   const QString& method, FinancialDocument* out, QString* error)
{
    const auto check = [&](FamilyList<R>&, R& r) {
        if (p.firstCheck
            && ((r.*(p.party)).trimmed().isEmpty() || !((p.checked ? p.checked(r) : amountOf(p, r)) > p.above)))
            return failWith(error, QString::fromUtf8(p.firstCheck));
        if (enforceComplianceGate && !passes(p.gate, r))
            return failWith(error, p.gate.refusal ? p.gate.refusal(r) : QString::fromUtf8(p.gate.text));
        return true;
    };
    auto posted = std::make_shared<FinancialDocument>();
    const auto post = [&p, &method, posted](VaultCore& s, const FamilySpec<R>& spec, const QString& tenant, R& r,
                                            QString* e) {
        if (p.cleared)
            r.*(p.cleared) = false;
        if (p.statusOf && spec.status)
            r.*(spec.status) = QString::fromUtf8(p.statusOf(r));
        const double total = p.documentTotal ? p.documentTotal(r) : amountOf(p, r);
        const Charges charges = p.charges ? p.charges(r) : Charges{};
        const auto audited = [&] {
            return FamilyPostings::audit(s, tenant, QString::fromUtf8(p.auditType), QString::fromUtf8(p.severity),
                                         fill(p, p.summary, r), e);
        };
        if (p.documentTotal && !(total > 0.01))
            return audited();
        Issue doc;
        doc.variant = p.variant, doc.method = method, doc.fallback = p.fallbackMethod;
        if (p.invoiced && p.invoiced(r))
            doc.variant = Variant::Invoice, doc.method = QString::fromUtf8(p.invoiceMethod);
        doc.currency = spec.currency ? r.*(spec.currency) : QString();
        doc.customer = r.*(p.party), doc.notes = fill(p, p.notes, r), doc.total = total;
        for (std::size_t i = 0; i < std::size(p.lines); ++i) {
            const LineRule<R>& l = p.lines[i];
            const double price = p.charges ? charges.line[i].price
                : l.priceOf                ? l.priceOf(r)
                : l.billed                 ? std::max(r.*(p.amount.rate), 0.0)
                : l.price                  ? r.*(l.price)
                                           : total;
            const double quantity = p.charges ? charges.line[i].quantity
                : l.quantityOf                ? l.quantityOf(r)
                : l.billed                    ? billedQuantity(p.amount, r)
                : l.quantity                  ? r.*(l.quantity)
                                              : 1;
            if (l.name.format && (p.charges || l.aboveOnAmount ? quantity * price : price) > l.above)
                doc.lines.append(FamilyPostings::line(fill(p, l.name, r), QString::fromUtf8(l.unit), quantity, price));
        }
        doc.failure = QString::fromUtf8(p.failure);
        doc.kind = p.money;
        if (!issue(s, tenant, doc, posted.get(), e))
            return false;
        r.*(p.document) = posted->doc_number;
        return audited();
    };
    const auto saved = [out, posted] {
        if (out && !posted->doc_number.isEmpty()) // a document left out leaves out untouched
            *out = *posted;
    };
    return FamilyList<R>::create(store, p.spec, tenantId, record, error,
                                 {.check = check, .document = FamilyPosting<R>{post, saved}});
}

// A plan billed to two payers in one operation (the policy's claim): the party and the amount
// checked; the patient's co-pay receipted (the method given, else the policy's fallback) and the
// insurer's share invoiced unpaid, each only above 0.01; the audit event and the record placed
// first. A document that fails undoes the other, so a retry receipts the patient once; the outs
// receive the documents made only once all is saved.
template <typename R>
bool splitBill(VaultCore& store, const Policy<R>& p, const QString& tenantId, R& record, const QString& method,
               FinancialDocument* outReceipt, FinancialDocument* outClaim, QString* error)
{
    const Claim<R>& c = *p.claim;
    const auto check = [&](FamilyList<R>&, R& r) {
        return (!(r.*(p.party)).trimmed().isEmpty() && amountOf(p, r) > p.above)
            || failWith(error, QString::fromUtf8(p.firstCheck));
    };
    const auto receipt = std::make_shared<FinancialDocument>(), claim = std::make_shared<FinancialDocument>();
    const auto post = [&p, &c, &method, receipt, claim](VaultCore& s, const FamilySpec<R>& spec, const QString& tenant,
                                                        R& r, QString* e) {
        if (p.cleared)
            r.*(p.cleared) = false;
        if (c.zeroed)
            r.*(c.zeroed) = 0;
        const double total = amountOf(p, r);
        const double insurer = total * (std::clamp(r.*(c.cover), 0.0, 100.0) / 100);
        const double copay = std::max(total - insurer, 0.0);
        const auto issued = [&](Variant variant, const QString& customer, const Text<R>& notes, const LineRule<R>& line,
                                double amount, const char* failure, QString R::*number, FinancialDocument* out) {
            if (!(amount > 0.01))
                return true;
            const Issue doc{.variant = variant, .method = variant == Variant::Receipt ? method : QString(),
                            .fallback = p.fallbackMethod, .currency = spec.currency ? r.*(spec.currency) : QString(),
                            .customer = customer, .notes = fill(notes, r, copay, insurer),
                            .lines = {FamilyPostings::line(fill(line.name, r, copay, insurer),
                                                           QString::fromUtf8(line.unit), 1, amount)},
                            .total = amount, .failure = QString::fromUtf8(failure), .number = &(r.*number),
                            .kind = p.money};
            return issue(s, tenant, doc, out, e);
        };
        return issued(Variant::Receipt, r.*(p.party), p.notes, p.lines[0], copay, p.failure, p.document, receipt.get())
            && issued(Variant::Invoice, fill(c.customer, r, copay, insurer), c.notes, c.line, insurer, c.failure,
                      c.document, claim.get())
            && FamilyPostings::audit(s, tenant, QString::fromUtf8(p.auditType), QString::fromUtf8(p.severity),
                                     fill(p.summary, r, copay, insurer), e);
    };
    const auto saved = [outReceipt, outClaim, receipt, claim] {
        postedOut(true, outReceipt, *receipt);
        postedOut(true, outClaim, *claim);
    };
    return FamilyList<R>::create(store, p.spec, tenantId, record, error,
                                 {.check = check, .document = FamilyPosting<R>{post, saved}});
}

// A later step on a stored record, signed with a note or reference (trimmed; asked for before the
// record is looked up), in one commit with its audit event: a counted session (the count raised by
// one up to the booking, a full record refused with `repeat`, its %1 the number, and `status` once
// the count reaches the booking), or a release (the flag set and `status` taken, as often as asked).
template <typename R>
struct LaterStep
{
    const FamilySpec<R>& spec;
    QString R::*note = nullptr; // keeps the trimmed text
    const char* gate = nullptr;
    int R::*done = nullptr;
    int R::*booked = nullptr;
    const char* repeat = nullptr;
    bool R::*flag = nullptr;
    const char* status = nullptr;
    const char* auditType = nullptr;
    Text<R> summary = {};
};

template <typename R>
bool takeStep(VaultCore& store, const LaterStep<R>& s, const QString& tenantId, const QString& recordId,
              const QString& referenceText, QString* error)
{
    const QString note = referenceText.trimmed();
    if (note.isEmpty())
        return failWith(error, QString::fromUtf8(s.gate));
    const auto step = [&](FamilyList<R>& list, R& r) {
        if (s.done && r.*(s.done) >= r.*(s.booked)) {
            QString refusal = QString::fromUtf8(s.repeat);
            if (s.spec.codec.number && refusal.contains(QLatin1String("%1")))
                refusal = refusal.arg(r.*(s.spec.codec.number));
            return failWith(error, refusal);
        }
        r.*(s.note) = note;
        if (s.flag)
            r.*(s.flag) = true;
        if (!s.done || ++(r.*(s.done)) >= r.*(s.booked))
            r.*(s.spec.status) = QString::fromUtf8(s.status);
        return FamilyPostings::audit(store, list.tenant(), QString::fromUtf8(s.auditType), QStringLiteral("info"),
                                     fill(s.summary, r, 0, 0), error);
    };
    return FamilyList<R>::update(store, s.spec, tenantId, recordId, nullptr, error, {.step = step});
}

} // namespace zuvenika::industry

// The getters (a copy, and the cached list shared without one) and the operation of a verify-and-bill
// family, VaultCore members (IndustryBilled.h) each handed its whole name, all read from the
// family's policy: an invoice family's operation takes no method, a bill family's
// does, and a family whose gate always applies takes no switch, nor does one without a gate. The
// policy, declared with its record, is a constant of its own that the family defines after it:
//
//     ZUVENIKA_INDUSTRY_INVOICE(VaultCore::getQuarryBlastingOperationJobs,
//                               VaultCore::sharedQuarryBlastingOperationJobs,
//                               VaultCore::verifySeismoAndInvoiceQuarryBlast, kQuarryBlastPolicy);
//     const Policy<Blast> industry::kQuarryBlastPolicy{.party = &Blast::quarry_or_mine_operator, ...};
#define ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, params, gate, method) \
    ZUVENIKA_FAMILY_GETTERS(getter, sharedGetter, policy.spec); \
    bool operation(const QString& tenantId, std::remove_cvref_t<decltype(policy.spec)>::Record& record, \
                   ZUVENIKA_INDUSTRY_UNPAREN params FinancialDocument* outDocument, QString* error) \
    { \
        return industry::verifyAndBill(core(), policy, tenantId, record, gate, method, outDocument, error); \
    } \
    ZUVENIKA_STATEMENT_END
#define ZUVENIKA_INDUSTRY_UNPAREN(...) __VA_ARGS__
#define ZUVENIKA_INDUSTRY_INVOICE(getter, sharedGetter, operation, policy) \
    ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, (bool enforceComplianceGate, ), \
                                enforceComplianceGate, QString())
#define ZUVENIKA_INDUSTRY_BILL(getter, sharedGetter, operation, policy) \
    ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, \
                                (bool enforceComplianceGate, const QString& paymentMethod, ), \
                                enforceComplianceGate, paymentMethod)
#define ZUVENIKA_INDUSTRY_GATED(getter, sharedGetter, operation, policy) \
    ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, (), true, QString())
#define ZUVENIKA_INDUSTRY_UNGATED(getter, sharedGetter, operation, policy) \
    ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, (), false, QString())
// A receipt family without a gate switch: its gate, when it has one, always applies.
#define ZUVENIKA_INDUSTRY_RECEIPT(getter, sharedGetter, operation, policy) \
    ZUVENIKA_INDUSTRY_OPERATION(getter, sharedGetter, operation, policy, (const QString& paymentMethod, ), true, \
                                paymentMethod)
