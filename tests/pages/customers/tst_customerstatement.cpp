// The customer statement: its HTML and its A4 PDF read back by poppler over the statement's edge
// cases, the proposed file name, a write that fails, the dialog's figures and buttons, printing,
// the balance reminder through the SMS stand-in and a reply that comes after the page is gone.
#include "CustomersFixture.h"
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "RecordingUrlHandler.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Loads the stored settings and changes three fields, so whatever else the fixture set up for the
// shop stays. The phone is the same for every caller, and the row for an unnamed business expects
// that number in print. A failed QVERIFY leaves only this helper; the calling test runs on.
void renameShop(CustomersFixture& f, const QString& name, const QString& email)
{
    TenantConfig shop = f.store().tenantConfig();
    shop.name = name;
    shop.phone = QStringLiteral("0700 100 200");
    shop.email = email;
    QVERIFY(f.store().saveTenantConfig(shop));
}

// Stores an invoice straight in the store, without going through the page. With total 900 and paid
// 300 it is saved as partial, and the statement has to arrive at 600 due from the two amounts.
void invoiceFor(CustomersFixture& f, const Customer& c, const QString& number, double total, double paid)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.tenant_id = CustomersFixture::kTenant;
    d.doc_type = QStringLiteral("invoice");
    d.doc_number = number;
    // The status follows from the payment alone: any amount above zero gives partial, even one
    // equal to the total.
    d.status = paid > 0 ? QStringLiteral("partial") : QStringLiteral("unpaid");
    d.grand_total = total;
    d.customer_name = c.name;
    d.created_at = QStringLiteral("2026-03-02T08:00:00.000Z");
    // The metadata JSON carries the customer's id and the amount paid; the document's own fields
    // set here hold only the customer's name and the total. The amount is unquoted so that it is
    // read as a number.
    d.metadata = QStringLiteral(R"({"customer_id":"%1","amount_paid":%2})").arg(c.id).arg(paid);
    QVERIFY(f.store().saveDocument(d, false));
}

// Collects buttons at any depth below the dialog. The texts come back unaltered, so callers must
// include the two leading spaces that the statement's buttons carry.
QStringList statementButtons(QDialog* d)
{
    QStringList texts;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        texts << b->text();
    return texts;
}

} // namespace

// Each test opens its own CustomersFixture, so customers, settings and rights never carry over
// between tests or rows. Only the temporary folder is shared, which is why the files written there
// need different names. Dialog tests pass driveForm an opener, a step to run on the open dialog
// and the button that ends it; what the step reads is kept in locals and mostly compared after the
// dialog has closed.
class TstCustomerStatement : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // A row holds a function instead of ready data, because the fixture it fills does not exist
    // until the test body runs.
    void thePdfReadsBack_data()
    {
        QTest::addColumn<CrmSetup>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The outer function copies the name and amounts, since it is called after this helper has
        // returned and its parameters are gone.
        const auto customer = [](const QString& name, double opening, double limit) {
            return CrmSetup([=](CustomersFixture& f) {
                f.customer(name, [&](Customer& c) {
                    c.opening_debt = opening;
                    c.credit_limit = limit;
                });
            });
        };
        // Zero and blank values each have their own print: a limit of 0 reads as no hard limit, a
        // missing phone or PIN as a dash, and an opening debt of 0 adds no brought-forward line.
        QTest::newRow("nothing recorded")
            << customer(QStringLiteral("Amina Wanjiru"), 0, 0)
            << QStringList{"No credit transactions or invoices recorded for this customer yet.", "No Hard Limit",
                           "Total Billed: KES 0.00", "NET AMOUNT DUE: KES 0.00", "Phone: \u2014 | Tax / PIN: \u2014",
                           "Duka la Mama"}
            << QStringList{"BAL-B/F"};
        // An opening debt counts as an entry by itself: with no invoice at all, 1,200 is the
        // amount due and the notice about an empty statement must not appear.
        QTest::newRow("opening debt only, a limit")
            << customer(QStringLiteral("Amina Wanjiru"), 1200, 5000)
            << QStringList{"Opening BAL-B/F", "Credit Limit: KES 5,000.00", "NET AMOUNT DUE: KES 1,200.00"}
            << QStringList{"No credit transactions", "No Hard Limit"};
        // A blank shop name is replaced by a general one on the statement, and the phone and
        // e-mail share a line with a middle dot between them.
        QTest::newRow("an unnamed business, its e-mail")
            << CrmSetup([](CustomersFixture& f) {
                   renameShop(f, QString(), QStringLiteral("hello@duka.co.ke"));
                   f.customer(QStringLiteral("Amina"));
               })
            << QStringList{"Zuvenika Rovez Business", "0700 100 200 \u00B7 hello@duka.co.ke"} << QStringList();
        // Shop, customer and invoice number all hold characters that mean something in HTML.
        // Unescaped, they would vanish or turn into formatting; escaped twice, the reader would
        // see entities such as &amp; in the PDF, which the absent list rules out. The amount due
        // is 900 - 300 = 600.
        QTest::newRow("markup in names stays text")
            << CrmSetup([](CustomersFixture& f) {
                   renameShop(f, QStringLiteral("Duka & <Co>"), QString());
                   const Customer c = f.customer(QStringLiteral("Mama <b>Duka</b> & Sons"));
                   invoiceFor(f, c, QStringLiteral("INV-<7>&1"), 900, 300);
               })
            << QStringList{"Duka & <Co>", "Mama <b>Duka</b> & Sons", "INV-<7>&1", "KES 900.00", "KES 300.00",
                           "NET AMOUNT DUE: KES 600.00"}
            << QStringList{"&amp;", "&lt;"};
    }
    void thePdfReadsBack()
    {
        QFETCH(CrmSetup, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        CustomersFixture f;
        QVERIFY(f.open());
        setup(f);
        // The customer is read back from the store, as the setup returns nothing. Each setup adds
        // exactly one, so the first entry is the right one.
        const Customer c = f.store().getCustomers(CustomersFixture::kTenant).value(0);
        const QString html = f.page().buildStatementHtml(c);
        QVERIFY(html.contains(QStringLiteral("STATEMENT OF ACCOUNT")));
        QVERIFY(!html.contains(QStringLiteral("<b>Duka</b>"))); // escaped in the markup
        // The row's name becomes the file name, so a new row must not have a slash in its name.
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(f.page().exportCustomerStatementPdf(c, path));
        // A4 is 210 x 297 mm, about 595.3 x 841.9 points, which toSize rounds to 595 x 842.
        QCOMPARE(pdfPageSizePoints(path).toSize(), QSize(595, 842)); // A4
        const QString text = pdfText(path);
        for (const QString& s : present)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in: ") + text));
        for (const QString& s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(" in: ") + text));
    }

    // Each unsuitable character becomes one underscore and runs are not merged. In the last row
    // the colon, space and opening quote give three; the closing quote and the separator before
    // the date give two.
    void proposedFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("spaces") << "Test Customer One" << "Statement_Test_Customer_One_20260301.pdf";
        QTest::newRow("a slash") << "A/B Traders" << "Statement_A_B_Traders_20260301.pdf";
        QTest::newRow("colon and quote") << "Duka: \"Bora\"" << "Statement_Duka___Bora__20260301.pdf";
    }
    // The date is passed in, so the result does not depend on the day the test runs.
    void proposedFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        Customer c;
        c.name = name;
        QCOMPARE(CustomersPage::proposedStatementFileName(c, QDate(2026, 3, 1)), file);
    }

    void aFailedWriteLeavesTheEarlierFile()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Amina"));
        // A path of nothing but spaces is refused.
        QVERIFY(!f.page().exportCustomerStatementPdf(c, QStringLiteral("   ")));
        const QString path = dir.filePath(QStringLiteral("kept.pdf"));
        const QByteArray earlier("%PDF-1.4 an earlier statement, kept whole");
        {
            // The inner block closes the file, so its bytes are on disk before the export tries to
            // replace it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        // A folder is used because it cannot be opened for writing, whereas a leftover file of
        // that name could simply be overwritten.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".part"))); // the part file's name is taken
        QVERIFY(!f.page().exportCustomerStatementPdf(c, path));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);

        // From the dialog: the warning names the path, and nothing is opened.
        RecordingUrlHandler opened({QStringLiteral("file")});
        QStringList dialogToasts;
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) {
                        // This must be set up before the click below, because the file dialog
                        // opens from within that click.
                        whenModalShows<QFileDialog>([&](QFileDialog* save) {
                            chooseFile(save, path);
                            // QFileDialog makes done() protected, so it is called through QDialog;
                            // being virtual, it still runs the file dialog's version. It also
                            // bypasses accept(), which could stop to ask about replacing the
                            // existing file.
                            static_cast<QDialog*>(save)->done(QDialog::Accepted);
                        });
                        CustomersFixture::buttonNamed(d, QStringLiteral("  Export A4 PDF"))->click();
                        // Read while the statement dialog is still open, since these messages are
                        // shown on it and not on the page.
                        dialogToasts = toastTextsOn(d);
                    },
                    QStringLiteral("Close"));
        QVERIFY2(dialogToasts.contains(QStringLiteral("File not saved")), qPrintable(dialogToasts.join(u'|')));
        // A list's contains() wants a whole entry, so one of the texts must be exactly the path.
        QVERIFY(dialogToasts.contains(path));
        QVERIFY(opened.urls().isEmpty());
        QVERIFY(!f.toasts().contains(QStringLiteral("Statement Exported")));
        QVERIFY(kept.seek(0));
        QCOMPARE(kept.readAll(), earlier);
    }

    void theDialogExportsAndOpens()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Test Customer One"), [](Customer& x) { x.opening_debt = 50; });
        RecordingUrlHandler opened({QStringLiteral("file")});
        const QString path = dir.filePath(QStringLiteral("from-dialog.pdf"));
        QString proposed;
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) {
                        whenModalShows<QFileDialog>([&](QFileDialog* save) {
                            // The proposal has to be read before chooseFile puts the test's own
                            // path in its place.
                            proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
                            chooseFile(save, path);
                            static_cast<QDialog*>(save)->done(QDialog::Accepted);
                        });
                        CustomersFixture::buttonNamed(d, QStringLiteral("  Export A4 PDF"))->click();
                    },
                    QStringLiteral("Close"));
        // The date is fixed, so this holds only while the page takes today to be 10 March 2026
        // under the fixture.
        QCOMPARE(proposed, QStringLiteral("Statement_Test_Customer_One_20260310.pdf"));
        QVERIFY(pdfText(path).contains(QStringLiteral("BAL-B/F")));
        QCOMPARE(opened.urls().size(), 1);
        QVERIFY(f.toasts().contains(QStringLiteral("Statement Exported")));
    }

    // The figures stand in the dialog's order. An opening debt shows in the first and third, the
    // second stays at zero because nobody pays, and the last is the loyalty points. The reminder
    // button needs both a phone number and a gateway, but no debt: the first row owes nothing and
    // still has it.
    void theDialogShowsTheFigures_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("payButton");
        QTest::addColumn<bool>("reminderButton");
        const QString full = QStringLiteral(R"({"customers": 2, "customers.directory": 2})");
        QTest::newRow("nothing") << 0.0 << "0722 111 222" << full << true
                                 << QStringList{"KES 0.00", "KES 0.00", "KES 0.00", "3 pts"} << 0 << false << true;
        // 0.009 is printed as 0.01 and still gets a table row, yet it counts as settled, so no
        // payment is offered. The reminder is missing because there is no phone.
        QTest::newRow("0.009 is settled") << 0.009 << "" << full << true
                                          << QStringList{"KES 0.01", "KES 0.00", "KES 0.01", "3 pts"} << 1 << false
                                          << false;
        QTest::newRow("0.01 owes") << 0.01 << "0722" << full << false
                                   << QStringList{"KES 0.01", "KES 0.00", "KES 0.01", "3 pts"} << 1 << true << false;
        // Lowering the directory right from 2 to 1 takes away the payment button despite a debt of
        // 100; the reminder stays.
        QTest::newRow("view-only never pays")
            << 100.0 << "0722" << QStringLiteral(R"({"customers": 2, "customers.directory": 1})") << true
            << QStringList{"KES 100.00", "KES 0.00", "KES 100.00", "3 pts"} << 1 << false << true;
    }
    void theDialogShowsTheFigures()
    {
        QFETCH(double, opening);
        QFETCH(QString, phone);
        QFETCH(QString, rights);
        QFETCH(bool, gateway);
        QFETCH(QStringList, figures);
        QFETCH(int, rows);
        QFETCH(bool, payButton);
        QFETCH(bool, reminderButton);
        CustomersFixture f;
        QVERIFY(f.open());
        if (gateway)
            QVERIFY(f.withSms());
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [&](Customer& x) {
            x.opening_debt = opening;
            x.phone = phone;
            x.loyalty_points = 3;
        });
        QVERIFY(f.operateAsJson(rights));
        QStringList shown;
        QStringList buttons;
        // Starts at -1, which no table can report, so a step that never ran cannot pass for an
        // empty table.
        int tableRows = -1;
        QString balanceColour;
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) {
                        QCOMPARE(d->windowTitle(), QStringLiteral("Customer Account Statement \u2014 Amina Wanjiru"));
                        for (QLabel* l : d->findChildren<QLabel*>(QStringLiteral("StatementFigure")))
                            shown << l->text();
                        // The third figure is the balance, so the dialog must keep at least three
                        // figures in this order.
                        balanceColour = d->findChildren<QLabel*>(QStringLiteral("StatementFigure")).value(2)->styleSheet();
                        tableRows = d->findChild<QTableWidget*>(QStringLiteral("StatementTable"))->rowCount();
                        buttons = statementButtons(d);
                    },
                    QStringLiteral("Close"));
        QCOMPARE(shown, figures);
        QCOMPARE(tableRows, rows);
        // The colour changes at the same bound as the payment button: 0.009 is green and 0.01 is
        // red. Rights play no part in it, so the view-only row is red too.
        QVERIFY(balanceColour.contains(opening > 0.009 ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
        QCOMPARE(buttons.contains(QStringLiteral("  Record Debt Payment")), payButton);
        QCOMPARE(buttons.contains(QStringLiteral("  Send Balance Reminder")), reminderButton);
        QVERIFY(buttons.contains(QStringLiteral("  Print Statement")));
    }

    void printsThroughThePrintDialog()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [](Customer& x) { x.opening_debt = 75; });
        QTemporaryDir out;
        // Has to be in place before the button is pressed, and stays until the test ends so that
        // the printed PDF can be read from the folder.
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), true));
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) { CustomersFixture::buttonNamed(d, QStringLiteral("  Print Statement"))->click(); },
                    QStringLiteral("Close"));
        QCOMPARE(targets->dialogTitles.size(), 1);
        const QString text = pdfText(targets->dialogPdf());
        QVERIFY2(text.contains(QStringLiteral("Amina Wanjiru")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("NET AMOUNT DUE: KES 75.00")));
    }

    void theBalanceReminder_data()
    {
        QTest::addColumn<QString>("shopName");
        QTest::addColumn<LoopbackHttpServer::Reply>("reply");
        QTest::addColumn<QString>("sms");
        QTest::addColumn<QString>("toast");
        // The greeting uses only the first word of Amina Wanjiru, and the debt of 1250.5 is
        // written with a thousands comma and two decimals.
        const QString text = QStringLiteral("Hello Amina, your current account statement balance at %1 is KES 1,250.50. "
                                            "Thank you for your continued business!");
        QTest::newRow("delivered") << "Duka la Mama" << LoopbackHttpServer::Reply::json(200, {{"messageId", "m-9"}})
                                   << text.arg("Duka la Mama") << "Statement Summary Sent";
        // Unlike the PDF, the message puts nothing in place of a blank shop name, which leaves two
        // spaces in a row after "at".
        QTest::newRow("an unnamed shop is named as stored")
            << "" << LoopbackHttpServer::Reply::json(200, {{"messageId", "m-9"}}) << text.arg("")
            << "Statement Summary Sent";
        // The message sent is the same as when delivery succeeds; only the notice the user sees
        // differs.
        QTest::newRow("refused") << "Duka la Mama"
                                 << LoopbackHttpServer::Reply::json(401, {{"error", "invalid api key"}})
                                 << text.arg("Duka la Mama") << "SMS Notice";
    }
    void theBalanceReminder()
    {
        QFETCH(QString, shopName);
        QFETCH(LoopbackHttpServer::Reply, reply);
        QFETCH(QString, sms);
        QFETCH(QString, toast);
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        renameShop(f, shopName, QString());
        f.peer.setReply(CustomersFixture::kSmsPath, reply);
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [](Customer& x) {
            x.opening_debt = 1250.5;
            x.phone = QStringLiteral("0722 111 222");
        });
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) {
                        CustomersFixture::buttonNamed(d, QStringLiteral("  Send Balance Reminder"))->click();
                        // Waits inside the step, so the request has reached the peer before the
                        // dialog closes.
                        QVERIFY(f.peer.waitForRequests(1));
                    },
                    QStringLiteral("Close"));
        QCOMPARE(f.lastSms(), sms);
        // The request's arrival says nothing about its answer, so the notice is polled for until
        // the reply has been handled.
        QTRY_VERIFY2(f.toasts().contains(toast), qPrintable(f.toasts().join(u'|')));
    }

    void aReplyAfterThePageIsGoneTouchesNothing()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        QVERIFY(f.withSms());
        f.peer.setReply(CustomersFixture::kSmsPath, LoopbackHttpServer::Reply::noAnswer());
        // The cap of 300 ms makes the unanswered request fail well within the 700 ms wait at the
        // end.
        f.smsGateway()->setTransferTimeoutCapMs(300);
        const Customer c = f.customer(QStringLiteral("Amina"), [](Customer& x) {
            x.opening_debt = 10;
            x.phone = QStringLiteral("0722 111 222");
        });
        f.driveForm([&] { f.page().openCustomerStatementDialog(c); },
                    [&](QDialog* d) {
                        CustomersFixture::buttonNamed(d, QStringLiteral("  Send Balance Reminder"))->click();
                    },
                    QStringLiteral("Close"));
        // The request must be under way before the page goes, or there would be no late completion
        // to test.
        QVERIFY(f.peer.waitForRequests(1));
        f.dropPage(); // as logging out deletes the window and its pages
        // The wait keeps the event loop running so that the timeout is delivered. Nothing is
        // compared afterwards: a completion that touched the deleted page would show as a crash.
        QTest::qWait(700); // the request times out, and its completion finds no page
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerStatement)
#include "tst_customerstatement.moc"
