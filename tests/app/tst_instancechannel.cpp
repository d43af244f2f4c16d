// The receiving side of the single-instance channel, in process: per-user name, user-only socket,
// whole messages up to 4 KiB, only the known requests.
#include "TestRegistry.h"
#include "app/SingleInstanceChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zuvenika;

// Plays both ends of the channel inside one process: a SingleInstanceChannel listens, and either a
// raw local socket or handOver() sends to it. Signal spies count what was received and what was
// dropped. The server name is worked out once, after the temporary folder has been redirected, and
// the tests that listen use it in turn, each with its own channel object. What a request may say
// is tested apart from the transport, through isActionable().
class TstInstanceChannel : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    QString name;

private slots:
    void initTestCase()
    {
        QVERIFY(tmp.isValid());
        // Local sockets live in the temporary folder; keep this run's apart.
        qputenv("TMPDIR", tmp.path().toUtf8());
        name = SingleInstanceChannel::serverName();
    }

    // The name must carry something after the fixed prefix, and a second call must give the same
    // result, since sender and receiver each work it out for themselves.
    void nameIsPerUser()
    {
        QVERIFY(name.startsWith("com.zuvenika.rovez.desktop.ipc-"));
        QVERIFY(name.size() > QStringLiteral("com.zuvenika.rovez.desktop.ipc-").size());
        QCOMPARE(SingleInstanceChannel::serverName(), name);
    }

    void socketIsUserOnly()
    {
        SingleInstanceChannel channel;
        QVERIFY(channel.listen(name));
        const QFileInfo info(channel.fullServerName());
        QVERIFY(info.exists());
        // The mask holds all group and other bits. A socket with mode 0600 leaves 0 after the AND;
        // 0644 would leave the two read bits and fail.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QVERIFY2((info.permissions() & others) == 0, qPrintable(QString::number(int(info.permissions()), 16)));
    }

    // Nothing listens under the changed name, so handOver() must return false instead of reporting
    // a delivery.
    void noInstanceMeansNoHandOver()
    {
        QVERIFY(!SingleInstanceChannel::handOver(name + "-nobody", "--pos"));
    }

    void messageInPiecesArrivesWhole()
    {
        SingleInstanceChannel channel;
        QVERIFY(channel.listen(name));
        QSignalSpy received(&channel, &SingleInstanceChannel::messageReceived);
        QLocalSocket client;
        client.connectToServer(name, QIODevice::WriteOnly);
        QVERIFY(client.waitForConnected(1000));
        client.write("zuvenika://");
        client.flush();
        // Gives the channel time to read the first piece. The message is complete only when the
        // sender disconnects, so nothing may be reported yet.
        QTest::qWait(80);
        QCOMPARE(received.count(), 0);
        client.write("pos/checkout");
        client.flush();
        client.disconnectFromServer();
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("zuvenika://pos/checkout"));
    }

    void handOverDelivers_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("verb") << "--new-invoice" << true;
        QTest::newRow("utf-8") << QString::fromUtf8("C:/Hifadhi/Duka ñ.bkp") << true;
        // An 'x' is one byte in UTF-8, so these two rows lie exactly on the limit of 4096 bytes
        // and one byte past it.
        QTest::newRow("at the limit") << QString(4096, 'x') << true;
        QTest::newRow("over the limit") << QString(4097, 'x') << false;
    }
    void handOverDelivers()
    {
        QFETCH(QString, message);
        QFETCH(bool, delivered);
        SingleInstanceChannel channel;
        QVERIFY(channel.listen(name));
        QSignalSpy received(&channel, &SingleInstanceChannel::messageReceived);
        QSignalSpy dropped(&channel, &SingleInstanceChannel::messageDropped);
        // The sender blocks this thread; run it from the event loop so the server can read.
        bool connected = false;
        QTimer::singleShot(0, [&] { connected = SingleInstanceChannel::handOver(name, message); });
        // Waiting for the sum ends the wait on either outcome, so the oversized row does not have
        // to run into a timeout. This wait also runs the event loop in which the timer above
        // fires.
        QTRY_COMPARE(received.count() + dropped.count(), 1);
        // True is expected for the oversized message too: the result says that an instance was
        // reached, not that it accepted the text.
        QVERIFY(connected);
        if (delivered)
            QCOMPARE(received.at(0).at(0).toString(), message);
        else
            QCOMPARE(received.count(), 0);
    }

    // The client sends a valid request but never disconnects, so the message is never finished.
    // The channel has to give up by itself within the 6 seconds allowed here, and must not report
    // the part it has read.
    void silentSenderIsDropped()
    {
        SingleInstanceChannel channel;
        QVERIFY(channel.listen(name));
        QSignalSpy received(&channel, &SingleInstanceChannel::messageReceived);
        QSignalSpy dropped(&channel, &SingleInstanceChannel::messageDropped);
        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(1000));
        client.write("--pos");
        client.flush();
        QTRY_COMPARE_WITH_TIMEOUT(dropped.count(), 1, 6000);
        QCOMPARE(received.count(), 0);
    }

    void onlyKnownRequests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("actionable");
        QTest::newRow("raise") << "--raise" << true;
        QTest::newRow("pos") << "--pos" << true;
        QTest::newRow("pos trimmed") << "  --pos " << true;
        QTest::newRow("invoice") << "--new-invoice" << true;
        QTest::newRow("sync") << "--sync" << true;
        QTest::newRow("pos link") << "zuvenika://pos?tab=cart" << true;
        QTest::newRow("sync link") << "zuvenika://sync" << true;
        QTest::newRow("other link") << "zuvenika://settings" << false;
        QTest::newRow("other scheme") << "https://example.invalid/pos" << false;
        QTest::newRow("upper-case verb") << "--POS" << false;
        QTest::newRow("unknown switch") << "--setup-wizard" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing backup") << "/nowhere/shop.bkp" << false;
        // Texts starting with "@" stand for paths that the test creates in its own temporary
        // folder before asking.
        QTest::newRow("folder named .bkp") << "@dir" << false;
        QTest::newRow("backup") << "@file" << true;
        QTest::newRow("not a backup") << "@txt" << false;
    }
    void onlyKnownRequests()
    {
        QFETCH(QString, text);
        QFETCH(bool, actionable);
        if (text == "@dir") {
            text = tmp.path() + "/folder.bkp";
            QDir().mkpath(text);
        } else if (text == "@file" || text == "@txt") {
            // The backup has an upper-case suffix and no content, so the row passes only if the
            // suffix is matched without regard to case and an empty file is accepted.
            text = tmp.path() + (text == "@file" ? "/Shop.BKP" : "/shop.txt");
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(SingleInstanceChannel::isActionable(text), actionable);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstInstanceChannel)
#include "tst_instancechannel.moc"
