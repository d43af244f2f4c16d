// The shop reset: for the owner only, confirmed by the typed word and the owner's password, the
// cloud's copy first (only with a cloud session), this computer's only after the cloud took it.
#include "TestRegistry.h"
#include "FaultVfs.h"
#include "SettingsFixture.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "RecordBuilders.h"

#include "dialogs/ResetShopDialog.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test builds its own SettingsFixture and loopback server, seeds the store, calls
// runShopReset directly and judges the outcome by the toasts, the server's request count, the
// remaining records and the shopResetCompleted signal. FaultVfs is shared between the tests, so a
// fault armed in one must be disarmed before the next.
class TstSettingsReset : public QObject
{
    Q_OBJECT

private slots:
    // Wraps the store's disk for the fault test; disarmed it only counts.
    void initTestCase() { FaultVfs::install(); }
    // Disarms first: a check that fails between arm and disarm returns from its test early and
    // leaves the fault armed, and the wrapper should not be removed in that state.
    void cleanupTestCase()
    {
        FaultVfs::disarm();
        FaultVfs::uninstall();
    }

    // The first five rows each spoil one condition of an otherwise valid full reset, so a failing
    // row points at a single check. The inputs of the last two differ only in scope.
    void resetTable_data()
    {
        QTest::addColumn<QString>("who");      // "owner" or "manager"
        QTest::addColumn<QString>("token");    // the session token
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("cloudStatus");  // the cloud's reply to the reset
        QTest::addColumn<QString>("scope");
        QTest::addColumn<int>("requests");     // reset requests the cloud received
        QTest::addColumn<bool>("itemsLeft");
        QTest::addColumn<bool>("salesLeft");
        QTest::addColumn<QString>("toast");
        const QString cloud = QStringLiteral("cloud-session-token-1");
        QTest::newRow("manager") << "manager" << cloud << "RESET" << "owner-pass" << 200 << "full" << 0 << true << true
                                 << "Owner Only";
        QTest::newRow("wrong word") << "owner" << cloud << "reset please" << "owner-pass" << 200 << "full" << 0 << true
                                    << true << "Nothing was reset";
        QTest::newRow("wrong password") << "owner" << cloud << "RESET" << "guess" << 200 << "full" << 0 << true << true
                                        << "Nothing was reset";
        QTest::newRow("local session") << "owner" << "local-owner-session-9" << "RESET" << "owner-pass" << 200 << "full"
                                       << 0 << true << true << "Cloud sign-in needed";
        // Word and password are right here, so one request goes out, yet both records stay:
        // nothing local may be deleted on a reply of 403.
        QTest::newRow("cloud refuses") << "owner" << cloud << "RESET" << "owner-pass" << 403 << "full" << 1 << true << true
                                       << "Reset refused";
        QTest::newRow("transactions only") << "owner" << cloud << "RESET" << "owner-pass" << 200 << "transactions_only"
                                           << 1 << true << false << "Shop Reset Complete";
        QTest::newRow("full") << "owner" << cloud << "RESET" << "owner-pass" << 200 << "full" << 1 << false << false
                              << "Shop Reset Complete";
    }
    void resetTable()
    {
        QFETCH(QString, who);
        QFETCH(QString, token);
        QFETCH(QString, word);
        QFETCH(QString, password);
        QFETCH(int, cloudStatus);
        QFETCH(QString, scope);
        QFETCH(int, requests);
        QFETCH(bool, itemsLeft);
        QFETCH(bool, salesLeft);
        QFETCH(QString, toast);
        SettingsFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer cloud;
        cloud.setReply("/tenant/reset", LoopbackHttpServer::Reply::json(cloudStatus, QJsonObject{{"ok", cloudStatus == 200}}));
        QVERIFY(cloud.listen());
        f.api->setBaseUrl(cloud.baseUrl());
        QVERIFY(f.store().setAuthToken(token));
        QVERIFY(f.store().setSecret("local_owner_pass_hash", CryptoVault::hashPin("owner-pass")));
        // One item and one sale are enough: itemsLeft and salesLeft each turn on whether a single
        // record is still there.
        QVERIFY(f.store().upsertInventoryItem(makeItem(SettingsFixture::kTenant, QString(), "Sugar 1kg", 10, 150, 100), false));
        FinancialDocument sale;
        sale.id = VaultCore::newUuid();
        sale.tenant_id = SettingsFixture::kTenant;
        sale.doc_type = "receipt";
        sale.doc_number = "RCP-0001";
        sale.status = "paid";
        sale.grand_total = 150;
        QVERIFY(f.store().saveDocument(sale, false));
        if (who == QLatin1String("manager"))
            QVERIFY(f.operateAsRole("manager"));
        QSignalSpy done(&f.page(), &SettingsPage::shopResetCompleted);
        bool dialogShown = false;
        // Registered before the dialog is opened, because dialogShown is read as soon as the
        // opener returns. Rejecting the dialog keeps this step from starting a reset of its own.
        whenModalShows<ResetShopDialog>([&](ResetShopDialog* d) {
            dialogShown = true;
            d->reject();
        });
        f.page().openResetShopDialog();
        QCOMPARE(dialogShown, who == QLatin1String("owner"));
        // Drops any toast from the opener, so that value(0) below belongs to runShopReset.
        f.clearToasts();
        // Bypasses the dialog, so the manager row proves that the handler itself refuses and does
        // not rely on the dialog being withheld.
        f.page().runShopReset(scope, word, password);
        if (requests > 0)
            QVERIFY(cloud.waitForRequests(requests));
        QTRY_VERIFY(!f.toasts().isEmpty());
        QCOMPARE(f.toasts().value(0), toast);
        QCOMPARE(cloud.requestCount("/tenant/reset"), requests);
        if (requests > 0) {
            // lastRequest is dereferenced only where a request was expected, and the count check
            // above has already ended the test if none came.
            const QJsonObject body = QJsonDocument::fromJson(cloud.lastRequest("/tenant/reset")->body).object();
            QCOMPARE(body.value("scope").toString(), scope);
            QVERIFY(!cloud.lastRequest("/tenant/reset")->body.contains(password.toUtf8()));
        }
        QCOMPARE(!f.store().getInventoryItems(SettingsFixture::kTenant, false).isEmpty(), itemsLeft);
        QCOMPARE(!f.store().getDocuments(SettingsFixture::kTenant, QString()).isEmpty(), salesLeft);
        // Exactly one signal on the two completed rows and none on the others, the row refused by
        // the cloud included.
        QCOMPARE(done.count(), toast == QLatin1String("Shop Reset Complete") ? 1 : 0);
    }

    // The cloud took the reset but this computer's disk fails under it: the store's own text is
    // shown, nothing of the shop is gone and no completion is announced.
    void diskFaultDuringTheReset_data()
    {
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("sticky");
        QTest::newRow("first write fails") << int(FaultVfs::Write) << false;
        QTest::newRow("sync fails") << int(FaultVfs::Sync) << false;
        QTest::newRow("disk stays broken") << int(FaultVfs::Any) << true;
    }
    void diskFaultDuringTheReset()
    {
        QFETCH(int, kinds);
        QFETCH(bool, sticky);
        SettingsFixture f;
        QVERIFY(f.open());
        LoopbackHttpServer cloud;
        cloud.setReply("/tenant/reset", LoopbackHttpServer::Reply::json(200, QJsonObject{{"ok", true}}));
        QVERIFY(cloud.listen());
        f.api->setBaseUrl(cloud.baseUrl());
        QVERIFY(f.store().setAuthToken("cloud-session-token-1"));
        QVERIFY(f.store().setSecret("local_owner_pass_hash", CryptoVault::hashPin("owner-pass")));
        QVERIFY(f.store().upsertInventoryItem(makeItem(SettingsFixture::kTenant, QString(), "Sugar 1kg", 10, 150, 100), false));
        QSignalSpy done(&f.page(), &SettingsPage::shopResetCompleted);
        f.clearToasts();
        f.page().runShopReset("full", "RESET", "owner-pass");
        // Armed after the seeding, which needs a working disk, and before the waits below, where
        // the event loop lets the reply in.
        FaultVfs::arm(1, kinds, sticky); // the request is out; the store's next I/O fails
        QVERIFY(cloud.waitForRequests(1));
        QTRY_VERIFY(!f.toasts().isEmpty());
        // The flag is read before disarming and checked after it, so a failure of that check
        // leaves no armed fault behind. Without the check, the toast could come from some other
        // failure and the test would still pass.
        const bool fired = FaultVfs::fired();
        FaultVfs::disarm();
        QVERIFY(fired);
        QCOMPARE(f.toasts().value(0), QStringLiteral("Reset not completed here"));
        // The second toast entry carries the text; value(1) gives an empty string when there is
        // none, so a missing text fails too.
        QVERIFY(!f.toasts().value(1).isEmpty());
        QCOMPARE(done.count(), 0);
        QCOMPARE(f.store().getInventoryItems(SettingsFixture::kTenant, false).size(), 1);
    }
};

ZUVENIKA_TEST_MAIN(TstSettingsReset)
#include "tst_settingsreset.moc"
