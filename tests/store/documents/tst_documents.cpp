// Documents: numbering, saving and reading back, the line form, encryption, tenant isolation,
// the list of totals, the metadata replacement, the cloud's own metadata and unique numbers on
// stores that already hold repeats.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "store/documents/FinancialDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <mutex>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only the id, tenant, type and number; the other fields keep the struct's defaults. In
// particular created_at and local_uuid are left as they are, so tests that depend on either must
// set it before saving.
FinancialDocument makeDoc(const QString& tenant, const QString& type, const QString& number)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = tenant;
    d.doc_type = type;
    d.doc_number = number;
    return d;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and runs init() and cleanup()
// around each data row, not just around each function. Tests therefore start on an empty store of
// their own, except the rows of firstNumberOfEachType. The clock is pinned once for the whole
// class, so a test that moves it has to put it back itself.
class TstDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Saves a document of the type under the number the store offers, like the documents page.
    QString saveNext(const QString& tenant, const QString& type)
    {
        // The number is asked for and used at once. The `true` passed to saveDocument also queues
        // the document in the outbox, while saves with `false` leave the queue alone.
        FinancialDocument d = makeDoc(tenant, type, t->store().nextDocumentNumber(tenant, type));
        QString error;
        if (!t->store().saveDocument(d, true, &error))
            qWarning() << error;
        return d.doc_number;
    }

private slots:
    // The pinned month is what puts 202603 into the expected numbers below, and 09:00 is the
    // cut-off time used by the period test.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC)); }
    // The fixed time is set through static calls, so it would outlive this object if it were not
    // cleared.
    void cleanupTestCase() { Clock::clearFixedNow(); }
    void init()
    {
        // The rows of the numbering table share one store, each under a tenant of its own.
        if (t && QByteArray(QTest::currentTestFunction()) == "firstNumberOfEachType")
            return;
        // The new store is built before the assignment destroys an old one. That matters after the
        // numbering table, whose shared store is still held when the next function starts.
        t = std::make_unique<TempStore>();
        // A failed check in init() makes Qt Test skip the test function, so no test body runs
        // against a store that did not open.
        QVERIFY(t->open());
    }
    void cleanup()
    {
        // Has to name the same function as init(). Resetting here between rows would leave the
        // shared store gone, and init() would quietly build a new one for each row.
        if (QByteArray(QTest::currentTestFunction()) != "firstNumberOfEachType")
            t.reset();
    }

    void firstNumberOfEachType_data()
    {
        // Expected numbers are a prefix chosen by type, the year and month of the pinned clock,
        // and a count padded to four digits: a receipt in March 2026 starts at RCP-202603-0001.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("receipt") << "receipt" << "RCP-202603-0001";
        QTest::newRow("invoice") << "invoice" << "INV-202603-0001";
        QTest::newRow("proforma") << "proforma_invoice" << "PRF-202603-0001";
        QTest::newRow("voucher") << "payment_voucher" << "PV-202603-0001";
        QTest::newRow("purchase order") << "purchase_order" << "LPO-202603-0001";
        QTest::newRow("quote") << "quote" << "QUO-202603-0001";
        QTest::newRow("delivery") << "delivery_note" << "DLV-202603-0001";
        QTest::newRow("grn") << "grn" << "GRN-202603-0001";
        QTest::newRow("credit") << "credit_note" << "CRN-202603-0001";
        QTest::newRow("debit") << "debit_note" << "DBN-202603-0001";
        QTest::newRow("statement") << "financial_statement" << "FIN-202603-0001";
        // A type without a prefix of its own falls back to INV. The next row shows that types are
        // matched case-sensitively: "Receipt" is not "receipt" and gets the fallback too.
        QTest::newRow("unknown type") << "layaway" << "INV-202603-0001";
        QTest::newRow("capitalised type") << "Receipt" << "INV-202603-0001";
    }
    void firstNumberOfEachType()
    {
        QFETCH(QString, type);
        QFETCH(QString, expected);
        // Another tenant's and another type's documents do not count.
        const QString tenant = QStringLiteral("t-") + QTest::currentDataTag();
        // Both saves are noise that must not move the count. If tenants or types shared one, the
        // expected 0001 would come out as 0002 or higher.
        saveNext(tenant + "-other", type);
        // The second type has to differ from the one under test, so the quote row saves an invoice
        // while the others save a quote.
        saveNext(tenant, type == "quote" ? "invoice" : "quote");
        QCOMPARE(t->store().nextDocumentNumber(tenant, type), expected);
    }

    void eachTypeCountsOnItsOwnAndNumbersNeverRepeat()
    {
        // The steps build on each other in one store: each expected number depends on the saves,
        // deletions and clock changes before it, so moving or removing a step shifts the ones
        // after it.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0001"));
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0002"));
        QCOMPARE(saveNext("t1", "invoice"), QStringLiteral("INV-202603-0001"));
        // The invoice saved just before holds the very same number. Both are accepted because a
        // number has to be unique only within one tenant and one type.
        QCOMPARE(saveNext("t1", "layaway"), QStringLiteral("INV-202603-0001")); // its own count, INV prefix

        // Deleting documents never brings an old number back.
        RawSqlite(t->dbPath()).exec("DELETE FROM documents WHERE doc_type = 'receipt';");
        // Both receipts are gone from the table at this point, so a count taken from the remaining
        // rows would offer 0001 again.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0003"));

        // A document that arrived from elsewhere holds the next number: it is skipped.
        QVERIFY(t->store().saveDocument(makeDoc("t1", "receipt", "RCP-202603-0004"), false));
        // The count stood at 3, so 0004 would be next, but the document saved above with that
        // number pushes the offer on to 0005.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0005"));
        // One with a higher number moves the count past it.
        QVERIFY(t->store().saveDocument(makeDoc("t1", "receipt", "RCP-202602-0042"), false));
        // The month inside the number plays no part: 0042 was issued under 202602, yet the next
        // number is 43 under the current 202603.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0043"));

        // The count does not restart with the month.
        Clock::setFixedNow(QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC));
        // Only the middle part follows the clock. 43 was the last count used in March, so April
        // opens with 44 rather than 0001.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202604-0044"));
        // init() does not pin the clock, so without this line the later tests would run in April
        // and their 202603 numbers would not match.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));

        // A repeated number is refused by the store, never stored twice.
        QString error;
        // makeDoc gives a new id, so this is a second document and not a later save of the first;
        // only the number, issued earlier in this test, can clash.
        QVERIFY(!t->store().saveDocument(makeDoc("t1", "receipt", "RCP-202603-0005"), true, &error));
        // The message has to name the number, so that whoever reads it can tell which document was
        // refused.
        QVERIFY2(error.contains("RCP-202603-0005"), qPrintable(error));
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM documents WHERE doc_number = 'RCP-202603-0005'").toInt(), 1);
    }

    void countGoesPastFourDigits()
    {
        // A store from before the counter: the count starts from what is stored.
        {
            // The inner scope closes this second connection before the store is used again.
            RawSqlite raw(t->dbPath());
            // The recursive query yields 9999 invoices, d1 to d9999, numbered OLD-1 to OLD-9999.
            // Written straight into the table, they pass the store by, so it has issued no number
            // for them when the first one is asked for.
            QVERIFY(raw.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                             "INSERT INTO documents(id, tenant_id, doc_type, doc_number, created_at, updated_at) "
                             "SELECT 'd' || i, 't1', 'invoice', 'OLD-' || i, 'x', 'x' FROM n;"));
        }
        // With 9999 invoices stored the next count is 10000. Four digits are a minimum width: the
        // number grows to five instead of being cut or starting over.
        QCOMPARE(saveNext("t1", "invoice"), QStringLiteral("INV-202603-10000"));
        QCOMPARE(saveNext("t1", "invoice"), QStringLiteral("INV-202603-10001"));
    }

    void savesAndReadsBackEncrypted()
    {
        VaultCore& db = t->store();
        FinancialDocument d = makeDoc("t1", "invoice", "INV-202603-0001");
        d.status = "unpaid";
        // These totals are given by hand and agree with the first line below: 2 x 100 less 10% is
        // 180, 16% tax on that is 28.8, together 208.8.
        d.subtotal = 180;
        d.tax_total = 28.8;
        d.grand_total = 208.8;
        d.customer_name = "Wanjiru Confidential";
        d.customer_phone = "0712000111";
        d.customer_email = "wanjiru@example.test";
        d.notes = "Deliver behind the kiosk";
        d.metadata = R"({"lpo":"Secret LPO 77"})";
        DocumentLineItem line;
        line.item_id = "item-1";
        line.name = "Maize flour 2kg";
        line.quantity = 2;
        line.unit_price = 100;
        line.discount_percent = 10;
        line.tax_rate = 16;
        line.serial_numbers = {"SN-1"};
        line.warranty_months = 6;
        // The second line is left at its defaults, to show what the store writes and reads back
        // for a line nobody filled in.
        d.line_items = {line, DocumentLineItem()};

        // The spies must exist before the save, since they record only signals emitted after they
        // are attached.
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QSignalSpy committed(&db, &VaultCore::vaultCommitted);
        QVERIFY(db.saveDocument(d, true));
        QCOMPARE(changed.count(), 1);
        // value(0) on an empty spy gives an empty list, so a missing signal fails this comparison
        // instead of reading out of range.
        QCOMPARE(committed.value(0).value(0).toString(), QStringLiteral("Saved INV-202603-0001"));

        const QList<FinancialDocument> docs = db.getDocuments("t1", "invoice");
        QCOMPARE(docs.size(), 1);
        const FinancialDocument& r = docs[0];
        QCOMPARE(r.customer_name, d.customer_name);
        QCOMPARE(r.customer_email, d.customer_email);
        QCOMPARE(r.notes, d.notes);
        QCOMPARE(r.metadata, d.metadata);
        // No local uuid was set before saving, so the document's own id stands in for it. The
        // creation time, also left unset, is filled in likewise.
        QCOMPARE(r.local_uuid, d.id);
        QVERIFY(!r.created_at.isEmpty());
        QCOMPARE(r.line_items.size(), 2);
        QCOMPARE(r.line_items[0].name, line.name);
        QCOMPARE(r.line_items[0].serial_numbers, line.serial_numbers);
        QCOMPARE(r.line_items[0].warranty_months, 6);
        // The reader takes a missing tax rate as 0, as the older-forms table below shows, so 16
        // can only come back if the default was written into the stored line.
        QCOMPARE(r.line_items[1].tax_rate, 16.0); // written by the line's own default

        // The stored line form carries the derived amounts.
        const QJsonObject stored = documentLineToJson(line);
        // Worked through for this line: 2 x 100 is 200, the 10% discount is 20, which leaves 180;
        // 16% of 180 is 28.8, and the total is 208.8. The subtotal is thus after discount and
        // before tax. A missing key would read as 0 and fail.
        QCOMPARE(stored.value("subtotal").toDouble(), 180.0);
        QCOMPARE(stored.value("discount_amount").toDouble(), 20.0);
        QCOMPARE(stored.value("tax_amount").toDouble(), 28.8);
        QCOMPARE(stored.value("total").toDouble(), 208.8);
        const QJsonObject bare = documentLineToJson(DocumentLineItem());
        // Optional keys are left out when they have no value, not written as empty strings or
        // zeros.
        for (const char* key : {"item_id", "variant_id", "serial_numbers", "warranty_months", "warranty_expires_at"})
            QVERIFY2(!bare.contains(key), key);

        const auto outbox = db.getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 1);
        QCOMPARE(outbox[0].operation, QStringLiteral("upsert"));
        // The payload comes back from getOutboxEntries as readable JSON, although the queued copy
        // must not be readable in the store's files, as the scan at the end checks.
        const QJsonObject payload = QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object();
        QCOMPARE(payload.value("customer_email").toString(), d.customer_email);
        QCOMPARE(payload.value("line_items").toArray().size(), 2);
        // A queued save leaves the metadata out. It travels in the entry that
        // updateDocumentMetadata queues, see metadataReplacementQueuesAnUpdate.
        QVERIFY(!payload.contains("metadata"));

        // The payload queued above carries the lines too, so this scan of the data directory
        // covers the outbox copy as well as the documents table.
        for (const QByteArray& needle : {QByteArray("Wanjiru Confidential"), QByteArray("behind the kiosk"),
                                        QByteArray("Secret LPO 77"), QByteArray("Maize flour")})
            QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), needle), needle.constData());
    }

    void readingLinesAcceptsOlderForms_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("tax");
        // Lines may carry "description" and "price" in place of "name" and "unit_price". A tax
        // rate that is absent reads as 0, not as the 16 of a freshly made line.
        QTest::newRow("description and price") << R"({"description":"Soap","quantity":3,"price":50})" << "Soap" << 3.0
                                               << 50.0 << 0.0;
        QTest::newRow("qty wins over quantity") << R"({"name":"A","qty":2,"quantity":9,"tax_rate":8})" << "A" << 2.0
                                                << 0.0 << 8.0;
        // A string is not converted to a number: "2" counts as no quantity and gives the default
        // of 1. A line without any name is called "Item".
        QTest::newRow("qty of the wrong type") << R"({"qty":"2"})" << "Item" << 1.0 << 0.0 << 0.0;
        QTest::newRow("not an object") << "[1]" << "Item" << 1.0 << 0.0 << 0.0;
    }
    void readingLinesAcceptsOlderForms()
    {
        QFETCH(QString, json);
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
        // For the "[1]" row object() returns an empty object, because the JSON is an array, so
        // that row checks the defaults of all four fields.
        const DocumentLineItem l = documentLineFromJson(doc.object());
        QTEST(l.name, "name");
        QTEST(l.quantity, "qty");
        QTEST(l.unit_price, "price");
        QTEST(l.tax_rate, "tax");
    }

    void malformedStoredLinesReadAsNone()
    {
        FinancialDocument d = makeDoc("t1", "quote", "QUO-1");
        QVERIFY(t->store().saveDocument(d, false));
        // The text is sealed for this document by the store's own vault, so the value is a
        // properly encrypted one whose content is not JSON. That is a different case from a field
        // that does not open.
        const QString garbage = t->store().vault.encryptString("{not json", "doc:" + d.id.toUtf8());
        QVERIFY(RawSqlite(t->dbPath()).exec(QStringLiteral("UPDATE documents SET line_items_enc = '%1'").arg(garbage)));
        const auto docs = t->store().getDocuments("t1", QString());
        // Unreadable lines must not cost the document itself: it stays in the list, just without
        // lines.
        QCOMPARE(docs.size(), 1);
        QVERIFY(docs[0].line_items.isEmpty());
    }

    // The backup's reader (rows copied out, then opened on worker threads, a few batches of them)
    // gives each document exactly as the list reads it: sealed fields, texts stored before
    // fields were sealed, a field that does not open and lines that are not JSON.
    void backupReadGivesTheListsRecords_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        // An empty column name means that no row is altered; the other rows overwrite one field of
        // a single document after saving.
        QTest::newRow("as saved") << QString() << QString();
        QTest::newRow("a plain name of an older store") << "customer_name_enc" << QStringLiteral("Mama Njeri — duka");
        QTest::newRow("plain lines, not ASCII") << "line_items_enc"
                                                << QStringLiteral(R"([{"name":"Chai ☕","qty":2,"unit_price":30}])");
        // Nothing here says what such a field should read as, only that the list and the backup
        // reader agree on it.
        QTest::newRow("a name that does not open") << "customer_name_enc"
                                                   << QStringLiteral("ENC1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
        QTest::newRow("lines that are not JSON") << "line_items_enc" << QStringLiteral("{not json");
    }
    void backupReadGivesTheListsRecords()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        VaultCore& db = t->store();
        QString error;
        // The 600 saves run as one operation. A save that fails makes the lambda return false,
        // which ends the loop early, and its message reaches the check through the shared `error`.
        QVERIFY2(db.runAsOneOperation(
                     QString(),
                     [&] {
                         // The remainders mix filled and empty fields across the documents. Number
                         // 385, for example, has a phone, a note, metadata and a serial number,
                         // while 300 has a note but no phone, metadata or serial.
                         for (int i = 0; i < 600; ++i) {
                             FinancialDocument d = makeDoc("t1", "invoice", QStringLiteral("INV-%1").arg(i));
                             d.customer_name = QStringLiteral("Customer %1 — Jüri").arg(i);
                             d.customer_phone = i % 3 ? QStringLiteral("07%1").arg(i) : QString();
                             d.notes = i % 5 ? QString() : QStringLiteral("note \"%1\"\n☕").arg(i);
                             d.metadata = i % 7 ? QString() : QStringLiteral(R"({"lpo":"%1"})").arg(i);
                             DocumentLineItem line;
                             line.item_id = QStringLiteral("item-%1").arg(i % 10);
                             line.name = QStringLiteral("Unga ½ kg %1").arg(i);
                             line.quantity = 1 + i % 4;
                             line.unit_price = 19.99 + i;
                             if (i % 11 == 0)
                                 line.serial_numbers = {QStringLiteral("SN-%1").arg(i)};
                             d.line_items = {line};
                             if (!db.saveDocument(d, false, &error))
                                 return false;
                         }
                         return true;
                     },
                     &error),
                 qPrintable(error));
        // INV-300 lies in the middle of the 600, so the altered document has ordinary ones before
        // and after it.
        if (!column.isEmpty())
            QVERIFY(RawSqlite(t->dbPath())
                        .exec(QStringLiteral("UPDATE documents SET %1 = '%2' WHERE doc_number = 'INV-300'")
                                  .arg(column, stored)));

        // Flattens a document into one string, with its lines in their stored JSON form, so that
        // two whole sets can be compared at once and a difference in any field listed here shows
        // up.
        const auto text = [](const FinancialDocument& d) {
            QJsonArray lines;
            for (const DocumentLineItem& l : d.line_items)
                lines.append(documentLineToJson(l));
            return QStringList{d.id, d.tenant_id, d.doc_type, d.doc_number, d.status, d.currency,
                               QString::number(d.subtotal), QString::number(d.grand_total), d.customer_name,
                               d.customer_phone, d.customer_email, d.payment_method, d.notes,
                               QString::fromUtf8(QJsonDocument(lines).toJson()), d.created_at, d.updated_at,
                               QString::number(d.is_synced), d.local_uuid, d.metadata}
                .join(u'|');
        };
        // Keyed by id, because batches opened on several threads need not arrive in the list's
        // order.
        QHash<QString, QString> listed;
        for (const FinancialDocument& d : db.getDocuments("t1", QString()))
            listed.insert(d.id, text(d));
        QCOMPARE(listed.size(), 600);
        // The callback may run on several worker threads at once, so both the hash and the batch
        // counter are changed only while this lock is held.
        std::mutex lock;
        QHash<QString, QString> backedUp;
        qsizetype batches = 0;
        // The checks after the call read the hash and the counter without the lock. That relies on
        // every batch having been handed over by the time readDocumentsForBackup returns.
        const qint64 read = db.readDocumentsForBackup("t1", 3, [&](qsizetype, QList<FinancialDocument>&& batch) {
            const std::lock_guard<std::mutex> held(lock);
            ++batches;
            for (const FinancialDocument& d : batch)
                backedUp.insert(d.id, text(d));
        });
        QCOMPARE(read, 600);
        // With a single batch the test would say nothing about documents being split up and put
        // together again.
        QVERIFY(batches > 1);
        QCOMPARE(backedUp, listed);
    }

    void laterSaveKeepsIdentityAndRefusesAnotherTenant()
    {
        VaultCore& db = t->store();
        FinancialDocument d = makeDoc("t1", "invoice", "INV-A");
        d.created_at = "2026-01-01T00:00:00.000Z";
        d.local_uuid = "local-77";
        QVERIFY(db.saveDocument(d, false));
        // The second save has the same id, so it updates the row. The creation time and local uuid
        // of the first save win over these new values, while status and the synced flag are taken
        // over.
        d.created_at = "2026-02-02T00:00:00.000Z";
        d.local_uuid = "local-other";
        d.status = "paid";
        d.is_synced = true;
        QVERIFY(db.saveDocument(d, false));
        FinancialDocument r = db.getDocuments("t1", "invoice").value(0);
        QCOMPARE(r.created_at, QStringLiteral("2026-01-01T00:00:00.000Z"));
        QCOMPARE(r.local_uuid, QStringLiteral("local-77"));
        QCOMPARE(r.status, QStringLiteral("paid"));
        QVERIFY(r.is_synced);

        // The copy keeps the id and changes the tenant. Its number INV-A is free under t2, so the
        // refusal can come only from the id belonging to another tenant's document.
        FinancialDocument intruder = d;
        intruder.tenant_id = "t2";
        intruder.status = "void";
        QString error;
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QVERIFY(!db.saveDocument(intruder, true, &error));
        QVERIFY(!error.isEmpty());
        // A refused save leaves no trace: no change signal, no altered status, no document under
        // t2 and, although queueing was asked for, no outbox entry.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(db.getDocuments("t1", "invoice").value(0).status, QStringLiteral("paid"));
        QVERIFY(db.getDocuments("t2", QString()).isEmpty());
        QCOMPARE(db.pendingOutboxCount("t2"), 0);
    }

    void listIsNewestFirst()
    {
        VaultCore& db = t->store();
        // Saved in the order January, March, February, so neither the order of insertion nor its
        // reverse gives the expected list.
        for (const char* at : {"2026-01-02T00:00:00.000Z", "2026-03-02T00:00:00.000Z", "2026-02-02T00:00:00.000Z"}) {
            // Only the February time contains "-02-"; in the other two the 02 is the day and is
            // followed by T. One quote and two invoices result. The time doubles as the document
            // number, which keeps the numbers distinct.
            FinancialDocument d = makeDoc("t1", QString::fromLatin1(at).contains("-02-") ? "quote" : "invoice",
                                          QString::fromLatin1(at));
            d.created_at = QString::fromLatin1(at);
            QVERIFY(db.saveDocument(d, false));
        }
        const auto all = db.getDocuments("t1", QString());
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].created_at, QStringLiteral("2026-03-02T00:00:00.000Z"));
        QCOMPARE(all[2].created_at, QStringLiteral("2026-01-02T00:00:00.000Z"));
        QCOMPARE(db.getDocuments("t1", "quote").size(), 1);
    }

    // The documents of a period and the older invoices saved in it (a payment is a save): an
    // invoice made before the time is found once it is saved after it, however shortly before it
    // was made; one not saved since, and any other older document, is not.
    void createdOrPaidAfterFindsTheInvoicesPaidSince_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("found");
        // The cut-off is 09:00 on 15 March. The invoice rows step back from an hour before it to
        // the previous day and then a week, so a search limited to some window before the cut-off
        // would miss one of them.
        QTest::newRow("an invoice made after the time") << "invoice" << "2026-03-15T10:00:00.000Z"
                                                        << "2026-03-15T10:00:00.000Z" << true;
        QTest::newRow("an invoice made an hour before, paid after") << "invoice" << "2026-03-15T08:00:00.000Z"
                                                                    << "2026-03-15T10:00:00.000Z" << true;
        QTest::newRow("an invoice made the evening before, paid after")
            << "invoice" << "2026-03-14T18:00:00.000Z" << "2026-03-15T10:00:00.000Z" << true;
        QTest::newRow("an invoice made a week before, paid after") << "invoice" << "2026-03-08T08:00:00.000Z"
                                                                   << "2026-03-15T10:00:00.000Z" << true;
        QTest::newRow("an invoice made before, not saved since") << "invoice" << "2026-03-15T08:00:00.000Z"
                                                                 << "2026-03-15T08:30:00.000Z" << false;
        QTest::newRow("a receipt made before, saved after") << "receipt" << "2026-03-15T08:00:00.000Z"
                                                            << "2026-03-15T10:00:00.000Z" << false;
    }
    void createdOrPaidAfterFindsTheInvoicesPaidSince()
    {
        QFETCH(QString, type);
        QFETCH(QString, made);
        QFETCH(QString, saved);
        QFETCH(bool, found);
        VaultCore& db = t->store();
        FinancialDocument d = makeDoc("t1", type, QStringLiteral("DOC-0001"));
        d.created_at = made;
        // The store takes the time of a save from Clock, so the clock is moved to the moment the
        // row wants the document saved; created_at is given separately above.
        Clock::setFixedNow(QDateTime::fromString(saved, Qt::ISODateWithMs));
        QVERIFY(db.saveDocument(d, false));
        // Put back before the checks, because a failing check returns from the function at once
        // and would leave the clock moved for later tests.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        const QList<FinancialDocument> since = db.getDocumentsCreatedOrPaidAfter("t1", "2026-03-15T09:00:00.000Z");
        QCOMPARE(since.size(), found ? 1 : 0);
        // front() may not be called on an empty list, so the id is compared only where a document
        // is expected.
        if (found)
            QCOMPARE(since.front().id, d.id);
    }

    void totalsListTheDocumentsInOrderWithoutLinesOrCustomers()
    {
        VaultCore& db = t->store();
        // Two of one time, so that their order is getDocuments' too, not merely a sort by time.
        const char* const times[] = {"2026-02-01T08:00:00.000Z", "2026-03-01T08:00:00.000Z",
                                     "2026-03-01T08:00:00.000Z", "2026-01-01T08:00:00.000Z"};
        int n = 0;
        for (const char* at : times) {
            ++n;
            // Odd numbers become receipts and even ones credit notes. The second and third share a
            // time, so a credit note and a receipt compete for the same place in the order.
            FinancialDocument d = makeDoc("t1", n % 2 ? "receipt" : "credit_note", QStringLiteral("DOC-%1").arg(n));
            d.created_at = QString::fromLatin1(at);
            d.status = "paid";
            d.payment_method = "M-Pesa";
            d.subtotal = 100 * n;
            d.tax_total = 16 * n;
            d.discount_amt = n;
            d.grand_total = 116 * n;
            d.customer_name = "Otieno";
            d.customer_phone = "0722000333";
            d.notes = "Collected at the gate";
            // The second document goes without metadata, so the comparison below also covers an
            // empty value among filled ones.
            if (n != 2)
                d.metadata = QStringLiteral(R"({"refund_method":"Cash","n":%1})").arg(n);
            DocumentLineItem line;
            line.name = "Sugar 1kg";
            line.quantity = n;
            d.line_items = {line};
            QVERIFY(db.saveDocument(d, false));
        }
        QVERIFY(db.saveDocument(makeDoc("t2", "receipt", "OTHER-1"), false));

        const QList<FinancialDocument> full = db.getDocuments("t1", QString());
        const QList<FinancialDocument> totals = db.getDocumentTotals("t1");
        QCOMPARE(totals.size(), 4);
        QCOMPARE(full.size(), totals.size());
        // The two lists are compared position by position, so a different order fails here just as
        // a different value does.
        for (qsizetype i = 0; i < totals.size(); ++i) {
            const FinancialDocument& f = full[i];
            const FinancialDocument& r = totals[i];
            QCOMPARE(r.id, f.id);
            QCOMPARE(r.doc_number, f.doc_number);
            QCOMPARE(r.doc_type, f.doc_type);
            QCOMPARE(r.status, f.status);
            QCOMPARE(r.payment_method, f.payment_method);
            QCOMPARE(r.created_at, f.created_at);
            QCOMPARE(r.subtotal, f.subtotal);
            QCOMPARE(r.tax_total, f.tax_total);
            QCOMPARE(r.discount_amt, f.discount_amt);
            QCOMPARE(r.grand_total, f.grand_total);
            QCOMPARE(r.metadata, f.metadata);
            // The documents were saved with a line, a name, a phone and notes, so empty values
            // here mean that the totals leave them out.
            QVERIFY(r.line_items.isEmpty());
            QVERIFY(r.customer_name.isEmpty());
            QVERIFY(r.customer_phone.isEmpty());
            QVERIFY(r.notes.isEmpty());
        }
        // The fourth document has the oldest time, in January, and therefore comes last; its
        // metadata carries n = 4.
        QCOMPARE(totals[3].metadata, QStringLiteral(R"({"refund_method":"Cash","n":4})"));
        QVERIFY(db.getDocumentTotals("nobody").isEmpty());
    }

    void metadataReplacementQueuesAnUpdate()
    {
        VaultCore& db = t->store();
        FinancialDocument d = makeDoc("t1", "receipt", "RCP-X");
        d.local_uuid = "local-1";
        QVERIFY(db.saveDocument(d, false));
        // An unknown key reports failure and queues nothing, which the count of two entries below
        // confirms.
        QVERIFY(!db.updateDocumentMetadata("nobody", "{}"));
        // The same document is addressed first by its local uuid and then by its id; both ways
        // must reach it, and the second text replaces the first completely.
        QVERIFY(db.updateDocumentMetadata("local-1", R"({"fiscal_signature":"Secret Signature"})"));
        QVERIFY(db.updateDocumentMetadata(d.id, R"({"fiscal_signature":"Secret Signature 2"})"));
        const FinancialDocument r = db.getDocuments("t1", QString()).value(0);
        QCOMPARE(r.metadata, QStringLiteral(R"({"fiscal_signature":"Secret Signature 2"})"));
        QVERIFY(!r.is_synced);
        const auto outbox = db.getOutboxEntries("t1", true);
        // The save above did not queue, so these are the two metadata updates. They stay separate
        // entries, oldest first, rather than being folded into one.
        QCOMPARE(outbox.size(), 2);
        QCOMPARE(outbox[0].operation, QStringLiteral("update"));
        QCOMPARE(outbox[0].local_uuid, QStringLiteral("local-1"));
        // In the payload the metadata is a nested JSON object, not the stored text inside a
        // string; a string here would make toObject() return an empty object and the comparison
        // fail.
        QCOMPARE(QJsonDocument::fromJson(outbox[1].payload.toUtf8()).object().value("metadata").toObject()
                     .value("fiscal_signature").toString(),
                 QStringLiteral("Secret Signature 2"));
        // The searched text is the beginning of both signatures, so one scan covers the replaced
        // value as well as the current one, in the table and in the queue.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Secret Signature"));
    }

    void oneDocumentFoundByLocalUuidOrId_data()
    {
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found"); // the number found, empty for none
        QTest::newRow("by local uuid") << "t1" << "local-7" << "RCP-7";
        QTest::newRow("by id") << "t1" << "id-8" << "INV-8";
        QTest::newRow("id of one that has a local uuid") << "t1" << "id-7" << "RCP-7";
        // The key exists, but under t2; asked for as t1 it must look like an unknown one.
        QTest::newRow("another tenant's") << "t1" << "local-9" << "";
        // Document b is saved without a local uuid, so a plain comparison with the empty key could
        // match it by accident.
        QTest::newRow("empty key, though a document has no local uuid") << "t1" << "" << "";
        QTest::newRow("unknown") << "t1" << "local-x" << "";
    }
    void oneDocumentFoundByLocalUuidOrId()
    {
        VaultCore& db = t->store();
        FinancialDocument a = makeDoc("t1", "receipt", "RCP-7");
        a.id = "id-7";
        a.local_uuid = "local-7";
        a.metadata = R"({"cash_tendered":500})";
        FinancialDocument b = makeDoc("t1", "invoice", "INV-8");
        b.id = "id-8";
        FinancialDocument c = makeDoc("t2", "receipt", "RCP-9");
        c.local_uuid = "local-9";
        QVERIFY(db.saveDocument(a, false) && db.saveDocument(b, false) && db.saveDocument(c, false));
        QFETCH(QString, tenant);
        QFETCH(QString, key);
        QFETCH(QString, found);
        FinancialDocument out;
        // An empty expected number stands for "not found", so the returned flag is compared with
        // whether a number is expected, and `out` is read only on success.
        QCOMPARE(db.findDocument(tenant, key, &out), !found.isEmpty());
        if (!found.isEmpty()) {
            QCOMPARE(out.doc_number, found);
            QCOMPARE(out.tenant_id, tenant);
            if (found == "RCP-7")
                QCOMPARE(out.metadata, a.metadata); // decrypted like the list's rows
        }
    }

    // The cloud's answer about a document is merged into what the till wrote, never queued back,
    // and the document counts as synced only once none of its changes wait.
    void cloudMetadataIsMergedAndNotQueued()
    {
        VaultCore& db = t->store();
        FinancialDocument d = makeDoc("t1", "receipt", "RCP-C");
        d.local_uuid = "local-c";
        // Two of these keys are known only to the till and must survive the merge;
        // cloud_receipt_url also comes in the cloud's answer and must be replaced.
        d.metadata = R"({"payment_reference":"QJK3H7Y2LM","points_earned":4,"cloud_receipt_url":"old"})";
        QVERIFY(db.saveDocument(d, true));
        // Same number and same local uuid under another tenant, which is allowed and makes a
        // lookup that ignores the tenant visible at the end.
        FinancialDocument other = makeDoc("t2", "receipt", "RCP-C");
        other.local_uuid = "local-c";
        QVERIFY(db.saveDocument(other, false));
        // Counted before the merge, so that an entry queued by it would show up as a difference.
        const int entries = db.getOutboxEntries("t1", false).size();
        QSignalSpy changed(&db, &VaultCore::dataChanged);

        const QJsonObject fromCloud{{"cloud_receipt_url", "https://receipts.example/c"}, {"fiscal_code", "KRA-77"}};
        // The merge goes key by key: new keys are added, the cloud's value wins where both have
        // one, and the rest is kept. The change is still announced once, although nothing is
        // queued.
        QVERIFY(db.storeCloudDocumentMetadata("t1", "local-c", fromCloud));
        QCOMPARE(changed.count(), 1);
        FinancialDocument r = db.getDocuments("t1", QString()).value(0);
        const QJsonObject merged = QJsonDocument::fromJson(r.metadata.toUtf8()).object();
        QCOMPARE(merged.value("payment_reference").toString(), QStringLiteral("QJK3H7Y2LM"));
        QCOMPARE(merged.value("points_earned").toInt(), 4);
        QCOMPARE(merged.value("cloud_receipt_url").toString(), QStringLiteral("https://receipts.example/c"));
        QCOMPARE(merged.value("fiscal_code").toString(), QStringLiteral("KRA-77"));
        QCOMPARE(db.getOutboxEntries("t1", false).size(), entries);
        QVERIFY(!r.is_synced); // its own entry still waits

        const SyncOutboxEntry queued = db.getOutboxEntries("t1", true).value(0);
        // With its only waiting entry marked as synced, the next cloud answer finds nothing
        // pending, and the document then reads as synced.
        QVERIFY(db.markOutboxSynced(queued.id));
        QVERIFY(db.storeCloudDocumentMetadata("t1", d.id, QJsonObject{{"fiscal_code", "KRA-78"}})); // by id
        r = db.getDocuments("t1", QString()).value(0);
        QVERIFY(r.is_synced);
        QCOMPARE(QJsonDocument::fromJson(r.metadata.toUtf8()).object().value("payment_reference").toString(),
                 QStringLiteral("QJK3H7Y2LM"));
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "KRA-78"));

        // Another business's document of the same local uuid is never reached.
        QVERIFY(db.getDocuments("t2", QString()).value(0).metadata.isEmpty());
        QString error;
        // t3 has no document with this local uuid although t1 and t2 do, so the call must fail
        // with a message instead of settling for one of theirs.
        QVERIFY(!db.storeCloudDocumentMetadata("t3", "local-c", fromCloud, &error));
        QVERIFY(!error.isEmpty());
    }

    void repeatedNumbersOfAnOlderStoreAreRenamedNotLost()
    {
        // The store has to let go of the database before the table is changed behind its back, and
        // it must be opened anew for the repair to run.
        t->closeAndDestroy();
        {
            RawSqlite raw(t->dbPath());
            // The unique index has to go first, or the repeated numbers could not be inserted.
            // Documents a, b and c repeat one number within a tenant and type, a day apart; d
            // differs in type and e in tenant, so those two are no repeats.
            QVERIFY(raw.exec("DROP INDEX idx_docs_number_unique;"
                             "INSERT INTO documents(id, tenant_id, doc_type, doc_number, created_at, updated_at) VALUES"
                             " ('a', 't1', 'receipt', 'RCP-202603-0001', '2026-03-01', 'x'),"
                             " ('b', 't1', 'receipt', 'RCP-202603-0001', '2026-03-02', 'x'),"
                             " ('c', 't1', 'receipt', 'RCP-202603-0001', '2026-03-03', 'x'),"
                             " ('d', 't1', 'invoice', 'RCP-202603-0001', '2026-03-03', 'x'),"
                             " ('e', 't2', 'receipt', 'RCP-202603-0001', '2026-03-03', 'x');"));
        }
        QString error;
        // Opening does the repair: the repeats are renamed and the unique index, which could not
        // be built while they existed, is put back.
        QVERIFY2(t->open(&error), qPrintable(error));
        RawSqlite raw(t->dbPath(), true);
        QVERIFY(raw.indexes().contains("idx_docs_number_unique"));
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM documents").toInt(), 5);
        const auto numbers = raw.rows("SELECT id, doc_number FROM documents ORDER BY id");
        QCOMPARE(numbers[0].value(1).toString(), QStringLiteral("RCP-202603-0001")); // the oldest keeps it
        // Later repeats get a suffix in order of creation, counted from 2 because the oldest
        // document is the first holder.
        QCOMPARE(numbers[1].value(1).toString(), QStringLiteral("RCP-202603-0001-2"));
        QCOMPARE(numbers[2].value(1).toString(), QStringLiteral("RCP-202603-0001-3"));
        QCOMPARE(numbers[3].value(1).toString(), QStringLiteral("RCP-202603-0001")); // other type
        QCOMPARE(numbers[4].value(1).toString(), QStringLiteral("RCP-202603-0001")); // other tenant
        // The renaming is recorded in the audit log of the tenant concerned, so a changed number
        // can be traced to it.
        const auto audit = t->store().getSecurityAuditLog("t1", 10);
        QVERIFY(std::any_of(audit.begin(), audit.end(),
                            [](const SecurityAuditEvent& e) { return e.event_type == "document_numbers_deduplicated"; }));
        // Three receipts of t1 exist by now, the last renamed to end in 3, so numbering goes on at
        // 0004. The invoice and the receipt of t2 do not count.
        QCOMPARE(saveNext("t1", "receipt"), QStringLiteral("RCP-202603-0004"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below, after the full class definition.
ZUVENIKA_TEST_GUILESS_MAIN(TstDocuments)
#include "tst_documents.moc"
