// The active M-Pesa route, its display name and whether it passed its check, for Paystack, Daraja
// and the cloud's managed collection.
#include "TestRegistry.h"
#include "GatewayFixture.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Which route is active and whether it is verified are separate: the first is one stored word, the
// second is worked out for each route from its own record. The cases cover both apart, then
// together in activeRouteAnswersForItself. They share one fixture that is reset before each row.
class TstGatewayMpesaState : public QObject
{
    Q_OBJECT

    GatewayFixture f;

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    void init() { f.reset(); }
    void cleanupTestCase() { f.stop(); }

    void storedProviderIsReadLeniently_data()
    {
        // The dash keeps a missing entry apart from a stored empty text; both are read as
        // paystack.
        QTest::addColumn<QString>("stored"); // "-" for nothing stored
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("displayName");

        QTest::newRow("nothing stored") << "-" << "paystack" << "Paystack M-Pesa STK";
        QTest::newRow("daraja with spaces and capitals") << "  DaRaJa " << "daraja" << "Safaricom Daraja STK";
        QTest::newRow("managed") << "zuvenika_managed" << "zuvenika_managed" << "M-Pesa STK Push";
        QTest::newRow("paystack") << "paystack" << "paystack" << "Paystack M-Pesa STK";
        // Only a full match counts after trimming and lower-casing, so one letter too many already
        // falls back to paystack.
        QTest::newRow("misspelt") << "darajaa" << "paystack" << "Paystack M-Pesa STK";
        QTest::newRow("empty") << "" << "paystack" << "Paystack M-Pesa STK";
    }
    void storedProviderIsReadLeniently()
    {
        QFETCH(QString, stored);
        QFETCH(QString, active);
        QFETCH(QString, displayName);
        // Writes the secret directly, because setActiveMpesaProvider would clean up the value
        // before storing it.
        if (stored != "-")
            QVERIFY(f.db().setSecret("mpesa_stk_provider", stored));
        QCOMPARE(f.gateway->activeMpesaProvider(), active);
        QCOMPARE(f.gateway->activeMpesaProviderDisplayName(), displayName);
        if (stored != "-") // an unknown value is read as paystack, not rewritten
            QCOMPARE(f.db().getSecret("mpesa_stk_provider"), stored);
    }

    // Writing differs from reading: the setter stores the cleaned key, and stores paystack for a
    // word it does not know, so the odd text itself is not kept.
    void settingTheProviderStoresAKnownKey_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("daraja in capitals") << "DARAJA" << "daraja";
        QTest::newRow("managed with spaces") << " Zuvenika_Managed " << "zuvenika_managed";
        QTest::newRow("another word") << "mpesa" << "paystack";
        QTest::newRow("empty") << "" << "paystack";
    }
    void settingTheProviderStoresAKnownKey()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        f.gateway->setActiveMpesaProvider(given);
        QCOMPARE(f.db().getSecret("mpesa_stk_provider"), stored);
    }

    void providerRecordsJudgedOnTheirOwn_data()
    {
        QTest::addColumn<QString>("provider");
        // Names the single change made to a record that would otherwise pass; an empty text leaves
        // it as it was.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("verified");
        QTest::newRow("paystack as checked") << "paystack" << "" << true;
        // Switching a provider off does not undo its check, so it needs no new one when it is
        // switched on again.
        QTest::newRow("paystack switched off") << "paystack" << "enabled" << true;
        QTest::newRow("paystack blank secret with its fingerprint") << "paystack" << "blank" << false;
        QTest::newRow("paystack edited on screen") << "paystack" << "edited" << false;
        // The fingerprint is compared with regard to case.
        QTest::newRow("paystack fingerprint in capitals") << "paystack" << "upper hash" << false;
        QTest::newRow("paystack flag off") << "paystack" << "flag" << false;
        QTest::newRow("daraja as checked") << "daraja" << "" << true;
        QTest::newRow("daraja switched off") << "daraja" << "enabled" << true;
        QTest::newRow("daraja production to sandbox") << "daraja" << "sandbox" << false;
        QTest::newRow("daraja blank shortcode with its fingerprint") << "daraja" << "blank" << false;
    }
    void providerRecordsJudgedOnTheirOwn()
    {
        QFETCH(QString, provider);
        QFETCH(QString, edit);
        QFETCH(bool, verified);
        if (provider == "paystack") {
            PaystackMpesaConfig c = checkedPaystack();
            if (edit == "enabled")
                c.enabled = false;
            else if (edit == "blank") {
                c.secretKey = "  ";
                // Computed after the key was blanked, so the fingerprint matches and the row fails
                // for the blank key alone. In the other order it would only repeat the case of an
                // edited key.
                c.verifiedHash = IntegrationGateway::computePaystackHash(c);
            } else if (edit == "edited")
                c.secretKey += "x";
            else if (edit == "upper hash")
                c.verifiedHash = c.verifiedHash.toUpper();
            else if (edit == "flag")
                c.verified = false;
            QCOMPARE(f.gateway->isPaystackVerified(c), verified);
            // Built without a store, so the same answer here shows that the verdict rests on the
            // record passed in.
            IntegrationGateway noStore(nullptr, nullptr); // reads nothing but its argument
            QCOMPARE(noStore.isPaystackVerified(c), verified);
            return;
        }
        DarajaMpesaConfig c = checkedDaraja();
        // The fingerprint is left alone in this branch and the next. Switching off keeps the
        // record verified, while moving to the sandbox does not, so a check made for production is
        // not carried over.
        if (edit == "enabled")
            c.enabled = false;
        else if (edit == "sandbox")
            c.isSandbox = true;
        else if (edit == "blank") {
            c.shortcode = " ";
            // As with Paystack, the fingerprint is renewed so that the blank shortcode is the only
            // reason to refuse.
            c.verifiedHash = IntegrationGateway::computeDarajaHash(c);
        }
        QCOMPARE(f.gateway->isDarajaVerified(c), verified);
    }

    void managedRouteNeedsACloudSignIn_data()
    {
        QTest::addColumn<QString>("stored"); // mpesa_managed_verified
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("verified");
        QTest::newRow("verified, signed in") << "true" << "cloud-bearer-abc" << true;
        QTest::newRow("verified, signed out") << "true" << "" << false;
        // A token of blanks counts as signed out.
        QTest::newRow("verified, blank token") << "true" << "   " << false;
        // A local sign-in's token never reaches the cloud, so the cloud cannot collect for it.
        QTest::newRow("verified, local owner session") << "true" << "local-owner-session-42" << false;
        QTest::newRow("verified, staff session") << "true" << "staff-local-session-7" << false;
        QTest::newRow("verified, demo session") << "true" << "offline-demo-session-1" << false;
        // The stored flag has to be exactly "true"; other spellings are taken as not verified.
        QTest::newRow("capital True") << "True" << "cloud-bearer-abc" << false;
        QTest::newRow("digit one") << "1" << "cloud-bearer-abc" << false;
        QTest::newRow("not verified") << "false" << "cloud-bearer-abc" << false;
    }
    void managedRouteNeedsACloudSignIn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, token);
        QFETCH(bool, verified);
        QVERIFY(f.db().setSecret("mpesa_managed_verified", stored));
        QVERIFY(f.db().setAuthToken(token));
        QCOMPARE(f.gateway->isManagedMpesaVerified(), verified);
        // With the managed route active, the general question has to give the same answer as the
        // direct one above.
        f.gateway->setActiveMpesaProvider("zuvenika_managed");
        QCOMPARE(f.gateway->isActiveMpesaStkVerified(), verified);
    }

    void managedStateIsStoredWithItsSummary()
    {
        QVERIFY(f.db().setAuthToken("cloud-bearer-abc"));
        // The outer blanks of the summary are there to be trimmed; the middle dot has to come back
        // unchanged.
        f.gateway->setManagedMpesaVerified(true, "  Verified · Shop cloud M-Pesa gateway is active ");
        QCOMPARE(f.db().getSecret("mpesa_managed_verified"), QStringLiteral("true"));
        QCOMPARE(f.gateway->managedMpesaSummary(), QStringLiteral("Verified · Shop cloud M-Pesa gateway is active"));
        QVERIFY(f.gateway->isManagedMpesaVerified());

        // Signing out hides it; signing in again brings it back without a new check.
        QVERIFY(f.db().setAuthToken(QString()));
        QVERIFY(!f.gateway->isManagedMpesaVerified());
        QVERIFY(f.db().setAuthToken("cloud-bearer-def"));
        QVERIFY(f.gateway->isManagedMpesaVerified());

        // Clearing the state also empties the earlier summary, and the text passed along is not
        // stored.
        f.gateway->setManagedMpesaVerified(false, "ignored when not verified");
        QCOMPARE(f.db().getSecret("mpesa_managed_verified"), QStringLiteral("false"));
        QCOMPARE(f.gateway->managedMpesaSummary(), QString());
        QVERIFY(!f.gateway->isManagedMpesaVerified());
    }

    void activeRouteAnswersForItself()
    {
        IntegrationGateway& g = *f.gateway;
        QVERIFY(!g.isActiveMpesaStkVerified()); // nothing stored

        // No provider has been chosen yet, so the default, paystack, is the route that answers.
        g.savePaystackConfig(checkedPaystack());
        QVERIFY(g.isActiveMpesaStkVerified());

        // Switching the route alters no verified state; the new route answers for itself.
        g.setActiveMpesaProvider("daraja");
        // Daraja has no saved record at this point, and Paystack's check does not count for it.
        QVERIFY(!g.isActiveMpesaStkVerified());
        g.saveDarajaConfig(checkedDaraja());
        QVERIFY(g.isActiveMpesaStkVerified());
        g.setActiveMpesaProvider("paystack");
        QVERIFY(g.isActiveMpesaStkVerified());
        QVERIFY(g.loadDarajaConfig().verified);

        // An edited secret saved later drops the state for good.
        PaystackMpesaConfig edited = g.loadPaystackConfig();
        // The edited record still carries the flag and fingerprint of the old key. Saving finds
        // that they no longer fit and clears both, as the reload below shows.
        edited.secretKey = "sk_live_another0000000";
        g.savePaystackConfig(edited);
        QVERIFY(!g.isActiveMpesaStkVerified());
        // Back to the checked key as the settings page would load it: the state needs a new check.
        PaystackMpesaConfig reloaded = g.loadPaystackConfig();
        QVERIFY(!reloaded.verified && reloaded.verifiedHash.isEmpty());
        // Restoring the key alone is not enough, because the fingerprint that vouched for it was
        // dropped by the save before.
        reloaded.secretKey = checkedPaystack().secretKey;
        g.savePaystackConfig(reloaded);
        QVERIFY(!g.isActiveMpesaStkVerified());
    }

    void closedStoreKnowsNoRoute()
    {
        // Never opened, so the two setters below leave nothing behind and the getters answer with
        // their defaults. It is declared before the gateway because that holds a pointer to its
        // store and has to be destroyed first.
        TempStore closed;
        IntegrationGateway g(&closed.store(), nullptr);
        g.setActiveMpesaProvider("daraja");
        g.setManagedMpesaVerified(true, "x");
        QCOMPARE(g.activeMpesaProvider(), QStringLiteral("paystack"));
        QCOMPARE(g.activeMpesaProviderDisplayName(), QStringLiteral("Paystack M-Pesa STK"));
        QVERIFY(!g.isManagedMpesaVerified());
        QVERIFY(g.managedMpesaSummary().isEmpty());
        QVERIFY(!g.isActiveMpesaStkVerified());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayMpesaState)
#include "tst_gatewaympesastate.moc"
