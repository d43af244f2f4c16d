// The record-family frame on a small strict-form family of its own: field tables, reading, writing,
// tenants, numbers, the operation scope, unreadable values and the cache of parsed values.
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"

#include "store/common/OperationHelpers.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentLineItem.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/FamilyPostings.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/frame/FamilyFields.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyMap.h"
#include "store/frame/FamilyRegistry.h"
#include "store/sales/PosCartItem.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A strict-form family as the industry families are built: required inputs, a receipt, an audit
// event, a number, and an operation on a stored record.
struct TestOrder
{
    // The number and flag members have no initialisers of their own, so this call is what gives
    // them a value. A record built in code then starts like one read from {}: status "open",
    // amount 0, visits 1, not paid.
    TestOrder() { json::setDefaults<TestOrder>(*this, fields()); }
    QString id, tenant_id, order_number, customer, status, receipt_number, created_at;
    double amount;
    int visits;
    bool paid;
    QList<DocumentLineItem> lines;

    // This one table drives the defaults, the reading and the writing. A member added without a
    // row here would stay uninitialised and would be dropped on save. writerAndReading checks for
    // 11 keys per record, so a new row changes that number too.
    static json::FieldTable<TestOrder> fields()
    {
        using T = TestOrder;
        // The array is static because the returned table may be used long after this call ends.
        // The numbers in the amount and visits rows show up in reader_data: a missing visits, 0 or
        // 2.5 ends as 1, and an amount of -5 ends as 0.
        static const json::FieldRow<T> table[] = {
            json::text("id", &T::id),
            json::text("tenant_id", &T::tenant_id),
            json::text("order_number", &T::order_number),
            json::text("customer", &T::customer),
            json::text("status", &T::status, "open"),
            json::text("receipt_number", &T::receipt_number),
            json::text("created_at", &T::created_at),
            json::number("amount", &T::amount, 0, 0),
            json::whole("visits", &T::visits, 1, 1),
            json::flag("paid", &T::paid),
            json::nested<T, DocumentLineItem, &T::lines, documentLineFromJson, documentLineToJson>("lines"),
        };
        return table;
    }
    static TestOrder fromJson(const QJsonObject& o)
    {
        // The constructor has already set the defaults, so a key that is absent or of the wrong
        // kind leaves its default standing and the read as a whole does not fail.
        TestOrder r;
        json::readRecord<TestOrder>(o, r, fields());
        return r;
    }
    // Every row is written, also for empty values, so a stored record shows all its keys.
    static QJsonObject toJson(const TestOrder& r) { return json::writeRecord<TestOrder>(r, fields()); }
};

// The prefix and the tenant form the storage key, such as test_orders_t1. Skipped drops array
// elements that are not objects. "TST" and 4 give numbers such as TST-0001, and the last text
// completes messages such as "Could not save the order records".
const FamilyDescriptor kOrders{"test_orders_", FamilyDescriptor::Shape::List, FamilyDescriptor::Elements::Skipped,
                               FamilyDescriptor::Reset::Cleared, "TST", 4, false, true, "order records"};
// The two member pointers tell the generic list code where a record keeps its id, for lookups, and
// its number, for finding the next one.
const FamilyCodec<TestOrder> kOrderCodec{TestOrder::fromJson, TestOrder::toJson, &TestOrder::id,
                                         &TestOrder::order_number};

// An empty tenant stands for the one the store was opened as. An unreadable value comes back as an
// empty list here, so code that goes on to write must ask unreadable() and not rely on emptiness.
std::vector<TestOrder> orders(VaultCore& db, const QString& tenant = QString())
{
    return FamilyList<TestOrder>::get(db, kOrders, kOrderCodec, tenant);
}

// The form is checked first, then one transaction covers the number, the receipt, the audit event
// and the list. If any step returns false, all of them are undone and the caller's order stays as
// it was passed in.
bool createOrder(VaultCore& db, const QString& tenantId, TestOrder& order, QString* error)
{
    // Blanks do not count as a customer, and the amount must lie above the limit: 0.01 itself is
    // refused. This runs before the transaction, so a refused form touches no stored data.
    if (!FamilyFrame::filled({order.customer}, order.amount, 0.01))
        return failWith(error, "Enter the customer and an amount above 0.01.");
    // The steps below fill in a copy, because the id, number and receipt number they set would be
    // wrong in the caller's record after a rollback.
    TestOrder made = order;
    const bool ok = VaultDatabaseTestAccess::writeTransaction(
        db,
        [&] {
            // The list is read inside the transaction, so the records that are saved at the end
            // are based on the state this same transaction sees.
            FamilyList<TestOrder> list(db, kOrders, kOrderCodec, tenantId);
            // This must come before any change: saving a list that could not be read would replace
            // the stored value with the new record alone.
            if (list.unreadable())
                return list.refuseUnreadable(error);
            if (made.id.isEmpty())
                made.id = VaultCore::newUuid();
            // The resolved tenant is stored, not the argument, which may be empty: with "" and a
            // store opened as t1 the record gets "t1".
            made.tenant_id = list.tenant();
            // The number is drawn inside the transaction, so a later failure gives it back.
            // scopeRollsBackWhole relies on this: after a failed second order the next one is
            // still TST-0002.
            if (made.order_number.isEmpty())
                made.order_number = list.nextNumber("TST");
            if (made.created_at.isEmpty())
                made.created_at = VaultCore::nowIsoUtc();
            // The failure text is what the caller sees when the document cannot be stored, so it
            // names the order's receipt and not a database error.
            FamilyPostings::Document receipt;
            receipt.customerName = made.customer;
            receipt.notes = "Order " + made.order_number;
            receipt.lineName = "Order deposit";
            receipt.amount = made.amount;
            receipt.failure = "Failed to issue the order receipt.";
            FinancialDocument posted;
            // The receipt has to be posted before the list is saved, since its document number
            // becomes part of the stored order.
            if (!FamilyPostings::document(db, list.tenant(), receipt, &posted, error))
                return false;
            made.receipt_number = posted.doc_number;
            // The summary gives the amount with two decimals, for example "TST-0001 250.00".
            if (!FamilyPostings::audit(db, list.tenant(), "test_order_created", "info",
                                       made.order_number + " " + QString::number(made.amount, 'f', 2), error))
                return false;
            // New records go to the front, which is why the tests find the latest order at index
            // 0.
            list.insertFront(made);
            // Saving comes last, so the stored list holds the finished record, and its result
            // decides whether the transaction commits.
            return list.save(db, error);
        },
        error);
    // The caller sees the generated values once the commit has succeeded, not merely the last step
    // inside it.
    if (ok)
        order = made;
    return ok;
}

// Finds the order by id, refuses a second payment and flips the flag, all in one transaction so
// that the check and the change see the same record. It posts no document of its own.
bool payOrder(VaultCore& db, const QString& tenantId, const QString& id, QString* error)
{
    return VaultDatabaseTestAccess::writeTransaction(
        db,
        [&] {
            FamilyList<TestOrder> list(db, kOrders, kOrderCodec, tenantId);
            if (list.unreadable())
                return list.refuseUnreadable(error);
            // find() writes the given text to error and returns a negative index when no record
            // has the id, so the index must be checked before the cast to an unsigned size.
            const int at = list.find(id, "Order not found.", error);
            if (at < 0)
                return false;
            // The check goes through the read-only records(); edit() is called once it is certain
            // that the record will change.
            if (list.records()[std::size_t(at)].paid)
                return failWith(error, "The order is already paid.");
            list.edit(std::size_t(at)).paid = true;
            return list.save(db, error);
        },
        error);
}

// The default values pass the form check in createOrder, so a test states just the value it is
// about.
TestOrder order(const QString& customer = "Amina", double amount = 250)
{
    TestOrder o;
    o.customer = customer;
    o.amount = amount;
    return o;
}

// Flattens a record to status|amount|visits|paid|customer|lines for comparison in data rows. A
// default record gives "open|0|1|0||", and a line of two teas adds "Teax2" at the end.
QString summary(const TestOrder& o)
{
    QStringList lines;
    for (const DocumentLineItem& l : o.lines)
        lines << l.name + "x" + QString::number(l.quantity);
    // Customer and lines are passed to a single arg() call, which fills both places in one pass. A
    // percent sign with a digit in the customer's name is therefore not taken for a placeholder.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(o.status)
        .arg(o.amount)
        .arg(o.visits)
        .arg(int(o.paid))
        .arg(o.customer, lines.join(u','));
}

} // namespace

// Each test function and each data row gets a fresh store from init(), so numbers start again at
// TST-0001 and row counts start from a known state.
class TstFamilyFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Reads the stored cipher text past the store and its cache. Comparing it before and after an
    // operation shows that the row was not rewritten, even with equal content.
    QString rawValue(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    // Counts through a separate connection, which sees committed rows, so it shows what an
    // operation really left in the database.
    int count(const char* sql) { return RawSqlite(t->dbPath(), true).scalar(sql).toInt(); }
    // Counts the events among the latest 200 of tenant t1. A test that writes more events than
    // that would need a higher limit.
    int unreadableEvents()
    {
        int n = 0;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 200))
            n += e.event_type == QLatin1String("family_value_unreadable") ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        // The store gets a fixed date and time instead of the current ones, so runs do not depend
        // on the day. The tests pass "" as tenant and rely on it meaning the t1 opened here.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The expected texts use the field order of summary(). Most rows expect the default record,
    // since a value that cannot be used must leave no trace.
    void reader_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("default record") << "{}" << "open|0|1|0||";
        QTest::newRow("wrong kinds keep defaults")
            << R"({"status":5,"amount":"10","visits":"3","paid":"yes","customer":null,"lines":{}})" << "open|0|1|0||";
        QTest::newRow("counts held at one") << R"({"visits":0})" << "open|0|1|0||";
        QTest::newRow("a fraction is no count") << R"({"visits":2.5})" << "open|0|1|0||";
        QTest::newRow("amounts held at zero") << R"({"amount":-5})" << "open|0|1|0||";
        QTest::newRow("every key") << R"({"status":"paid","amount":12.5,"visits":3,"paid":true,"customer":"Ali"})"
                                   << "paid|12.5|3|1|Ali|";
        // The 7 among the lines is dropped without losing its neighbour, so one line of two teas
        // remains.
        QTest::newRow("nested lines, non-objects skipped")
            << R"({"lines":[{"name":"Tea","quantity":2,"unit_price":50},7]})" << "open|0|1|0||Teax2";
    }
    void reader()
    {
        // This goes straight to the codec without a store, so a failure here points to the field
        // table and not to encryption, keys or caching.
        QFETCH(QString, stored);
        QTEST(summary(TestOrder::fromJson(QJsonDocument::fromJson(stored.toUtf8()).object())), "read");
    }

    // Compact JSON, newest first, every key of every record; strict reading skips non-objects.
    void writerAndReading()
    {
        QString error;
        TestOrder first = order("Amina"), second = order("Baraka", 90);
        QVERIFY2(createOrder(db(), "", first, &error), qPrintable(error));
        QVERIFY(createOrder(db(), "", second, &error));
        const QString text = db().getSecret("test_orders_t1");
        // The names used here contain neither sequence themselves, so a match could come only from
        // spacing between the JSON tokens.
        QVERIFY(!text.contains(": ") && !text.contains(", "));
        QVERIFY(!text.contains('\n'));
        const QJsonArray arr = QJsonDocument::fromJson(text.toUtf8()).array();
        QCOMPARE(arr.size(), 2);
        // The second order has the higher number and must stand first in the stored array, not
        // merely in what the getter returns.
        QCOMPARE(arr.at(0)["order_number"].toString(), QStringLiteral("TST-0002"));
        for (const QJsonValue& v : arr)
            QCOMPARE(v.toObject().size(), 11);
        QCOMPARE(arr.at(0)["visits"].toVariant().typeId(), QMetaType::LongLong); // a whole number, no fraction

        // Of the four elements one is an object, so one record is read. Its missing keys take
        // their defaults.
        QVERIFY(db().setSecret("test_orders_t1", R"([7,{"customer":"Chebet"},"x",null])"));
        const std::vector<TestOrder> read = orders(db());
        QCOMPARE(read.size(), std::size_t(1));
        QCOMPARE(read[0].customer, QStringLiteral("Chebet"));
    }

    // A tenant id is used exactly as given. " t1" with its leading blank is a different tenant
    // from "t1", with its own key, list and number sequence, while "" resolves to the open tenant.
    void tenants()
    {
        QString error;
        TestOrder own = order(), spaced = order("Spaced");
        QVERIFY(createOrder(db(), "", own, &error));
        QCOMPARE(own.tenant_id, QStringLiteral("t1"));
        QVERIFY(createOrder(db(), " t1", spaced, &error));
        QCOMPARE(spaced.tenant_id, QStringLiteral(" t1"));
        QVERIFY(!db().getSecret("test_orders_ t1").isEmpty());
        // One record, not two: the order saved for " t1" must not show up under the open tenant.
        QCOMPARE(orders(db()).size(), std::size_t(1));
        QCOMPARE(orders(db(), "t1").size(), std::size_t(1));
        QCOMPARE(orders(db(), " t1").front().customer, QStringLiteral("Spaced"));
        QCOMPARE(spaced.order_number, QStringLiteral("TST-0001")); // its own counter
    }

    // Numbers keep their form and never repeat, whatever happened to the list.
    void numbers_data()
    {
        QTest::addColumn<QString>("before"); // stored from elsewhere after two creations; empty: nothing
        QTest::addColumn<QString>("next");
        QTest::newRow("after two") << "" << "TST-0003";
        // The stored list alone would suggest TST-0002, but two numbers were issued before. The
        // answer is TST-0003, so the numbering must remember more than the list shows.
        QTest::newRow("highest record gone") << R"([{"order_number":"TST-0001"}])" << "TST-0003";
        QTest::newRow("list emptied") << "[]" << "TST-0003";
        // The list can also be ahead of what was issued: 41 in the list beats the 2 issued so far,
        // so 42 follows.
        QTest::newRow("higher number written elsewhere") << R"([{"order_number":"TST-0041"}])" << "TST-0042";
        // Four digits are a minimum width, not a limit, so the number grows to five digits instead
        // of being cut or starting again.
        QTest::newRow("five digits after 9999") << R"([{"order_number":"TST-9999"}])" << "TST-10000";
        QTest::newRow("other codes do not count") << R"([{"order_number":"LPP-0090"}])" << "TST-0003";
    }
    void numbers()
    {
        QFETCH(QString, before);
        QString error;
        TestOrder a = order(), b = order();
        QVERIFY(createOrder(db(), "", a, &error));
        QCOMPARE(a.order_number, QStringLiteral("TST-0001"));
        QVERIFY(createOrder(db(), "", b, &error));
        // The list is replaced after two creations, so each row sets a stored list against a
        // sequence that has already issued 1 and 2.
        if (!before.isEmpty())
            QVERIFY(db().setSecret("test_orders_t1", before));
        TestOrder c = order();
        QVERIFY(createOrder(db(), "", c, &error));
        QTEST(c.order_number, "next");
        TestOrder supplied = order();
        // TST-0001 was already issued to the first order. A supplied number is not checked against
        // earlier ones, so callers that pass one answer for its uniqueness.
        supplied.order_number = "TST-0001";
        QVERIFY(createOrder(db(), "", supplied, &error));
        QCOMPARE(supplied.order_number, QStringLiteral("TST-0001")); // a number the caller gives is kept
    }

    // A number changed in place by an operation counts at once for the next record, though the list
    // was not read again in between.
    void numberRaisedInPlace()
    {
        QString error;
        TestOrder a = order(), b = order();
        QVERIFY(createOrder(db(), "", a, &error));
        QVERIFY(createOrder(db(), "", b, &error));
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(db(), [&] {
            FamilyList<TestOrder> list(db(), kOrders, kOrderCodec, "");
            // The older order is at index 1 by now, since the second went to the front, so it is
            // looked up by id. edit() must make the new number count for the sequence, because
            // nothing reads the list from storage again.
            list.edit(std::size_t(list.indexOf(a.id))).order_number = "TST-0050";
            return list.save(db());
        }));
        TestOrder c = order();
        QVERIFY(createOrder(db(), "", c, &error));
        QCOMPARE(c.order_number, QStringLiteral("TST-0051"));
    }

    void strictFormTexts()
    {
        QString error;
        TestOrder blank = order("  ", 250);
        QVERIFY(!createOrder(db(), "", blank, &error));
        QCOMPARE(error, QStringLiteral("Enter the customer and an amount above 0.01."));
        // Exactly the limit, which must still be refused; the comparison is strict.
        TestOrder tiny = order("Amina", 0.01);
        QVERIFY(!createOrder(db(), "", tiny, &error));
        // Neither refusal may leave even an empty list behind under the key.
        QVERIFY(db().getSecret("test_orders_t1").isEmpty());

        // The earlier message is cleared so that the next comparison shows what payOrder wrote.
        // With nothing stored yet the list is absent, not unreadable, so the answer is "Order not
        // found.".
        error.clear();
        QVERIFY(!payOrder(db(), "", "no-such-id", &error));
        QCOMPARE(error, QStringLiteral("Order not found."));

        // The trigger makes the insert of the receipt fail, which is the first write of
        // createOrder that reports its own text.
        RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'f'); END;");
        TestOrder o = order();
        QVERIFY(!createOrder(db(), "", o, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue the order receipt."));
        QVERIFY(o.id.isEmpty()); // the caller's record is filled only on success
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The same object is used again. This works because the failed attempt left its id and
        // number empty, so both are generated now.
        QVERIFY(createOrder(db(), "", o, &error));
        QVERIFY(payOrder(db(), "", o.id, &error));
        QVERIFY(!payOrder(db(), "", o.id, &error));
        QCOMPARE(error, QStringLiteral("The order is already paid."));
        QVERIFY(orders(db()).front().paid);
    }

    // One operation, one transaction: its last step failing leaves everything as it was.
    void scopeRollsBackWhole_data()
    {
        // The faults sit at the last two steps of createOrder, after the receipt has been written,
        // so there is real work to undo. The WHEN clause limits the second fault to this family's
        // key, so other keys can still be written.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("why");
        QTest::newRow("audit event") << "BEFORE INSERT ON security_audit_log" << "Could not save the audit event";
        QTest::newRow("family value") << "BEFORE UPDATE ON secure_kv WHEN NEW.k = 'test_orders_t1'"
                                      << "Could not save the order records";
    }
    void scopeRollsBackWhole()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, why);
        QString error;
        TestOrder first = order();
        // A first order is needed so that the row exists: the second save is then an update, which
        // is what the family value trigger waits for.
        QVERIFY(createOrder(db(), "", first, &error));
        QCOMPARE(orders(db()).size(), std::size_t(1)); // read once more: cached
        QVERIFY(VaultDatabaseTestAccess::familyCached(db(), "test_orders_t1"));
        // The value and the three counts are taken after the first order and before the fault, so
        // any difference later comes from the failed operation.
        const QString value = rawValue("test_orders_t1");
        const int documents = count("SELECT COUNT(*) FROM documents");
        const int outbox = count("SELECT COUNT(*) FROM sync_outbox");
        const int audit = count("SELECT COUNT(*) FROM security_audit_log");
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault " + trigger + " BEGIN SELECT RAISE(ABORT, 'f'); END;"));
        // The spies start after the first order, so its own signals do not count. A rolled back
        // operation must announce neither a change nor a commit.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        TestOrder second = order("Baraka");
        QVERIFY(!createOrder(db(), "", second, &error));
        // Only the start is compared, so the message may go on with details of the failure.
        QVERIFY2(error.startsWith(why), qPrintable(error));
        QCOMPARE(rawValue("test_orders_t1"), value);
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), documents);
        QCOMPARE(count("SELECT COUNT(*) FROM sync_outbox"), outbox);
        QCOMPARE(count("SELECT COUNT(*) FROM security_audit_log"), audit);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(committed.count(), 0);
        // This read goes through the getter, so it would also show a failed order that had been
        // left in the cache.
        const std::vector<TestOrder> after = orders(db());
        QCOMPARE(after.size(), std::size_t(1));
        QCOMPARE(after[0].id, first.id);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        QVERIFY(createOrder(db(), "", second, &error));
        QCOMPARE(second.order_number, QStringLiteral("TST-0002")); // the failed one issued nothing
    }

    // Unreadable is not empty: nothing is written over it and the log says so once.
    void unreadableValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("damage"); // stored text, or "raw:" and the stored cipher text
        QTest::newRow("damaged cipher text") << "test_orders_t1" << "raw:ENC1:bm90IGEgc2VhbGVkIHZhbHVl";
        // The closing brace and bracket are missing, so the text cannot be parsed at all, unlike
        // the two rows below, which are valid JSON of the wrong shape.
        QTest::newRow("invalid JSON") << "test_orders_t1" << R"([{"customer":"Amina")";
        QTest::newRow("an object for a list") << "test_orders_t1" << R"({"customer":"Amina"})";
        QTest::newRow("an array for a map") << "customer_wallets_t1" << R"([{"c1":500}])";
    }
    void unreadableValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, damage);
        // The customer has to exist so that the wallet operations below are refused because of the
        // damaged map and not for want of a customer.
        QVERIFY(db().upsertCustomer([] {
            Customer c;
            c.id = "c1";
            c.tenant_id = "t1";
            c.name = "Amina";
            return c;
        }(), false));
        // setSecret would encrypt whatever it is given, so damaged cipher text must be written
        // past it. The first call creates the row that the UPDATE needs, and mid(4) takes off the
        // four characters of "raw:".
        if (damage.startsWith("raw:")) {
            QVERIFY(db().setSecret(key, "[]"));
            QVERIFY(RawSqlite(t->dbPath()).exec(QStringLiteral("UPDATE secure_kv SET v_enc = '%1' WHERE k = '%2'")
                                                    .arg(damage.mid(4), key)));
        } else {
            QVERIFY(db().setSecret(key, damage));
        }
        const QString stored = rawValue(key);
        const bool map = key.startsWith("customer_wallets_");
        QString error;
        // Two reads, followed by refused writes, must still give a single audit event in total,
        // which unreadableEvents() checks below.
        for (int i = 0; i < 2; ++i) {
            if (map)
                QCOMPARE(db().getCustomerWalletBalance("", "c1"), 0.0);
            else
                QVERIFY(orders(db()).empty());
        }
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        if (map) {
            // The error pointer is null here, so the refusal must also work for a caller that does
            // not want the text.
            QVERIFY(!db().topUpCustomerWallet("", "c1", 100, "Cash", "", nullptr));
            QVERIFY(!db().deductCustomerWalletForSale("", "c1", 1, "RCP-1", &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (customer_wallets_); nothing was changed."));
        } else {
            TestOrder o = order();
            QVERIFY(!createOrder(db(), "", o, &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (test_orders_); nothing was changed."));
        }
        // A refusal must send no change signal, leave the cipher text as it was and post no
        // document.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rawValue(key), stored);
        QCOMPARE(count("SELECT COUNT(*) FROM documents"), 0);
        QCOMPARE(unreadableEvents(), 1);
        if (map) {
            // The wallet and its ledger are judged separately: damage in one key does not mark the
            // other, which has nothing stored, as unreadable.
            QVERIFY(db().familyValueUnreadable("customer_wallets_", ""));
            QVERIFY(!db().familyValueUnreadable("customer_wallet_ledger_", ""));
        }
        const SecurityAuditEvent e = db().getSecurityAuditLog("t1", 1).value(0);
        QCOMPARE(e.severity, QStringLiteral("warning"));
        QVERIFY(e.summary.contains(key));
    }

    // The cache: every change of the key by any path reaches the next getter; writers that leave the
    // key alone leave it warm; closing empties it.
    void cache()
    {
        const QString key = "promo_voucher_rules_t1";
        PromoVoucherRule gift;
        gift.code = "GIFT-1";
        gift.rule_type = "voucher";
        gift.value = 100;
        QVERIFY(db().upsertPromoVoucherRule("", gift));
        QVERIFY(VaultDatabaseTestAccess::familyCached(db(), key)); // the committed write put it there

        // Behind its back.
        QVERIFY(db().setSecret(key, R"([{"code":"OTHER","rule_type":"fixed_code","value":5}])"));
        // The write went through the store but not through the family code, and the cached rules
        // must still be dropped, or the getter would go on returning GIFT-1.
        QVERIFY(!VaultDatabaseTestAccess::familyCached(db(), key));
        QCOMPARE(db().getPromoVoucherRules("").front().code, QStringLiteral("OTHER"));
        QVERIFY(VaultDatabaseTestAccess::familyCached(db(), key));

        // A rollback leaves none of its records there.
        QVERIFY(!VaultDatabaseTestAccess::writeTransaction(db(), [&] {
            PromoVoucherRule more;
            more.code = "ROLLED";
            // The upsert itself succeeds, and "&& false" then makes the transaction fail. This
            // rolls back a write that had already produced new records.
            return db().upsertPromoVoucherRule("", more) && false;
        }));
        // With ROLLED still in the cache this would be two.
        QCOMPARE(db().getPromoVoucherRules("").size(), std::size_t(1));

        // A sale that does not touch the key keeps it warm.
        InventoryItem tea = makeItem("t1", "tea", "Tea", 10, 100);
        // The item must be stored before the sale, since the cart line refers to it.
        QVERIFY(db().upsertInventoryItem(tea, false));
        FinancialDocument sale;
        sale.tenant_id = "t1";
        sale.payment_method = "Cash";
        PosCartItem line;
        line.item = tea;
        QString error;
        QVERIFY2(db().completePosSale(sale, {line}, &error), qPrintable(error));
        QVERIFY(VaultDatabaseTestAccess::familyCached(db(), key));

        // The shop reset deletes the key with its own statement.
        QVERIFY(db().resetShopData("", "transactions", &error));
        // The cache is checked before the getter runs, because the getter would fill it again and
        // hide a stale entry.
        QVERIFY(!VaultDatabaseTestAccess::familyCached(db(), key));
        QVERIFY(db().getPromoVoucherRules("").empty());

        QVERIFY(db().upsertPromoVoucherRule("", gift));
        QVERIFY(t->reopen());
        // Again checked before the read below. The rule itself must survive the reopening; just
        // its parsed form is gone.
        QVERIFY(!VaultDatabaseTestAccess::familyCached(t->store(), key));
        QCOMPARE(t->store().getPromoVoucherRules("").size(), std::size_t(1));
    }

    // A shared read is the getter's records without the copy: two reads of a warm key hold the
    // same records, and what one holds never changes under it, whatever is written after.
    void sharedRecordsStayAsRead()
    {
        QString error;
        TestOrder first = order("Amina", 250);
        TestOrder second = order("Baraka", 400);
        QVERIFY2(createOrder(db(), "", first, &error), qPrintable(error));
        QVERIFY(createOrder(db(), "", second, &error));
        // Holding this pointer keeps the records of this moment alive. The later writes must build
        // new records instead of changing these.
        const SharedRecords<TestOrder> held = FamilyList<TestOrder>::shared(db(), kOrders, kOrderCodec, "");
        QCOMPARE(held->size(), std::size_t(2));
        QCOMPARE(held->front().order_number, orders(db()).front().order_number);
        // Comparing the addresses proves that the second read parsed and copied nothing.
        QCOMPARE(FamilyList<TestOrder>::shared(db(), kOrders, kOrderCodec, "").get(), held.get());

        TestOrder third = order("Chiku", 90);
        QVERIFY(createOrder(db(), "", third, &error));
        // The paid order is the one at the front of the held list, so a change made in place would
        // show there at once.
        QVERIFY(payOrder(db(), "", second.id, &error));
        QCOMPARE(held->size(), std::size_t(2));
        QVERIFY(!held->front().paid);
        QCOMPARE(held->front().customer, QStringLiteral("Baraka"));

        const SharedRecords<TestOrder> now = FamilyList<TestOrder>::shared(db(), kOrders, kOrderCodec, "");
        QCOMPARE(now->size(), std::size_t(3));
        QCOMPARE(now->front().customer, QStringLiteral("Chiku"));
        // The second order has moved to index 1 because the third went in front of it, and here it
        // is paid.
        QVERIFY((*now)[1].paid);
        // Unreadable is shared as empty, as the getter reads it.
        QVERIFY(db().setSecret(QStringLiteral("test_orders_") + db().currentTenantId(), "{not json"));
        QVERIFY(FamilyList<TestOrder>::shared(db(), kOrders, kOrderCodec, "")->empty());
        QCOMPARE(held->size(), std::size_t(2));
    }

    // Key forms and what each shape reads as present, absent or unreadable.
    void keyFormsAndShapes_data()
    {
        // Shape and state travel as int, a type that Qt Test columns take without a metatype
        // declaration, and are cast back in the test.
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("monthKey");
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("state");
        using S = FamilyDescriptor::Shape;
        using F = FamilyFrame::State;
        const int list = int(S::List), map = int(S::Map), number = int(S::Number);
        // QString() is null and means that nothing is stored, while a text of blanks is stored and
        // must still read as Absent.
        QTest::newRow("nothing stored") << list << false << QString() << "test_shapes_t1" << int(F::Absent);
        QTest::newRow("blanks are empty") << list << false << " \n " << "test_shapes_t1" << int(F::Absent);
        QTest::newRow("a list") << list << false << "[]" << "test_shapes_t1" << int(F::Present);
        // With a month key the month follows the tenant after an underscore, giving
        // test_shapes_t1_2026-03.
        QTest::newRow("a month's map") << map << true << R"({"a":1})" << "test_shapes_t1_2026-03" << int(F::Present);
        QTest::newRow("a list for a map") << map << true << "[]" << "test_shapes_t1_2026-03" << int(F::Unreadable);
        // Blanks around a number do no harm, but the two rows after this show that a quoted number
        // or a second value makes it unreadable.
        QTest::newRow("a number") << number << false << " 42.5 " << "test_shapes_t1" << int(F::Present);
        QTest::newRow("text for a number") << number << false << "\"42\"" << "test_shapes_t1" << int(F::Unreadable);
        QTest::newRow("two numbers") << number << false << "4,2" << "test_shapes_t1" << int(F::Unreadable);
    }
    void keyFormsAndShapes()
    {
        QFETCH(int, shape);
        QFETCH(bool, monthKey);
        QFETCH(QString, stored);
        QFETCH(QString, key);
        const FamilyDescriptor shapes{"test_shapes_", FamilyDescriptor::Shape(shape), FamilyDescriptor::Elements::Skipped,
                                      FamilyDescriptor::Reset::Cleared, nullptr, 4, monthKey};
        // isNull() and not isEmpty() decides, so that a row could also store an empty text.
        if (!stored.isNull())
            QVERIFY(db().setSecret(key, stored));
        // The month is passed just for shapes that use one; key() must then match the name under
        // which the value was stored above.
        FamilyFrame frame(db(), shapes, "", monthKey ? "2026-03" : QString());
        QCOMPARE(frame.key(), key);
        QTEST(int(frame.read()), "state");
    }

    // The transactions-only reset keeps exactly the master-data families, read from the registry.
    void registryKeepsMasterData()
    {
        QStringList kept;
        for (const FamilyDescriptor* d : FamilyRegistry::all())
            if (d->reset == FamilyDescriptor::Reset::Kept)
                kept << d->prefix;
        // Sorting makes the comparison independent of the order in which the registry lists its
        // families.
        kept.sort();
        // The inner parentheses are needed because the macro would otherwise split the list at its
        // commas. A family newly marked Kept has to be added here.
        QCOMPARE(kept, (QStringList{"customer_memberships_", "customer_price_tiers_", "item_bin_locations_",
                                    "product_kit_bundles_", "warehouse_locations_", "warehouse_stock_"}));
        QVERIFY(FamilyRegistry::keptByTransactionsReset("warehouse_stock_t1"));
        QVERIFY(!FamilyRegistry::keptByTransactionsReset("promo_voucher_rules_t1"));
        // The addresses are compared, so the lookup must return the registered descriptor itself.
        // A key that belongs to no family gives null, as the next check shows.
        QCOMPARE(FamilyRegistry::familyOfKey("customer_wallet_ledger_t1"), &FamilyRegistry::customerWalletLedger);
        QVERIFY(FamilyRegistry::familyOfKey("tenant_config") == nullptr);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFamilyFrame)
#include "tst_familyframe.moc"
