#pragma once
// Weld testing, event cakes, software sprints, soil surveys, design milestones, ship bunkering,
// hatchery fingerlings, relocations and kitchen ducts: each bills its worked amount on an unpaid
// invoice ("Cash") or a paid receipt (the method given, else its own fallback), on a line at rate 0
// that adds up to the total; a quantity below its floor (or a percentage above its cap) bills the
// bound while the texts and the stored record keep what was entered; the first check wins over the
// gate; the readers raise what they raise; the writer keeps the members' order; a document that
// cannot be saved keeps nothing.
#include "../StockFamilyChecks.h"
#include "IndustryJobValues.h"
#include "StoreFixture.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"
#include "store/families/industry/construction/ArchitecturalDesignMilestone.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/frame/FamilyFields.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

template <typename R, const industry::Policy<R>& Policy, auto Op,
          auto Get>
using TradeJob = VerifiedJob<R, Policy, Op, Get>;
#define ZUVENIKA_TRADE_JOB(code, R, policy, op, getter)                                                                \
    if (family == QLatin1String(code))                                                                                 \
        return f(TradeJob<R, industry::policy, &VaultDatabase::op, &VaultDatabase::getter>{});

template <typename F>
void onTradeJob(const QString& family, F f)
{
    ZUVENIKA_TRADE_JOB("NDT-WLD", IndustrialWeldingNdtOrder, kWeldNdtPolicy, verifyNdtAndInvoiceWeldOrder,
                       getIndustrialWeldingNdtOrders)
    ZUVENIKA_TRADE_JOB("CKR-EVT", CustomEventCakeOrder, kEventCakePolicy, confirmAllergenAndBillEventCake,
                       getCustomEventCakeOrders)
    ZUVENIKA_TRADE_JOB("DEV-UAT", SoftwareSprintUatMilestone, kSprintUatPolicy, verifyUatAndBillSoftwareSprint,
                       getSoftwareSprintUatMilestones)
    ZUVENIKA_TRADE_JOB("GEO-SPT", GeotechSoilCoreSurveyJob, kSoilCorePolicy, certifyGeotechAndInvoiceReport,
                       getGeotechSoilCoreJobs)
    ZUVENIKA_TRADE_JOB("ARC-DSN", ArchitecturalDesignMilestone, kDesignMilestonePolicy, approveBoraqsAndInvoiceDesign,
                       getArchitecturalDesignMilestones)
    ZUVENIKA_TRADE_JOB("SHP-BNK", MarineShipBunkeringOrder, kShipBunkeringPolicy, signBdnAndBillShipBunkering,
                       getMarineShipBunkeringOrders)
    ZUVENIKA_TRADE_JOB("AQP-FNG", AquacultureHatcheryBatch, kHatcheryBatchPolicy, verifyOxygenAndInvoiceFingerlings,
                       getAquacultureHatcheryBatches)
    ZUVENIKA_TRADE_JOB("MOV-RLC", CommercialRelocationMoveJob, kRelocationMovePolicy, signInventoryAndBillRelocation,
                       getCommercialRelocationJobs)
    ZUVENIKA_TRADE_JOB("KTC-DCT", KitchenExhaustDuctJob, kKitchenDuctPolicy, certifyNfpaAndBillKitchenDuct,
                       getKitchenExhaustDuctJobs)
    QFAIL(qPrintable("no family " + family));
}
#undef ZUVENIKA_TRADE_JOB

// The record the dialog would send: the client named, the gate's flag set and its reference
// typed, then the row's values.
template <typename P>
typename P::Record tradeRecord(const JobValues& values, bool evidence = true)
{
    return jobRecord<P>(QStringLiteral("Pwani Holdings"), QStringLiteral("REF-52"), values, evidence);
}

} // namespace

class TradeJobCases : public QObject
{
    Q_OBJECT

protected:
    virtual bool theWorkedExamplesBillRows() { return false; }      // the family's rows of theWorkedExamplesBill
    virtual bool refusalsStoreNothingRows() { return false; }       // the family's rows of refusalsStoreNothing
    virtual bool theReadersRaiseTheirCountsRows() { return false; } // the family's rows of theReadersRaiseTheirCounts
    virtual bool theWriterKeepsTheMembersOrderRows()
    {
        return false;
    } // the family's rows of theWriterKeepsTheMembersOrder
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

    void theWorkedExamplesBill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<QString>("method"); // as passed (a receipt's)
        QTest::addColumn<QString>("paidBy"); // as the document holds it
        QTest::addColumn<double>("amount");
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
        QFETCH(QString, method);
        QFETCH(QString, paidBy);
        QFETCH(double, amount);
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(QString, notes);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        onTradeJob(code, [&]<typename P>(P) {
            using R = typename P::Record;
            const bool invoiced = P::policy().variant == industry::Variant::Invoice;
            auto r = tradeRecord<P>(values);
            const QJsonObject entered = R::toJson(r);
            FinancialDocument doc;
            billFirstRecord<P>(t->whole(), r, method, code, &doc);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(doc.doc_type, QString::fromLatin1(invoiced ? "invoice" : "receipt"));
            QCOMPARE(doc.status, QString::fromLatin1(invoiced ? "unpaid" : "paid"));
            QCOMPARE(doc.payment_method, paidBy);
            QCOMPARE(doc.customer_name, QStringLiteral("Pwani Holdings"));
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
            // The stored record keeps what was entered, not what was billed; the reader then
            // raises what it raises.
            const QJsonArray stored =
                QJsonDocument::fromJson(db().getSecret(QLatin1String(P::policy().spec.family.prefix) + "t1").toUtf8())
                    .array();
            QCOMPARE(stored.size(), 1);
            for (const QString& key : values.keys())
                QCOMPARE(stored.at(0).toObject().value(key), entered.value(key));
            QCOMPARE(stored.at(0).toObject(), R::toJson(r));
            const auto kept = P::stored(t->whole());
            QCOMPARE(kept.size(), std::size_t(1));
            QCOMPARE(R::toJson(kept.front()), R::toJson(R::fromJson(R::toJson(r))));
        });
    }

    // A refused record stores nothing; the first check is given before the gate's; a record the
    // gate refused is billed as it stands with the gate off.
    void refusalsStoreNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<JobValues>("values");
        QTest::addColumn<bool>("byGate"); // else by the first check
        if (!refusalsStoreNothingRows())
            QSKIP("the family has no rows for this check");
    }
    void refusalsStoreNothing()
    {
        QFETCH(QString, code);
        QFETCH(JobValues, values);
        QFETCH(bool, byGate);
        onTradeJob(code, [&]<typename P>(P) { checkRefusalStoresNothing<P>(t->whole(), tradeRecord<P>(values), byGate); });
    }

    // What the readers raise, and what they keep: a count is read only from a whole JSON number.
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
        onTradeJob(code, [&]<typename P>(P) { QCOMPARE(readBack<typename P::Record>(key, stored), read); });
    }

    // The writer's keys in the members' order as the families give them: the design milestone's
    // stamp before its approval, the hatchery batch with no flag and no reference.
    void theWriterKeepsTheMembersOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("own"); // between the client and the document's number
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("document");
        if (!theWriterKeepsTheMembersOrderRows())
            QSKIP("the family has no rows for this check");
    }
    void theWriterKeepsTheMembersOrder()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, own);
        QFETCH(QString, number);
        QFETCH(QString, client);
        QFETCH(QString, document);
        onTradeJob(code,
                   [&]<typename P>(P) { checkBilledOnceKeyOrder<typename P::Record>(number, client, own, document); });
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
        onTradeJob(code, [&]<typename P>(P) {
            auto r = tradeRecord<P>({});
            FinancialDocument out;
            QString error;
            QSignalSpy changed(&t->whole(), &VaultCore::dataChanged);
            QVERIFY(!P::bill(t->whole(), r, true, &out, &error));
            QCOMPARE(error, failure);
            QVERIFY(out.id.isEmpty());
            QVERIFY((r.*(P::policy().document)).isEmpty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(P::stored(t->whole()).empty());
            QCOMPARE(eventsOf(db(), QString::fromUtf8(P::policy().auditType)), 0);
        });
    }
};
