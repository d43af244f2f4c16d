// A pairing key rotated in the phone pairing dialog opened over the devices page: the page's links
// and code follow at once, on every tab, and a link copied from it then opens paired in a real
// browser (headless chromium on the program's own LAN server on 127.0.0.1).
#include "DevicesPageFixture.h"
#include "HeadlessChromium.h"
#include "ModalDriver.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "dialogs/monitor/LiveMonitorDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The first button of the widget whose text, without its leading spaces, is this.
QPushButton* buttonOf(QWidget* in, const QString& text)
{
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->text().trimmed() == text)
            return b;
    return nullptr;
}

} // namespace

class TstDevicesRotation : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;
    std::unique_ptr<HeadlessChromium> browser;
    QString whyNoBrowser;

    // "Rotate QR Security Key" in the dialog, "Yes" to its question, then "Done".
    void rotateInThePairingDialog()
    {
        LiveMonitorDialog dialog(&f->whole(), nullptr, f->server.get(), &f->page());
        bool rotated = false;
        whenModalShowsWithin<LiveMonitorDialog>(&f->page(), [&rotated](LiveMonitorDialog* d) {
            whenModalShowsWithin<QMessageBox>(d, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            QPushButton* rotate = buttonOf(d, QStringLiteral("Rotate QR Security Key"));
            QVERIFY(rotate && rotate->isEnabled());
            rotate->click();
            rotated = true;
            buttonOf(d, QStringLiteral("Done"))->click();
        });
        dialog.exec();
        QVERIFY(rotated);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        browser = std::make_unique<HeadlessChromium>();
        if (!browser->start(&whyNoBrowser))
            browser.reset();
    }
    void cleanupTestCase() { browser.reset(); }
    void init()
    {
        LanSyncServer::setFirstPort(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
        EdgeEcosystemStore::issueQueueTicket(&f->store(), QStringLiteral("General"), QStringLiteral("Amina"));
        EdgeEcosystemStore::issueQueueTicket(&f->store(), QStringLiteral("General"), QStringLiteral("Baraka"));
    }
    void cleanup()
    {
        f.reset();
        LanSyncServer::setFirstPort(std::nullopt);
    }

    // The queue TV's "Copy" and the phone capture tab's "Copy Link", each pressed after the key was
    // rotated over the page (and after going from tab to tab): the link copied carries the new
    // key, the page shows it (and draws the code again) without "Refresh All", and the browser
    // given the link is let in at once, never refused.
    void aLinkCopiedAfterARotationOpensPaired_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode"); // the link's page
        QTest::addColumn<QString>("paired");
        QTest::newRow("queue TV") << 3 << "Copy" << "queue"
                                  << "document.getElementById('waitPill') !== null && document.body.dataset.polls > 0 "
                                     "&& document.getElementById('waitPill').textContent === '2 Waiting'";
        QTest::newRow("phone capture") << 0 << "Copy Link" << "companion" << "!!document.getElementById('send')";
    }
    void aLinkCopiedAfterARotationOpensPaired()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, mode);
        QFETCH(QString, paired);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        f->page().show(); // with its own server, started here as the host switch would
        QVERIFY(f->server->start(LanSyncServer::firstPort()));
        const quint16 port = f->server->port();
        QVERIFY(QTest::qWaitForWindowExposed(&f->page()));
        const QString oldKey = f->store().monitorPairingToken();
        const auto fresh = [&] {
            return mode == "companion" ? LanSyncServer::buildCompanionUrl(&f->store(), port)
                                       : LanSyncServer::buildDisplayUrl(&f->store(), mode, port);
        };
        QLineEdit* field = mode == "companion" ? f->a().companionLink() : f->a().linkField(0);
        QCOMPARE(field->text(), fresh());
        const qint64 codeBefore = f->a().pairingQr()->pixmap().cacheKey();

        rotateInThePairingDialog();
        const QString newKey = f->store().monitorPairingToken();
        QVERIFY(newKey != oldKey);
        // The page follows at once: its link fields and its code.
        QCOMPARE(field->text(), fresh());
        QVERIFY(f->a().pairingQr()->pixmap().cacheKey() != codeBefore);
        // From tab to tab, then the copy.
        f->a().bar()->setCurrentIndex(tab == 0 ? 3 : 0);
        f->a().bar()->setCurrentIndex(tab);
        QPushButton* copy = buttonOf(f->a().stack()->widget(tab), button);
        QVERIFY(copy);
        QGuiApplication::clipboard()->clear();
        copy->click();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, fresh());
        QVERIFY(copied.endsWith("#key=" + QString::fromLatin1(QUrl::toPercentEncoding(newKey))));
        if (!qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT"))
            for (const QSize& size : {QSize(1280, 860), QSize(1366, 768)}) {
                f->page().resize(size);
                QTest::qWait(300);
                QCOMPARE(firstCutControl(&f->page()), QString());
                QVERIFY(saveShotIfAsked(grabAsShown(&f->page()),
                                        QStringLiteral("devices-rotated-%1-%2x%3.png")
                                            .arg(mode)
                                            .arg(size.width())
                                            .arg(size.height())));
            }

        QVERIFY(browser->open(copied, mode == "companion" ? QSize(390, 844) : QSize(1920, 1080), mode == "companion"));
        QVERIFY2(browser->waitFor(paired), qPrintable(browser->eval("document.body.textContent").toString().left(300)));
        QCOMPARE(browser->eval("document.body.dataset.unpaired || ''").toString(), QString());
        QCOMPARE(browser->eval("document.body.dataset.refused || '0'").toString(), QStringLiteral("0"));
        QVERIFY(!browser->eval("document.body.textContent").toString().contains("Pairing Key Required")
                || browser->eval("getComputedStyle(document.getElementById('lanUnpaired')).display").toString()
                       == "none");
    }
};

ZUVENIKA_TEST_MAIN(TstDevicesRotation)
#include "tst_devicesrotation.moc"
