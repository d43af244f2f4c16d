// Point-of-sale returns: the restock and the credit note with its texts and audit event, returns
// bounded by what the sale sold (earlier returns and repeated lines counted), the refund at the
// price actually paid, serial units back in stock, variants, and a failing step changing nothing.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/PosReturnItem.h"
#include "store/sales/ReturnableSaleLine.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/outbox/SyncOutboxEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs returns against a store that init() opens anew for each test and data row. The builders
// below only fill objects in memory; nothing is in the database until save(), store() or
// sellPhones() writes it, so a test stores its sale before handing it to processPosReturn. Results
// are then read back through the store's own queries and compared with the note handed back to the
// caller. For refusals and injected faults, snapshot() reads the database file before and after,
// and the two lists must be equal. The rows of each _data slot feed the slot of the same name.
const QString kReturnsTenant = QStringLiteral("t1");

InventoryItem item(const QString& id, const QString& name, double stock, double price = 100)
{
    return makeItem(kReturnsTenant, id, name, stock, price);
}

DocumentLineItem sold(const QString& itemId, const QString& name, double qty, double price = 100, double tax = 16,
                      double discount = 0)
{
    DocumentLineItem l;
    l.item_id = itemId;
    l.name = name;
    l.quantity = qty;
    l.unit_price = price;
    l.tax_rate = tax;
    l.discount_percent = discount;
    return l;
}

// A stored receipt whose total is what its lines come to, unless a total is given.
FinancialDocument receipt(const QList<DocumentLineItem>& lines, double grandTotal = -1)
{
    FinancialDocument d;
    d.id = "sale-1";
    d.local_uuid = "sale-1";
    d.tenant_id = kReturnsTenant;
    d.doc_type = "receipt";
    d.doc_number = "RCP-202612-0007";
    d.status = "paid";
    d.currency = "KES";
    d.customer_name = "Wanjiku Njeri";
    d.customer_phone = "0722 000 111";
    d.line_items = lines;
    double total = 0;
    for (const DocumentLineItem& l : lines)
        total += l.net() + l.taxAmount();
    d.grand_total = grandTotal >= 0 ? grandTotal : total;
    return d;
}

// Price and tax are the same 100 and 16 whatever the item was sold at, for oil at 300 too. That
// works because the refund is priced from the sale and not from these fields, which
// refundIsWhatWasPaid checks.
PosReturnItem back(const QString& itemId, const QString& name, double qty, const QString& variant = {})
{
    PosReturnItem r;
    r.item_id = itemId;
    r.variant_id = variant;
    r.name = name;
    r.quantity = qty;
    r.unit_price = 100;
    r.tax_rate = 16;
    return r;
}

// Text that is not a JSON object gives an empty object here, so a note with broken metadata fails
// on the missing keys.
QJsonObject metaOf(const FinancialDocument& d)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object();
}

} // namespace

// QVERIFY and QCOMPARE leave only the function they stand in. A failure inside a helper such as
// save() marks the test as failed, but the calling slot goes on with its next line, so the first
// reported failure is the one to look at.
class TstReturns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    // With false as the last argument, neither this write nor the one in store() queues a sync
    // entry. The first test relies on it when it counts exactly two outbox entries after a return.
    void save(const InventoryItem& i) { QVERIFY(db().upsertInventoryItem(i, false)); }
    void store(const FinancialDocument& d) { QVERIFY(db().saveDocument(d, false)); }
    InventoryItem read(const QString& id)
    {
        InventoryItem i;
        db().findInventoryItem(kReturnsTenant, id, &i);
        return i;
    }
    int creditNotes() { return int(db().getDocuments(kReturnsTenant, "credit_note").size()); }
    // Joins three fields so that one comparison covers them all. A sold unit reads as "sold", the
    // sale's id and the customer's name run together; a returned one must read as plain
    // "in_stock", which also proves that the sale and the customer were cleared from it.
    QString serialState(const QString& serial)
    {
        SerialUnitRecord u;
        db().findSerialUnit(kReturnsTenant, serial, &u);
        return u.status + u.sold_doc_id + u.customer_name;
    }
    // Makes the writes the condition names fail ("BEFORE INSERT ON documents ..."), until cleared.
    void failOn(const QString& when)
    {
        RawSqlite raw(t->dbPath());
        QVERIFY2(raw.exec("CREATE TRIGGER fault " + when + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"),
                 qPrintable(raw.lastError()));
    }
    void clearFault() { QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;")); }
    // One entry per query, in a fixed order, so two lists can be compared directly. The sorted
    // subqueries keep the joined text from depending on row order. In SQLite a NULL in any joined
    // column turns that row's text into NULL and group_concat skips it, so add only columns that
    // are never NULL. The outbox and the audit log are compared by row count alone: an added row
    // shows, an edited one does not.
    QVariantList snapshot()
    {
        RawSqlite raw(t->dbPath(), true);
        QVariantList out;
        for (const char* sql :
             {"SELECT group_concat(id || ':' || stock_qty || ':' || variants_json || ':' || updated_at, ' ') "
              "FROM (SELECT * FROM inventory_items ORDER BY id)",
              "SELECT group_concat(serial_number || ':' || status || ':' || sold_doc_id, ' ') "
              "FROM (SELECT * FROM product_serials ORDER BY serial_number)",
              "SELECT group_concat(id || ':' || updated_at, ' ') FROM (SELECT * FROM documents ORDER BY id)",
              "SELECT COUNT(*) FROM sync_outbox", "SELECT COUNT(*) FROM security_audit_log",
              "SELECT group_concat(k || v_enc, ' ') FROM (SELECT * FROM secure_kv ORDER BY k)"})
            out << raw.scalar(sql);
        return out;
    }
    // Sells three registered phones through the sale commit; the sold receipt comes back.
    FinancialDocument sellPhones()
    {
        InventoryItem phone = item("phone", "Tecno Spark", 5, 15000);
        phone.track_serials = true;
        phone.warranty_months = 12;
        save(phone);
        db().registerSerialUnits(kReturnsTenant, "phone", "", {"S1", "S2", "S3", "S4"}, 12, false);
        PosCartItem line;
        // Read back from the store so that the cart holds the item as it stands after the units
        // were registered.
        line.item = read("phone");
        line.qty = 3;
        line.serial_numbers = {"S1", "S2", "S3"};
        FinancialDocument sale;
        sale.tenant_id = kReturnsTenant;
        sale.customer_name = "Baraka";
        QString error;
        // QVERIFY2 contains a plain return, which does not compile in a function that returns a
        // document. The lambda gives it a void function to leave.
        [&] { QVERIFY2(db().completePosSale(sale, std::vector<PosCartItem>{line}, &error), qPrintable(error)); }();
        return sale;
    }

private slots:
    // Qt Test calls this before every data row as well, so no row sees the stock or the returns of
    // another. The fixed date is also where the 202612 in the expected credit note numbers comes
    // from.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void returnRestocksAndIssuesTheCreditNote()
    {
        TenantConfig business; // the current tenant, named by the empty tenant argument below
        business.id = kReturnsTenant;
        QVERIFY(db().saveTenantConfig(business));
        save(item("sugar", "Sugar 1kg", 5));
        FinancialDocument sale = receipt({sold("sugar", "Sugar 1kg", 3)});
        sale.customer_email = "wanjiku@example.co.ke";
        sale.metadata = R"({"customer_id":"c-9","amount_paid":348})";
        store(sale);
        const FinancialDocument saleBefore = db().getDocuments(kReturnsTenant, "receipt").first();
        // Five minutes later than the sale was stored. If the return wrote the sale again, its
        // updated_at would move and the comparison at the end would catch it.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 16), QTime(9, 5), Qt::UTC));
        // Created after the setup writes, so the counts cover the return alone: however many
        // tables it touches, it must commit once and announce one change.
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        FinancialDocument note;
        QString error;
        // The method and the reason are passed with blanks around them, and the expected texts
        // below have none. The empty tenant argument must resolve to t1, or the queries for that
        // tenant find no note.
        QVERIFY2(db().processPosReturn("", sale, {back("sugar", "Sugar 1kg", 2)}, " M-Pesa ", " Damaged bag ", &note,
                                       &error),
                 qPrintable(error));
        QCOMPARE(committed.count(), 1);
        QCOMPARE(changed.count(), 1);
        // 5 in stock plus 2 returned. The receipt was stored directly and not sold through the
        // cart, so the 3 sold units never came off the 5.
        QCOMPARE(read("sugar").stock_qty, 7.0);

        const QList<FinancialDocument> storedNotes = db().getDocuments(kReturnsTenant, "credit_note");
        QCOMPARE(storedNotes.size(), 1);
        // The same checks run on the note handed to the caller and on the stored one, so the two
        // cannot drift apart.
        for (const FinancialDocument& d : {note, storedNotes.first()}) {
            QCOMPARE(d.doc_number, QStringLiteral("CRN-202612-0001"));
            QCOMPARE(d.status, QStringLiteral("paid"));
            QCOMPARE(d.currency, QStringLiteral("KES"));
            QCOMPARE(d.customer_name, QStringLiteral("Wanjiku Njeri"));
            QCOMPARE(d.customer_phone, QStringLiteral("0722 000 111"));
            QCOMPARE(d.customer_email, QStringLiteral("wanjiku@example.co.ke"));
            QCOMPARE(d.payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(d.notes, QStringLiteral("POS Return against RCP-202612-0007 — Damaged bag"));
            QCOMPARE(d.line_items.size(), 1);
            QCOMPARE(d.line_items.first().item_id, QStringLiteral("sugar"));
            QCOMPARE(d.line_items.first().quantity, 2.0);
            QCOMPARE(d.line_items.first().unit_price, 100.0);
            QCOMPARE(d.line_items.first().tax_rate, 16.0);
            // 2 × 100 = 200 before tax, 16 % of it is 32, together 232.
            QCOMPARE(d.subtotal, 200.0);
            QCOMPARE(d.tax_total, 32.0);
            QCOMPARE(d.discount_amt, 0.0);
            QCOMPARE(d.grand_total, 232.0);
            // Compares the whole object, so an extra key fails as well as a missing one. The
            // sale's customer_id is carried over; its amount_paid of 348 is not.
            QCOMPARE(metaOf(d), (QJsonObject{{"original_doc_id", "sale-1"},
                                             {"original_doc_number", "RCP-202612-0007"},
                                             {"refund_method", "M-Pesa"},
                                             {"return_reason", "Damaged bag"},
                                             {"customer_id", "c-9"},
                                             // the goods went back on the shelf: their cost comes off
                                             {"restocked", true}}));
        }

        const QList<SecurityAuditEvent> log = db().getSecurityAuditLog(kReturnsTenant, 5);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().event_type, QStringLiteral("pos_return"));
        QCOMPARE(log.first().severity, QStringLiteral("warning"));
        QCOMPARE(log.first().summary,
                 QStringLiteral("Issued Credit Note CRN-202612-0001 (KES 232.00) against RCP-202612-0007 — Reason: "
                                "Damaged bag"));

        const QList<SyncOutboxEntry> outbox = db().getOutboxEntries(kReturnsTenant, true);
        // The item's entry is queued before the note's, and the checks below depend on that order.
        QCOMPARE(outbox.size(), 2);
        QCOMPARE(outbox.at(0).entity_type, QStringLiteral("inventory_item"));
        QCOMPARE(outbox.at(0).operation, QStringLiteral("update"));
        // The payload carries the new stock level, 7, and not the 2 that were added. It is an
        // exact match too: another field in the payload means changing this test.
        QCOMPARE(QJsonDocument::fromJson(outbox.at(0).payload.toUtf8()).object(),
                 (QJsonObject{{"id", "sugar"}, {"stock_qty", 7}, {"variants", QJsonArray()}, {"name", "Sugar 1kg"},
                              {"unit_price", 100}}));
        QCOMPARE(outbox.at(1).entity_type, QStringLiteral("document"));
        QCOMPARE(outbox.at(1).entity_id, note.id);

        // The sale itself is not changed.
        const FinancialDocument saleAfter = db().getDocuments(kReturnsTenant, "receipt").first();
        QCOMPARE(saleAfter.updated_at, saleBefore.updated_at);
        QCOMPARE(saleAfter.metadata, saleBefore.metadata);
    }

    void textsOfMethodReasonAndCustomer_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("saleMeta");
        QTest::addColumn<QString>("wantMethod");
        QTest::addColumn<QString>("wantNotes");
        QTest::addColumn<QString>("wantSummaryEnd");
        QTest::addColumn<bool>("customer");
        // A blank method becomes "Cash". A blank reason leaves the notes without a dash and a
        // tail, while the audit summary says "POS Return" in its place. The customer id is a
        // number here and is not passed on.
        QTest::newRow("blank method and reason") << "  " << " " << R"({"customer_id":42})" << "Cash"
                                                 << "POS Return against RCP-202612-0007" << "Reason: POS Return" << false;
        // The method is free text and comes through unchanged, quotes and brackets included. An
        // empty customer id must not leave a customer_id key on the note.
        QTest::newRow("deni offset") << "Credit Account ('Deni' Offset)" << "Wrong size" << R"({"customer_id":""})"
                                     << "Credit Account ('Deni' Offset)"
                                     << "POS Return against RCP-202612-0007 — Wrong size" << "Reason: Wrong size"
                                     << false;
        QTest::newRow("customer passed on") << "Card" << "" << R"({"customer_id":"c-1"})" << "Card"
                                            << "POS Return against RCP-202612-0007" << "Reason: POS Return" << true;
    }
    void textsOfMethodReasonAndCustomer()
    {
        QFETCH(QString, method);
        QFETCH(QString, reason);
        QFETCH(QString, saleMeta);
        QFETCH(QString, wantMethod);
        QFETCH(QString, wantNotes);
        QFETCH(QString, wantSummaryEnd);
        QFETCH(bool, customer);
        save(item("sugar", "Sugar 1kg", 5));
        FinancialDocument sale = receipt({sold("sugar", "Sugar 1kg", 3)});
        sale.metadata = saleMeta;
        store(sale);
        FinancialDocument note;
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {back("sugar", "Sugar 1kg", 1)}, method, reason, &note));
        QCOMPARE(note.payment_method, wantMethod);
        QCOMPARE(note.notes, wantNotes);
        QCOMPARE(metaOf(note).value("refund_method").toString(), wantMethod);
        // Checks that the key is there or not, since an empty value would still count as a
        // customer to a reader that only looks for the key.
        QCOMPARE(metaOf(note).contains("customer_id"), customer);
        QVERIFY(db().getSecurityAuditLog(kReturnsTenant, 1).first().summary.endsWith(wantSummaryEnd));
    }

    void returnsAreBoundedByTheSale_data()
    {
        // The sale: sugar 3 and sugar 2 on two lines, oil 1. Each step returns "item:qty" lines.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("outcomes");
        // 5 is more than either sugar line sold, but equals their sum of 3 + 2: the bound is per
        // item over the whole sale.
        QTest::newRow("both lines of one item") << QStringList{"sugar:5"} << "ok";
        QTest::newRow("more than sold") << QStringList{"sugar:5.01"} << "refused";
        // 3 of 5 leaves 2, so the second 3 is refused. The refused step must use nothing up,
        // because the next 2 is accepted and brings the rest to 0; then even 0.5 is too much.
        QTest::newRow("earlier returns count") << QStringList{"sugar:3", "sugar:3", "sugar:2", "sugar:0.5"}
                                               << "ok refused ok refused";
        // Each line of 3 would fit by itself, but together they ask for 6 of 5. The second step
        // takes exactly what was sold of both items.
        QTest::newRow("two return lines of one item") << QStringList{"sugar:3,sugar:3", "sugar:3,sugar:2,oil:1"}
                                                      << "refused ok";
        // Bread exists in the inventory but not on this sale. In the mixed step the valid oil line
        // is refused along with it, and the last step shows that the one oil is still returnable.
        QTest::newRow("not on the sale") << QStringList{"bread:1", "oil:1,bread:1", "oil:1"} << "refused refused ok";
    }
    void returnsAreBoundedByTheSale()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, outcomes);
        save(item("sugar", "Sugar 1kg", 10));
        save(item("oil", "Oil 1L", 10, 300));
        save(item("bread", "Bread", 10, 60));
        const FinancialDocument sale =
            receipt({sold("sugar", "Sugar 1kg", 3), sold("oil", "Oil 1L", 1, 300), sold("sugar", "Sugar 1kg", 2)});
        store(sale);
        // One word per step; a row with fewer words than steps would read past the end of this
        // list.
        const QStringList expected = outcomes.split(' ');
        double sugarBack = 0;
        for (int s = 0; s < steps.size(); ++s) {
            QList<PosReturnItem> lines;
            double sugar = 0;
            for (const QString& part : steps.at(s).split(',')) {
                const QString id = part.section(':', 0, 0);
                const double qty = part.section(':', 1, 1).toDouble();
                lines.append(back(id, id, qty));
                if (id == "sugar")
                    sugar += qty;
            }
            const QVariantList before = snapshot();
            QString error;
            // Also covers a caller who does not want the note back and passes a null pointer for
            // it.
            const bool ok = db().processPosReturn(kReturnsTenant, sale, lines, "Cash", "", nullptr, &error);
            QCOMPARE(ok, expected.at(s) == "ok");
            if (ok) {
                sugarBack += sugar;
            } else {
                QVERIFY(!error.isEmpty());
                // Compared after every refused step, so a partial write is pinned to the step that
                // made it.
                QCOMPARE(snapshot(), before);
            }
        }
        // Only accepted steps add to sugarBack. For "earlier returns count" that is 3 + 2, so 15
        // in stock.
        QCOMPARE(read("sugar").stock_qty, 10 + sugarBack);
    }

    // What the return wizard offers is what the return allows: earlier returns of an item come off
    // its lines in line order, and the price is the one the credit note carries.
    void whatEachLineCanStillBringBack_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing returned yet") << QStringList{} << "3 1 2";
        // The numbers follow the sale's lines: sugar 3, oil 1, sugar 2. Two sugars come off the
        // first line, which leaves 1 there.
        QTest::newRow("part of the first sugar line") << QStringList{"sugar:2"} << "1 1 2";
        // Of the 4 sugars, 3 empty the first line and 1 comes off the second, leaving 1 of its 2.
        QTest::newRow("into the second sugar line") << QStringList{"sugar:4", "oil:1"} << "0 0 1";
        QTest::newRow("everything") << QStringList{"sugar:5,oil:1"} << "0 0 0";
    }
    void whatEachLineCanStillBringBack()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, left);
        save(item("sugar", "Sugar 1kg", 10));
        save(item("oil", "Oil 1L", 10, 300));
        // A promotion took a third off the sale: every unit is credited at two thirds of its net.
        const FinancialDocument sale = receipt(
            {sold("sugar", "Sugar 1kg", 3, 100, 16, 10), sold("oil", "Oil 1L", 1, 300, 0), sold("sugar", "Sugar 1kg", 2)},
            (3 * 90 * 1.16 + 300 + 2 * 116) * 2 / 3);
        store(sale);
        // Each step is a return of its own, so the amounts left have to be worked out from several
        // stored credit notes and not from one.
        for (const QString& step : earlier) {
            QList<PosReturnItem> lines;
            for (const QString& part : step.split(','))
                lines.append(back(part.section(':', 0, 0), part.section(':', 0, 0), part.section(':', 1, 1).toDouble()));
            QVERIFY(db().processPosReturn(kReturnsTenant, sale, lines, "Cash", "", nullptr));
        }
        const QList<ReturnableSaleLine> lines = db().returnableSaleLines(kReturnsTenant, sale);
        QStringList shown;
        for (const ReturnableSaleLine& l : lines)
            shown << QString::number(l.left);
        // The result has one entry per sale line in the sale's order, including lines with nothing
        // left, which show as 0.
        QCOMPARE(shown.join(' '), left);
        // Sugar: 5 sold for 270 + 200 before tax, two thirds of it paid; oil 300, two thirds paid.
        QCOMPARE(QString::number(lines.at(0).unit_price, 'f', 6), QString::number(470.0 / 5 * 2 / 3, 'f', 6));
        // Both sugar lines get the item's average, 94 × 2/3 or about 62.67, although units on the
        // first line were sold at 90 and those on the second at 100. The rows differ in what was
        // returned earlier, yet expect the same price: earlier returns do not shift it.
        QCOMPARE(lines.at(2).unit_price, lines.at(0).unit_price);
        QCOMPARE(QString::number(lines.at(1).unit_price, 'f', 6), QStringLiteral("200.000000"));
        // This copy still has the local_uuid of the stored sale; only its id differs, and that is
        // enough for it not to be found. The answer is then an empty list.
        FinancialDocument unknown = receipt({sold("oil", "Oil 1L", 1)});
        unknown.id = "sale-not-stored";
        QVERIFY(db().returnableSaleLines(kReturnsTenant, unknown).isEmpty());
    }

    void refundIsWhatWasPaid_data()
    {
        // One item sold on one or two lines; the sale's total may carry a document-level discount.
        QTest::addColumn<double>("qty1");
        QTest::addColumn<double>("discount1");
        QTest::addColumn<double>("qty2");
        QTest::addColumn<double>("discount2");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("saleTotal"); // -1: what the lines come to
        QTest::addColumn<double>("returned");
        QTest::addColumn<double>("unitPrice");
        QTest::addColumn<double>("total");
        QTest::newRow("list price") << 2.0 << 0.0 << 0.0 << 0.0 << 16.0 << -1.0 << 1.0 << 100.0 << 116.0;
        QTest::newRow("line discount") << 2.0 << 10.0 << 0.0 << 0.0 << 16.0 << -1.0 << 1.0 << 90.0 << 104.4;
        // The lines come to 232 with tax, but 174 was paid, which is three quarters. So the unit
        // goes back at 75, and 75 plus 16 % tax is 87.
        QTest::newRow("promotion on the sale") << 2.0 << 0.0 << 0.0 << 0.0 << 16.0 << 174.0 << 1.0 << 75.0 << 87.0;
        // Both discounts apply: half off the line makes 200 of 400, and paying 100 halves that
        // again. Each unit is worth 25, two are worth 50.
        QTest::newRow("line discount and loyalty") << 4.0 << 50.0 << 0.0 << 0.0 << 0.0 << 100.0 << 2.0 << 25.0 << 50.0;
        // One unit went for 100 and one for 50, so each is refunded at the average of 75.
        QTest::newRow("two lines, two discounts") << 1.0 << 0.0 << 1.0 << 50.0 << 0.0 << -1.0 << 2.0 << 75.0 << 150.0;
        // The 20 above the lines' 100 is not refunded: the paid share raises no price above what
        // the line came to.
        QTest::newRow("a charge above the lines") << 1.0 << 0.0 << 0.0 << 0.0 << 0.0 << 120.0 << 1.0 << 100.0 << 100.0;
    }
    void refundIsWhatWasPaid()
    {
        QFETCH(double, qty1);
        QFETCH(double, discount1);
        QFETCH(double, qty2);
        QFETCH(double, discount2);
        QFETCH(double, tax);
        QFETCH(double, saleTotal);
        QFETCH(double, returned);
        QFETCH(double, unitPrice);
        QFETCH(double, total);
        save(item("sugar", "Sugar 1kg", 0));
        QList<DocumentLineItem> lines{sold("sugar", "Sugar 1kg", qty1, 100, tax, discount1)};
        if (qty2 > 0)
            lines.append(sold("sugar", "Sugar 1kg", qty2, 100, tax, discount2));
        const FinancialDocument sale = receipt(lines, saleTotal);
        store(sale);
        // A price of 1000 and no tax stand in for a caller whose figures disagree with the sale.
        // The note must take both values from the sale.
        PosReturnItem r = back("sugar", "Sugar 1kg", returned);
        r.unit_price = 1000; // what the caller says is not what is refunded
        r.tax_rate = 0;
        FinancialDocument note;
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {r}, "Cash", "", &note));
        QCOMPARE(note.line_items.first().unit_price, unitPrice);
        QCOMPARE(note.line_items.first().tax_rate, tax);
        QCOMPARE(note.grand_total, total);
    }

    void serialsComeBackFromTheSale_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QStringList>("serials");
        // The three rows fix how a fractional quantity turns into whole units: 1.4 goes down to 1,
        // 2.5 goes up to 3, and 0.3, which would round to none, still brings one back. Units are
        // picked in the order S1, S2, S3.
        QTest::newRow("1.4 returns one") << 1.4 << QStringList{"S1"};
        QTest::newRow("2.5 returns three") << 2.5 << QStringList{"S1", "S2", "S3"};
        QTest::newRow("0.3 returns one") << 0.3 << QStringList{"S1"};
    }
    void serialsComeBackFromTheSale()
    {
        QFETCH(double, qty);
        QFETCH(QStringList, serials);
        const FinancialDocument sale = sellPhones();
        QCOMPARE(serialState("S1"), QStringLiteral("sold") + sale.id + "Baraka");
        // Read after the sale, so the check below does not depend on how registering and selling
        // the units moved the stock.
        const double stockAfterSale = read("phone").stock_qty;
        FinancialDocument note;
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", qty)}, "Cash", "", &note));
        QCOMPARE(note.line_items.first().serial_numbers, serials);
        // Stock rises by the quantity itself and not by the number of units: 1.4 adds 1.4 while
        // one serial goes back.
        QCOMPARE(read("phone").stock_qty, stockAfterSale + qty);
        for (const QString& s : QStringList{"S1", "S2", "S3"})
            QCOMPARE(serialState(s), serials.contains(s) ? QStringLiteral("in_stock") : "sold" + sale.id + "Baraka");
        QCOMPARE(serialState("S4"), QStringLiteral("in_stock"));
    }

    void serialsNamedOrStillOut()
    {
        const FinancialDocument sale = sellPhones();
        FinancialDocument note;
        {
            // Two units named for a return of one would put a unit on the shelf that stock never counts.
            PosReturnItem tooMany = back("phone", "Tecno Spark", 1);
            tooMany.serial_numbers = {"S1", "S2"};
            const double stock = read("phone").stock_qty;
            QString error;
            QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {tooMany}, "Cash", "", nullptr, &error));
            QVERIFY(!error.isEmpty());
            QCOMPARE(read("phone").stock_qty, stock);
            QCOMPARE(serialState("S1"), "sold" + sale.id + "Baraka");
            QCOMPARE(serialState("S2"), "sold" + sale.id + "Baraka");
        }
        // No serial is named, so this return takes S1, the first unit still out.
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", 1)}, "Cash", "", &note));
        // A later return takes the units still out with the customer.
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", 1)}, "Cash", "", &note));
        QCOMPARE(note.line_items.first().serial_numbers, QStringList{"S2"});

        PosReturnItem named = back("phone", "Tecno Spark", 1);
        QString error;
        // Two of the three phones are back by now, so a quantity of 1 is still within the sale and
        // it is the serial that gets refused. The error must repeat the serial as the caller typed
        // it, lower case included.
        for (const QString& serial : QStringList{"S4", "s1"}) { // never sold here; already back
            named.serial_numbers = {serial};
            QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {named}, "Cash", "", nullptr, &error));
            QVERIFY(error.contains(serial));
        }
        // Serials match without regard to case or to blanks around them, so this finds S3.
        named.serial_numbers = {" s3 "};
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {named}, "Cash", "", &note));
        QCOMPARE(serialState("S3"), QStringLiteral("in_stock"));
        // That was the third return of one phone. All three sold are back, and one more is refused
        // even though S4 exists.
        QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", 1)}, "Cash", "", nullptr));
    }

    void stockOfVariantsAndOtherItems()
    {
        InventoryItem shirt = item("shirt", "Shirt", 0, 500);
        // The last value of each variant is its stock: -2 small and 6 medium. The item's own stock
        // starts at 0, so the 7 checked later can only come from adding up the variants.
        shirt.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 0, -2},
                          ProductVariant{"v-m", "Medium", "", "", 500, 0, 0, 0, 6}};
        save(shirt);
        InventoryItem owed = item("owed", "Pre-ordered Rice", -4);
        save(owed);
        InventoryItem service = item("svc", "Gift wrap", 3, 50);
        service.track_inventory = false;
        save(service);
        DocumentLineItem medium = sold("shirt", "Shirt (Medium)", 2, 500);
        medium.variant_id = "v-m";
        DocumentLineItem plainShirt = sold("shirt", "Shirt", 1, 500);
        const FinancialDocument sale = receipt({medium, plainShirt, sold("owed", "Pre-ordered Rice", 1),
                                                sold("svc", "Gift wrap", 1, 50), sold("", "Delivery", 1, 200)});
        store(sale);

        // The delivery line has no item id and is found by its name; it was sold as "Delivery" and
        // comes back as "delivery", so case does not matter there.
        QVERIFY(db().processPosReturn(kReturnsTenant, sale,
                                      {back("shirt", "Shirt (Medium)", 1, "v-m"), back("owed", "Pre-ordered Rice", 1),
                                       back("svc", "Gift wrap", 1), back("", "delivery", 1)},
                                      "Cash", "", nullptr));
        const InventoryItem after = read("shirt");
        QCOMPARE(after.variants.at(1).stock_qty, 7.0);
        QCOMPARE(after.variants.at(0).stock_qty, -2.0);
        // Medium goes from 6 to 7. A plain sum with the small size would give 5.
        QCOMPARE(after.stock_qty, 7.0); // the small size's -2 counts as none
        // -4 plus 1: a return onto negative stock adds to it and does not start again from zero.
        QCOMPARE(read("owed").stock_qty, -3.0);
        // The item is not tracked, so its stock stays at 3 although the return itself is accepted.
        QCOMPARE(read("svc").stock_qty, 3.0);
        int itemEntries = 0;
        for (const SyncOutboxEntry& e : db().getOutboxEntries(kReturnsTenant, true))
            itemEntries += e.entity_type == "inventory_item" ? 1 : 0;
        QCOMPARE(itemEntries, 2); // the untracked item and the line without an item queue nothing

        // A line sold without a variant cannot be put back into an item kept per variant.
        const QVariantList before = snapshot();
        QString error;
        // One plain shirt was sold and none has come back, so the quantity is not what stops this
        // return. The error has to name the variant as the reason.
        QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {back("shirt", "Shirt", 1)}, "Cash", "", nullptr, &error));
        QVERIFY(error.contains("variant"));
        QCOMPARE(snapshot(), before);
    }

    void aFailingStepChangesNothing_data()
    {
        QTest::addColumn<QString>("trigger");
        // The condition lets the phone's stock update through and stops only sugar's, so an item
        // written earlier in the same return has to be undone too.
        QTest::newRow("stock") << "BEFORE UPDATE ON inventory_items WHEN NEW.id = 'sugar'";
        QTest::newRow("serial unit") << "BEFORE UPDATE ON product_serials";
        QTest::newRow("credit note") << "BEFORE INSERT ON documents";
        QTest::newRow("audit event") << "BEFORE INSERT ON security_audit_log";
        // Entries for the items still get in; only the one for the credit note fails. By then
        // stock, units and item entries may already be written, and all of it must roll back.
        QTest::newRow("sync entry") << "BEFORE INSERT ON sync_outbox WHEN NEW.entity_type = 'document'";
    }
    void aFailingStepChangesNothing()
    {
        QFETCH(QString, trigger);
        FinancialDocument sale = sellPhones();
        save(item("sugar", "Sugar 1kg", 5));
        // Sugar is added to the phone sale and the sale is stored again under the same id, so one
        // return covers both a serial-tracked item and a plain one.
        sale.line_items.append(sold("sugar", "Sugar 1kg", 2));
        store(sale);
        const QVariantList before = snapshot();
        failOn(trigger);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", 2), back("sugar", "Sugar 1kg", 2)},
                                       "Cash", "Faulty", nullptr, &error));
        QVERIFY(!error.isEmpty());
        // Listeners must not be told of a change that was rolled back.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(snapshot(), before);

        clearFault();
        FinancialDocument note;
        // The identical return succeeds once the fault is gone, so the failed try left nothing
        // behind that counts as returned. The number is still 0001: the failed try did not use one
        // up. Sugar ends at 5 + 2 = 7.
        QVERIFY(db().processPosReturn(kReturnsTenant, sale, {back("phone", "Tecno Spark", 2), back("sugar", "Sugar 1kg", 2)},
                                      "Cash", "Faulty", &note));
        QCOMPARE(note.doc_number, QStringLiteral("CRN-202612-0001"));
        QCOMPARE(read("sugar").stock_qty, 7.0);
    }

    void refusedReturnsWriteNothing_data()
    {
        QTest::addColumn<QString>("saleId");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("qty");
        // Above zero, but so small that it counts as returning nothing.
        QTest::newRow("nothing returned") << "sale-1" << "receipt" << "paid" << 0.00005;
        QTest::newRow("sale not stored") << "sale-x" << "receipt" << "paid" << 1.0;
        QTest::newRow("void sale") << "sale-1" << "invoice" << "void" << 1.0;
        QTest::newRow("a quotation") << "sale-1" << "quote" << "draft" << 1.0;
    }
    void refusedReturnsWriteNothing()
    {
        QFETCH(QString, saleId);
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(double, qty);
        save(item("sugar", "Sugar 1kg", 5));
        FinancialDocument sale = receipt({sold("sugar", "Sugar 1kg", 3)});
        sale.doc_type = type;
        sale.status = status;
        store(sale);
        // Changed after storing, so in the "sale-x" row the caller holds a sale the database does
        // not know. Type and status are set before storing and are therefore in the stored sale as
        // well.
        sale.id = saleId;
        const QVariantList before = snapshot();
        QString error;
        QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {back("sugar", "Sugar 1kg", qty)}, "Cash", "", nullptr, &error));
        QVERIFY(!error.isEmpty());
        // An empty list of lines is refused in every row, here without an error pointer.
        QVERIFY(!db().processPosReturn(kReturnsTenant, sale, {}, "Cash", "", nullptr));
        QCOMPARE(snapshot(), before);
        QCOMPARE(creditNotes(), 0);
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after it, as
// the next line does. Without that the meta-object code is missing and linking fails.
ZUVENIKA_TEST_GUILESS_MAIN(TstReturns)
#include "tst_returns.moc"
