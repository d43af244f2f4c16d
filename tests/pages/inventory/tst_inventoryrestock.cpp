// The row actions that change stock and the catalogue: restock of an item and of a variant
// through the audited adjustment, removal, what a refused write shows, a row whose item changed
// since the list was drawn, and which of them a role may use.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "ModalDriver.h"
#include "RawSqlite.h"

#include "pages/inventory/BarcodeStudioDialog.h"
#include "pages/pos/PaintedButtonRow.h"
#include "CallLog.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Once the input dialog of that object name shows, hands it to `answer` (which must close it).
void answerInput(const QString& objectName, const std::function<void(QInputDialog*)>& answer)
{
    // The timer needs a running event loop, so callers arm the answer first and then call the
    // action; the dialog's own modal loop delivers the ticks. It is parented to qApp because it
    // has to outlive this function.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // No dialog yet, or one of another name, leaves the timer running, so an armed answer
        // waits for its own dialog and may be set up while an earlier one is still open.
        if (!dialog || dialog->objectName() != objectName)
            return;
        // Stopped before the answer runs, so a later tick cannot hand over the same dialog twice.
        // deleteLater is used because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// The label pointer is kept until the dialog shows, so it must point to a variable that is still
// alive then. Title and prompt come back joined by "|", and one comparison covers both.
void enterQuantity(double value, QString* label = nullptr)
{
    answerInput(QStringLiteral("AdjustStockInput"), [=](QInputDialog* d) {
        if (label)
            *label = d->windowTitle() + u'|' + d->labelText();
        d->setDoubleValue(value);
        d->accept();
    });
}

// Keeps only the stock adjustments, so other audit entries written along the way do not upset the
// counts.
QList<SecurityAuditEvent> stockEvents(InventoryFixture& f)
{
    QList<SecurityAuditEvent> out;
    for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(InventoryFixture::kTenant, 50))
        if (e.event_type == QLatin1String("stock_adjust"))
            out << e;
    return out;
}

// Makes every write of items fail, as a full disk or a locked file would.
bool refuseItemWrites(InventoryFixture& f)
{
    // Triggers belong to the database schema, so they outlast this connection and also bind the
    // store's own. Call this after the test's items are saved, as their inserts would be aborted
    // too.
    RawSqlite raw(f.dbPath());
    return raw.exec("CREATE TRIGGER no_item_update BEFORE UPDATE ON inventory_items BEGIN SELECT RAISE(ABORT, 'disk "
                    "full'); END;")
        && raw.exec("CREATE TRIGGER no_item_insert BEFORE INSERT ON inventory_items BEGIN SELECT RAISE(ABORT, 'disk "
                    "full'); END;");
}

} // namespace

// Every test builds its own InventoryFixture, so stock, toasts and audit entries start afresh and
// tests can run in any order.
class TstInventoryRestock : public QObject
{
    Q_OBJECT

private slots:
    void init() { CallLog::clear(); }

    void plainRestockIsAuditedAndNeverGoesBelowZero_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("after");
        // The item starts at 50, so 50 + 12.5 = 62.5; the fraction must survive the dialog and the
        // store.
        QTest::newRow("add") << 12.5 << 62.5;
        // 50 - 80 would be -30; the stored stock stops at 0 instead.
        QTest::newRow("deduct past zero") << -80.0 << 0.0;
    }
    void plainRestockIsAuditedAndNeverGoesBelowZero()
    {
        QFETCH(double, delta);
        QFETCH(double, after);
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem bread = f.item("Bread", 60);
        f.page();
        QString label;
        enterQuantity(delta, &label);
        f.page().restockItem(bread);
        QCOMPARE(label, QStringLiteral("Adjust Stock|Enter quantity to add (or negative to deduct) for Bread (current: 50):"));
        QCOMPARE(f.stored(bread.id).stock_qty, after);
        // One restock leaves exactly one audit entry, also when the deduction was cut short at
        // zero.
        QCOMPARE(stockEvents(f).size(), 1);
        // A toast adds its title and then its text to the list, so two strings mean a single
        // toast.
        QCOMPARE(f.toasts(), (QStringList{"Stock updated", "Bread"}));
    }

    void cancelledOrZeroChangesNothing()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem bread = f.item("Bread", 60);
        f.page();
        // An accepted zero comes first, then a cancel. The checks follow both, so a change, an
        // audit entry or a toast from either one fails the test.
        enterQuantity(0);
        f.page().restockItem(bread);
        answerInput(QStringLiteral("AdjustStockInput"), [](QInputDialog* d) { d->reject(); });
        f.page().restockItem(bread);
        QCOMPARE(f.stored(bread.id).stock_qty, 50.0);
        QVERIFY(stockEvents(f).isEmpty());
        QVERIFY(f.toasts().isEmpty());
    }

    // −5 on a variant holding 3 leaves 0, through the audited adjustment naming the variant.
    void variantRestock()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem shirt = f.item("T-Shirt", 500, [](InventoryItem& it) {
            ProductVariant m;
            m.id = "v-m";
            m.name = "Medium";
            m.stock_qty = 7;
            ProductVariant l;
            l.id = "v-l";
            l.name = "Large";
            l.stock_qty = 3;
            it.variants << m << l;
        });
        f.page();
        QStringList entries;
        QString label;
        answerInput(QStringLiteral("RestockVariantPicker"), [&](QInputDialog* d) {
            entries = d->comboBoxItems();
            // The quantity prompt follows the picker, so its answer is armed from inside the
            // picker's. The new timer passes over the picker, whose object name differs, and fires
            // once the prompt is up.
            enterQuantity(-5, &label);
            d->setTextValue(entries.value(1));
            d->accept();
        });
        f.page().restockItem(shirt);
        QCOMPARE(entries, (QStringList{"Medium  (Current: 7 pcs)", "Large  (Current: 3 pcs)"}));
        QCOMPARE(label, QStringLiteral("Adjust Variation Stock|Enter quantity to add (or negative to deduct) for "
                                       "T-Shirt \u2014 Large (current: 3):"));
        const InventoryItem stored = f.stored(shirt.id);
        // 3 - 5 would be -2, held at 0. Medium keeps its 7, and the product's own stock must equal
        // the variants' total, 7 + 0 = 7.
        QCOMPARE(stored.variants.at(1).stock_qty, 0.0);
        QCOMPARE(stored.variants.at(0).stock_qty, 7.0);
        QCOMPARE(stored.stock_qty, 7.0);
        const QList<SecurityAuditEvent> events = stockEvents(f);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().severity, QStringLiteral("warning"));
        QVERIFY2(events.first().summary.contains("Large"), qPrintable(events.first().summary));
        QCOMPARE(f.toasts(), (QStringList{"Variation stock updated", "T-Shirt (Large)"}));
    }

    void refusedWritesShowNotSaved_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("restock") << false;
        QTest::newRow("removal") << true;
    }
    void refusedWritesShowNotSaved()
    {
        QFETCH(bool, removal);
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem bread = f.item("Bread", 60);
        f.page();
        // Comes after the item is saved and before the action, so the action's write is the one
        // that fails.
        QVERIFY(refuseItemWrites(f));
        if (removal) {
            answerMessageBox(&f.page(), "RemoveProductQuestion", QMessageBox::Yes, nullptr);
            f.page().removeItem(bread);
        } else {
            enterQuantity(4);
            f.page().restockItem(bread);
        }
        const QStringList toasts = f.toasts();
        // value() gives an empty string when there is no toast, so a missing message fails the
        // comparison instead of reading past the list.
        QCOMPARE(toasts.value(0), QStringLiteral("Not saved"));
        QVERIFY(!toasts.value(1).isEmpty());
        if (removal)
            QCOMPARE(toasts.value(1), QStringLiteral("The change could not be stored."));
        const InventoryItem stored = f.stored(bread.id);
        // A refused write must leave nothing half done: stock still 50, the product still active
        // and no audit entry for an adjustment that never happened.
        QCOMPARE(stored.stock_qty, 50.0);
        QVERIFY(stored.is_active);
        QVERIFY(stockEvents(f).isEmpty());
    }

    void removal()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem bread = f.item("Bread", 60);
        f.page();
        QString question;
        // Answering No first shows that the question really guards the removal; the same item is
        // then removed with Yes.
        answerMessageBox(&f.page(), "RemoveProductQuestion", QMessageBox::No, nullptr);
        f.page().removeItem(bread);
        QVERIFY(f.stored(bread.id).is_active);
        answerMessageBox(&f.page(), "RemoveProductQuestion", QMessageBox::Yes,
                         [&](QMessageBox* box) { question = box->windowTitle() + u'|' + box->text(); });
        f.page().removeItem(bread);
        QCOMPARE(question, QStringLiteral("Remove Product|Remove Bread from active products?"));
        // Removal only clears is_active: the record can still be read from the store, while the
        // list no longer shows it.
        QVERIFY(!f.stored(bread.id).is_active);
        QCOMPARE(f.toasts(), (QStringList{"Product removed", "Bread"}));
        f.settle();
        QVERIFY(f.a().rowNames().isEmpty());
    }

    // The row's copy is never acted on: a changed item is read again, a removed one stops the
    // action and refreshes the list.
    void actsOnTheStoredRecord()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        InventoryItem bread = f.item("Bread", 60);
        f.page();
        // Copied by value, so it keeps the old stock of 50 while the store moves on to 50 - 30 =
        // 20.
        const InventoryItem rowCopy = *f.a().model()->itemAt(0);
        QVERIFY(f.store().adjustStock(InventoryFixture::kTenant, bread.id, -30));
        QString label;
        enterQuantity(5, &label);
        f.page().restockItem(rowCopy);
        // The prompt must show 20, not the copy's 50, and the result is 20 + 5 = 25; working from
        // the copy would give 55.
        QVERIFY2(label.endsWith("(current: 20):"), qPrintable(label));
        QCOMPARE(f.stored(bread.id).stock_qty, 25.0);

        f.clearToasts();
        QVERIFY(f.store().deleteInventoryItem(InventoryFixture::kTenant, bread.id));
        // No answer is armed here: the action has to stop before it asks for a quantity, as
        // nothing would close that dialog.
        f.page().restockItem(rowCopy);
        QCOMPARE(f.toasts(), (QStringList{"Record changed",
                                         "This record changed since the list was shown; the list has been refreshed."}));
        // Checked without settle(), so the list must already be refreshed when restockItem
        // returns.
        QVERIFY(f.a().rowNames().isEmpty());
        f.clearToasts();
        answerMessageBox(&f.page(), "RemoveProductQuestion", QMessageBox::Yes, nullptr);
        f.page().removeItem(rowCopy);
        QCOMPARE(f.toasts().value(0), QStringLiteral("Record changed"));
    }

    void serialTrackedItemOpensTheSerialLedger()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem phone = f.item("Phone", 15000, [](InventoryItem& it) { it.track_serials = true; });
        f.page();
        QString shown;
        whenModalShows<QDialog>([&](QDialog* d) {
            // The combo box's current data is the item id, which shows that the ledger opened on
            // this phone and not just on any item.
            shown = d->windowTitle() + " / " + d->findChild<QComboBox*>()->currentData().toString();
            d->reject();
        });
        f.page().restockItem(phone);
        QCOMPARE(shown, "Serial / IMEI Ledger & Customer Warranty Verification / " + phone.id);
        QCOMPARE(f.stored(phone.id).stock_qty, 50.0);
    }

    // A press on a painted row button reaches the item of its row.
    void rowButtonsReachTheirRow()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Bread", 60);
        const InventoryItem milk = f.item("Milk", 65);
        f.page().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
        QTableView* table = f.a().table();
        // Milk is in the second row, so a press that always reached the first row would queue
        // Bread and fail.
        const QModelIndex actions = f.a().model()->index(1, ProductTableModel::ActionsColumn);
        const QRect label = f.a().delegate()->buttonRect(actions, ProductTableModel::LabelButton);
        QVERIFY(!label.isEmpty());
        QStringList queued;
        whenModalShows<QDialog>([&](QDialog* d) {
            for (const BarcodeLabelJob& job : qobject_cast<BarcodeStudioDialog*>(d)->jobs())
                queued << job.item.id + " x" + QString::number(job.copies);
            d->reject();
        });
        // The buttons are painted by the delegate and are not widgets, so the click goes to the
        // table's viewport at the button's rectangle.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, label.center());
        QCOMPARE(queued, QStringList{milk.id + " x4"});
    }

    void rightsGateTheActions_data()
    {
        QTest::addColumn<int>("catalog");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<bool>("column");
        QTest::addColumn<bool>("addProduct");
        QTest::addColumn<QList<bool>>("enabled"); // restock, label, edit, remove
        // With both rights at 1 the whole column is hidden, although the label button alone would
        // still be enabled.
        QTest::newRow("view only") << 1 << 1 << false << false << QList<bool>{false, true, false, false};
        QTest::newRow("stock keeper") << 1 << 2 << true << false << QList<bool>{true, true, false, false};
        // The catalogue right at 2 brings edit, remove and Add Product, but restock still depends
        // on the adjustment right.
        QTest::newRow("catalogue keeper") << 2 << 1 << true << true << QList<bool>{false, true, true, true};
        QTest::newRow("full") << 2 << 2 << true << true << QList<bool>{true, true, true, true};
    }
    void rightsGateTheActions()
    {
        QFETCH(int, catalog);
        QFETCH(int, adjust);
        QFETCH(bool, column);
        QFETCH(bool, addProduct);
        QFETCH(QList<bool>, enabled);
        InventoryFixture f;
        QVERIFY(f.open());
        const InventoryItem bread = f.item("Bread", 60);
        InventoryPageTestAccess& a = f.a();
        QVERIFY(f.operateAs({{"inventory.catalog", AccessLevel(catalog)}, {"inventory.stock_adjust", AccessLevel(adjust)}}));
        f.settle();
        // isHidden() and isColumnHidden() report what was hidden on purpose; isVisible() would
        // also depend on the window being shown.
        QCOMPARE(!a.table()->isColumnHidden(ProductTableModel::ActionsColumn), column);
        QCOMPARE(!a.addProductButton()->isHidden(), addProduct);
        QCOMPARE(!a.tableStack()->emptyStateWidget()->action()->isHidden(), addProduct);
        QCOMPARE(!a.reorderButton()->isHidden(), adjust == 2);
        // The buttons are read from the model, so their states can be checked even in the row
        // where the column is hidden.
        const auto row = a.model()->index(0, ProductTableModel::ActionsColumn)
                             .data(PosCellDelegate::ButtonRowRole)
                             .value<PaintedButtonRow>();
        QList<bool> shown;
        for (const PaintedButton& b : row.buttons) {
            shown << b.enabled;
            if (!b.enabled)
                QCOMPARE(b.toolTip, QStringLiteral("View-only access for your current role"));
        }
        QCOMPARE(shown, enabled);
        // An action the role may not use, called anyway, asks nothing and changes nothing.
        bool asked = false;
        // Closes whatever dialog appears and records it, so an unwanted prompt fails the test
        // instead of blocking it.
        auto* closer = new QTimer(&f.page());
        connect(closer, &QTimer::timeout, closer, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                d->reject();
            }
        });
        closer->start(10);
        // Only the actions this role lacks are called; with both rights at 2 neither call is made.
        if (adjust < 2)
            f.page().restockItem(bread);
        if (catalog < 2)
            f.page().removeItem(bread);
        // The timer writes to a local variable and its parent page outlives that variable, so it
        // is deleted here.
        delete closer;
        QVERIFY(!asked);
        QCOMPARE(f.stored(bread.id).stock_qty, 50.0);
        QVERIFY(f.stored(bread.id).is_active);
    }
};

ZUVENIKA_TEST_MAIN(TstInventoryRestock)
#include "tst_inventoryrestock.moc"
