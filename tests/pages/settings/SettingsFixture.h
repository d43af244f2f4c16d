#pragma once
// Shared by the settings page's tests: a shop with its owner signed in, the real services over the
// same store, the page, the toast on show, the role to operate as, and a look-up of the page's
// controls by object name.

#include "SettingsPageTestAccess.h"
#include "PageFixture.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "pages/settings/SettingsPage.h"
#include "services/ApiClient.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"

#include <QComboBox>
#include <QMap>
#include <QtTest/QTest>
#include <QWidget>

#include <memory>

namespace zuvenika::test {

class SettingsFixture : public PageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-settings-1");

    SettingsFixture()
        : PageFixture(kTenant)
    {
    }
    ~SettingsFixture()
    {
        pagePtr.reset();
        fiscal.reset();
        gateway.reset();
        hardware.reset();
        api.reset();
    }

    // withServices false: the page runs without hardware, gateway and fiscal services.
    bool open(bool withServices = true)
    {
        if (!openStore())
            return false;
        api = std::make_unique<ApiClient>(&store());
        if (withServices) {
            hardware = std::make_unique<HardwareManager>(&store());
            gateway = std::make_unique<IntegrationGateway>(&store(), api.get());
            fiscal = std::make_unique<FiscalDeviceManager>(&store(), nullptr, hardware.get());
        }
        return seedShop();
    }

    // Hands the page to a staff member of the seeded role with that slug.
    bool operateAsRole(const QString& slug)
    {
        for (const RoleDefinition& r : store().getRoles(kTenant))
            if (r.slug == slug)
                return operateAsRoleNamed(r.name);
        return false;
    }
    // A custom role: every key full access but the given ones.
    bool operateWithLevels(const QMap<QString, AccessLevel>& levels)
    {
        PermissionMatrix m(AccessLevel::FullAccess);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it)
            m.setLevel(it.key(), it.value(), false);
        return operateAsNewRole(QStringLiteral("Custom Settings Role"), m.toJsonString());
    }

    SettingsPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<SettingsPage>(&whole(), api.get(), hardware.get(), gateway.get(), fiscal.get());
            SettingsPageTestAccess::built(*pagePtr);
            pagePtr->resize(1360, 860);
        }
        return *pagePtr;
    }
    void dropPage() { pagePtr.reset(); }

    template <typename T>
    T* find(const char* name)
    {
        return page().findChild<T*>(QString::fromLatin1(name));
    }

    // Chooses the entry of a list box whose data is value.
    static void pick(QComboBox* box, const QString& value)
    {
        const int at = box->findData(value);
        QVERIFY2(at >= 0, qPrintable(value));
        box->setCurrentIndex(at);
    }

    QStringList toasts() { return toastTextsOn(page().window()); }
    void clearToasts() { clearToastsOn(page().window()); }

    std::unique_ptr<ApiClient> api;
    std::unique_ptr<HardwareManager> hardware;
    std::unique_ptr<IntegrationGateway> gateway;
    std::unique_ptr<FiscalDeviceManager> fiscal;

private:
    std::unique_ptr<SettingsPage> pagePtr;
};

} // namespace zuvenika::test
