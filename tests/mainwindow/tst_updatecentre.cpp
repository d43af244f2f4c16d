// The update banner and the update centre against a release source and download folder on this
// computer: the texts, release notes shown as plain text, the dismissal, the ways in, the live
// check, and the download that keeps an installer only when its SHA-256 matches, always inside
// Downloads and never opened.
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "RecordingUrlHandler.h"
#include "RefusingPort.h"
#include "ScopedLoopbackOnly.h"
#include "ShotsOut.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/SoftwareUpdaterDialog.h"
#include "pages/settings/SettingsPage.h"
#include "services/update/SoftwareUpdateCheck.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Must rank above the installed version, which the expected texts give as v1.7.9. The checksum
// path and the file names in download() and its rows spell out 2.0.0, so they have to change
// together with this value.
const QString kNewer = QStringLiteral("2.0.0");
// 13 bytes repeated 4096 times make 53248 bytes, served as the installer and compared byte for
// byte with the file that was kept.
const QByteArray kInstallerBytes = QByteArray("ZR-INSTALLER\n").repeated(4096);

// Gives 64 lower-case hex digits. The "upper" digest row relies on the lower case here, because it
// is made by upper-casing this result.
QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString lineText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Returns null when no button has that object name, and the callers use the result without a
// check, so a renamed button crashes the test rather than failing it.
QPushButton* updateButtonNamed(QWidget* dialog, const QString& objectName)
{
    return dialog->findChild<QPushButton*>(objectName);
}

// The button is found by its caption, including the two leading spaces. A changed caption gives
// nullptr, which the callers dereference.
QPushButton* checkLiveButton(QWidget* dialog)
{
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("  Check Live"))
            return b;
    return nullptr;
}

// Every file under the folder, as paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    // Hidden files are listed too, so a dot-file left by a download would be noticed. Folders are
    // not listed: an empty Downloads folder yields an empty list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, and the results are compared with fixed lists.
    out.sort();
    return out;
}

// The download has ended one way or the other.
bool downloadEnded(QWidget* dialog)
{
    const QString status = lineText(dialog, "UpdateStatusLine");
    // Both conditions are needed: the status must have left its "Step n/3" texts and the download
    // button must be usable again. Since the button is disabled as soon as a download starts, this
    // cannot be true before the work has begun.
    return !status.startsWith(QLatin1String("Step ")) && updateButtonNamed(dialog, "PrimaryBtn")->isEnabled();
}

} // namespace

// Each test row gets a new window fixture, loopback server and temporary home from init(), and
// cleanup() takes them down again. The three update addresses in the store point at that server,
// so a test steers the dialog by changing releaseReply or calling serve(), then reads the labels,
// the files under the home and the server's request count. Labels and most buttons are reached by
// object name or caption, so those strings are part of what the tests fix.
class TstUpdateCentre : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Its handler captures this and reads releaseReply, so the server must not outlive the test
    // object.
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<QTemporaryDir> home;
    // HOME and XDG_CONFIG_HOME as they were before init() redirected them. cleanup() puts them
    // back.
    QByteArray savedHome;
    QByteArray savedConfig;
    // Read by the server handler at the moment of each request, so a test may change it after
    // serve() and the next check sees the new reply. The lists and the installer are copied into
    // the handler instead, and changing those takes another serve() call.
    Reply releaseReply;

    // Valid only between init() and cleanup(), while home exists.
    QString downloads() const { return home->filePath("Downloads"); }

    // Serves the release information, the checksum lists (by path) and any installer.
    void serve(const QMap<QString, Reply>& lists, const Reply& installer)
    {
        // The order of the branches decides the reply: release information first, then a list with
        // exactly this path, then 404 for other .txt paths, and the installer for whatever is
        // left. Any installer path therefore works without being registered.
        server->setHandler([this, lists, installer](const LoopbackHttpServer::Request& r) {
            if (r.path == QLatin1String("/desktop/latest.json"))
                return releaseReply;
            if (lists.contains(r.path))
                return lists.value(r.path);
            // Without this branch a request for a missing checksum list would be answered with the
            // installer's bytes, and the "no list" case could not be played.
            if (r.path.endsWith(QLatin1String(".txt")))
                return Reply::raw(404, "no such list", "text/plain");
            return installer;
        });
    }

private slots:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        server = std::make_unique<LoopbackHttpServer>();
        // Has to succeed before baseUrl() is used below, since the addresses in the store are
        // built from it.
        QVERIFY(server->listen());
        releaseReply = Reply::json(200, QJsonObject{{"tag_name", "v1.7.9"}, {"name", "Current"}});
        // The starting state offers no checksum list and no installer. Tests that download replace
        // it with their own serve() call.
        serve({}, Reply::raw(404, "gone", "text/plain"));
        // The addresses go into the store before a test builds its window or SoftwareUpdateCheck
        // on it.
        QVERIFY(f->store().setSecret("update_release_info_url", server->baseUrl() + "/desktop/latest.json"));
        QVERIFY(f->store().setSecret("update_download_base_url", server->baseUrl() + "/desktop"));
        QVERIFY(f->store().setSecret("update_release_page_url", server->baseUrl() + "/releases"));
        // The user's Downloads folder is the one of a home made for this test.
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home->path().toUtf8());
        // On Linux, Qt's standard paths read user-dirs.dirs from the config folder, and that file
        // can name a Downloads folder elsewhere. Moving HOME alone would leave the real user's
        // file in charge.
        qputenv("XDG_CONFIG_HOME", home->filePath(".config").toUtf8());
        // Stops the test here if the redirection did not take, before a download could write into
        // the real Downloads folder.
        QCOMPARE(SoftwareUpdaterDialog::downloadFolder(), downloads());
    }
    void cleanup()
    {
        // The environment is restored before home is reset, because resetting the QTemporaryDir
        // deletes the folder that HOME points to.
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        home.reset();
        server.reset();
        f.reset();
    }

    // Versions are compared with the installed v1.7.9. The rows cover a newer release with and
    // without notes, notes containing markup, three spellings that count as the same version, and
    // no release at all.
    void bannerAndCentreTexts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("banner");      // empty: hidden
        QTest::addColumn<QString>("versionLine");
        // Empty means that the button is hidden. The doubled ampersand is Qt's way of showing a
        // single & on a button, and text() returns it doubled.
        QTest::addColumn<QString>("downloadText");
        const QString upToDate = QStringLiteral("✓ Zuvenika Rovez is Up to Date (v1.7.9)");
        QTest::newRow("newer, with notes")
            << "1.8.0" << "Faster checkout"
            << "Software Update Available: Zuvenika Rovez v1.8.0 (Installed: v1.7.9)  ·  Faster checkout"
            << "Update Available: Zuvenika Rovez v1.8.0  (Installed: v1.7.9)" << "  Download && Install v1.8.0";
        QTest::newRow("newer, no notes")
            << "1.8.0" << ""
            << "Software Update Available: Zuvenika Rovez v1.8.0 (Installed: v1.7.9)  ·  New features, performance & "
               "security improvements ready to install."
            << "Update Available: Zuvenika Rovez v1.8.0  (Installed: v1.7.9)" << "  Download && Install v1.8.0";
        // The expected banner holds the tags and the & exactly as they were given. If a label
        // treated the notes as rich text, a release could put formatting and links into the
        // window.
        QTest::newRow("notes are shown as written")
            << "2.0.0" << "<b>Loyalty</b> & <a href=\"https://x.example\">tiers</a>"
            << "Software Update Available: Zuvenika Rovez v2.0.0 (Installed: v1.7.9)  ·  <b>Loyalty</b> & <a "
               "href=\"https://x.example\">tiers</a>"
            << "Update Available: Zuvenika Rovez v2.0.0  (Installed: v1.7.9)" << "  Download && Install v2.0.0";
        // A leading v, a pre-release suffix and build data do not make a release newer: v1.7.9,
        // 1.7.9-rc.2 and 1.7.9+build.5 all give the up-to-date line, no banner and the re-download
        // caption.
        QTest::newRow("same, with a v") << "v1.7.9" << "x" << "" << upToDate << "  Re-Download Verified Installer";
        QTest::newRow("same, pre-release") << "1.7.9-rc.2" << "x" << "" << upToDate << "  Re-Download Verified Installer";
        QTest::newRow("same, build data") << "1.7.9+build.5" << "x" << "" << upToDate << "  Re-Download Verified Installer";
        // An empty version means that no release is known. It must not read as up to date, so the
        // centre says that it could not check and hides the download button.
        QTest::newRow("none known") << "" << "" << "" << "Could not check for updates (v1.7.9 installed)" << "";
    }
    void bannerAndCentreTexts()
    {
        QFETCH(QString, version);
        QFETCH(QString, notes);
        QFETCH(QString, banner);
        QFETCH(QString, versionLine);
        QFETCH(QString, downloadText);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // Sets the release directly, without the network. The test does not wait on the event loop
        // afterwards, so the reply to the window's own check at start does not get a turn to
        // replace it.
        a.updateCheck()->setReleaseInfo(version, notes);
        // The window is never shown here, so isVisible() would be false in every row.
        // isVisibleTo() tells whether the banner would appear once the window does.
        QCOMPARE(a.updateBanner()->isVisibleTo(&w), !banner.isEmpty());
        if (!banner.isEmpty()) {
            QCOMPARE(a.updateBannerLabel()->text(), banner);
            QCOMPARE(a.updateBannerLabel()->textFormat(), Qt::PlainText);
        }
        // Declared after its parent window so that it is destroyed first. In the other order the
        // window would try to delete a dialog that lives on the stack.
        SoftwareUpdaterDialog dialog(a.updateCheck(), &w);
        QCOMPARE(lineText(&dialog, "UpdateVersionLine"), versionLine);
        QCOMPARE(updateButtonNamed(&dialog, "PrimaryBtn")->isVisibleTo(&dialog), !downloadText.isEmpty());
        if (!downloadText.isEmpty())
            QCOMPARE(updateButtonNamed(&dialog, "PrimaryBtn")->text(), downloadText);
        // With empty notes the centre falls back to a fixed feature list, which differs from the
        // fallback sentence in the banner.
        const QString included = notes.isEmpty() ? QStringLiteral("Includes Wholesale Tiers, Loyalty & Deni Statements, "
                                                                  "POS Counter Power Pack, Barcode Label Studio, Guided "
                                                                  "Stock-Take, and Hospitality Tables/Rooms/KOT Mode.")
                                                 : notes;
        QCOMPARE(lineText(&dialog, "UpdateNotesLine"), "What's Included: " + included);
        // Checks each label that repeats the notes, whatever its name, so a label added later is
        // covered too. Empty notes are left out because every string contains the empty string,
        // and the loop would then judge all labels.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().contains(notes) && !notes.isEmpty())
                QCOMPARE(label->textFormat(), Qt::PlainText);
        QString name;
        a.updateCheck()->platformInstallerUrl(&name);
        QVERIFY2(name.endsWith(".AppImage") || name.endsWith(".deb"), qPrintable(name));
        // The integrity wording belongs to a known release only. With an empty version the line
        // ends after the package name.
        QCOMPARE(lineText(&dialog, "UpdatePackageLine"),
                 "Platform Package: " + name + (version.isEmpty() ? "" : "  ·  SHA-256 Integrity Verified"));
        QCOMPARE(dialog.findChild<QLabel*>("Caption")->text(),
                 QStringLiteral("Official SHA-256 Cryptographically Verified Updates via 127.0.0.1"));
    }

    // A dismissal holds for the life of one MainWindow. Neither a newer release, 1.9.0 after
    // 1.8.0, nor applyPermissions() brings the banner back, while a second window on the same
    // store shows it again. The dismissal is therefore not kept in the store.
    void dismissalLastsForTheWindow()
    {
        {
            MainWindow w(&f->whole(), nullptr, nullptr);
            MainWindowTestAccess a(w);
            a.updateCheck()->setReleaseInfo("1.8.0", "Faster checkout");
            QVERIFY(a.updateBanner()->isVisibleTo(&w));
            QPushButton* dismiss = nullptr;
            // The dismiss button is picked out by its tooltip, and a changed tooltip stops the
            // test at the check below.
            for (auto* b : a.updateBanner()->findChildren<QPushButton*>())
                if (b->toolTip() == QLatin1String("Dismiss update notification for this session"))
                    dismiss = b;
            QVERIFY(dismiss);
            dismiss->click();
            QVERIFY(!a.updateBanner()->isVisibleTo(&w));
            a.updateCheck()->setReleaseInfo("1.9.0", "Even faster");
            w.applyPermissions();
            QVERIFY(!a.updateBanner()->isVisibleTo(&w));
        }
        MainWindow next(&f->whole(), nullptr, nullptr); // after a log-out: a window of its own
        MainWindowTestAccess b(next);
        b.updateCheck()->setReleaseInfo("1.9.0", "Even faster");
        QVERIFY(b.updateBanner()->isVisibleTo(&next));
    }

    // From the banner the release is known, so nothing is asked; the other ways in check at once.
    void waysIntoTheCentre_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("checks");
        QTest::newRow("banner button") << "banner" << false;
        QTest::newRow("settings page") << "settings" << true;
        QTest::newRow("about card") << "about" << true;
    }
    void waysIntoTheCentre()
    {
        QFETCH(QString, way);
        QFETCH(bool, checks);
        releaseReply = Reply::json(200, QJsonObject{{"tag_name", "v2.0.0"}, {"name", "Loyalty tiers"}});
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // This wait also makes sure that the start-up request has been made and answered before
        // the count is cleared. Otherwise that request could be counted as one caused by the way
        // in.
        QTRY_VERIFY(a.updateBanner()->isVisibleTo(&w)); // the window's own check at start
        server->clearRequests();
        QString seenStatus;
        bool ran = false;
        // Registered before the centre is opened, because a modal dialog can hold up the code that
        // opens it. The callback looks at the dialog from inside and rejects it, which lets that
        // code go on.
        whenModalShows<SoftwareUpdaterDialog>([&](SoftwareUpdaterDialog* dialog) {
            ran = true;
            // Gives a check started on opening the time to reach the local server and come back,
            // so the status is read after the reply. For the banner it gives an unwanted request
            // the time to show up.
            QTest::qWait(400);
            seenStatus = lineText(dialog, "UpdateStatusLine");
            dialog->reject();
        });
        // The settings way emits the page's signal instead of clicking, so it covers the
        // connection from the page to the centre, not the button on the page.
        if (way == "banner")
            a.updateButton()->click();
        else if (way == "settings")
            emit a.settingsPage()->checkUpdatesRequested();
        else {
            QPushButton* update = nullptr;
            for (auto* b : AboutOverlay::showOn(&w, AboutOverlay::Section::AboutSupport)->findChildren<QPushButton*>())
                if (b->text() == QLatin1String("  Check for Updates"))
                    update = b;
            QVERIFY(update);
            update->click(); // the card closes; the centre opens a moment later
        }
        // The about card opens the centre after click() has returned, so the results can only be
        // read once the callback has run.
        QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
        QCOMPARE(server->requestCount("/desktop/latest.json"), checks ? 1 : 0);
        // The banner way must leave the status line empty, since no check ran. The other two ways
        // must show the outcome of exactly one request.
        QCOMPARE(seenStatus, checks ? QStringLiteral("✓ New update found! Click Download & Install below.") : QString());
    }

    // Up to date, and "verified", only after a release was read in this run; before that, or when
    // the check fails, the centre says it could not check and offers nothing to download.
    void upToDateOnlyAfterACheck_data()
    {
        QTest::addColumn<QString>("source"); // "unreachable", "blocked", "not release information", "current"
        QTest::addColumn<QString>("versionLine");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("status"); // how the status line starts after Check Live
        QTest::addColumn<bool>("checked");
        const QString notChecked = QStringLiteral("Could not check for updates (v1.7.9 installed)");
        const QString offline = QStringLiteral("Offline / Could not reach update server: ");
        QTest::newRow("update server unreachable") << "unreachable" << notChecked << "#DC2626" << offline << false;
        QTest::newRow("blocked by loopback-only mode") << "blocked" << notChecked << "#DC2626"
                                                       << offline + "Network access to downloads.zuvenika.test is blocked"
                                                       << false;
        QTest::newRow("reply is no release information") << "not release information" << notChecked << "#DC2626"
                                                         << offline + "The update server's reply is not release information."
                                                         << false;
        QTest::newRow("online, no newer release")
            << "current" << QStringLiteral("✓ Zuvenika Rovez is Up to Date (v1.7.9)") << "#1E293B"
            << "✓ Checked live with 127.0.0.1 — you are running the latest version." << true;
    }
    void upToDateOnlyAfterACheck()
    {
        QFETCH(QString, source);
        QFETCH(QString, versionLine);
        QFETCH(QString, colour);
        QFETCH(QString, status);
        QFETCH(bool, checked);
        ScopedLoopbackOnly loopbackOnly(true);
        QString infoUrl = server->baseUrl() + "/desktop/latest.json";
        if (source == "unreachable") {
            // Held bound and never listened on: no server started beside this test can take it.
            QVERIFY(RefusingPort::forTheRun());
            infoUrl = QStringLiteral("http://127.0.0.1:%1/desktop/latest.json").arg(RefusingPort::forTheRun());
        } else if (source == "blocked") {
            // The .test domain is reserved and never belongs to a real host, so the row reaches
            // nobody even if the block did not work.
            infoUrl = QStringLiteral("https://downloads.zuvenika.test/desktop/latest.json");
        } else if (source == "not release information") {
            // Status 200 with an HTML body: the request succeeds, but the content is not release
            // information. A successful answer alone must not count as a check.
            releaseReply = Reply::raw(200, "<html>Captive portal</html>", "text/html");
        }
        // Overrides the address from init() and must come before the SoftwareUpdateCheck below is
        // built. The other two addresses stay as they were.
        QVERIFY(f->store().setSecret("update_release_info_url", infoUrl));
        SoftwareUpdateCheck check(&f->store());
        SoftwareUpdaterDialog dialog(&check);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString name;
        check.platformInstallerUrl(&name);
        // Opened before any check: nothing is claimed yet.
        QCOMPARE(lineText(&dialog, "UpdateVersionLine"), QStringLiteral("Could not check for updates (v1.7.9 installed)"));
        QVERIFY(dialog.findChild<QLabel*>("UpdateVersionLine")->styleSheet().contains("#DC2626"));
        QCOMPARE(lineText(&dialog, "UpdatePackageLine"), "Platform Package: " + name);
        QCOMPARE(lineText(&dialog, "UpdateStatusLine"), QString("No release information has been received from %1 yet.")
                                                            .arg(QUrl(infoUrl).host()));
        // isVisible() can be used here because the dialog is really shown, unlike in the tests
        // that only build a window.
        QVERIFY(!updateButtonNamed(&dialog, "PrimaryBtn")->isVisible());

        dialog.pressCheckLive();
        // The Check Live button is disabled while a check runs, so its return to enabled marks the
        // end, whether the check succeeded or failed.
        QVERIFY(QTest::qWaitFor([&] { return checkLiveButton(&dialog)->isEnabled(); }, 8000));
        QCOMPARE(lineText(&dialog, "UpdateVersionLine"), versionLine);
        QVERIFY(dialog.findChild<QLabel*>("UpdateVersionLine")->styleSheet().contains(colour));
        const QString seen = lineText(&dialog, "UpdateStatusLine");
        // Only the start is compared, because the unreachable row goes on with a network error
        // text that this test does not fix.
        QVERIFY2(seen.startsWith(status), qPrintable(seen));
        QCOMPARE(lineText(&dialog, "UpdatePackageLine"),
                 "Platform Package: " + name + (checked ? "  ·  SHA-256 Integrity Verified" : ""));
        QCOMPARE(updateButtonNamed(&dialog, "PrimaryBtn")->isVisible(), checked);
        // The list is built before the loop starts, so dialog.size() is the dialog's natural size
        // and not one left by an earlier resize.
        for (const QSize size : {dialog.size(), QSize(1366, 768)}) {
            dialog.resize(size);
            QTest::qWait(50);
            // An empty string means that no control is cut short. Otherwise the returned text
            // appears in the failure message.
            QCOMPARE(firstCutControl(&dialog), QString());
            QVERIFY(saveShotIfAsked(grabAsShown(&dialog), QStringLiteral("update-centre-%1-%2x%3.png")
                                                              .arg(source.replace(' ', '-'))
                                                              .arg(size.width())
                                                              .arg(size.height())));
        }
    }

    // The banner column also stands for the version line: it must start with "Update Available" in
    // exactly the rows where the banner shows.
    void checkLiveOutcomes_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("banner");
        QTest::newRow("newer release") << Reply::json(200, QJsonObject{{"tag_name", "v2.0.0"}, {"name", "Tiers"}})
                                       << "✓ New update found! Click Download & Install below." << "#059669" << true;
        QTest::newRow("running the latest")
            << Reply::json(200, QJsonObject{{"tag_name", "1.7.9"}})
            << "✓ Checked live with 127.0.0.1 — you are running the latest version." << "#059669" << false;
        QTest::newRow("server down") << Reply::raw(503, "busy", "text/plain")
                                     << "Offline / Could not reach update server: " << "#DC2626" << false;
    }
    void checkLiveOutcomes()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, status);
        QFETCH(QString, colour);
        QFETCH(bool, banner);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        // The window checks by itself when it starts. That request must have arrived, and its
        // reply of v1.7.9 been handled, before releaseReply changes. Otherwise the start-up check
        // could take the new reply and show the banner without Check Live.
        QVERIFY(server->waitForRequests(1));
        QTest::qWait(50);
        releaseReply = reply;
        SoftwareUpdaterDialog dialog(a.updateCheck(), &w);
        // The dialog is built by hand here, so the test connects it to the window itself. Without
        // this the banner would not follow the result of the check.
        connect(&dialog, &SoftwareUpdaterDialog::releaseChecked, &w, &MainWindow::refreshUpdateBanner);
        dialog.show();
        dialog.pressCheckLive();
        // Read right after the press, before the event loop runs again, so these two lines see the
        // state while the check is still under way.
        QVERIFY(!checkLiveButton(&dialog)->isEnabled());
        QCOMPARE(lineText(&dialog, "UpdateStatusLine"), QStringLiteral("Checking 127.0.0.1 for latest official release..."));
        QVERIFY(QTest::qWaitFor([&] { return checkLiveButton(&dialog)->isEnabled(); }, 5000));
        const QString seen = lineText(&dialog, "UpdateStatusLine");
        QVERIFY2(seen.startsWith(status), qPrintable(seen));
        QVERIFY(dialog.findChild<QLabel*>("UpdateStatusLine")->styleSheet().contains(colour));
        QCOMPARE(a.updateBanner()->isVisibleTo(&w), banner);
        QCOMPARE(lineText(&dialog, "UpdateVersionLine").startsWith("Update Available"), banner);
    }

    void download_data()
    {
        QTest::addColumn<QString>("installer"); // the release's own installer address (path), or empty
        QTest::addColumn<QString>("listed");    // the name the checksum list gives, or empty: no list
        QTest::addColumn<QString>("digest");    // "right", "upper", "wrong", "short" or "letters"
        QTest::addColumn<int>("installerStatus");
        QTest::addColumn<QString>("status");    // how the status line starts
        QTest::addColumn<QString>("kept");      // the file left in Downloads, or empty
        const QString platform = SoftwareUpdateCheck::platformInstallerName(kNewer);
        // The success text quotes the first 12 of the 64 hex digits, so the expected start is
        // worked out from the bytes being served.
        const QString verified = "✓ SHA-256 Verified (" + sha256Hex(kInstallerBytes).left(12) + "...) — ";
        const QString failed = QStringLiteral("SHA-256 Integrity Check Failed! Corrupted download discarded safely.");
        QTest::newRow("right digest") << "" << platform << "right" << 200 << verified << platform;
        QTest::newRow("upper-case digest") << "" << platform << "upper" << 200 << verified << platform;
        QTest::newRow("wrong digest") << "" << platform << "wrong" << 200 << failed << "";
        // A list that arrives but has no entry for this file counts as a failure, just like a
        // wrong digest. A file without a digest is not kept.
        QTest::newRow("list lacks the file") << "" << "Other.AppImage" << "right" << 200 << failed << "";
        QTest::newRow("no list") << "" << "" << "right" << 200 << failed << "";
        QTest::newRow("digest of 63 digits") << "" << platform << "short" << 200 << failed << "";
        QTest::newRow("digest not hexadecimal") << "" << platform << "letters" << 200 << failed << "";
        QTest::newRow("installer missing") << "" << platform << "right" << 404 << "Download failed: " << "";
        // Decoded, the name is ../../evil-2.0.0.AppImage, which from Downloads would lead above
        // the test's home. Only the last part may be used, so the file ends up as
        // Downloads/evil-2.0.0.AppImage.
        QTest::newRow("name climbing with ../") << "/dl/..%2F..%2Fevil-2.0.0.AppImage" << "evil-2.0.0.AppImage"
                                                << "right" << 200 << verified << "evil-2.0.0.AppImage";
        // The list names nested/zr-2.0.0.AppImage while the saved file is zr-2.0.0.AppImage: an
        // entry with a folder in front still matches the plain file name.
        QTest::newRow("name with %2F") << "/dl/nested%2Fzr-2.0.0.AppImage" << "nested/zr-2.0.0.AppImage" << "right"
                                       << 200 << verified << "zr-2.0.0.AppImage";
        // %5C is a backslash, so the name reads ..\..\zr-2.0.0.AppImage. On Linux that is one
        // legal file name, yet it must be cut at the backslashes as it is at slashes.
        QTest::newRow("name with a backslash") << "/dl/..%5C..%5Czr-2.0.0.AppImage" << "zr-2.0.0.AppImage" << "right"
                                               << 200 << verified << "zr-2.0.0.AppImage";
        // The leading dots are dropped, so ...zr-2.0.0.AppImage is saved as zr-2.0.0.AppImage and
        // stays visible in the folder.
        QTest::newRow("hidden-file name") << "/dl/...zr-2.0.0.AppImage" << "zr-2.0.0.AppImage" << "right" << 200
                                          << verified << "zr-2.0.0.AppImage";
    }
    void download()
    {
        QFETCH(QString, installer);
        QFETCH(QString, listed);
        QFETCH(QString, digest);
        QFETCH(int, installerStatus);
        QFETCH(QString, status);
        QFETCH(QString, kept);
        const QString right = sha256Hex(kInstallerBytes);
        // "wrong" is a well-formed digest of other bytes, "short" has 63 hex digits followed by a
        // space, and "letters" has the full 64 characters but ends in g. The last two show that
        // the form of the digest matters too.
        QString listedDigest = right;
        if (digest == "upper")
            listedDigest = right.toUpper();
        else if (digest == "wrong")
            listedDigest = sha256Hex("something else");
        else if (digest == "short")
            listedDigest = right.left(63) + " ";
        else if (digest == "letters")
            listedDigest = right.left(63) + "g";
        QMap<QString, Reply> lists;
        // One line in the layout sha256sum writes: the digest, two spaces and the name. It is
        // served only at the path for v2.0.0, so a request for another version's list gets the
        // 404.
        if (!listed.isEmpty())
            lists.insert("/desktop/v2.0.0/SHA256SUMS.txt",
                         Reply::raw(200, (listedDigest + "  " + listed + "\n").toUtf8(), "text/plain"));
        serve(lists, installerStatus == 200 ? Reply::raw(200, kInstallerBytes, "application/octet-stream")
                                            : Reply::raw(installerStatus, "missing", "text/plain"));
        // Catches file, http and https addresses handed to the desktop. It must exist before the
        // download starts and live until urls() is read, or an opened installer would go
        // unnoticed.
        RecordingUrlHandler desktop({"file", "http", "https"});
        SoftwareUpdateCheck check(&f->store());
        // With an empty installer address the centre falls back to the package for this platform,
        // which is why those rows expect the platform's file name.
        check.setReleaseInfo(kNewer, "Tiers", QString(), installer.isEmpty() ? QString() : server->baseUrl() + installer);
        SoftwareUpdaterDialog dialog(&check);
        dialog.show();
        updateButtonNamed(&dialog, "PrimaryBtn")->click();
        // Both buttons must be off as soon as the click returns, so that neither a second download
        // nor a check can start over the running one.
        QVERIFY(!updateButtonNamed(&dialog, "PrimaryBtn")->isEnabled());
        QVERIFY(!checkLiveButton(&dialog)->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return downloadEnded(&dialog); }, 10000));
        const QString seen = lineText(&dialog, "UpdateStatusLine");
        QVERIFY2(seen.startsWith(status), qPrintable(seen));
        QVERIFY(checkLiveButton(&dialog)->isEnabled());
        // Nothing lands outside Downloads, no ".part" is left, and nothing is opened.
        QCOMPARE(filesUnder(home->path()), kept.isEmpty() ? QStringList() : QStringList{"Downloads/" + kept});
        QVERIFY(desktop.urls().isEmpty());
        // A kept file must hold exactly the served bytes, the bar must stand at 100, and the
        // status must give the full path, which is what QFile::fileName() returns here.
        if (!kept.isEmpty()) {
            QFile file(QDir(downloads()).filePath(kept));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kInstallerBytes);
            QCOMPARE(dialog.findChild<QProgressBar*>()->value(), 100);
            QVERIFY(seen.contains(file.fileName()));
        }
    }

    // Plain http leaves for this computer only; a redirect must pass the gate too. The address
    // is a documentation literal, so nothing is looked up.
    void downloadAddressesThroughTheGate_data()
    {
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<QString>("status");
        QTest::newRow("plain http to another host")
            << false << "Download failed: Plain http is only allowed for this computer (localhost); use https.";
        QTest::newRow("redirected off this computer")
            << true << "Download failed: Network access to 192.0.2.10 is blocked";
    }
    void downloadAddressesThroughTheGate()
    {
        QFETCH(bool, loopbackOnly);
        QFETCH(QString, status);
        const QString away = QStringLiteral("http://192.0.2.10/v2.0.0/ZuvenikaRovez-2.0.0.AppImage");
        // A 302 whose Location is the outside address. Passed to serve() as the installer, it
        // answers every path that is neither release information nor a .txt list.
        Reply moved = Reply::empty(302);
        moved.headers.append(qMakePair(QByteArray("Location"), away.toUtf8()));
        serve({}, moved);
        ScopedLoopbackOnly mode(loopbackOnly);
        SoftwareUpdateCheck check(&f->store());
        // In the first row the outside address is asked for directly with loopback-only mode off,
        // so the refusal comes from the plain-http rule. In the second the download starts at the
        // local server, which is allowed, and only the redirect target is refused.
        check.setReleaseInfo(kNewer, QString(), QString(),
                             loopbackOnly ? server->baseUrl() + "/dl/ZuvenikaRovez-2.0.0.AppImage" : away);
        SoftwareUpdaterDialog dialog(&check);
        dialog.show();
        dialog.startDownload();
        QVERIFY(QTest::qWaitFor([&] { return downloadEnded(&dialog); }, 10000));
        const QString seen = lineText(&dialog, "UpdateStatusLine");
        QVERIFY2(seen.startsWith(status), qPrintable(seen));
        // A refused download must leave no file at all, not even an empty .part.
        QCOMPARE(filesUnder(home->path()), QStringList());
    }

    void downloadsFolderNotWritable()
    {
        // A plain file named Downloads makes it impossible to create or write anything under that
        // path. Unlike removed write permission, this also holds when the tests run as root.
        QFile blocker(downloads()); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        serve({}, Reply::raw(200, kInstallerBytes, "application/octet-stream"));
        SoftwareUpdateCheck check(&f->store());
        check.setReleaseInfo(kNewer, QString());
        SoftwareUpdaterDialog dialog(&check);
        dialog.show();
        dialog.startDownload();
        QVERIFY(QTest::qWaitFor([&] { return downloadEnded(&dialog); }, 10000));
        QString name;
        check.platformInstallerUrl(&name);
        // The path in the message ends in .part, the name used until the digest has been
        // confirmed.
        QCOMPARE(lineText(&dialog, "UpdateStatusLine"),
                 "Cannot write to Downloads folder: " + QDir(downloads()).filePath(name) + ".part");
        // The total counts every request. There is no MainWindow in this test whose own check at
        // start would add another.
        QCOMPARE(server->requestCount(), 1); // the list only: no installer is fetched
    }

    // A progress report mid-download; closing the dialog then stops all handling and keeps the part.
    void progressAndClosingMidDownload()
    {
        // The checksum list gets its 404 at once, while the installer request stays open without
        // an answer. The download is thereby held in step 2 for as long as the test needs.
        serve({}, Reply::noAnswer());
        // Held by pointer so that the dialog can be destroyed in mid-download while the check it
        // uses lives on. Declared first, the check is also the last to go if the test stops early.
        auto check = std::make_unique<SoftwareUpdateCheck>(&f->store());
        check->setReleaseInfo(kNewer, QString());
        QString name;
        check->platformInstallerUrl(&name);
        auto dialog = std::make_unique<SoftwareUpdaterDialog>(check.get());
        dialog->show();
        dialog->startDownload();
        // The first request is for the checksum list and the second for the installer. A missing
        // list does not stop the download here, and it is judged only when the file is complete.
        QVERIFY(QTest::qWaitFor([&] { return server->requestCount() == 2; }, 5000));
        QTRY_VERIFY(lineText(dialog.get(), "UpdateStatusLine").startsWith("Step 2/3"));
        // 3670016 of 7340032 bytes is half, so the bar shows 50. With 1048576 bytes to the MB the
        // text reads 3.5 MB / 7.0 MB.
        dialog->showDownloadProgress(3670016, 7340032);
        QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 50);
        QCOMPARE(lineText(dialog.get(), "UpdateStatusLine"), "Step 2/3: Downloading " + name + " (3.5 MB / 7.0 MB)...");
        // Qt reports a total of -1 when the size is unknown. No percentage can be worked out then,
        // so the bar must stay at its last value of 50.
        dialog->showDownloadProgress(5000000, -1);
        QCOMPARE(dialog->findChild<QProgressBar*>()->value(), 50);
        dialog.reset();
        // Gives events still queued from the aborted transfer a chance to run. One that touched
        // the destroyed dialog would show up here.
        QTest::qWait(50);
        QCOMPARE(filesUnder(home->path()), QStringList{"Downloads/" + name + ".part"});
    }

    void releasePageOpensInTheBrowser()
    {
        RecordingUrlHandler desktop;
        SoftwareUpdateCheck check(&f->store());
        SoftwareUpdaterDialog dialog(&check);
        // If no button has this caption nothing is clicked, and the comparison below fails on an
        // empty list of addresses.
        for (auto* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("  Open Release Page"))
                b->click();
        // The address is the update_release_page_url that init() put into the store, handed on
        // unchanged and exactly once.
        QCOMPARE(desktop.urls(), QList<QUrl>{QUrl(server->baseUrl() + "/releases")});
    }

    // For the eye: the banner over the overview, and the centre offering a newer release.
    void shots()
    {
        Theme::apply(*qApp, false);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.resize(1360, 820);
        w.show();
        a.updateCheck()->setReleaseInfo(kNewer, "Loyalty tiers, faster checkout and the guided stock-take");
        QTest::qWait(400);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), "update-banner.png"));
        SoftwareUpdaterDialog dialog(a.updateCheck(), &w);
        dialog.show();
        // Puts the dialog into its downloading look without a download. The total is zero, so no
        // percentage can be had by dividing by it.
        dialog.showDownloadProgress(0, 0);
        QTest::qWait(200);
        QVERIFY(saveShotIfAsked(grabAsShown(&dialog), "update-centre.png"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
// Without that include the meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstUpdateCentre)
#include "tst_updatecentre.moc"
