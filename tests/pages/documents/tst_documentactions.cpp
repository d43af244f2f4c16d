// The row actions of the documents page against loopback stand-ins: the payment dialog, the M-Pesa
// prompt, sharing by SMS, e-mail and WhatsApp, fiscal signing, the PDF files, printing, and the
// statement generator's own export and print.
#include "TestRegistry.h"
#include "DocumentsFixture.h"
#include "HardwareStandIns.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "RawPrinterListener.h"
#include "MpesaPromptStandIn.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"
#include "services/ApiClient.h"
#include "services/fiscal/FiscalConfig.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/integrations/EmailChannelConfig.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentBalance.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
const QString kSmsPath = QStringLiteral("/smsapi/v2/sendtext");

// Reads one top-level key of the metadata JSON as text. A missing key, or metadata that is not a
// JSON object, gives an empty string, so a comparison fails plainly instead of crashing.
QString metaOf(const FinancialDocument& d, const char* key)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object().value(QLatin1String(key)).toVariant().toString();
}

// The shop with a gateway whose SMS, WhatsApp and e-mail services point at one stand-in.
struct Shop
{
    DocumentsFixture f;
    LoopbackHttpServer peer;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;

    // beforeShow runs once the store is open, before the page is made.
    bool open(const std::function<void()>& beforeShow = {})
    {
        // The peer has to be listening before its address can be written into the settings below.
        if (!f.open() || !peer.listen())
            return false;
        // The store can be written now and the page does not exist yet, so settings saved by the
        // hook are in place when the page is made. The printing tests set paper width and printer
        // addresses here.
        if (beforeShow)
            beforeShow();
        // The gateway keeps company with this client through a raw pointer, so the client is made
        // first.
        api = std::make_unique<ApiClient>(&f.store());
        api->setBaseUrl(peer.baseUrl() + QStringLiteral("/zuvenika/api"));
        gateway = std::make_unique<IntegrationGateway>(&f.store(), api.get());
        for (const char* key : {"mspace_sms_base_url", "whatsapp_api_base_url"})
            f.store().setSecret(QString::fromLatin1(key), peer.baseUrl());
        f.store().setSecret(QStringLiteral("whatsapp_chat_base_url"), peer.baseUrl() + QStringLiteral("/chat"));
        MSpaceSmsConfig sms;
        sms.enabled = true;
        sms.username = QStringLiteral("duka");
        sms.senderId = QStringLiteral("DUKA");
        sms.apiKey = QStringLiteral("sms-key-standin");
        gateway->saveMSpaceConfig(sms);
        // Starts from the loaded settings and changes two fields, so the others keep their values.
        // One row group of sharingOutcome clears this key again to reach the mail program.
        EmailChannelConfig mail = gateway->loadEmailConfig();
        mail.apiKey = QStringLiteral("mail-key-standin");
        mail.apiEndpoint = peer.baseUrl() + QStringLiteral("/mail/send");
        gateway->saveEmailConfig(mail);
        // Handed over before show() makes the page.
        f.useGateway(gateway.get());
        return f.show();
    }
    // A destructor's body runs before the members go, so the wait turns the event loop while page,
    // gateway and peer are still alive for late timers and replies.
    ~Shop()
    {
        QTest::qWait(30); // nothing left modal or armed for the next test
    }
    // Reads the document afresh, so a test compares what was saved and not its own copy. INV-1 is
    // looked up by the id doc-INV-1.
    FinancialDocument stored(const QString& number)
    {
        FinancialDocument d;
        f.store().findDocument(DocumentsFixture::kTenant, QStringLiteral("doc-") + number, &d);
        return d;
    }
    // An invoice of 1000 with 400 already paid, which leaves 600 due; payment() and mpesa() both
    // build on that figure. The reference EARLIER is there to be kept or replaced.
    FinancialDocument partlyPaid(const QString& customer = QStringLiteral("Amina Wanjiru"))
    {
        return f.doc("INV-1", "invoice", "partial", 1000, 1, R"({"amount_paid":400,"payment_reference":"EARLIER"})",
                     customer);
    }
};

// Looks the button up by object name, so its caption may change freely. The result is null when
// the dialog has no such button.
QPushButton* primary(QDialog* d)
{
    return d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"));
}

} // namespace

class TstDocumentActions : public QObject
{
    Q_OBJECT

private slots:
    void payment_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("storedReference");
        // The two rows differ only in the typed reference; the second is nothing but spaces and
        // must count as empty.
        QTest::newRow("with a reference") << "EFT-8812" << "EFT-8812";
        QTest::newRow("empty reference keeps the earlier one") << "  " << "EARLIER";
    }
    // The dialog offers what is due and no more; paying it settles the invoice.
    void payment()
    {
        QFETCH(QString, reference);
        QFETCH(QString, storedReference);
        Shop s;
        QVERIFY(s.open());
        // The name carries markup and an ampersand, and the summary has to show both escaped, or
        // the label would read the name as rich text.
        const FinancialDocument inv = s.partlyPaid(QStringLiteral("<b>Mama</b> & Sons"));
        // Copied out by the callback, because the dialog's widgets cannot be relied on after it
        // closes.
        double low = 0, high = 0, start = 0;
        QString summary;
        whenModalShows<QDialog>([&](QDialog* d) {
            auto* amount = d->findChild<QDoubleSpinBox*>(QStringLiteral("PaymentAmount"));
            low = amount->minimum();
            high = amount->maximum();
            start = amount->value();
            summary = d->findChild<QLabel*>(QStringLiteral("PaymentSummary"))->text();
            d->findChild<QComboBox*>(QStringLiteral("PaymentMethod"))->setCurrentText("Bank Transfer");
            d->findChild<QLineEdit*>(QStringLiteral("PaymentReference"))->setText(reference);
            primary(d)->click();
        });
        s.f.page().openPaymentDialog(inv);
        // One cent is the least that can be paid, so a payment of zero is ruled out. The most,
        // 1000 - 400 = 600, is also the amount filled in at the start.
        QCOMPARE(low, 0.01);
        QCOMPARE(high, 600.0);
        QCOMPARE(start, 600.0);
        QVERIFY2(summary.contains("&lt;b&gt;Mama&lt;/b&gt; &amp; Sons"), qPrintable(summary));
        // 400 paid earlier plus 600 now makes 1000, so the status moves from partial to paid.
        const FinancialDocument after = s.stored("INV-1");
        QCOMPARE(after.status, QStringLiteral("paid"));
        QCOMPARE(after.payment_method, QStringLiteral("Bank Transfer"));
        QCOMPARE(metaOf(after, "payment_reference"), storedReference);
        QCOMPARE(s.f.toasts(), (QStringList{"Payment recorded", "INV-1"}));
    }

    // A refusal keeps the dialog open and says so; without the right to record, nothing opens.
    void paymentRefusedOrNotAllowed()
    {
        Shop s;
        QVERIFY(s.open());
        const FinancialDocument inv = s.partlyPaid();
        bool stayedOpen = false;
        // The invoice is voided in the store behind the open dialog, while the page still holds
        // the partial copy. The dialog therefore opens as usual and only the saving is refused.
        whenModalShows<QDialog>([&](QDialog* d) {
            FinancialDocument voided = s.stored("INV-1");
            voided.status = QStringLiteral("void");
            s.f.store().saveDocument(voided, false);
            primary(d)->click();
            // click() returns after its handlers have run, so the refusal has happened by now. The
            // reject() that follows ends the modal loop, without which openPaymentDialog would not
            // return.
            stayedOpen = d->isVisible();
            d->reject();
        });
        s.f.page().openPaymentDialog(inv);
        QVERIFY(stayedOpen);
        QCOMPARE(s.f.toasts().value(0), QStringLiteral("Not saved"));
        QVERIFY(!s.f.toasts().contains("Payment recorded"));

        // At this level of documents.payments the operator may not record a payment.
        QVERIFY(s.f.operateAs({{"documents.payments", 1}}));
        // The earlier "Not saved" toast would otherwise spoil the check for no toasts at the end.
        s.f.clearToasts();
        // A watch that ends with this test: a dialog would be closed and noted.
        bool opened = false;
        // A dialog opened against expectation would hold openPaymentDialog in its modal loop. The
        // timer still fires there, closes the dialog and lets the test fail instead of hang.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                d->reject();
            }
        });
        watch.start(5);
        // Passes a newly made partial invoice with 600 due, not the voided one, so the missing
        // right is what keeps the dialog shut.
        s.f.page().openPaymentDialog(s.partlyPaid());
        // Leaves the watch, which fires every 5 ms, time to catch a dialog that opens after the
        // call has returned.
        QTest::qWait(50);
        QVERIFY(!opened);
        QVERIFY(s.f.toasts().isEmpty());
    }

    // The payer pays in both rows; they differ in whether the invoice can still take the payment
    // when the confirmation arrives.
    void mpesa_data()
    {
        QTest::addColumn<bool>("failSave");
        QTest::newRow("recorded") << false;
        QTest::newRow("save fails") << true;
    }
    // The prompt asks for what is due; the confirmed payment is recorded with its code and the
    // payer's phone, or, when that fails, named in a warning with nothing half-written.
    void mpesa()
    {
        QFETCH(bool, failSave);
        Shop s;
        QVERIFY(s.open());
        MpesaPromptStandIn stand;
        // Set up on the shop's own store and gateway before the prompt opens, since the prompt's
        // requests go through them.
        QVERIFY(stand.start(s.f.store(), *s.gateway));
        stand.payWith(QStringLiteral("QHX7Y2K9LM"));
        const FinancialDocument inv = s.partlyPaid();
        // To make the saving fail, the invoice is voided once the prompt is on show and before the
        // phone number is given. The page already holds the payable copy, so the charge goes
        // through and only the recording is refused.
        if (failSave) {
            whenModalShows<MpesaPromptDialog>([&](MpesaPromptDialog* d) {
                FinancialDocument voided = s.stored("INV-1");
                voided.status = QStringLiteral("void");
                s.f.store().saveDocument(voided, false);
                MpesaPromptStandIn::drive(d, QStringLiteral("0722 111 222"));
            });
        } else {
            stand.answerNextPrompt(QStringLiteral("0722 111 222"));
        }
        s.f.page().promptMpesaForInvoice(inv);
        // The charge is counted in cents: (1000 - 400) * 100 = 60000. It is checked ahead of the
        // split because both rows charge the payer.
        QCOMPARE(stand.lastCharge().value("amount").toInteger(), 60000);
        const FinancialDocument after = s.stored("INV-1");
        if (failSave) {
            // The status is still void and no phone was added, so no part of the payment reached
            // the document. The money has been taken all the same, so the warning must carry the
            // code and the amount for the shop to trace it.
            QCOMPARE(after.status, QStringLiteral("void"));
            QVERIFY(after.customer_phone.isEmpty());
            const QStringList t = s.f.toasts();
            QCOMPARE(t.value(0), QStringLiteral("Not saved"));
            QVERIFY2(t.value(1).contains("QHX7Y2K9LM") && t.value(1).contains("KES 600.00"), qPrintable(t.join('|')));
            return;
        }
        QCOMPARE(after.status, QStringLiteral("paid"));
        QCOMPARE(after.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(metaOf(after, "payment_reference"), QStringLiteral("QHX7Y2K9LM"));
        // The phone is kept as typed into the prompt, spaces included.
        QCOMPARE(after.customer_phone, QStringLiteral("0722 111 222"));
        QCOMPARE(s.f.toasts(), (QStringList{"M-Pesa Payment Confirmed", "INV-1 settled (QHX7Y2K9LM)"}));
    }

    // SMS asks for a missing number and says what the invoice still is.
    void smsAsksForNumber()
    {
        Shop s;
        QVERIFY(s.open());
        s.peer.setReply(kSmsPath, Reply::json(200, {{"messageId", "m-77"}}));
        // No phone is given for this invoice, so the page has to ask, and the armed callback
        // answers.
        const FinancialDocument inv = s.f.doc("INV-2", "invoice", "sent", 1250, 1, QString(), "Amina");
        whenModalShows<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("0712 345 678"));
            d->accept();
        });
        s.f.page().shareDocViaChannel(inv, QStringLiteral("sms"));
        QVERIFY(s.peer.waitForRequests(1));
        QTRY_COMPARE(s.f.toasts(), (QStringList{"SMS Sent", "m-77"}));
        // The text gives the amount grouped and with two decimals, 1250 as 1,250.00, and the
        // status in capitals.
        const QString text = s.peer.lastRequest(kSmsPath)->json().value("message").toString();
        QCOMPARE(text, QStringLiteral("Hello Amina, here is your INVOICE INV-2 from Duka la Mama for KES 1,250.00 "
                                      "(SENT). Thank you!"));
        const FinancialDocument unpaid = s.f.doc("INV-3", "invoice", "unpaid", 10, 2, QString(), "Amina");
        // Without this, the request for INV-2 would satisfy the next wait at once, and its text
        // could be read in place of the new one.
        s.peer.clearRequests();
        whenModalShows<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("0712 345 678"));
            d->accept();
        });
        s.f.page().shareDocViaChannel(unpaid, QStringLiteral("sms"));
        QVERIFY(s.peer.waitForRequests(1));
        QVERIFY(s.peer.lastRequest(kSmsPath)->json().value("message").toString().endsWith("(UNPAID). Thank you!"));
    }

    // A positive status is the HTTP code the service answers with. Zero and -1 choose the way by
    // hand, through a link that is opened or kept shut.
    void sharingOutcome_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("status"); // 0: no service set up, a link is opened for sending by hand
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("warning");
        QTest::newRow("e-mail sent") << "email" << 202 << "Email Sent" << false;
        QTest::newRow("e-mail refused") << "email" << 500 << "Email Failed" << true;
        QTest::newRow("e-mail link opened") << "email" << 0 << "Email Opened" << false;
        // -1: the same, with the mail program kept shut by loopback-only mode.
        QTest::newRow("e-mail link not opened") << "email" << -1 << "Email Failed" << true;
        QTest::newRow("SMS refused") << "sms" << 401 << "SMS Failed" << true;
        QTest::newRow("WhatsApp link opened") << "whatsapp" << 0 << "WhatsApp Opened" << false;
    }
    void sharingOutcome()
    {
        QFETCH(QString, channel);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(bool, warning);
        Shop s;
        QVERIFY(s.open());
        // In place before anything is shared, so a link that is opened is recorded here and does
        // not start a program on the desktop.
        RecordingUrlHandler desktop;
        // Filled only for the e-mail row with status 0 and then held to the end of the test. In
        // the -1 row it stays empty, so loopback-only mode goes on blocking the mailto link.
        std::optional<ScopedLoopbackOnly> linksOpen;
        if (status <= 0 && channel == QLatin1String("email")) {
            // Neither an e-mail service nor a sign-in that could relay: the mail program is next.
            EmailChannelConfig mail = s.gateway->loadEmailConfig();
            mail.apiKey.clear();
            s.gateway->saveEmailConfig(mail);
            QVERIFY(s.f.store().setAuthToken(QString()));
            if (status == 0)
                linksOpen.emplace(false); // the only link, the mailto, goes to the recorder above
        }
        // Zero and -1 are not HTTP codes, so 200 is used for them. A message sent through a
        // service by mistake would then be answered and counted, and the request count below would
        // show it.
        const int replyStatus = status > 0 ? status : 200;
        s.peer.setReply("/mail/send", Reply::json(replyStatus, {{"id", "e-1"}}));
        s.peer.setReply(kSmsPath, Reply::empty(replyStatus));
        // Phone and e-mail address are filled in, so unlike smsAsksForNumber no dialog comes up to
        // ask for them.
        FinancialDocument inv = s.f.doc("INV-4", "invoice", "sent", 500, 1, QString(), "Amina");
        inv.customer_phone = QStringLiteral("0712 345 678");
        inv.customer_email = QStringLiteral("amina@example.com");
        s.f.store().saveDocument(inv, false);
        s.f.page().shareDocViaChannel(inv, channel);
        // A service's answer comes later through the event loop. In toasts() the title is at 0 and
        // the detail at 1.
        QTRY_VERIFY(!s.f.toasts().isEmpty());
        QCOMPARE(s.f.toasts().value(0), title);
        QCOMPARE(newestToastIsWarningOn(s.f.page().window()), warning);
        // Opening a link is not sending: exactly one link was handed over, the service got no
        // request, and the toast has to say that the message is not sent yet.
        if (status == 0) {
            QCOMPARE(desktop.urls().size(), 1);
            QCOMPARE(desktop.urls().first().scheme(), channel == QLatin1String("email") ? "mailto" : "http");
            QVERIFY2(s.f.toasts().value(1).contains("not sent yet"), qPrintable(s.f.toasts().join('|')));
            QCOMPARE(s.peer.requestCount(), 0);
        } else if (status < 0) {
            // Nothing may have been opened, and the toast must admit it; claiming "Email Opened"
            // here would leave the shop thinking a draft was waiting.
            QVERIFY(desktop.urls().isEmpty());
            QVERIFY2(s.f.toasts().value(1).contains("was not opened"), qPrintable(s.f.toasts().join('|')));
        }
        // The content of the mail is checked in the accepted row, where subject and body both have
        // to name the document.
        if (channel == QLatin1String("email") && status == 202) {
            const QJsonObject body = s.peer.lastRequest("/mail/send")->json();
            QCOMPARE(body.value("subject").toString(), QStringLiteral("INV-4 from Duka la Mama"));
            QVERIFY(body.value("html").toString().contains("INV-4"));
        }
    }

    // The buyer PIN is found by name in any letter case; both outcomes are shown.
    void signing_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("title");
        // Only the end of the title is compared, hence the leading space: whatever stands before
        // "Signed" is left open.
        QTest::newRow("signed") << 200 << " Signed — INV-5";
        QTest::newRow("refused") << 500 << "Fiscal Signing Notice";
    }
    void signing()
    {
        QFETCH(int, httpStatus);
        QFETCH(QString, title);
        // The bare fixture is enough, as signing uses the fiscal manager and no gateway.
        DocumentsFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer service;
        QVERIFY(service.listen());
        const QString path = "/etims-api/saveTrnsSalesOsdc";
        // Both rows get the same body, so the HTTP status alone decides between the signed toast
        // and the notice.
        service.setReply(path, Reply::json(httpStatus, {{"resultCd", "000"},
                                                 {"resultMsg", "Rejected by the stand-in"},
                                                 {"data", QJsonObject{{"rcptSign", "RS9F2CA1B7"}, {"curRcptNo", "12"}}}}));
        FiscalDeviceManager fiscal(&f.store(), nullptr, nullptr);
        FiscalConfig config;
        config.enabled = true;
        config.environment = "production";
        config.taxpayerPin = "P051234567X";
        config.deviceSerial = "KRAMW0042";
        config.signingKey = "cmc-key-0042";
        // The environment says production, yet the explicit endpoint leads the request to the
        // loopback service.
        config.endpointUrl = service.baseUrl() + path;
        QVERIFY(fiscal.saveConfig(config));
        f.useFiscal(&fiscal);
        // The customer is stored as "AMINA wanjiru" and the invoice below says "Amina Wanjiru".
        // The test puts no PIN on the invoice, so finding A012345678Z in the request shows that
        // the name was matched without regard to case.
        Customer c;
        c.id = QStringLiteral("cust-1");
        c.tenant_id = DocumentsFixture::kTenant;
        c.name = QStringLiteral("AMINA wanjiru");
        c.tax_id = QStringLiteral("A012345678Z");
        QVERIFY(f.store().upsertCustomer(c, false));
        QVERIFY(f.show());
        const FinancialDocument inv = f.doc("INV-5", "invoice", "sent", 116, 1, QString(), "Amina Wanjiru");
        f.page().signDocWithFiscal(inv);
        // The request is awaited first, then the toast, which follows once the answer has been
        // handled.
        QVERIFY(service.waitForRequests(1));
        QVERIFY(service.lastRequest(path)->body.contains("A012345678Z"));
        QTRY_VERIFY(!f.toasts().isEmpty());
        QVERIFY2(f.toasts().value(0).endsWith(title), qPrintable(f.toasts().join('|')));
    }

    void pdfFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("widthPt");
        // Widths are in points, 72 to the inch: 58 mm / 25.4 * 72 is about 164.4, and the 210 mm
        // of A4 give 595.3. The last row has 0.0 because no file is there to measure.
        QTest::newRow("58 mm receipt") << "receipt" << true << "PDF saved" << 58 / 25.4 * 72;
        // The shop's receipt paper is 58 mm in this row too, so an A4 width shows that the receipt
        // setting does not reach invoices.
        QTest::newRow("invoice on the same shop") << "invoice" << true << "PDF saved" << 595.3;
        QTest::newRow("statement") << "financial_statement" << true << "Statement PDF saved" << 595.3;
        QTest::newRow("folder not writable") << "invoice" << false << "File not saved" << 0.0;
    }
    // The file the user named is written whole, on the right paper, or the failure is shown.
    void pdfFile()
    {
        QFETCH(QString, type);
        QFETCH(bool, writable);
        QFETCH(QString, title);
        QFETCH(double, widthPt);
        Shop s;
        HardwareManager hardware(&s.f.store());
        // The settings are loaded and saved inside the hook because the store is opened by
        // s.open() itself.
        QVERIFY(s.open([&] {
            HardwareRoleConfig roles = hardware.loadConfig();
            roles.receipt_paper_width = QStringLiteral("58mm");
            hardware.saveConfig(roles);
            s.f.useHardware(&hardware);
        }));
        QTemporaryDir dir;
        // Linux takes no new files in /proc, not even from root, so the write fails whoever runs
        // the tests. Taking away a folder's write permission would not stop root.
        const QString path = writable ? dir.filePath("out.pdf") : QStringLiteral("/proc/zuvenika-out.pdf");
        const FinancialDocument d = s.f.doc("DOC-1", type, "paid", 300, 1);
        QStringList asked;
        // Answers the save dialog with this path and records what it was asked: the caption at 0,
        // the suggested file name at 1.
        s.f.a().answerSavePath(path, &asked);
        s.f.page().exportDocPdf(d);
        QCOMPARE(asked.value(1), QStringLiteral("DOC-1.pdf"));
        // The detail is the full path on success and on failure, so the user sees which file is
        // meant.
        QCOMPARE(s.f.toasts(), (QStringList{title, path}));
        QCOMPARE(QFile::exists(path), writable);
        if (writable) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A PDF begins with these five bytes, so an empty or foreign file is told apart here.
            QCOMPARE(f.read(5), QByteArray("%PDF-"));
            // One point of slack covers rounding, and is far less than the gap between 164.4 and
            // 595.3.
            QVERIFY2(qAbs(pdfPageSizePoints(path).width() - widthPt) < 1.0,
                     qPrintable(QString::number(pdfPageSizePoints(path).width())));
        }
    }

    // A statement prints its report through the print dialog, all of it on paper, and says how it
    // went, a failure too.
    void statementPrints_data()
    {
        QTest::addColumn<bool>("writable"); // where the dialog prints to
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("printed to a file")
            << true << "Statement PDF saved" << "Balance Sheet (Statement of Financial Position) saved as PDF";
        QTest::newRow("the file cannot be written")
            << false << "Statement NOT Printed"
            << "Balance Sheet (Statement of Financial Position) NOT printed: the PDF file could not be written";
    }
    void statementPrints()
    {
        QFETCH(bool, writable);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        Shop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        // Replaces the real print targets until the end of the test, so no system print dialog can
        // block the run. The false row points it at a folder that cannot exist, which makes the
        // writing fail.
        ScopedPrintTargets targets(
            std::make_shared<StandInPrintTargets>(writable ? dir.path() : QStringLiteral("/proc/zuvenika-none"), true));
        // The call names no kind of statement beyond the BS- number, yet the dialog title must say
        // Balance Sheet.
        s.f.page().printDoc(s.f.doc("BS-202603-0002", "financial_statement", "paid", 0, 1));
        QCOMPARE(targets->dialogTitles, QStringList{"Print Report — Balance Sheet (Statement of Financial Position)"});
        QCOMPARE(s.f.toasts(), (QStringList{title, detail}));
        QCOMPARE(newestToastIsWarningOn(s.f.page().window()), !writable);
        // Nothing was written in the failing row, so there is no PDF to read below.
        if (!writable)
            return;
        QCOMPARE(pdfPages(targets->dialogPdf()), 1);
        const QString text = pdfText(targets->dialogPdf());
        QVERIFY2(text.contains("FIN-BS") && text.contains("Duka la Mama"), qPrintable(text));
    }

    void documentPrints_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("printer"); // which printer is set up for it: "receipt", "invoice" or none
        QTest::newRow("receipt on the receipt printer") << "receipt" << "receipt";
        QTest::newRow("invoice on the invoice printer") << "invoice" << "invoice";
        QTest::newRow("invoice without a printer, through the dialog") << "invoice" << "";
    }
    // Any other document goes to the shop's document printers, never to the report engine.
    void documentPrints()
    {
        QFETCH(QString, type);
        QFETCH(QString, printer);
        // With no print queues and no device folder, the printers of the machine running the tests
        // stay out of reach and the setting "auto" has nothing to find.
        ScopedHardwarePlatform platform(std::make_shared<StandInPrintingSystem>(QList<StandInPrintingSystem::Queue>{}),
                                        DeviceFolder("/nonexistent"));
        QTemporaryDir dir;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(dir.path(), true));
        // Both listen in each row, so a job sent to the wrong printer is noticed by the count at
        // the end.
        RawPrinterListener receiptPrinter, invoicePrinter;
        QVERIFY(receiptPrinter.listenOn() && invoicePrinter.listenOn());
        Shop s;
        HardwareManager hardware(&s.f.store());
        QVERIFY(s.open([&] {
            HardwareRoleConfig roles = hardware.loadConfig();
            // Only the printer named by the row gets an address; the other is left on "auto". With
            // an empty name both are, and the print dialog has to step in.
            roles.receipt_printer_uri = printer == QLatin1String("receipt") ? receiptPrinter.uri() : QStringLiteral("auto");
            roles.invoice_printer_uri = printer == QLatin1String("invoice") ? invoicePrinter.uri() : QStringLiteral("auto");
            hardware.saveConfig(roles);
            s.f.useHardware(&hardware);
        }));
        s.f.page().printDoc(s.f.doc("DOC-7", type, "paid", 480, 1, QString(), "Amina"));
        // The report engine's print dialog was never asked for.
        QVERIFY(targets->dialogTitles.filter(QStringLiteral("Print Report")).isEmpty());
        // The listener expected to get the job, or null when the document should go through the
        // dialog; the checks below split on it.
        RawPrinterListener* used = printer == QLatin1String("receipt") ? &receiptPrinter
            : printer == QLatin1String("invoice")                     ? &invoicePrinter
                                                                      : nullptr;
        // The reprint says where it went.
        QCOMPARE(s.f.toasts(), used ? (QStringList{"Document Printed", "DOC-7 printed on " + used->uri()})
                                    : (QStringList{"PDF saved", "DOC-7 saved as PDF"}));
        if (used) {
            // The job arrives over a socket, so it is waited for before it is read.
            QVERIFY(used->waitForJobs(1));
            QVERIFY(used->jobs().at(0).contains("DOC-7"));
            QVERIFY(targets->dialogTitles.isEmpty());
        } else {
            QCOMPARE(targets->dialogTitles, QStringList{"Print DOC-7"});
            const QString text = pdfText(targets->dialogPdf());
            // The invoice charges no tax: an INVOICE, not a tax invoice.
            QVERIFY2(text.contains("INVOICE") && !text.contains("TAX INVOICE") && text.contains("Amina"),
                     qPrintable(text));
            QVERIFY(qAbs(pdfPageSizePoints(targets->dialogPdf()).width() - 595.3) < 1.0); // A4, not the dialog's Letter
        }
        // Both printers are added up: a second copy on the wrong printer would make 2, and the
        // dialog row must leave both untouched at 0.
        QCOMPARE(receiptPrinter.connectionCount() + invoicePrinter.connectionCount(), used ? 1 : 0);
    }

    void generatorExportAndPrint_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("title");
        QTest::newRow("exported") << true << "PDF exported";
        QTest::newRow("folder not writable") << false << "File not saved";
    }
    // The generator's Export and Print act on the report on show; the dialog stays open for the
    // snapshot and nothing is stored by either.
    void generatorExportAndPrint()
    {
        QFETCH(bool, writable);
        QFETCH(QString, title);
        Shop s;
        QVERIFY(s.open());
        QTemporaryDir dir;
        ScopedPrintTargets targets(std::make_shared<StandInPrintTargets>(dir.path(), true));
        const QString path = writable ? dir.filePath("pnl.pdf") : QStringLiteral("/proc/zuvenika-pnl.pdf");
        QStringList asked, toasts;
        // Also records the caption and the suggested name, which are compared once the dialog has
        // closed.
        s.f.a().answerSavePath(path, &asked);
        bool stayedOpen = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("StatementKind"))->setCurrentIndex(2); // profit and loss
            // Finds a button by its caption with outer spaces trimmed, so the whole caption has to
            // match.
            const auto button = [d](const char* text) {
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text().trimmed() == QLatin1String(text))
                        return b;
                // The cast gives both returns one type; a plain nullptr would be deduced as
                // another type and the lambda would not compile.
                return static_cast<QPushButton*>(nullptr);
            };
            button("Export PDF...")->click();
            // Copied before Print Now is clicked, so the comparison concerns the export alone.
            toasts = s.f.toasts();
            button("Print Now")->click();
            // Neither button may close the generator. The reject() after this ends the modal loop
            // without confirming the form.
            stayedOpen = d->isVisible();
            d->reject();
        });
        s.f.page().openGenerateStatementDialog();
        QCOMPARE(asked, (QStringList{"Export Statement PDF", "FIN-PNL.pdf"}));
        QCOMPARE(toasts, (QStringList{title, path}));
        QCOMPARE(newestToastIsWarningOn(s.f.page().window()), !writable);
        QCOMPARE(QFile::exists(path), writable);
        if (writable)
            QVERIFY(pdfText(path).contains("FIN-PNL"));
        // One dialog in both rows: a failed export does not keep the report from being printed.
        QCOMPARE(targets->dialogTitles.size(), 1);
        QCOMPARE(pdfPages(targets->dialogPdf()), 1);
        QVERIFY(pdfText(targets->dialogPdf()).contains("FIN-PNL"));
        QVERIFY(stayedOpen);
        // The dialog was left without confirming, so a stored statement could only have come from
        // Export or Print.
        QVERIFY(s.f.store().getDocuments(DocumentsFixture::kTenant, "financial_statement").isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp, so moc's output is included below it; without that the
// meta-object would be missing when linking.
ZUVENIKA_TEST_MAIN(TstDocumentActions)
#include "tst_documentactions.moc"
