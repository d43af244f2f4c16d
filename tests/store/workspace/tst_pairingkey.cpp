// The pairing key for paired devices: its form, kept until rotated (also across a reopen), stored
// values of any other form replaced, one key per tenant, and failures to store it reported.
#include "TestRegistry.h"
#include "TempStore.h"

#include "store/settings/TenantConfig.h"

#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

bool wellFormed(const QString& token)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{48}$"));
    return form.match(token).hasMatch();
}

void useTenant(VaultCore& store, const QString& tenantId)
{
    TenantConfig config = store.tenantConfig();
    config.id = tenantId;
    QVERIFY(store.saveTenantConfig(config));
    QCOMPARE(store.currentTenantId(), tenantId);
}

} // namespace

class TstPairingKey : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        useTenant(t->store(), "t1");
    }
    void cleanup() { t.reset(); }

    void firstRequestMakesAStableKey()
    {
        QString error;
        const QString token = t->store().monitorPairingToken(&error);
        QVERIFY2(wellFormed(token), qPrintable(token));
        QVERIFY(error.isEmpty());
        QCOMPARE(t->store().getSecret("monitor_pairing_token_t1"), token);
        QCOMPARE(t->store().monitorPairingToken(), token);
        QVERIFY(t->reopen());
        QCOMPARE(t->store().monitorPairingToken(), token);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        const QString good = QStringLiteral("0123456789abcdef").repeated(3);
        QTest::newRow("well formed") << good << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("31 characters") << good.left(31) << false;
        // A value of 32 or more characters is kept whatever it holds: devices paired with it
        // must not be cut off.
        QTest::newRow("32 characters") << good.left(32) << true;
        QTest::newRow("64 characters") << good + good.left(16) << true;
        QTest::newRow("upper case") << good.toUpper() << true;
        QTest::newRow("not hexadecimal") << good.left(47) + u'g' << true;
    }
    void storedValues()
    {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        QVERIFY(t->store().setSecret("monitor_pairing_token_t1", stored));
        const QString token = t->store().monitorPairingToken();
        QCOMPARE(token == stored, kept);
        if (!kept)
            QVERIFY(wellFormed(token));
        // A replacement is stored, so it stays the key from then on.
        QCOMPARE(t->store().getSecret("monitor_pairing_token_t1"), token);
        QCOMPARE(t->store().monitorPairingToken(), token);
    }

    void rotationReplacesTheKey()
    {
        const QString before = t->store().monitorPairingToken();
        QString error;
        const QString after = t->store().rotateMonitorPairingToken(&error);
        QVERIFY(error.isEmpty());
        QVERIFY(wellFormed(after));
        QVERIFY(after != before);
        QCOMPARE(t->store().monitorPairingToken(), after);
        QVERIFY(t->store().rotateMonitorPairingToken() != after);
    }

    void tenantsHaveTheirOwnKeys()
    {
        const QString first = t->store().monitorPairingToken();
        useTenant(t->store(), "t2");
        const QString second = t->store().monitorPairingToken();
        QVERIFY(wellFormed(second));
        QVERIFY(second != first);
        t->store().rotateMonitorPairingToken();
        useTenant(t->store(), "t1");
        QCOMPARE(t->store().monitorPairingToken(), first);
    }

    void closedStoreReportsThatNothingWasKept()
    {
        t->store().close();
        QString error;
        const QString token = t->store().monitorPairingToken(&error);
        QVERIFY(wellFormed(token)); // still usable for this run
        QVERIFY(!error.isEmpty());
        QVERIFY(!error.contains(token));

        // A rotation that could not be stored hands out nothing: the old key would still be in force.
        error.clear();
        QCOMPARE(t->store().rotateMonitorPairingToken(&error), QString());
        QVERIFY(!error.isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPairingKey)
#include "tst_pairingkey.moc"
