// Delivery dispatches: numbers and delivery codes, the upsert in place, and the delivery that
// settles the cash on delivery once, on the linked document or as a receipt, or not at all.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/DeliveryDispatchOrder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The rider is fixed because the notes of the settlement receipt quote the name.
DeliveryDispatchOrder dispatchFor(const QString& name, const QString& address, double cod)
{
    DeliveryDispatchOrder order;
    order.customer_name = name;
    order.delivery_address = address;
    order.rider_name = QStringLiteral("Juma");
    order.cod_amount = cod;
    return order;
}

// The paid amount lives in the JSON text of the metadata, not in a field of its own. Metadata that
// does not parse, or has no such key, reads as 0.
double amountPaid(const FinancialDocument& doc)
{
    return QJsonDocument::fromJson(doc.metadata.toUtf8()).object().value("amount_paid").toDouble();
}

} // namespace

// The tests store a dispatch, deliver it by its id, and then read it back, because the delivery
// call does not touch the caller's copy. What was settled is judged from the receipts, the linked
// document and the count of cod_settlement events. init() gives each test and data row its own
// store.
class TstDeliveryDispatches : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Stores an untaxed, unpaid invoice that a dispatch can link to. A failed save only logs a
    // warning, and the document is returned all the same.
    FinancialDocument invoice(double total)
    {
        FinancialDocument doc;
        doc.id = VaultCore::newUuid();
        doc.local_uuid = doc.id;
        doc.tenant_id = "t1";
        doc.doc_type = "invoice";
        doc.doc_number = db().nextDocumentNumber("t1", "invoice");
        doc.status = "unpaid";
        doc.subtotal = total;
        doc.grand_total = total;
        if (!db().saveDocument(doc, false))
            qWarning("the invoice was not stored");
        return doc;
    }
    // Reads the record as it is stored now. An id that is not in the list gives a default order.
    DeliveryDispatchOrder stored(const QString& id)
    {
        for (const DeliveryDispatchOrder& d : db().getDeliveryDispatches("t1"))
            if (d.id == id)
                return d;
        return DeliveryDispatchOrder();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void numbersCodesAndUpsertInPlace()
    {
        // A name without an address is enough here, and an address without a name is enough for
        // the next one. Only when both are blank is the dispatch refused, as refusals() shows.
        DeliveryDispatchOrder first = dispatchFor("Achieng", "", 0);
        QVERIFY(db().upsertDeliveryDispatch("", first));
        QCOMPARE(first.dispatch_number, QStringLiteral("DSP-0001"));
        QCOMPARE(first.tenant_id, QStringLiteral("t1"));
        QCOMPARE(first.currency, QStringLiteral("KES"));
        QCOMPARE(first.status, QStringLiteral("pending"));
        const int code = first.recipient_otp.toInt();
        // A generated code has four digits and never a leading zero.
        QVERIFY2(code >= 1000 && code <= 9999, qPrintable(first.recipient_otp));
        // The code is derived from the id and not drawn at random, so it can be worked out again
        // later.
        QCOMPARE(first.recipient_otp, DeliveryDispatchOrder::deliveryCodeFor(first.id));

        DeliveryDispatchOrder given = dispatchFor("", "Kilimani, Argwings Kodhek Rd", 0);
        // A given number is kept and also moves the series on: the next dispatch gets DSP-0501,
        // not DSP-0002 or DSP-0003.
        given.dispatch_number = "DSP-0500";
        // A given code is kept as text, leading zeros included, though it lies outside the
        // generated range.
        given.recipient_otp = "0042";
        QVERIFY(db().upsertDeliveryDispatch("t1", given));
        QCOMPARE(given.dispatch_number, QStringLiteral("DSP-0500"));
        QCOMPARE(given.recipient_otp, QStringLiteral("0042"));
        DeliveryDispatchOrder third = dispatchFor("Otieno", "Ngong Rd", 0);
        QVERIFY(db().upsertDeliveryDispatch("t1", third));
        QCOMPARE(third.dispatch_number, QStringLiteral("DSP-0501"));

        // The same id replaces the stored record where it stands, keeping a given creation time.
        DeliveryDispatchOrder changed = first;
        changed.customer_name = "Achieng Odhiambo";
        changed.created_at = "2026-01-01T00:00:00.000Z";
        // An emptied code is derived again from the same id, so the recipient's code stays the one
        // first issued.
        changed.recipient_otp.clear();
        QVERIFY(db().upsertDeliveryDispatch("t1", changed));
        const std::vector<DeliveryDispatchOrder> list = db().getDeliveryDispatches("t1");
        QCOMPARE(list.size(), std::size_t(3));
        // The list is newest first, so index 2 is the oldest record. It is still there after the
        // replacement, and the size stays 3.
        QCOMPARE(list[2].id, first.id);
        QCOMPARE(list[2].customer_name, QStringLiteral("Achieng Odhiambo"));
        QCOMPARE(list[2].created_at, QStringLiteral("2026-01-01T00:00:00.000Z"));
        QCOMPARE(list[2].recipient_otp, first.recipient_otp);
    }

    void refusals()
    {
        // Names and addresses made of spaces count as empty, and the amount of 100 does not make
        // up for them.
        DeliveryDispatchOrder blank = dispatchFor("  ", " ", 100);
        QVERIFY(!db().upsertDeliveryDispatch("t1", blank));
        QVERIFY(blank.id.isEmpty());
        QVERIFY(db().getDeliveryDispatches("t1").empty());
        QVERIFY(!db().markDeliveryDeliveredAndSettleCod("t1", "nope", "Cash", "", nullptr));
        // Nothing was written by the two refused calls, not even an empty list.
        QVERIFY(db().getSecret("delivery_dispatches_t1").isEmpty());
    }

    void prepaidAndRepeatedSettlement_data()
    {
        QTest::addColumn<double>("cod");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("receipts");
        QTest::addColumn<QString>("storedMethod");
        // An amount of 0.005 is treated as nothing to collect: the order is delivered and the
        // method is stored, but no receipt or event arises and cod_collected stays false.
        QTest::newRow("COD 0.005 is prepaid") << 0.005 << "M-Pesa" << 0 << "M-Pesa";
        // A method of spaces is replaced with "Cash" before it is stored.
        QTest::newRow("COD into a receipt, empty method is cash") << 1200.0 << "  " << 1 << "Cash";
    }
    void prepaidAndRepeatedSettlement()
    {
        QFETCH(double, cod);
        QFETCH(QString, method);
        QFETCH(int, receipts);
        QFETCH(QString, storedMethod);
        DeliveryDispatchOrder order = dispatchFor("Wanjiru", "Westlands", cod);
        QVERIFY(db().upsertDeliveryDispatch("t1", order));
        FinancialDocument doc;
        QVERIFY(db().markDeliveryDeliveredAndSettleCod("t1", order.id, method, "", &doc));
        // The delivery worked on the stored record, so order is out of date from here on and the
        // checks use a new copy.
        DeliveryDispatchOrder back = stored(order.id);
        QCOMPARE(back.status, QStringLiteral("delivered"));
        QCOMPARE(back.delivered_at, QStringLiteral("2026-03-15T09:00:00.000Z"));
        QCOMPARE(back.payment_method, storedMethod);
        // The flag follows the money and not the delivery: a prepaid order is delivered but has
        // collected nothing.
        QCOMPARE(back.cod_collected, receipts == 1);
        QCOMPARE(eventsOf(db(), "cod_settlement"), receipts);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), receipts);
        if (receipts) {
            QCOMPARE(doc.doc_type, QStringLiteral("receipt"));
            QCOMPARE(doc.status, QStringLiteral("paid"));
            QCOMPARE(doc.grand_total, cod);
            QCOMPARE(doc.tax_total, 0.0);
            QCOMPARE(doc.line_items.size(), 1);
            QCOMPARE(doc.line_items[0].name, QStringLiteral("COD Delivery Order (DSP-0001)"));
            QCOMPARE(doc.line_items[0].unit, QStringLiteral("order"));
            QCOMPARE(doc.line_items[0].tax_rate, 0.0);
            QCOMPARE(doc.notes, QStringLiteral("Cash-on-Delivery Settlement (DSP-0001 • Rider: Juma)"));
            // With no document linked beforehand, the dispatch is linked to the receipt the
            // settlement made.
            QCOMPARE(back.doc_id, doc.id);
            QCOMPARE(back.doc_number, doc.doc_number);
        } else {
            QVERIFY(doc.doc_number.isEmpty());
        }

        // A second delivery re-stamps and posts nothing.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(11, 30), Qt::UTC));
        // A fresh document is passed, so that a filled number could only come from the second
        // call.
        FinancialDocument again;
        QVERIFY(db().markDeliveryDeliveredAndSettleCod("t1", order.id, "Bank Transfer", "", &again));
        QVERIFY(again.doc_number.isEmpty());
        back = stored(order.id);
        QCOMPARE(back.delivered_at, QStringLiteral("2026-03-15T11:30:00.000Z"));
        QCOMPARE(back.payment_method, QStringLiteral("Bank Transfer"));
        // The counts are those after the first delivery: the later time and method are taken over,
        // but the money is not posted again.
        QCOMPARE(eventsOf(db(), "cod_settlement"), receipts);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), receipts);
    }

    void linkedInvoice_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paid");
        // Only what is still owed is paid: 1000 collected against 800 is held to 800, and the
        // invoice is fully paid.
        QTest::newRow("balance below the COD amount") << 800.0 << "paid" << 800.0;
        // The whole 1000 goes to the invoice, which leaves 4000 of 5000 open, so it becomes
        // partial.
        QTest::newRow("balance above it") << 5000.0 << "partial" << 1000.0;
    }
    void linkedInvoice()
    {
        QFETCH(double, total);
        QFETCH(QString, status);
        QFETCH(double, paid);
        const FinancialDocument inv = invoice(total);
        DeliveryDispatchOrder order = dispatchFor("Kamau", "Karen", 1000);
        order.doc_id = inv.id;
        order.doc_number = inv.doc_number;
        QVERIFY(db().upsertDeliveryDispatch("t1", order));
        FinancialDocument doc;
        QVERIFY(db().markDeliveryDeliveredAndSettleCod("t1", order.id, "M-Pesa", "QK12AB", &doc));
        // The document handed back is the linked invoice itself, and no separate receipt is made
        // for the same money.
        QCOMPARE(doc.id, inv.id);
        QCOMPARE(doc.status, status);
        QCOMPARE(amountPaid(doc), paid);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), 0);
        QCOMPARE(stored(order.id).doc_id, inv.id);
        QVERIFY(stored(order.id).cod_collected);
    }

    // A settlement that cannot be posted leaves the dispatch as it was and says so.
    void failedSettlementChangesNothing()
    {
        FinancialDocument voided = invoice(900);
        voided.status = "void";
        QVERIFY(db().saveDocument(voided, false));
        // Two links that cannot take a payment: a voided invoice, and an id that no document has.
        for (const QString& link : {voided.id, QStringLiteral("gone")}) {
            DeliveryDispatchOrder order = dispatchFor("Kamau", "Karen", 500);
            order.doc_id = link;
            QVERIFY(db().upsertDeliveryDispatch("t1", order));
            // The whole stored text is compared, so a change to any field of any dispatch would
            // show, not only one of the status.
            const QByteArray before = db().getSecret("delivery_dispatches_t1").toUtf8();
            // Created after the upsert, so the signal of that write is not counted and only the
            // failed delivery is watched.
            QSignalSpy changed(&db(), &VaultCore::dataChanged);
            FinancialDocument doc;
            QVERIFY(!db().markDeliveryDeliveredAndSettleCod("t1", order.id, "Cash", "", &doc));
            QCOMPARE(db().getSecret("delivery_dispatches_t1").toUtf8(), before);
            QCOMPARE(stored(order.id).status, QStringLiteral("pending"));
            QVERIFY(doc.id.isEmpty());
            QCOMPARE(changed.size(), 0);
            // Both rounds share one store, so this counts the events of all attempts so far.
            QCOMPARE(eventsOf(db(), "cod_settlement"), 0);
        }
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDeliveryDispatches)
#include "tst_deliverydispatches.moc"
