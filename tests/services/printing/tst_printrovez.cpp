// Printing in one call: raw ESC/POS bytes to a printer on a loopback listener (with the drawer pulse
// for cash sales only), a raw printer that fails with and without the dialog, known and unknown
// spool queues (driver and raw queues, jobs followed to their end), and the paths without a printer.
#include "HardwareStandIns.h"
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "RawPrinterListener.h"
#include "ReceiptFixture.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "services/hardware/HardwareManager.h"
#include "services/printing/PdfReceiptPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Queue = StandInPrintingSystem::Queue;

// Each test puts this text in the message before calling printRovez. Finding it there afterwards
// shows that the call wrote no message, which an empty string could not tell apart from a message
// set to empty.
const QString kUntouched = QStringLiteral("(untouched)");

// The settings one test wants, handed to configure() as a whole. The defaults are those under
// which a cash sale opens the drawer, so a test changes only what it is about. Both printers start
// as "auto", so a test that wants paper has to name one.
struct PrintSetup
{
    QString receiptPrinter = QStringLiteral("auto");
    QString invoicePrinter = QStringLiteral("auto");
    QString paper = QStringLiteral("80mm");
    QString drawerMode = QStringLiteral("printer_rj11");
    bool autoOpen = true;
    bool autoCut = true;
};

} // namespace

// The store is opened once and shared by the tests, so what one test writes is still there for the
// next until init() removes it. The output folder is new for each test and each data row. The
// hardware, listener and dialog objects are locals of the test that needs them.
class TstPrintRovez : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Takes the PDFs of the print dialog and the job bytes that spoolQueues writes out. Being new
    // for each row, it cannot hold a PDF of an earlier row, which the exists() check in
    // rawPrinterFails would take for its own.
    std::unique_ptr<QTemporaryDir> out;

    // Saves the roles through the manager, as printRovez is given that same manager and not the
    // setup. It starts from a fresh HardwareRoleConfig and sets the six fields on each call, so a
    // row does not inherit the printer or drawer mode of the row before it.
    void configure(HardwareManager& hw, const PrintSetup& s)
    {
        HardwareRoleConfig c;
        c.receipt_printer_uri = s.receiptPrinter;
        c.invoice_printer_uri = s.invoicePrinter;
        c.receipt_paper_width = s.paper;
        c.cash_drawer_mode = s.drawerMode;
        c.auto_open_on_cash = s.autoOpen;
        c.auto_cut_receipt = s.autoCut;
        hw.saveConfig(c);
    }

    // Returns a shared pointer so that a test can hand the system to ScopedHardwarePlatform and
    // still keep hold of it, as spoolQueues does to read the jobs afterwards. Without an argument
    // the system has no queues.
    static std::shared_ptr<StandInPrintingSystem> queues(QList<Queue> list = {})
    {
        return std::make_shared<StandInPrintingSystem>(std::move(list));
    }

private slots:
    // A store that fails to open stops the run here: Qt Test skips the test functions when
    // initTestCase() fails.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    // Qt Test calls this before each data row as well as before each plain test. The four keys
    // change the printed bytes, and some tests set them in the shared store. Left behind, a footer
    // or code page would break the byte comparisons of the tests that expect the defaults.
    void init()
    {
        // Assigning the new folder destroys the old QTemporaryDir, which deletes its directory
        // with the files in it.
        out = std::make_unique<QTemporaryDir>();
        for (const char* key : {"receipt_footer", "hide_quellarocode_footer", "receipt_code_page", "business_tax_pin"})
            QVERIFY(t->store().removeSecret(key));
        // The stand-in queues keep the jobs; the spooler program only has to run.
        QVERIFY(t->store().setSecret("print_spooler_path", "/bin/true"));
    }

    // The receipt printer gets the ESC/POS bytes of the document as its settings make them: the
    // pulse first for a sale's receipt that took cash when the drawer hangs on the printer, never
    // for an invoice, a reprint or a test page.
    void rawPrinterGetsTheBytes_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<bool>("receiptMode");
        QTest::addColumn<QString>("drawerMode");
        QTest::addColumn<bool>("autoOpen");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("sale");
        QTest::addColumn<bool>("pulse");
        // The method is matched without regard to case: "CASH" opens the drawer just as "Cash"
        // would.
        QTest::newRow("cash in capitals") << "CASH" << "" << true << "printer_rj11" << true << "80mm" << true << true;
        QTest::newRow("card") << "Card" << "" << true << "printer_rj11" << true << "80mm" << true << false;
        // The method alone would give no pulse here. The 50 tendered in the metadata shows that
        // cash changed hands, so the drawer has to open. The next row does the same with 20 of
        // change on a mobile payment.
        QTest::newRow("card with cash tendered") << "Card" << R"({"cash_tendered":50})" << true << "printer_rj11" << true
                                                 << "80mm" << true << true;
        QTest::newRow("change given") << "M-Pesa" << R"({"change_due":20})" << true << "printer_rj11" << true << "58mm"
                                      << true << true;
        QTest::newRow("auto open off") << "Cash" << "" << true << "printer_rj11" << false << "80mm" << true << false;
        QTest::newRow("drawer on its own port") << "Cash" << "" << true << "direct_port" << true << "80mm" << true << false;
        // Two rules in one row: an invoice gives no pulse even when paid in cash, and the 58 mm
        // setting does not narrow it, because that width belongs to receipts.
        QTest::newRow("invoice on 58 mm receipt paper") << "Cash" << "" << false << "printer_rj11" << true << "58mm"
                                                        << true << false;
        // Method and metadata both speak of cash, and the drawer settings would allow the pulse.
        // The one thing that holds it back is that the request is not marked as a sale.
        QTest::newRow("reprint of a cash receipt") << "Cash" << R"({"cash_tendered":500})" << true << "printer_rj11"
                                                   << true << "80mm" << false << false;
    }
    // Prints through the whole path to a socket and compares what arrived with buildEscPosBytes()
    // called directly. The format itself is not judged here; the test shows that settings and
    // document are turned into the right arguments for that builder.
    void rawPrinterGetsTheBytes()
    {
        QFETCH(QString, method);
        QFETCH(QString, metadata);
        QFETCH(bool, receiptMode);
        QFETCH(QString, drawerMode);
        QFETCH(bool, autoOpen);
        QFETCH(QString, paper);
        QFETCH(bool, sale);
        QFETCH(bool, pulse);
        // No queues and a device folder that does not exist leave the listener as the one printer
        // of this test. Declared before the manager, it is destroyed after it, so the platform
        // stays in place for as long as the manager is used.
        ScopedHardwarePlatform platform(queues(), DeviceFolder("/nonexistent"));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        PrintSetup s;
        // Both roles point at the listener, so the rows with receiptMode false arrive there as
        // well and can be compared in the same way.
        s.receiptPrinter = s.invoicePrinter = printer.uri();
        s.paper = paper;
        s.drawerMode = drawerMode;
        s.autoOpen = autoOpen;
        configure(hw, s);
        FinancialDocument d = fixtureSale();
        d.payment_method = method;
        d.metadata = metadata;

        QString message = kUntouched;
        // The dialog is not allowed, so a failed transport would give false here and could not
        // hide behind an accepted dialog. The first member of the request says whether this is the
        // sale itself or, as in the reprint row, a later copy.
        QVERIFY(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, d, receiptMode, false, &message, nullptr,
                                              PrintRequest{sale, std::nullopt}));
        QCOMPARE(message, "Printed directly to " + printer.uri());
        // The bytes arrive over a socket, so the job list may still be empty when printRovez
        // returns. Reading jobs().at(0) without this wait could go past the end of the list.
        QVERIFY(printer.waitForJobs(1));
        // Narrow needs both conditions: "58mm" with receiptMode gives true, while the invoice row
        // on "58mm" gives false and is laid out at the wide width.
        const bool narrow = receiptMode && paper == "58mm";
        // init() removed the stored footer, so the built-in thank-you text is expected. The last
        // argument is the pulse, taken from the row.
        const QByteArray expected = PdfReceiptPrinter::buildEscPosBytes(
            d, t->store().tenantConfig(), "Thank you for your business!", narrow, true, true, pulse);
        QCOMPARE(printer.jobs().at(0), expected);
        // ESC @ resets the printer and comes first, with the drawer pulse right behind it, ahead
        // of the text. Comparing with the flag instead of just verifying makes the rows without a
        // pulse check that it is absent.
        QCOMPARE(printer.jobs().at(0).startsWith(QByteArray::fromHex("1b40") + HardwareManager::buildEscPosDrawerKickPayload()),
                 pulse);
        QCOMPARE(printer.jobs().at(0).contains(QByteArray::fromHex("1b70")), pulse); // no ESC p anywhere else

    }

    // A token the customer pays for leaves on the paper: the receipt's notes reach the printer
    // under the totals, before the footer, as the bytes are built.
    void theNotesReachThePrinter_data()
    {
        // The expected last line differs by width because the notes wrap. "STS: " and the 24
        // characters of the token make 29, which is the whole last line on 58 mm. With "42.50 kWh
        // | " in front it is 41 characters, which still go on one line at 80 mm. In both cases the
        // token stays unbroken, so it can be read and typed in.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QByteArray>("lastLine");
        QTest::newRow("58 mm") << "58mm" << QByteArray("STS: 4821-0937-5562-1048-7730\n");
        QTest::newRow("80 mm") << "80mm" << QByteArray("42.50 kWh | STS: 4821-0937-5562-1048-7730\n");
    }
    void theNotesReachThePrinter()
    {
        QFETCH(QString, paper);
        QFETCH(QByteArray, lastLine);
        ScopedHardwarePlatform platform(queues(), DeviceFolder("/nonexistent"));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        PrintSetup s;
        s.receiptPrinter = s.invoicePrinter = printer.uri();
        s.paper = paper;
        configure(hw, s);
        FinancialDocument d = fixtureSale();
        // Four parts joined by " | ", with the token last. They are too long for one line on
        // either paper, so both rows go through the wrapping.
        d.notes = QStringLiteral("Prepaid Token MTR-VND-0001 | Meter 58100234511 | 42.50 kWh | STS: "
                                 "4821-0937-5562-1048-7730");
        QString message = kUntouched;
        QVERIFY(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, d, true, false, &message, nullptr,
                                              PrintRequest{true, std::nullopt}));
        QVERIFY(printer.waitForJobs(1));
        const QByteArray job = printer.jobs().at(0);
        // The drawer settings are the defaults and the request is a sale, so the expected bytes
        // include the pulse.
        QCOMPARE(job, PdfReceiptPrinter::buildEscPosBytes(d, t->store().tenantConfig(), "Thank you for your business!",
                                                          paper == "58mm", true, true, true));
        const qsizetype total = job.indexOf("GRAND TOTAL:");
        // The line break in front pins the start of the line and the one in lastLine its end, so a
        // token split over two lines, or with other text before it, is not found.
        const qsizetype token = job.indexOf("\n" + lastLine);
        // indexOf() gives -1 for text that is missing. A missing total fails the first part, a
        // missing token the second, and a missing footer fails the next check, since no position
        // is below -1.
        QVERIFY(total > 0 && token > total);
        QVERIFY(token < job.indexOf("Thank you for your business!"));
    }

    // The footer, the credit line and the code page come from the store's settings.
    void storeSettingsReachTheBytes()
    {
        ScopedHardwarePlatform platform(queues(), DeviceFolder("/nonexistent"));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        PrintSetup s;
        s.receiptPrinter = printer.uri();
        // Turning the cut off changes the end of the job, which the last check of this test looks
        // at.
        s.autoCut = false;
        configure(hw, s);
        // The dash is there on purpose: it is outside ASCII, so its byte depends on the code page
        // chosen below.
        QVERIFY(t->store().setSecret("receipt_footer", "Karibu tena — asante!"));
        QVERIFY(t->store().setSecret("hide_quellarocode_footer", "true"));
        QVERIFY(t->store().setSecret("receipt_code_page", "wpc1252"));
        QVERIFY(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, fixtureSale(), true, false, nullptr));
        QVERIFY(printer.waitForJobs(1));
        const QByteArray job = printer.jobs().at(0);
        // ESC t 16 selects the Windows-1252 table on the printer. It has to match the encoding of
        // the text: the dash is sent as byte 0x97, which another table would print as some other
        // character.
        QVERIFY(job.contains(QByteArray::fromHex("1b7410")));
        // The space after \x97 ends the hex escape. A hex digit directly behind it would be read
        // as part of the number.
        QVERIFY(job.contains("Karibu tena \x97 asante!\n"));
        QVERIFY(!job.contains("Powered by"));
        QVERIFY(job.endsWith("\n\n\n\n")); // no cut
    }

    // The seller's tax PIN: the one signing stamped on the sale, else the shop's own, else none.
    void sellerTaxPinReachesTheBytes_data()
    {
        QTest::addColumn<QString>("shopPin");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("none") << "" << "" << QByteArray();
        // The PIN is stored with a space on each side and expected without them, so it has to be
        // trimmed before printing. The metadata has no PIN of its own but does hold cash, for the
        // last check of the test.
        QTest::newRow("the shop's") << " P051234567X " << R"({"cash_tendered":200})" << QByteArray("PIN: P051234567X\n");
        // Both PINs are present and differ, so the row shows which one wins: the one on the sale.
        QTest::newRow("signed sale's own") << "P051234567X" << R"({"seller_tax_id":"A000111222B"})"
                                           << QByteArray("PIN: A000111222B\n");
    }
    void sellerTaxPinReachesTheBytes()
    {
        QFETCH(QString, shopPin);
        QFETCH(QString, metadata);
        QFETCH(QByteArray, line);
        ScopedHardwarePlatform platform(queues(), DeviceFolder("/nonexistent"));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        PrintSetup s;
        s.receiptPrinter = printer.uri();
        configure(hw, s);
        // In the "none" row the key stays unset, as init() left it, which is not the same as an
        // empty value in the store.
        if (!shopPin.isEmpty())
            QVERIFY(t->store().setSecret("business_tax_pin", shopPin));
        FinancialDocument sale = fixtureSale();
        sale.metadata = metadata;
        QVERIFY(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, sale, true, false, nullptr));
        QVERIFY(printer.waitForJobs(1));
        const QByteArray job = printer.jobs().at(0);
        // Counting catches a PIN printed twice, once from the shop and once from the sale, which
        // contains() alone would let through.
        QCOMPARE(job.count("PIN: "), line.isEmpty() ? 0 : 1);
        if (!line.isEmpty())
            QVERIFY2(job.contains(line), job.constData());
        // Putting the shop's PIN on the receipt must not replace the metadata the sale came with.
        // Its 200 of tendered cash would then be missing from the paper.
        if (metadata.contains("cash_tendered"))
            QVERIFY(job.contains("Cash Tendered:")); // the sale's own keys stay
    }

    // The call succeeds only if a dialog is both allowed and accepted. In the first row accept is
    // true but has no effect, since no dialog opens.
    void rawPrinterFails_data()
    {
        QTest::addColumn<bool>("allowDialog");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no dialog") << false << true << false;
        QTest::newRow("dialog accepted") << true << true << true;
        QTest::newRow("dialog cancelled") << true << false << false;
    }
    void rawPrinterFails()
    {
        QFETCH(bool, allowDialog);
        QFETCH(bool, accept);
        QFETCH(bool, printed);
        ScopedHardwarePlatform platform(queues(), DeviceFolder("/nonexistent"));
        // Takes the place of the print dialog: it answers with the row's accept value, records the
        // titles it was asked for and puts its PDF into the test's folder.
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out->path(), accept));
        HardwareManager hw(&t->store());
        PrintSetup s;
        s.receiptPrinter = RawPrinterListener::closedPortUri();
        configure(hw, s);
        // The wording of a refused connection is not fixed here, so the test sends one byte to the
        // same address first and keeps the text it gets. printRovez has to pass on exactly that
        // text.
        QString transportError;
        QVERIFY(!HardwareManager::sendRawBytesToUri(s.receiptPrinter, "x", &transportError));

        QString message = kUntouched;
        QCOMPARE(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, fixtureSale(), true, allowDialog, &message),
                 printed);
        QCOMPARE(message, transportError); // the dialog keeps the transport's text
        QCOMPARE(targets->dialogTitles, allowDialog ? QStringList{"Print RCP-202603-0042"} : QStringList{});
        // A cancelled dialog must leave no file behind, and neither must a dialog that never
        // opened.
        QCOMPARE(QFileInfo::exists(targets->dialogPdf()), printed);
        if (printed) {
            QVERIFY(pdfText(targets->dialogPdf()).contains("OFFICIAL RECEIPT"));
            // 80 mm x 72 / 25.4 = 226.77 points. The margin of half a point allows for rounding in
            // the PDF.
            QVERIFY(qAbs(pdfPageSizePoints(targets->dialogPdf()).width() - 226.77) < 0.5); // 80 mm
        }
    }

    // A queue of the printing system: a driver queue gets the rendered page, a raw one the ESC/POS
    // bytes (never the pulse); the job is followed, and only a completed one is printed. A job
    // still waiting opens no dialog; a refused or failed one says why before the dialog.
    void spoolQueues_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("receiptMode");
        QTest::addColumn<QString>("model"); // the queue's make and model
        // Carried as an int and cast back to the enum when the queue is built.
        QTest::addColumn<int>("stage");     // how its job ends
        QTest::addColumn<bool>("accepting");
        QTest::addColumn<bool>("allowDialog");
        QTest::addColumn<bool>("printed");
        // The expected text after the call, also when the dialog printed in the end: the reason
        // for the failure is not overwritten by the dialog's success. kUntouched means that
        // nothing was written.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("target"); // "page", "escpos", "dialog" or ""
        // In points, for the rows that end in a PDF; the others carry 0.0, which is not read.
        QTest::addColumn<double>("pageWidth");
        const QString ok = "Printed to Front Desk";
        const QString driver = "Generic PostScript Printer";
        const QString raw = "Local Raw Printer";
        const int done = int(PrintJobEnd::Stage::Delivered);
        const int aborted = int(PrintJobEnd::Stage::Aborted);
        const int waiting = int(PrintJobEnd::Stage::Paused);
        QTest::newRow("driver queue, receipt") << "spool://Front Desk" << true << driver << done << true << false << true
                                               << ok << "page" << 226.77;
        // A4 is 210 mm wide: 210 x 72 / 25.4 = 595.28 points. The receipt paper stays at "80mm",
        // so the row also shows that an invoice does not take the receipt's width.
        QTest::newRow("driver queue, invoice on A4") << "spool://Front Desk" << false << driver << done << true << false
                                                     << true << ok << "page" << 595.28;
        QTest::newRow("raw queue: ESC/POS") << "spool://Front Desk" << true << raw << done << true << false << true << ok
                                            << "escpos" << 0.0;
        // With an empty model nothing says that a driver would render a page, so the queue is
        // treated like "Local Raw Printer" and gets the ESC/POS bytes.
        QTest::newRow("queue without a model is raw") << "spool://Front Desk" << true << "" << done << true << false << true
                                                      << ok << "escpos" << 0.0;
        const QString failed = "the printing system could not print it";
        QTest::newRow("job aborted") << "spool://Front Desk" << true << driver << aborted << true << false << false
                                     << failed << "" << 0.0;
        QTest::newRow("job aborted, then the dialog") << "spool://Front Desk" << true << driver << aborted << true << true
                                                      << true << failed << "dialog" << 226.77;
        // The dialog is allowed and would be accepted, yet must not open. The job is still in the
        // queue and may come out once it is resumed, so printing through the dialog as well could
        // give two copies.
        QTest::newRow("job waiting: no dialog") << "spool://Front Desk" << true << raw << waiting << true << true << false
                                                << "the queue is paused" << "" << 0.0;
        // The queue refuses before a job exists, so the "done" stage of this row plays no part and
        // no job may be recorded.
        QTest::newRow("not accepting, then the dialog")
            << "spool://Front Desk" << true << raw << done << false << true << true << "Front Desk is not accepting jobs"
            << "dialog" << 226.77;
        QTest::newRow("unknown queue") << "spool://Gone Printer" << true << driver << done << true << false << false
                                       << "No printer queue named Gone Printer" << "" << 0.0;
        QTest::newRow("unknown queue, then the dialog") << "spool://Gone Printer" << true << driver << done << true << true
                                                        << true << "No printer queue named Gone Printer" << "dialog"
                                                        << 226.77;
        QTest::newRow("disabled") << "disabled" << true << driver << done << true << false << false
                                  << "No physical printer connected" << "" << 0.0;
        // An address of a kind that is not handled is no reported failure: the dialog opens
        // without an explanation and the message keeps its old text.
        QTest::newRow("other scheme, invoice, dialog") << "ipp://printer" << false << driver << done << true << true
                                                       << true << kUntouched << "dialog" << 595.28;
    }
    void spoolQueues()
    {
        QFETCH(QString, uri);
        QFETCH(bool, receiptMode);
        QFETCH(QString, model);
        QFETCH(int, stage);
        QFETCH(bool, accepting);
        QFETCH(bool, allowDialog);
        QFETCH(bool, printed);
        QFETCH(QString, message);
        QFETCH(QString, target);
        QFETCH(double, pageWidth);
        Queue front{"Front Desk", PrintQueueInfo{"Counter", model, false}};
        // The system's own words for the end of the job. Delivered jobs carry "Filter failed" as
        // well, and their expected message shows that it is not used for them.
        front.jobEnd = {PrintJobEnd::Stage(stage), stage == int(PrintJobEnd::Stage::Paused) ? "Paused" : "Filter failed",
                        QString()};
        front.accepting = accepting;
        const auto system = queues({front});
        ScopedHardwarePlatform platform(system, DeviceFolder("/nonexistent"));
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out->path(), true));
        HardwareManager hw(&t->store());
        PrintSetup s;
        s.receiptPrinter = s.invoicePrinter = uri;
        configure(hw, s);
        FinancialDocument d = fixtureSale();
        // The title is taken from the document's type, not from receiptMode, so both have to
        // change together for "TAX INVOICE" to appear.
        if (!receiptMode)
            d.doc_type = "invoice";

        QString said = kUntouched;
        PrintOutcome outcome;
        QCOMPARE(PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, d, receiptMode, allowDialog, &said, &outcome),
                 printed);
        QCOMPARE(said, message);
        // Compared in each row, so the other rows prove that their route is not Waiting. That
        // route is how a caller tells a job that may still print from one that failed, as both
        // return false.
        QCOMPARE(outcome.route == PrintOutcome::Route::Waiting, stage == int(PrintJobEnd::Stage::Paused));
        if (stage == int(PrintJobEnd::Stage::Aborted) && !printed)
            QCOMPARE(outcome.systemReason, QStringLiteral("Filter failed")); // the system's words, for the tooltip
        // The unknown queue, "disabled" and the other scheme lack "Front" in their address, and
        // the queue that is not accepting takes nothing. These rows must leave the job list empty.
        const bool submitted = uri.contains("Front") && accepting;
        QCOMPARE(system->jobs.size(), submitted ? 1 : 0);
        QCOMPARE(targets->dialogTitles.size(), target == "dialog" ? 1 : 0);
        // The dialog is told why the queue did not print, in the same words as the message. The
        // row with the other scheme is left out because it has no reason to give.
        if (target == "dialog" && uri.startsWith("spool://"))
            QCOMPARE(targets->explanations, QStringList{message});
        // The paper is 80 mm, so narrow is false, and the pulse is false although the document is
        // the same cash sale. There is no page to measure, hence the early return.
        if (target == "escpos") {
            QVERIFY(system->jobs.at(0).raw);
            QCOMPARE(system->jobs.at(0).bytes, PdfReceiptPrinter::buildEscPosBytes(d, t->store().tenantConfig(),
                                                                                 "Thank you for your business!", false,
                                                                                 true, true, false));
            return;
        }
        // Stays empty for the rows that print nothing, so the page checks at the end are skipped
        // for them.
        QString pdf = target == "dialog" ? targets->dialogPdf() : QString();
        if (target == "page") {
            QVERIFY(!system->jobs.at(0).raw);
            // The receipt's own paper as the job's media, for a driver that knows it; A4 keeps the queue's.
            QCOMPARE(system->jobs.at(0).options,
                     receiptMode ? QStringList{"media=Custom.80x240mm"} : QStringList{});
            pdf = out->path() + "/job.pdf";
            // The PDF readers take a path, so the job's bytes go into a file first. The QFile
            // lives only in this block; leaving it closes and flushes the file before the size and
            // text are read below.
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(system->jobs.at(0).bytes);
        }
        if (!pdf.isEmpty()) {
            QVERIFY(qAbs(pdfPageSizePoints(pdf).width() - pageWidth) < 0.5);
            QVERIFY(pdfText(pdf).contains(receiptMode ? "OFFICIAL RECEIPT" : "TAX INVOICE"));
        }
    }

    // Without a hardware manager the printer stays "auto", which prints nowhere.
    void noHardwareManager()
    {
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out->path(), true));
        QString message = kUntouched;
        // The dialog is not allowed here, so the missing printer is reported as a message. The
        // second call allows it and leaves the message alone, since the dialog takes over.
        QVERIFY(!PdfReceiptPrinter::printRovez(nullptr, &t->store(), nullptr, fixtureSale(), true, false, &message));
        QCOMPARE(message, "No physical printer connected");
        message = kUntouched;
        QVERIFY(PdfReceiptPrinter::printRovez(nullptr, &t->store(), nullptr, fixtureSale(), true, true, &message));
        QCOMPARE(message, kUntouched);
        // One title after two calls: the first call must not have opened a dialog.
        QCOMPARE(targets->dialogTitles.size(), 1);
    }

    // The dialog is allowed and would need no printer, but without a store the call gives up
    // before that and writes no message.
    void noStore()
    {
        QString message = kUntouched;
        QVERIFY(!PdfReceiptPrinter::printRovez(nullptr, nullptr, nullptr, fixtureSale(), true, true, &message));
        QCOMPARE(message, kUntouched);
    }

    // The message pointer is optional, and each way out of printRovez has to cope with null. The
    // results are not compared, because a write through the null pointer would end the test
    // program by itself.
    void nullMessageOnEveryPath()
    {
        ScopedHardwarePlatform platform(queues({{"Front Desk"}}), DeviceFolder("/nonexistent"));
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out->path(), false));
        RawPrinterListener printer;
        QVERIFY(printer.listenOn());
        HardwareManager hw(&t->store());
        // One address for each way through: a raw printer that answers, one that refuses, a known
        // queue, an unknown queue and no printer. Each is tried without and then with the dialog,
        // which is set to cancel.
        for (const QString& uri : {printer.uri(), RawPrinterListener::closedPortUri(), QString("spool://Front Desk"),
                                   QString("spool://Gone"), QString("disabled")}) {
            PrintSetup s;
            s.receiptPrinter = uri;
            configure(hw, s);
            PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, fixtureSale(), true, false, nullptr);
            PdfReceiptPrinter::printRovez(nullptr, &t->store(), &hw, fixtureSale(), true, true, nullptr);
        }
        // The listener's address is used for two calls, so two jobs must arrive. This shows that
        // the loop did reach the printer and did not stop short of it.
        QVERIFY(printer.waitForJobs(2));
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so its moc output has to be included at
// the end, after the class is complete.
ZUVENIKA_TEST_MAIN(TstPrintRovez)
#include "tst_printrovez.moc"
