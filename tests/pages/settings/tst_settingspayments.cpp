// The payments and messaging section: the payment methods reaching the point of sale, the verified
// state judged on what is on screen, the callback check, channels switched off, and secrets that
// never show again anywhere once saved.
#include "TestRegistry.h"
#include "SettingsFixture.h"
#include "LoopbackHttpServer.h"
#include "MpesaPromptStandIn.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"
#include "TestCertificate.h"

#include "../pos/PosPageTestAccess.h"
#include "pages/pos/PosPage.h"

#include "ui/widgets/ModernToggle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Finds a payment method by the exact text beside its box, as these boxes are not looked up by
// object name. The result is null when no text matches, so callers must pass the label word for
// word.
QCheckBox* methodBox(SettingsPage& page, const QString& text)
{
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    return nullptr;
}

// Kept at file level because Qt takes a plain function as message handler, which cannot carry a
// list of its own. The test that installs the handler empties the list first.
QStringList capturedLog;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    capturedLog << text;
}

} // namespace

class TstSettingsPayments : public QObject
{
    Q_OBJECT

private slots:
    void cardOffLeavesThePointOfSale()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        // The point of sale runs over the same store and services as the settings page and is open
        // before the save, so the change has to reach a page already on screen.
        PosPage pos(&f.whole(), nullptr, f.hardware.get(), f.gateway.get(), f.fiscal.get());
        pos.resize(1400, 900);
        pos.show();
        PosPageTestAccess a(pos);
        QPushButton* card = nullptr;
        for (QPushButton* chip : a.paymentChips())
            if (chip->text().contains("Card"))
                card = chip;
        QVERIFY(card);
        // isVisibleTo() asks whether the chip would show within the point of sale, so the answer
        // does not hang on other windows.
        QTRY_VERIFY(card->isVisibleTo(&pos));
        methodBox(f.page(), "Card")->setChecked(false);
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        QVERIFY(!f.gateway->loadPosPaymentMethodsConfig().card);
        // The same chip pointer is used as before the save, so the chip has to be hidden in place
        // while the page stays open.
        QTRY_VERIFY(!card->isVisibleTo(&pos)); // no restart
    }

    void everyMethodOffKeepsCash()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        // These are the labels on screen, matched in full by methodBox(), so a change of wording
        // on the page must be made here too.
        for (const char* m : {"Cash", "M-Pesa STK prompt", "M-Pesa (code typed in)", "Card", "Bank transfer",
                              "Credit (pay later)", "Customer wallet", "Split payment"})
            methodBox(f.page(), m)->setChecked(false);
        f.page().saveBusinessAndAppSettings();
        const PosPaymentMethodsConfig c = f.gateway->loadPosPaymentMethodsConfig();
        // Cash was switched off like the rest and comes back on in the stored record; the box must
        // follow, as checked below.
        QVERIFY(c.cash);
        QVERIFY(!c.card && !c.mpesaManual);
        QVERIFY(methodBox(f.page(), "Cash")->isChecked());
        QVERIFY(f.page().findChild<QLabel*>()->parentWidget()); // the page is up
        // The message is searched for among the page's labels by part of its text, so it may stand
        // anywhere on the page.
        bool said = false;
        for (QLabel* l : f.page().findChildren<QLabel*>())
            said = said || l->text().contains("Cash is kept");
        QVERIFY(said);
    }

    // The verified state is judged on the record the screen makes: an edited secret reads as not
    // verified before any save, and a save then stores it unverified; an untouched one keeps it.
    void verifiedStateFollowsTheScreen()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        PaystackMpesaConfig c;
        c.publicKey = "pk_test_1";
        c.secretKey = "sk_test_secret_1";
        c.verified = true;
        // The hash is computed from the record after both keys are set, so it belongs to these
        // keys.
        c.verifiedHash = IntegrationGateway::computePaystackHash(c);
        c.verifiedSummary = "Paystack account Duka (test mode)";
        // Stored before find() builds the page, so the page opens on a record that is already
        // verified.
        QVERIFY(f.gateway->savePaystackConfig(c));
        auto* verified = f.find<QLabel>("MpesaVerified");
        QCOMPARE(verified->text(), QStringLiteral("Verified: Paystack account Duka (test mode)"));
        // Saving with the secret field left alone must neither blank the stored secret nor drop
        // the verified state.
        f.page().saveBusinessAndAppSettings(); // untouched secret: still verified
        QVERIFY(f.gateway->loadPaystackConfig().verified);
        QCOMPARE(f.gateway->loadPaystackConfig().secretKey, QStringLiteral("sk_test_secret_1"));
        f.find<QLineEdit>("PaystackSecretKey")->setText("sk_test_secret_2");
        // Checked with no save and no wait, so the label has to react to the edit itself.
        QCOMPARE(verified->text(), QStringLiteral("Not verified"));
        f.page().saveBusinessAndAppSettings();
        QVERIFY(!f.gateway->loadPaystackConfig().verified);
        QCOMPARE(f.gateway->loadPaystackConfig().secretKey, QStringLiteral("sk_test_secret_2"));
    }

    void darajaCallbackMustBeHttps()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        const QString before = f.store().getSecret("integration_daraja_mpesa", "<none>");
        f.find<QLineEdit>("DarajaCallbackUrl")->setText("http://shop.example/callback");
        f.page().saveBusinessAndAppSettings();
        // The exact list is compared: title and reason of one toast, and no success toast beside
        // them.
        QCOMPARE(f.toasts(), (QStringList{"Not saved", "The Daraja callback URL must start with https://."}));
        QCOMPARE(f.store().getSecret("integration_daraja_mpesa", "<none>"), before);
    }

    // A channel switched off sends nothing and says so.
    void switchedOffSmsSendsNothing()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        f.find<ModernToggle>("SmsEnabled")->setChecked(false);
        // The switch is saved before the test message, so the send works from the stored state.
        f.page().saveBusinessAndAppSettings();
        f.find<QLineEdit>("IntegrationTestPhone")->setText("0712345678");
        // Removes the toast of the save; otherwise the wait below would end at once on it, before
        // the test SMS had reported.
        f.clearToasts();
        f.page().sendTestSms();
        QTRY_VERIFY(!f.toasts().isEmpty());
        QVERIFY(f.toasts().contains("Test SMS failed"));
    }

    // The managed route needs a cloud sign-in: with the local session it stops before any request.
    void managedRouteSignedOut()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        SettingsFixture::pick(f.find<QComboBox>("MpesaProvider"), "zuvenika_managed");
        f.page().verifyAndActivateMpesaStk();
        QTRY_VERIFY(f.toasts().contains("Verification Failed"));
        QVERIFY(!f.find<QLabel>("MpesaLastResult")->text().isEmpty());
        QVERIFY(!f.gateway->loadPosPaymentMethodsConfig().mpesaStk);
        // Choosing a route in the list does not activate it. The check failed, so the active
        // provider is still paystack although the list shows the managed one.
        QCOMPARE(f.gateway->activeMpesaProvider(), QStringLiteral("paystack")); // as it was
    }

    // Against an https stand-in of Paystack: a passed check makes the route active and verified and
    // the STK method on; a refused one turns the method off and leaves records and provider alone.
    // A second click while the check runs sends nothing more.
    void verifyAndActivate_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("passed");
        QTest::newRow("accepted") << 200 << true;
        QTest::newRow("401") << 401 << false;
    }
    void verifyAndActivate()
    {
        QFETCH(int, status);
        QFETCH(bool, passed);
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        // Makes this test's own certificate acceptable for as long as the object lives, so the
        // https requests below can pass with a certificate no authority has signed.
        TrustOnlyCertificate trust(certificate.certificate());
        LoopbackHttpServer paystack;
        paystack.useTls(certificate.certificate(), certificate.privateKey());
        paystack.setReply("/transaction", status == 200 ? LoopbackHttpServer::Reply::json(200, {{"status", true},
                                                                                                {"message", "Transactions retrieved"}})
                                                        : LoopbackHttpServer::Reply::json(status, {{"status", false}}));
        QVERIFY(paystack.listen());
        SettingsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret("paystack_api_base_url", paystack.baseUrl()));
        SettingsFixture::pick(f.find<QComboBox>("MpesaProvider"), "daraja");
        // Starts from another active provider, so the two outcomes can be told apart: a passed
        // check moves it from daraja to paystack, a refused one leaves daraja.
        QVERIFY(f.gateway->setActiveMpesaProvider("daraja"));
        // The page is built anew by the next find(), so it loads daraja as the stored provider
        // before paystack is chosen on screen.
        f.dropPage();
        SettingsFixture::pick(f.find<QComboBox>("MpesaProvider"), "paystack");
        f.find<QLineEdit>("PaystackPublicKey")->setText("pk_test_0123456789abcdef");
        f.find<QLineEdit>("PaystackSecretKey")->setText("sk_test_0123456789abcdef");
        const QString recordBefore = f.store().getSecret("integration_paystack", "<none>");
        f.page().verifyAndActivateMpesaStk();
        // Called before the event loop has run again, so the first check is still waiting for its
        // reply. The request count of 1 below shows that this call added none.
        f.page().verifyAndActivateMpesaStk(); // while the first check runs
        QTRY_VERIFY(f.toasts().contains(passed ? "M-Pesa STK Activated" : "Verification Failed"));
        QCOMPARE(paystack.requestCount("/transaction"), 1);
        QCOMPARE(f.gateway->loadPosPaymentMethodsConfig().mpesaStk, passed);
        if (passed) {
            const PaystackMpesaConfig c = f.gateway->loadPaystackConfig();
            QVERIFY(c.verified);
            // The hash is computed again from the loaded record and must equal the stored one, so
            // the verified mark belongs to the keys that were saved.
            QCOMPARE(c.verifiedHash, IntegrationGateway::computePaystackHash(c));
            QCOMPARE(f.gateway->activeMpesaProvider(), QStringLiteral("paystack"));
            QCOMPARE(f.gateway->activeMpesaProviderDisplayName(), QStringLiteral("Paystack M-Pesa STK"));
            QVERIFY(f.find<QLabel>("MpesaVerified")->text().startsWith("Verified: "));
        } else {
            QCOMPARE(f.find<QLabel>("MpesaLastResult")->text(),
                     QStringLiteral("Invalid Paystack Secret Key (authentication rejected by Paystack)."));
            // The keys typed on screen were refused, so the stored record must still be the one
            // read before the check.
            QCOMPARE(f.store().getSecret("integration_paystack", "<none>"), recordBefore);
            QCOMPARE(f.gateway->activeMpesaProvider(), QStringLiteral("daraja"));
        }
    }

    // Daraja checked in its sandbox: the route is named for the test system and the shortcode.
    void darajaSandboxIsNamed()
    {
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        TrustOnlyCertificate trust(certificate.certificate());
        LoopbackHttpServer daraja;
        daraja.useTls(certificate.certificate(), certificate.privateKey());
        // The lifetime is given as text, not as a number, so the reader of this reply has to cope
        // with a string.
        daraja.setReply("/oauth/v1/generate", LoopbackHttpServer::Reply::json(200, {{"access_token", "tok-1"},
                                                                                   {"expires_in", "3599"}}));
        QVERIFY(daraja.listen());
        SettingsFixture f;
        QVERIFY(f.open());
        QVERIFY(f.store().setSecret("daraja_sandbox_base_url", daraja.baseUrl()));
        QVERIFY(f.store().setSecret("daraja_live_base_url", "https://127.0.0.1:9"));
        SettingsFixture::pick(f.find<QComboBox>("MpesaProvider"), "daraja");
        f.find<QCheckBox>("DarajaSandbox")->setChecked(true);
        f.find<QLineEdit>("DarajaConsumerKey")->setText("ck-sandbox-1");
        f.find<QLineEdit>("DarajaConsumerSecret")->setText("cs-sandbox-1");
        f.find<QLineEdit>("DarajaShortcode")->setText("174379");
        f.find<QLineEdit>("DarajaPasskey")->setText("bfb279f9aa9bdbcf158e97dd");
        f.page().verifyAndActivateMpesaStk();
        QTRY_VERIFY(f.toasts().contains("M-Pesa STK Activated"));
        QCOMPARE(daraja.requestCount("/oauth/v1/generate"), 1);
        const QString said = f.find<QLabel>("MpesaLastResult")->text();
        QVERIFY2(said.contains("Safaricom Sandbox") && said.contains("ShortCode 174379"), qPrintable(said));
        QCOMPARE(f.gateway->activeMpesaProvider(), QStringLiteral("daraja"));
        QVERIFY(f.gateway->loadDarajaConfig().verified);
        QVERIFY(f.gateway->loadPosPaymentMethodsConfig().mpesaStk);
    }

    // The records go up to the cloud after a save only with a cloud session over https.
    void uploadAfterSaveNeedsCloudOverHttps_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<int>("uploads");
        // The other rows each change one thing from this one, the token or the https, so an upload
        // count of 0 can be put down to that change.
        QTest::newRow("cloud session, https") << "cloud-session-token-1" << true << 1;
        QTest::newRow("local session, https") << "local-owner-session-1" << true << 0;
        QTest::newRow("cloud session, plain http") << "cloud-session-token-1" << false << 0;
    }
    void uploadAfterSaveNeedsCloudOverHttps()
    {
        QFETCH(QString, token);
        QFETCH(bool, tls);
        QFETCH(int, uploads);
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        TrustOnlyCertificate trust(certificate.certificate());
        LoopbackHttpServer cloud;
        if (tls)
            cloud.useTls(certificate.certificate(), certificate.privateKey());
        cloud.setReply("/integrations", LoopbackHttpServer::Reply::json(200, {{"ok", true}}));
        QVERIFY(cloud.listen());
        SettingsFixture f;
        QVERIFY(f.open());
        f.api->setBaseUrl(cloud.baseUrl());
        QVERIFY(f.store().setAuthToken(token));
        // Filling in the SMS account gives the save a messaging record to send; the upload is
        // recognised below by its provider, mspace.
        f.find<QLineEdit>("SmsUsername")->setText("duka-mama");
        f.find<QLineEdit>("SmsApiKey")->setText("mspace-key-77");
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        // An expected upload can be waited for, but a missing one cannot, so the other rows pause
        // for a fixed 300 ms before counting.
        if (uploads > 0)
            QVERIFY(cloud.waitForRequests(uploads));
        else
            QTest::qWait(300);
        QCOMPARE(cloud.requestCount("/integrations"), uploads);
        if (uploads > 0)
            QCOMPARE(cloud.lastRequest("/integrations")->json().value("provider").toString(), QStringLiteral("mspace"));
    }

    // With no Cloud API set up, the WhatsApp and e-mail tests open the chat page or the mail
    // program for sending by hand: the page says opened, never sent.
    void testMessagesOpenedNotSent_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("opened");
        QTest::newRow("WhatsApp") << "WhatsApp" << "http" << "Opened in WhatsApp";
        QTest::newRow("e-mail") << "Email" << "mailto" << "Opened in Mail App";
    }
    void testMessagesOpenedNotSent()
    {
        QFETCH(QString, channel);
        QFETCH(QString, scheme);
        QFETCH(QString, opened);
        SettingsFixture f;
        QVERIFY(f.open());
        // An empty token takes away the session, which leaves sending by hand as the way out for
        // both channels.
        QVERIFY(f.store().setAuthToken(QString())); // no cloud relay either
        // The chat address is plain http on this computer, which is why the WhatsApp row expects
        // the scheme http and not https.
        QVERIFY(f.store().setSecret("whatsapp_chat_base_url", "http://127.0.0.1:9/chat"));
        f.page().reloadFromDatabase();
        // The row's channel name is also the start of the object names: WhatsApp gives
        // WhatsAppEnabled here and WhatsAppTest for the button below.
        f.find<ModernToggle>(qPrintable(channel + "Enabled"))->setChecked(true);
        f.page().saveBusinessAndAppSettings();
        f.find<QLineEdit>("IntegrationTestPhone")->setText("0712345678");
        f.find<QLineEdit>("IntegrationTestEmail")->setText("owner@duka.example");
        // Loopback-only mode opens no program at all; the recorder takes the link in its place.
        ScopedLoopbackOnly mode(scheme == QLatin1String("http"));
        // Has to exist before the click, so that the link is recorded instead of being handed to
        // the desktop.
        RecordingUrlHandler desktop;
        f.clearToasts();
        QTest::mouseClick(f.find<QPushButton>(qPrintable(channel + "Test")), Qt::LeftButton);
        QTRY_VERIFY(!f.toasts().isEmpty());
        const QString all = f.toasts().join(" | ");
        QVERIFY2(all.contains(opened) && all.contains("not sent yet"), qPrintable(all));
        // Guards the wording: a message merely opened for sending by hand must be reported neither
        // as sent nor as failed.
        QVERIFY2(!all.contains("failed") && !all.contains("Dispatched") && !all.contains("Sent via"), qPrintable(all));
        QCOMPARE(desktop.urls().size(), 1);
        QCOMPARE(desktop.urls().first().scheme(), scheme);
    }

    // The live STK test asks for 1 KES through the real prompt and reports the receipt reference
    // only for a payment that went through.
    void liveStkTest_data()
    {
        QTest::addColumn<bool>("pays");
        QTest::newRow("paid") << true;
        QTest::newRow("declined") << false;
    }
    void liveStkTest()
    {
        QFETCH(bool, pays);
        SettingsFixture f;
        QVERIFY(f.open());
        MpesaPromptStandIn mpesa;
        QVERIFY(mpesa.start(f.store(), *f.gateway));
        if (pays)
            mpesa.payWith("QHX7Y2K9LM");
        else
            mpesa.decline();
        f.page().reloadFromDatabase();
        f.find<QLineEdit>("IntegrationTestPhone")->setText("0712345678");
        bool described = false;
        // Registered before the click, because the prompt is modal and the click does not return
        // until it closes. The callback notes whether the dialog names the test, then drives it to
        // its end.
        whenModalShows<MpesaPromptDialog>([&described](MpesaPromptDialog* d) {
            for (QLabel* l : d->findChildren<QLabel*>())
                described = described || l->text() == QLatin1String("Live M-Pesa STK Integration Test");
            MpesaPromptStandIn::drive(d);
        });
        f.clearToasts();
        QTest::mouseClick(f.find<QPushButton>("MpesaLiveTest"), Qt::LeftButton);
        // Needs no wait: the click has returned, so the prompt is over and its one charge has been
        // made.
        QCOMPARE(mpesa.charges(), 1);
        const QJsonObject charge = mpesa.lastCharge();
        QCOMPARE(charge.value("amount").toInteger(), 100); // 1 KES in cents
        QCOMPARE(charge.value("currency").toString(), QStringLiteral("KES"));
        QVERIFY(described);
        // Both texts are compared with the outcome, so a declined payment must show neither the
        // confirmation nor a receipt reference.
        QCOMPARE(f.toasts().contains("Live M-Pesa Test Confirmed!"), pays);
        QCOMPARE(f.toasts().contains("Receipt Reference: QHX7Y2K9LM"), pays);
    }

    // After every secret field was saved, no secret text is left in a widget, a toast, the log,
    // the outbox or the audit log.
    void secretsNeverShowAgain()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        // The keys are object names of fields and the values are distinctive texts, so a match
        // further down can hardly come from an ordinary label or log line.
        const QMap<QString, QString> secrets{{"PaystackSecretKey", "sk_live_SECRET_A1"},
                                             {"DarajaConsumerSecret", "daraja_SECRET_B2"},
                                             {"DarajaPasskey", "passkey_SECRET_C3"},
                                             {"SmsApiKey", "mspace_SECRET_D4"},
                                             {"WhatsAppAccessToken", "wa_SECRET_E5"},
                                             {"EmailApiKey", "mail_SECRET_F6"},
                                             {"FiscalSigningKey", "fiscal_SECRET_G7"}};
        // The list belongs to the file and not to the test, so whatever an earlier run left must
        // go before the capture starts.
        capturedLog.clear();
        // The handler in use is remembered and put back after the saves, so the log is captured
        // for just the stretch in which the secrets are handled.
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            f.page().findChild<QLineEdit*>(it.key())->setText(it.value());
        // Three separate saves are needed: this one for payments and messaging, the next for the
        // fiscal signing key, and the last for the screen lock PIN.
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.page().saveFiscalSettings());
        QVERIFY(f.page().setScreenLockPin("97531", "97531"));
        qInstallMessageHandler(previous);
        // Shows that the secrets really were stored. Without this, a save that dropped them would
        // pass the search below for the wrong reason.
        QCOMPARE(f.gateway->loadPaystackConfig().secretKey, secrets.value("PaystackSecretKey"));
        QCOMPARE(f.fiscal->loadConfig().signingKey, secrets.value("FiscalSigningKey"));
        QStringList seen = f.toasts() + capturedLog;
        // Placeholders are read along with the text, since a saved secret could be hinted at there
        // while the field itself is empty.
        for (QLineEdit* e : f.page().findChildren<QLineEdit*>())
            seen << e->text() << e->placeholderText();
        for (QLabel* l : f.page().findChildren<QLabel*>())
            seen << l->text();
        for (QPlainTextEdit* t : f.page().findChildren<QPlainTextEdit*>())
            seen << t->toPlainText();
        // Outbox payloads and audit summaries are kept in the store and not on screen, so a look
        // at the widgets alone would miss a secret in them.
        for (const SyncOutboxEntry& e : f.store().getOutboxEntries(QString(), false))
            seen << e.payload;
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(QString(), 500))
            seen << e.summary;
        // Joined with line breaks, so two neighbouring pieces cannot run together into a false
        // match.
        const QString all = seen.join('\n');
        for (const QString& secret : secrets)
            QVERIFY2(!all.contains(secret), qPrintable(secret));
        // The PIN is not in the map, as it was passed straight to setScreenLockPin(), so it is
        // looked for on its own.
        QVERIFY(!all.contains("97531"));
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsPayments)
#include "tst_settingspayments.moc"
