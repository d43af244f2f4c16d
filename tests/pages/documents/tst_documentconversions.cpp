// Conversions, goods received and financial statements as the documents page runs them: what is
// stored, what the rows then offer, and that a failure or a stale row leaves nothing half-done.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "KeyboardTyping.h"
#include "ModalDriver.h"
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/FxRate.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccount.h"

#include "ui/widgets/PageImageView.h"
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

DocumentLineItem line(const QString& name, double qty, double price)
{
    DocumentLineItem l;
    l.name = name;
    l.quantity = qty;
    l.unit_price = price;
    l.tax_rate = 16;
    return l;
}

FinancialDocument stored(DocumentsFixture& f, const QString& number)
{
    FinancialDocument d;
    f.store().findDocument(DocumentsFixture::kTenant, QStringLiteral("doc-") + number, &d);
    return d;
}

// A source with lines and totals, as the editor would store it.
FinancialDocument source(DocumentsFixture& f, const QString& number, const QString& type,
                         const QList<DocumentLineItem>& lines, const QString& customer = QString())
{
    FinancialDocument d = f.doc(number, type, "sent", 0, 1, QString(), customer);
    d.line_items = lines;
    d.subtotal = 0;
    for (const DocumentLineItem& l : lines)
        d.subtotal += l.net();
    d.tax_total = d.subtotal * 0.16;
    d.grand_total = d.subtotal + d.tax_total;
    d.currency = QStringLiteral("KES");
    f.store().saveDocument(d, false);
    return d;
}

QList<QDoubleSpinBox*> receivedBoxes(QDialog* dialog)
{
    QList<QDoubleSpinBox*> out;
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("GrnLines"));
    for (int r = 0; r < table->rowCount(); ++r)
        out << qobject_cast<QDoubleSpinBox*>(table->cellWidget(r, 2));
    return out;
}

QPushButton* primaryOf(QDialog* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
}

} // namespace

class TstDocumentConversions : public QObject
{
    Q_OBJECT

private slots:
    // An order without a name or notes becomes a bill to "Supplier", due in 30 days, and the order
    // is listed as converted.
    void orderBecomesBill()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument order = source(f, "LPO-1", "purchase_order", {line("Maize 90kg", 4, 250)});
        QVERIFY(f.show());
        f.page().convertLpoToBill(order);
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(DocumentsFixture::kTenant, "bill");
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.first().vendor_name, QStringLiteral("Supplier"));
        QCOMPARE(bills.first().notes, QStringLiteral("Converted from LPO-1"));
        QCOMPARE(bills.first().due_date, QStringLiteral("2026-04-09"));
        QCOMPARE(bills.first().status, QStringLiteral("unpaid"));
        QCOMPARE(bills.first().total_amount, 1160.0);
        QCOMPARE(stored(f, "LPO-1").status, QStringLiteral("paid"));
        f.a().settle();
        QCOMPARE(f.a().chipText(0, DocumentListModel::StatusFiscal), QStringLiteral("Converted"));
        QVERIFY(f.toasts().contains("LPO Converted to Supplier Bill"));
    }

    // A quotation becomes a "sent" invoice with its lines, totals and customer; the quotation shows
    // as invoiced.
    void quotationBecomesInvoice()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument quote =
            source(f, "QUO-1", "quote", {line("Paint 4L", 2, 1800), line("Brush", 3, 150)}, "Amina Wanjiru");
        QVERIFY(f.show());
        f.page().convertQuoteToInvoice(quote);
        const QList<FinancialDocument> invoices = f.store().getDocuments(DocumentsFixture::kTenant, "invoice");
        QCOMPARE(invoices.size(), 1);
        const FinancialDocument& inv = invoices.first();
        QCOMPARE(inv.status, QStringLiteral("sent"));
        QCOMPARE(inv.customer_name, QStringLiteral("Amina Wanjiru"));
        QCOMPARE(inv.line_items.size(), 2);
        QCOMPARE(inv.line_items.at(1).name, QStringLiteral("Brush"));
        QCOMPARE(inv.grand_total, quote.grand_total);
        QCOMPARE(inv.notes, QStringLiteral("Converted from QUO-1"));
        QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)").match(inv.created_at).hasMatch(),
                 qPrintable(inv.created_at));
        QCOMPARE(stored(f, "QUO-1").status, QStringLiteral("paid"));
        f.a().settle();
        QVERIFY(f.a().numbers().contains(inv.doc_number));
        const int row = f.a().numbers().indexOf("QUO-1");
        QCOMPARE(f.a().chipText(row, DocumentListModel::StatusFiscal), QStringLiteral("Invoiced"));
    }

    // A dollar quotation made at 125 becomes an invoice issued at the rate held when it is made,
    // 131: its face in USD, its receivable USD 1,000 at 131 = KES 131,000.00.
    void aDollarQuotationIsInvoicedAtTodaysRate()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(DocumentsFixture::kTenant));
        QVERIFY(f.store().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 125, QString()}));
        FinancialDocument quote = f.doc("QUO-USD", "quote", "sent", 1000, 1, QString(), "Overland Tours GmbH");
        quote.line_items = {line("Game drive, full day", 1, 1000)};
        quote.line_items[0].tax_rate = 0;
        quote.subtotal = 1000;
        quote.currency = QStringLiteral("USD");
        QVERIFY(f.store().saveDocument(quote, false));
        QCOMPARE(BooksCurrency::storedRate(stored(f, "QUO-USD")), 125.0);
        QVERIFY(f.store().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), 131, QString()}));
        QVERIFY(f.show());
        f.page().convertQuoteToInvoice(stored(f, "QUO-USD"));
        const QList<FinancialDocument> invoices = f.store().getDocuments(DocumentsFixture::kTenant, "invoice");
        QCOMPARE(invoices.size(), 1);
        QCOMPARE(invoices.first().currency, QStringLiteral("USD"));
        QCOMPARE(invoices.first().grand_total, 1000.0);
        QCOMPARE(BooksCurrency::storedRate(invoices.first()), 131.0);
        QVERIFY2(nonZeroBalances(f.store(), DocumentsFixture::kTenant).contains(QLatin1String("1100=131000.00")),
                 qPrintable(nonZeroBalances(f.store(), DocumentsFixture::kTenant)));
    }

    void failureOrStaleLeavesOne_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("injectFault");
        QTest::newRow("order, fault after the bill") << "purchase_order" << true;
        QTest::newRow("quotation, fault after the invoice") << "quote" << true;
        QTest::newRow("order, second click on a stale row") << "purchase_order" << false;
        QTest::newRow("quotation, second click on a stale row") << "quote" << false;
    }
    // A failure while the source is settled leaves neither the new record nor the change; acting
    // twice on the same row copy converts once and then says the record changed.
    void failureOrStaleLeavesOne()
    {
        QFETCH(QString, type);
        QFETCH(bool, injectFault);
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument src = source(f, "SRC-1", type, {line("Cement", 10, 700)});
        QVERIFY(f.show());
        auto convert = [&] {
            if (type == QLatin1String("quote"))
                f.page().convertQuoteToInvoice(src);
            else
                f.page().convertLpoToBill(src);
        };
        auto made = [&] {
            return type == QLatin1String("quote")
                ? int(f.store().getDocuments(DocumentsFixture::kTenant, "invoice").size())
                : int(f.store().getExpensesAndBills(DocumentsFixture::kTenant, "bill").size());
        };
        if (injectFault) {
            RawSqlite raw(f.dbPath());
            QVERIFY2(raw.exec("CREATE TRIGGER fault BEFORE UPDATE ON documents WHEN NEW.status = 'paid' "
                              "BEGIN SELECT RAISE(ABORT, 'fault'); END;"),
                     qPrintable(raw.lastError()));
            convert();
            QCOMPARE(made(), 0);
            QCOMPARE(stored(f, "SRC-1").status, QStringLiteral("sent"));
            QVERIFY(f.toasts().contains("Not saved"));
            return;
        }
        convert();
        QCOMPARE(made(), 1);
        f.clearToasts();
        convert();
        QCOMPARE(made(), 1);
        QCOMPARE(f.toasts(), (QStringList{"Record changed",
                                          "This record changed since the list was shown; the list has been refreshed."}));
    }

    // Receiving: nothing received keeps the dialog open with the store's refusal; 3 of 5 leaves
    // the order partial, offered for receiving but not for billing, and the next receipt starts
    // at what is still to come.
    void goodsReceived()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument order =
            source(f, "LPO-7", "purchase_order", {line("Sugar 50kg", 5, 4200), line("Salt", 2.5, 80)}, "Kapa Oil");
        QVERIFY(f.show());

        QStringList ordered;
        bool stayedOpen = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            auto* table = d->findChild<QTableWidget*>(QStringLiteral("GrnLines"));
            ordered << table->item(0, 1)->text() << table->item(1, 1)->text();
            for (QDoubleSpinBox* box : receivedBoxes(d))
                box->setValue(0);
            primaryOf(d)->click();
            stayedOpen = d->isVisible();
            d->reject();
        });
        f.page().openReceiveGrnDialog(order);
        QCOMPARE(ordered, (QStringList{"5 pcs", "2.5 pcs"}));
        QVERIFY(stayedOpen);
        QVERIFY(f.toasts().contains("No line has a received quantity; nothing was received."));
        QCOMPARE(f.store().getDocuments(DocumentsFixture::kTenant, "grn").size(), 0);

        whenModalShows<QDialog>([&](QDialog* d) {
            const QList<QDoubleSpinBox*> boxes = receivedBoxes(d);
            boxes.at(0)->setValue(3);
            boxes.at(1)->setValue(0);
            QString asked;
            whenModalNamed(d, QStringLiteral("CommitQuestion"), [&](QDialog* question) {
                asked = static_cast<QMessageBox*>(question)->text();
                for (QAbstractButton* b : static_cast<QMessageBox*>(question)->buttons())
                    if (b->text() == QLatin1String("Receive Goods"))
                        b->click();
            });
            primaryOf(d)->click();
            // The question names what is received and what the bill will be.
            QCOMPARE(asked, QStringLiteral("Receive 1 line(s), 3 unit(s), against LPO-7 from Kapa Oil and post a "
                                           "supplier bill of KES 14,616.00?"));
        });
        f.page().openReceiveGrnDialog(order);
        QCOMPARE(stored(f, "LPO-7").status, QStringLiteral("partial"));
        f.a().settle();
        const QStringList buttons = f.a().rowButtons(f.a().numbers().indexOf("LPO-7"));
        QVERIFY2(buttons.filter("Receive").size() == 1, qPrintable(buttons.join('|')));
        QVERIFY2(!buttons.contains("Convert this LPO into an Accounts Payable Supplier Bill"), qPrintable(buttons.join('|')));

        QList<double> starts;
        whenModalShows<QDialog>([&](QDialog* d) {
            for (QDoubleSpinBox* box : receivedBoxes(d))
                starts << box->value();
            d->reject();
        });
        f.page().openReceiveGrnDialog(stored(f, "LPO-7"));
        QCOMPARE(starts, (QList<double>{2, 2.5}));
    }

    // After a receipt the order's list row and the orders tile show what is still to come at the
    // order's prices (5 x 4,200 and 2.5 x 80, at 16 %), not the whole order as a balance.
    void aReceivedOrderShowsWhatIsStillToCome_data()
    {
        QTest::addColumn<QList<QList<double>>>("receipts");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("tile");
        QTest::newRow("3 of 5 sugar") << QList<QList<double>>{{3, 0}} << "KES 24,592.00\n(To receive: 9,976.00)"
                                      << "KES 9,976.00";
        QTest::newRow("the sugar, then 1 of 2.5 salt")
            << QList<QList<double>>{{3, 0}, {2, 1}} << "KES 24,592.00\n(To receive: 139.20)" << "KES 139.20";
        QTest::newRow("all of it") << QList<QList<double>>{{5, 2.5}} << "KES 24,592.00" << "KES 0.00";
    }
    void aReceivedOrderShowsWhatIsStillToCome()
    {
        QFETCH(QList<QList<double>>, receipts);
        QFETCH(QString, amount);
        QFETCH(QString, tile);
        DocumentsFixture f;
        QVERIFY(f.open());
        source(f, "LPO-7", "purchase_order", {line("Sugar 50kg", 5, 4200), line("Salt", 2.5, 80)}, "Kapa Oil");
        QVERIFY(f.show());
        for (const QList<double>& quantities : receipts) {
            whenModalShows<QDialog>([&](QDialog* d) {
                const QList<QDoubleSpinBox*> boxes = receivedBoxes(d);
                for (int i = 0; i < boxes.size(); ++i)
                    boxes.at(i)->setValue(quantities.value(i));
                whenModalNamed(d, QStringLiteral("CommitQuestion"), [&](QDialog* question) {
                    for (QAbstractButton* b : static_cast<QMessageBox*>(question)->buttons())
                        if (b->text() == QLatin1String("Receive Goods"))
                            b->click();
                });
                primaryOf(d)->click();
            });
            f.page().openReceiveGrnDialog(stored(f, "LPO-7"));
        }
        QCOMPARE(f.store().getDocuments(DocumentsFixture::kTenant, "grn").size(), receipts.size());
        f.a().settle();
        QCOMPARE(f.a().text(f.a().numbers().indexOf("LPO-7"), DocumentListModel::Amount), amount);
        QCOMPARE(f.a().tiles().value(2), tile);
    }

    // Enter typed by hand in a receipt's quantity closes nothing and loses nothing; a scanner's
    // burst into it is not typed, its Enter receives nothing, and the receipt says why.
    void aReceiptKeepsWhatWasTypedThroughEnterAndScans()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument order = source(f, "LPO-8", "purchase_order", {line("Sugar 50kg", 5, 4200)}, "Kapa Oil");
        QVERIFY(f.show());
        QStringList seen;
        whenModalShows<QDialog>([&](QDialog* d) {
            QDoubleSpinBox* box = receivedBoxes(d).at(0);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d));
            box->setFocus(Qt::MouseFocusReason);
            QVERIFY(QTest::qWaitFor([&] { return box->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == box; }));
            QVERIFY(KeyboardTyping::press(Qt::Key_A, Qt::ControlModifier));
            QVERIFY(KeyboardTyping::byHand("3", Qt::Key_Return));
            seen << (d->isVisible() ? "open" : "closed") << QString::number(box->value());
            QVERIFY(KeyboardTyping::scan("6161100140018"));
            auto* notice = d->findChild<QLabel*>(QStringLiteral("SheetScanNotice"));
            seen << (d->isVisible() ? "open" : "closed") << QString::number(box->value())
                 << (notice && notice->isVisible() ? notice->text() : QString());
            d->reject();
        });
        f.page().openReceiveGrnDialog(order);
        QCOMPARE(seen, (QStringList{"open", "3", "open", "3", "No item on this sheet has the code 6161100140018."}));
        QCOMPARE(f.store().getDocuments(DocumentsFixture::kTenant, "grn").size(), 0);
        QCOMPARE(stored(f, "LPO-8").status, QStringLiteral("sent"));
    }

    // An order in dollars received on the form: the rate held is shown and taken; with none held
    // the form asks for one, takes the one typed, and refuses to receive anything without it.
    // 5 canvas rolls at USD 150 at 131 are KES 98,250.00 of stock, each costing 19,650.00.
    void aDollarOrderIsReceivedAtItsRate_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("received");
        QTest::newRow("the rate held") << 131.0 << QString() << QStringLiteral("1 USD = KES 131.00, the rate held")
                                       << true;
        QTest::newRow("a rate typed") << 0.0 << QStringLiteral("131") << QStringLiteral("No exchange rate from USD to KES")
                                      << true;
        QTest::newRow("none typed") << 0.0 << QString() << QStringLiteral("No exchange rate from USD to KES") << false;
    }
    void aDollarOrderIsReceivedAtItsRate()
    {
        QFETCH(double, held);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(bool, received);
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(DocumentsFixture::kTenant));
        InventoryItem canvas;
        canvas.id = QStringLiteral("canvas");
        canvas.tenant_id = DocumentsFixture::kTenant;
        canvas.name = QStringLiteral("Canvas roll");
        canvas.unit_price = 30000;
        QVERIFY(f.store().upsertInventoryItem(canvas, false));
        if (held > 0)
            QVERIFY(f.store().upsertFxRate(FxRate{QStringLiteral("USD"), QStringLiteral("KES"), held, QString()}));
        FinancialDocument order = f.doc("LPO-USD", "purchase_order", "sent", 0, 1, QString(), "Nairobi Canvas Ltd");
        order.line_items = {line("Canvas roll", 5, 150)};
        order.line_items[0].tax_rate = 0;
        order.subtotal = order.grand_total = 750;
        order.currency = QStringLiteral("USD");
        {
            // As a peer sent it, before any rate was held here.
            BooksCurrency::RecordsAsStored asStored;
            QVERIFY(f.store().saveDocument(order, false));
        }
        QVERIFY(f.show());

        QString shown;
        bool asked = false;
        bool stayedOpen = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            shown = d->findChild<QLabel*>(QStringLiteral("ExchangeRateCaption"))->text();
            auto* box = d->findChild<QDoubleSpinBox*>(QStringLiteral("TypedExchangeRate"));
            asked = box && box->isVisible();
            if (box && !typed.isEmpty()) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, typed);
            }
            receivedBoxes(d).at(0)->setValue(5);
            whenModalNamed(d, QStringLiteral("CommitQuestion"), [&](QDialog* question) {
                for (QAbstractButton* b : static_cast<QMessageBox*>(question)->buttons())
                    if (b->text() == QLatin1String("Receive Goods"))
                        b->click();
            });
            primaryOf(d)->click();
            stayedOpen = d->isVisible();
            if (stayedOpen)
                d->reject();
        });
        f.page().openReceiveGrnDialog(stored(f, "LPO-USD"));
        QVERIFY2(shown.contains(caption), qPrintable(shown));
        QCOMPARE(asked, held <= 0);
        QCOMPARE(stayedOpen, !received);
        InventoryItem after;
        QVERIFY(f.store().findInventoryItem(DocumentsFixture::kTenant, QStringLiteral("canvas"), &after));
        const QList<ExpenseBill> bills = f.store().getExpensesAndBills(DocumentsFixture::kTenant, QStringLiteral("bill"));
        if (!received) {
            QVERIFY2(f.toasts().join(u'|').contains(QLatin1String("Analytics & FX")), qPrintable(f.toasts().join(u'|')));
            QCOMPARE(f.store().getDocuments(DocumentsFixture::kTenant, "grn").size(), 0);
            QCOMPARE(after.stock_qty, 0.0);
            QVERIFY(bills.isEmpty());
            return;
        }
        QCOMPARE(after.stock_qty, 5.0);
        QCOMPARE(after.cost_price, 19650.0);
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills.at(0).currency, QStringLiteral("USD"));
        QCOMPARE(bills.at(0).total_amount, 750.0);
        QCOMPARE(bills.at(0).exchange_rate, 131.0);
        QVERIFY2(nonZeroBalances(f.store(), DocumentsFixture::kTenant).contains(QLatin1String("1200=98250.00")),
                 qPrintable(nonZeroBalances(f.store(), DocumentsFixture::kTenant)));
    }

    // Statement numbers share one counter across kinds and never repeat, even after a removal.
    void statementNumbers()
    {
        DocumentsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.show());
        auto save = [&](int kindIndex) {
            whenModalShows<QDialog>([kindIndex](QDialog* d) {
                d->findChild<QComboBox*>(QStringLiteral("StatementKind"))->setCurrentIndex(kindIndex);
                primaryOf(d)->click();
            });
            f.page().openGenerateStatementDialog();
        };
        save(0);
        save(2);
        QStringList numbers;
        for (const FinancialDocument& d : f.store().getDocuments(DocumentsFixture::kTenant, "financial_statement"))
            numbers << d.doc_number;
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"PNL-202603-0002", "TB-202603-0001"}));
        QCOMPARE(f.a().segments()->currentIndex(), 7);
        QVERIFY(f.toasts().contains("Financial Statement Archived"));

        RawSqlite raw(f.dbPath());
        QVERIFY(raw.exec("DELETE FROM documents WHERE doc_number = 'PNL-202603-0002';"));
        save(1);
        bool found = false;
        for (const FinancialDocument& d : f.store().getDocuments(DocumentsFixture::kTenant, "financial_statement"))
            found = found || d.doc_number == QLatin1String("BS-202603-0003");
        QVERIFY(found);
    }

    void statementTotal_data()
    {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<QList<double>>("openings"); // Asset, Asset, Liability, Equity
        QTest::addColumn<double>("total");
        QTest::newRow("balance sheet: assets as they stand") << 1 << QList<double>{500, -20, 0, 480} << 480.0;
        QTest::newRow("trial balance: credit asset adds nothing, debit liability adds") << 0
                                                                                      << QList<double>{-30, 0, -200, 170}
                                                                                      << 200.0;
    }
    void statementTotal()
    {
        QFETCH(int, kindIndex);
        QFETCH(QList<double>, openings);
        QFETCH(double, total);
        DocumentsFixture f;
        QVERIFY(f.open());
        const char* types[] = {"Asset", "Asset", "Liability", "Equity"};
        const char* codes[] = {"1000", "1100", "2000", "3000"};
        for (int i = 0; i < 4; ++i) {
            LedgerAccount a;
            a.id = QStringLiteral("acc-%1").arg(i);
            a.tenant_id = DocumentsFixture::kTenant;
            a.code = QString::fromLatin1(codes[i]);
            a.name = a.code;
            a.account_type = QString::fromLatin1(types[i]);
            a.opening_balance = openings.at(i);
            QVERIFY(f.store().upsertLedgerAccount(a, false));
        }
        QVERIFY(f.show());
        whenModalShows<QDialog>([kindIndex](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("StatementKind"))->setCurrentIndex(kindIndex);
            primaryOf(d)->click();
        });
        f.page().openGenerateStatementDialog();
        const QList<FinancialDocument> s = f.store().getDocuments(DocumentsFixture::kTenant, "financial_statement");
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.first().grand_total, total);
        QCOMPARE(s.first().subtotal, total);
    }

    void storedStatementKind_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<int>("kind"); // of the report the preview rebuilds
        QTest::newRow("AR- without a kind") << "AR-202603-0004" << "" << int(ReportKind::ReceivablesAging);
        QTest::newRow("kind in any letter case")
            << "SNAP-0005" << R"({"statement_kind":"BALANCE_SHEET"})" << int(ReportKind::BalanceSheet);
        QTest::newRow("neither") << "X-1" << "not json" << int(ReportKind::TrialBalance);
    }
    void storedStatementKind()
    {
        QFETCH(QString, number);
        QFETCH(QString, metadata);
        QFETCH(int, kind);
        DocumentsFixture f;
        QVERIFY(f.open());
        const FinancialDocument d = f.doc(number, "financial_statement", "paid", 0, 1, metadata);
        QString shown;
        QSize page;
        whenModalShows<QDialog>([&](QDialog* dialog) {
            shown = dialog->windowTitle();
            if (const auto* preview = dialog->findChild<PageImageView*>())
                page = preview->image().size();
            dialog->reject();
        });
        f.page().openFinancialStatementPreview(d);
        // The preview rebuilds the stored kind, its first page at 130 dpi.
        ReportFilterParams request;
        request.kind = ReportKind(kind);
        QCOMPARE(shown, number + QStringLiteral(" — ") + TypesetReportEngine::buildReport(&f.store(), request).title);
        QCOMPARE(page, QSize(1075, 1520));
    }
};

ZUVENIKA_TEST_MAIN(TstDocumentConversions)
#include "tst_documentconversions.moc"
