// What follows a committed sale at the checkout: the receipt and the cash drawer on a raw printer
// standing in on loopback, fiscal signing against a stand-in of the fiscal service, and the SMS
// receipt against a stand-in of the SMS service. Whatever fails here, the sale stays committed; a
// requested receipt that did not print and a failed signing are shown as warnings.
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "OutputReaders.h"
#include "PosFixture.h"
#include "PrintTargetStandIns.h"
#include "RawPrinterListener.h"
#include "ShotsOut.h"
#include "SenderHearsResets.h"
#include "TenderDriver.h"
#include "TillPrinter.h"

#include "services/fiscal/FiscalConfig.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "services/printing/PdfReceiptPrinter.h"
#include "services/reports/ReportFilterParams.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/ledger/LedgerAccount.h"
#include "core/MoneyText.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

Q_DECLARE_METATYPE(zuvenika::test::RawPrinterListener::Mode)

namespace {

const QByteArray kDrawerPulse("\x1B\x70\x00", 3);

FinancialDocument lastSale(PosFixture& f)
{
    return f.store().getDocuments(PosFixture::kTenant, QString()).value(0);
}

QString toastText(PosFixture& f)
{
    return f.toasts().join(u'|');
}

// A receipt's lines as printed: the commands at their starts taken off, the columns' gap made one space.
QStringList paperLines(const QByteArray& job)
{
    QStringList lines;
    for (QByteArray line : job.split('\n')) {
        while (line.startsWith('\x1b') || line.startsWith('\x1d'))
            line = line.mid(3);
        lines << QString::fromLatin1(line).simplified();
    }
    return lines;
}

qint64 cents(double amount)
{
    return qRound64(amount * 100);
}

} // namespace

class TstPosAfterSale : public QObject
{
    Q_OBJECT

private slots:
    // The receipt and the drawer by the printer, the tender and what the cashier asked for.
    void receiptAndDrawer_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("print");        // "Complete & Print Receipt"
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<int>("printer");       // a RawPrinterListener::Mode, -1: the port closed
        QTest::addColumn<QStringList>("jobs");  // what the printer received: "receipt+pulse", "receipt", "pulse"
        QTest::addColumn<int>("connections");   // made to the printer
        QTest::addColumn<QString>("ending");    // the confirmation's last words
        QTest::addColumn<QString>("drawer");    // what it says of the drawer (none for a sale without cash)
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("toPdf");        // the print dialog, when offered, saves to a PDF file
        const int reads = int(RawPrinterListener::Mode::ReadsAll);
        const QString opened = "Cashbox opened", notOpened = "Cash drawer NOT opened: ",
                      unconfirmed = "Cash drawer not confirmed: ";
        QTest::newRow("cash, printed with the drawer kick")
            << "Cash" << true << false << reads << QStringList{"receipt+pulse"} << 1
            << "  ·  Receipt printed on @printer  ·  Cashbox opened" << opened << false << false;
        QTest::newRow("card, printed automatically, no drawer")
            << "Card" << false << true << reads << QStringList{"receipt"} << 1 << "  ·  Receipt printed on @printer"
            << "" << false << false;
        QTest::newRow("cash, no printing: the drawer directly")
            << "Cash" << false << false << reads << QStringList{"pulse"} << 1 << "  ·  Cashbox opened" << opened << false
            << false;
        // The kick leads the receipt's bytes: once they went out it may have opened the drawer, and
        // no second pulse follows (the printer takes the later connections, so one would show).
        QTest::newRow("cash, the printer resets the receipt: not printed, its pulse not sent again")
            << "Cash" << true << false << int(RawPrinterListener::Mode::ResetsFirst) << QStringList{} << 1
            << "  ·  Receipt NOT printed" << unconfirmed << true << false;
        QTest::newRow("cash, printer gone: warned, no drawer")
            << "Cash" << true << false << -1 << QStringList{} << 0 << "  ·  Receipt NOT printed" << notOpened << true
            << false;
        // The cashier must know the printer is off before the customer asks for the slip.
        QTest::newRow("cash, printer gone, printing automatic: warned too")
            << "Cash" << false << true << -1 << QStringList{} << 0 << "  ·  Receipt NOT printed" << notOpened << true
            << false;
        // Its end of the connection took every byte: the job is the printer's, read or not.
        QTest::newRow("cash, printer that never reads back: printed, the drawer opened")
            << "Cash" << true << false << int(RawPrinterListener::Mode::NeverReads) << QStringList{} << 1
            << "  ·  Receipt printed on @printer  ·  Cashbox opened" << opened << false << false;
        QTest::newRow("cash, printer resets every connection: not printed, its pulse not sent again")
            << "Cash" << true << false << int(RawPrinterListener::Mode::Resets) << QStringList{} << 1
            << "  ·  Receipt NOT printed" << unconfirmed << true << false;
        // The drawer stayed shut: the cashier is warned although the receipt was saved.
        QTest::newRow("cash, printer gone, the receipt saved as a PDF: no drawer")
            << "Cash" << true << false << -1 << QStringList{} << 0 << "  ·  Receipt saved as PDF" << notOpened << true
            << true;
    }
    void receiptAndDrawer()
    {
        QFETCH(QString, method);
        QFETCH(bool, print);
        QFETCH(bool, autoPrint);
        QFETCH(int, printer);
        QFETCH(QStringList, jobs);
        QFETCH(int, connections);
        QFETCH(QString, ending);
        QFETCH(QString, drawer);
        QFETCH(bool, warning);
        QFETCH(bool, toPdf);
        PosFixture f;
        QVERIFY(f.open());
        std::optional<SenderHearsResets> hears;
        if (printer == int(RawPrinterListener::Mode::Resets) || printer == int(RawPrinterListener::Mode::ResetsFirst))
            hears.emplace();
        RawPrinterListener listener(printer < 0 ? RawPrinterListener::Mode::ReadsAll
                                                : RawPrinterListener::Mode(printer));
        QVERIFY(listener.listenOn());
        const QString uri = printer < 0 ? RawPrinterListener::closedPortUri() : listener.uri();
        ending.replace("@printer", uri); // a printed receipt names the printer it went to
        HardwareManager hardware(&f.store());
        HardwareRoleConfig config;
        config.receipt_printer_uri = uri;
        config.auto_print_pos_receipt = autoPrint;
        config.cash_drawer_mode = "printer_rj11";
        hardware.saveConfig(config);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), toPdf));
        f.useServices({nullptr, &hardware, nullptr, nullptr});
        const InventoryItem item = f.item("Torch", 250, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod(method);
        const TenderWatch cash = TenderDriver::payCash(0); // exact
        page.completeCheckout(print);
        const FinancialDocument sale = lastSale(f);
        QVERIFY(!sale.doc_number.isEmpty()); // committed whatever the printer did
        if (!jobs.isEmpty())
            QVERIFY(listener.waitForJobs(int(jobs.size())));
        QStringList received;
        for (const QByteArray& job : listener.jobs()) {
            const bool pulse = job.contains(kDrawerPulse);
            const bool receipt = job.contains(sale.doc_number.toLatin1());
            received << (receipt && pulse ? "receipt+pulse" : receipt ? "receipt" : pulse ? "pulse" : "other");
        }
        QCOMPARE(received, jobs);
        const QString toast = toastText(f);
        QVERIFY2(toast.contains(sale.doc_number), qPrintable(toast));
        QVERIFY2(toast.contains(ending), qPrintable(toast));
        QCOMPARE(toast.contains("Receipt printed"), ending.contains("Receipt printed"));
        QCOMPARE(toast.contains("Cashbox opened"), ending.contains("Cashbox opened"));
        // A sale that took cash always says what became of the drawer, in one way.
        for (const char* said : {"Cashbox opened", "Cash drawer NOT opened: ", "Cash drawer not confirmed: "})
            QVERIFY2(toast.contains(QLatin1String(said)) == (drawer == QLatin1String(said)), qPrintable(toast));
        QCOMPARE(listener.connectionCount(), connections);
        QCOMPARE(f.page().window()->findChildren<QFrame*>("FloatingToastCard").last()->property("warning").toBool(),
                 warning);
        QVERIFY(targets->dialogTitles.size() <= 1); // a failed raw print may offer the dialog once
        // The dialog opens only after saying why, and its PDF is the receipt on its own roll width.
        QCOMPARE(targets->explanations.size(), targets->dialogTitles.size());
        for (const QString& why : std::as_const(targets->explanations))
            QVERIFY2(why.startsWith("The receipt printer did not answer: "), qPrintable(why));
        QCOMPARE(QFileInfo::exists(targets->dialogPdf()), toPdf);
        if (toPdf) {
            QVERIFY(qAbs(pdfPageSizePoints(targets->dialogPdf()).width() - 226.77) < 0.5); // 80 mm
            const QString text = pdfText(targets->dialogPdf());
            QVERIFY2(text.contains("OFFICIAL RECEIPT") && text.contains("Torch 1 x 250.00"), qPrintable(text));
        }
    }

    // A split sale's paper adds up to its total: every tender with its amount, then the cash
    // handed over and the change, in the bytes the raw printer received and in the receipt saved
    // as a PDF when the printer is gone.
    void splitTenderOnThePaper_data()
    {
        QTest::addColumn<bool>("toPdf");
        QTest::addColumn<double>("cash"); // handed over; the card pays 88.78 of 288.78
        QTest::addColumn<QStringList>("paid"); // label, amount: in order
        const QStringList exact{"Paid via Cash", "KES 200.00", "Paid via Card", "KES 88.78", "Cash Tendered",
                                "KES 200.00"};
        const QStringList change{"Paid via Cash", "KES 200.00", "Paid via Card", "KES 88.78", "Cash Tendered",
                                 "KES 300.00"};
        QTest::newRow("raw printer, exact cash") << false << 200.0 << exact;
        QTest::newRow("raw printer, change given") << false << 300.0 << change;
        QTest::newRow("PDF, change given") << true << 300.0 << change;
    }
    void splitTenderOnThePaper()
    {
        QFETCH(bool, toPdf);
        QFETCH(double, cash);
        QFETCH(QStringList, paid);
        PosFixture f;
        QVERIFY(f.open());
        RawPrinterListener listener;
        QVERIFY(listener.listenOn());
        HardwareManager hardware(&f.store());
        HardwareRoleConfig config;
        config.receipt_printer_uri = toPdf ? RawPrinterListener::closedPortUri() : listener.uri();
        config.cash_drawer_mode = "printer_rj11";
        hardware.saveConfig(config);
        QTemporaryDir out;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(out.path(), true));
        f.useServices({nullptr, &hardware, nullptr, nullptr});
        const InventoryItem item = f.item("Lantern", 288.78, [](InventoryItem& i) { i.is_taxable = false; });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("Split");
        const TenderWatch split = TenderDriver::split(cash, 0, 88.78, 0);
        page.completeCheckout(true);
        QVERIFY(split.shown());
        const FinancialDocument sale = lastSale(f);
        QCOMPARE(sale.payment_method, QStringLiteral("Split"));
        const QString changeGiven = moneyText(cash - 200, {.currency = "KES"});
        QString paper;
        if (toPdf) {
            paper = pdfText(targets->dialogPdf());
            paid << "Change / Balance Given" << changeGiven;
        } else {
            QVERIFY(listener.waitForJobs(1));
            // The lines as printed: the commands at their starts taken off, the columns' gap made one space.
            for (QByteArray line : listener.jobs().first().split('\n')) {
                while (line.startsWith('\x1b') || line.startsWith('\x1d'))
                    line = line.mid(3);
                paper += QString::fromLatin1(line).simplified() + u'\n';
            }
            paid << "CHANGE GIVEN:" << changeGiven;
            for (int i = 0; i + 1 < paid.size(); i += 2)
                if (!paid[i].endsWith(u':'))
                    paid[i] += u':';
        }
        qInfo().noquote() << "on the paper:" << paper.right(600);
        qsizetype from = 0;
        for (int i = 0; i + 1 < paid.size(); i += 2) {
            const QString pair = paid[i] + u' ' + paid[i + 1];
            const qsizetype at = paper.indexOf(toPdf ? pair : pair + u'\n', from);
            QVERIFY2(at >= 0, qPrintable(pair + " after " + QString::number(from) + " in " + paper));
            from = at + pair.size();
        }
    }

    // A 10 % promo code on a lamp of 955.00 + 16 % VAT (152.80), 1,107.80 in all: the code takes
    // 110.78 off, 997.02 is paid. The VAT goes down with the price: 152.80 x 997.02 / 1,107.80 =
    // 137.52, the net 997.02 - 137.52 = 859.50. The paper shows the discount as a line, the lines at
    // prices with VAT as their totals are, and the same 859.50 + 137.52 = 997.02 is on the stored
    // receipt, the X and Z readings, the ledger and the VAT journal.
    void promoCodeSaleVatOnEveryFigure()
    {
        PosFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().ensureDefaultChartOfAccounts(PosFixture::kTenant));
        TillPrinter till(f);
        QVERIFY(till.listening);
        RawPrinterListener& listener = till.listener;
        PromoVoucherRule rule;
        rule.rule_type = "percent_code";
        rule.code = "SAVE10";
        rule.value = 10;
        QVERIFY(f.store().upsertPromoVoucherRule("", rule));
        const InventoryItem lamp = f.item("Solar Lamp", 955, [](InventoryItem& i) {
            i.is_taxable = true;
            i.tax_rate = 16;
        });
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(lamp, nullptr, QString()));
        f.a().appliedVoucherCode() = "SAVE10";
        page.rebuildCartTable();
        // The screen shows what is then stored and printed.
        QCOMPARE(f.a().subtotalValueLabel()->text(), QStringLiteral("KES 859.50"));
        QCOMPARE(f.a().taxValueLabel()->text(), QStringLiteral("KES 137.52"));
        QCOMPARE(f.a().totalDueLabel()->text(), QStringLiteral("KES 997.02"));
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (!out.isEmpty()) {
            page.resize(1366, 768);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(saveShotIfAsked(grabAsShown(&page), QStringLiteral("pos-promo-sale-1366x768.png")));
        }
        page.setPaymentMethod("Cash");
        const TenderWatch cash = TenderDriver::payCash(0);
        page.completeCheckout(true);
        QVERIFY(cash.shown());
        const FinancialDocument sale = lastSale(f);
        QCOMPARE(cents(sale.subtotal), 85950);
        QCOMPARE(cents(sale.tax_total), 13752);
        QCOMPARE(cents(sale.grand_total), 99702);
        // For a person to look at: the receipt's PDF copy on an 80 mm roll.
        if (!out.isEmpty())
            QVERIFY(PdfReceiptPrinter::exportToPdf(sale, f.store().tenantConfig(), QString(), true,
                                                   QDir(out).filePath("pos-promo-receipt-80mm.pdf"), false, "80mm"));

        QVERIFY(listener.waitForJobs(1));
        const QStringList paper = paperLines(listener.jobs().first());
        qsizetype from = 0;
        for (const QString& expected : {QStringLiteral("1 x 1,107.80 1,107.80"),
                                        QStringLiteral("Promo SAVE10: -KES 110.78"),
                                        QStringLiteral("Subtotal: KES 859.50"), QStringLiteral("VAT / Tax: KES 137.52"),
                                        QStringLiteral("GRAND TOTAL: KES 997.02")}) {
            const qsizetype at = paper.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(expected + " in\n" + paper.join(u'\n')));
            from = at + 1;
        }

        const ZReportRecord x = TypesetReportEngine::computeLiveRegisterState(&f.store(), -1, QString(), QString());
        ZReportRecord sealing = x;
        QVERIFY(f.store().saveZReport(sealing, false));
        const std::vector<ZReportRecord> closures = f.store().getZReports(PosFixture::kTenant);
        QCOMPARE(closures.size(), size_t(1));
        for (const ZReportRecord& reading : {x, closures.front()}) {
            QCOMPARE(cents(reading.tax_total), 13752);
            QCOMPARE(cents(reading.net_sales), 85950);
            QCOMPARE(cents(reading.gross_sales), 99702);
        }

        QMap<QString, qint64> books;
        for (const LedgerAccount& a : f.store().computeChartOfAccountsWithBalances(PosFixture::kTenant))
            books[a.code] = cents(a.balance);
        QCOMPARE(books.value("2100"), 13752);
        QCOMPARE(books.value("4000"), 85950);

        ReportFilterParams request;
        request.kind = ReportKind::SalesTaxJournal;
        const TypesetDocument journal = TypesetReportEngine::buildReport(&f.store(), request);
        QStringList settled;
        for (const ReportTable& table : journal.tables)
            for (const ReportTableRow& row : table.rows)
                if (row.cells.value(0).startsWith(QLatin1String("Settled Sales Total")))
                    settled = row.cells;
        QCOMPARE(settled.mid(5, 3), (QStringList{"859.50", "137.52", "KES 997.02"}));
    }

    // Signing after the sale: the control code when it signs, a warning when it does not, at once
    // (joined to the confirmation) or when the answer comes; the sale stays committed.
    void fiscalSigning_data()
    {
        QTest::addColumn<QString>("setup"); // "signed", "refused reply", "no key"
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("signed") << "signed" << "Kenya (KRA) Signed" << "Control Code: RS9F2CA1B7";
        QTest::newRow("reply without a control code")
            << "refused reply" << "Fiscal Signing Failed" << "is saved; sign it again from Documents.";
        QTest::newRow("no signing key: refused at once") << "no key" << "Sale completed — "
                                                         << "  ·  Fiscal signing failed: ";
    }
    void fiscalSigning()
    {
        QFETCH(QString, setup);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        PosFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer service;
        QVERIFY(service.listen());
        const QString path = "/etims-api/saveTrnsSalesOsdc";
        if (setup == QLatin1String("signed"))
            service.setReply(path, LoopbackHttpServer::Reply::json(
                                       200, {{"resultCd", "000"},
                                             {"data", QJsonObject{{"rcptSign", "RS9F2CA1B7"}, {"curRcptNo", "0000123"}}}}));
        else
            service.setReply(path, LoopbackHttpServer::Reply::json(200, {{"resultCd", "910"}, {"resultMsg", "Invalid PIN"}}));
        FiscalDeviceManager fiscal(&f.store(), nullptr, nullptr);
        FiscalConfig config;
        config.enabled = true;
        config.environment = "production";
        config.taxpayerPin = "P051234567X";
        config.deviceSerial = "KRAMW0042";
        config.signingKey = setup == QLatin1String("no key") ? QString() : QStringLiteral("cmc-key-0042");
        config.endpointUrl = service.baseUrl() + path;
        config.triggerMode = "auto_eligible";
        config.allowPosReceipts = true;
        QVERIFY(fiscal.saveConfig(config));
        f.useServices({nullptr, nullptr, nullptr, &fiscal});
        const InventoryItem item = f.item("Torch", 250);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        page.setPaymentMethod("Card");
        page.completeCheckout(false);
        const FinancialDocument sale = lastSale(f);
        QVERIFY(!sale.doc_number.isEmpty());
        if (setup != QLatin1String("no key"))
            QVERIFY(service.requestCount(path) == 1 || QTest::qWaitFor([&] { return service.requestCount(path) == 1; }));
        QVERIFY(QTest::qWaitFor([&] { return toastText(f).contains(title); }, 5000));
        QVERIFY2(toastText(f).contains(detail), qPrintable(toastText(f)));
        QCOMPARE(f.store().getDocuments(PosFixture::kTenant, QString()).size(), 1);
    }

    // The SMS receipt goes out only with the channel on and set up, in the receipt message's own words.
    void smsReceipt_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("sent");
        QTest::newRow("channel on") << true << "0712 345 678" << 1;
        QTest::newRow("channel switched off") << false << "0712 345 678" << 0;
        QTest::newRow("no customer phone") << true << "" << 0;
    }
    void smsReceipt()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, phone);
        QFETCH(int, sent);
        PosFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer sms;
        QVERIFY(sms.listen());
        QVERIFY(f.store().setSecret("mspace_sms_base_url", sms.baseUrl()));
        IntegrationGateway gateway(&f.store(), nullptr);
        MSpaceSmsConfig config;
        config.enabled = enabled;
        config.username = "duka_user";
        config.senderId = "DUKA";
        config.apiKey = "ms-key-7f3a9c21";
        gateway.saveMSpaceConfig(config);
        f.useServices({nullptr, nullptr, &gateway, nullptr});
        const InventoryItem item = f.item("Torch", 250);
        PosPage& page = f.page();
        QVERIFY(page.addProductToCart(item, nullptr, QString()));
        f.a().customerPhoneEdit()->setText(phone);
        page.setPaymentMethod("Card");
        page.completeCheckout(false);
        const FinancialDocument sale = lastSale(f);
        QVERIFY(!sale.doc_number.isEmpty());
        if (sent)
            QVERIFY(QTest::qWaitFor([&] { return sms.requestCount() >= 1; }, 5000));
        else
            QTest::qWait(200);
        QCOMPARE(sms.requestCount(), sent);
        if (!sent)
            return;
        const QJsonObject body = QJsonDocument::fromJson(sms.requests().first().body).object();
        QVERIFY2(body.value("message").toString().startsWith(
                     QStringLiteral("Thank you for shopping at Duka la Mama! Receipt %1: KES 290.00 (Card).")
                         .arg(sale.doc_number)),
                 qPrintable(QJsonDocument(body).toJson()));
    }
};

ZUVENIKA_TEST_MAIN(TstPosAfterSale)
#include "tst_posaftersale.moc"
