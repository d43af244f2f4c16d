#pragma once

#include "store/CryptoVault.h"
#include "store/SecurityAuditEvent.h"
#include "store/SyncOutboxEntry.h"
#include "store/TenantConfig.h"
#include "store/UserProfile.h"
#include "store/VaultHealthStatus.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <vector>

struct sqlite3;

namespace zuvenika {

class PermissionMatrix;
class TransactionGuard;
struct AttendanceRecord;
struct CampaignRecord;
struct Category;
struct Customer;
struct CustomerFeedback;
struct DashboardMetrics;
struct Department;
struct ExpenseBill;
struct FinancialDocument;
struct FxRate;
struct GrnReceiveLine;
struct HospitalityTab;
struct InventoryItem;
struct JournalEntry;
struct LeaveRequest;
struct LedgerAccount;
struct ParkedCartSummary;
struct PayrollRecord;
struct PosCartItem;
struct PosReturnItem;
struct Position;
struct RoleDefinition;
struct SerialUnitRecord;
struct StaffMember;
struct StatementLine;
struct StockCountLine;
struct StockTransferRecord;
struct TaskItem;
struct TrialBalanceCheck;
struct Vendor;
struct ZReportRecord;

// The one local store: a single SQLite file with encrypted fields, the settings table, the sync
// outbox, the audit log and every business record. All access is serialised by one recursive lock;
// every writer runs in one immediate transaction and emits its signals after the commit.
//
// The class is split over several source files by area (VaultDatabase*.cpp).
class VaultDatabase : public QObject
{
    Q_OBJECT

public:
    explicit VaultDatabase(QObject* parent = nullptr);
    ~VaultDatabase() override;

    // ---- Engine: file, connection, schema --------------------------------------------------------
    bool open(const QString& dataDir, QString* error = nullptr);
    // Unwraps the key file of dataDir ahead of open(), whose slowest step it is. Reads the key file
    // only and touches no database, so it may run before the process knows it may open the store.
    void unwrapKeyAhead(const QString& dataDir);
    void close();
    bool isOpen() const;
    static QString newUuid();
    static QString nowIsoUtc();
    QString currentTenantId() const;
    bool initSchema(QString* error);
    QString dataDirectory() const { return dataDir; }
    QString databasePath() const { return dbPath; }

    // The last open found the file damaged and set it aside; recoveryNotice() says what happened
    // (restored from which snapshot, or started empty) and where the damaged file now lies.
    bool recoveredOnLastOpen() const { return lastOpenRecovered; }
    QString recoveryNotice() const { return lastRecoveryNotice; }

    // ---- Settings and session (encrypted key-value table) ----------------------------------------
    bool setSecret(const QString& key, const QString& value);
    QString getSecret(const QString& key, const QString& defaultValue = QString()) const;
    bool removeSecret(const QString& key);
    QString authToken() const;
    bool setAuthToken(const QString& token);
    QString deviceId();
    // Ends the session. The remembered owner's workspace (tenant configuration and profile) is kept
    // aside first, so the owner's next offline sign-in lands in the same tenant.
    void clearSession();
    // Keeps a copy of the current tenant configuration and profile for the remembered owner
    // (local_owner_email): the profile only when it is that owner's.
    void rememberOwnerWorkspace();
    // Puts the kept copy back where the current one is missing or belongs to someone else.
    bool restoreRememberedOwnerWorkspace();

    // ---- Tenant configuration and user profile ---------------------------------------------------
    TenantConfig tenantConfig() const;
    bool saveTenantConfig(const TenantConfig& config);
    UserProfile userProfile() const;
    bool saveUserProfile(const UserProfile& profile);

    // ---- Sync outbox -----------------------------------------------------------------------------
    bool enqueueOutboxUnlocked(const QString& tenantId, const QString& entityType, const QString& entityId,
                               const QString& localUuid, const QString& operation, const QJsonObject& payload);
    QList<SyncOutboxEntry> getOutboxEntries(const QString& tenantId, bool pendingOnly) const;
    int pendingOutboxCount(const QString& tenantId) const;
    bool markOutboxSynced(qint64 id);

    // ---- Security audit log ----------------------------------------------------------------------
    bool appendSecurityAuditEvent(const QString& tenantId, const QString& eventType, const QString& severity,
                                  const QString& summary, const QString& actorName = QString());
    QList<SecurityAuditEvent> getSecurityAuditLog(const QString& tenantId, int limit) const;
    // brokenAt (optional) names the first event that fails, for the audit view.
    bool verifySecurityAuditChain(const QString& tenantId, int* verifiedCount = nullptr,
                                  QString* brokenAt = nullptr) const;
    static QString auditGenesisHash();

    // ---- Integrity, snapshots, recovery, health --------------------------------------------------
    bool runIntegrityCheck(QString* error = nullptr);
    bool recoverFromLatestSnapshot(QString* error);
    bool createHotSnapshot(QString* snapshotPath = nullptr);
    void checkpointWal();
    // Checkpoints only when no other store operation is running; for the crash hook.
    bool tryCheckpointWal();
    VaultHealthStatus healthStatus();

    // ---- Roles, departments and positions -------------------------------------------------------
    QList<RoleDefinition> getRoles(const QString& tenantId) const;
    bool upsertRole(const RoleDefinition& role, bool queueSync);
    bool deleteRole(const QString& tenantId, const QString& roleId);
    QList<Department> getDepartments(const QString& tenantId) const;
    QList<Position> getPositions(const QString& tenantId) const;
    bool upsertDepartment(const Department& department, bool queueSync);
    bool upsertPosition(const Position& position, bool queueSync);
    bool deleteDepartment(const QString& tenantId, const QString& departmentId);
    // Seeds the eight default roles and departments of a tenant once; see the marker rules there.
    bool ensureDefaultRolesAndDepartments(const QString& tenantId);
    // The role whose permissions an owner previews; only an owner-account session may start one
    // (false otherwise). An empty id ends the preview.
    QString roleOverrideId() const;
    bool setRoleOverrideId(const QString& roleId);

    // ---- Staff members, credentials, local sign-in, active operator, permissions ------------------
    QList<StaffMember> getStaffMembers(const QString& tenantId) const;
    bool upsertStaffMember(const StaffMember& member, bool queueSync);
    bool deleteStaffMember(const QString& tenantId, const QString& staffId);
    // Salted PBKDF2 credential of a PIN or password; empty for a blank one.
    static QString hashStaffCredential(const QString& pin);
    // Checks the current form and the older "s1$" and plain values, in constant time.
    static bool verifyStaffCredential(const QString& pin, const QString& stored);
    static bool staffCredentialIsCurrent(const QString& stored);
    // Finds the active, unrevoked member with a credential whose identifier (employee id, e-mail,
    // name or phone ending) and PIN match. Repeated failures for one identifier make it wait;
    // retryAfterSeconds (optional) tells how long, 0 when no wait applies.
    bool authenticateLocalStaff(const QString& loginId, const QString& pin, StaffMember* matchedMember,
                                QString* matchedTenantId, int* retryAfterSeconds = nullptr);
    QString activeOperatorStaffId() const;
    void setActiveOperatorStaffId(const QString& staffId);
    bool isOwnerAccountSession() const;
    QString activeOperatorDisplayName() const;
    QString activeOperatorSubLabel() const;
    PermissionMatrix activePermissions() const;
    QString activeRoleSlug() const;
    QString activeRoleDisplayName() const;

    // ---- Attendance and shifts -------------------------------------------------------------------
    // Newest check-in first; the tenant id is used as given.
    QList<AttendanceRecord> getAttendances(const QString& tenantId) const;
    // Inserts the record as it comes; for an existing id only the closing fields change.
    bool upsertAttendance(const AttendanceRecord& record, bool queueSync);
    // The open shift of this installation (the remembered one), else today's open shift of the
    // signed-in user.
    bool activeShiftForSession(AttendanceRecord* out) const;
    bool hasCheckedInToday() const;
    // Opens a shift (and stores the opening float when it is 0 or more) in one transaction; the
    // record is handed back even when nothing could be stored, ok then tells the failure.
    AttendanceRecord startShiftCheckIn(const QString& staffMemberId, const QString& staffName, double openingFloat,
                                       bool* ok = nullptr);
    // Closes this session's own open shift; a non-empty id must name that shift.
    bool finishShiftCheckOut(const QString& attendanceId);
    bool setOpeningFloatAmount(double amount);
    double openingFloatAmount() const;

    // ---- Tasks, leave and payroll ----------------------------------------------------------------
    // The tenant is bound as given; the id is the caller's and may not be blank.
    QList<TaskItem> getTasks(const QString& tenantId) const; // newest first
    // An existing task keeps its tenant, assignee and creation time (filled in when empty).
    bool upsertTask(const TaskItem& record, bool queueSync, QString* error = nullptr);
    QList<LeaveRequest> getLeaveRequests(const QString& tenantId) const; // latest start date first
    // An existing request changes only its status and reason.
    bool upsertLeaveRequest(const LeaveRequest& record, bool queueSync, QString* error = nullptr);
    QList<PayrollRecord> getPayrollRecords(const QString& tenantId) const; // latest pay period first
    // The figures are stored encrypted; an existing record keeps who was paid and for which period.
    bool upsertPayrollRecord(const PayrollRecord& record, bool queueSync, QString* error = nullptr);

    // ---- Documents and numbering -----------------------------------------------------------------
    // The number the next document of that type would get (nothing is reserved; the count advances
    // when a document is saved, and numbers already taken are skipped).
    QString nextDocumentNumber(const QString& tenantId, const QString& docType) const;
    bool saveDocument(const FinancialDocument& doc, bool queueSync, QString* error = nullptr);
    QList<FinancialDocument> getDocuments(const QString& tenantId, const QString& docType) const;
    // Addresses the document by local uuid, else by id; queues an "update" outbox entry.
    bool updateDocumentMetadata(const QString& localUuid, const QString& metadataJson);

    // ---- Inventory items, variants, categories ---------------------------------------------------
    QList<InventoryItem> getInventoryItems(const QString& tenantId, bool activeOnly) const;
    QList<InventoryItem> getLowStockItems(const QString& tenantId) const;
    // One item of the tenant by exact id, inactive ones included.
    bool findInventoryItem(const QString& tenantId, const QString& itemId, InventoryItem* out) const;
    bool upsertInventoryItem(const InventoryItem& item, bool queueSync, QString* error = nullptr);
    bool deleteInventoryItem(const QString& tenantId, const QString& itemId);

    // Categories in display order: each top-level category followed by its direct children, then
    // everything else (deeper levels, missing parents), each group in name order.
    QList<Category> getCategories(const QString& tenantId) const;
    bool upsertCategory(const Category& category, bool queueSync);
    // Children become top-level and the category's items uncategorised.
    bool deleteCategory(const QString& tenantId, const QString& categoryId, bool queueSync);
    // "Parent › Child" when the direct parent is in the list, otherwise the plain name.
    static QString formatCategoryPath(const Category& category, const QList<Category>& all);
    // True for a blank filter, the filter category itself and its direct children.
    static bool categoryMatchesFilter(const QString& categoryId, const QString& filterCategoryId,
                                      const QList<Category>& all);

    // ---- Drafts, serial units, point-of-sale sale commit -----------------------------------------
    bool savePosCartDraft(const QList<PosCartItem>& lines, const QString& customerName, const QString& customerPhone,
                          const QString& paymentMethod);
    QList<PosCartItem> loadPosCartDraft(QString* customerName, QString* customerPhone, QString* paymentMethod) const;
    bool clearPosCartDraft();
    bool saveDocumentDraft(const QJsonObject& draft);
    QJsonObject loadDocumentDraft() const;
    bool clearDocumentDraft();

    QList<SerialUnitRecord> getSerialUnits(const QString& tenantId, const QString& itemId, const QString& status) const;
    bool findSerialUnit(const QString& tenantId, const QString& serialNumber, SerialUnitRecord* unitOut) const;
    int registerSerialUnits(const QString& tenantId, const QString& itemId, const QString& variantId,
                            const QList<QString>& serialNumbers, int warrantyMonths, bool addToStock);

    // Commits a finished cart as a receipt (or an invoice on credit) in one transaction and links
    // the sale's customer. False with a reason in error when nothing was stored.
    bool completePosSale(FinancialDocument& doc, const std::vector<PosCartItem>& cart, QString* error = nullptr);

    // ---- Customers, customer debt, campaigns and feedback ----------------------------------------
    QList<Customer> getCustomers(const QString& tenantId) const;
    bool findCustomerById(const QString& tenantId, const QString& customerId, Customer* out) const;
    // By phone (at least 7 digits of match key) first, then by name; looked up through keyed-hash
    // columns, so the cost does not grow with the directory.
    bool findCustomerMatch(const QString& tenantId, const QString& phone, const QString& name, Customer* out) const;
    bool upsertCustomer(const Customer& customer, bool queueSync, QString* error = nullptr);
    bool deleteCustomer(const QString& tenantId, const QString& customerId);

    // The customer's account, derived from the documents: opening debt, then every non-draft,
    // non-void document of the customer oldest first with a running balance.
    QList<StatementLine> buildCustomerStatement(const QString& tenantId, const Customer& customer, double* totalBilled,
                                                double* totalPaid, double* balanceDue) const;
    double computeCustomerDebtBalance(const QString& tenantId, const Customer& customer) const;
    // Settles the opening debt first, then the unpaid documents oldest first. True when more than
    // 0.005 was applied; unapplied receives what was left over (more than the debt).
    bool recordCustomerDebtPayment(const QString& tenantId, const QString& customerId, double amount,
                                   const QString& paymentMethod, const QString& reference, double* unapplied = nullptr);
    // Adds a payment to one document found by id or local id (capped at its total).
    bool recordInvoicePayment(const QString& tenantId, const QString& documentRef, double amount,
                              const QString& paymentMethod, const QString& reference);

    // Newest first, at most 150 campaigns and 250 feedback entries. The writers fill in a blank id
    // and creation time and hand the id back through savedId; an existing row keeps its tenant and
    // creation time. Feedback ratings are stored within 1..5.
    QList<CampaignRecord> getCampaigns(const QString& tenantId) const;
    bool upsertCampaign(const CampaignRecord& campaign, QString* savedId = nullptr, QString* error = nullptr);
    QList<CustomerFeedback> getCustomerFeedback(const QString& tenantId) const;
    bool upsertCustomerFeedback(const CustomerFeedback& feedback, QString* savedId = nullptr,
                                QString* error = nullptr);

    // ---- Stock movements, goods received, returns ------------------------------------------------
    // Adds delta to the stock (never below 0) and writes a "stock_adjust" audit event, in one
    // transaction. An item with variants is adjusted per variant: variantId names it.
    bool adjustStock(const QString& tenantId, const QString& itemId, double delta, const QString& variantId = QString(),
                     QString* error = nullptr);
    // Sets the counted quantities and posts the value of the difference as one journal, all in one
    // transaction. Negative counts are refused.
    bool commitPhysicalStockTake(const QString& tenantId, const QList<StockCountLine>& lines,
                                 const QString& auditReference, JournalEntry* journalOut, QString* error = nullptr);
    QList<StockTransferRecord> getStockTransfers(const QString& tenantId) const;
    // Completes the record (id, number TRF-0001 upwards, time), moves the stock and stores the record
    // first in the tenant's list, in one transaction; the completed record is handed back.
    bool createStockTransfer(const QString& tenantId, StockTransferRecord& transfer, QString* error = nullptr);
    // Turns bulkQuantity of the bulk item into bulkQuantity x unitsPerBulk of the unit item, re-costing
    // the unit item at the weighted average; both writes in one transaction.
    bool breakBulkInventoryUnit(const QString& tenantId, const QString& bulkItemId, const QString& unitItemId,
                                double bulkQuantity, double unitsPerBulk, QString* summaryOut,
                                QString* error = nullptr);
    // Books a delivery against a purchase order in one transaction: the goods-received note, the
    // stock at the weighted-average cost, the serial units, the order's received state (judged on
    // everything received for it so far), the supplier and its unpaid bill.
    bool receivePurchaseOrderGrn(const QString& tenantId, const FinancialDocument& purchaseOrder,
                                 const QList<GrnReceiveLine>& lines, const QString& vendorId,
                                 const QString& supplierReference, FinancialDocument* grnOut, ExpenseBill* billOut,
                                 QString* error = nullptr);
    // Takes goods back against a sale in one transaction: the credit note at the price actually
    // paid, the restock, the serial units back in stock and the audit event. No sale line can be
    // returned beyond what was sold on it, earlier returns counted.
    bool processPosReturn(const QString& tenantId, const FinancialDocument& saleDocument,
                          const QList<PosReturnItem>& returnItems, const QString& refundMethod, const QString& reason,
                          FinancialDocument* creditNoteOut, QString* error = nullptr);

    // ---- Ledger, chart of accounts, vendors and bills --------------------------------------------
    // Seeds the 25 default accounts, in one transaction, when the tenant has no account at all.
    bool ensureDefaultChartOfAccounts(const QString& tenantId);
    // "JRN-0042" for journals; "<PREFIX>-yyyyMM-0007" for every other prefix, counted over all the
    // tenant's expenses and bills.
    QString nextAccountingNumber(const QString& tenantId, const QString& prefix) const;
    // Refused unless it has two lines or more, a debit total above 0 and debits equal to credits
    // to the cent. Totals are recomputed from the lines.
    bool upsertJournalEntry(const JournalEntry& entry, bool queueSync);
    QList<JournalEntry> getJournalEntries(const QString& tenantId) const;
    bool deleteJournalEntry(const QString& tenantId, const QString& entryId, bool queueSync = true);
    // An account without id takes the id of the tenant's account with the same code.
    bool upsertLedgerAccount(const LedgerAccount& account, bool queueSync);
    QList<LedgerAccount> getLedgerAccounts(const QString& tenantId, bool activeOnly) const;
    bool markAccountReconciled(const QString& tenantId, const QString& accountCode, double statementBalance,
                               const QString& reconciledDate, const QList<QString>& billIds,
                               const QList<QString>& journalIds);

    // A supplier without id takes the id of the tenant's supplier with the same name (any case).
    bool upsertVendor(const Vendor& vendor, bool queueSync);
    QList<Vendor> getVendors(const QString& tenantId) const;
    bool deleteVendor(const QString& tenantId, const QString& vendorId, bool queueSync = true);
    bool upsertExpenseBill(const ExpenseBill& bill, bool queueSync);
    // Newest first; a blank record type lists expenses and bills together.
    QList<ExpenseBill> getExpensesAndBills(const QString& tenantId, const QString& recordType) const;
    bool deleteExpenseBill(const QString& tenantId, const QString& billId, bool queueSync = true);
    // Adds a payment (capped at the total); within 0.01 of the total settles the bill.
    bool recordBillPayment(const QString& tenantId, const QString& billId, double amount,
                           const QString& paymentMethod, const QString& paidFromAccountCode);
    QList<StatementLine> buildVendorStatement(const QString& tenantId, const Vendor& vendor, double* totalBilled,
                                              double* totalPaid, double* closingBalance) const;
    double computeVendorPayableBalance(const QString& tenantId, const Vendor& vendor) const;
    // The active accounts in code order with balances derived from the records and journals.
    // check (optional) receives the debit and credit totals and any difference left between them,
    // with the codes that records posted to but the active chart lacks.
    QList<LedgerAccount> computeChartOfAccountsWithBalances(const QString& tenantId,
                                                            TrialBalanceCheck* check = nullptr) const;

    // ---- Parked carts, hospitality tabs, Z reports, exchange rates -------------------------------
    // Held carts of the tenant, newest park first. A park replaces the entry with the same id in its
    // place (a new one goes to the front); a blank cart is refused. False when nothing was stored.
    QList<ParkedCartSummary> getParkedPosCarts(const QString& tenantId) const;
    bool parkPosCart(const QString& tenantId, const ParkedCartSummary& cart);
    bool removeParkedPosCart(const QString& tenantId, const QString& id);

    // Service spaces with their open tabs; the built-in spaces until anything is stored. Every
    // writer emits dataChanged() once its change is stored, and returns false when it is not.
    QList<HospitalityTab> getHospitalityTabs(const QString& tenantId) const;
    bool upsertHospitalityTab(const QString& tenantId, const HospitalityTab& tab);
    // Empties a paid tab; the space stays.
    bool clearHospitalityTab(const QString& tenantId, const QString& tabId);
    // Refused while the space has lines.
    bool deleteHospitalitySpace(const QString& tenantId, const QString& spaceId);
    // Moves every line of the source onto the target (equal lines add up) and frees the source.
    bool mergeHospitalityTabs(const QString& tenantId, const QString& sourceId, const QString& targetId);
    // Marks the unsent lines of a station (all stations when blank) as sent to it; the number
    // marked, -1 when the change could not be stored.
    int markHospitalityTabKotPrinted(const QString& tenantId, const QString& tabId, const QString& station);

    // The tenant's Z reports (bound as given), highest sequence first.
    std::vector<ZReportRecord> getZReports(const QString& tenantId) const;
    // Where the open register period starts: the newest closure's end, else today's local midnight.
    QString lastZClosureIso(const QString& tenantId) const;
    // Seals a new report: the store numbers it after the newest one and carries that one's grand
    // total forward, writing both back into report. Refused while the newest report is unreadable.
    bool saveZReport(ZReportRecord& report, bool queueSync, QString* error = nullptr);

    // Cached exchange rates, shared by all tenants; an empty base lists every pair.
    std::vector<FxRate> getFxRates(const QString& baseCurrency) const;
    bool upsertFxRate(const FxRate& fxRate);
    // By the direct pair, else the inverse of the reverse pair; unchanged without a usable rate.
    double convertCurrency(double amount, const QString& fromCurrency, const QString& toCurrency) const;

    // ---- Pairing key, tenant flush, shop reset, dashboard metrics, demo workspace -----------------
    // The current tenant's 48-character key for paired devices, made on first use and kept until
    // rotated; error says when a new key could not be stored.
    QString monitorPairingToken(QString* error = nullptr);
    // A new key in place of the old one; empty (old key still in force) when it could not be stored.
    QString rotateMonitorPairingToken(QString* error = nullptr);
    // Empties the tenant's records (id bound as given) so that a full download from the server
    // starts afresh. Refused while changes of the tenant still wait to be sent; a snapshot is taken
    // first. All or nothing.
    bool flushTenantData(const QString& tenantId, QString* error = nullptr);
    // "Start afresh": clears the tenant's sales and other transactions, held carts, tabs, drafts
    // and pairing key; scope "full" (exactly) also clears its items, customers, suppliers and staff.
    // An empty id means the current tenant. All or nothing.
    bool resetShopData(const QString& tenantId, const QString& scope, QString* error = nullptr);
    DashboardMetrics computeDashboardMetrics(const QString& tenantId) const;
    // Makes this store a sample business signed in offline as role ("owner", "manager", "cashier")
    // with a demo session; the sample records are written only while the demo tenant has no items.
    void seedOfflineDemoWorkspace(const QString& role);

    // ---- Employee numbers in use -----------------------------------------------------------------
    // Staff records of the tenant, every status.
    int staffRecordCount(const QString& tenantId) const;
    // True when a staff member of the tenant holds employeeId, both compared trimmed and upper-cased.
    bool isEmployeeIdTaken(const QString& tenantId, const QString& employeeId) const;

    // The encryption of fields and of byte blobs; the encrypted backup uses it directly.
    CryptoVault vault;

signals:
    void dataChanged();
    void permissionsChanged();
    void vaultCommitted(const QString& summary);

private:
    friend class VaultDatabaseTestAccess; // tests reach the transaction frame and the connection
    friend class DocumentRows;            // row codec and writer shared by the document writers
    friend class CustomerRows;            // row codec and writer shared by the customer writers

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
    // commits when body returns true. Runs nothing when no transaction could be begun.
    bool writeTransaction(const std::function<bool()>& body, QString* error = nullptr);

    // Ciphertext context for a field: prefix + row key, UTF-8.
    static QByteArray ctx(const char* prefix, const QString& key);
    QString enc(const char* prefix, const QString& key, const QString& plain) const;
    QString dec(const char* prefix, const QString& key, const QString& stored, bool* ok = nullptr) const;

    sqlite3* db = nullptr;
    QString dataDir;
    QString dbPath;
    QString lastSnapshotAt;
    mutable QRecursiveMutex mutex;
    bool lastOpenRecovered = false;
    QString lastRecoveryNotice;
};

} // namespace zuvenika
