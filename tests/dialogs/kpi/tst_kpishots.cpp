// The KPI detail dialog (today's sales, the month's revenue, low stock, unpaid invoices, the stock
// valuation with a second currency converted) and the
// preview of an invoice and of a receipt as the user sees them, at their opening size and at
// 1366 x 768, light and dark: nothing cut short, nothing left on the table but its rows' chips and
// buttons. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "KpiFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"
#include "ui/theme/Theme.h"

#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A morning at the shop: the day's sales, open invoices and a few shelves running low.
void fillMorning(KpiFixture& f)
{
    const char* const customers[] = {"Wanjiku Stores", "", "Otieno Hardware & Sons",
                                     "Mama Njeri",     "", "Kamau Agencies"};
    const char* const methods[] = {"Cash", "M-Pesa", "Card", "Cash", "M-Pesa", "Bank Transfer"};
    for (int i = 0; i < 14; ++i)
        f.doc(QStringLiteral("RCP-%1").arg(2041 + i), i % 4 == 3 ? "invoice" : "receipt", "paid", 180 + i * 415.5,
              [&](FinancialDocument& d) {
                  d.customer_name = QString::fromUtf8(customers[i % 6]);
                  d.payment_method = QString::fromUtf8(methods[i % 6]);
                  d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 55).addSecs(-i * 600));
              });
    // A sale across the border with no rate held: the tiles show each currency's own figure.
    f.doc("RCP-2060", "receipt", "paid", 54000, [](FinancialDocument& d) {
        d.customer_name = QStringLiteral("Kampala Fresh");
        d.currency = QStringLiteral("UGX");
        d.payment_method = QStringLiteral("M-Pesa");
        d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(9, 5));
    });
    for (int i = 0; i < 6; ++i)
        f.doc(QStringLiteral("INV-%1").arg(310 + i), "invoice", i % 3 ? "sent" : "draft", 2400 + i * 1250,
              [&](FinancialDocument& d) {
                  d.customer_name = QString::fromUtf8(customers[(i + 2) % 6]);
                  d.customer_phone = i % 2 ? QStringLiteral("0712 345 678") : QString();
                  d.created_at = KpiFixture::at(QDate(2026, 3, 1 + i));
              });
    f.item("Maize Flour 2kg", 3, 12, 210, 165, [](InventoryItem& it) { it.sku = "MF-2KG"; });
    f.item("Cooking Oil 1L", 0, 8, 380, 0, [](InventoryItem& it) { it.sku = "CO-1L"; });
    f.item("Sugar 1kg", 4, 20, 175, 140, [](InventoryItem& it) { it.unit = "bags"; });
    f.item("Long Grain Rice Basmati Premium 5kg", 2, 6, 1150, 900, [](InventoryItem& it) { it.sku = "RICE-B5"; });
}

FinancialDocument previewed(bool receipt)
{
    FinancialDocument d;
    d.id = "doc-shot";
    d.tenant_id = KpiFixture::kTenant;
    d.doc_type = receipt ? "receipt" : "invoice";
    d.doc_number = receipt ? "RCP-2054" : "INV-0315";
    d.status = receipt ? "paid" : "sent";
    d.customer_name = receipt ? QString() : QStringLiteral("Otieno Hardware & Sons");
    d.payment_method = receipt ? QStringLiteral("M-Pesa") : QStringLiteral("Bank Transfer");
    d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 41));
    const struct
    {
        const char* name;
        double qty;
        double price;
    } lines[] = {{"Maize Flour 2kg", 4, 210}, {"Cooking Oil 1L", 2, 380}, {"Sugar 1kg", 6, 175}};
    for (const auto& l : lines) {
        DocumentLineItem line;
        line.name = QString::fromUtf8(l.name);
        line.quantity = l.qty;
        line.unit_price = l.price;
        line.tax_rate = 16;
        d.line_items << line;
        d.subtotal += l.qty * l.price;
    }
    // The prices are before tax, as the lines print them.
    d.tax_total = d.subtotal * 0.16;
    d.grand_total = d.subtotal + d.tax_total;
    return d;
}

// Runs the event loop for ms as the screenshot mode waits before each picture: in a loop of its
// own, which (unlike QTest::qWait) leaves the widgets handed to deleteLater() by the code that
// started it alive and shown.
void runOwnLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first widget shown on the table that is no row's chip or buttons over its own cell, by
// what it says and where it is; empty when there is none.
QString strayOnTable(const QTableView* table)
{
    const QAbstractItemModel* model = table->model();
    for (QWidget* w : table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible())
            continue;
        QModelIndex owner;
        for (int r = 0; r < model->rowCount() && !owner.isValid(); ++r)
            for (int c = 0; c < model->columnCount() && !owner.isValid(); ++c)
                if (table->indexWidget(model->index(r, c)) == w)
                    owner = model->index(r, c);
        if (owner.isValid() && table->visualRect(owner).contains(w->geometry().center()))
            continue;
        QStringList says;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            says << b->property("actionText").toString().trimmed();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                says << l->text();
        return QStringLiteral("%1 %2 at %3,%4")
            .arg(owner.isValid() ? QStringLiteral("misplaced") : QStringLiteral("no row's"), says.join(u'/'))
            .arg(w->x())
            .arg(w->y());
    }
    return QString();
}

} // namespace

class TstKpiShots : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { Theme::apply(*qApp, false); }

    void showsWhole_data()
    {
        QTest::addColumn<QString>("shot");
        QTest::addColumn<QSize>("size"); // empty: the opening size
        QTest::addColumn<bool>("dark");
        for (const char* shot : {"today", "month", "lowstock", "unpaid", "invoice", "receipt", "valuation"})
            for (const QSize& size : {QSize(), QSize(1366, 768)})
                for (const bool dark : {false, true})
                    QTest::addRow("%s %s %s", shot, size.isEmpty() ? "default" : "1366x768", dark ? "dark" : "light")
                        << QString::fromLatin1(shot) << size << dark;
    }
    void showsWhole()
    {
        QFETCH(QString, shot);
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        Theme::apply(*qApp, dark);
        KpiFixture f;
        QVERIFY(f.open());
        if (shot == QLatin1String("valuation")) {
            // Stock priced in a second currency, converted at a held rate: the tiles' longer captions.
            // Its cost is kept in the shop's currency (UGX 4,000 at 0.035).
            f.item("Maize Flour 2kg", 30, 12, 210, 165, [](InventoryItem& it) { it.sku = "MF-2KG"; });
            f.item("Long Grain Rice Basmati Premium 5kg", 8, 6, 1150, 900, [](InventoryItem& it) { it.sku = "RICE-B5"; });
            f.item("Matoke Bunch", 12, 4, 5400, 140, [](InventoryItem& it) { it.currency = QStringLiteral("UGX"); });
            QVERIFY(f.store().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        } else {
            fillMorning(f);
        }
        std::unique_ptr<QDialog> preview;
        QWidget* window = nullptr;
        if (shot == QLatin1String("invoice") || shot == QLatin1String("receipt")) {
            preview = std::make_unique<DocumentPreviewDialog>(&f.whole(), previewed(shot == QLatin1String("receipt")));
            preview->show();
            window = preview.get();
        } else {
            const KpiDetailDialog::Mode mode = shot == QLatin1String("today") ? KpiDetailDialog::TodaySales
                : shot == QLatin1String("month")                              ? KpiDetailDialog::MonthRevenue
                : shot == QLatin1String("lowstock")                           ? KpiDetailDialog::LowStock
                : shot == QLatin1String("valuation")                          ? KpiDetailDialog::InventoryValuation
                                                                              : KpiDetailDialog::UnpaidInvoices;
            f.show(mode);
            window = &f.dialog();
        }
        if (!size.isEmpty()) {
            window->resize(size);
            window->move(0, 0); // all of it on the screen the picture is taken from
        }
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(120);
        QCOMPARE(firstCutControl(window), QString());
        // Every column within the table's width: no row button pushed out of sight.
        if (auto* table = window->findChild<QTableView*>("KpiDetailTable"))
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QSize shown = window->size();
        QVERIFY(saveShotIfAsked(grabAsShown(window),
                                QStringLiteral("kpi_%1_%2x%3_%4.png")
                                    .arg(shot)
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(dark ? "dark" : "light")));
    }

    // The row buttons the dialog makes as it opens and remakes for the table's width (with their
    // words or their glyphs alone) leave nothing behind: what the table shows once it has settled
    // is its rows' chips and buttons, each over its own cell.
    void rowWidgetsSitInTheirCells_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size"); // empty: the opening size
        const struct
        {
            const char* name;
            KpiDetailDialog::Mode mode;
        } modes[] = {{"today", KpiDetailDialog::TodaySales},
                     {"month", KpiDetailDialog::MonthRevenue},
                     {"unpaid", KpiDetailDialog::UnpaidInvoices},
                     {"lowstock", KpiDetailDialog::LowStock}};
        for (const auto& m : modes)
            for (const QSize& size : {QSize(), QSize(1366, 768)})
                QTest::addRow("%s %s", m.name, size.isEmpty() ? "default" : "1366x768") << int(m.mode) << size;
    }
    void rowWidgetsSitInTheirCells()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        KpiFixture f;
        QVERIFY(f.open());
        fillMorning(f);
        KpiDetailDialog dialog(KpiDetailDialog::Mode(mode), &f.whole(), nullptr);
        dialog.show();
        if (!size.isEmpty()) {
            dialog.resize(size);
            dialog.move(0, 0);
        }
        runOwnLoop(200);
        auto* table = dialog.findChild<QTableView*>("KpiDetailTable");
        QVERIFY(table);
        QVERIFY(table->indexWidget(table->model()->index(0, KpiDetailTableModel::ColumnCount - 1)));
        QCOMPARE(strayOnTable(table), QString());
    }

    // On a narrow table the row buttons show their glyphs and say what they do in their tool
    // tips; given room, their words come back.
    void rowButtonsDropTheirWordsWhenNarrow()
    {
        KpiFixture f;
        QVERIFY(f.open());
        fillMorning(f);
        KpiDetailDialogTestAccess& a = f.show(KpiDetailDialog::UnpaidInvoices);
        QPushButton* paid = a.button(0, " Mark Paid");
        QVERIFY(paid);
        QCOMPARE(paid->text(), QString());
        QCOMPARE(paid->toolTip(), QStringLiteral("Mark Paid"));
        f.dialog().resize(1366, 768);
        QTest::qWait(50);
        paid = a.button(0, " Mark Paid");
        QVERIFY(paid);
        QCOMPARE(paid->text(), QStringLiteral(" Mark Paid"));
        QCOMPARE(a.table()->horizontalScrollBar()->maximum(), 0);
    }
};

ZUVENIKA_TEST_MAIN(TstKpiShots)
#include "tst_kpishots.moc"
