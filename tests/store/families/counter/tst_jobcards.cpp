// Service job cards: numbering, the upsert that replaces a card in place, parts out of stock
// through the audited adjustment, and billing once as a receipt or, on credit, an invoice.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/ServiceJobCard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the customer, the asset and the plate. Job number, tenant, currency and status are
// left alone, so a test that reads them after a save sees what the store filled in.
ServiceJobCard cardFor(const QString& customer, const QString& asset)
{
    ServiceJobCard card;
    card.customer_name = customer;
    card.asset_description = asset;
    card.serial_or_plate = QStringLiteral("KDM 110A");
    return card;
}

// An empty item id makes a part that belongs to no stock item and can be billed without any
// inventory set up. With an id, the name simply repeats it, and the item need not exist.
DocumentLineItem jobPart(const QString& itemId, double qty, double price, double taxRate = 16)
{
    DocumentLineItem part;
    part.item_id = itemId;
    part.name = itemId.isEmpty() ? QStringLiteral("Brake fluid") : itemId;
    part.quantity = qty;
    part.unit_price = price;
    part.tax_rate = taxRate;
    return part;
}

} // namespace

// QtTest runs init and cleanup around every test function and every data row, so each row starts
// with a new store. That is why the expected numbers can be fixed texts such as JOB-0001, whatever
// ran before.
class TstJobCards : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init and cleanup, because the fixture behind it is gone outside a test.
    VaultCore& db() { return t->store(); }

    // Labour 1,500 and two parts at 1,000 with 16 % tax: 3,820.
    ServiceJobCard billable(double deposit)
    {
        // The labour carries no tax, so the sum is 1,500 + 2,000 = 3,500 before tax, plus 16 % of
        // the 2,000 = 320. The part has no item id, which keeps stock out of the billing tests.
        // The save writes the job number into this same object, and callers use its id to bill it.
        ServiceJobCard card = cardFor("Kamau", "Toyota Prado");
        card.labour_charge = 1500;
        card.deposit_paid = deposit;
        card.parts_used = {jobPart(QString(), 2, 1000)};
        // QVERIFY returns without a value on failure and so cannot be used in a function that
        // returns a card. A failed save is only logged here, and the billing call in the test then
        // fails on the absent card.
        if (!db().upsertServiceJobCard("t1", card, false))
            qWarning("the card was not stored");
        return card;
    }

private slots:
    void init()
    {
        // The time is fixed so that stamps written by the store can be compared as exact texts.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void numbersAndUpsertInPlace()
    {
        ServiceJobCard first = cardFor("Kamau", "Laptop");
        // Attached before the first save, and counted before the second, so the expected count of
        // 1 belongs to that one save.
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        // An empty tenant id stands for the tenant that init opened, as the tenant_id check below
        // shows.
        QVERIFY(db().upsertServiceJobCard("", first, false));
        QCOMPARE(first.job_number, QStringLiteral("JOB-0001"));
        QCOMPARE(first.tenant_id, QStringLiteral("t1"));
        QCOMPARE(first.currency, QStringLiteral("KES"));
        QCOMPARE(first.status, QStringLiteral("received"));
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed[0][0].toString(), QStringLiteral("Saved Job Card JOB-0001"));
        ServiceJobCard card;
        // One card exists already, so ten more end at the eleventh number. The run crosses from
        // JOB-0009 to JOB-0010, which shows that the number goes on counting and stays padded to
        // four digits.
        for (int i = 0; i < 10; ++i) {
            card = cardFor("Wanjiku", "Phone");
            QVERIFY(db().upsertServiceJobCard("t1", card, false));
        }
        QCOMPARE(card.job_number, QStringLiteral("JOB-0011"));

        // The stored card is replaced whole and keeps its place; its update time is renewed.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 16), QTime(10, 0), Qt::UTC));
        ServiceJobCard changed = cardFor("Kamau Njoroge", "Laptop HP");
        // The id ties this new object to the stored card: with it the list stays at 11 cards
        // instead of growing to 12.
        changed.id = first.id;
        changed.job_number = "JOB-0001";
        // Deliberately differs from the day of the first save. The stored card must show this
        // value, so created_at comes from the caller, while updated_at comes from the clock that
        // was just moved on a day.
        changed.created_at = "2026-01-01T00:00:00.000Z";
        changed.status = "ready";
        changed.parts_used = {jobPart(QString(), 1, 300)};
        QVERIFY(db().upsertServiceJobCard("t1", changed, false));
        const std::vector<ServiceJobCard> list = db().getServiceJobCards("t1");
        QCOMPARE(list.size(), std::size_t(11));
        // The list runs from newest to oldest, so the first card saved is last after ten later
        // ones. Finding the changed card still there proves that a replacement does not move it to
        // the front.
        const ServiceJobCard& back = list.back();
        QCOMPARE(back.id, first.id);
        QCOMPARE(back.customer_name, QStringLiteral("Kamau Njoroge"));
        QCOMPARE(back.status, QStringLiteral("ready"));
        QCOMPARE(back.parts_used.size(), 1);
        QCOMPARE(back.created_at, QStringLiteral("2026-01-01T00:00:00.000Z"));
        QCOMPARE(back.updated_at, QStringLiteral("2026-03-16T10:00:00.000Z"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("asset");
        // Raw text put in place of the tenant's card list before the attempt; empty means that
        // nothing is stored.
        QTest::addColumn<QString>("stored");
        QTest::newRow("blank customer") << " " << "Laptop" << "";
        QTest::newRow("blank asset") << "Kamau" << "  " << "";
        // This is valid JSON but an object, not a list. The save has to refuse it, since writing a
        // new list would destroy whatever the text held.
        QTest::newRow("unreadable cards") << "Kamau" << "Laptop" << "{\"not\":\"a list\"}";
    }
    void refusals()
    {
        QFETCH(QString, customer);
        QFETCH(QString, asset);
        QFETCH(QString, stored);
        // The part asked for is really in stock, so a refusal that came after the stock move would
        // show as 1 instead of 2.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "i1", "Screen", 2, 100), false));
        if (!stored.isEmpty())
            QVERIFY(db().setSecret("service_job_cards_t1", stored));
        ServiceJobCard card = cardFor(customer, asset);
        card.parts_used = {jobPart("i1", 1, 100)};
        QVERIFY(!db().upsertServiceJobCard("t1", card, true));
        QVERIFY(card.job_number.isEmpty());
        // The full name is needed because the local text called stored hides the helper function
        // of the same name.
        QCOMPARE(zuvenika::test::stored(db(), "i1").stock_qty, 2.0);
        // In the rows without stored text this compares with an empty string, so it also proves
        // that the refused save created no list.
        QCOMPARE(db().getSecret("service_job_cards_t1"), stored);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
    }

    void partsLeaveStock()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "i1", "Screen", 2, 100), false));
        InventoryItem loose = makeItem("t1", "u1", "Grease", 5, 50);
        loose.track_inventory = false;
        QVERIFY(db().upsertInventoryItem(loose, false));
        ServiceJobCard card = cardFor("Kamau", "Phone");
        // Four cases in one save: 3 wanted with 2 in stock, an item whose stock is not tracked, a
        // part without an id, and an id that no item has. None of them stops the card from being
        // saved.
        card.parts_used = {jobPart("i1", 3, 100), jobPart("u1", 1, 50), jobPart(QString(), 1, 20), jobPart("gone", 1, 5)};
        QVERIFY(db().upsertServiceJobCard("t1", card, true));
        // Stock ends at 0, not at -1: a shortage takes what is there. Only this part writes an
        // adjustment, hence the single event below.
        QCOMPARE(stored(db(), "i1").stock_qty, 0.0);
        QCOMPARE(stored(db(), "u1").stock_qty, 5.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        // A later save of the same card without taking parts moves nothing.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "i1", "Screen", 2, 100), false));
        // The stock was put back to 2 first, because at 0 a second taking of parts would leave no
        // trace.
        QVERIFY(db().upsertServiceJobCard("t1", card, false));
        QCOMPARE(stored(db(), "i1").stock_qty, 2.0);
    }

    void billing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("storedMethod");
        QTest::addColumn<double>("amountPaid"); // in the metadata; negative: none
        // A receipt counts as paid in full whatever the deposit was, and it carries no
        // amount_paid.
        QTest::newRow("cash") << "Cash" << 5000.0 << "receipt" << "paid" << "Cash" << -1.0;
        // The deposit of 5,000 is cut to the total, so amount_paid is 3,820. The document stays an
        // invoice although nothing is left to pay.
        QTest::newRow("on credit, any case, deposit covering it")
            << "oN cReDiT" << 5000.0 << "invoice" << "paid" << "oN cReDiT" << 3820.0;
        QTest::newRow("on credit with part of it paid") << "Credit" << 1000.0 << "invoice" << "partial" << "Credit" << 1000.0;
        QTest::newRow("on credit without deposit") << "On Credit" << 0.0 << "invoice" << "unpaid" << "On Credit" << -1.0;
        // The method is compared before its spaces are removed, so this one does not count as
        // credit, yet it is stored trimmed. Changing that order would turn the receipt into an
        // invoice.
        QTest::newRow("spaced credit is no credit") << " Credit " << 0.0 << "receipt" << "paid" << "Credit" << -1.0;
        QTest::newRow("no method is cash") << "" << 0.0 << "receipt" << "paid" << "Cash" << -1.0;
    }
    void billing()
    {
        QFETCH(QString, method);
        QFETCH(double, deposit);
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, storedMethod);
        QFETCH(double, amountPaid);
        const ServiceJobCard card = billable(deposit);
        FinancialDocument doc;
        QVERIFY(db().completeServiceJobCardInvoice("", card.id, method, &doc));
        QCOMPARE(doc.doc_type, type);
        QCOMPARE(doc.status, status);
        QCOMPARE(doc.payment_method, storedMethod);
        QCOMPARE(doc.subtotal, 3500.0);
        QCOMPARE(doc.tax_total, 320.0);
        QCOMPARE(doc.grand_total, 3820.0);
        // Labour comes first as a line of its own, followed by the one parts line, so index 0
        // below is the labour.
        QCOMPARE(doc.line_items.size(), 2);
        QCOMPARE(doc.line_items[0].name, QStringLiteral("Workshop / Service Labour — Toyota Prado (JOB-0001)"));
        QCOMPARE(doc.line_items[0].unit, QStringLiteral("service"));
        QCOMPARE(doc.line_items[0].tax_rate, 0.0);
        QCOMPARE(doc.notes, QStringLiteral("Service / Repair Job Card JOB-0001 — Toyota Prado (KDM 110A)"));
        const QJsonObject meta = QJsonDocument::fromJson(doc.metadata.toUtf8()).object();
        // Empty or unreadable metadata also parses to an empty object, so a document without
        // metadata passes this check in the rows marked with -1.
        QCOMPARE(meta.isEmpty(), amountPaid < 0);
        if (amountPaid >= 0) {
            QCOMPARE(meta.value("amount_paid").toDouble(), amountPaid);
            QCOMPARE(meta.value("job_number").toString(), QStringLiteral("JOB-0001"));
        }
        QCOMPARE(db().getDocuments("t1", type).size(), 1);
        const ServiceJobCard back = db().getServiceJobCards("t1")[0];
        QCOMPARE(back.status, QStringLiteral("collected"));
        QCOMPARE(back.invoice_doc_number, doc.doc_number);

        // A job is billed once.
        FinancialDocument again;
        // The card now has a document number and the status collected. The refusal must leave the
        // output document untouched, and the count below takes in receipts and invoices alike, so
        // a second document of either type would show.
        QVERIFY(!db().completeServiceJobCardInvoice("t1", card.id, "Cash", &again));
        QVERIFY(again.doc_number.isEmpty());
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void billingRefusals()
    {
        ServiceJobCard small = cardFor("Kamau", "Phone");
        small.labour_charge = 0.005;
        QVERIFY(db().upsertServiceJobCard("t1", small, false));
        QVERIFY(!db().completeServiceJobCardInvoice("t1", "no-such-card", "Cash", nullptr));

        // The document and the card commit together.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QVERIFY(!db().completeServiceJobCardInvoice("t1", small.id, "Cash", nullptr));
        // Read again from the store, because the local object only holds what its own save left in
        // it.
        const ServiceJobCard still = db().getServiceJobCards("t1")[0];
        QCOMPARE(still.status, QStringLiteral("received"));
        QVERIFY(still.invoice_doc_number.isEmpty());
    }

    // Labour of 0.005 is too small for a line, so only the part is billed and the subtotal is
    // exactly 100. The part is untaxed to keep the sum plain.
    void noLabourLineBelowACent()
    {
        ServiceJobCard card = cardFor("Kamau", "Phone");
        card.labour_charge = 0.005;
        card.parts_used = {jobPart(QString(), 1, 100, 0)};
        QVERIFY(db().upsertServiceJobCard("t1", card, false));
        FinancialDocument doc;
        QVERIFY(db().completeServiceJobCardInvoice("t1", card.id, "Cash", &doc));
        QCOMPARE(doc.line_items.size(), 1);
        QCOMPARE(doc.subtotal, 100.0);
        // Without a labour line no item names the job, so the notes are what still link the
        // document to the card.
        QVERIFY(doc.notes.contains("JOB-0001"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstJobCards)
#include "tst_jobcards.moc"
