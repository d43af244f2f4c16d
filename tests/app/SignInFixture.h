#pragma once
// Shared by the sign-in tests: a store, a cloud stand-in on loopback speaking "/auth/...", a
// stand-in for the registration-code service, and a cloud client pointed at the cloud one.
// Header-only so that only the app tests link the app layer.

#include "CloudProtocol.h"
#include "LoopbackHttpServer.h"
#include "TempStore.h"

#include "app/AuthWindow.h"
#include "services/ApiClient.h"
#include "store/engine/CryptoVault.h"
#include "store/staff/StaffMember.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zuvenika::test {

class SignInFixture
{
public:
    static inline const QString kOwnerEmail = QStringLiteral("owner@duka.test");
    static inline const QString kOwnerPassword = QStringLiteral(" Secret pass1"); // spaces are part of it
    static inline const QString kTenantId = QStringLiteral("tenant-duka-1");

    bool open()
    {
        temp = std::make_unique<TempStore>();
        if (!temp->open())
            return false;
        cloud = std::make_unique<LoopbackHttpServer>();
        if (!cloud->listen())
            return false;
        codes = std::make_unique<LoopbackHttpServer>();
        if (!codes->listen())
            return false;
        codes->setHandler([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply::json(200, {}); });
        temp->store().setSecret("registration_code_base_url", codes->baseUrl() + "/");
        client = std::make_unique<ApiClient>(&temp->store());
        client->setBaseUrl(cloud->baseUrl());
        client->setTransferTimeoutMs(400); // the "no answer" cases end quickly
        return true;
    }

    VaultCore& store() { return temp->store(); }

    VaultDatabase& whole() { return temp->whole(); }
    LoopbackHttpServer& server() { return *cloud; }
    LoopbackHttpServer& codeService() { return *codes; }
    ApiClient& api() { return *client; }
    void stopServer() { cloud.reset(); }

    static QJsonObject sessionPayload(const QString& token = QStringLiteral("cloud-token-1"))
    {
        return CloudProtocol::sessionReply(
            token,
            QJsonObject{{"id", kTenantId}, {"name", "Duka Bora"}, {"base_currency", "KES"}, {"phone", "+254700000001"}},
            QJsonObject{{"id", "user-1"}, {"name", "Amina Owner"}, {"email", kOwnerEmail}, {"role", "owner"}});
    }

    // The cloud accepts the owner's e-mail (any case) with the exact password and refuses the rest.
    void serveOwnerAccount()
    {
        cloud->setHandler([](const LoopbackHttpServer::Request& r) {
            const QJsonObject body = r.json();
            if (r.path == "/auth/login" && body.value("email").toString().compare(kOwnerEmail, Qt::CaseInsensitive) == 0
                && body.value("password").toString() == kOwnerPassword)
                return LoopbackHttpServer::Reply::json(200, sessionPayload());
            return LoopbackHttpServer::Reply::json(401, QJsonObject{{"message", "Invalid email or password."}});
        });
    }

    // What an earlier cloud sign-in leaves behind on this computer.
    void rememberOwner(const QString& passHash = QString())
    {
        VaultCore& db = store();
        db.setSecret("local_owner_email", kOwnerEmail);
        db.setSecret("local_owner_pass_hash", passHash.isEmpty() ? CryptoVault::hashPin(kOwnerPassword) : passHash);
        db.setSecret("email_verified:" + kOwnerEmail, "true");
        const QJsonObject p = sessionPayload();
        db.setSecret("local_owner_tenant_config", QJsonDocument(p["handshake"].toObject()).toJson(QJsonDocument::Compact));
        QJsonObject user = p["user"].toObject();
        user["tenant_id"] = kTenantId;
        db.setSecret("local_owner_profile", QJsonDocument(user).toJson(QJsonDocument::Compact));
    }

    QString addStaff(const QString& employeeId, const QString& pin,
                     const std::function<void(StaffMember&)>& edit = {}, const QString& tenant = QString())
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = tenant.isEmpty() ? kTenantId : tenant;
        m.name = "Staff " + employeeId;
        m.employee_id = employeeId;
        m.position = "Cashier";
        m.role_name = "Cashier";
        m.branch_location = "Main Street";
        m.login_password = pin;
        if (edit)
            edit(m);
        return store().upsertStaffMember(m, false) ? m.id : QString();
    }

    // Runs f on the sign-in window once it shows modally. Delete the returned timer to cancel.
    static QPointer<QTimer> whenSignInShows(const std::function<void(AuthWindow*)>& f)
    {
        return whenModalShows<AuthWindow>(f);
    }

    // Runs f once a modal dialog of type T shows (inside its own event loop). Should f leave the
    // dialog open (a failed check returns early), it is rejected, so no test waits on it.
    template <typename T>
    static QPointer<QTimer> whenModalShows(const std::function<void(T*)>& f, bool closeAfter = false)
    {
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, f, closeAfter]() {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                QPointer<T> guard(d);
                f(d);
                if (closeAfter && guard && guard->isVisible())
                    guard->reject();
            }
        });
        timer->start();
        return timer;
    }

    // Starts a flow with start() and runs script inside the modal dialog of type T once it shows;
    // false when none showed (within a short while when none is expected). The dialog is closed
    // should the script leave it open.
    template <typename T>
    static bool inModal(const std::function<void()>& start, const std::function<void(T*)>& script, bool expected = true)
    {
        bool ran = false;
        QPointer<QTimer> watch = whenModalShows<T>(
            [&](T* d) {
                script(d);
                ran = true;
            },
            true);
        start();
        const bool shown = QTest::qWaitFor([&] { return ran; }, expected ? 10000 : 300);
        delete watch.data();
        return shown;
    }

private:
    std::unique_ptr<TempStore> temp;
    std::unique_ptr<LoopbackHttpServer> cloud;
    std::unique_ptr<LoopbackHttpServer> codes;
    std::unique_ptr<ApiClient> client;
};

} // namespace zuvenika::test
