// The software-update check: version order, the offered installer, the checksum list, and the
// release check against a loopback release source (through the network gate, redirects included).
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "ScopedLoopbackOnly.h"
#include "TempStore.h"
#include "TestCertificate.h"

#include "core/AppConstants.h"
#include "services/update/SoftwareUpdateCheck.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Kept in capitals, while the matching checksum rows expect the lower-case form, so they also
// check that the digest's case is folded.
const QByteArray kDigest = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
const QString kInstaller = QStringLiteral("ZuvenikaRovez-2.0.0-Linux-x86_64.AppImage");

// This computer's kind of installer: an AppImage or a Debian package on Linux.
bool isThisPlatformsPackage(const QString& name)
{
#if defined(Q_OS_LINUX)
    // QString::endsWith heeds case here, so a name ending in .DEB would be turned down. That row
    // is compared with its exact name instead and does not come through this helper.
    return name.endsWith(QLatin1String(".AppImage")) || name.endsWith(QLatin1String(".deb"));
#else
    // Outside Linux a single kind is ruled out: a disk image on a computer that is not a Mac. On
    // Windows "x.dmg" gives false and "x.exe" true; on macOS each name passes.
    return !name.endsWith(QLatin1String(".dmg")) || QSysInfo::productType() == QLatin1String("macos");
#endif
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, but initTestCase() and
// cleanupTestCase() once. So the store and its settings carry over from row to row, while the
// server is new each time. A test may overwrite the two address settings freely, as the next
// init() writes them again.
class TstSoftwareUpdateCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // Made anew for each row, so scripted replies and request counts from one row cannot reach the
    // next.
    std::unique_ptr<LoopbackHttpServer> server;

private slots:
    // Qt Test runs none of the test functions when a check in here fails, so they may use the
    // store without testing for it.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }
    // The settings must be written after the new server is up, because they hold its address. They
    // also replace whatever the row before left in the store, such as a refused address or a blank
    // one.
    void init()
    {
        server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(server->listen());
        QVERIFY(t->store().setSecret("update_release_info_url", server->baseUrl() + "/desktop/latest.json"));
        QVERIFY(t->store().setSecret("update_download_base_url", server->baseUrl() + "/desktop/"));
    }
    void cleanup() { server.reset(); }

    // One row per case: "compare" a with b; "available" with a as the latest version; "installer"
    // for the latest version a (b: the release's own installer address); "checksum" of the file b
    // in the list.
    void versionsInstallerAndChecksums_data()
    {
        // `op` picks the branch in the test body, and each row fills all five columns, with an
        // empty value where its branch reads none. Results of every kind travel as text in
        // `expected`: a sign, true or false, a file name or a digest.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("expected");
        const QByteArray lower = kDigest.toLower();
        QTest::newRow("v2.0.0 is newer than 1.7.9") << "compare" << "v2.0.0" << "1.7.9" << QByteArray() << "1";
        QTest::newRow("equal") << "compare" << "1.7.9" << "1.7.9" << QByteArray() << "0";
        QTest::newRow("missing patch reads 0") << "compare" << "1.7" << "1.7.0" << QByteArray() << "0";
        QTest::newRow("numbers, not text") << "compare" << "1.10.0" << "1.9.9" << QByteArray() << "1";
        // The capital V is dropped just as the small one is, leaving 1.7.8 against 1.7.9.
        QTest::newRow("older") << "compare" << "1.7.8" << "V1.7.9" << QByteArray() << "-1";
        QTest::newRow("pre-release ignored") << "compare" << "2.0.0-beta.1" << "2.0.0" << QByteArray() << "0";
        QTest::newRow("build data ignored") << "compare" << "1.7.9+build.5" << "1.7.9" << QByteArray() << "0";
        // The first part does not fit a 32-bit int and counts as 0, so 0.0.0 is compared with
        // 0.0.1 and comes out older. A damaged version therefore does not pass for a huge one.
        QTest::newRow("too large reads 0") << "compare" << "99999999999.0.0" << "0.0.1" << QByteArray() << "-1";
        // The outer blanks go and "x" counts as 0, which makes this 1.0.3 against 1.0.3.
        QTest::newRow("not a number reads 0") << "compare" << " 1.x.3 " << "1.0.3" << QByteArray() << "0";
        // The middle part is " 5" with its blank. Read as 5 it would make the result 1; it must
        // count as 0, so both sides are 1.0.0.
        QTest::newRow("blank inside a part reads 0") << "compare" << "1. 5.0" << "1.0.0" << QByteArray() << "0";
        QTest::newRow("no latest version") << "available" << "" << "" << QByteArray() << "false";
        // These rows lean on the running version: 1.8.0 must be newer than it and 1.7.9-rc1 must
        // not. They hold while the program is at 1.7.9 or later but below 1.8.0, and need new
        // figures once it moves on.
        QTest::newRow("1.8.0 is an update") << "available" << "1.8.0" << "" << QByteArray() << "true";
        QTest::newRow("1.7.9-rc1 is none") << "available" << "1.7.9-rc1" << "" << QByteArray() << "false";
        QTest::newRow("older is none") << "available" << "1.7.0" << "" << QByteArray() << "false";
        // "built" is a marker, not a file name: the address is put together from the download
        // base, the version and a name that depends on the platform.
        QTest::newRow("this platform's installer") << "installer" << "2.0.0" << "" << QByteArray() << "built";
        QTest::newRow("running version while none known") << "installer" << "" << "" << QByteArray() << "built";
        // The release's own address is set aside because of its .dmg ending, and the built one
        // takes its place. The row has no platform guard, so this is expected on a Mac too.
        QTest::newRow("a disk image is not offered")
            << "installer" << "2.0.0" << "https://files.example/v2.0.0/ZuvenikaRovez-2.0.0-macOS-Universal.dmg"
            << QByteArray() << "built";
        // The address comes back exactly as given, with its %20, while the name is decoded to real
        // blanks.
        QTest::newRow("the release's own installer")
            << "installer" << "2.0.0" << "https://files.example/r/Zuvenika%20Rovez%202.0.0.AppImage" << QByteArray()
            << "Zuvenika Rovez 2.0.0.AppImage";
#if defined(Q_OS_LINUX)
        // The ending is recognised in capitals as well, and the name keeps the spelling of the
        // address.
        QTest::newRow("the release's own Debian package")
            << "installer" << "2.0.0" << "https://files.example/r/zuvenika-rovez_2.0.0_amd64.DEB" << QByteArray()
            << "zuvenika-rovez_2.0.0_amd64.DEB";
#endif
        QTest::newRow("capitals, two blanks") << "checksum" << "" << kInstaller << kDigest + "  " + kInstaller.toUtf8()
                                              << QString::fromLatin1(lower);
        // In checksum lists a star before the name marks binary mode. It is not part of the name
        // and must not spoil the match.
        QTest::newRow("binary-mode marker") << "checksum" << "" << kInstaller
                                            << kDigest + " *" + kInstaller.toUtf8() << QString::fromLatin1(lower);
        QTest::newRow("folder before the name") << "checksum" << "" << kInstaller
                                                << kDigest + "  ./dist/" + kInstaller.toUtf8() << QString::fromLatin1(lower);
        // Guards against matching by the end of the line: "Old" plus the wanted name is another
        // file, so its digest must not be handed out.
        QTest::newRow("name only ends with it") << "checksum" << "" << kInstaller
                                                << kDigest + "  Old" + kInstaller.toUtf8() << "";
        QTest::newRow("name in other case") << "checksum" << "" << kInstaller
                                            << kDigest + "  " + kInstaller.toLower().toUtf8() << QString::fromLatin1(lower);
        // The carriage return must come off the line, or the name would end in "\r" and match
        // nothing. The first line also shows that a valid digest of another file is passed over.
        QTest::newRow("Windows line ends, second line")
            << "checksum" << "" << kInstaller
            << QByteArray(64, 'a') + "  other.deb\r\n" + kDigest + "  " + kInstaller.toUtf8() + "\r\n"
            << QString::fromLatin1(lower);
        QTest::newRow("first match wins") << "checksum" << "" << kInstaller
                                          << kDigest + "  " + kInstaller.toUtf8() + "\n" + QByteArray(64, 'b') + "  "
                                                 + kInstaller.toUtf8()
                                          << QString::fromLatin1(lower);
        QTest::newRow("not listed") << "checksum" << "" << kInstaller << kDigest + "  other.AppImage" << "";
        // A usable line needs 64 digits, at least one separator and at least one character of
        // name, 66 in all. Here the "a" follows the digest directly, so there is no separator and
        // no name.
        QTest::newRow("65 characters are too short") << "checksum" << "" << "a" << kDigest + "a" << "";
        QTest::newRow("66 characters are enough") << "checksum" << "" << "a" << kDigest + " a"
                                                  << QString::fromLatin1(lower);
        QTest::newRow("digest not hexadecimal")
            << "checksum" << "" << kInstaller << QByteArray(64, 'z') + "  " + kInstaller.toUtf8() << "";
        // 63 digits and three blanks take up the same 66 places as 64 digits and two blanks. The
        // name therefore sits where it should, and the line has to be refused for the blank in the
        // digest's last place.
        QTest::newRow("digest too short")
            << "checksum" << "" << kInstaller << kDigest.left(63) + "   " + kInstaller.toUtf8() << "";
        QTest::newRow("empty list") << "checksum" << "" << kInstaller << QByteArray() << "";
        QTest::newRow("blank name") << "checksum" << "" << "  " << kDigest + "  " + kInstaller.toUtf8() << "";
    }
    void versionsInstallerAndChecksums()
    {
        QFETCH(QString, op);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QByteArray, list);
        QFETCH(QString, expected);
        SoftwareUpdateCheck check(&t->store());
        if (op == "compare") {
            QCOMPARE(QString::number(SoftwareUpdateCheck::compareSemVer(a, b)), expected);
            // Swapping the sides must turn the sign round, so each compare row checks both
            // directions: "1" expects -1 here and "0" expects 0 again.
            QCOMPARE(SoftwareUpdateCheck::compareSemVer(b, a), -expected.toInt());
        } else if (op == "available") {
            check.setReleaseInfo(a, QString());
            QCOMPARE(check.isUpdateAvailable() ? "true" : "false", expected);
        } else if (op == "installer") {
            check.setReleaseInfo(a, QString(), QString(), b);
            QString name;
            const QString url = check.platformInstallerUrl(&name);
            // With no latest version known, the built addresses use the running version, so the
            // expected ones do too.
            const QString version = a.isEmpty() ? QString::fromLatin1(AppConstants::kAppVersion) : a;
            if (expected == "built") {
                // The exact name differs between platforms, so it is checked by kind and by its
                // start, and then used to form the expected address, such as /desktop/v2.0.0/
                // followed by the name.
                QVERIFY2(isThisPlatformsPackage(name), qPrintable(name));
                QVERIFY(name.startsWith("ZuvenikaRovez-" + version + "-"));
                QCOMPARE(url, server->baseUrl() + "/desktop/v" + version + "/" + name);
            } else {
                QCOMPARE(url, b);
                QCOMPARE(name, expected);
            }
            // Checked for both kinds of installer row: no checksum address was given, so the
            // list's address is built even when the release brought its own installer.
            QCOMPARE(check.effectiveChecksumListUrl(), server->baseUrl() + "/desktop/v" + version + "/SHA256SUMS.txt");
        } else {
            QCOMPARE(SoftwareUpdateCheck::extractExpectedSha256(list, b), expected);
        }
    }

    void releaseCheck_data()
    {
        QTest::addColumn<QString>("known");   // the latest version known before the check
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message"); // the start of the completion's message
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("addressesCleared");
        // The two fields of the reply these rows vary: the tag gives the version and the name
        // gives the release notes.
        const auto release = [](const QString& tag, const QString& name) {
            return Reply::json(200, QJsonObject{{"tag_name", tag}, {"name", name}});
        };
        // The tag's v stays in the message but is dropped from the stored version, and the notes
        // lose their outer blanks.
        QTest::newRow("newer release") << "" << release("v2.0.0", " Faster checkout ") << true
                                       << "Latest release: v2.0.0" << "2.0.0" << "Faster checkout" << true;
        QTest::newRow("newer, no name keeps the notes") << "1.8.0" << release("2.1.0", "") << true
                                                        << "Latest release: v2.1.0" << "2.1.0" << "known notes" << true;
        // An older release is still a successful check. The message names what the server said,
        // while the known version, notes and addresses stay as they were.
        QTest::newRow("not newer than known") << "2.0.0" << release("v1.9.0", "Old") << true
                                              << "Latest release: v1.9.0" << "2.0.0" << "known notes" << false;
        // The empty expected message matches any start, so this row asks just for some text,
        // without fixing its wording.
        QTest::newRow("server error") << "" << Reply::raw(500, "down", "text/plain") << false << "" << "" << "" << false;
        QTest::newRow("not json") << "" << Reply::raw(200, "<html>", "text/html") << false
                                  << "The update server's reply is not release information." << "" << "" << false;
        QTest::newRow("a blank after the v") << "" << release("v 2.0.0", "") << true << "Latest release: v2.0.0"
                                             << "2.0.0" << "" << true;
        QTest::newRow("only a v") << "" << release(" v ", "x") << false
                                  << "The update server's reply names no release version." << "" << "" << false;
        QTest::newRow("no version") << "" << Reply::json(200, QJsonObject{{"name", "x"}}) << false
                                    << "The update server's reply names no release version." << "" << "" << false;
        // Valid JSON is not enough: the top level must be an object.
        QTest::newRow("a json list") << "" << Reply::jsonArray(200, QJsonArray{1}) << false
                                     << "The update server's reply is not release information." << "" << "" << false;
        Reply away = Reply::empty(302);
        away.headers.append(qMakePair(QByteArray("Location"), QByteArray("http://192.0.2.10/latest.json")));
        QTest::newRow("redirect off this computer") << "" << away << false << "Network access to 192.0.2.10 is blocked"
                                                    << "" << "" << false;
    }
    void releaseCheck()
    {
        QFETCH(QString, known);
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QString, latest);
        QFETCH(QString, notes);
        QFETCH(bool, addressesCleared);
        server->setReply("/desktop/latest.json", reply);
        SoftwareUpdateCheck check(&t->store());
        if (!known.isEmpty())
            check.setReleaseInfo(known, "known notes", "https://files.example/SUMS", "https://files.example/a.AppImage");
        // Watched from here on, after the known release was set, so the count covers the check
        // alone.
        QSignalSpy changed(&check, &SoftwareUpdateCheck::updateInfoChanged);
        int calls = 0;
        // Starts as the opposite of the expected result, so the comparison below can pass only if
        // the callback has set it.
        bool seenOk = !ok;
        QString seenMessage;
        check.refreshLatestReleaseAsync([&](bool success, const QString& text) {
            ++calls;
            seenOk = success;
            seenMessage = text;
        });
        QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 5000));
        // The wait above ends at the first call. These extra milliseconds let a second completion
        // or signal arrive and be counted.
        QTest::qWait(20);
        QCOMPARE(calls, 1);
        // One signal in each row, whether the check failed, found nothing newer or found an
        // update.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(seenOk, ok);
        QVERIFY2(seenMessage.startsWith(message) && !seenMessage.isEmpty(), qPrintable(seenMessage));
        QCOMPARE(server->requestCount("/desktop/latest.json"), 1);
        QCOMPARE(check.latestVersion(), latest);
        QCOMPARE(check.releaseNotes(), notes);
        // A newer release brings no addresses of its own: the built ones hold.
        QCOMPARE(check.checksumListUrl().isEmpty() && check.installerUrl().isEmpty(), addressesCleared || known.isEmpty());
    }

    // The gate decides before any connection: plain http is for this computer only, and in
    // loopback-only mode nothing else is reached at all. The documentation address is a literal,
    // so nothing is looked up either.
    void refusedAddressesSendNothing_data()
    {
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        // Loopback-only mode is off here, so it is the plain http rule that refuses the address.
        QTest::newRow("plain http to another host") << false << "http://192.0.2.10/latest.json"
                                                    << "Plain http is only allowed for this computer (localhost); use https.";
        QTest::newRow("another host in loopback-only mode")
            << true << "https://192.0.2.10/latest.json"
            << "Network access to 192.0.2.10 is blocked: loopback-only mode is on (ZUVENIKA_LOOPBACK_ONLY=1).";
        // The host is this computer, which leaves the scheme as the reason for the refusal.
        QTest::newRow("not a web address") << false << "ftp://127.0.0.1/latest.json"
                                           << "Only http and https addresses are supported.";
    }
    void refusedAddressesSendNothing()
    {
        QFETCH(bool, loopbackOnly);
        QFETCH(QString, url);
        QFETCH(QString, message);
        ScopedLoopbackOnly mode(loopbackOnly);
        QVERIFY(t->store().setSecret("update_release_info_url", url));
        SoftwareUpdateCheck check(&t->store());
        QString error;
        // The blocking call and the asynchronous one below must refuse with the same words.
        QVERIFY(!check.get(QUrl(url), 1000, &error));
        QCOMPARE(error, message);
        int calls = 0;
        QString seen;
        check.refreshLatestReleaseAsync([&](bool success, const QString& text) {
            // A failure adds 1 and a success 100, so a total of exactly 1 means one completion,
            // and a failed one.
            calls += success ? 100 : 1;
            seen = text;
        });
        QCOMPARE(calls, 0); // reported later, as a reply would be
        QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 2000));
        QCOMPARE(calls, 1);
        QCOMPARE(seen, message);
    }

    // A secure release source may move to another secure address, never to plain http (even on this
    // computer, where the gate itself would let plain http through).
    void secureRepliesStaySecure_data()
    {
        QTest::addColumn<bool>("toPlainHttp");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https to https") << false << true;
        QTest::newRow("https to http") << true << false;
    }
    void secureRepliesStaySecure()
    {
        QFETCH(bool, toPlainHttp);
        QFETCH(bool, ok);
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        LoopbackHttpServer secure;
        secure.useTls(certificate.certificate(), certificate.privateKey());
        QVERIFY(secure.listen());
        const Reply release = Reply::json(200, QJsonObject{{"tag_name", "v2.0.0"}});
        secure.setReply("/moved.json", release);
        // The plain server offers the same release, so following the redirect to it would succeed.
        // The refusal then cannot be mistaken for a missing page.
        server->setReply("/moved.json", release);
        Reply moved = Reply::empty(301);
        moved.headers.append(qMakePair(QByteArray("Location"),
                                       ((toPlainHttp ? server->baseUrl() : secure.baseUrl()) + "/moved.json").toUtf8()));
        secure.setReply("/latest.json", moved);
        QVERIFY(t->store().setSecret("update_release_info_url", secure.baseUrl() + "/latest.json"));
        // The certificate was made for this test, so the connection depends on this trust being in
        // force. It has to stay in scope until the waiting below is over.
        TrustOnlyCertificate trust(certificate.certificate());
        SoftwareUpdateCheck check(&t->store());
        int calls = 0;
        QString seen;
        check.refreshLatestReleaseAsync([&](bool success, const QString& text) {
            // Adds 1 for the expected outcome and 100 for the other, so the check for 1 covers
            // both the result and a single call.
            calls += success == ok ? 1 : 100;
            seen = text;
        });
        QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 10000));
        QVERIFY2(calls == 1, qPrintable(seen));
        // Zero requests of any path: the redirect is refused before the plain server is contacted,
        // not after its reply has come.
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(secure.requestCount("/moved.json"), ok ? 1 : 0);
        if (!ok)
            QCOMPARE(seen, QStringLiteral("The server redirected a secure download to an insecure address."));
        QCOMPARE(check.latestVersion(), ok ? QStringLiteral("2.0.0") : QString());
    }

    // An empty setting and one holding a blank both count as not set, and a check made without a
    // store gives the same default address.
    void settingsFallBackToTheBuildDefaults()
    {
        QVERIFY(t->store().setSecret("update_release_info_url", ""));
        QVERIFY(t->store().setSecret("update_download_base_url", " "));
        SoftwareUpdateCheck check(&t->store());
        QVERIFY(check.releaseInfoUrl().startsWith("https://"));
        QVERIFY(check.downloadBaseUrl().startsWith("https://"));
        QVERIFY(check.releasePageUrl().startsWith("https://"));
        QVERIFY(!check.updateServerHost().isEmpty());
        SoftwareUpdateCheck storeless(nullptr);
        QCOMPARE(storeless.releaseInfoUrl(), check.releaseInfoUrl());
    }

    void previewReleaseIsTrimmed()
    {
        SoftwareUpdateCheck check(&t->store());
        QSignalSpy changed(&check, &SoftwareUpdateCheck::updateInfoChanged);
        check.simulateSoftwareUpdateForPreview("  2.0.0 ", "\tLoyalty tiers and faster checkout \n");
        // The signal is counted straight after the call, with no event loop in between, so it must
        // be sent before the call returns.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(check.latestVersion(), QStringLiteral("2.0.0"));
        QCOMPARE(check.releaseNotes(), QStringLiteral("Loyalty tiers and faster checkout"));
        QVERIFY(check.isUpdateAvailable());
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its generated moc code has to be included
// after it, or the program would not link.
ZUVENIKA_TEST_GUILESS_MAIN(TstSoftwareUpdateCheck)
#include "tst_softwareupdatecheck.moc"
