#pragma once

// A verify-and-bill record as a desk or register sends it, for the families' own tests.
#include "../StockFamilyChecks.h"

#include "store/families/industry/IndustryPolicy.h"

#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <type_traits>
#include <vector>

namespace zuvenika::test {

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
          std::vector<R> (VaultDatabase::*Get)(const QString&) const>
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
    QSignalSpy changed(&db, &VaultDatabase::dataChanged);
    QVERIFY(!P::bill(db, r, true, &out, &error));
    QCOMPARE(error, failure);
    QVERIFY(out.id.isEmpty());
    QVERIFY((r.*(P::policy().document)).isEmpty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(P::stored(db).empty());
    QCOMPARE(eventsOf(db, QString::fromUtf8(P::policy().auditType)), 0);
}

// A refused bill: the first check's text (given before the gate's) or the gate's, the record as it
// was, no signal, nothing stored, no document and no event; a record the gate refused then bills
// as it stands with the switch off.
template <typename P>
void checkRefusalStoresNothing(VaultDatabase& db, typename P::Record r, bool byGate)
{
    const QJsonObject before = P::Record::toJson(r);
    if (byGate)
        QVERIFY(!industry::passes(P::policy().gate, r));
    QString error;
    QSignalSpy changed(&db, &VaultDatabase::dataChanged);
    QVERIFY(!P::bill(db, r, true, nullptr, &error));
    QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
    QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
    QCOMPARE(P::Record::toJson(r), before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(P::stored(db).empty());
    QVERIFY(db.getDocuments("t1", QString()).isEmpty());
    QCOMPARE(eventsOf(db, QString::fromUtf8(P::policy().auditType)), 0);
    if (!byGate)
        return;
    QVERIFY2(P::bill(db, r, false, nullptr, &error), qPrintable(error));
    QCOMPARE(P::stored(db).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
}

} // namespace zuvenika::test
