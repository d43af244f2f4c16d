#include "services/backup/BackupBuild.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "services/backup/BackupBuildTimes.h"
#include "services/backup/BackupError.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/BackupService.h"
#include "services/backup/PayloadDeflater.h"
#include "store/VaultCore.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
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
#include <QtEndian>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace zuvenika {

namespace {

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

void addTime(BackupBuildTimes* times, double BackupBuildTimes::*slot, const QElapsedTimer& clock)
{
    if (times)
        times->*slot += double(clock.nsecsElapsed()) / 1e6;
}

QString workingCopyFailed(const BackupSpool& spool)
{
    return QStringLiteral("Backup not made: its working copy could not be written to or read from %1.")
        .arg(spool.folder());
}

} // namespace

// The members in the order the store is read, each into the working copy as it is made.
class BackupBuild::Reading
{
public:
    Reading(VaultCore& store, BackupSpool& spool, QString* error, BackupBuildTimes* times)
        : store(store)
        , spool(spool)
        , error(error)
        , times(times)
        , tenant(store.currentTenantId())
    {
    }

    // Reads one list, checks it against the rows the store holds and writes its array.
    template <typename Read, typename Convert>
    bool section(const char* key, const char* table, Read read, Convert convert)
    {
        QElapsedTimer clock;
        clock.start();
        const auto records = read();
        const qint64 held = store.countRowsForBackup(QLatin1String(table), tenant);
        addTime(times, &BackupBuildTimes::reads, clock);
        if (held < 0 || qint64(records.size()) < held)
            return backupFailed(error,
                                QStringLiteral("Backup not made: the %1 could not be read.").arg(QLatin1String(key)));
        clock.start();
        spool.beginMember(QLatin1String(key));
        spool.append("[");
        bool first = true;
        for (const auto& record : records) {
            if (!first)
                spool.append(",");
            first = false;
            spool.append(compactText(convert(record)));
        }
        spool.append("]");
        spool.endMember();
        addTime(times, &BackupBuildTimes::json, clock);
        return written();
    }

    // Reads one list a record at a time, each written as it comes (visitAll(visit) hands them over),
    // then checks the count against the rows the store holds.
    template <typename Record, typename VisitAll, typename Convert>
    bool streamed(const char* key, const char* table, VisitAll visitAll, Convert convert)
    {
        QElapsedTimer clock;
        clock.start();
        qint64 converting = 0;
        qint64 read = 0;
        spool.beginMember(QLatin1String(key));
        spool.append("[");
        visitAll([&](Record&& record) {
            QElapsedTimer own;
            own.start();
            if (read++ > 0)
                spool.append(",");
            spool.append(compactText(convert(record)));
            converting += own.nsecsElapsed();
        });
        spool.append("]");
        spool.endMember();
        const qint64 held = store.countRowsForBackup(QLatin1String(table), tenant);
        if (times) {
            times->json += double(converting) / 1e6;
            times->reads += double(clock.nsecsElapsed() - converting) / 1e6;
        }
        if (held < 0 || read < held)
            return backupFailed(error,
                                QStringLiteral("Backup not made: the %1 could not be read.").arg(QLatin1String(key)));
        return written();
    }

    // The documents, newest first, read in small batches that the store's workers decrypt and
    // this build's turn into text while the next rows are read (that time counts as reading);
    // each batch joins the array in its turn.
    bool documents()
    {
        QElapsedTimer clock;
        clock.start();
        spool.beginMember(QStringLiteral("documents"));
        spool.append("[");
        std::mutex turnLock;
        std::condition_variable turns;
        qsizetype nextTurn = 0;
        bool any = false;
        // A worker a core: the thread that reads the rows spends most of its time waiting for them
        // (it takes about a fifth of what opening and writing a row takes).
        const int workers = std::clamp(QThread::idealThreadCount(), 1, 8);
        const qint64 read =
            store.readDocumentsForBackup(tenant, workers, [&](qsizetype number, QList<FinancialDocument>&& batch) {
                QByteArray text;
                for (const FinancialDocument& d : batch) {
                    if (!text.isEmpty())
                        text += ',';
                    backupjson::appendDocumentText(text, d);
                }
                batch = QList<FinancialDocument>();
                std::unique_lock<std::mutex> lock(turnLock);
                turns.wait(lock, [&] { return nextTurn == number; });
                if (!text.isEmpty()) {
                    if (any)
                        spool.append(",");
                    spool.append(text);
                    any = true;
                }
                ++nextTurn;
                lock.unlock();
                turns.notify_all();
            });
        const qint64 held = store.countRowsForBackup(QStringLiteral("documents"), tenant);
        spool.append("]");
        spool.endMember();
        addTime(times, &BackupBuildTimes::reads, clock);
        if (held < 0 || read < held)
            return backupFailed(error, QStringLiteral("Backup not made: the documents could not be read."));
        return written();
    }

    bool text(const QString& key, const QString& value)
    {
        spool.beginMember(key);
        spool.append(stringText(value));
        spool.endMember();
        return written();
    }

    bool familyStores()
    {
        QElapsedTimer clock;
        clock.start();
        bool ok = true;
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes())
            ok = ok && text(BackupFamilyStores::memberKey(prefix), store.familyStoreText(prefix, tenant));
        addTime(times, &BackupBuildTimes::reads, clock);
        return ok;
    }

    // Every setting of the business and of this tenant that travels, under its backup key.
    bool settings()
    {
        QElapsedTimer clock;
        clock.start();
        QJsonObject settings;
        for (const QString& key : store.keyValueKeys()) {
            const QString settingsKey = BackupSettingKeys::settingsKeyOf(key, tenant);
            if (!settingsKey.isEmpty())
                settings.insert(settingsKey, store.getSecret(key, QString()));
        }
        spool.beginMember(QStringLiteral("settings"));
        spool.append(compactText(settings));
        spool.endMember();
        addTime(times, &BackupBuildTimes::reads, clock);
        return written();
    }

    VaultCore& store;
    BackupSpool& spool;
    QString* error;
    BackupBuildTimes* times;
    const QString tenant;

private:
    bool written() { return spool.good() || backupFailed(error, workingCopyFailed(spool)); }
};

BackupBuild::BackupBuild(VaultCore& store, BackupBuildTimes* times)
    : store(store)
    , times(times)
{
}

bool BackupBuild::read(QString* error)
{
    if (!spool.good())
        return backupFailed(error, workingCopyFailed(spool));
    Reading b(store, spool, error, times);
    const QString& t = b.tenant;
    const QString currency = store.tenantConfig().base_currency;
    using namespace backupjson;
    // The eleven lists of the first format, then the further tables of the business.
    // Lists that grow with the business are read a record at a time; the few that stay small (set
    // up once, not traded) whole. The build stops at the first list that cannot be read whole.
    const std::function<bool()> lists[] = {
        [&] {
            return b.section(
                "categories", "inventory_categories", [&] { return store.getCategories(t); }, fromCategory);
        },
        [&] {
            return b.streamed<InventoryItem>(
                "inventory", "inventory_items", [&](const auto& visit) { store.visitInventoryItems(t, false, visit); },
                fromItem);
        },
        [&] {
            return b.streamed<SerialUnitRecord>(
                "serial_units", "product_serials",
                [&](const auto& visit) { store.visitSerialUnits(t, QString(), QString(), visit); },
                serialUnitToBackupJson);
        },
        [&] { return b.documents(); },
        [&] {
            return b.streamed<Customer>(
                "customers", "customers", [&](const auto& visit) { store.visitCustomers(t, visit); }, fromCustomer);
        },
        [&] {
            return b.section(
                "roles", "roles", [&] { return store.getRoles(t); }, fromRole);
        },
        [&] {
            return b.streamed<StaffMember>(
                "staff", "staff_members", [&](const auto& visit) { store.visitStaffMembers(t, visit); }, fromStaff);
        },
        [&] {
            return b.section(
                "ledger_accounts", "ledger_accounts", [&] { return store.getLedgerAccounts(t, false); },
                fromLedgerAccount);
        },
        [&] {
            return b.streamed<Vendor>(
                "vendors", "vendors", [&](const auto& visit) { store.visitVendors(t, visit); }, fromVendor);
        },
        [&] {
            return b.streamed<ExpenseBill>(
                "expenses_bills", "expenses_bills",
                [&](const auto& visit) { store.visitExpensesAndBills(t, QString(), visit); }, fromExpense);
        },
        [&] {
            return b.streamed<JournalEntry>(
                "journal_entries", "journal_entries", [&](const auto& visit) { store.visitJournalEntries(t, visit); },
                fromJournal);
        },
        [&] {
            return b.streamed<ZReportRecord>(
                "z_reports", "z_reports", [&](const auto& visit) { store.visitZReports(t, visit); }, fromZReport);
        },
        [&] {
            return b.streamed<AttendanceRecord>(
                "attendances", "attendances", [&](const auto& visit) { store.visitAttendances(t, visit); },
                fromAttendance);
        },
        [&] {
            return b.streamed<PayrollRecord>(
                "payroll_payments", "payroll_payments", [&](const auto& visit) { store.visitPayrollRecords(t, visit); },
                fromPayroll);
        },
        [&] {
            return b.section(
                "departments", "departments", [&] { return store.getDepartments(t); }, fromDepartment);
        },
        [&] {
            return b.section(
                "positions", "positions", [&] { return store.getPositions(t); }, fromPosition);
        },
        [&] {
            return b.streamed<TaskItem>(
                "tasks", "tasks", [&](const auto& visit) { store.visitTasks(t, visit); }, fromTask);
        },
        [&] {
            return b.streamed<LeaveRequest>(
                "leave_requests", "leave_requests", [&](const auto& visit) { store.visitLeaveRequests(t, visit); },
                fromLeave);
        },
        [&] {
            return b.streamed<CampaignRecord>(
                "campaigns", "campaigns", [&](const auto& visit) { store.visitCampaigns(t, 0, visit); }, fromCampaign);
        },
        [&] {
            return b.streamed<CustomerFeedback>(
                "customer_feedback", "customer_feedback",
                [&](const auto& visit) { store.visitCustomerFeedback(t, 0, visit); }, fromFeedback);
        },
        [&] {
            return b.section(
                "fx_rates", "fx_rates", [&] { return store.getFxRates(QString()); }, fromFxRate);
        },
    };
    for (const auto& list : lists)
        if (!list())
            return false;
    // After the lists and before the first family store.
    const QString exportedAt = Clock::nowUtc().toString(Qt::ISODate);
    return b.text(QStringLiteral("version"), QLatin1String(BackupService::kFormatVersion))
        && b.text(QStringLiteral("app_version"), QLatin1String(AppConstants::kAppVersion))
        && b.text(QStringLiteral("exported_at"), exportedAt) && b.text(QStringLiteral("tenant_id"), t)
        && b.text(QStringLiteral("currency"), currency) && b.familyStores() && b.settings();
}

qint64 BackupBuild::jsonLength() const
{
    qint64 length = 2 + qint64(spool.members().size()) - 1;
    for (const BackupSpool::Member& m : spool.members())
        length += m.key.size() + 3 + m.length;
    return length;
}

bool BackupBuild::compose(const Sink& sink, bool* readFailed) const
{
    *readFailed = false;
    std::vector<const BackupSpool::Member*> order;
    for (const BackupSpool::Member& m : spool.members())
        order.push_back(&m);
    std::sort(order.begin(), order.end(),
              [](const BackupSpool::Member* a, const BackupSpool::Member* b) { return a->key < b->key; });
    if (!sink("{"))
        return false;
    bool first = true;
    for (const BackupSpool::Member* m : order) {
        const QByteArray head = (first ? QByteArray() : QByteArray(",")) + '"' + m->key.toLatin1() + "\":";
        first = false;
        if (!sink(head))
            return false;
        BackupSpool::Reader reader(spool, *m);
        QByteArray piece;
        while (reader.next(&piece))
            if (!sink(piece))
                return false;
        if (reader.failed()) {
            *readFailed = true;
            return false;
        }
    }
    return sink("}");
}

bool BackupBuild::json(QByteArray* out, QString* error) const
{
    QByteArray text;
    text.reserve(jsonLength());
    bool readFailed = false;
    if (!compose(
            [&](QByteArrayView piece) {
                text.append(piece);
                return true;
            },
            &readFailed))
        return backupFailed(error, workingCopyFailed(spool));
    *out = std::move(text);
    return true;
}

bool BackupBuild::prepareSeal(const QString& passphrase, QString* error)
{
    return sealer.prepare(store.vault, passphrase)
        || backupFailed(error, QStringLiteral("AES-256-GCM backup encryption failed."));
}

bool BackupBuild::write(const Sink& sink, QString* error, bool* sinkFailed)
{
    *sinkFailed = false;
    const qint64 length = jsonLength();
    // The payload's first four bytes give the text's length.
    if (length > qint64(0xFFFFFFFFu))
        return backupFailed(error,
                            QStringLiteral("Backup not made: the business's data is larger than one backup "
                                           "can hold (4 GB of text)."));
    const Sink out = [&](QByteArrayView bytes) {
        if (sink(bytes))
            return true;
        *sinkFailed = true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    char head[4];
    qToBigEndian(quint32(length), head);
    bool readFailed = false;
    PayloadDeflater deflater(length, [&](QByteArrayView compressed) { return sealer.add(compressed); });
    const bool done = sealer.start(out) && sealer.add(QByteArrayView(head, 4))
        && compose([&](QByteArrayView text) { return deflater.add(text); }, &readFailed) && deflater.finish()
        && sealer.finish();
    if (times) {
        times->sealing += sealer.milliseconds();
        times->compression += double(clock.nsecsElapsed()) / 1e6 - sealer.milliseconds();
    }
    if (done)
        return true;
    if (*sinkFailed)
        return false;
    if (readFailed)
        return backupFailed(error, workingCopyFailed(spool));
    if (sealer.good() && !deflater.good())
        return backupFailed(error, QStringLiteral("Backup not made: its data could not be compressed."));
    return backupFailed(error, QStringLiteral("AES-256-GCM backup encryption failed."));
}

} // namespace zuvenika
