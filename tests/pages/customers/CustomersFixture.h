#pragma once
// Shared by the customers page's tests: a shop with its owner signed in and the clock fixed
// (today is 2026-03-10), customers saved in a line, the page over them with its rebuilds let
// through, the toasts on show, the modal dialogs driven as a user would, and, where a test asks,
// an integrations gateway whose SMS service is a stand-in on 127.0.0.1.

#include "CustomersPageTestAccess.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "PageFixture.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QMetaType>
#include <QPushButton>

#include <functional>
#include <memory>

namespace zuvenika::test {

class CustomersFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-crm-1");
    static inline const QString kSmsPath = QStringLiteral("/smsapi/v2/sendtext");

    CustomersFixture()
        : PageFixture(kTenant)
    {
    }
    ~CustomersFixture()
    {
        pagePtr.reset();
        QTest::qWait(20); // nothing left modal or armed for the next test
    }

    bool open(const QString& baseCurrency = QStringLiteral("KES")) { return openShop(baseCurrency); }

    // Hands the shop to a staff member whose role has these levels (every other key full access).
    bool operateAs(const QMap<QString, AccessLevel>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            m.setLevel(it.key(), it.value(), false);
        return operateAsNewRole(QStringLiteral("Counter Role"), m.toJsonString());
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
        c.id = VaultDatabase::newUuid();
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

    // The page over what is stored so far, its first rebuild done.
    CustomersPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<CustomersPage>(&store(), gateway.get());
            pagePtr->resize(1360, 800);
            access = std::make_unique<CustomersPageTestAccess>(*pagePtr);
            pagePtr->refresh();
            settle();
        }
        return *pagePtr;
    }
    CustomersPageTestAccess& a()
    {
        page();
        return *access;
    }
    // Deletes the page (as logging out does), leaving the store and gateway.
    void dropPage()
    {
        access.reset();
        pagePtr.reset();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

    // Runs open (which shows a modal dialog), hands the dialog to fill once it shows, then clicks
    // the button with that text (none: leaves it to fill); the dialog's toasts are noted before
    // it closes. Returns whether the dialog was still open after the click (it is then closed).
    bool driveForm(const std::function<void()>& open, const std::function<void(QDialog*)>& fill,
                   const QString& buttonText, QStringList* formToasts = nullptr)
    {
        bool stayedOpen = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            if (fill)
                fill(d);
            if (!buttonText.isEmpty())
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == buttonText) {
                        b->click();
                        break;
                    }
            stayedOpen = d->isVisible();
            if (formToasts)
                *formToasts = toastTextsOn(d);
            if (stayedOpen)
                d->reject();
        });
        open();
        settle();
        return stayedOpen;
    }
    static QPushButton* buttonNamed(QWidget* in, const QString& text)
    {
        for (QPushButton* b : in->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    LoopbackHttpServer peer;

private:
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
    std::unique_ptr<CustomersPage> pagePtr;
    std::unique_ptr<CustomersPageTestAccess> access;
};

// A record set-up run before a table row's check.
using CrmSetup = std::function<void(CustomersFixture&)>;

} // namespace zuvenika::test

Q_DECLARE_METATYPE(zuvenika::test::CrmSetup)
