// The KPI detail dialog (today's sales, low stock, unpaid invoices) and the preview of an invoice
// and of a receipt as the user sees them, at their opening size and at 1366 x 768, light and dark:
// nothing cut short. ZUVENIKA_SHOTS_OUT names a folder for the pictures.
#include "KpiFixture.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "ui/theme/Theme.h"

#include <QScrollBar>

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
        for (const char* shot : {"today", "lowstock", "unpaid", "invoice", "receipt"})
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
        fillMorning(f);
        std::unique_ptr<QDialog> preview;
        QWidget* window = nullptr;
        if (shot == QLatin1String("invoice") || shot == QLatin1String("receipt")) {
            preview = std::make_unique<DocumentPreviewDialog>(&f.store(), previewed(shot == QLatin1String("receipt")));
            preview->show();
            window = preview.get();
        } else {
            const KpiDetailDialog::Mode mode = shot == QLatin1String("today") ? KpiDetailDialog::TodaySales
                : shot == QLatin1String("lowstock")                           ? KpiDetailDialog::LowStock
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
