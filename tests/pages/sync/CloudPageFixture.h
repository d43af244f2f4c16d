#pragma once

// The cloud and backups page over a shop whose owner is signed in (a profile e-mail with blanks
// and capitals), its cloud backup address pointing at a stand-in on 127.0.0.1, at 14:07:09 local
// time on 5 March 2024. page() builds the page and lets its first status request come back, then
// forgets the requests so far.

#include "CloudBackupStandIn.h"
#include "ShopOperators.h"
#include "StoreFixture.h"
#include "SyncVaultPageTestAccess.h"

#include "pages/sync/SyncVaultPage.h"
#include "services/backup/BackupService.h"
#include "store/VaultCore.h"

#include <QTest>

#include <memory>

namespace zuvenika::test {

class CloudPageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-cloud-vault");
    static inline const QString kProfileEmail = QStringLiteral("  Owner.Duka@Example.COM ");
    static inline const QString kEmail = QStringLiteral("owner.duka@example.com");

    CloudPageFixture()
        : files(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime).toUTC())
    {
    }
    ~CloudPageFixture() { pagePtr.reset(); }

    bool open(const TestCertificate* tls = nullptr)
    {
        if (!files.openAs(kTenant) || !ShopOperators::signInOwner(store(), kTenant, QStringLiteral("Duka Salama")))
            return false;
        UserProfile profile = store().userProfile();
        profile.email = kProfileEmail;
        return store().saveUserProfile(profile) && cloud.start(tls)
               && store().setSecret(QStringLiteral("cloud_backup_base_url"), cloud.baseUrl() + QStringLiteral("/"));
    }
    SyncVaultPage& page()
    {
        if (!pagePtr) {
            pagePtr = std::make_unique<SyncVaultPage>(&whole(), nullptr);
            pagePtr->resize(1280, 900);
            access = std::make_unique<SyncVaultPageTestAccess>(*pagePtr);
            cloud.server().waitForRequests(1);
            QTest::qWait(50);
            cloud.server().clearRequests();
        }
        return *pagePtr;
    }
    SyncVaultPageTestAccess& a()
    {
        page();
        return *access;
    }
    VaultCore& store() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }
    bool setPassword(const QString& password)
    {
        return store().setSecret(QStringLiteral("backup_passphrase"), password);
    }

    StoreFixture files;
    CloudBackupStandIn cloud;
    std::unique_ptr<SyncVaultPage> pagePtr;
    std::unique_ptr<SyncVaultPageTestAccess> access;
};

} // namespace zuvenika::test
