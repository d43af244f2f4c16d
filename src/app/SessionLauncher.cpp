#include "app/SessionLauncher.h"
#include "store/workspace/DemoTenant.h"

#include "app/AuthWindow.h"
#include "app/StartupTrace.h"
#include "mainwindow/MainWindow.h"
#include "store/staff/StaffMember.h"
#include "store/VaultDatabase.h"

#include <QCoreApplication>
#include <QTimer>

namespace zuvenika {

namespace {
const QString kStaffPrefix = QStringLiteral("staff-local-session-");
} // namespace

SessionLauncher::SessionLauncher(VaultDatabase* store, ApiClient* api, SyncEngine* sync,
                                 std::unique_ptr<MainWindow>* windowSlot, QObject* context, QString launchArgument)
    : store(store)
    , api(api)
    , sync(sync)
    , slot(windowSlot)
    , context(context)
    , launchArgument(std::move(launchArgument))
{
}

SessionLauncher::~SessionLauncher() = default;

void SessionLauncher::useSignInWindow(std::unique_ptr<AuthWindow> window)
{
    builtAhead = std::move(window);
}

bool SessionLauncher::isDemoSession(const QString& token, const QString& tenantId)
{
    // Told by what the demo seeding writes, never by an address that merely looks like a demo one.
    return token.startsWith(QLatin1String("offline-demo-session")) || tenantId == kDemoTenantId
           || tenantId.startsWith(QLatin1String("demo-"));
}

bool SessionLauncher::staffSessionStillValid(const QString& token) const
{
    const QString staffId = token.mid(kStaffPrefix.size());
    if (staffId.isEmpty())
        return false;
    for (const StaffMember& member : store->getStaffMembers(store->currentTenantId())) {
        if (member.id == staffId)
            return member.isInGoodStanding() && !member.login_pin_hash.trimmed().isEmpty();
    }
    return false;
}

bool SessionLauncher::screenStoredSession()
{
    if (!store)
        return false;
    const QString token = store->authToken();
    const QString tenantId = store->currentTenantId();
    const QString email = store->userProfile().email.trimmed().toLower();
    // Where a check ends the session, the store says what is left of it; the token is read once
    // otherwise (reading it decrypts it).
    const auto stillStored = [this] { return !store->authToken().isEmpty(); };

    if (isDemoSession(token, tenantId)) {
        store->clearSession();
        return stillStored();
    }
    if (token.isEmpty())
        return false;
    if (token.startsWith(kStaffPrefix)) {
        // The member may have left, been suspended, or lost the card or the PIN since the last run.
        if (staffSessionStillValid(token))
            return true;
        store->setAuthToken(QString());
        store->setActiveOperatorStaffId(QString());
        return stillStored();
    }
    if (!email.isEmpty() && email.contains(u'@') && store->isOwnerAccountSession()
        && store->getSecret(QStringLiteral("email_verified:") + email, QStringLiteral("false")) != QLatin1String("true")) {
        store->setAuthToken(QString()); // the profile and the business stay for the verification
        return stillStored();
    }
    return true;
}

bool SessionLauncher::run()
{
    const bool stored = screenStoredSession();
    std::unique_ptr<AuthWindow> ahead = std::move(builtAhead);
    if (!stored) {
        std::unique_ptr<AuthWindow> auth = std::move(ahead);
        if (auth)
            auth->attach(store, api);
        else
            auth = std::make_unique<AuthWindow>(store, api, nullptr);
        StartupTrace::note(QStringLiteral("sign-in-window"));
        StartupTrace::watchFirstPaint(auth.get());
        const bool accepted = auth->exec() == QDialog::Accepted;
        auth.reset();
        if (!accepted)
            return false;
    }
    ahead.reset(); // not needed: the stored session goes on

    slot->reset(new MainWindow(store, api, sync)); // deletes the window that was there before
    MainWindow* window = slot->get();
    QObject::connect(window, &MainWindow::sessionLoggedOut, context, [this] { relaunchAfterLogout(); },
                     Qt::QueuedConnection);
    StartupTrace::watchFirstPaint(window);
    window->show();
    StartupTrace::note(QStringLiteral("main-window-created"));
    if (!launchArgument.isEmpty() && !launchArgumentHandled) {
        StartupTrace::note(QStringLiteral("external-argument: ") + launchArgument);
        window->handleExternalArgument(launchArgument);
    }
    launchArgumentHandled = true; // acted on once, never replayed at a later sign-in
    return true;
}

void SessionLauncher::relaunchAfterLogout()
{
    if (!*slot)
        return;
    (*slot)->close(); // a logging-out window does not quit the application
    slot->reset();
    if (!run())
        QCoreApplication::exit(0);
}

} // namespace zuvenika
