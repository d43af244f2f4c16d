#include "services/backup/BackupBuild.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/backup/BackupBuildTimes.h"
#include "services/backup/BackupError.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/BackupService.h"
#include "services/backup/PayloadDeflater.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
#include "store/documents/FinancialDocument.h"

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
    Reading(VaultDatabase& store, BackupSpool& spool, QString* error, BackupBuildTimes* times)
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
            return backupFailed(error, QStringLiteral("Backup not made: the %1 could not be read.").arg(QLatin1String(key)));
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
        const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 7);
        const qint64 read = store.readDocumentsForBackup(
            tenant, workers, [&](qsizetype number, QList<FinancialDocument>&& batch) {
                QByteArray text;
                for (const FinancialDocument& d : batch) {
                    if (!text.isEmpty())
                        text += ',';
                    text += compactText(backupjson::fromDocument(d));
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

    VaultDatabase& store;
    BackupSpool& spool;
    QString* error;
    BackupBuildTimes* times;
    const QString tenant;

private:
    bool written() { return spool.good() || backupFailed(error, workingCopyFailed(spool)); }
};

BackupBuild::BackupBuild(VaultDatabase& store, BackupBuildTimes* times)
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
        return backupFailed(error, QStringLiteral("Backup not made: the business's data is larger than one backup "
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
