#pragma once
// Shared by the customers page's tests: a shop with its owner signed in and the clock fixed
// (today is 2026-03-10), customers saved in a line, the page over them with its rebuilds let
// through, the toasts on show, the modal dialogs driven as a user would, and, where a test asks,
// an integrations gateway whose SMS service is a stand-in on 127.0.0.1.

#include "CustomersPageTestAccess.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "PageDriving.h"
#include "PageFixtureOf.h"

#include "core/PermissionMatrix.h"
#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "store/VaultCore.h"
#include "store/customers/Customer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QMetaType>
#include <QPushButton>

#include <functional>
#include <memory>

namespace zuvenika::test {

class CustomersFixture : public PageFixtureOf<CustomersFixture, CustomersPage, CustomersPageTestAccess>
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-crm-1");
    static inline const QString kSmsPath = QStringLiteral("/smsapi/v2/sendtext");

    CustomersFixture()
        : PageFixtureOf(kTenant)
    {
    }
    ~CustomersFixture()
    {
        dropPage();
        QTest::qWait(20); // nothing left modal or armed for the next test
    }

    bool open(const QString& baseCurrency = QStringLiteral("KES")) { return openShop(baseCurrency); }

    // Hands the shop to a staff member whose role has these levels (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        return operateWithLevels(QStringLiteral("Counter Role"), levels);
    }
    bool operateAsJson(const QString& json) { return operateAsNewRole(QStringLiteral("Counter Role"), json); }

    // A gateway whose SMS service is the stand-in, answering success unless told otherwise.
    bool withSms()
    {
        if (!peer.listen())
            return false;
        api = std::make_unique<ApiClient>(&store());
        api->setBaseUrl(peer.baseUrl() + QStringLiteral("/zuvenika/api"));
        gateway = std::make_unique<IntegrationGateway>(&store(), api.get());
        store().setSecret(QStringLiteral("mspace_sms_base_url"), peer.baseUrl());
        MSpaceSmsConfig sms;
        sms.enabled = true;
        sms.username = QStringLiteral("duka");
        sms.senderId = QStringLiteral("DUKA");
        sms.apiKey = QStringLiteral("sms-key-standin");
        gateway->saveMSpaceConfig(sms);
        peer.setReply(kSmsPath, LoopbackHttpServer::Reply::json(200, {{"messageId", "m-1"}}));
        return true;
    }
    IntegrationGateway* smsGateway() const { return gateway.get(); }
    QString lastSms() const
    {
        const LoopbackHttpServer::Request* r = peer.lastRequest(kSmsPath);
        return r ? r->json().value(QStringLiteral("message")).toString() : QString();
    }

    // A saved customer, read back as stored.
    Customer customer(const QString& name, const std::function<void(Customer&)>& adjust = {})
    {
        Customer c;
        c.id = VaultCore::newUuid();
        c.tenant_id = kTenant;
        c.name = name;
        if (adjust)
            adjust(c);
        store().upsertCustomer(c, false);
        Customer stored = c;
        store().findCustomerById(kTenant, c.id, &stored);
        return stored;
    }
    Customer stored(const QString& id)
    {
        Customer c;
        store().findCustomerById(kTenant, id, &c);
        return c;
    }

    std::unique_ptr<CustomersPage> makePage() { return std::make_unique<CustomersPage>(&whole(), gateway.get()); }

    static QPushButton* buttonNamed(QWidget* in, const QString& text) { return buttonWithText(in, text); }

    LoopbackHttpServer peer;

private:
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
};

// A record set-up run before a table row's check.
using CrmSetup = std::function<void(CustomersFixture&)>;

} // namespace zuvenika::test

Q_DECLARE_METATYPE(zuvenika::test::CrmSetup)
