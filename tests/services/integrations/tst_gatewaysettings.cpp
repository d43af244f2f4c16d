// The gateway's six settings records as stored: defaults, values of the wrong JSON type, the
// written form, the payment-method invariant, and the verified state that a save keeps only while
// the fingerprint matches what is stored.
#include "TestRegistry.h"
#include "GatewayFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Loads a record through the gateway and saves it straight back: what the stored text then is
// shows both how it was read and how it is written.
using RoundTrip = std::function<void(IntegrationGateway&)>;

// Picks the load and save pair for a record key. The lambdas capture nothing and work on whichever
// gateway they are given. A key that matches none of the comparisons gets the payment-methods
// pair, so a further record needs its own branch here, or its rows would exercise the wrong
// record.
RoundTrip roundTripOf(const QString& key)
{
    if (key == QLatin1String("integration_mspace_sms"))
        return [](IntegrationGateway& g) { g.saveMSpaceConfig(g.loadMSpaceConfig()); };
    if (key == QLatin1String("integration_email"))
        return [](IntegrationGateway& g) { g.saveEmailConfig(g.loadEmailConfig()); };
    if (key == QLatin1String("integration_whatsapp"))
        return [](IntegrationGateway& g) { g.saveWhatsAppConfig(g.loadWhatsAppConfig()); };
    if (key == QLatin1String("integration_paystack"))
        return [](IntegrationGateway& g) { g.savePaystackConfig(g.loadPaystackConfig()); };
    if (key == QLatin1String("integration_daraja_mpesa"))
        return [](IntegrationGateway& g) { g.saveDarajaConfig(g.loadDarajaConfig()); };
    return [](IntegrationGateway& g) { g.savePosPaymentMethodsConfig(g.loadPosPaymentMethodsConfig()); };
}

// Reads the record past the gateway, so a test sees what was written and not what a load makes of
// it. Text that is not a JSON object gives an empty object, whose members then read as false or as
// empty text.
QJsonObject storedObject(VaultCore& db, const QString& key)
{
    return QJsonDocument::fromJson(db.getSecret(key).toUtf8()).object();
}

} // namespace

// Checks the stored records from both sides of the gateway. Some tests put JSON text straight into
// the store and let the gateway read it; others save a config struct and look at the JSON that
// results. The fixture starts once and is shared, and init() resets it before every test function
// and every data row, so a row must not count on what an earlier one stored. No test here sends a
// request, so nothing waits for a reply.
class TstGatewaySettings : public QObject
{
    Q_OBJECT

    GatewayFixture f;

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs on a fixture that
    // did not start.
    void initTestCase() { QVERIFY(f.start()); }
    void init() { f.reset(); }
    void cleanupTestCase() { f.stop(); }

    // Depends on init() having left no records behind. The channels come up enabled although their
    // credentials are empty, so enabled says nothing about whether a channel is ready to send.
    void nothingStoredGivesTheDefaults()
    {
        IntegrationGateway& g = *f.gateway;
        const MSpaceSmsConfig sms = g.loadMSpaceConfig();
        QVERIFY(sms.enabled);
        QVERIFY(sms.username.isEmpty() && sms.senderId.isEmpty() && sms.apiKey.isEmpty());

        const EmailChannelConfig email = g.loadEmailConfig();
        QVERIFY(email.enabled);
        QCOMPARE(email.provider, QStringLiteral("cloud_or_mspace"));
        // Sender name and address are taken from the business profile, which the fixture supplies;
        // without a store they are empty, as the next test shows.
        QCOMPARE(email.fromName, QStringLiteral("Mama Mboga Stores"));
        QCOMPARE(email.fromEmail, QStringLiteral("owner@mamamboga.example"));
        QVERIFY(email.apiKey.isEmpty());
        QCOMPARE(email.apiEndpoint, IntegrationGateway::defaultEmailEndpoint());
        // Comparing with defaultEmailEndpoint() alone would hold for whatever that function
        // returns, so the scheme and the path are pinned separately. The callback URL below is
        // treated the same way.
        QVERIFY(email.apiEndpoint.startsWith(QLatin1String("https://")));
        QVERIFY(email.apiEndpoint.endsWith(QLatin1String("/v1/email/send")));

        const WhatsAppChannelConfig wa = g.loadWhatsAppConfig();
        QVERIFY(wa.enabled);
        QVERIFY(wa.phoneNumberId.isEmpty() && wa.accessToken.isEmpty() && wa.businessPhone.isEmpty());

        const PaystackMpesaConfig paystack = g.loadPaystackConfig();
        QVERIFY(paystack.enabled && !paystack.verified);
        QVERIFY(paystack.publicKey.isEmpty() && paystack.secretKey.isEmpty() && paystack.verifiedHash.isEmpty());

        const DarajaMpesaConfig daraja = g.loadDarajaConfig();
        // With nothing stored Daraja is set to the live service, not the sandbox, and counts as
        // not verified.
        QVERIFY(daraja.enabled && !daraja.isSandbox && !daraja.verified);
        QCOMPARE(daraja.transactionType, QStringLiteral("CustomerPayBillOnline"));
        QCOMPARE(daraja.callbackUrl, IntegrationGateway::defaultDarajaCallbackUrl());
        QVERIFY(daraja.callbackUrl.startsWith(QLatin1String("https://")));
        QVERIFY(daraja.callbackUrl.endsWith(QLatin1String("/zuvenika/api/webhooks/mpesa")));

        const PosPaymentMethodsConfig pay = g.loadPosPaymentMethodsConfig();
        // The STK push is the one method that starts switched off.
        QVERIFY(pay.cash && !pay.mpesaStk && pay.mpesaManual && pay.card && pay.bankTransfer && pay.credit
                && pay.wallet && pay.splitTender);
        QVERIFY(pay.mpesaManualHint.isEmpty());
    }

    void closedStoreGivesDefaultsAndSavesNothing()
    {
        // Both pointers are null, so every load and save has to cope without a store.
        IntegrationGateway noStore(nullptr, nullptr);
        QVERIFY(noStore.loadEmailConfig().fromName.isEmpty()); // no business profile to take it from
        QVERIFY(noStore.loadEmailConfig().fromEmail.isEmpty());
        QCOMPARE(noStore.loadEmailConfig().apiEndpoint, IntegrationGateway::defaultEmailEndpoint());
        MSpaceSmsConfig sms;
        sms.username = QStringLiteral("u");
        noStore.saveMSpaceConfig(sms); // must not crash
        QVERIFY(noStore.loadMSpaceConfig().username.isEmpty());

        // Here the pointer is valid but the store behind it is not open, which is a different case
        // from the null pointer above. The store is declared before the gateway that holds its
        // address, so it is destroyed after it.
        TempStore closed; // never opened
        IntegrationGateway g(&closed.store(), nullptr);
        g.saveMSpaceConfig(sms);
        // The save left nothing behind, neither in the store nor in the gateway object: the load
        // still gives the default.
        QVERIFY(g.loadMSpaceConfig().username.isEmpty());
        QVERIFY(g.loadPosPaymentMethodsConfig().cash);
    }

    // The written column is compared character for character. QJsonObject keeps its keys sorted,
    // so the expected texts list the members alphabetically, whatever order the stored text had. A
    // member added to a record has to be added to each of its rows here.
    void storedValuesReadAndWrittenBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written"); // compact JSON after one load and save

        const QString endpoint = IntegrationGateway::defaultEmailEndpoint();
        const QString callback = IntegrationGateway::defaultDarajaCallbackUrl();

        QTest::newRow("sms: texts trimmed")
            << "integration_mspace_sms" << R"({"enabled":false,"username":" duka ","sender_id":" DUKA ","api_key":" k1 "})"
            << R"({"api_key":"k1","enabled":false,"sender_id":"DUKA","username":"duka"})";
        // The text "false" is not the JSON value false, so the switch falls back to its default,
        // true. Each mistyped member falls back by itself; the record as a whole is not rejected.
        QTest::newRow("sms: wrong JSON types give defaults")
            << "integration_mspace_sms" << R"({"enabled":"false","username":5,"sender_id":null,"api_key":["k"]})"
            << R"({"api_key":"","enabled":true,"sender_id":"","username":""})";
        QTest::newRow("sms: not JSON")
            << "integration_mspace_sms" << "enabled=false"
            << R"({"api_key":"","enabled":true,"sender_id":"","username":""})";
        // The object inside the array is not looked at: its enabled:false has no effect.
        QTest::newRow("sms: an array, not an object")
            << "integration_mspace_sms" << R"([{"enabled":false}])"
            << R"({"api_key":"","enabled":true,"sender_id":"","username":""})";
        // An empty endpoint that is present counts as a stored value and stays empty; the default
        // is for one that is absent or mistyped. The provider is the one text in this record that
        // is not trimmed.
        QTest::newRow("email: provider kept with its spaces, empty endpoint kept")
            << "integration_email"
            << R"({"provider":"  mspace  ","api_endpoint":"","from_name":" Duka ","from_email":" a@b.example ","api_key":" ek "})"
            << R"({"api_endpoint":"","api_key":"ek","enabled":true,"from_email":"a@b.example","from_name":"Duka","provider":"  mspace  "})";
        // The number 0 is not read as false either, so enabled comes back true. Sender name and
        // address fall back to the business profile and not to empty text.
        QTest::newRow("email: mistyped members give the business sender and the default endpoint")
            << "integration_email" << R"({"provider":1,"api_endpoint":3,"from_name":false,"from_email":{},"enabled":0})"
            << QStringLiteral(R"({"api_endpoint":"%1","api_key":"","enabled":true,"from_email":"owner@mamamboga.example",)"
                              R"("from_name":"Mama Mboga Stores","provider":"cloud_or_mspace"})")
                   .arg(endpoint);
        QTest::newRow("whatsapp: trimmed, number for a flag ignored")
            << "integration_whatsapp"
            << R"({"enabled":1,"phone_number_id":" 1055 ","access_token":" EAAG ","business_phone":" 0700 "})"
            << R"({"access_token":"EAAG","business_phone":"0700","enabled":true,"phone_number_id":"1055"})";
        // The stored flag says verified, but "abc" is not the fingerprint of these keys. Flag,
        // fingerprint and summary are then cleared together, so no summary of an old check stays
        // next to an unverified record.
        QTest::newRow("paystack: verified without a matching fingerprint is dropped")
            << "integration_paystack"
            << R"({"public_key":" pk ","secret_key":" sk_test_x ","verified":true,"verified_hash":"abc","verified_summary":"ok"})"
            << R"({"enabled":true,"public_key":"pk","secret_key":"sk_test_x","verified":false,"verified_hash":"","verified_summary":""})";
        // Unlike the email endpoint, a blank callback does not stay blank: the default is written
        // into the record, and so is the default transaction type.
        QTest::newRow("daraja: blank transaction type and callback stored as defaults")
            << "integration_daraja_mpesa"
            << R"({"is_sandbox":true,"consumer_key":" ck ","transaction_type":"  ","callback_url":""})"
            << QStringLiteral(R"({"callback_url":"%1","consumer_key":"ck","consumer_secret":"","enabled":true,)"
                              R"("is_sandbox":true,"passkey":"","shortcode":"","transaction_type":"CustomerPayBillOnline",)"
                              R"("verified":false,"verified_hash":"","verified_summary":""})")
                   .arg(callback);
        // The type is trimmed but not checked against a list of known names.
        QTest::newRow("daraja: any transaction type text is kept")
            << "integration_daraja_mpesa" << R"({"transaction_type":" CustomerBuyGoodsOnline ","callback_url":"https://x.example/cb"})"
            << R"({"callback_url":"https://x.example/cb","consumer_key":"","consumer_secret":"","enabled":true,)"
               R"("is_sandbox":false,"passkey":"","shortcode":"","transaction_type":"CustomerBuyGoodsOnline",)"
               R"("verified":false,"verified_hash":"","verified_summary":""})";
        // At least one payment method has to stay on, or a sale could not be paid. With all eight
        // switches off, cash is turned back on and the other seven stay as they were stored.
        QTest::newRow("payments: every switch off keeps cash on")
            << "pos_payment_methods"
            << R"({"cash":false,"mpesa_stk":false,"mpesa_manual":false,"card":false,"bank_transfer":false,)"
               R"("credit":false,"wallet":false,"split_tender":false,"mpesa_manual_hint":" Till 12345 "})"
            << R"({"bank_transfer":false,"card":false,"cash":true,"credit":false,"mpesa_manual":false,)"
               R"("mpesa_manual_hint":"Till 12345","mpesa_stk":false,"split_tender":false,"wallet":false})";
        // "no" is a text, so cash gets its default, true. The card switch is a real false and is
        // kept, and the switches left out take their defaults.
        QTest::newRow("payments: a text for a switch gives its default")
            << "pos_payment_methods" << R"({"cash":"no","mpesa_stk":true,"card":false})"
            << R"({"bank_transfer":true,"card":false,"cash":true,"credit":true,"mpesa_manual":true,)"
               R"("mpesa_manual_hint":"","mpesa_stk":true,"split_tender":true,"wallet":true})";
    }
    void storedValuesReadAndWrittenBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, written);
        // Writes past the gateway's own save, which is the way to get malformed text in front of
        // the loader.
        QVERIFY(f.db().setSecret(key, stored));
        // Rewrites the same key, so the comparison below sees the text after one load and one
        // save.
        roundTripOf(key)(*f.gateway);
        QCOMPARE(f.db().getSecret(key), written);
    }

    void savingEveryMethodOffKeepsCashOn()
    {
        // The same invariant, reached this time from a struct filled in by the program instead of
        // from stored text.
        PosPaymentMethodsConfig none;
        none.cash = none.mpesaManual = none.card = none.bankTransfer = none.credit = none.wallet = none.splitTender = false;
        f.gateway->savePosPaymentMethodsConfig(none);
        // The raw record is checked as well as the loaded one: a load that adds cash by itself
        // would otherwise hide a save that wrote false.
        QCOMPARE(storedObject(f.db(), "pos_payment_methods").value("cash"), QJsonValue(true));
        QVERIFY(f.gateway->loadPosPaymentMethodsConfig().cash);

        PosPaymentMethodsConfig cardOnly = none;
        cardOnly.card = true;
        f.gateway->savePosPaymentMethodsConfig(cardOnly);
        const PosPaymentMethodsConfig loaded = f.gateway->loadPosPaymentMethodsConfig();
        QVERIFY(loaded.card);
        QVERIFY(!loaded.cash); // one method on is enough
    }

    // The fingerprint ties a successful check to the exact credentials that were checked, so what
    // it covers decides which edits undo the verified state.
    void fingerprintsCoverTheCredentials()
    {
        const PaystackMpesaConfig p = checkedPaystack();
        const QString hash = IntegrationGateway::computePaystackHash(p);
        // Sixty-four lower-case hex characters, which is 256 bits; stored fingerprints are
        // compared as text, so the letter case matters.
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(hash).hasMatch());

        PaystackMpesaConfig spaced = p;
        // Saving trims the key, so a fingerprint taken over the untrimmed text would no longer
        // match once the record is loaded again.
        spaced.secretKey = "  " + p.secretKey + " ";
        spaced.enabled = false;
        spaced.verifiedSummary = "other";
        QCOMPARE(IntegrationGateway::computePaystackHash(spaced), hash); // trimmed; enabled and summary not covered
        PaystackMpesaConfig otherPublic = p;
        otherPublic.publicKey = "pk_test_other";
        QVERIFY(IntegrationGateway::computePaystackHash(otherPublic) != hash);

        const DarajaMpesaConfig d = checkedDaraja();
        DarajaMpesaConfig sandbox = d;
        sandbox.isSandbox = true;
        // The same keys used against the sandbox count as a different setup, so a check made for
        // one does not vouch for the other.
        QVERIFY(IntegrationGateway::computeDarajaHash(sandbox) != IntegrationGateway::computeDarajaHash(d));
        // Taken over the values as stored: a blank callback or transaction type counts as its default.
        DarajaMpesaConfig blanks = d;
        blanks.callbackUrl = "  ";
        blanks.transactionType.clear();
        // Both sides agree because checkedDaraja() carries the default callback and type. Had the
        // blanks been hashed as they are, a record checked with a blank callback would lose its
        // verified state on saving, when the default is filled in.
        QCOMPARE(IntegrationGateway::computeDarajaHash(blanks), IntegrationGateway::computeDarajaHash(d));
    }

    // The edit column holds small commands that the test body turns into changes. A new command
    // needs its branch there, otherwise its row runs as an unchanged record.
    void verifiedStateSurvivesOnlyWithItsFingerprint_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("edit"); // what changes after the check, before the save
        QTest::addColumn<bool>("keeps");

        QTest::newRow("paystack unchanged") << "paystack" << "" << true;
        // The switch lies outside the fingerprint, so a channel can be turned off and on again
        // without a new check.
        QTest::newRow("paystack switched off") << "paystack" << "enabled" << true;
        QTest::newRow("paystack secret edited") << "paystack" << "secret" << false;
        QTest::newRow("paystack public key edited") << "paystack" << "public" << false;
        // The fingerprint is taken again after blanking, so it does match; the verified state has
        // to fall because a required credential is blank.
        QTest::newRow("paystack secret blank, fingerprint of blank") << "paystack" << "blank secret" << false;
        // A matching fingerprint does not set the flag by itself: a record saved as unverified
        // also loses its fingerprint and summary.
        QTest::newRow("paystack saved as not verified") << "paystack" << "unverified" << false;
        QTest::newRow("daraja unchanged") << "daraja" << "" << true;
        QTest::newRow("daraja switched off") << "daraja" << "enabled" << true;
        QTest::newRow("daraja to sandbox") << "daraja" << "sandbox" << false;
        QTest::newRow("daraja transaction type") << "daraja" << "type" << false;
        QTest::newRow("daraja callback") << "daraja" << "callback" << false;
        QTest::newRow("daraja passkey blank, fingerprint of blank") << "daraja" << "blank passkey" << false;
        // Checked with a blank callback URL: the stored default is what the fingerprint covers.
        QTest::newRow("daraja checked with blank callback") << "daraja" << "checked blank callback" << true;
    }
    void verifiedStateSurvivesOnlyWithItsFingerprint()
    {
        QFETCH(QString, provider);
        QFETCH(QString, edit);
        QFETCH(bool, keeps);
        IntegrationGateway& g = *f.gateway;

        if (provider == "paystack") {
            PaystackMpesaConfig c = checkedPaystack();
            if (edit == "enabled")
                c.enabled = false;
            else if (edit == "secret")
                c.secretKey = "sk_test_edited000000";
            else if (edit == "public")
                c.publicKey = "pk_test_edited000000";
            else if (edit == "blank secret") {
                c.secretKey = "   ";
                // Has to follow the blanking, or the row would repeat the case of an edited secret
                // with a stale fingerprint.
                c.verifiedHash = IntegrationGateway::computePaystackHash(c);
            } else if (edit == "unverified")
                c.verified = false;
            g.savePaystackConfig(c);
            const QJsonObject stored = storedObject(f.db(), "integration_paystack");
            QCOMPARE(stored.value("verified").toBool(), keeps);
            // When the state is kept, the stored fingerprint must equal one computed from the
            // edited struct, not merely be present.
            QCOMPARE(stored.value("verified_hash").toString(), keeps ? IntegrationGateway::computePaystackHash(c) : QString());
            QCOMPARE(stored.value("verified_summary").toString(),
                     keeps ? QStringLiteral("Verified · Paystack API connected (Test Mode)") : QString());
            // Asks the gateway again after a load, so the stored form has to satisfy the same
            // check as the struct that was saved.
            QCOMPARE(g.isPaystackVerified(g.loadPaystackConfig()), keeps);
            // Without this return a Paystack row would run on into the Daraja half, where its edit
            // and its expectation have no meaning.
            return;
        }

        DarajaMpesaConfig c = checkedDaraja();
        if (edit == "enabled")
            c.enabled = false;
        else if (edit == "sandbox")
            c.isSandbox = true;
        else if (edit == "type")
            c.transactionType = "CustomerBuyGoodsOnline";
        else if (edit == "callback")
            c.callbackUrl = "https://shop.example/mpesa";
        else if (edit == "blank passkey") {
            c.passkey = " ";
            c.verifiedHash = IntegrationGateway::computeDarajaHash(c);
        } else if (edit == "checked blank callback") {
            c.callbackUrl.clear();
            // Computed while the callback is still blank. The save then writes the default URL,
            // and the state survives because the fingerprint counts blank as that default.
            c.verifiedHash = IntegrationGateway::computeDarajaHash(c);
        }
        g.saveDarajaConfig(c);
        const QJsonObject stored = storedObject(f.db(), "integration_daraja_mpesa");
        QCOMPARE(stored.value("verified").toBool(), keeps);
        QCOMPARE(stored.value("verified_hash").toString().isEmpty(), !keeps);
        QCOMPARE(stored.value("verified_summary").toString().isEmpty(), !keeps);
        const DarajaMpesaConfig loaded = g.loadDarajaConfig();
        QCOMPARE(g.isDarajaVerified(loaded), keeps);
        // The loaded record has to be consistent in itself: its fingerprint must match the values
        // that came back, including the defaults filled in on saving.
        if (keeps)
            QCOMPARE(loaded.verifiedHash, IntegrationGateway::computeDarajaHash(loaded));
    }

    // The settings page saves the other pages' members too: what it does not show survives.
    void aSaveRewritesTheWholeRecord()
    {
        EmailChannelConfig e = f.gateway->loadEmailConfig();
        e.apiKey = "ek-1";
        e.apiEndpoint = "https://mail.example/send";
        f.gateway->saveEmailConfig(e);
        // Stands for a page that edits one member. Loading first is what carries the API key and
        // the endpoint along; a save from a newly built struct would replace them.
        EmailChannelConfig again = f.gateway->loadEmailConfig();
        again.fromName = "Duka Two";
        f.gateway->saveEmailConfig(again);
        const EmailChannelConfig last = f.gateway->loadEmailConfig();
        QCOMPARE(last.apiKey, QStringLiteral("ek-1"));
        QCOMPARE(last.apiEndpoint, QStringLiteral("https://mail.example/send"));
        QCOMPARE(last.fromName, QStringLiteral("Duka Two"));
        // The six members are provider, endpoint, API key, sender name, sender address and the
        // switch. Repeated saves must neither drop one nor add others.
        QCOMPARE(storedObject(f.db(), "integration_email").size(), 6);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewaySettings)
#include "tst_gatewaysettings.moc"
