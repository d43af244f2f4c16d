// The reorder register: the days-of-cover cell, suppliers grouped as the user typed them (trimmed,
// case kept, cleared to the default), orders raised in supplier order, nothing ticked, a store that
// saves nothing, and a view-only role that generates nothing.
#include "TestRegistry.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"

#include "pages/inventory/stock/ReorderForecastDialog.h"
#include "store/documents/FinancialDocument.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest/QTest>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Finds the button by part of its caption, so text around that part may vary. The callers use the
// result without a null check, so this fragment has to stay in step with the dialog's caption.
QPushButton* generateButton(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text().contains(QLatin1String("Generate Grouped Supplier")))
            return b;
    return nullptr;
}

// The row of the product named, or -1.
int forecastRowOf(QTableView* t, const QString& name)
{
    // The first prefix match wins, which lets the cell hold more text after the name. Names used
    // together in one test must therefore not start with one another.
    for (int r = 0; r < rowCount(t); ++r)
        if (cellText(t, r, 1).startsWith(name))
            return r;
    return -1;
}

// Column 5 holds the supplier field itself as its cell widget, so a cast is enough; it gives null
// if another kind of widget sits there.
QLineEdit* supplierAt(QTableView* t, int row)
{
    return qobject_cast<QLineEdit*>(cellWidget(t, row, 5));
}

// The box is a descendant of column 0's cell widget, not the widget itself, hence the search where
// supplierAt only casts.
QCheckBox* tickAt(QTableView* t, int row)
{
    return cellWidget(t, row, 0)->findChild<QCheckBox*>();
}

} // namespace

// Each test fills the fixture's store, opens the dialog through the page, and checks the purchase
// orders left in the store after the dialog has gone.
class TstReorderForecast : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;

    // Four items at or below their threshold, none sold: each is a forecast line.
    void lowItems(const QStringList& names)
    {
        // A stock of 2 lies under the fixture's threshold of 5, so the item is listed without any
        // sale.
        for (const QString& n : names)
            f->item(n, 100, [](InventoryItem& it) { it.stock_qty = 2; });
    }
    // Sorting by document number makes po[0] the first order raised, whatever order the store
    // returns. The numbers are compared as text, so this relies on them having equal width.
    QList<FinancialDocument> orders()
    {
        QList<FinancialDocument> list = f->store().getDocuments(InventoryFixture::kTenant, "purchase_order");
        std::sort(list.begin(), list.end(),
                  [](const FinancialDocument& a, const FinancialDocument& b) { return a.doc_number < b.doc_number; });
        return list;
    }
    // A failed QVERIFY returns only from the function it stands in: if the dialog never shows, the
    // failure is recorded but the calling test goes on to its later checks.
    void withDialog(const std::function<void(QDialog*, QTableView*)>& body)
    {
        QVERIFY(whileDialogShows([this] { f->page().openReorderForecastDialog(); },
                                 [&](QDialog* d) { body(d, registerTable(d)); }));
    }

private slots:
    // QtTest runs this before every test function and every data row, so each one starts with its
    // own store and no orders from the row before.
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
    }
    // Runs after a failed row too, so a test that returned early still gives up its fixture here.
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
    }

    // The rows sit on two bounds: 900 and above drops the day count for the alert text, and 7 or
    // less turns the colour to #DC2626.
    void daysCoverCell_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("no sales") << 999.0 << "Low-Stock Alert" << "#D97706";
        QTest::newRow("alert from 900") << 900.0 << "Low-Stock Alert" << "#D97706";
        QTest::newRow("exactly a week") << 7.0 << "7.0 days left" << "#DC2626";
        // 7.04 prints as 7.0 like the row above, yet keeps #D97706, because the colour compares
        // the raw value and not the rounded text.
        QTest::newRow("rounds down, colour unrounded") << 7.04 << "7.0 days left" << "#D97706";
        QTest::newRow("out of stock") << 0.0 << "0.0 days left" << "#DC2626";
    }
    void daysCoverCell()
    {
        QFETCH(double, days);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        // Both functions are static, so the cell is checked without opening the dialog.
        QCOMPARE(ReorderForecastDialog::coverText(days), text);
        QCOMPARE(ReorderForecastDialog::coverColour(days), colour);
    }

    // What the user typed decides the grouping: spaces trimmed, case kept, empty to the default.
    void suppliersAsTyped()
    {
        lowItems({"Flour", "Oil", "Rice", "Salt"});
        QStringList toasts;
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(rowCount(t), 4);
            QVERIFY(t->horizontalHeader()->sectionResizeMode(1) == QHeaderView::Stretch);
            QCOMPARE(cellText(t, forecastRowOf(t, "Flour"), 4), QStringLiteral("Low-Stock Alert"));
            QCOMPARE(cellColour(t, forecastRowOf(t, "Flour"), 4), QColor("#D97706"));
            // Flour and Oil differ only in outer spaces and must share an order, Rice differs in
            // case and must get its own, and Salt falls to the default name. Rows are found by
            // product name, so the forecast's order does not matter here.
            supplierAt(t, forecastRowOf(t, "Flour"))->setText("  Beta Traders ");
            supplierAt(t, forecastRowOf(t, "Oil"))->setText("Beta Traders");
            supplierAt(t, forecastRowOf(t, "Rice"))->setText("beta traders");
            supplierAt(t, forecastRowOf(t, "Salt"))->clear();
            qobject_cast<QSpinBox*>(cellWidget(t, forecastRowOf(t, "Oil"), 6))->setValue(0); // held at 1
            generateButton(d)->click();
            // A successful run closes the dialog, unlike the refusals further down, which must
            // leave it open.
            QVERIFY(!d->isVisible());
        });
        // Read from the page, since the dialog has closed by now; the refusal tests read the
        // toasts on the dialog instead.
        toasts = f->toasts();
        const QList<FinancialDocument> po = orders();
        QCOMPARE(po.size(), 3);
        QStringList suppliers;
        // Each order becomes "name:lines", for example "Beta Traders:2" for Flour and Oil. The
        // expected sequence is by character code, so capital B and P come before lower-case b.
        for (const FinancialDocument& d : po)
            suppliers << QStringLiteral("%1:%2").arg(d.customer_name).arg(d.line_items.size());
        // Raised in ascending order of the supplier name.
        QCOMPARE(suppliers, (QStringList{"Beta Traders:2", "Primary Wholesale Supplier:1", "beta traders:1"}));
        // The comparison above has already shown that po[0] is the Beta Traders order, the one
        // that must hold Oil.
        const auto oil = std::find_if(po[0].line_items.cbegin(), po[0].line_items.cend(),
                                      [](const DocumentLineItem& l) { return l.name == QLatin1String("Oil"); });
        QCOMPARE(oil->quantity, 1.0);
        QCOMPARE(toasts.value(0), QStringLiteral("3 Supplier LPO(s) Generated"));
        QCOMPARE(toasts.value(1), QStringLiteral("%1, %2, %3 ready in Documents & LPOs Center (KES).")
                                      .arg(po[0].doc_number, po[1].doc_number, po[2].doc_number));
    }

    // The suppliers are typed as Beta, Alpha, Gamma, so orders raised in row or typing order would
    // fail where supplier order passes.
    void ordersInSupplierOrder()
    {
        lowItems({"Flour", "Oil", "Rice"});
        withDialog([&](QDialog* d, QTableView* t) {
            supplierAt(t, forecastRowOf(t, "Flour"))->setText("Beta");
            supplierAt(t, forecastRowOf(t, "Oil"))->setText("Alpha");
            supplierAt(t, forecastRowOf(t, "Rice"))->setText("Gamma");
            generateButton(d)->click();
        });
        const QList<FinancialDocument> po = orders();
        QCOMPARE(po.size(), 3);
        QCOMPARE(po[0].customer_name + po[1].customer_name + po[2].customer_name, QStringLiteral("AlphaBetaGamma"));
        // Three numbers of equal length plus two separators of two characters make size * 3 + 4;
        // with numbers of 8 characters that is the first 28.
        QCOMPARE(f->toasts().value(1).left(po[0].doc_number.size() * 3 + 4),
                 po[0].doc_number + ", " + po[1].doc_number + ", " + po[2].doc_number);
    }

    // Refusals keep the dialog open and store nothing.
    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("nothing ticked")
            << "untick" << QStringList{"Nothing Selected", "Select at least one product to replenish."};
        QTest::newRow("no order saved") << "fail" << QStringList{"Not saved", "The change could not be stored."};
    }
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, toast);
        lowItems({"Flour", "Oil"});
        if (kind == QLatin1String("fail")) {
            // A second connection adds a trigger that aborts each insert into documents. The items
            // are stored beforehand, so only the saving of the orders fails.
            RawSqlite raw(f->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_po BEFORE INSERT ON documents "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        withDialog([&](QDialog* d, QTableView* t) {
            // Rows start ticked, so this case clears every one; the other case leaves them ticked
            // and gets past the selection check to the failing save.
            if (kind == QLatin1String("untick"))
                for (int r = 0; r < rowCount(t); ++r)
                    tickAt(t, r)->setChecked(false);
            generateButton(d)->click();
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d), toast);
        });
        QVERIFY(orders().isEmpty());
    }

    void emptyForecastOffersNoGeneration()
    {
        f->item("Plenty"); // 50 in stock over a threshold of 5, not sold: not a candidate
        withDialog([&](QDialog* d, QTableView* t) {
            QCOMPARE(rowCount(t), 0);
            QVERIFY(!generateButton(d)->isEnabled());
            // Without a name, findChild returns the first label it meets, so the heading must stay
            // the dialog's first label.
            QCOMPARE(d->findChild<QLabel*>()->text(),
                     QStringLiteral("Rovez Stockout Forecast & Auto-LPO Replenishment (0 Candidate Items)"));
        });
    }

    // The right is checked when the button runs, not only when the dialog is drawn.
    void viewOnlyGeneratesNothing()
    {
        lowItems({"Flour"});
        QVERIFY(f->operateAs({{"inventory.stock_adjust", AccessLevel::ViewOnly}}));
        withDialog([&](QDialog* d, QTableView*) {
            QPushButton* generate = generateButton(d);
            QVERIFY(!generate->isEnabled());
            QCOMPARE(generate->toolTip(), QStringLiteral("View-only access for your current role"));
            // click() does nothing on a disabled button, so it is enabled by hand to reach the
            // check inside the handler.
            generate->setEnabled(true);
            generate->click();
            QVERIFY(d->isVisible());
            QCOMPARE(toastTextsOn(d).value(0), QStringLiteral("Restricted"));
        });
        QVERIFY(orders().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the generated .moc has to be included after
// it.
ZUVENIKA_TEST_MAIN(TstReorderForecast)
#include "tst_reorderforecast.moc"
