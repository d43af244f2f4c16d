/*
 * Runs data-driven Qt tests over seven families that share one billing pattern, through a base
 * class that holds the checks while a derived class supplies the rows. Each _data slot declares
 * its columns and then asks a virtual hook for rows; a hook that answers false skips that check. A
 * test slot fetches its row and hands the family's code to onInvoicedJob, which calls the test's
 * generic lambda with a type P standing for that family. The lambda works through P alone: its
 * policy for expected texts and members, its bill to run the operation, its stored to read the
 * records back. Every row starts on a new store, so numbers, documents and audit events can be
 * counted from nothing.
 */
#pragma once
// The battery swap, land survey, cold storage, calibration, seedling, fire safety and grain silo
// families: each invoices its worked amount once its gate is met, on lines that add up to the
// total at rate 0; a count or tonnage below its floor bills the floor while the texts show what
// was entered; the first check wins over the gate; a record nobody checked never passes; the
// readers raise what they raise (the books over the seven invoices: tst_invoicedjobbooks).
#include "../StockFamilyChecks.h"
#include "CheckedRecords.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"
#include "store/frame/FamilyFields.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/TrialBalanceCheck.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using JobValues = QVariantMap; // field key -> value, set on the record as it stands (no reader clamps)

// Binds a record type, its policy, its billing operation and its getter at compile time. An object
// of it carries no row data; it is made only so that a lambda can pick up the type P.
template <typename R, const industry::Policy<R>& Policy, auto Op,
          auto Get>
using InvoicedJob = VerifiedJob<R, Policy, Op, Get>;
// Turns a code known at run time into a type: the first matching row returns, so later rows and
// the closing QFAIL are not reached. The macro adds the industry and VaultDatabase qualifiers, so
// rows give bare names.
#define ZUVENIKA_INVOICED_JOB(code, R, policy, op, getter)                                                             \
    if (family == QLatin1String(code))                                                                                 \
        return f(InvoicedJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

// The lambda is compiled for all seven families whichever code a row names, so its body must be
// valid for each record type. A failed QVERIFY or QCOMPARE inside it returns from the lambda only;
// the test slots therefore make this call their last statement. A code that matches no row fails
// the test instead of passing without a check.
template <typename F>
void onInvoicedJob(const QString& family, F f)
{
    // The code is also the prefix of the record numbers: the worked examples expect EVB-SWP-0001
    // for this family, so a code changed here must still match what the operation writes.
    ZUVENIKA_INVOICED_JOB("EVB-SWP", EvBatterySwapStationLog, kBatterySwapPolicy, verifySohAndInvoiceBatterySwap,
                          getEvBatterySwapLogs)
    ZUVENIKA_INVOICED_JOB("GIS-SRV", LandSurveyDeedPlanJob, kLandSurveyPolicy, certifyBeaconsAndInvoiceSurvey,
                          getLandSurveyDeedJobs)
    ZUVENIKA_INVOICED_JOB("CLD-PLT", ColdStoragePalletBillingLog, kColdStoragePolicy, verifyCoreTempAndBillColdStorage,
                          getColdStoragePalletLogs)
    ZUVENIKA_INVOICED_JOB("MTR-CAL", MetrologyCalibrationCertJob, kCalibrationPolicy, certifyIso17025AndInvoice,
                          getMetrologyCalibrationJobs)
    ZUVENIKA_INVOICED_JOB("NRS-GRW", SeedlingNurseryTrayBatch, kNurseryTrayPolicy, certifyPhytoAndInvoiceSeedlings,
                          getSeedlingNurseryBatches)
    ZUVENIKA_INVOICED_JOB("FIR-EXT", FireSafetyServiceCertJob, kFireSafetyPolicy, certifyFireSafetyAndInvoice,
                          getFireSafetyServiceJobs)
    ZUVENIKA_INVOICED_JOB("GRN-SLO", GrainSiloConditioningLot, kGrainSiloPolicy, verifyLabAndBillGrainSiloLot,
                          getGrainSiloConditioningLots)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_INVOICED_JOB

// With evidence false the record stands for one nobody checked, which the gate must refuse.
template <typename P>
typename P::Record invoicedRecord(const JobValues& values, bool evidence = true)
{
    return checkedRecord(P::policy(), values, evidence);
}

// Gives the summary when exactly one event of the type is found. Several come back joined and none
// comes back empty, so a failing check prints what was there. Only the 20 events asked for are
// searched.
QString invoicedSummary(const VaultDatabase& db, const char* type)
{
    QStringList summaries;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 20))
        if (e.event_type == QLatin1String(type))
            summaries << e.summary;
    return summaries.size() == 1 ? summaries.front() : summaries.join(" | ");
}

} // namespace

class InvoicedJobCases : public QObject
{
    Q_OBJECT

protected:
    // A hook runs after the columns are declared, so it adds its rows with values in that column
    // order and then returns true.
    virtual bool theWorkedExamplesBillRows() { return false; } // the family's rows of theWorkedExamplesBill
    virtual bool refusalsStoreNothingRows() { return false; }  // the family's rows of refusalsStoreNothing
    virtual bool aRecordNobodyCheckedIsRefusedRows()
    {
        return false;
    } // the family's rows of aRecordNobodyCheckedIsRefused
    virtual bool theReadersRaiseTheirCountsRows() { return false; } // the family's rows of theReadersRaiseTheirCounts
    virtual bool aFailedInvoiceKeepsNothingRows() { return false; } // the family's rows of aFailedInvoiceKeepsNothing

    // Set only between init and cleanup. Qt calls the _data slots outside that span, so a rows
    // hook must not use it or db().
    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The start time is fixed, so a row does not depend on the day it is run.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        // Billing names no tenant here, while the reads below ask for t1; the session must be
        // opened under that same name.
        QVERIFY(t->openAs("t1"));
    }
    // Qt calls this after a failed row too, so the next one cannot inherit its records or
    // numbering.
    void cleanup() { t.reset(); }

    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<double>("amount");
        // Quantity and price are those of the billed line and must multiply to the amount: 4 at
        // 250 needs an amount of 1000. Where a floor applies, the quantity is the floor and not
        // the value entered.
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        if (!theWorkedExamplesBillRows())
            QSKIP("the family has no rows for this check");
    }
    void theWorkedExamplesBill()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>(values);
            // Checked apart from billing, so that a row whose values miss the gate fails here and
            // not as an unexplained refusal below.
            QVERIFY(industry::passesGate(r));
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(t->whole(), r, true, &out, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            // The document handed back, the stored one and the number kept on the record must
            // agree, or the record would point at another invoice.
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QCOMPARE(doc.doc_type, QStringLiteral("invoice"));
            QCOMPARE(doc.status, QStringLiteral("unpaid"));
            QCOMPARE(doc.payment_method, QStringLiteral("Cash"));
            QCOMPARE(doc.customer_name, QStringLiteral("Savannah Holdings"));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            // QCOMPARE allows doubles a tiny relative difference, but against 0.0 that leaves no
            // room: the tax must be exactly zero.
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, quantity);
            QCOMPARE(item.unit_price, price);
            QCOMPARE(item.tax_rate, 0.0);
            // The relative tolerance matters here: 3 times 0.1 is not exactly 0.3 in binary, yet
            // it passes.
            QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
            QCOMPARE(item.unit, QString::fromUtf8(P::policy().lines[0].unit));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QString audited = invoicedSummary(t->whole(), P::policy().auditType);
            QVERIFY2(audited.contains(summary), qPrintable(audited));
            // QString::arg does not reduce a doubled percent sign to one, so a text filled that
            // way would show both to the reader.
            for (const QString& text : {doc.notes, item.name, audited})
                QVERIFY2(!text.contains(QLatin1String("%%")), qPrintable(text));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(t->whole());
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            // The record in hand goes through the reader once before it is compared, because the
            // stored one has too. If a reader raises a count of 0 to 1, r still holds 0 while the
            // stored record reads 1; the round trip makes both 1.
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
            // The second is numbered on and listed first.
            auto second = invoicedRecord<P>(values);
            QVERIFY(P::bill(t->whole(), second, true, nullptr, &error));
            QCOMPARE(second.*(P::policy().spec.codec.number), code + "-0002");
            QCOMPARE(P::stored(t->whole()).front().id, second.id);
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is billed as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        // Chooses which refusal is expected, and whether the record is then billed with the gate
        // off.
        QTest::addColumn<bool>("byGate"); // else by the first check
        if (!refusalsStoreNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>(values);
            // Rows for the first check are not tested against the gate, so their values may fail
            // both; the error compared below then shows which one is answered first.
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            // The spy counts from its creation, so signals sent while the store was opened are
            // left out.
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            // The comparison above takes its text from the policy and would follow any change
            // there; this one holds the opening words fixed.
            QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate)
                return;
            // A new record is built because billing takes its argument by reference and may have
            // written to the first. The store is still empty, so the front record below is this
            // one.
            auto unchecked = invoicedRecord<P>(values);
            QVERIFY2(P::bill(t->whole(), unchecked, false, nullptr, &error), qPrintable(error));
            QCOMPARE(P::stored(t->whole()).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
        });
    }

    // The families whose gate is a flag and a sign-off: a record nobody checked is refused, the
    // same record checked bills its worked amount; stored without its keys it reads unchecked; with
    // the gate off it bills without any sample reference put in.
    void aRecordNobodyCheckedIsRefused_data()
    {
        // Rows belong only to families whose policy names both a flag and a reference: the test
        // reads through both member pointers, and reading through a null one is undefined.
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        if (!aRecordNobodyCheckedIsRefusedRows())
            QSKIP("the family has no rows for this check");
    }
    void aRecordNobodyCheckedIsRefused()
    {
        QFETCH(QString, code);
        QFETCH(double, amount);
        onInvoicedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R bare = invoicedRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(t->whole(), bare, true, nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            R checked = invoicedRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(t->whole(), checked, true, &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            // Starts from the record that passed, with its flag set and reference given, so an
            // unchecked result can come only from the missing keys.
            QJsonObject written = R::toJson(checked);
            for (const json::FieldRow<R>& row : R::fieldTable())
                if (row.flag == gate.flag || row.text == gate.reference)
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            QVERIFY(!(read.*(gate.flag)));
            QVERIFY((read.*(gate.reference)).isEmpty());
            QVERIFY(!industry::passesGate(read));

            R unchecked = invoicedRecord<P>({}, false);
            FinancialDocument billed;
            QVERIFY(P::bill(t->whole(), unchecked, false, &billed, &error));
            QCOMPARE(billed.grand_total, amount);
            // A null sample becomes an empty string, which every text contains; checking it first
            // keeps that case apart from a sample found in the notes.
            QVERIFY(!QString::fromUtf8(gate.sample).isEmpty());
            QVERIFY2(!billed.notes.contains(QString::fromUtf8(gate.sample)), qPrintable(billed.notes));
            // Two records are stored by now, the checked one with a reference. The newest is
            // listed first, so the front is the one billed unchecked.
            QVERIFY((P::stored(t->whole()).front().*(gate.reference)).isEmpty());
        });
    }

    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        // Leaving the key out and storing 0 are separate cases: the first shows the reader's
        // default, the second whether it raises a value that is present.
        QTest::addColumn<QVariant>("stored"); // invalid: the key left out
        QTest::addColumn<double>("read");
        if (!theReadersRaiseTheirCountsRows())
            QSKIP("the family has no rows for this check");
    }
    void theReadersRaiseTheirCounts()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        onInvoicedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            // Starting from the defaults, only the key under test differs. Nothing is billed or
            // stored; for a reader that raises 0 to 1, the row gives 0 as stored and 1 as read.
            QJsonObject obj = R::toJson(R());
            if (stored.isValid())
                obj.insert(key, QJsonValue::fromVariant(stored));
            else
                obj.remove(key);
            QCOMPARE(R::toJson(R::fromJson(obj)).value(key).toDouble(), read);
        });
    }

    // An invoice that cannot be saved takes the record and its event with it.
    void aFailedInvoiceKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        if (!aFailedInvoiceKeepsNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void aFailedInvoiceKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        // Broken after init has opened the store and before billing, so it is the invoice's own
        // write that fails. It stands outside the lambda, so a failure here ends the whole test.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        onInvoicedJob(code, [&]<typename P>(P) {
            auto r = invoicedRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            // The caller's record must not keep the number of an invoice that was never saved, or
            // it would look billed when tried again.
            QVERIFY((r.*(P::policy().document)).isEmpty());
            // No change notice may go out, since listeners would be told of data that was not
            // kept.
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }
};
