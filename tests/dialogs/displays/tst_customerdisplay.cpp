// The customer counter display: which document it shows, and how it shows it.
#include "DisplayFixture.h"
#include "TestRegistry.h"

#include "dialogs/displays/CustomerPosDisplayWindow.h"
#include "store/counter/FxRate.h"

#include <QHeaderView>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the counter display from the outside: documents are stored through the fixture, a window
// is built over the same vault, and its labels and table are read back by object name. The window
// reads the store while it is being built, so a document has to be saved before the constructor
// runs, or be followed by refreshLatestSale(). Each test has a shop of its own, so no document
// carries over from one row to the next.
class TstCustomerDisplay : public QObject
{
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        // The time comes from created_at: 41 minutes after the fixture's 06:00 UTC start. It is
        // shown to the minute as stored, without seconds or zone and not turned into Nairobi time.
        QTest::newRow("a cash sale") << "Cash"
                                     << "Ann Wanjiru"
                                     << "Receipt RCP-0007  ·  Cash"
                                     << "Customer: Ann Wanjiru  ·  2026-03-10T06:41";
        QTest::newRow("no payment method") << ""
                                           << "Ann Wanjiru"
                                           << "Receipt RCP-0007  ·  Paid"
                                           << "Customer: Ann Wanjiru  ·  2026-03-10T06:41";
        QTest::newRow("no customer") << "M-Pesa"
                                     << ""
                                     << "Receipt RCP-0007  ·  M-Pesa"
                                     << "Customer: Walk-in Customer  ·  2026-03-10T06:41";
        // Markup in a payment method or a customer's name has to reach the screen as the
        // characters typed, not as bold text.
        QTest::newRow("texts as typed") << "<b>Card</b>"
                                        << "<b>Ann</b>"
                                        << "Receipt RCP-0007  ·  <b>Card</b>"
                                        << "Customer: <b>Ann</b>  ·  2026-03-10T06:41";
    }
    void summary()
    {
        QFETCH(QString, payment);
        QFETCH(QString, customer);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        DisplayFixture f;
        QVERIFY(f.open());
        // The adjustment runs after the fixture's own values are set and before the document is
        // saved, so it can override any of them; the total stays at the fixture's 580.
        f.doc("RCP-0007", "receipt", 41, [&](FinancialDocument& d) {
            d.payment_method = payment;
            d.customer_name = customer;
        });
        CustomerPosDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.text(&w, "CustomerReceiptTitle"), title);
        QCOMPARE(f.text(&w, "CustomerReceiptDetail"), detail);
        QCOMPARE(f.text(&w, "CustomerReceiptTotal"), QStringLiteral("KES 580.00"));
        // text() returns the same string whether or not a label renders its markup, so the
        // comparisons above cannot tell. Only the plain-text format shows that the tags are not
        // interpreted.
        for (const char* name : {"CustomerReceiptTitle", "CustomerReceiptDetail"})
            QCOMPARE(w.findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
    }

    // The newest document a customer may see, whatever its status: the shop's own papers are
    // passed over, however many of them came after the sale.
    void whichDocument_data()
    {
        QTest::addColumn<QString>("newerType");
        QTest::addColumn<int>("newerCount");
        QTest::addColumn<QString>("shown");
        // The title begins with "Receipt" even for a quotation, so it is the number that tells
        // which document was chosen. "Cash" is there although no row sets a payment method: it is
        // what a new FinancialDocument carries.
        QTest::newRow("a quotation after the receipt") << "quotation" << 1 << "Receipt NEW-01  ·  Cash";
        QTest::newRow("a purchase order after it") << "purchase_order" << 1 << "Receipt RCP-0001  ·  Cash";
        // Forty newer papers catch a search that looks through only a few of the latest documents
        // and gives up before it reaches the receipt.
        QTest::newRow("forty goods-received notes after it") << "grn" << 40 << "Receipt RCP-0001  ·  Cash";
        QTest::newRow("a payment voucher") << "payment_voucher" << 1 << "Receipt RCP-0001  ·  Cash";
        QTest::newRow("a debit note") << "debit_note" << 1 << "Receipt RCP-0001  ·  Cash";
        QTest::newRow("a statement") << "financial_statement" << 1 << "Receipt RCP-0001  ·  Cash";
        QTest::newRow("a void invoice") << "invoice" << 1 << "Receipt NEW-01  ·  Cash";
    }
    void whichDocument()
    {
        QFETCH(QString, newerType);
        QFETCH(int, newerCount);
        QFETCH(QString, shown);
        DisplayFixture f;
        QVERIFY(f.open());
        f.doc("RCP-0001", "receipt", 10);
        // Number i is created at minute 10 + i, so every one of these is newer than the receipt at
        // minute 10. The number is padded to two digits: the first is NEW-01, the fortieth NEW-40.
        // All are void, so a row that shows NEW-01 also proves that the status does not hide a
        // document.
        for (int i = 1; i <= newerCount; ++i)
            f.doc(QStringLiteral("NEW-%1").arg(i, 2, 10, QLatin1Char('0')), newerType, 10 + i,
                  [](FinancialDocument& d) { d.status = QStringLiteral("void"); });
        CustomerPosDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.text(&w, "CustomerReceiptTitle"), shown);
    }

    void lines_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("row");
        // The discount comes off before the tax goes on: 2 x 100 = 200, less 10% is 180, plus 16%
        // is 208.80. The price column keeps the unit price before both.
        QTest::newRow("discount then tax")
            << 2.0 << 100.0 << 10.0 << 16.0 << "Maize Flour 2kg | 2.0 | KES 100.00 | KES 208.80";
        // 1.5 x 380 = 570. A whole quantity is also written with one decimal, as the 2.0 above
        // shows.
        QTest::newRow("a part quantity, no tax")
            << 1.5 << 380.0 << 0.0 << 0.0 << "Maize Flour 2kg | 1.5 | KES 380.00 | KES 570.00";
    }
    void lines()
    {
        QFETCH(double, quantity);
        QFETCH(double, price);
        QFETCH(double, discount);
        QFETCH(double, tax);
        QFETCH(QString, row);
        DisplayFixture f;
        QVERIFY(f.open());
        f.doc("RCP-0001", "receipt", 10, [&](FinancialDocument& d) {
            DocumentLineItem line;
            line.name = QStringLiteral("Maize Flour 2kg");
            line.quantity = quantity;
            line.unit_price = price;
            line.discount_percent = discount;
            line.tax_rate = tax;
            d.line_items << line;
            // A second line that leaves the quantity alone, so the expected 1.0 is the default of
            // a new line. The tax is set to 0 so that the amount stays equal to the price of 1.
            DocumentLineItem typed;
            typed.name = QStringLiteral("<b>Sugar</b>");
            typed.tax_rate = 0;
            typed.unit_price = 1;
            d.line_items << typed;
        });
        CustomerPosDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.rows(&w, "CustomerLinesTable"), (QStringList{row, "<b>Sugar</b> | 1.0 | KES 1.00 | KES 1.00"}));
        // The header's minimum section size is the least height a row can have, in pixels, so rows
        // stay tall enough to read however short their text is.
        QCOMPARE(w.findChild<QTableWidget*>("CustomerLinesTable")->verticalHeader()->minimumSectionSize(), 44);
    }

    void total_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("tenantCurrency");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("shown");
        // Two decimals are always written, so 1234567.5 gains a zero, and the digits are not
        // grouped.
        QTest::newRow("no thousands separators") << "KES"
                                                 << "KES" << 1234567.5 << "KES 1234567.50";
        QTest::newRow("its own currency") << "USD"
                                          << "KES" << 12.0 << "USD 12.00";
        QTest::newRow("an empty currency takes the tenant's") << ""
                                                              << "UGX" << 5000.0 << "UGX 5000.00";
    }
    void total()
    {
        QFETCH(QString, currency);
        QFETCH(QString, tenantCurrency);
        QFETCH(double, total);
        QFETCH(QString, shown);
        DisplayFixture f;
        QVERIFY(f.open());
        // The tenant's currency is saved before the window is built, because a document with an
        // empty currency is shown in it: 5000 becomes UGX 5000.00.
        TenantConfig c = f.store().tenantConfig();
        c.base_currency = tenantCurrency;
        QVERIFY(f.store().saveTenantConfig(c));
        // A sale in another currency is made at a rate held for it.
        QVERIFY(f.store().upsertFxRate(FxRate{"USD", "KES", 129, QString()}));
        f.doc("RCP-0001", "receipt", 10, [&](FinancialDocument& d) {
            d.currency = currency;
            // The total differs from the one line of 10 on purpose: the display must show the
            // document's grand total and not a sum of its lines.
            d.grand_total = total;
            DocumentLineItem line;
            line.name = QStringLiteral("Rice");
            line.unit_price = 10;
            line.tax_rate = 0;
            d.line_items << line;
        });
        CustomerPosDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.text(&w, "CustomerReceiptTotal"), shown);
        // Takes the currency out of the first row's price cell and compares it with that of the
        // total. From a row such as "Rice | 1.0 | USD 10.00 | ..." field 2 is "USD 10.00" and its
        // first word is "USD", so the lines and the total must agree on the currency.
        QCOMPARE(f.rows(&w, "CustomerLinesTable").value(0).section(" | ", 2, 2).section(u' ', 0, 0),
                 shown.section(u' ', 0, 0));
    }

    void keepsTheLastDocumentWhenNoneComesBack()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        CustomerPosDisplayWindow w(&f.whole(), QString(), QString());
        // Without this the window's own timer could refresh it between the steps; now it changes
        // only when refreshLatestSale() is called.
        f.stopTimers(&w);
        QCOMPARE(f.text(&w, "CustomerReceiptTitle"), QStringLiteral("Latest Counter Receipt"));
        QCOMPARE(f.text(&w, "CustomerReceiptDetail"), QStringLiteral("Ready for next customer"));
        QCOMPARE(f.text(&w, "CustomerReceiptTotal"), QStringLiteral("KES 0.00"));
        f.doc("RCP-0001", "receipt", 10);
        // The window was built over an empty shop, so it shows the sale only after this call.
        w.refreshLatestSale();
        QCOMPARE(f.text(&w, "CustomerReceiptTitle"), QStringLiteral("Receipt RCP-0001  ·  Cash"));
        f.store().close(); // the list reads empty from now on
        w.refreshLatestSale();
        // An empty answer must not bring back the "Ready for next customer" texts once a sale has
        // been shown.
        QCOMPARE(f.text(&w, "CustomerReceiptTitle"), QStringLiteral("Receipt RCP-0001  ·  Cash"));
        QCOMPARE(f.text(&w, "CustomerReceiptTotal"), QStringLiteral("KES 580.00"));
    }

    void texts()
    {
        // The window has to work without a vault. An empty title or welcome text selects the
        // built-in one, and the two windows here leave out one each, so both defaults and both
        // given texts are covered.
        CustomerPosDisplayWindow w(nullptr, QStringLiteral("Till 2"), QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("Till 2"));
        QCOMPARE(DisplayFixture::text(&w, "DisplaySubtitle"),
                 QStringLiteral("Welcome! Thank you for shopping with us."));
        // In milliseconds: the display looks for a new sale every two seconds.
        QCOMPARE(w.findChild<QTimer*>("DisplayRefreshTimer")->interval(), 2000);
        CustomerPosDisplayWindow welcomed(nullptr, QString(), QStringLiteral("Karibu sana"));
        QCOMPARE(welcomed.windowTitle(), QStringLiteral("Zuvenika Rovez — Customer Counter Display"));
        QCOMPARE(DisplayFixture::text(&welcomed, "DisplaySubtitle"), QStringLiteral("Karibu sana"));
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerDisplay)
#include "tst_customerdisplay.moc"
