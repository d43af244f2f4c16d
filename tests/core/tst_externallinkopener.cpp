// Handing links to the desktop: which kinds open, what the network gate keeps closed, and the
// reason given when a link does not open.
#include "TestRegistry.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"

#include "core/ExternalLinkOpener.h"

#include <QTest>
#include <QUrl>

using namespace zuvenika;
using namespace zuvenika::test;

// Each row sets the network gate, puts a recording handler in place of the desktop and calls
// ExternalLinkOpener::open. The outcome is read in three places that must agree: the returned
// bool, the links the handler received and the reason text. A link that opens reaches the handler
// once and leaves the reason alone; a refused one reaches no handler and says why.
class TstExternalLinkOpener : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyWhatTheGateAllows_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("reasonHas"); // words the refusal must hold

        // A refusal by the gate must name the mode and the setting that switches it on, so that a
        // user can tell it from a broken link; the rows add the host, address or number concerned.
        const QStringList gateOn{"loopback-only", "ZUVENIKA_LOOPBACK_ONLY=1"};
        QTest::newRow("web page") << "https://maker.example/zuvenika" << false << true << QStringList();
        QTest::newRow("web page, loopback-only")
            << "https://maker.example/zuvenika" << true << false << (gateOn + QStringList{"maker.example"});
        QTest::newRow("click-to-chat page, loopback-only")
            << "https://wa.me/254700000000?text=Hello" << true << false << (gateOn + QStringList{"wa.me"});
        QTest::newRow("page on this computer, loopback-only") << "http://127.0.0.1:8080/help" << true << true << QStringList();
        // Refused with the gate off, so this rule stands apart from the loopback one and gives its
        // own reason.
        QTest::newRow("plain http elsewhere") << "http://maker.example/" << false << false << QStringList{"Plain http"};
        QTest::newRow("e-mail") << "mailto:support@maker.example?subject=Help" << false << true << QStringList();
        QTest::newRow("e-mail, loopback-only")
            << "mailto:support@maker.example?subject=Help" << true << false
            << (gateOn + QStringList{"mail program", "support@maker.example"});
        QTest::newRow("phone") << "tel:+254700000000" << false << true << QStringList();
        QTest::newRow("phone, loopback-only")
            << "tel:+254700000000" << true << false << (gateOn + QStringList{"phone program", "+254700000000"});
        // The scheme is an allowed one but nothing follows it, so the reason speaks of the address
        // and not of the kind of link.
        QTest::newRow("e-mail without an address") << "mailto:" << false << false << QStringList{"not a valid address"};
        QTest::newRow("local file") << "file:///etc/passwd" << false << false << QStringList{"Only web, e-mail and phone"};
        QTest::newRow("script") << "javascript:alert(1)" << false << false << QStringList{"Only web, e-mail and phone"};
        QTest::newRow("other program's scheme") << "zuvenika://open?x=1" << false << false
                                                << QStringList{"Only web, e-mail and phone"};
        QTest::newRow("relative address") << "terms.html" << false << false << QStringList{"not a valid address"};
        QTest::newRow("empty") << "" << false << false << QStringList{"not a valid address"};
    }
    void opensOnlyWhatTheGateAllows()
    {
        QFETCH(QString, link);
        QFETCH(bool, loopbackOnly);
        QFETCH(bool, opens);
        QFETCH(QStringList, reasonHas);
        ScopedLoopbackOnly mode(loopbackOnly);
        // Every scheme of the table is caught, so a link let through by mistake shows up here.
        RecordingUrlHandler desktop({"http", "https", "mailto", "tel", "file", "javascript", "zuvenika"});
        const QUrl url(link);

        // A marker text: if it is still there after a link has opened, open() wrote nothing to the
        // reason on success.
        QString reason = QStringLiteral("untouched");
        QCOMPARE(ExternalLinkOpener::open(url, &reason), opens);
        if (opens) {
            QCOMPARE(desktop.urls(), QList<QUrl>{url});
            QCOMPARE(reason, QStringLiteral("untouched"));
            return;
        }
        // The message uses value(0), which gives an empty QUrl when the list is empty, where
        // first() would need an element.
        QVERIFY2(desktop.urls().isEmpty(), qPrintable(desktop.urls().value(0).toString()));
        for (const QString& word : reasonHas)
            QVERIFY2(reason.contains(word), qPrintable(reason));
        QVERIFY(!ExternalLinkOpener::open(url)); // no reason asked for: still refused
    }

    void desktopWithoutAProgramIsReported()
    {
        ScopedLoopbackOnly mode(false);
        // The gate is off and tel: is an allowed kind, so the call gets past both rules and fails
        // at the last step, the hand-over to the desktop. That failure must come back as false
        // with a reason, and the reason shows the number without its scheme.
        RecordingUrlHandler desktop({"mailto"}); // nothing answers for tel:
        QString reason;
        QVERIFY(!ExternalLinkOpener::open(QUrl("tel:+254700000000"), &reason));
        QCOMPARE(reason, QStringLiteral("No program on this computer opened +254700000000."));
        QVERIFY(desktop.urls().isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstExternalLinkOpener)
#include "tst_externallinkopener.moc"
