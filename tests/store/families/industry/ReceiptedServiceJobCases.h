#pragma once
// Carpet cleaning, tee times, kennel stays, studio sessions, signage, commissioning, lift contracts
// and drone missions: each receipts its worked amount, paid by the method given (else M-Pesa), on
// lines at rate 0 that add up to the total; a quantity below its floor bills the floor while the
// texts show what was entered; the first check wins over the gate; a record nobody checked never
// passes; the readers raise what they raise; a receipt that cannot be saved keeps nothing.
#include "../StockFamilyChecks.h"
#include "IndustryJobValues.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
#include "store/families/industry/hospitality/CarpetRugCleaningTicket.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <functional>
#include <type_traits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using ReceiptValues = JobValues;

template <typename R, const industry::Policy<R>& Policy, auto Op,
          auto Get>
using ReceiptedJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_RECEIPTED_JOB(code, R, policy, op, getter)                                                            \
    if (family == QLatin1String(code))                                                                                 \
        return f(ReceiptedJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onReceiptedJob(const QString& family, F f)
{
    ZUVENIKA_RECEIPTED_JOB("CRP-CLN", CarpetRugCleaningTicket, kCarpetRugPolicy, intakeVerifyAndBillCarpetRug,
                           getCarpetRugCleaningTickets)
    ZUVENIKA_RECEIPTED_JOB("GLF-CLB", GolfCountryClubTeeBooking, kGolfTeePolicy, checkInAndBillGolfTeeTime,
                           getGolfClubTeeBookings)
    ZUVENIKA_RECEIPTED_JOB("PET-BRD", PetBoardingKennelStay, kPetBoardingPolicy, checkInAndBillPetBoarding,
                           getPetBoardingKennelStays)
    ZUVENIKA_RECEIPTED_JOB("MSC-STD", MusicStudioSessionBooking, kStudioSessionPolicy, bookAndBillMusicStudioSession,
                           getMusicStudioSessions)
    ZUVENIKA_RECEIPTED_JOB("SGN-LED", SignageLedFabOrder, kSignagePolicy, certifyAndBillSignageOrder,
                           getSignageLedFabOrders)
    ZUVENIKA_RECEIPTED_JOB("HVC-CMS", HvacPumpCommissioningJob, kCommissioningPolicy,
                           verifyLoadTestAndBillCommissioning, getHvacPumpCommissionings)
    ZUVENIKA_RECEIPTED_JOB("LFT-AMC", ElevatorLiftAmcContract, kLiftAmcPolicy, inspectDoshAndBillLiftAmc,
                           getElevatorLiftAmcContracts)
    ZUVENIKA_RECEIPTED_JOB("DRN-AGR", AgriDroneSprayMission, kDroneMissionPolicy, verifyRpaAndBillDroneMission,
                           getAgriDroneSprayMissions)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_RECEIPTED_JOB

// The record the desk would send: the party named, the gate's flag set and its reference typed,
// then the row's values.
template <typename P>
typename P::Record receiptedRecord(const ReceiptValues& values, bool evidence = true)
{
    return jobRecord<P>(QStringLiteral("Acacia Estates"), QStringLiteral("REF-31"), values, evidence);
}

} // namespace

class ReceiptedServiceJobCases : public QObject
{
    Q_OBJECT

protected:
    virtual bool theWorkedExamplesReceiptRows() { return false; } // the family's rows of theWorkedExamplesReceipt
    virtual bool refusalsStoreNothingRows() { return false; }     // the family's rows of refusalsStoreNothing
    virtual bool aRecordNobodyCheckedIsRefusedRows()
    {
        return false;
    } // the family's rows of aRecordNobodyCheckedIsRefused
    virtual bool theReadersRaiseTheirCountsRows() { return false; } // the family's rows of theReadersRaiseTheirCounts
    virtual bool aFailedReceiptKeepsNothingRows() { return false; } // the family's rows of aFailedReceiptKeepsNothing

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theWorkedExamplesReceipt_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<ReceiptValues>("values");
        QTest::addColumn<QString>("method"); // as passed
        QTest::addColumn<QString>("paidBy"); // as the receipt holds it
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("notes");   // found in the notes
        QTest::addColumn<QString>("line");    // found in the line's name
        QTest::addColumn<QString>("summary"); // found in the audit summary
        if (!theWorkedExamplesReceiptRows())
            QSKIP("the family has no rows for this check");
    }
    void theWorkedExamplesReceipt()
    {
        QFETCH(QString, code);
        QFETCH(ReceiptValues, values);
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onReceiptedJob(code, [&]<typename P>(P) {
            auto r = receiptedRecord<P>(values);
            FinancialDocument out;
            QString error;
            QVERIFY2(P::bill(t->whole(), r, true, method, &out, &error), qPrintable(error));
            QCOMPARE(r.*(P::policy().spec.codec.number), code + "-0001");
            QCOMPARE(r.status, QString::fromUtf8(P::policy().spec.initialStatus));
            const QList<FinancialDocument> docs = db().getDocuments("t1", QString());
            QCOMPARE(docs.size(), 1);
            const FinancialDocument& doc = docs.front();
            QCOMPARE(doc.doc_number, out.doc_number);
            QCOMPARE(r.*(P::policy().document), doc.doc_number);
            QCOMPARE(doc.doc_type, QStringLiteral("receipt"));
            QCOMPARE(doc.status, QStringLiteral("paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Acacia Estates"));
            QCOMPARE(doc.grand_total, amount);
            QCOMPARE(doc.subtotal, amount);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            const DocumentLineItem& item = doc.line_items.front();
            QCOMPARE(item.quantity, quantity);
            QCOMPARE(item.unit_price, price);
            QCOMPARE(item.tax_rate, 0.0);
            QCOMPARE(item.quantity * item.unit_price, doc.grand_total);
            QCOMPARE(item.unit, QString::fromUtf8(P::policy().lines[0].unit));
            QVERIFY2(doc.notes.contains(notes), qPrintable(doc.notes));
            QVERIFY2(item.name.contains(line), qPrintable(item.name));
            const QStringList audited = summariesOf(db(), P::policy().auditType);
            QCOMPARE(audited.size(), 1);
            QVERIFY2(audited.front().contains(summary), qPrintable(audited.front()));
            for (const QString& text : {doc.notes, item.name, audited.front()})
                QVERIFY2(!text.contains(QLatin1String("%%")), qPrintable(text));
            // The stored record keeps what was entered, not what was billed.
            const auto kept = P::stored(t->whole());
            QCOMPARE(kept.size(), std::size_t(1));
            using R = typename P::Record;
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is receipted as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<ReceiptValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        if (!refusalsStoreNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(ReceiptValues, values);
        QFETCH(bool, byGate);
        onReceiptedJob(code, [&]<typename P>(P) {
            auto r = receiptedRecord<P>(values);
            if (byGate)
                QVERIFY(!industry::passesGate(r));
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(byGate ? P::policy().gate.text : P::policy().firstCheck));
            QVERIFY(error.contains(QLatin1String(byGate ? "Gate Blocked:" : "Enter ")));
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
            if (!byGate)
                return;
            auto unchecked = receiptedRecord<P>(values);
            QVERIFY2(P::bill(t->whole(), unchecked, false, QString(), nullptr, &error), qPrintable(error));
            QCOMPARE(P::stored(t->whole()).front().status, QString::fromUtf8(P::policy().spec.initialStatus));
        });
    }

    // A record with only its subject set is refused with the gate's text and stores nothing; the
    // same record checked receipts its worked amount; stored without the flag's key it reads
    // unchecked; with the gate off no sample reference is put in.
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
        onReceiptedJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const auto& gate = P::policy().gate;
            R bare = receiptedRecord<P>({}, false);
            QString error;
            QVERIFY(!P::bill(t->whole(), bare, true, QString(), nullptr, &error));
            QCOMPARE(error, QString::fromUtf8(gate.text));
            QVERIFY(P::stored(t->whole()).empty());
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());

            R checked = receiptedRecord<P>({});
            FinancialDocument doc;
            QVERIFY2(P::bill(t->whole(), checked, true, QString(), &doc, &error), qPrintable(error));
            QCOMPARE(doc.grand_total, amount);

            QJsonObject written = R::toJson(checked);
            for (const json::FieldRow<R>& row : R::fieldTable())
                if (row.flag == gate.flag || (gate.reference && row.text == gate.reference))
                    written.remove(QLatin1String(row.key));
            const R read = R::fromJson(written);
            QVERIFY(!(read.*(gate.flag)));
            QVERIFY(!industry::passesGate(read));
            if (!gate.reference)
                return;
            QVERIFY((read.*(gate.reference)).isEmpty());
            R unchecked = receiptedRecord<P>({}, false);
            FinancialDocument billed;
            QVERIFY(P::bill(t->whole(), unchecked, false, QString(), &billed, &error));
            QCOMPARE(billed.grand_total, amount);
            QVERIFY(!QString::fromUtf8(gate.sample).isEmpty());
            QVERIFY2(!billed.notes.contains(QString::fromUtf8(gate.sample)), qPrintable(billed.notes));
            QVERIFY((P::stored(t->whole()).front().*(gate.reference)).isEmpty());
        });
    }

    // What the readers raise, and what they keep.
    void theReadersRaiseTheirCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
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
        onReceiptedJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // A receipt that cannot be saved leaves the stored list as it was, with no event and no notice.
    void aFailedReceiptKeepsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        if (!aFailedReceiptKeepsNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void aFailedReceiptKeepsNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, failure);
        onReceiptedJob(code, [&]<typename P>(P) {
            auto first = receiptedRecord<P>({});
            QVERIFY(P::bill(t->whole(), first, true, QString(), nullptr, nullptr));
            const QString key = QLatin1String(P::policy().spec.family.prefix) + QStringLiteral("t1");
            const QString before = db().getSecret(key);
            QVERIFY(!before.isEmpty());
            QVERIFY(breakTable(t->dbPath(), "documents"));
            auto r = receiptedRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, QString(), &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QCOMPARE(db().getSecret(key), before);
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 1);
        });
    }
};
