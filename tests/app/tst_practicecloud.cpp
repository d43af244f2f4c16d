// The practice cloud against the program's own sign-in window, verification and reset dialogs,
// sync engine and main window, reached through the origin override as the README's command does;
// then the practice cloud program itself: what it binds, what it prints, what a restart keeps.
#include "RecordBuilders.h"
#include "ScopedVariable.h"
#include "SignInFixture.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "PracticeCloud.h"
#include "ShotsOut.h"

#include "app/AuthWindow.h"
#include "app/EmailVerificationDialog.h"
#include "app/PasswordResetDialog.h"
#include "mainwindow/MainWindow.h"
#include "store/VaultCore.h"
#include "ui/theme/Theme.h"
#include "services/ApiClient.h"
#include "services/ServiceOriginOverride.h"
#include "services/sync/SyncEngine.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using practice::PracticeAccounts;
using practice::PracticeCloud;

namespace {

const QString kEmail = QStringLiteral("wanjiru@practice.test");
const QString kBusiness = QStringLiteral("Duka la Mazoezi");
const QString kPassword = QStringLiteral("first practice pass");
const QString kNewPassword = QStringLiteral("second practice pass");
const QString kNotified = QStringLiteral("(and notified Quellaro Code Solutions of your new business registration)");
// What the program says of the practice cloud: in its titles, and where its codes are.
const QString kPracticeTitle = QStringLiteral(" \u2014 Practice (cloud on this computer)");
const QString kWhereTheCodeIs = QStringLiteral("This is the practice cloud on this computer: it sends no e-mail. The code "
                                               "is printed in the terminal where scripts/practice.sh runs.");

// The code the practice cloud printed last for the address ("verification code", "password reset code").
QString printedCode(const QStringList& terminal, const QString& what)
{
    const QRegularExpression line("^E-mail to " + QRegularExpression::escape(kEmail) + "[^:]*: your (new )?"
                                  + QRegularExpression::escape(what) + " is ([0-9]{6})");
    for (auto it = terminal.crbegin(); it != terminal.crend(); ++it)
        if (const QRegularExpressionMatch m = line.match(*it); m.hasMatch())
            return m.captured(2);
    return QString();
}

// A practice cloud in a folder of its own, with the program pointed at it as scripts/practice.sh does.
class Practice
{
public:
    bool start()
    {
        cloudOrigin.reset();
        codeOrigin.reset();
        cloud = std::make_unique<PracticeCloud>(folder.path(), [this](const QString& line) { terminal << line; });
        QString error;
        if (!cloud->start(0, 0, &error)) {
            qWarning().noquote() << error;
            return false;
        }
        cloudOrigin = std::make_unique<ScopedVariable>(ServiceOriginOverride::kCloudVariable, cloud->cloudOrigin());
        codeOrigin = std::make_unique<ScopedVariable>(ServiceOriginOverride::kRegistrationCodeVariable,
                                                      cloud->codeServiceOrigin());
        return true;
    }
    // Stops it and starts it again on the same folder (on other ports).
    bool restart()
    {
        cloud.reset();
        return start();
    }

    QTemporaryDir folder;
    QStringList terminal;
    std::unique_ptr<PracticeCloud> cloud;

private:
    std::unique_ptr<ScopedVariable> cloudOrigin;
    std::unique_ptr<ScopedVariable> codeOrigin;
};

bool verify(EmailVerificationDialog* d, const QString& code)
{
    d->codeEdit->setText(code);
    QTest::mouseClick(d->verifyButton, Qt::LeftButton);
    return QTest::qWaitFor([d] { return !d->isVisible() || d->verifyButton->isEnabled(); }, 8000);
}

// Signs in through the sign-in window; the message line when the window stays open.
QString signIn(AuthWindow& w, const QString& password)
{
    w.loginIdentifierEdit->setText(kEmail);
    w.loginPasswordEdit->setText(password);
    w.onLoginClicked();
    (void)QTest::qWaitFor([&] { return w.result() == QDialog::Accepted || w.tabStack->isEnabled(); }, 8000);
    return w.result() == QDialog::Accepted ? QString() : w.statusLabel->text();
}

// The practice cloud program, run as scripts/practice.sh runs it, with its terminal read here.
class PracticeProgram
{
public:
    explicit PracticeProgram(const QString& folder)
    {
        proc.setProcessChannelMode(QProcess::SeparateChannels);
        proc.start(QStringLiteral(ZUVENIKA_PRACTICE_CLOUD_EXE), {"--port", "0", "--code-port", "0", "--data", folder});
    }
    ~PracticeProgram()
    {
        proc.terminate();
        if (!proc.waitForFinished(3000))
            proc.kill();
        proc.waitForFinished();
    }
    // Waits for a line of its terminal; the first match, or an empty match after a time-out.
    QRegularExpressionMatch waitFor(const QString& pattern, int timeoutMs = 8000)
    {
        const QRegularExpression re(pattern);
        QDeadlineTimer deadline(timeoutMs);
        while (true) {
            for (const QString& line : QString::fromLocal8Bit(output).split('\n'))
                if (const QRegularExpressionMatch m = re.match(line); m.hasMatch())
                    return m;
            if (deadline.hasExpired() || proc.state() == QProcess::NotRunning)
                return QRegularExpressionMatch();
            proc.waitForReadyRead(100);
            output += proc.readAllStandardOutput();
        }
    }
    QByteArray output;
    QProcess proc;
};

// The local addresses of the sockets listening on a port, as /proc/net/tcp and tcp6 give them.
QStringList listeningAddresses(quint16 port)
{
    QStringList out;
    for (const QString table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile f(table);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        f.readLine(); // the heading
        while (!f.atEnd()) {
            const QStringList fields = QString::fromLatin1(f.readLine()).simplified().split(' ');
            if (fields.size() < 4 || fields[3] != "0A") // 0A: listening
                continue;
            const QStringList local = fields[1].split(':');
            if (local.size() == 2 && local[1].toUInt(nullptr, 16) == port)
                out << local[0];
        }
    }
    return out;
}

bool syncedWith(SyncEngine& sync)
{
    sync.synchronizeNow();
    return QTest::qWaitFor([&] { return sync.state() == SyncEngine::State::Synced; }, 8000);
}

} // namespace

class TstPracticeCloud : public QObject
{
    Q_OBJECT

    std::unique_ptr<Practice> p;
    std::unique_ptr<TempStore> t;
    std::unique_ptr<ApiClient> api;
    QString verificationTitle; // of the last registration's verification dialog
    QString resentStatus;      // what it said after its Resend
    QString resendShown;       // the text of its Resend link

    VaultCore& db() { return t->store(); }

    // Creates the business through the sign-in window as a new owner does: the code is read from
    // the practice cloud's terminal. On the way, a wrong code and a Resend. Returns the notice the
    // verification dialog showed.
    QString registerShop()
    {
        AuthWindow w(&t->whole(), api.get());
        w.ensureRegistrationPage();
        w.businessNameEdit->setText(kBusiness);
        w.ownerNameEdit->setText(QStringLiteral("Wanjiru Kamau"));
        w.registerEmailEdit->setText(kEmail);
        w.phoneEdit->setText(QStringLiteral("+254 700 111 222"));
        w.registerPasswordEdit->setText(kPassword);
        w.confirmPasswordEdit->setText(kPassword);
        QString notice, wrongCode, oldCode;
        const bool shown = SignInFixture::inModal<EmailVerificationDialog>(
            [&] { w.onRegisterClicked(); },
            [&](EmailVerificationDialog* d) {
                notice = d->notice->text();
                verificationTitle = d->windowTitle();
                (void)saveShotIfAsked(grabAsShown(d), QStringLiteral("practice_verify.png"));
                resendShown = d->resendButton->text();
                const QString first = printedCode(p->terminal, "verification code");
                if (!verify(d, first == "123456" ? "654321" : "123456"))
                    return;
                wrongCode = d->statusLine->text();
                QTest::mouseClick(d->resendButton, Qt::LeftButton);
                if (!QTest::qWaitFor([&] { return printedCode(p->terminal, "verification code") != first; }, 8000))
                    return;
                (void)QTest::qWaitFor([&] { return d->resendButton->isEnabled(); }, 8000);
                resentStatus = d->statusLine->text();
                if (!verify(d, first))
                    return;
                oldCode = d->statusLine->text();
                verify(d, printedCode(p->terminal, "verification code"));
            });
        if (!shown || w.result() != QDialog::Accepted)
            return QStringLiteral("<not registered: %1>").arg(w.statusLabel->text());
        // The practice cloud refused the wrong code and the code a Resend replaced.
        if (wrongCode != "Invalid 6-digit verification code." || oldCode != "Invalid 6-digit verification code.")
            return QStringLiteral("<codes: %1 / %2>").arg(wrongCode, oldCode);
        return notice;
    }

private slots:
    void init()
    {
        p = std::make_unique<Practice>();
        QVERIFY(p->start());
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        api = std::make_unique<ApiClient>(&db());
    }
    void cleanup()
    {
        api.reset();
        t.reset();
        p.reset();
    }

    void aNewShopRegistersVerifiesAndSyncs()
    {
        {
            AuthWindow w(&t->whole(), api.get());
            QCOMPARE(w.serverUrlEdit->text(), p->cloud->cloudOrigin() + "/zuvenika/api");
            QVERIFY(w.serverUrlEdit->isReadOnly());
            // The window's body says it is a practice run too, as its title does.
            w.ensureRegistrationPage();
            QStringList body;
            for (const QLabel* l : w.findChildren<QLabel*>())
                body << l->text();
            const QString said = body.join(u'\n');
            QVERIFY2(said.contains("This is a practice run: it talks to the practice cloud on this computer")
                         && said.contains("verify your email with the code the practice cloud prints in its terminal"),
                     qPrintable(said));
            // Whole at its own size and over a laptop's screen, in the look the program starts in.
            Theme::apply(*qApp, false);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (const QSize& size : {w.size(), QSize(1366, 768)}) {
                w.resize(size);
                QTest::qWait(100);
                QVERIFY(saveShotIfAsked(grabAsShown(&w),
                                        QStringLiteral("practice_welcome_%1x%2.png").arg(size.width()).arg(size.height())));
                // The side the note joins (the brand panel beside it is as it always was).
                const auto* note = w.findChild<QLabel*>(QStringLiteral("PracticeRunNote"));
                QVERIFY(note && note->isVisible());
                QCOMPARE(firstCutControl(note->parentWidget()), QString());
            }
        }
        const QString notice = registerShop();
        // Only what happened: the practice cloud made the code and printed it; nothing was sent,
        // nobody was notified, and there is no inbox to look in.
        QVERIFY2(notice.startsWith("The practice cloud on this computer made a <b>6-digit verification code</b> for <b>"
                                   + kEmail + "</b>; no e-mail was sent."),
                 qPrintable(notice));
        QVERIFY2(notice.contains("The code is printed in the terminal where scripts/practice.sh runs")
                     && !notice.contains("We have sent") && !notice.contains(kNotified) && !notice.contains("Spam"),
                 qPrintable(notice));
        QVERIFY2(verificationTitle.endsWith(kPracticeTitle), qPrintable(verificationTitle));
        QCOMPARE(resendShown, QStringLiteral("  No code in the terminal? Resend 6-Digit Code"));
        QCOMPARE(resentStatus, "A new 6-digit verification code has been made for " + kEmail + ". " + kWhereTheCodeIs);
        {
            AuthWindow w(&t->whole(), api.get());
            QVERIFY2(w.windowTitle().endsWith(kPracticeTitle), qPrintable(w.windowTitle()));
        }
        // A cloud session of the business the practice cloud registered.
        QVERIFY2(db().authToken().startsWith("practice-"), qPrintable(db().authToken()));
        const QString tenantId = db().tenantConfig().id;
        QCOMPARE(p->cloud->accountList().businessName(tenantId), kBusiness);
        QCOMPARE(db().tenantConfig().name, kBusiness);
        QCOMPARE(db().userProfile().email, kEmail);
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("true"));
        // The cloud mailed the codes; the code service, told so, mailed none.
        QCOMPARE(p->terminal.filter("registration-code service").size(), 0);

        const InventoryItem item = makeItem(tenantId, QString(), QStringLiteral("Practice soap"), 12, 120, 80);
        QVERIFY(db().upsertInventoryItem(item, true));
        SyncEngine sync(&db(), api.get());
        QSignalSpy relay(&sync, &SyncEngine::monitorRelayUpdated);
        QVERIFY(syncedWith(sync)); // handshake, push, pull and exchange rates, each answered
        QCOMPARE(db().pendingOutboxCount(tenantId), 0);
        bool kept = false;
        for (const QJsonObject& change : p->cloud->records().kept(tenantId))
            kept = kept || (change.value("entity_type") == "inventory_item" && change.value("entity_id") == item.id);
        QVERIFY(kept);
        QVERIFY(QTest::qWaitFor([&] { return !relay.isEmpty(); }, 5000));
        QCOMPARE(relay.first().first().toBool(), true); // the live-monitor heartbeat
        QCOMPARE(p->cloud->unknownRequests(), QStringList());
    }

    // Everything the program asks of the cloud when its main window starts is known to the
    // practice cloud.
    void theMainWindowStartsAgainstIt()
    {
        QVERIFY(!registerShop().startsWith(u'<'));
        QVERIFY(db().setSecret("first_launch_wizard_completed", "true"));
        // Checked in today and out again: the start-up check-in would wait for a click.
        bool checkedIn = false;
        const AttendanceRecord shift = db().startShiftCheckIn(QString(), QStringLiteral("Practice Owner"), 0, &checkedIn);
        QVERIFY(checkedIn && db().finishShiftCheckOut(shift.id));
        SyncEngine sync(&db(), api.get());
        const int before = p->cloud->cloudRequests();
        {
            MainWindow window(&t->whole(), api.get(), &sync);
            window.show();
            QCOMPARE(window.windowTitle(), "Zuvenika Rovez — " + kBusiness + kPracticeTitle);
            QVERIFY(QTest::qWaitFor([&] { return sync.state() == SyncEngine::State::Synced; }, 10000));
            QTest::qWait(1500); // the start-up timers
            // Cloud & Backups says with which cloud it is up to date, and offers no upload to a
            // vault this run may not reach.
            QVERIFY(window.switchToPage(QStringLiteral("sync")));
            QTest::qWait(200);
            QStringList said;
            for (const QLabel* l : window.findChildren<QLabel*>())
                if (l->isVisible())
                    said << l->text();
            QVERIFY2(said.contains(QStringLiteral("With the practice cloud on this computer"))
                         && !said.contains(QStringLiteral("Automatic background sync")),
                     qPrintable(said.join(u'|')));
            for (const QCheckBox* box : window.findChildren<QCheckBox*>())
                if (box->isVisible() && box->parentWidget()->findChild<QLabel*>()
                    && box->parentWidget()->findChild<QLabel*>()->text().startsWith(QStringLiteral("Auto-upload")))
                    QVERIFY(!box->isChecked() && !box->isEnabled());
        }
        QVERIFY(p->cloud->cloudRequests() > before);
        QCOMPARE(p->cloud->unknownRequests(), QStringList());
    }

    // The rest the program may ask of the cloud: the feedback inbox, the mail relay (its message
    // goes to the terminal), the shop reset of the cloud's copy, and the payments it refuses.
    void theRestOfWhatTheProgramAsks()
    {
        QVERIFY(!registerShop().startsWith(u'<'));
        const QString tenantId = db().tenantConfig().id;
        const InventoryItem item = makeItem(tenantId, QString(), QStringLiteral("Kept soap"), 5, 100, 60);
        QVERIFY(db().upsertInventoryItem(item, true));
        SyncEngine sync(&db(), api.get());
        QVERIFY(syncedWith(sync));
        QVERIFY(!p->cloud->records().kept(tenantId).isEmpty());

        IntegrationGateway gateway(&db(), api.get());
        int feedback = -1;
        gateway.pullInboundFeedbackFromCloud([&](int added) { feedback = added; });
        QVERIFY(QTest::qWaitFor([&] { return feedback >= 0; }, 5000));
        QCOMPARE(feedback, 0);
        EmailChannelConfig mail = gateway.loadEmailConfig();
        mail.enabled = true;
        QVERIFY(gateway.saveEmailConfig(mail));
        bool mailed = false;
        QString said;
        gateway.sendEmail("customer@practice.test", "Your receipt RCP-202612-0001", "<p>Thank you</p>",
                          [&](bool ok, const QString& message, const QString& error) {
                              mailed = ok;
                              said = ok ? message : error;
                          });
        QVERIFY(QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000));
        QVERIFY2(mailed, qPrintable(said));
        QVERIFY(p->terminal.contains("E-mail to customer@practice.test: Your receipt RCP-202612-0001"));

        const auto post = [this](const QString& path, const QJsonObject& body) {
            ApiResponse reply;
            bool done = false;
            api->post(path, body, [&](const ApiResponse& r) {
                reply = r;
                done = true;
            });
            (void)QTest::qWaitFor([&] { return done; }, 5000);
            return reply;
        };
        QCOMPARE(post("/tenant/reset", {{"scope", "transactions_only"}}).statusCode, 200);
        QVERIFY(!p->cloud->records().kept(tenantId).isEmpty()); // the catalogue stays
        QCOMPARE(post("/tenant/reset", {{"scope", "full"}}).statusCode, 200);
        QVERIFY(p->cloud->records().kept(tenantId).isEmpty());
        const ApiResponse payment = post("/payments/initiate", {{"amount", 100}});
        QCOMPARE(payment.statusCode, 501);
        QVERIFY2(payment.error.contains("takes no payments"), qPrintable(payment.error));
        QCOMPARE(p->cloud->unknownRequests(), QStringList());
    }

    void accountsSurviveARestartAndNoSecretIsKeptInTheClear()
    {
        QVERIFY(!registerShop().startsWith(u'<'));
        const QString firstToken = db().authToken();
        QVERIFY(p->restart());
        QCOMPARE(p->cloud->accountList().count(), 1);
        SyncEngine sync(&db(), api.get());
        QVERIFY(syncedWith(sync)); // the session of before the restart still holds

        QVERIFY(db().setAuthToken(QString())); // signed out: the next start shows the sign-in window
        {
            AuthWindow w(&t->whole(), api.get());
            QCOMPARE(signIn(w, QStringLiteral("not the password")), QStringLiteral("Invalid email or password."));
            QCOMPARE(signIn(w, kPassword), QString());
        }
        const QString secondToken = db().authToken();
        QVERIFY(secondToken.startsWith("practice-") && secondToken != firstToken);

        // A password reset with the code from the terminal; it ends the sessions of the old password.
        QVERIFY(db().setAuthToken(QString()));
        AuthWindow w(&t->whole(), api.get());
        w.loginIdentifierEdit->setText(kEmail);
        QString sentNotice, resetTitle, resetSteps;
        QVERIFY(SignInFixture::inModal<PasswordResetDialog>(
            [&] { w.onForgotPasswordClicked(); },
            [&](PasswordResetDialog* d) {
                QTest::mouseClick(d->sendButton, Qt::LeftButton);
                if (!QTest::qWaitFor([&] { return !printedCode(p->terminal, "password reset code").isEmpty(); }, 8000))
                    return;
                (void)QTest::qWaitFor([d] { return d->sendButton->isEnabled(); }, 8000);
                sentNotice = d->statusLine->text();
                resetTitle = d->windowTitle();
                for (const QLabel* l : d->findChildren<QLabel*>())
                    if (l->text().startsWith("Step 1"))
                        resetSteps = l->text();
                d->codeEdit->setText(printedCode(p->terminal, "password reset code"));
                d->newPasswordEdit->setText(kNewPassword);
                d->confirmPasswordEdit->setText(kNewPassword);
                QTest::mouseClick(d->resetButton, Qt::LeftButton);
                (void)QTest::qWaitFor([d] { return !d->isVisible(); }, 8000);
            }));
        QCOMPARE(sentNotice, "If an account uses " + kEmail + ", a 6-digit reset code has been made for it. " + kWhereTheCodeIs);
        QVERIFY2(resetSteps.contains(kWhereTheCodeIs) && resetTitle.endsWith(kPracticeTitle), qPrintable(resetSteps));
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Password reset successfully! Click Sign In to continue."));
        QVERIFY(db().setAuthToken(secondToken));
        SyncEngine afterReset(&db(), api.get());
        QSignalSpy refused(&afterReset, &SyncEngine::signInRequired);
        afterReset.synchronizeNow();
        QVERIFY(refused.wait(8000));
        QVERIFY(db().setAuthToken(QString()));
        QCOMPARE(signIn(w, kPassword), QStringLiteral("Invalid email or password."));
        QCOMPARE(signIn(w, kNewPassword), QString());

        // What the folder holds: no password, session token or code in any readable form.
        QStringList secrets{kPassword, kNewPassword, firstToken, secondToken, db().authToken()};
        for (const QString& line : p->terminal)
            if (const QRegularExpressionMatch m = QRegularExpression(" is ([0-9]{6})").match(line); m.hasMatch())
                secrets << m.captured(1);
        QDirIterator files(p->folder.path(), QDir::Files, QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            ++read;
            for (const QString& secret : secrets)
                for (const QByteArray& form : {secret.toUtf8(), secret.toUtf8().toBase64(), secret.toUtf8().toHex()})
                    QVERIFY2(!bytes.contains(form), qPrintable(file.fileName() + " holds " + secret));
        }
        QVERIFY(read >= 2); // the accounts and the records
        QFile accounts(p->folder.filePath("accounts.json"));
        QVERIFY(accounts.open(QIODevice::ReadOnly));
        const QJsonObject password =
            QJsonDocument::fromJson(accounts.readAll())["accounts"][kEmail]["password"].toObject();
        QCOMPARE(password.value("kdf").toString(), QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(password.value("rounds").toInt(), PracticeAccounts::kPasswordRounds);
        QCOMPARE(QByteArray::fromBase64(password.value("digest").toString().toLatin1()).size(), 32);
        QCOMPARE(QByteArray::fromBase64(password.value("salt").toString().toLatin1()).size(), 16);
    }

    // The program itself: it listens on 127.0.0.1 only, prints the codes on its terminal, answers
    // what it does not know with 404 and a line, and a second start finds the accounts and the
    // codes of the first.
    void theProgramItself()
    {
        QTemporaryDir folder;
        const QString pattern = "Cloud on http://127\\.0\\.0\\.1:([0-9]+) .*registration-code service on "
                                "http://127\\.0\\.0\\.1:([0-9]+)";
        QString code;
        {
            PracticeProgram first(folder.path());
            const QRegularExpressionMatch started = first.waitFor(pattern);
            QVERIFY2(started.hasMatch(), first.output.constData());
            QVERIFY(first.waitFor("\\(0 accounts\\)").hasMatch());
            for (const quint16 port : {quint16(started.captured(1).toUInt()), quint16(started.captured(2).toUInt())})
                QCOMPARE(listeningAddresses(port), QStringList{"0100007F"}); // 127.0.0.1, nothing else
            ScopedVariable cloudOrigin(ServiceOriginOverride::kCloudVariable,
                                       "http://127.0.0.1:" + started.captured(1));
            ApiClient client(nullptr);
            const auto call = [&client](const QByteArray& verb, const QString& path, const QJsonObject& body) {
                ApiResponse reply;
                bool done = false;
                const auto finished = [&](const ApiResponse& r) {
                    reply = r;
                    done = true;
                };
                if (verb == "GET")
                    client.get(path, {}, finished);
                else
                    client.postOnce(path, body, finished);
                (void)QTest::qWaitFor([&] { return done; }, 8000);
                return reply;
            };
            const ApiResponse registered = call("POST", "/auth/register",
                                                {{"company_name", kBusiness},
                                                 {"name", "Wanjiru Kamau"},
                                                 {"email", kEmail},
                                                 {"password", kPassword},
                                                 {"password_confirmation", kPassword},
                                                 {"verification_code", "482910"},
                                                 {"business_type", "retail"},
                                                 {"country_code", "KE"},
                                                 {"base_currency", "KES"}});
            QCOMPARE(registered.statusCode, 201);
            const QRegularExpressionMatch mailed = first.waitFor("E-mail to " + QRegularExpression::escape(kEmail)
                                                                 + ": your verification code is ([0-9]{6})$");
            QVERIFY2(mailed.hasMatch(), first.output.constData());
            code = mailed.captured(1);
            QCOMPARE(code, QStringLiteral("482910"));
            QCOMPARE(call("GET", "/sync/pull", {}).statusCode, 401); // no session, no records
            QCOMPARE(call("GET", "/no/such/thing", {}).statusCode, 404);
            QVERIFY(first.waitFor("Unknown request: GET /zuvenika/api/no/such/thing").hasMatch());
        }
        PracticeProgram second(folder.path());
        const QRegularExpressionMatch started = second.waitFor(pattern);
        QVERIFY2(started.hasMatch(), second.output.constData());
        QVERIFY(second.waitFor("\\(1 account\\)").hasMatch());
        ScopedVariable cloudOrigin(ServiceOriginOverride::kCloudVariable, "http://127.0.0.1:" + started.captured(1));
        ApiClient client(nullptr);
        ApiResponse verified;
        bool done = false;
        client.post("/auth/verify-email", {{"email", kEmail}, {"code", code}}, [&](const ApiResponse& r) {
            verified = r;
            done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 8000));
        QVERIFY2(verified.ok, qPrintable(verified.error));
        QVERIFY(verified.data.value("token").toString().startsWith("practice-"));
        QCOMPARE(verified.data.value("handshake")["name"].toString(), kBusiness);
        QCOMPARE(verified.data.value("user")["email"].toString(), kEmail);
    }
};

ZUVENIKA_TEST_MAIN(TstPracticeCloud)
#include "tst_practicecloud.moc"
