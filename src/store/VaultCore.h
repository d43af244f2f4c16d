#pragma once

#include "store/counter/Records.h"
#include "store/customers/Records.h"
#include "store/documents/Records.h"
#include "store/engine/CryptoVault.h"
#include "store/engine/VaultHealthStatus.h"
#include "store/families/contracts/Records.h"
#include "store/families/counter/Records.h"
#include "store/families/finance/Records.h"
#include "store/families/industry/Records.h"
#include "store/families/ledgerops/Records.h"
#include "store/families/stock/Records.h"
#include "store/families/suppliers/Records.h"
#include "store/families/warehouse/Records.h"
#include "store/frame/SharedRecords.h"
#include "store/items/Records.h"
#include "store/ledger/Records.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/outbox/SyncOutboxEntry.h"
#include "store/payroll/Records.h"
#include "store/sales/Records.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/Records.h"
#include "store/stock/Records.h"
#include "store/workspace/Records.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
class QDate;

namespace zuvenika {

class PermissionMatrix;
class TransactionGuard;
struct FamilyCache;
struct FamilyCached;
struct RoleDefinition;
struct VaultHotReads;
// The rows of the reports, each defined in its own header in store/reports/. They are declared here,
// not in a list of their own as the areas' and families' records are: the reports stand above the
// families, and this header stands with the families, whose operations include it.
struct CategoryProfitMargin;
struct DeadStockItem;
struct DuePaymentReminder;
struct PickingListEntry;
struct ReorderForecastItem;
struct StaffSalesLeaderboardEntry;

// The core face of the one local store: a single SQLite file with encrypted fields, the settings
// table, the sync outbox, the audit log and every business record but the industry sectors' (each
// sector has a face of its own, joined to this one by VaultDatabase). All access is serialised by one
// recursive lock; every writer runs in one immediate transaction and emits its signals after the commit.
//
// The class is split over several source files by area: each area's folder (store/<area>/) holds its
// VaultDatabase<Area>.cpp files with the records and row helpers they use, and store/common/ what
// every area shares. Its members are listed by area in store/vault/<Area>.h, so this header reads
// as the table of contents. The store's own sources include this header, not VaultDatabase.h.
class VaultCore : public QObject
{
    Q_OBJECT

public:
    explicit VaultCore(QObject* parent = nullptr);
    ~VaultCore() override;

    // The members by area, one list a file under store/vault/.
    // The file, connection and schema; integrity, snapshots and recovery
#include "store/vault/Engine.h"
    // Settings and the session (the encrypted key-value table); tenant configuration and user profile
#include "store/vault/Settings.h"
    // The sync outbox and the security audit log
#include "store/vault/OutboxAudit.h"
    // Roles, departments and positions
#include "store/vault/Roles.h"
    // Staff members, credentials, local sign-in, the active operator and permissions
#include "store/vault/StaffSignIn.h"
    // Attendance and shifts
#include "store/vault/Attendance.h"
    // Tasks, leave and payroll
#include "store/vault/TasksPayroll.h"
    // Documents and their numbers
#include "store/vault/Documents.h"
    // Payment references of documents and their index
#include "store/vault/PaymentReferences.h"
    // What the documents add to each account, kept by their writers
#include "store/vault/DocumentPostings.h"
    // Inventory items, variants and categories
#include "store/vault/Items.h"
    // Drafts, serial units and the point-of-sale sale commit
#include "store/vault/Sales.h"
    // Customers, customer debt, campaigns and feedback
#include "store/vault/Customers.h"
    // Stock movements, goods received and returns
#include "store/vault/Stock.h"
    // The ledger and chart of accounts, vendors and bills
#include "store/vault/Ledger.h"
    // Held carts, hospitality tabs, Z reports and exchange rates
#include "store/vault/Counter.h"
    // The pairing key, tenant flush, shop reset, dashboard figures and the demo workspace
#include "store/vault/Workspace.h"
    // Employee numbers in use
#include "store/vault/EmployeeNumbers.h"
    // The checkout's pricing helpers: scale labels, quantity for an amount, tier prices
#include "store/vault/Pricing.h"
    // What the record-family frame answers for every family
#include "store/vault/Families.h"
    // The stock record families (store/families/stock/): kit bundles, production, consignment,
    // write-offs, supplier returns, bins
#include "store/vault/StockFamilies.h"
    // The counter's record families (store/families/counter/): promotions, wallets, memberships,
    // credit notes, cash drawer movements, layaway plans, job cards, deliveries, containers, bookings
#include "store/vault/CounterFamilies.h"
    // The contract families: equipment rentals, project contracts, insurance claims, maintenance
    // contracts, sub-meter readings
#include "store/vault/Contracts.h"
    // The warehouse families: stock locations and their stock, landed cost, quality control, outgrower
    // intake, trade-ins
#include "store/vault/Warehouse.h"
    // The finance families: cheques, recurring invoices, statutory payroll, fixed assets, budgets
#include "store/vault/Finance.h"
    // The supplier, fleet and sales families: foreign vendor bills, RFQ sheets, outwork orders, fleet
    // logs, referral payouts, sales quotas and the loan facility list
#include "store/vault/Suppliers.h"
    // The books' own registers: petty cash, retainers, statutory remittances, shift cash counts,
    // staff expense claims, bank deposit slips
#include "store/vault/LedgerOps.h"
    // The ledgers kept on the industry kit for the other pages: the staff welfare passbook, the
    // currency bureau's deals, the academy term fees and the partners' equity
#include "store/vault/Industry.h"
    // The reports that read across the records: reminders, commission, analytics, the reorder forecast,
    // the picking order
#include "store/vault/Reports.h"
    // What the encrypted backup needs: one operation for a whole restore, row counts, Z reports
    // restored as sealed, the list of keys
#include "store/vault/Backup.h"

    // The encryption of fields and of byte blobs; the encrypted backup uses it directly.
    CryptoVault vault;

signals:
    void dataChanged();
    void permissionsChanged();
    void vaultCommitted(const QString& summary);
    // A new pairing key is in force: every link and code shown with the old one is stale.
    void monitorPairingKeyRotated();

private:
    // What the family getters and operations read and write through; a sector's face answers the same
    // name with the core it belongs to.
    VaultCore& core() { return *this; }
    const VaultCore& core() const { return *this; }

    friend class VaultDatabaseTestAccess; // tests reach the transaction frame and the connection
    friend class DocumentRows;            // row codec and writer shared by the document writers
    friend class CustomerRows;            // row codec and writer shared by the customer writers
    friend class StockRows;               // stock columns moved straight by the sale and the return
    friend class FamilyFrame;             // the record families' reads, writes, numbers and cache
    friend class AccountingNumbering;     // the journals' and bills' number series and their counters
    // The steps of the long writers, each defined beside its writer.
    struct SaleCommit;
    struct ReturnSteps;
    struct GoodsReceipt;

    enum class IntegrityResult { Ok, Damaged, Unavailable };
    IntegrityResult checkIntegrity(QString* detail, int* sqliteCode);
    bool openConnection(QString* error, int* sqliteCode);
    void applyConnectionPragmas();
    bool setAsideDamagedFile(QString* asidePath);
    bool keyFileMissingOverEncryptedData() const;
    void restrictStoreFiles() const;
    QString snapshotDir() const;
    bool restoreNewestVerifiedSnapshot(QString* usedSnapshot, QString* error);

    // Runs body under the store lock inside one transaction (or a savepoint of an outer one) and
    // commits when body returns true. Runs nothing when no transaction could be begun. What body
    // announces is emitted once the outermost transaction has committed, after the lock is released.
    bool writeTransaction(const std::function<bool()>& body, QString* error = nullptr);

    // Called by a writer inside its transaction. Nothing is emitted before the commit, and nothing
    // of a writer that rolls back. A nested writer's announcement joins the outer writer's: each
    // signal goes out once, and an outer summary stands for the nested writers' summaries.
    enum Announce : unsigned { DataChanged = 1, PermissionsChanged = 2 };
    void announce(unsigned signalsToEmit, const QString& summary = QString());
    // writeTransaction that announces signalsToEmit and summary when body succeeds; summary is read
    // after body ran, so body may fill it in.
    bool writeAndAnnounce(const std::function<bool()>& body, unsigned signalsToEmit, const QString& summary = QString(),
                          QString* error = nullptr);
    struct PendingAnnouncement
    {
        unsigned signalsToEmit = 0;
        QStringList summaries;
        bool ownSummary = false;
        bool oneNotice = false; // a family operation: at most one summary goes out for it
        // Family values this writer wrote, parsed: cached once the outermost transaction commits.
        std::vector<std::pair<QString, std::shared_ptr<const FamilyCached>>> familyPuts;
    };
    std::vector<PendingAnnouncement> pendingAnnouncements; // one per open writer, innermost last

    // Notes cash the back office paid out of the drawer's account (negative: taken back), inside
    // the writer's transaction.
    bool noteDrawerCashPaidOut(const ExpenseBill& bill, double amount, QString* error);

    // An empty tenant id means the current tenant.
    QString tenantOr(const QString& tenantId) const
    {
        return tenantId.isEmpty() ? currentTenantId() : tenantId;
    }

    // Ciphertext context for a field: prefix + row key, UTF-8.
    static QByteArray ctx(const char* prefix, const QString& key);
    QString enc(const char* prefix, const QString& key, const QString& plain) const;
    QString dec(const char* prefix, const QString& key, const QString& stored, bool* ok = nullptr) const;

    sqlite3* db = nullptr;
    QString dataDir;
    QString dbPath;
    QString lastSnapshotAt;
    mutable QRecursiveMutex mutex;
    std::atomic<quint64> writeCount{0}; // writeGeneration()
    // Read only while no writer is open (VaultHotReads.h).
    std::unique_ptr<VaultHotReads> hotReads;
    bool hotReadsUsable() const { return db && pendingAnnouncements.empty(); }
    // Under the lock: what readThrough keeps its answers in (VaultHotReads.h), null inside a writer.
    VaultHotReads* usableHotReads() const
    {
        return hotReadsUsable() ? hotReads.get() : nullptr;
    }
    PermissionMatrix computeActivePermissions() const;
    QString computeActiveRoleSlug() const;
    QString computeActiveRoleDisplayName() const;
    // setSecret for a value already in UTF-8. rewrittenWhole: a family value replaced whole on
    // every change, whose freed pages are not zeroed one by one (they hold cipher text only).
    bool setSecretUtf8(const QString& key, const QByteArray& utf8, bool rewrittenWhole = false);
    // The record families' parsed values (store/engine/FamilyCache.h).
    std::unique_ptr<FamilyCache> familyCache;
    // Appends the warning events of family values found unreadable since the last report (inside a
    // writer they wait for it to end).
    void reportUnreadableFamilies();
    // Every change of a key that is not the frame's own write drops what is cached for it (an empty
    // key: for every key, as a reset that deletes keys with its own statement needs).
    void dropFamilyValue(const QString& key);
    bool lastOpenRecovered = false;
    QString lastRecoveryNotice;
    // The latest integrity check (at open, then every runIntegrityCheck), for lastCheckedHealth().
    bool lastIntegrityOk = false;
    QString lastIntegrityFindings;
    void keepIntegrityResult(IntegrityResult result, const QString& detail);
};

} // namespace zuvenika
