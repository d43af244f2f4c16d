// Building a backup: the tenant's lists read one after the other (each checked against the count
// of the rows its reader selects), the header, the family stores and the settings, assembled as
// one compact JSON text with sorted keys, compressed at level 9 and sealed.
#include "services/backup/BackupService.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "services/backup/BackupBuildTimes.h"
#include "services/backup/BackupRecordJson.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
#include "services/backup/BackupError.h"
#include "store/counter/FxRate.h"
#include "store/counter/ZReportRecord.h"
#include "store/customers/CampaignRecord.h"
#include "store/customers/Customer.h"
#include "store/customers/CustomerFeedback.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/ledger/LedgerAccount.h"
#include "store/ledger/Vendor.h"
#include "store/payroll/LeaveRequest.h"
#include "store/payroll/PayrollRecord.h"
#include "store/payroll/TaskItem.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace zuvenika {

namespace {

struct Member
{
    QString key;
    QByteArray text; // the member's JSON value, compact
};

QByteArray compactText(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A JSON string exactly as the toolkit writes it.
QByteArray stringText(const QString& s)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

int workerCount(qsizetype items)
{
    const int cores = std::max(1, QThread::idealThreadCount());
    return int(std::clamp<qsizetype>(items / 2000, 1, std::min(cores, 8)));
}

// One JSON array of the non-empty element texts in [begin, end), each part freed once copied.
template <typename Iterator>
QByteArray joinedArray(Iterator begin, Iterator end)
{
    qsizetype size = 2;
    for (Iterator it = begin; it != end; ++it)
        size += it->size() + 1;
    QByteArray text;
    text.reserve(size);
    text += '[';
    for (Iterator it = begin; it != end; ++it) {
        if (it->isEmpty())
            continue;
        if (text.size() > 1)
            text += ',';
        text += *it;
        *it = QByteArray();
    }
    text += ']';
    return text;
}

// The array of the records' objects. Long lists are turned into text on several threads: the
// conversion reads nothing but the records.
template <typename Records, typename Convert>
QByteArray arrayText(const Records& records, Convert convert)
{
    const qsizetype n = qsizetype(records.size());
    const int workers = workerCount(n);
    std::vector<QByteArray> parts(static_cast<size_t>(workers));
    const auto run = [&](int w) {
        const qsizetype begin = n * w / workers;
        const qsizetype end = n * (w + 1) / workers;
        QByteArray& out = parts[size_t(w)];
        for (qsizetype i = begin; i < end; ++i) {
            if (i > begin)
                out += ',';
            out += compactText(convert(records[i]));
        }
    };
    if (workers == 1) {
        run(0);
    } else {
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back(run, w);
        for (std::thread& t : threads)
            t.join();
    }
    return joinedArray(parts.begin(), parts.end());
}

// The texts of document batches (oldest first) as the store's workers hand them in, in any order,
// and the newest-first array they make.
class DocumentBatches
{
public:
    void add(qsizetype number, const QList<FinancialDocument>& batch)
    {
        QByteArray text;
        for (qsizetype i = batch.size() - 1; i >= 0; --i) {
            if (!text.isEmpty())
                text += ',';
            text += compactText(backupjson::fromDocument(batch.at(i)));
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (qsizetype(texts.size()) <= number)
            texts.resize(size_t(number) + 1);
        texts[size_t(number)] = std::move(text);
    }

    QByteArray array() { return joinedArray(texts.rbegin(), texts.rend()); }

private:
    std::mutex mutex;
    std::vector<QByteArray> texts;
};

class JsonBuild
{
public:
    JsonBuild(VaultDatabase& store, QString* error, BackupBuildTimes* times)
        : store(store)
        , error(error)
        , times(times)
        , tenant(store.currentTenantId())
    {
    }

    // Reads one list, checks it against the rows the store holds and keeps its text.
    template <typename Read, typename Convert>
    bool section(const char* key, const char* table, Read read, Convert convert)
    {
        QElapsedTimer clock;
        clock.start();
        const auto records = read();
        const qint64 held = store.countRowsForBackup(QLatin1String(table), tenant);
        addTime(&BackupBuildTimes::reads, clock);
        if (held < 0 || qint64(records.size()) < held)
            return backupFailed(error, QStringLiteral("Backup not made: the %1 could not be read.").arg(QLatin1String(key)));
        clock.start();
        members.push_back({QLatin1String(key), arrayText(records, convert)});
        addTime(&BackupBuildTimes::json, clock);
        return true;
    }

    // The documents, read in the order they were stored, decrypted and turned into text on the
    // store's workers while the next rows are read (that time counts as reading).
    bool documents()
    {
        QElapsedTimer clock;
        clock.start();
        DocumentBatches batches;
        const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 7);
        const qint64 read = store.readDocumentsForBackup(
            tenant, workers, [&](qsizetype number, QList<FinancialDocument>&& batch) { batches.add(number, batch); });
        const qint64 held = store.countRowsForBackup(QStringLiteral("documents"), tenant);
        addTime(&BackupBuildTimes::reads, clock);
        if (held < 0 || read < held)
            return backupFailed(error, QStringLiteral("Backup not made: the documents could not be read."));
        clock.start();
        members.push_back({QStringLiteral("documents"), batches.array()});
        addTime(&BackupBuildTimes::json, clock);
        return true;
    }

    void text(const QString& key, const QString& value) { members.push_back({key, stringText(value)}); }

    void familyStores()
    {
        QElapsedTimer clock;
        clock.start();
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
            text(BackupFamilyStores::memberKey(prefix), store.familyStoreText(prefix, tenant));
        addTime(&BackupBuildTimes::reads, clock);
    }

    // Every setting of the business and of this tenant that travels, under its backup key.
    void settings()
    {
        QElapsedTimer clock;
        clock.start();
        QJsonObject settings;
        for (const QString& key : store.keyValueKeys()) {
            const QString settingsKey = BackupSettingKeys::settingsKeyOf(key, tenant);
            if (!settingsKey.isEmpty())
                settings.insert(settingsKey, store.getSecret(key, QString()));
        }
        members.push_back({QStringLiteral("settings"), compactText(settings)});
        addTime(&BackupBuildTimes::reads, clock);
    }

    QByteArray document()
    {
        QElapsedTimer clock;
        clock.start();
        std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.key < b.key; });
        qsizetype size = 2;
        for (const Member& m : members)
            size += m.key.size() + 4 + m.text.size();
        QByteArray out;
        out.reserve(size);
        out += '{';
        for (Member& m : members) {
            if (out.size() > 1)
                out += ',';
            out += '"';
            out += m.key.toLatin1();
            out += "\":";
            out += m.text;
            m.text = QByteArray();
        }
        out += '}';
        addTime(&BackupBuildTimes::json, clock);
        return out;
    }

    VaultDatabase& store;
    QString* error;
    BackupBuildTimes* times;
    const QString tenant;

private:
    void addTime(double BackupBuildTimes::*slot, const QElapsedTimer& clock)
    {
        if (times)
            times->*slot += double(clock.nsecsElapsed()) / 1e6;
    }

    std::vector<Member> members;
};

} // namespace

QJsonObject serialUnitToBackupJson(const SerialUnitRecord& unit)
{
    return QJsonObject{{QStringLiteral("id"), unit.id},
                       {QStringLiteral("tenant_id"), unit.tenant_id},
                       {QStringLiteral("item_id"), unit.item_id},
                       {QStringLiteral("variant_id"), unit.variant_id},
                       {QStringLiteral("item_name"), unit.item_name},
                       {QStringLiteral("serial_number"), unit.serial_number},
                       {QStringLiteral("status"), unit.status},
                       {QStringLiteral("warranty_months"), unit.warranty_months},
                       {QStringLiteral("sold_doc_id"), unit.sold_doc_id},
                       {QStringLiteral("sold_doc_number"), unit.sold_doc_number},
                       {QStringLiteral("customer_name"), unit.customer_name},
                       {QStringLiteral("customer_phone"), unit.customer_phone},
                       {QStringLiteral("received_at"), unit.received_at},
                       {QStringLiteral("sold_at"), unit.sold_at},
                       {QStringLiteral("warranty_expires_at"), unit.warranty_expires_at}};
}

bool BackupService::buildBackupJson(VaultDatabase& store, QByteArray* json, QString* error, BackupBuildTimes* times)
{
    JsonBuild b(store, error, times);
    const QString& t = b.tenant;
    const QString currency = store.tenantConfig().base_currency;
    using namespace backupjson;
    // The eleven lists of the first format, then the further tables of the business.
    const bool read =
        b.section("categories", "inventory_categories", [&] { return store.getCategories(t); }, fromCategory)
        && b.section("inventory", "inventory_items", [&] { return store.getInventoryItems(t, false); }, fromItem)
        && b.section("serial_units", "product_serials", [&] { return store.getSerialUnits(t, QString(), QString()); },
                     serialUnitToBackupJson)
        && b.documents()
        && b.section("customers", "customers", [&] { return store.getCustomers(t); }, fromCustomer)
        && b.section("roles", "roles", [&] { return store.getRoles(t); }, fromRole)
        && b.section("staff", "staff_members", [&] { return store.getStaffMembers(t); }, fromStaff)
        && b.section("ledger_accounts", "ledger_accounts", [&] { return store.getLedgerAccounts(t, false); },
                     fromLedgerAccount)
        && b.section("vendors", "vendors", [&] { return store.getVendors(t); }, fromVendor)
        && b.section("expenses_bills", "expenses_bills", [&] { return store.getExpensesAndBills(t, QString()); },
                     fromExpense)
        && b.section("journal_entries", "journal_entries", [&] { return store.getJournalEntries(t); }, fromJournal)
        && b.section("z_reports", "z_reports", [&] { return store.getZReports(t); }, fromZReport)
        && b.section("attendances", "attendances", [&] { return store.getAttendances(t); }, fromAttendance)
        && b.section("payroll_payments", "payroll_payments", [&] { return store.getPayrollRecords(t); }, fromPayroll)
        && b.section("departments", "departments", [&] { return store.getDepartments(t); }, fromDepartment)
        && b.section("positions", "positions", [&] { return store.getPositions(t); }, fromPosition)
        && b.section("tasks", "tasks", [&] { return store.getTasks(t); }, fromTask)
        && b.section("leave_requests", "leave_requests", [&] { return store.getLeaveRequests(t); }, fromLeave)
        && b.section("campaigns", "campaigns", [&] { return store.getCampaigns(t, 0); }, fromCampaign)
        && b.section("customer_feedback", "customer_feedback", [&] { return store.getCustomerFeedback(t, 0); },
                     fromFeedback)
        && b.section("fx_rates", "fx_rates", [&] { return store.getFxRates(QString()); }, fromFxRate);
    if (!read)
        return false;
    // After the lists and before the first family store.
    const QString exportedAt = Clock::nowUtc().toString(Qt::ISODate);
    b.text(QStringLiteral("version"), QLatin1String(kFormatVersion));
    b.text(QStringLiteral("app_version"), QLatin1String(AppConstants::kAppVersion));
    b.text(QStringLiteral("exported_at"), exportedAt);
    b.text(QStringLiteral("tenant_id"), t);
    b.text(QStringLiteral("currency"), currency);
    b.familyStores();
    b.settings();
    *json = b.document();
    return true;
}

bool BackupService::buildEncryptedBackupBytes(VaultDatabase& store, const QString& passphrase, QByteArray* out,
                                              QString* error, BackupBuildTimes* times)
{
    if (!out)
        return backupFailed(error, QStringLiteral("Invalid output buffer."));
    QByteArray json;
    if (!buildBackupJson(store, &json, error, times))
        return false;
    QElapsedTimer clock;
    clock.start();
    QByteArray compressed = compressPayload(json);
    json = QByteArray();
    if (times)
        times->compression += double(clock.nsecsElapsed()) / 1e6;
    clock.start();
    const QByteArray magic(kMagic, 7);
    const bool withPassphrase = !passphrase.isEmpty();
    const QByteArray sealed = withPassphrase ? CryptoVault::encryptWithPassphrase(compressed, passphrase, magic)
                                             : store.vault.encryptBytes(compressed, magic);
    compressed = QByteArray();
    if (times)
        times->sealing += double(clock.nsecsElapsed()) / 1e6;
    if (sealed.isEmpty())
        return backupFailed(error, QStringLiteral("AES-256-GCM backup encryption failed."));
    out->clear();
    out->reserve(sealed.size() + 8);
    out->append(magic);
    out->append(withPassphrase ? 'P' : 'V');
    out->append(sealed);
    return true;
}

} // namespace zuvenika
