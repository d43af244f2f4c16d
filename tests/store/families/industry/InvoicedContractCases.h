#pragma once
// The families that invoice a client once (payment certificates, quarry dispatches, advocate fee
// notes, colocation months, glazing orders, site maintenance, e-waste lots and fabrication jobs):
// each family's worked amounts, lines and texts at the edges of its clamps and thresholds, on a
// record whose gate evidence the family's test sets (runCase over its rows).
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyFields.h"
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The given keys written straight into the record's members, without the reader's clamps.
template <typename R>
void assign(R& r, const QJsonObject& given)
{
    for (const auto& row : R::fieldTable()) {
        const QJsonValue v = given.value(QLatin1String(row.key));
        if (v.isUndefined())
            continue;
        if (row.text)
            r.*(row.text) = v.toString();
        else if (row.number)
            r.*(row.number) = v.toDouble();
        else if (row.whole)
            r.*(row.whole) = v.toInt();
        else if (row.flag)
            r.*(row.flag) = v.toBool();
    }
}

// One family as the cases reach it: its operation on a record, and the evidence its gate asks for.
struct Invoiced
{
    // Bills the evidence with the given keys over it; status receives the stored record's.
    std::function<bool(VaultDatabase&, const QJsonObject& given, bool gate, FinancialDocument*, QString* error,
                       QString* status)>
        bill;
};

template <typename Face, typename R, typename... Rest>
Invoiced invoiced(bool (Face::*op)(const QString&, R&, Rest...), QJsonObject evidence)
{
    return {[op, evidence](VaultDatabase& db, const QJsonObject& given, bool gate, FinancialDocument* doc,
                           QString* error, QString* status = nullptr) {
        R r;
        assign(r, evidence);
        assign(r, given);
        bool billed = false;
        if constexpr (sizeof...(Rest) == 3)
            billed = (faceOf<Face>(db).*op)("", r, gate, doc, error);
        else
            billed = (faceOf<Face>(db).*op)("", r, doc, error);
        if (billed && status)
            *status = r.status;
        return billed;
    }};
}

} // namespace

class InvoicedContractCases : public QObject
{
    Q_OBJECT

protected:
    // The columns of every family's rows.
    static void caseColumns()
    {
        QTest::addColumn<QJsonObject>("given");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("refusal"); // empty: billed
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("quantity"); // of the first line
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("texts"); // each " | "-separated part in the notes, a line name or the summary
    }

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    void runCase(const Invoiced& family)
    {
        QFETCH(QJsonObject, given);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        QFETCH(double, total);
        QFETCH(int, lines);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, texts);
        FinancialDocument doc;
        QString error;
        QString status;
        const bool billed = family.bill(t->whole(), given, gate, &doc, &error, &status);
        if (!refusal.isEmpty()) {
            QVERIFY(!billed);
            QCOMPARE(error, refusal);
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QVERIFY(db().getSecurityAuditLog("t1", 10).isEmpty());
            return;
        }
        QVERIFY2(billed, qPrintable(error));
        QCOMPARE(doc.doc_type, QStringLiteral("invoice"));
        QCOMPARE(doc.status, QStringLiteral("unpaid"));
        QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
        QVERIFY2(std::abs(doc.grand_total - total) < 1e-6, qPrintable(QString::number(doc.grand_total, 'f', 6)));
        QCOMPARE(doc.subtotal, doc.grand_total);
        QCOMPARE(doc.tax_total, 0.0);
        QCOMPARE(int(doc.line_items.size()), lines);
        QVERIFY(std::abs(doc.line_items.at(0).quantity - quantity) < 1e-9);
        QVERIFY(std::abs(doc.line_items.at(0).unit_price - price) < 1e-9);
        double sum = 0;
        QString written = doc.notes;
        for (const DocumentLineItem& line : doc.line_items) {
            QCOMPARE(line.tax_rate, 0.0);
            sum += line.quantity * line.unit_price;
            written += u'\n' + line.name;
        }
        // a line left out under its threshold still counts, so the lines fall short by at most 0.01
        QVERIFY(doc.grand_total - sum > -1e-9 && doc.grand_total - sum <= 0.01 + 1e-9);
        const auto events = db().getSecurityAuditLog("t1", 10);
        QVERIFY(!events.isEmpty());
        written += u'\n' + events.front().summary + u'\n' + status;
        QVERIFY2(!written.contains(QLatin1String("%%")), qPrintable(written));
        for (const QString& part : texts.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
            QVERIFY2(written.contains(part), qPrintable(part + "\nnot in\n" + written));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 9), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }
};
