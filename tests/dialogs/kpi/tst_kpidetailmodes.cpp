// What each mode of the KPI detail dialog selects and shows: which documents count as sales (and
// which never do), the tiles with their figures, the low-stock arithmetic, the valuation, the
// search (which never moves a tile), the rows' cells and the navigation button by the rights.
#include "KpiFixture.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"

#include <QBrush>
#include <QColor>
#include <QFont>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Mode = KpiDetailDialog::Mode;

// Documents of every kind the sales modes must tell apart, all but four dated today, and a bill
// whose input VAT (56) only the VAT mode takes off.
void fillShop(KpiFixture& f)
{
    QVERIFY(f.bill("BILL-1", 350, 56));
    f.doc("RCP-1", "receipt", "paid", 116,
          [](FinancialDocument& d) { d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(8, 0)); });
    f.doc("RCP-2", "receipt", "unpaid", 232, [](FinancialDocument& d) { d.payment_method = "  CASH "; });
    f.doc("INV-1", "invoice", "paid", 1160, [](FinancialDocument& d) { d.payment_method = "M-Pesa"; });
    f.doc("RCP-T", "receipt", "paid", 50, [](FinancialDocument& d) {
        d.tax_total = 0.0001;
        d.payment_method.clear();
    });
    f.doc("INV-2", "invoice", "partial", 300);
    f.doc("LPO-1", "purchase_order", "paid", 400);
    f.doc("PRF-1", "proforma_invoice", "paid", 90);
    f.doc("RCP-V", "receipt", "void", 70);
    f.doc("RCP-W", "receipt", "paid", 500, [](FinancialDocument& d) { d.metadata = R"({"is_wallet_topup":true})"; });
    f.doc("RCP-D", "receipt", "paid", 600, [](FinancialDocument& d) { d.metadata = R"({"is_debt_repayment":true})"; });
    f.doc("RCP-R", "receipt", "paid", 700,
          [](FinancialDocument& d) { d.metadata = R"({"deferred_schedule_id":"sched-1"})"; });
    f.doc("RCP-L", "receipt", "paid", 58,
          [](FinancialDocument& d) { d.created_at = KpiFixture::at(QDate(2026, 3, 25)); });
    f.doc("RCP-F", "receipt", "paid", 29,
          [](FinancialDocument& d) { d.created_at = KpiFixture::at(QDate(2026, 2, 20)); });
    f.doc("RCP-X", "receipt", "paid", 11.6, [](FinancialDocument& d) { d.created_at = "yesterday-ish"; });
    f.doc("INV-3", "invoice", "sent", 500, [](FinancialDocument& d) { d.customer_name = "Acme Ltd"; });
    f.doc("INV-4", "invoice", "draft", 300, [](FinancialDocument& d) { d.customer_name = "  acme LTD "; });
    f.doc("INV-5", "invoice", "draft", 200);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TstKpiDetailModes : public QObject
{
    Q_OBJECT

private slots:
    // Money taken today, settled sales of all time and the month's sales settled or not; an unpaid
    // receipt and a paid invoice count, a paid order or proforma, a void receipt and money taken on
    // account never do.
    void documentsEachModeSelects_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("count");
        const QStringList today{"INV-1", "RCP-1", "RCP-2", "RCP-T"};
        QTest::newRow("today") << int(Mode::TodaySales) << today << "Showing 4 of 4 documents";
        // The month's sales as the books and the dashboard's tile count them: settled or not.
        QTest::newRow("month, a later day too, invoices not yet paid")
            << int(Mode::MonthRevenue) << sorted(today + QStringList{"RCP-L", "INV-2", "INV-3"})
            << "Showing 7 of 7 documents";
        QTest::newRow("all paid, any day or none")
            << int(Mode::PaidSales) << sorted(today + QStringList{"RCP-F", "RCP-L", "RCP-X"})
            << "Showing 7 of 7 documents";
        // The sales whose VAT the books count: settled or not (the part-paid and the sent invoice
        // too), never a draft, an order or a receipt of money taken on account.
        QTest::newRow("tax above 0.0001")
            << int(Mode::TaxCollected)
            << QStringList{"INV-1", "INV-2", "INV-3", "RCP-1", "RCP-2", "RCP-F", "RCP-L", "RCP-X"}
            << "Showing 8 of 8 documents";
        QTest::newRow("unpaid: sent and draft invoices")
            << int(Mode::UnpaidInvoices) << QStringList{"INV-3", "INV-4", "INV-5"} << "Showing 3 of 3 documents";
    }
    void documentsEachModeSelects()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, numbers);
        QFETCH(QString, count);
        KpiFixture f;
        QVERIFY(f.open());
        fillShop(f);
        KpiDetailDialogTestAccess& a = f.show(Mode(mode));
        QCOMPARE(sorted(a.column(1)), numbers);
        QCOMPARE(a.count(), count);
    }

    // Today and this month begin at local midnight: a sale at 00:00:00.000 counts, one a
    // millisecond before does not.
    void periodStartsAtMidnight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("today") << int(Mode::TodaySales) << QStringList{"RCP-MID"};
        QTest::newRow("month") << int(Mode::MonthRevenue) << QStringList{"RCP-1ST", "RCP-MID", "RCP-YDAY"};
    }
    void periodStartsAtMidnight()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, numbers);
        KpiFixture f;
        QVERIFY(f.open());
        const auto at = [](const QDate& day, const QTime& time) {
            return [=](FinancialDocument& d) { d.created_at = KpiFixture::at(day, time); };
        };
        f.doc("RCP-MID", "receipt", "paid", 10, at(QDate(2026, 3, 10), QTime(0, 0)));
        f.doc("RCP-YDAY", "receipt", "paid", 10, at(QDate(2026, 3, 9), QTime(23, 59, 59, 999)));
        f.doc("RCP-1ST", "receipt", "paid", 10, at(QDate(2026, 3, 1), QTime(0, 0)));
        f.doc("RCP-FEB", "receipt", "paid", 10, at(QDate(2026, 2, 28), QTime(23, 59, 59, 999)));
        QCOMPARE(sorted(f.show(Mode(mode)).column(1)), numbers);
    }

    void tilesOfEachMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("tiles");
        QTest::newRow("today") << int(Mode::TodaySales)
                               << QStringList{"TOTAL REVENUE | KES 1,558.00 | Paid sales & settled invoices",
                                              "TRANSACTIONS | 4 sales | Avg KES 389.50",
                                              "CASH VS M-PESA / CARD | KES 398 Cash | KES 1,160 M-Pesa / Card / Bank",
                                              "VAT / TAX INCLUDED | KES 208.00 | Net ex-tax: KES 1,350.00"};
        // Output VAT 16 + 32 + 160 + 8 + 4 + 1.60 (the six settled or receipted) + 41.38 + 68.97
        // (the part-paid and the sent invoice) = 331.94, less the bill's 56.
        QTest::newRow("tax") << int(Mode::TaxCollected)
                             << QStringList{"VAT PAYABLE | KES 275.94 | Output VAT less input VAT",
                                            "OUTPUT VAT | KES 331.94 | On sales, settled or not, less credit notes",
                                            "INPUT VAT | KES 56.00 | On recorded bills & expenses",
                                            "TAXED DOCUMENTS | 8 docs | Sales documents carrying VAT"};
        QTest::newRow("unpaid: names alike in case and blanks, and a walk-in")
            << int(Mode::UnpaidInvoices)
            << QStringList{"TOTAL BALANCE DUE | KES 1,000.00 | Awaiting customer settlement",
                           "OPEN INVOICES | 3 invoices | Unsettled billing documents",
                           "SENT VS DRAFT | 1 sent · 2 draft | Invoice dispatch status",
                           "CUSTOMERS OWING | 2 clients | Distinct customer accounts"};
    }
    void tilesOfEachMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, tiles);
        KpiFixture f;
        QVERIFY(f.open());
        fillShop(f);
        QCOMPARE(f.show(Mode(mode)).tiles(), tiles);
    }

    // A KES sale and a UGX sale are never added as plain numbers: at a held rate each tile is one
    // figure and its caption says it was converted; without one, each currency its own figure.
    void documentTilesKeepOneCurrency_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QStringList>("tiles");
        const QString converted = QStringLiteral(", converted at the stored rates");
        QTest::newRow("today, no rate")
            << int(Mode::TodaySales) << 0.0
            << QStringList{"TOTAL REVENUE | KES 1,160.00\nUGX 5,800.00 | Paid sales & settled invoices",
                           "TRANSACTIONS | 2 sales | Avg KES 1,160.00 · UGX 5,800.00",
                           "CASH VS M-PESA / CARD | KES 1,160 Cash | KES 0 · UGX 5,800 M-Pesa / Card / Bank",
                           "VAT / TAX INCLUDED | KES 160.00\nUGX 800.00 | Net ex-tax: KES 1,000.00 · UGX 5,000.00"};
        QTest::newRow("today, a held rate")
            << int(Mode::TodaySales) << 0.03125
            << QStringList{"TOTAL REVENUE | KES 1,341.25 | Paid sales & settled invoices" + converted,
                           "TRANSACTIONS | 2 sales | Avg KES 670.63",
                           "CASH VS M-PESA / CARD | KES 1,160 Cash | KES 181 M-Pesa / Card / Bank",
                           "VAT / TAX INCLUDED | KES 185.00 | Net ex-tax: KES 1,156.25"};
        QTest::newRow("paid sales, no rate, two in one currency")
            << int(Mode::PaidSales) << 0.0
            << QStringList{"TOTAL REVENUE | KES 1,160.00\nUGX 7,540.00 | Paid sales & settled invoices",
                           "TRANSACTIONS | 3 sales | Avg KES 1,160.00 · UGX 3,770.00",
                           "CASH VS M-PESA / CARD | KES 1,160 Cash\nUGX 1,740 Cash | KES 0 · UGX 5,800 M-Pesa / "
                           "Card / Bank",
                           "VAT / TAX INCLUDED | KES 160.00\nUGX 1,040.00 | Net ex-tax: KES 1,000.00 · UGX 6,500.00"};
        // Net sales of the month, settled or not: 1,000 + 500 in KES, 5,000 + 2,500 in UGX (the
        // February sale is of another month).
        QTest::newRow("month, a held rate")
            << int(Mode::MonthRevenue) << 0.03125
            << QStringList{"NET SALES | KES 1,734.38 | Settled or not, ex. VAT, less credit notes" + converted,
                           "TRANSACTIONS | 4 sales | Avg KES 502.97",
                           "CASH VS M-PESA / CARD | KES 1,740 Cash | KES 272 M-Pesa / Card / Bank",
                           "VAT / TAX INCLUDED | KES 277.50 | Net ex-tax: KES 1,734.38"};
        QTest::newRow("tax, no rate")
            << int(Mode::TaxCollected) << 0.0
            << QStringList{"VAT PAYABLE | KES 240.00\nUGX 1,440.00 | Output VAT less input VAT",
                           "OUTPUT VAT | KES 240.00\nUGX 1,440.00 | On sales, settled or not, less credit notes",
                           "INPUT VAT | KES 0.00 | On recorded bills & expenses",
                           "TAXED DOCUMENTS | 5 docs | Sales documents carrying VAT"};
        QTest::newRow("tax, a held rate")
            << int(Mode::TaxCollected) << 0.03125
            << QStringList{"VAT PAYABLE | KES 285.00 | Output VAT less input VAT" + converted,
                           "OUTPUT VAT | KES 285.00 | On sales, settled or not, less credit notes" + converted,
                           "INPUT VAT | KES 0.00 | On recorded bills & expenses",
                           "TAXED DOCUMENTS | 5 docs | Sales documents carrying VAT"};
        QTest::newRow("unpaid, no rate")
            << int(Mode::UnpaidInvoices) << 0.0
            << QStringList{"TOTAL BALANCE DUE | KES 580.00\nUGX 2,900.00 | Awaiting customer settlement",
                           "OPEN INVOICES | 2 invoices | Unsettled billing documents",
                           "SENT VS DRAFT | 2 sent · 0 draft | Invoice dispatch status",
                           "CUSTOMERS OWING | 1 client | Distinct customer accounts"};
        QTest::newRow("unpaid, a held rate")
            << int(Mode::UnpaidInvoices) << 0.03125
            << QStringList{"TOTAL BALANCE DUE | KES 670.63 | Awaiting customer settlement" + converted,
                           "OPEN INVOICES | 2 invoices | Unsettled billing documents",
                           "SENT VS DRAFT | 2 sent · 0 draft | Invoice dispatch status",
                           "CUSTOMERS OWING | 1 client | Distinct customer accounts"};
    }
    void documentTilesKeepOneCurrency()
    {
        QFETCH(int, mode);
        QFETCH(double, rate);
        QFETCH(QStringList, tiles);
        KpiFixture f;
        QVERIFY(f.open());
        const auto ugandan = [](const char* method) {
            return [method](FinancialDocument& d) {
                d.currency = QStringLiteral("UGX");
                d.payment_method = QString::fromLatin1(method);
            };
        };
        f.doc("RCP-1", "receipt", "paid", 1160);
        f.doc("RCP-U", "receipt", "paid", 5800, ugandan("M-Pesa"));
        // Paid last month: a sale of all time, not of today or of this month.
        f.doc("RCP-F", "receipt", "paid", 1740, [&](FinancialDocument& d) {
            ugandan("Cash")(d);
            d.created_at = KpiFixture::at(QDate(2026, 2, 20));
        });
        f.doc("INV-1", "invoice", "sent", 580);
        f.doc("INV-U", "invoice", "sent", 2900, ugandan("Bank"));
        if (rate > 0)
            QVERIFY(f.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        QCOMPARE(f.show(Mode(mode)).tiles(), tiles);
    }

    // Nothing sold: the tiles say so, and the empty state shows.
    void nothingSelected()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("INV-9", "invoice", "partial", 100);
        KpiDetailDialogTestAccess& a = f.show(Mode::TodaySales);
        QCOMPARE(a.tiles().at(1), QStringLiteral("TRANSACTIONS | 0 sales | No paid sales in period"));
        QCOMPARE(a.tileValue(0), QStringLiteral("KES 0.00"));
        QVERIFY(a.showsEmptyState());
        QCOMPARE(a.count(), QStringLiteral("Showing 0 of 0 documents"));
    }

    // A search narrows the rows (number, customer, method or type) and never the tiles; one that
    // matches nothing shows the empty state.
    void searchFiltersRowsOnly_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("number") << "rcp-2" << QStringList{"RCP-2"};
        QTest::newRow("method, any case, with blanks") << "  m-PESA " << QStringList{"INV-1"};
        QTest::newRow("type") << "invoice" << QStringList{"INV-1"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }
    void searchFiltersRowsOnly()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, numbers);
        KpiFixture f;
        QVERIFY(f.open());
        fillShop(f);
        KpiDetailDialogTestAccess& a = f.show(Mode::TodaySales);
        const QStringList tiles = a.tiles();
        a.search()->setText(search);
        QCOMPARE(a.column(1), numbers);
        QCOMPARE(a.tiles(), tiles);
        QCOMPARE(a.count(), QStringLiteral("Showing %1 of 4 documents").arg(numbers.size()));
        QCOMPARE(a.showsEmptyState(), numbers.isEmpty());
    }

    // The cells of a sales row and of an unpaid row, as the user reads them.
    void documentRows()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.doc("RCP-1", "receipt", "paid", 1160, [](FinancialDocument& d) {
            d.created_at = KpiFixture::at(QDate(2026, 3, 10), QTime(7, 5));
            d.payment_method.clear();
            d.currency = "USD";
        });
        f.doc("INV-3", "invoice", "sent", 500, [](FinancialDocument& d) {
            d.created_at = KpiFixture::at(QDate(2026, 3, 2));
            d.customer_phone = "0712 345 678";
        });
        f.doc("INV-4", "invoice", "draft", 300, [](FinancialDocument& d) { d.customer_name = "Acme"; });

        KpiDetailDialogTestAccess& a = f.show(Mode::TodaySales);
        QCOMPARE(a.rows(), 1);
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << a.text(0, c);
        QCOMPARE(cells,
                 (QStringList{"10 Mar, 07:05", "RCP-1", "RECEIPT", "Walk-in Customer", "Cash", "USD 160.00",
                              "USD 1,160.00", ""}));
        QCOMPARE(a.chipText(0), QStringLiteral("RECEIPT"));
        QCOMPARE(a.look(0, 6, Qt::ForegroundRole).value<QBrush>().color(), QColor("#059669"));
        QCOMPARE(a.look(0, 1, Qt::FontRole).value<QFont>().weight(), QFont::Bold);
        QCOMPARE(a.buttons(0), QStringList{" View"});

        KpiDetailDialogTestAccess& u = f.show(Mode::UnpaidInvoices);
        QCOMPARE(u.column(0), (QStringList{"10 Mar 2026", "02 Mar 2026"}));
        QCOMPARE(u.column(2), (QStringList{"Acme", "Walk-in Customer"}));
        QCOMPARE(u.column(3), (QStringList{"—", "0712 345 678"}));
        QCOMPARE(u.column(4), (QStringList{"Draft", "Sent"}));
        QCOMPARE(u.chipText(1), QStringLiteral("Sent"));
        QCOMPARE(u.column(6), (QStringList{"KES 300.00", "KES 500.00"}));
        QCOMPARE(u.look(0, 6, Qt::ForegroundRole).value<QBrush>().color(), QColor("#DC2626"));
        QCOMPARE(u.buttons(0), (QStringList{" View", " Mark Paid"}));
    }

    // The type chip names the type in capitals with blanks for underscores. No sales mode lists a
    // proforma (it is never a sale), so the table is given one directly.
    void typeChipText()
    {
        KpiDetailTableModel table(Mode::PaidSales);
        FinancialDocument proforma;
        proforma.doc_type = "proforma_invoice";
        table.setDocuments({proforma}, "KES", false);
        QCOMPARE(table.chip(0).text, QStringLiteral("PROFORMA INVOICE"));
        QCOMPARE(table.index(0, 2).data(KpiDetailTableModel::ExportTextRole).toString(),
                 QStringLiteral("PROFORMA INVOICE"));
        QCOMPARE(table.index(0, 2).data(Qt::DisplayRole).toString(), QString()); // the chip draws it
    }

    // The reorder arithmetic: a target of threshold + 10 or twice the threshold, whichever is
    // more; an item without a buying price costed at 65 % of its price; negative stock red and out.
    void lowStock_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("cells"); // In Stock, Alert Level, Shortfall, Buy Cost
        QTest::addColumn<QString>("chipBackground");
        QTest::newRow("threshold 4, stock 1, no cost")
            << 4.0 << 1.0 << 0.0
            << QStringList{"ITEMS RUNNING LOW | 1 item | At or below reorder alert",
                           "OUT OF STOCK (0) | 0 items | Zero stockouts right now",
                           "SUGGESTED REORDER | 13 units | To restore comfortable buffer",
                           "EST. RESTOCK COST | KES 845.00 | Valued at buying cost"}
            << QStringList{"1 pcs", "4 pcs", "+4 pcs", "KES 0.00"} << "rgba(245, 158, 11, 0.16)";
        QTest::newRow("threshold 20, stock 5")
            << 20.0 << 5.0 << 50.0
            << QStringList{"ITEMS RUNNING LOW | 1 item | At or below reorder alert",
                           "OUT OF STOCK (0) | 0 items | Zero stockouts right now",
                           "SUGGESTED REORDER | 35 units | To restore comfortable buffer",
                           "EST. RESTOCK COST | KES 1,750.00 | Valued at buying cost"}
            << QStringList{"5 pcs", "20 pcs", "+16 pcs", "KES 50.00"} << "rgba(245, 158, 11, 0.16)";
        QTest::newRow("negative stock") << 3.0 << -2.0 << 10.0
                                        << QStringList{"ITEMS RUNNING LOW | 1 item | At or below reorder alert",
                                                       "OUT OF STOCK (0) | 1 item | Immediate restock advised",
                                                       "SUGGESTED REORDER | 15 units | To restore comfortable buffer",
                                                       "EST. RESTOCK COST | KES 150.00 | Valued at buying cost"}
                                        << QStringList{"-2 pcs", "3 pcs", "+6 pcs", "KES 10.00"}
                                        << "rgba(239, 68, 68, 0.15)";
    }
    void lowStock()
    {
        QFETCH(double, threshold);
        QFETCH(double, stock);
        QFETCH(double, cost);
        QFETCH(QStringList, tiles);
        QFETCH(QStringList, cells);
        QFETCH(QString, chipBackground);
        KpiFixture f;
        QVERIFY(f.open());
        f.item("Sugar 1kg", stock, threshold, 100, cost);
        f.item("Rice 2kg", 50, 5, 100, 60); // well stocked
        KpiDetailDialogTestAccess& a = f.show(Mode::LowStock);
        QCOMPARE(a.tiles(), tiles);
        QCOMPARE(a.column(0), QStringList{"Sugar 1kg"});
        QCOMPARE((QStringList{a.text(0, 2), a.text(0, 3), a.text(0, 4), a.text(0, 5)}), cells);
        QCOMPARE(a.count(), QStringLiteral("Showing 1 of 1 items"));
        QWidget* chip = a.cell(0, 2);
        QVERIFY(chip);
        QVERIFY(chip->findChild<QWidget*>("PillBody")->styleSheet().contains(chipBackground));
        QCOMPARE(a.buttons(0), QStringList{" +10"});
    }

    // An item priced in another currency is restocked at its cost, kept in the shop's currency; one
    // without a cost at part of its price, in its own.
    void restockOfAnItemPricedAbroad_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("restock"); // the tile's figure and note
        QTest::addColumn<QString>("buy");     // the row's buying cost
        QTest::newRow("costed") << 140.0 << "KES 2,100.00 | Valued at buying cost" << "KES 140.00";
        QTest::newRow("no cost") << 0.0 << "KES 0.00\nUGX 52,650.00 | Valued at buying cost" << "KES 0.00";
    }
    void restockOfAnItemPricedAbroad()
    {
        QFETCH(double, cost);
        QFETCH(QString, restock);
        QFETCH(QString, buy);
        KpiFixture f;
        QVERIFY(f.open());
        f.item("Matoke Bunch", 0, 5, 5400, cost, [](InventoryItem& it) { it.currency = QStringLiteral("UGX"); });
        KpiDetailDialogTestAccess& a = f.show(Mode::LowStock);
        QCOMPARE(a.tiles().at(3), QStringLiteral("EST. RESTOCK COST | ") + restock);
        QCOMPARE(a.text(0, 5), buy);
    }

    void noLowStock()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.item("Rice 2kg", 50, 5, 100, 60);
        KpiDetailDialogTestAccess& a = f.show(Mode::LowStock);
        QCOMPARE(a.tileValue(0), QStringLiteral("0 items"));
        QCOMPARE(a.tileCaption(1), QStringLiteral("Zero stockouts right now"));
        QVERIFY(a.showsEmptyState());
    }

    // Stock value at cost and at price with negative stock as none; the profit's colour by sign;
    // inactive items left out.
    void valuation()
    {
        KpiFixture f;
        QVERIFY(f.open());
        f.item("Bread", 10, 5, 100, 60);
        f.item("Milk", -5, 5, 30, 20);
        f.item("Tea", 2, 5, 40, 50);
        f.item("Retired", 100, 5, 10, 5, [](InventoryItem& it) { it.is_active = false; });
        KpiDetailDialogTestAccess& a = f.show(Mode::InventoryValuation);
        QCOMPARE(a.tiles(),
                 (QStringList{"ACTIVE CATALOG | 3 products | Tracked in current workspace",
                              "VALUE AT BUYING COST | KES 700.00 | Capital tied in stock",
                              "VALUE AT SELLING PRICE | KES 1,080.00 | Projected gross retail value",
                              "POTENTIAL PROFIT | KES 380.00 | Estimated 35.2% gross margin"}));
        QCOMPARE(a.column(0), (QStringList{"Bread", "Milk", "Tea"}));
        QCOMPARE(a.column(2), (QStringList{"10 pcs", "-5 pcs", "2 pcs"}));
        QCOMPARE(a.column(5), (QStringList{"KES 600.00", "KES 0.00", "KES 100.00"}));
        QCOMPARE(a.column(7), (QStringList{"KES 400.00", "KES 0.00", "KES -20.00"}));
        QCOMPARE(a.look(0, 7, Qt::ForegroundRole).value<QBrush>().color(), QColor("#059669"));
        QCOMPARE(a.look(2, 7, Qt::ForegroundRole).value<QBrush>().color(), QColor("#DC2626"));
        QCOMPARE(a.count(), QStringLiteral("Showing 3 of 3 products"));
        a.search()->setText("TEA");
        QCOMPARE(a.column(0), QStringList{"Tea"});
        QCOMPARE(a.count(), QStringLiteral("Showing 1 of 3 products"));
    }

    // Stock in another currency is shown in it, row by row, and its totals are never added to the
    // shop's as plain numbers: converted at a held rate (the caption says so) or one figure each.
    void valuationKeepsOneCurrency_data()
    {
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("profits"); // the rows'
        QTest::newRow("no rate")
            << 0.0
            << QStringList{"ACTIVE CATALOG | 2 products | Tracked in current workspace",
                           "VALUE AT BUYING COST | KES 2,000.00 | Capital tied in stock",
                           "VALUE AT SELLING PRICE | KES 1,000.00\nUGX 54,000.00 | Projected gross retail value",
                           "POTENTIAL PROFIT | KES -1,000.00\nUGX 54,000.00 | Estimated margin in each currency"}
            << QStringList{"KES 400.00", "KES -1,400.00 · UGX 54,000.00"};
        QTest::newRow("a held rate")
            << 0.035
            << QStringList{"ACTIVE CATALOG | 2 products | Tracked in current workspace",
                           "VALUE AT BUYING COST | KES 2,000.00 | Capital tied in stock",
                           "VALUE AT SELLING PRICE | KES 2,890.00 | Projected gross retail value, converted at the "
                           "stored rates",
                           "POTENTIAL PROFIT | KES 890.00 | Estimated 30.8% gross margin, converted at the stored "
                           "rates"}
            << QStringList{"KES 400.00", "KES 490.00"};
    }
    void valuationKeepsOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QStringList, tiles);
        QFETCH(QStringList, profits);
        KpiFixture f;
        QVERIFY(f.open());
        f.item("Bread", 10, 5, 100, 60);
        // Priced in UGX, costed in the shop's currency: UGX 4,000 at 0.035.
        f.item("Matoke Bunch", 10, 5, 5400, 140, [](InventoryItem& it) { it.currency = QStringLiteral("UGX"); });
        if (rate > 0)
            QVERIFY(f.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        KpiDetailDialogTestAccess& a = f.show(Mode::InventoryValuation);
        QCOMPARE(a.tiles(), tiles);
        QCOMPARE(a.column(6), (QStringList{"KES 1,000.00", "UGX 54,000.00"}));
        QCOMPARE(a.column(3), (QStringList{"KES 60.00", "KES 140.00"}));
        QCOMPARE(a.column(5), (QStringList{"KES 600.00", "KES 1,400.00"}));
        QCOMPARE(a.column(7), profits);
    }

    // The header names the mode; the button to its page needs at least view access to that page,
    // and shows without a store.
    void navigationButton_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::newRow("today, documents locked") << int(Mode::TodaySales) << "documents" << 0 << false;
        QTest::newRow("today, documents view-only") << int(Mode::TodaySales) << "documents" << 1 << true;
        QTest::newRow("unpaid, documents locked") << int(Mode::UnpaidInvoices) << "documents" << 0 << false;
        QTest::newRow("low stock, inventory locked") << int(Mode::LowStock) << "inventory" << 0 << false;
        QTest::newRow("tax, reports view-only") << int(Mode::TaxCollected) << "reports" << 1 << true;
        QTest::newRow("valuation, no store") << int(Mode::InventoryValuation) << "" << 0 << true;
    }
    void navigationButton()
    {
        QFETCH(int, mode);
        QFETCH(QString, page);
        QFETCH(int, level);
        QFETCH(bool, shown);
        KpiFixture f;
        QVERIFY(f.open());
        if (!page.isEmpty())
            QVERIFY(f.operateAs({{page, AccessLevel(level)}}));
        KpiDetailDialogTestAccess& a = f.show(Mode(mode), nullptr, !page.isEmpty());
        QVERIFY(a.navigation());
        QCOMPARE(a.navigation()->isVisible(), shown);
        if (page.isEmpty()) {
            QCOMPARE(a.tileValue(0), QStringLiteral("—"));
            QCOMPARE(a.count(), QStringLiteral("0 records"));
        }
    }

    void headerAndNavigation()
    {
        KpiFixture f;
        QVERIFY(f.open());
        KpiDetailDialogTestAccess& a = f.show(Mode::TodaySales);
        QCOMPARE(f.dialog().windowTitle(), QStringLiteral("Today's Sales Breakdown — Zuvenika Rovez"));
        bool subtitled = false;
        for (QLabel* l : f.dialog().findChildren<QLabel*>("Muted"))
            subtitled = subtitled || l->text() == "Tuesday, 10 March 2026  ·  Paid POS sales & settled invoices today";
        QVERIFY(subtitled);
        QCOMPARE(a.navigation()->text(), QStringLiteral("  Open Sales && Invoices"));
        QSignalSpy asked(&f.dialog(), &KpiDetailDialog::navigateRequested);
        a.navigation()->click();
        QCOMPARE(asked.value(0).value(0).toString(), QStringLiteral("documents:paid"));
        QCOMPARE(f.dialog().result(), int(QDialog::Accepted));
    }
};

ZUVENIKA_TEST_MAIN(TstKpiDetailModes)
#include "tst_kpidetailmodes.moc"
