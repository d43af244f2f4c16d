// The item editor's save: edited fields and every stock difference (the item's own, a variant's,
// a variant added with stock or removed while holding some, a new item's opening stock) written
// together, each difference as an audited adjustment; a failure anywhere stores none of it.
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/items/InventoryItem.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kEditorTenant = QStringLiteral("t1");

// Variants as "id:name:stock" texts.
QList<ProductVariant> variantsOf(const QStringList& specs)
{
    // Each text needs all three parts, as at(2) on a shorter list is out of range. A stock that is
    // not a number silently becomes 0.
    QList<ProductVariant> out;
    for (const QString& spec : specs) {
        const QStringList p = spec.split(u':');
        ProductVariant v;
        v.id = p.at(0);
        v.name = p.at(1);
        v.unit_price = 500;
        v.stock_qty = p.at(2).toDouble();
        out.append(v);
    }
    return out;
}

} // namespace

// Both the allowed and the refused saves go through saveEditedInventoryItem(); the tests then read
// the item, the audit log and the change signal back to see that they agree.
class TstEditorSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // The result of the lookup is not checked: an item that is missing comes back as a default
    // one, and the caller's compare fails on its empty name or zero stock.
    InventoryItem read(const QString& id)
    {
        InventoryItem i;
        db().findInventoryItem(kEditorTenant, id, &i);
        return i;
    }
    // Prepending turns the log's order round, so a row lists its events from first to last. Other
    // event types are skipped, and the limit of 20 entries is far above what one test writes.
    QStringList auditSummaries()
    {
        QStringList out;
        for (const auto& e : db().getSecurityAuditLog(kEditorTenant, 20)) {
            if (e.event_type == QLatin1String("stock_adjust"))
                out.prepend(e.summary);
        }
        return out;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void stockDifferencesBecomeAdjustments_data()
    {
        // "stored" says whether the item exists before the save, and "stock" is the item's
        // expected total afterwards. For an item with variants that total is the sum over the
        // variants.
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("storedStock");
        QTest::addColumn<QStringList>("storedVariants");
        QTest::addColumn<double>("editedStock");
        QTest::addColumn<QStringList>("editedVariants");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QStringList>("events");
        const QStringList shirt = {"v-s:Small:4", "v-m:Medium:6"};
        QTest::newRow("own stock changed")
            << true << 3.0 << QStringList() << 5.0 << QStringList() << 5.0
            << QStringList{"Manual stock adjustment on 'Shirt': +2.00 (from 3.00 to 5.00 pcs)"};
        QTest::newRow("own stock lowered")
            << true << 3.0 << QStringList() << 1.0 << QStringList() << 1.0
            << QStringList{"Manual stock adjustment on 'Shirt': -2.00 (from 3.00 to 1.00 pcs)"};
        QTest::newRow("nothing moved") << true << 3.0 << QStringList() << 3.0 << QStringList() << 3.0 << QStringList();
        // The total goes from 4 + 6 = 10 to 4 + 8 = 12, but the one event names the variant and
        // its own 6 to 8.
        QTest::newRow("variant changed")
            << true << 0.0 << shirt << 0.0 << QStringList{"v-s:Small:4", "v-m:Medium:8"} << 12.0
            << QStringList{"Manual stock adjustment on 'Shirt (Medium)': +2.00 (from 6.00 to 8.00 pcs)"};
        // The 4 pieces are booked out before the variant disappears; otherwise the total would
        // drop from 10 to 6 with nothing in the log to explain it.
        QTest::newRow("variant removed holding stock")
            << true << 0.0 << shirt << 0.0 << QStringList{"v-m:Medium:6"} << 6.0
            << QStringList{"Manual stock adjustment on 'Shirt (Small)': -4.00 (from 4.00 to 0.00 pcs)"};
        QTest::newRow("variant added with stock")
            << true << 0.0 << shirt << 0.0 << QStringList{"v-s:Small:4", "v-m:Medium:6", "v-l:Large:3"} << 13.0
            << QStringList{"Manual stock adjustment on 'Shirt (Large)': +3.00 (from 0.00 to 3.00 pcs)"};
        // The item's own 5 pieces are booked out and the variant's 2 booked in, so the total ends
        // at 2 and not at 7. The order of the two events is part of the expectation.
        QTest::newRow("plain item made variable")
            << true << 5.0 << QStringList() << 0.0 << QStringList{"v-s:Small:2"} << 2.0
            << QStringList{"Manual stock adjustment on 'Shirt': -5.00 (from 5.00 to 0.00 pcs)",
                           "Manual stock adjustment on 'Shirt (Small)': +2.00 (from 0.00 to 2.00 pcs)"};
        QTest::newRow("new item's opening stock")
            << false << 0.0 << QStringList() << 7.0 << QStringList() << 7.0
            << QStringList{"Manual stock adjustment on 'Shirt': +7.00 (from 0.00 to 7.00 pcs)"};
        QTest::newRow("new item without stock") << false << 0.0 << QStringList() << 0.0 << QStringList() << 0.0
                                                << QStringList();
    }
    void stockDifferencesBecomeAdjustments()
    {
        QFETCH(bool, stored);
        QFETCH(double, storedStock);
        QFETCH(QStringList, storedVariants);
        QFETCH(double, editedStock);
        QFETCH(QStringList, editedVariants);
        QFETCH(double, stock);
        QFETCH(QStringList, events);
        InventoryItem before = makeItem(kEditorTenant, "shirt", "Shirt", storedStock, 500, 300);
        before.variants = variantsOf(storedVariants);
        before.track_inventory = false; // the editor never shows these two: they are kept as stored
        before.is_active = false;
        if (stored)
            QVERIFY(db().upsertInventoryItem(before, false));
        InventoryItem edited = before;
        // Both flags are sent as the opposite of what is stored. An existing item must keep its
        // false values, while a new item has nothing stored and takes these.
        edited.track_inventory = true;
        edited.is_active = true;
        edited.cost_price = 320;
        // For rows with variants this is 0 although the stored total is 10. That difference must
        // not be booked as a movement of the item itself, which is why those rows expect variant
        // events only.
        edited.stock_qty = editedStock;
        edited.variants = variantsOf(editedVariants);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // It starts as the opposite of the expected answer, so the compare below passes only if
        // the save really sets it.
        bool created = !stored;
        QString error;
        QVERIFY2(db().saveEditedInventoryItem(edited, &created, &error), qPrintable(error));
        QCOMPARE(created, !stored);
        // One signal is expected even for the row that books two adjustments, so views reload
        // once, after everything is stored.
        QCOMPARE(changed.size(), 1);
        const InventoryItem after = read("shirt");
        QCOMPARE(after.stock_qty, stock);
        QCOMPARE(after.cost_price, 320.0);
        QCOMPARE(after.track_inventory, !stored);
        QCOMPARE(after.is_active, !stored);
        QCOMPARE(after.variants.size(), edited.variants.size());
        // Variants are paired by position, so their order has to survive the save. The size check
        // above keeps at(i) within range.
        for (int i = 0; i < edited.variants.size(); ++i)
            QCOMPARE(after.variants.at(i).stock_qty, edited.variants.at(i).stock_qty);
        QCOMPARE(auditSummaries(), events);
    }

    // A role that may only view stock can still edit the other fields, but no save of theirs may
    // move stock, also not by dropping a variant that holds some.
    void viewOnlyStockNeverMoves_data()
    {
        QTest::addColumn<QStringList>("editedVariants");
        // An empty refusal marks a row whose save must succeed.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("fields only") << QStringList{"v-s:Small:4", "v-m:Medium:0"} << QString();
        QTest::newRow("empty variant removed") << QStringList{"v-s:Small:4"} << QString();
        QTest::newRow("variant removed holding stock")
            << QStringList{"v-m:Medium:0"} << "'Shirt (Small)' still holds 4.00 pcs";
        // Small goes from 4 to 1, which is the -3.00 the message names.
        QTest::newRow("variant stock changed")
            << QStringList{"v-s:Small:1", "v-m:Medium:0"} << "move the stock of 'Shirt (Small)' by -3.00 pcs";
        // The total would stay at 4, since the item is sent with 4 of its own. It is still
        // refused, because the pieces would move from the variant to the item itself.
        QTest::newRow("variants dropped") << QStringList() << "move the stock of 'Shirt' by +4.00 pcs";
    }
    void viewOnlyStockNeverMoves()
    {
        QFETCH(QStringList, editedVariants);
        QFETCH(QString, refusal);
        InventoryItem before = makeItem(kEditorTenant, "shirt", "Shirt", 0, 500, 300);
        before.variants = variantsOf({"v-s:Small:4", "v-m:Medium:0"});
        QVERIFY(db().upsertInventoryItem(before, false));
        InventoryItem edited = read("shirt");
        edited.cost_price = 320;
        edited.variants = variantsOf(editedVariants);
        edited.stock_qty = editedVariants.isEmpty() ? 4.0 : 0.0;
        QString error;
        // The last argument withdraws the right to move stock; the other tests leave it out and
        // may move it. The null pointer shows that a caller need not ask whether the item was
        // created.
        const bool ok = db().saveEditedInventoryItem(edited, nullptr, &error, false);
        QCOMPARE(ok, refusal.isEmpty());
        // Every text contains the empty string, so for the allowed rows this line proves nothing
        // and the check of ok above carries them.
        QVERIFY2(error.contains(refusal), qPrintable(error));
        const InventoryItem after = read("shirt");
        QCOMPARE(after.cost_price, ok ? 320.0 : 300.0);
        QCOMPARE(after.variants.size(), ok ? edited.variants.size() : 2);
        // The total is 4 in every row: a refused save leaves it alone, and an allowed one only
        // drops a variant that holds nothing.
        QCOMPARE(after.stock_qty, 4.0);
        QVERIFY(auditSummaries().isEmpty());
    }

    void failurePartWayStoresNothing()
    {
        QVERIFY(db().upsertInventoryItem(makeItem(kEditorTenant, "sugar", "Sugar", 3, 100, 80), false));
        {
            // Going from 3 to 9 needs an audit entry, and the trigger aborts exactly that insert.
            // The name change belongs to the same save and has to be undone with it. The block
            // closes this connection before the store writes.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_audit BEFORE INSERT ON security_audit_log "
                             "BEGIN SELECT RAISE(ABORT, 'full'); END;"));
        }
        InventoryItem edited = read("sugar");
        edited.name = "Sugar 2kg";
        edited.stock_qty = 9;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().saveEditedInventoryItem(edited, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(changed.size(), 0);
        const InventoryItem after = read("sugar");
        QCOMPARE(after.name, QStringLiteral("Sugar"));
        QCOMPARE(after.stock_qty, 3.0);
        // The item was saved without queueing a sync entry, so any entry found here would come
        // from the failed save and would send out a change that was not stored.
        QCOMPARE(db().pendingOutboxCount(kEditorTenant), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("variantName");
        QTest::newRow("no id") << "  " << "Small";
        QTest::newRow("variant without a name") << "shirt" << " ";
    }
    void refusals()
    {
        QFETCH(QString, id);
        QFETCH(QString, variantName);
        InventoryItem edited = makeItem(kEditorTenant, id, "Shirt", 0, 500, 300);
        edited.variants = variantsOf({"v-s:x:4"});
        // The name is replaced after parsing so that the row can pass a blank one. The variant
        // holds 4 pieces, so a save that got through would leave an item and an audit entry for
        // the two checks at the end.
        edited.variants[0].name = variantName;
        QString error;
        QVERIFY(!db().saveEditedInventoryItem(edited, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(db().getInventoryItems(kEditorTenant, false).isEmpty());
        QVERIFY(auditSummaries().isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEditorSave)
#include "tst_editorsave.moc"
