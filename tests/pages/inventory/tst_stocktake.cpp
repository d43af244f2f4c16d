// The counting sheet: counts left as they stand are exact (also a stock of more decimals than the
// box shows), a shrinkage valued at 70 % of retail with its journal, a surplus too small to post,
// and a refused commit that keeps the sheet open with its counts.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "StockDialogDriver.h"

#include "store/ledger/JournalEntry.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the counting sheet through the inventory page and checks what reaches the store. A test
// stocks items in a new InventoryFixture, and withSheet opens the dialog and hands it with its
// table to the test's body, which types counts and presses Commit. Checks inside the body see the
// sheet as shown; those after it read stock, journals and toasts once the dialog call has
// returned. Items must be stocked before the sheet is opened, since rows are looked up by the
// item's name.
int rowOf(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == name)
            return r;
    // A name without a row gives -1. countAt passes that on and cellWidget then returns null, so
    // its callers may name only items they have stocked.
    return -1;
}

QDoubleSpinBox* countAt(QTableWidget* t, const QString& name)
{
    // The count is an editor widget laid over column 2, so it is reached through cellWidget; the
    // other columns are read as plain items.
    return qobject_cast<QDoubleSpinBox*>(t->cellWidget(rowOf(t, name), 2));
}

void commit(QDialog* d)
{
    pressAndAnswer(d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn")), QStringLiteral("Commit"));
}

} // namespace

class TstStockTake : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // The values are set in the callback, before the item comes back, and the returned copy
    // supplies the id for reading the stored record later.
    InventoryItem stocked(const QString& name, double stock, double cost, double price)
    {
        return f->item(name, price, [&](InventoryItem& it) {
            it.stock_qty = stock;
            it.cost_price = cost;
        });
    }
    QList<JournalEntry> journals() { return f->store().getJournalEntries(InventoryFixture::kTenant); }
    void withSheet(const std::function<void(QDialog*, QTableWidget*)>& body)
    {
        // A QVERIFY or QCOMPARE that fails leaves just the function or lambda it stands in. A
        // failure inside body is recorded, but the test still goes on to its checks of the store.
        QVERIFY(whileDialogShows([this] { f->page().openStockTakeDialog(); },
                                 [&](QDialog* d) { body(d, d->findChild<QTableWidget*>()); }));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // QtTest calls cleanup after a failed test as well, so the fixture is dropped there too
        // and init starts with a new one.
        dropDeskAnswers();
        f.reset();
    }

    void countsAsTheyStandAreExact_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("typed"); // below 0: left alone
        QTest::newRow("left as they stand") << 12.0 << -1.0;
        // The difference is 10 - 10.0005 = -0.0005, which must still read as Exact. The stored
        // stock then has to stay 10.0005 and not become the typed 10.
        QTest::newRow("0.0005 away") << 10.0005 << 10.0;
        // The box cannot show 10.006 in full, so its own value differs from the stock although
        // nothing was typed. That rounding must not turn into a variance.
        QTest::newRow("more decimals than the box, left alone") << 10.006 << -1.0;
    }
    void countsAsTheyStandAreExact()
    {
        QFETCH(double, stock);
        QFETCH(double, typed);
        const InventoryItem it = stocked("Flour", stock, 50, 80);
        withSheet([&](QDialog* d, QTableWidget* t) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Guided Physical Stock-Take & Variance Audit Sheet"));
            if (typed >= 0)
                countAt(t, "Flour")->setValue(typed);
            QCOMPARE(t->item(0, 3)->text(), QStringLiteral("Exact"));
            QCOMPARE(t->item(0, 3)->foreground().color(), QColor("#64748B"));
            QCOMPARE(t->item(0, 4)->text(), QStringLiteral("\u2014"));
            commit(d);
            QVERIFY(!d->isVisible());
        });
        QCOMPARE(f->toasts(), (QStringList{"Stock Verified Exact",
                                           "All physical counts matched system stock \u2014 no variance adjustment needed."}));
        // QCOMPARE on doubles allows a relative error of about 1e-12, so a stock rewritten with
        // the rounded count would fail here.
        QCOMPARE(f->stored(it.id).stock_qty, stock);
        QVERIFY(journals().isEmpty());
    }

    void shrinkageAtSeventyPercentOfRetail()
    {
        // With a cost of 0 the loss is valued from the price: 2 missing x 100 x 0.70 = 140.
        const InventoryItem it = stocked("Bread", 10, 0, 100);
        // A second item whose count is left alone. It must not be included in "1 item(s) adjusted"
        // or in the net amount.
        stocked("Milk", 5, 40, 60);
        withSheet([&](QDialog* d, QTableWidget* t) {
            countAt(t, "Bread")->setValue(8);
            // Two items are on the sheet, so the row is looked up by name and no order of rows is
            // assumed.
            const int r = rowOf(t, "Bread");
            QCOMPARE(t->item(r, 3)->text(), QStringLiteral("-2.0 pcs"));
            QCOMPARE(t->item(r, 3)->foreground().color(), QColor("#DC2626"));
            QCOMPARE(t->item(r, 4)->text(), QStringLiteral("KES -140.00"));
            QCOMPARE(t->item(r, 4)->foreground().color(), QColor("#DC2626"));
            QCOMPARE(labelWith(d, "item(s) adjusted")->text(), QStringLiteral("1 item(s) adjusted \u00B7 Net KES -140.00"));
            QVERIFY(labelWith(d, "item(s) adjusted")->styleSheet().contains(QLatin1String("#DC2626")));
            commit(d);
        });
        QCOMPARE(f->stored(it.id).stock_qty, 8.0);
        const QList<JournalEntry> posted = journals();
        QCOMPARE(posted.size(), 1);
        const JournalEntry& j = posted.first();
        // The sheet shows the loss as -140, while the journal carries it as a positive debit.
        QCOMPARE(j.total_debit, 140.0);
        // Joining the codes checks both accounts and their order in one comparison. value() gives
        // an empty line when one is missing, so the test fails instead of reading past the end.
        QCOMPARE(j.lines.value(0).account_code + "/" + j.lines.value(1).account_code, QStringLiteral("5000/1200"));
        QCOMPARE(j.memo, QStringLiteral("Physical Stock-Take Variance Audit (1 item(s) adjusted)"));
        QCOMPARE(f->toasts(),
                 (QStringList{"Stock-Take Committed", "Updated 1 item(s) \u00B7 Posted Ledger " + j.entry_number}));
    }

    void surplusTooSmallToPost()
    {
        // One more unit at a cost of 0.002 is worth less than half a cent. The stock must still
        // rise from 3 to 4, with a dash for the value and no journal.
        const InventoryItem it = stocked("Matches", 3, 0.002, 0.01);
        withSheet([&](QDialog* d, QTableWidget* t) {
            countAt(t, "Matches")->setValue(4);
            QCOMPARE(t->item(0, 3)->text(), QStringLiteral("+1.0 pcs"));
            QCOMPARE(t->item(0, 3)->foreground().color(), QColor("#059669"));
            QCOMPARE(t->item(0, 4)->text(), QStringLiteral("\u2014"));
            commit(d);
        });
        QCOMPARE(f->stored(it.id).stock_qty, 4.0);
        QVERIFY(journals().isEmpty());
        QCOMPARE(f->toasts(), (QStringList{"Stock-Take Committed", "Updated 1 item(s)."}));
    }

    // The store refuses the whole count (the variant counted was taken off the item while the
    // sheet was open): the sheet stays with what was typed and says why.
    void refusedCommitKeepsTheSheet()
    {
        const InventoryItem plain = stocked("Bread", 10, 0, 100);
        InventoryItem shirt = f->item("T-Shirt", 900, [](InventoryItem& it) {
            ProductVariant v;
            v.id = "v1";
            v.name = "Small";
            v.stock_qty = 6;
            it.variants = {v};
        });
        const QString small = QStringLiteral("T-Shirt \u2014 Small");
        withSheet([&](QDialog* d, QTableWidget* t) {
            countAt(t, "Bread")->setValue(7);
            countAt(t, small)->setValue(5);
            // The item is read again so that the upsert starts from the stored record. Renaming
            // variant v1 to v2 leaves the open sheet holding an id the item no longer has.
            shirt = f->stored(shirt.id);
            shirt.variants.first().id = "v2";
            QVERIFY(f->store().upsertInventoryItem(shirt, true));
            commit(d);
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d),
                     (QStringList{"Not saved", "'T-Shirt' has variants: its stock changes per variant."}));
            QCOMPARE(countAt(t, "Bread")->value(), 7.0);
            QCOMPARE(countAt(t, small)->value(), 5.0);
        });
        // The count of 7 for Bread was valid by itself, but the refusal covers the whole sheet, so
        // the stock stays at 10.
        QCOMPARE(f->stored(plain.id).stock_qty, 10.0);
        QCOMPARE(f->stored(shirt.id).variants.first().stock_qty, 6.0);
        QVERIFY(journals().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstStockTake)
#include "tst_stocktake.moc"
