#pragma once

#include "store/VaultDatabase.h"
// A verify-and-bill record as a desk or register sends it, for the families' own tests.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"

#include "store/families/industry/IndustryPolicy.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <cmath>
#include <type_traits>
#include <vector>

namespace zuvenika::test {

// The families' texts as the tests write them, with their dashes and signs.
inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Field key -> value, set on the record as it stands (no reader clamps); an unknown key fails.
template <typename R>
void setFieldValues(R& r, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bool found = false;
        for (const json::FieldRow<R>& row : R::fieldTable()) {
            if (it.key() != QLatin1String(row.key))
                continue;
            found = true;
            if (row.text)
                r.*(row.text) = it.value().toString();
            else if (row.number)
                r.*(row.number) = it.value().toDouble();
            else if (row.whole)
                r.*(row.whole) = it.value().toInt();
            else if (row.flag)
                r.*(row.flag) = it.value().toBool();
        }
        QVERIFY2(found, qPrintable(it.key()));
    }
}

// The party named, the gate's flag set and its reference typed (with evidence; a measured value
// keeps its reading), then the values.
template <typename R>
R checkedRecord(const industry::Policy<R>& p, const QVariantMap& values, bool evidence = true)
{
    R r;
    r.*(p.party) = QStringLiteral("Savannah Holdings");
    if (evidence && p.gate.flag)
        r.*(p.gate.flag) = true;
    if (evidence && p.gate.reference)
        r.*(p.gate.reference) = QStringLiteral("REF-77");
    setFieldValues(r, values);
    return r;
}

// How a test reaches one family: its policy, its operation (an invoice's without a method, a
// receipt's with one, with or without a gate switch) and its getter.
template <typename R, const industry::Policy<R>& Policy, auto Op,
          auto Get>
struct VerifiedJob
{
    using Record = R;
    static const industry::Policy<R>& policy() { return Policy; }
    static bool bill(VaultDatabase& db, R& r, bool gate, const QString& method, FinancialDocument* doc,
                     QString* error)
    {
        using OpType = decltype(Op);
        if constexpr (std::is_invocable_v<OpType, VaultDatabase&, const QString&, R&, bool, const QString&,
                                          FinancialDocument*, QString*>)
            return (db.*Op)("", r, gate, method, doc, error);
        else if constexpr (std::is_invocable_v<OpType, VaultDatabase&, const QString&, R&, bool, FinancialDocument*,
                                               QString*>)
            return (db.*Op)("", r, gate, doc, error);
        else
            return (db.*Op)("", r, method, doc, error);
    }
    static bool bill(VaultDatabase& db, R& r, bool gate, FinancialDocument* doc, QString* error)
    {
        return bill(db, r, gate, QString(), doc, error);
    }
    static std::vector<R> stored(const VaultDatabase& db) { return (db.*Get)(""); }
};

// One family of a test's dispatcher: `f` called with the family's job when `family` is its code.
#define ZUVENIKA_VERIFIED_JOB(code, R, policy, op, getter) \
    if (family == QLatin1String(code)) \
        return f(::zuvenika::test::VerifiedJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

// The one document a verify-and-bill family issues: of its type and status, on the method, for the
// customer, its total on one line of the quantity at the price at rate 0, in the unit.
inline void checkOneLineDocument(const FinancialDocument& doc, bool receipt, const QString& method,
                                 const QString& customer, double amount, double quantity, double price,
                                 const char* unit)
{
    QCOMPARE(doc.doc_type, receipt ? QStringLiteral("receipt") : QStringLiteral("invoice"));
    QCOMPARE(doc.status, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
    QCOMPARE(doc.payment_method, method);
    QCOMPARE(doc.customer_name, customer);
    QCOMPARE(doc.grand_total, amount);
    QCOMPARE(doc.subtotal, amount);
    QCOMPARE(doc.tax_total, 0.0);
    QCOMPARE(doc.line_items.size(), 1);
    const DocumentLineItem& item = doc.line_items.front();
    QCOMPARE(item.quantity, quantity);
    QCOMPARE(item.unit_price, price);
    QCOMPARE(item.tax_rate, 0.0);
    QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
    QCOMPARE(item.unit, QString::fromUtf8(unit));
}

// What a record's reader gives the key stored as `stored` (invalid: the key left out) in a default
// record's object.
template <typename R>
QJsonValue rereadKey(const QString& key, const QVariant& stored)
{
    QJsonObject obj = R::toJson(R());
    if (stored.isValid())
        obj.insert(key, QJsonValue::fromVariant(stored));
    else
        obj.remove(key);
    return R::toJson(R::fromJson(obj)).value(key);
}

// A bill whose document cannot be saved: the failure text, no copy, no number kept, no signal, no
// record and no event.
template <typename P>
void checkFailedBillKeepsNothing(VaultDatabase& db, typename P::Record r, const QString& failure)
{
    FinancialDocument out;
    QString error;
    QSignalSpy changed(&db, &VaultCore::dataChanged);
    QVERIFY(!P::bill(db, r, true, &out, &error));
    QCOMPARE(error, failure);
    QVERIFY(out.id.isEmpty());
    QVERIFY((r.*(P::policy().document)).isEmpty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(P::stored(db).empty());
    QCOMPARE(eventsOf(db, QString::fromUtf8(P::policy().auditType)), 0);
}

// The first bill of a tenant's family, its gate on unless switched off: one notice, the first
// number and the final status on the record, and the one stored document, whose number the record
// keeps and the copy handed out carries.
template <typename P>
void billFirstRecord(VaultDatabase& db, typename P::Record& r, const QString& method, const QString& code,
                     FinancialDocument* stored, bool gate = true)
{
    FinancialDocument out;
    QString error;
    QSignalSpy changed(&db, &VaultCore::dataChanged);
    QVERIFY2(P::bill(db, r, gate, method, &out, &error), qPrintable(error));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
    QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
    const QList<FinancialDocument> docs = db.getDocuments("t1", QString());
    QCOMPARE(docs.size(), 1);
    QCOMPARE(docs.front().doc_number, out.doc_number);
    QCOMPARE(r.*(P::policy().document), out.doc_number);
    *stored = docs.front();
}

// A billed-once record's field list in its writer's order: the id, tenant, number and client, the
// family's own members, then the document's number, status, currency and creation time; the
// writer writes each of them.
template <typename R>
void checkBilledOnceKeyOrder(const QString& number, const QString& client, const QStringList& own,
                             const QString& document)
{
    const QStringList expected = QStringList{"id", "tenant_id", number, client} + own
        + QStringList{document, "status", "currency", "created_at"};
    QStringList keys;
    for (const json::FieldRow<R>& row : R::fieldTable())
        keys << QLatin1String(row.key);
    QCOMPARE(keys, expected);
    QCOMPARE(R::toJson(R()).keys().size(), expected.size());
}

// What a worked bill shows: the method passed (to a receipt's operation) and the one on the
// document, the amount on its one line of the quantity at the price, and texts found in the
// notes, the line's name and the audit summary.
struct WorkedBill
{
    QString method;
    QString paidBy;
    double amount = 0;
    double quantity = 1;
    double price = 0;
    QString notes;
    QString line;
    QString summary;
    bool gate = true;   // the switch as passed
    bool whole = false; // the texts given whole, else found within
};

// A table of worked bills: the family's code and values, the method passed and the one on the
// document, the amount, the texts, the switch and whether the texts are given whole.
struct WorkedRow
{
    QString code;
    QVariantMap values;
    WorkedBill bill;
};

inline void workedBillColumns()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("method"); // passed to a receipt's operation
    QTest::addColumn<QString>("paidBy"); // on the document
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("gate");  // the switch as passed
    QTest::addColumn<bool>("whole"); // the texts compared whole, else found within
}

inline WorkedRow fetchWorkedRow()
{
    QFETCH(QString, code);
    QFETCH(QVariantMap, values);
    QFETCH(QString, method);
    QFETCH(QString, paidBy);
    QFETCH(double, amount);
    QFETCH(QString, notes);
    QFETCH(QString, line);
    QFETCH(QString, summary);
    QFETCH(bool, gate);
    QFETCH(bool, whole);
    return {code, values, {method, paidBy, amount, 1.0, amount, notes, line, summary, gate, whole}};
}

// The stored list of the tenant's family, as the vault holds it.
template <typename P>
QJsonArray storedList(const VaultDatabase& db)
{
    return QJsonDocument::fromJson(db.getSecret(QLatin1String(P::policy().spec.family.prefix) + "t1").toUtf8())
        .array();
}

// A worked record billed as the tenant's first (the switch as the bill says) and its one document
// as worked; false where either failed.
template <typename P>
bool billWorkedFirst(VaultDatabase& db, typename P::Record& r, const QString& code, const WorkedBill& w,
                     FinancialDocument* doc)
{
    const industry::Policy<typename P::Record>& policy = P::policy();
    billFirstRecord<P>(db, r, w.method, code, doc, w.gate);
    if (QTest::currentTestFailed())
        return false;
    checkOneLineDocument(*doc, policy.variant == industry::Variant::Receipt, w.paidBy,
                         QStringLiteral("Savannah Holdings"), w.amount, w.quantity, w.price, policy.lines[0].unit);
    return !QTest::currentTestFailed();
}

// A second record of the values billed after the first: numbered on and listed first.
template <typename P>
void checkSecondNumberedOn(VaultDatabase& db, const QString& code, const QVariantMap& values, const WorkedBill& w)
{
    typename P::Record second = checkedRecord(P::policy(), values);
    QString error;
    QVERIFY2(P::bill(db, second, w.gate, w.method, nullptr, &error), qPrintable(error));
    QCOMPARE(second.*(P::policy().spec.codec.number), code + "-0002");
    QCOMPARE(P::stored(db).front().id, second.id);
}

// The record of the values, checked (its party named, the gate's evidence given), billed as the
// tenant's first: one signal, its number and final status, its one document as worked, the
// values stored as entered (the floors only bill); a second is numbered on and listed first.
template <typename P>
void checkWorkedBill(VaultDatabase& db, const QString& code, const QVariantMap& values, const WorkedBill& w)
{
    using R = typename P::Record;
    const industry::Policy<R>& policy = P::policy();
    R r = checkedRecord(policy, values);
    QVERIFY(industry::passes(policy.gate, r));
    FinancialDocument doc;
    if (!billWorkedFirst<P>(db, r, code, w, &doc))
        return;
    const DocumentLineItem& item = doc.line_items.front();
    QVERIFY2(doc.notes.contains(w.notes), qPrintable(doc.notes));
    QVERIFY2(item.name.contains(w.line), qPrintable(item.name));
    const QString audited = summariesOf(db, QString::fromUtf8(policy.auditType)).join(QStringLiteral(" | "));
    QVERIFY2(audited.contains(w.summary), qPrintable(audited));
    const QJsonArray stored = storedList<P>(db);
    QCOMPARE(stored.size(), 1);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QVERIFY2(stored.at(0).toObject().value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
    QCOMPARE(stored.at(0).toObject(), R::toJson(r));
    checkSecondNumberedOn<P>(db, code, values, w);
}

// A refused bill: the first check's text (given before the gate's) or the gate's, the record as it
// was, no signal, nothing stored, no document and no event.
template <typename P>
void checkRefusedBill(VaultDatabase& db, typename P::Record& r, bool byGate)
{
    const QJsonObject before = P::Record::toJson(r);
    if (byGate)
        QVERIFY(!industry::passes(P::policy().gate, r));
    QString error;
    QSignalSpy changed(&db, &VaultCore::dataChanged);
    QVERIFY(!P::bill(db, r, true, nullptr, &error));
    QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
    QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
    QCOMPARE(P::Record::toJson(r), before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(P::stored(db).empty());
    QVERIFY(db.getDocuments("t1", QString()).isEmpty());
    QCOMPARE(eventsOf(db, QString::fromUtf8(P::policy().auditType)), 0);
}

// A refused bill keeps nothing (as above); a record the gate refused then bills as it stands with
// the switch off.
template <typename P>
void checkRefusalStoresNothing(VaultDatabase& db, typename P::Record r, bool byGate)
{
    checkRefusedBill<P>(db, r, byGate);
    if (!byGate || QTest::currentTestFailed())
        return;
    QString error;
    QVERIFY2(P::bill(db, r, false, nullptr, &error), qPrintable(error));
    QCOMPARE(P::stored(db).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
}

// A worked bill, the switch as the row passes it (the gate's verdict on the record must agree):
// one signal, the first number and final status, its one document as worked, the texts whole or
// found within, one audit summary; the list and the getter keep the values as entered (the floors
// only bill); a second is numbered on and listed first.
template <typename P>
void checkBillAsEntered(VaultDatabase& db, const QString& code, const QVariantMap& values, const WorkedBill& w)
{
    using R = typename P::Record;
    const industry::Policy<R>& policy = P::policy();
    R r = checkedRecord(policy, values);
    QCOMPARE(industry::passes(policy.gate, r), w.gate);
    const QJsonObject entered = R::toJson(r);
    FinancialDocument doc;
    if (!billWorkedFirst<P>(db, r, code, w, &doc))
        return;
    const DocumentLineItem& item = doc.line_items.front();
    const QStringList audited = summariesOf(db, QString::fromUtf8(policy.auditType));
    QCOMPARE(audited.size(), 1);
    if (w.whole) {
        QCOMPARE(doc.notes, w.notes);
        QCOMPARE(item.name, w.line);
        QCOMPARE(audited.front(), w.summary);
    } else {
        QVERIFY2(doc.notes.contains(w.notes), qPrintable(doc.notes));
        QVERIFY2(item.name.contains(w.line), qPrintable(item.name));
        QVERIFY2(audited.front().contains(w.summary), qPrintable(audited.front()));
    }
    const QJsonArray stored = storedList<P>(db);
    QCOMPARE(stored.size(), 1);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVERIFY2(stored.at(0).toObject().value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
        QCOMPARE(stored.at(0).toObject().value(it.key()), entered.value(it.key()));
    }
    QCOMPARE(stored.at(0).toObject(), R::toJson(r));
    const std::vector<R> kept = P::stored(db);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(R::toJson(kept.front()), R::toJson(r));
    checkSecondNumberedOn<P>(db, code, values, w);
}

// A refused record of the values keeps nothing (its list not even written) and is left as it
// came; with the switch off a record the first check refused is still refused, one the gate
// refused is billed (into `billed`) and stored as entered.
template <typename P>
void checkRefusalThenSwitchOff(VaultDatabase& db, const QVariantMap& values, bool byGate, FinancialDocument* billed)
{
    using R = typename P::Record;
    const industry::Policy<R>& policy = P::policy();
    R r = checkedRecord(policy, values);
    const QJsonObject before = R::toJson(r);
    checkRefusedBill<P>(db, r, byGate);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(db.getSecret(QLatin1String(policy.spec.family.prefix) + "t1").isEmpty());
    QString error;
    if (!byGate) {
        QVERIFY(!P::bill(db, r, false, nullptr, &error));
        QCOMPARE(error, QString::fromUtf8(policy.firstCheck));
        QVERIFY(P::stored(db).empty());
        return;
    }
    QVERIFY2(P::bill(db, r, false, billed, &error), qPrintable(error));
    const std::vector<R> kept = P::stored(db);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept.front().status, QString::fromUtf8(policy.spec.initialStatus));
    QCOMPARE(storedList<P>(db).at(0).toObject(), R::toJson(r));
    const QJsonObject stored = R::toJson(kept.front());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVERIFY2(stored.value(it.key()) == QJsonValue::fromVariant(it.value()), qPrintable(it.key()));
        QCOMPARE(stored.value(it.key()), before.value(it.key()));
        QCOMPARE(R::toJson(r).value(it.key()), before.value(it.key()));
    }
}

// An account's code -> its balance.
using AccountBalances = QHash<QString, double>;

// Debits equal credits over a tenant's default records of the codes (each reached through
// `dispatch(code, f)`, its party named and gate's evidence given), billed with no method: the
// billed total, every account's balance (none other moved), no tax owed, the books balanced to
// the cent and the chart whole.
template <typename Dispatch>
void checkDefaultRecordsBalance(VaultDatabase& db, const QStringList& codes, Dispatch dispatch, double billed,
                                const AccountBalances& expected, const QString& balances)
{
    QVERIFY(db.ensureDefaultChartOfAccounts("t1"));
    double total = 0;
    for (const QString& code : codes)
        dispatch(code, [&]<typename P>(P) {
            typename P::Record r = checkedRecord(P::policy(), {});
            FinancialDocument doc;
            QString error;
            QVERIFY2(P::bill(db, r, true, QString(), &doc, &error), qPrintable(code + ": " + error));
            total += doc.grand_total;
        });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(total, billed);
    checkBooksHold(db, expected);
    TrialBalanceCheck check;
    const QList<LedgerAccount> accounts = db.computeChartOfAccountsWithBalances("t1", &check);
    QCOMPARE(balanceOf(accounts, "2100"), 0.0);
    QCOMPARE(check.difference, 0.0);
    QCOMPARE(nonZeroBalances(db, "t1"), balances);
}

} // namespace zuvenika::test
