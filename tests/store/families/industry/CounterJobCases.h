#pragma once
// The air waybill, marina berth, lodge folio, EV charging, aviation handling, school bus, roadside
// tow and donor ledger families: each receipts its worked amount (the insurer's tow on an unpaid
// invoice) on lines at rate 0, a line too small to show still counted; the texts show what was
// entered while the amounts use the clamped values; a part payment or a pledge alone is stored
// without a document; a record nobody checked never passes (the books over the lot: tst_counterjobbooks).
#include "../StockFamilyChecks.h"
#include "CheckedRecords.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"
#include "store/families/industry/transport/SchoolBusTransportPass.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>
#include <type_traits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using CounterValues = QVariantMap; // field key -> value, set on the record as it stands (no reader clamps)

template <typename R, const industry::Policy<R>& Policy, auto Op,
          auto Get>
using CounterJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_COUNTER_JOB(code, R, policy, op, getter)                                                              \
    if (family == QLatin1String(code))                                                                                 \
        return f(CounterJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onCounterJob(const QString& family, F f)
{
    ZUVENIKA_COUNTER_JOB("AIR-AWB", AirFreightAwbShipment, kAirWaybillPolicy, screenAndBillAirFreightAwb,
                         getAirFreightAwbShipments)
    ZUVENIKA_COUNTER_JOB("MAR-BRH", MarinaYachtBerthStay, kMarinaBerthPolicy, settleMarinaBerthAndClearDeparture,
                         getMarinaYachtBerthStays)
    ZUVENIKA_COUNTER_JOB("LDG-SAF", SafariLodgeGuestFolio, kLodgeFolioPolicy, settleSafariLodgeFolio,
                         getSafariLodgeFolios)
    ZUVENIKA_COUNTER_JOB("EVS-CHG", EvChargingStationSession, kEvChargingPolicy, settleEvChargingSession,
                         getEvChargingSessions)
    ZUVENIKA_COUNTER_JOB("AVI-FBO", AviationFboGroundHandlingTicket, kFboHandlingPolicy,
                         clearAndBillAviationFboHandling, getAviationFboTickets)
    ZUVENIKA_COUNTER_JOB("SCH-BUS", SchoolBusTransportPass, kSchoolBusPolicy, issueSchoolBusPassAndVerifyBoarding,
                         getSchoolBusTransportPasses)
    ZUVENIKA_COUNTER_JOB("TOW-RCV", RoadsideTowRecoveryDispatch, kTowRecoveryPolicy, dispatchAndBillTowRecovery,
                         getRoadsideTowDispatches)
    ZUVENIKA_COUNTER_JOB("CHR-DNR", ChurchNgoDonorLedgerEntry, kDonorLedgerPolicy, recordDonorContributionOrPledge,
                         getChurchNgoDonorEntries)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_COUNTER_JOB

template <typename P>
typename P::Record counterRecord(const CounterValues& values, bool evidence = true)
{
    return checkedRecord(P::policy(), values, evidence);
}

QString counterSummary(const VaultDatabase& db, const char* type)
{
    QStringList summaries;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 20))
        if (e.event_type == QLatin1String(type))
            summaries << e.summary;
    return summaries.join(" | ");
}

// A document's lines as "quantity@price|...".
QString counterLines(const FinancialDocument& doc)
{
    QStringList out;
    for (const DocumentLineItem& item : doc.line_items)
        out << QString::number(item.quantity, 'g', 12) + '@' + QString::number(item.unit_price, 'g', 12);
    return out.join('|');
}

} // namespace

class CounterJobCases : public QObject
{
    Q_OBJECT

protected:
    virtual bool theWorkedExamplesAreReceiptedRows()
    {
        return false;
    } // the family's rows of theWorkedExamplesAreReceipted
    virtual bool aRecordWithNothingReceivedIsKeptWithoutAReceiptRows()
    {
        return false;
    } // the family's rows of aRecordWithNothingReceivedIsKeptWithoutAReceipt
    virtual bool refusalsStoreNothingRows() { return false; } // the family's rows of refusalsStoreNothing
    virtual bool aRecordNobodyCheckedIsRefusedRows()
    {
        return false;
    } // the family's rows of aRecordNobodyCheckedIsRefused
    virtual bool theReadersClampTheirCountsRows() { return false; }  // the family's rows of theReadersClampTheirCounts
    virtual bool aFailedDocumentKeepsNothingRows() { return false; } // the family's rows of aFailedDocumentKeepsNothing

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExamplesAreReceipted_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("method"); // passed
        QTest::addColumn<QString>("paidBy"); // written on the document
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("lines");   // quantity@price|...
        QTest::addColumn<QString>("status");  // the record's; empty: the list's one status
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the first line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        if (!theWorkedExamplesAreReceiptedRows())
            QSKIP("the family has no rows for this check");
    }
    void theWorkedExamplesAreReceipted()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(bool, gate);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, total);
        QFETCH(QString, lines);
        QFETCH(QString, status);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(t->whole(), r, gate, method, &out, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, status.isEmpty() ? QString::fromUtf8(P::policy().spec.initialStatus) : status);
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            const bool insurer = paidBy == QLatin1String("Insurer Rescue Claim");
            QCOMPARE(doc.doc_type, QString::fromLatin1(insurer ? "invoice" : "receipt"));
            QCOMPARE(doc.status, QString::fromLatin1(insurer ? "unpaid" : "paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Savannah Holdings"));
            QCOMPARE(doc.grand_total, total);
            QCOMPARE(doc.subtotal, total);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(counterLines(doc), lines);
            double sum = 0;
            for (const DocumentLineItem& item : doc.line_items) {
                QCOMPARE(item.tax_rate, 0.0);
                sum += item.quantity * item.unit_price;
            }
            // A line left out for its size is at most a cent.
            QVERIFY2(total - sum >= -1e-9 && total - sum <= 0.01 + 1e-9, qPrintable(QString::number(sum)));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(doc.line_items.front().name.contains(line), qPrintable(doc.line_items.front().name));
            const QString audited = counterSummary(t->whole(), P::policy().auditType);
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(t->whole());
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A part payment of nothing, or a pledge with nothing given: stored and audited, no document,
    // the out-document untouched.
    void aRecordWithNothingReceivedIsKeptWithoutAReceipt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("summary");
        if (!aRecordWithNothingReceivedIsKeptWithoutAReceiptRows())
            QSKIP("the family has no rows for this check");
    }
    void aRecordWithNothingReceivedIsKeptWithoutAReceipt()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(QString, status);
        QFETCH(QString, summary);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            FinancialDocument out;
            out.doc_number = QStringLiteral("UNTOUCHED");
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY2(P::bill(t->whole(), r, false, QString(), &out, &error), qPrintable(error));
            QCOMPARE(out.doc_number, QStringLiteral("UNTOUCHED"));
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(r.status, status);
            QCOMPARE(changed.count(), 1);
            QVERIFY(t->whole().getDocuments("t1", QString()).isEmpty());
            const auto kept = P::stored(t->whole());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(kept.front().status, status);
            QVERIFY2(counterSummary(t->whole(), P::policy().auditType).contains(summary),
                     qPrintable(counterSummary(t->whole(), P::policy().auditType)));
        });
    }

    // A refused record stores nothing; the first check comes before the gate; a record the gate
    // refused is receipted as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<CounterValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        QTest::addColumn<QString>("error");
        if (!refusalsStoreNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(CounterValues, values);
        QFETCH(bool, byGate);
        QFETCH(QString, error);
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>(values);
            const auto before = r;
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString why;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), nullptr, &why));
            QCOMPARE(why, error);
            using R = typename P::Record;
            QCOMPARE(R::toJson(r), R::toJson(before)); // refused before anything is filled in
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate)
                return;
            auto unchecked = counterRecord<P>(values);
            QVERIFY2(P::bill(t->whole(), unchecked, false, QString(), nullptr, &why), qPrintable(why));
            QCOMPARE(P::stored(t->whole()).size(), std::size_t(1));
        });
    }

    // The families with a gate flag or reference: a record nobody checked is refused, the same
    // record checked is receipted; stored without the keys it reads unchecked.
    void aRecordNobodyCheckedIsRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        if (!aRecordNobodyCheckedIsRefusedRows())
            QSKIP("the family has no rows for this check");
    }
    void aRecordNobodyCheckedIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        onCounterJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R bare = counterRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(t->whole(), bare, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            R checked = counterRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(t->whole(), checked, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            QJsonObject written = R::toJson(checked);
            for (const json::FieldRow<R>& row : R::fieldTable())
                if ((gate.flag && row.flag == gate.flag) || (gate.reference && row.text == gate.reference))
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            if (gate.flag)
                QVERIFY(!(read.*(gate.flag)));
            if (gate.reference)
                QVERIFY((read.*(gate.reference)).isEmpty());
            QVERIFY(!industry::passesGate(read));
        });
    }

    // What the readers raise, and what they keep.
    void theReadersClampTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        if (!theReadersClampTheirCountsRows())
            QSKIP("the family has no rows for this check");
    }
    void theReadersClampTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onCounterJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            QJsonObject obj = R::toJson(counterRecord<P>({}));
            if (stored.isValid())
                obj.insert(key, QJsonValue::fromVariant(stored));
            else
                obj.remove(key);
            const QJsonValue v = R::toJson(R::fromJson(obj)).value(key);
            QCOMPARE(v.isBool() ? double(v.toBool()) : v.toDouble(), read);
        });
    }

    // A document that cannot be saved takes the record and its event with it.
    void aFailedDocumentKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        if (!aFailedDocumentKeepsNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void aFailedDocumentKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onCounterJob(code, [&]<typename P>(P) {
            auto r = counterRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }
};
