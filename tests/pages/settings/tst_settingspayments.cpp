// The payments and messaging section: the payment methods reaching the point of sale, the verified
// state judged on what is on screen, the callback check, channels switched off, and secrets that
// never show again anywhere once saved.
#include "TestRegistry.h"
#include "SettingsFixture.h"

#include "../pos/PosPageTestAccess.h"
#include "pages/pos/PosPage.h"

#include "ui/ModernToggle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QCheckBox* methodBox(SettingsPage& page, const QString& text)
{
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    return nullptr;
}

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
        PosPage pos(&f.store(), nullptr, f.hardware.get(), f.gateway.get(), f.fiscal.get());
        pos.resize(1400, 900);
        pos.show();
        PosPageTestAccess a(pos);
        QPushButton* card = nullptr;
        for (QPushButton* chip : a.paymentChips())
            if (chip->text().contains("Card"))
                card = chip;
        QVERIFY(card);
        QTRY_VERIFY(card->isVisibleTo(&pos));
        methodBox(f.page(), "Card")->setChecked(false);
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.toasts().contains("Settings saved"));
        QVERIFY(!f.gateway->loadPosPaymentMethodsConfig().card);
        QTRY_VERIFY(!card->isVisibleTo(&pos)); // no restart
    }

    void everyMethodOffKeepsCash()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        for (const char* m : {"Cash", "M-Pesa STK prompt", "M-Pesa (code typed in)", "Card", "Bank transfer",
                              "Credit (pay later)", "Customer wallet", "Split payment"})
            methodBox(f.page(), m)->setChecked(false);
        f.page().saveBusinessAndAppSettings();
        const PosPaymentMethodsConfig c = f.gateway->loadPosPaymentMethodsConfig();
        QVERIFY(c.cash);
        QVERIFY(!c.card && !c.mpesaManual);
        QVERIFY(methodBox(f.page(), "Cash")->isChecked());
        QVERIFY(f.page().findChild<QLabel*>()->parentWidget()); // the page is up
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
        c.verifiedHash = IntegrationGateway::computePaystackHash(c);
        c.verifiedSummary = "Paystack account Duka (test mode)";
        QVERIFY(f.gateway->savePaystackConfig(c));
        auto* verified = f.find<QLabel>("MpesaVerified");
        QCOMPARE(verified->text(), QStringLiteral("Verified: Paystack account Duka (test mode)"));
        f.page().saveBusinessAndAppSettings(); // untouched secret: still verified
        QVERIFY(f.gateway->loadPaystackConfig().verified);
        QCOMPARE(f.gateway->loadPaystackConfig().secretKey, QStringLiteral("sk_test_secret_1"));
        f.find<QLineEdit>("PaystackSecretKey")->setText("sk_test_secret_2");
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
        QCOMPARE(f.toasts(), (QStringList{"Not saved", "The Daraja callback URL must start with https://."}));
        QCOMPARE(f.store().getSecret("integration_daraja_mpesa", "<none>"), before);
    }

    // A channel switched off sends nothing and says so.
    void switchedOffSmsSendsNothing()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        f.find<ModernToggle>("SmsEnabled")->setChecked(false);
        f.page().saveBusinessAndAppSettings();
        f.find<QLineEdit>("IntegrationTestPhone")->setText("0712345678");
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
        QCOMPARE(f.gateway->activeMpesaProvider(), QStringLiteral("paystack")); // as it was
    }

    // After every secret field was saved, no secret text is left in a widget, a toast, the log,
    // the outbox or the audit log.
    void secretsNeverShowAgain()
    {
        SettingsFixture f;
        QVERIFY(f.open());
        const QMap<QString, QString> secrets{{"PaystackSecretKey", "sk_live_SECRET_A1"},
                                             {"DarajaConsumerSecret", "daraja_SECRET_B2"},
                                             {"DarajaPasskey", "passkey_SECRET_C3"},
                                             {"SmsApiKey", "mspace_SECRET_D4"},
                                             {"WhatsAppAccessToken", "wa_SECRET_E5"},
                                             {"EmailApiKey", "mail_SECRET_F6"},
                                             {"FiscalSigningKey", "fiscal_SECRET_G7"}};
        capturedLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
            f.page().findChild<QLineEdit*>(it.key())->setText(it.value());
        f.page().saveBusinessAndAppSettings();
        QVERIFY(f.page().saveFiscalSettings());
        QVERIFY(f.page().setScreenLockPin("97531", "97531"));
        qInstallMessageHandler(previous);
        QCOMPARE(f.gateway->loadPaystackConfig().secretKey, secrets.value("PaystackSecretKey"));
        QCOMPARE(f.fiscal->loadConfig().signingKey, secrets.value("FiscalSigningKey"));
        QStringList seen = f.toasts() + capturedLog;
        for (QLineEdit* e : f.page().findChildren<QLineEdit*>())
            seen << e->text() << e->placeholderText();
        for (QLabel* l : f.page().findChildren<QLabel*>())
            seen << l->text();
        for (QPlainTextEdit* t : f.page().findChildren<QPlainTextEdit*>())
            seen << t->toPlainText();
        for (const SyncOutboxEntry& e : f.store().getOutboxEntries(QString(), false))
            seen << e.payload;
        for (const SecurityAuditEvent& e : f.store().getSecurityAuditLog(QString(), 500))
            seen << e.summary;
        const QString all = seen.join('\n');
        for (const QString& secret : secrets)
            QVERIFY2(!all.contains(secret), qPrintable(secret));
        QVERIFY(!all.contains("97531"));
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsPayments)
#include "tst_settingspayments.moc"
