// Applying a read backup: a recovery point first, then every record, family store and setting in
// one operation that commits whole or changes nothing, then the closing snapshot. Records are
// saved through the store's own writers with their sync flag off, under the signed-in tenant,
// one at a time as they are read back from the backup's working copy.
#include "services/backup/BackupService.h"

#include "core/RoleDefinition.h"
#include "services/backup/BackupError.h"
#include "services/backup/BackupJsonReader.h"
#include "services/backup/BackupRecordJson.h"
#include "services/backup/BackupSpool.h"
#include "services/backup/ParsedElements.h"
#include "store/VaultCore.h"
#include "store/backup/BackupFamilyStores.h"
#include "store/backup/BackupSettingKeys.h"
#include "store/counter/FxRate.h"
#include "store/ledger/BooksCurrency.h"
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

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace zuvenika {

namespace {

// The writes of one restore, each step false with the reason once a write is refused.
class Restore
{
public:
    Restore(VaultCore& store, const BackupSpool& members)
        : store(store)
        , members(members)
        , tenant(store.currentTenantId())
    {
    }

    bool run()
    {
        // The backup's records are restored as they were kept, those in another currency without
        // a rate among them; the rates restored last convert them.
        const BooksCurrency::RecordsAsStored asKept;
        return categories() && inventory() && serialUnits() && customers() && roles() && staff() && documents()
            && ledgerAccounts() && vendors() && expensesAndBills() && journalEntries() && familyStores()
            && zReports() && attendances() && payroll() && departments() && positions() && tasks() && leave()
            && campaigns() && feedback() && fxRates() && settings();
    }

    int count = 0;
    QString failure;

private:
    // Calls visit(element) for each element of the section, in order, until it returns false. The
    // elements are parsed on another thread meanwhile, a few ahead.
    template <typename Visit>
    bool elements(const char* section, Visit visit)
    {
        const BackupSpool::Member* m = members.find(QLatin1String(section));
        if (!m || m->length == 0)
            return true;
        ParsedElements in(members, *m);
        QJsonValue v;
        while (in.next(&v))
            if (!visit(v))
                return false;
        return !in.failed() || unreadable(section);
    }

    // A value kept whole (a family store, the settings); false when it could not be read back.
    bool whole(const QString& key, QJsonValue* v)
    {
        *v = QJsonValue();
        const BackupSpool::Member* m = members.find(key);
        if (!m || m->length == 0)
            return true;
        QByteArray text;
        return (members.readWhole(*m, &text) && BackupJsonReader::parseValue(text, v)) || unreadable(key);
    }

    bool unreadable(const QString& key)
    {
        failure = key + QStringLiteral(": the backup's working copy could not be read back.");
        return false;
    }
    bool unreadable(const char* key) { return unreadable(QString::fromLatin1(key)); }

    bool stop(const char* section, const QString& id, const QString& why)
    {
        failure = QStringLiteral("%1, %2: %3")
                      .arg(QLatin1String(section), id.isEmpty() ? QStringLiteral("(no id)") : id,
                           why.isEmpty() ? QStringLiteral("the store refused the record.") : why);
        return false;
    }

    // Reads each element into a record of the current tenant and saves it; save(record, error).
    template <typename Record, typename Save>
    bool each(const char* section, Save save)
    {
        return elements(section, [&](const QJsonValue& v) {
            Record r;
            backupjson::read(v.toObject(), r);
            r.tenant_id = tenant;
            QString why;
            if (!save(r, &why))
                return stop(section, r.id, why);
            ++count;
            return true;
        });
    }

    bool categories()
    {
        return each<Category>("categories", [&](const Category& c, QString*) { return store.upsertCategory(c, false); });
    }

    bool inventory()
    {
        return each<InventoryItem>("inventory", [&](const InventoryItem& item, QString* why) {
            return store.upsertInventoryItem(item, false, why);
        });
    }

    // In-stock units of items the tenant has, whose numbers it does not have yet; not counted.
    bool serialUnits()
    {
        return elements("serial_units", [&](const QJsonValue& v) {
            SerialUnitRecord u;
            backupjson::read(v.toObject(), u);
            if (u.item_id.isEmpty() || u.serial_number.isEmpty() || u.status != QLatin1String("in_stock"))
                return true;
            if (!store.findInventoryItem(tenant, u.item_id, nullptr) || store.findSerialUnit(tenant, u.serial_number, nullptr))
                return true;
            if (store.registerSerialUnits(tenant, u.item_id, u.variant_id, {u.serial_number}, u.warranty_months, false)
                != 1)
                return stop("serial_units", u.serial_number, QStringLiteral("the unit could not be registered."));
            return true;
        });
    }

    bool customers()
    {
        return each<Customer>("customers",
                              [&](const Customer& c, QString* why) { return store.upsertCustomer(c, false, why); });
    }

    // A role the tenant holds under another id with the same slug (the seeded roles of a new
    // installation) is the backup's role: it takes the backup's rights, and the backup's staff
    // follow it.
    bool roles()
    {
        QHash<QString, QString> heldIdBySlug;
        QSet<QString> heldIds;
        for (const RoleDefinition& r : store.getRoles(tenant)) {
            heldIds.insert(r.id);
            heldIdBySlug.insert(r.slug, r.id);
        }
        return elements("roles", [&](const QJsonValue& v) {
            RoleDefinition role;
            backupjson::read(v.toObject(), role);
            if (role.id.isEmpty() || role.name.isEmpty())
                return true;
            role.tenant_id = tenant;
            const QString held = heldIdBySlug.value(role.slug);
            if (!heldIds.contains(role.id) && !held.isEmpty()) {
                roleIds.insert(role.id, held);
                role.id = held;
            }
            if (!store.upsertRole(role, false))
                return stop("roles", role.id, QString());
            ++count;
            return true;
        });
    }

    bool staff()
    {
        return each<StaffMember>("staff", [&](StaffMember s, QString*) {
            s.role_id = roleIds.value(s.role_id, s.role_id);
            return store.upsertStaffMember(s, false);
        });
    }

    bool documents()
    {
        return each<FinancialDocument>("documents", [&](const FinancialDocument& d, QString* why) {
            return store.saveDocument(d, false, why);
        });
    }

    // Accounts are known by their code: a new installation's account of the same code is the
    // backup's account.
    bool ledgerAccounts()
    {
        QHash<QString, QString> heldIdByCode;
        QSet<QString> heldIds;
        for (const LedgerAccount& a : store.getLedgerAccounts(tenant, false)) {
            heldIds.insert(a.id);
            heldIdByCode.insert(a.code, a.id);
        }
        return each<LedgerAccount>("ledger_accounts", [&](LedgerAccount a, QString*) {
            const QString held = heldIdByCode.value(a.code);
            if (!heldIds.contains(a.id) && !held.isEmpty())
                a.id = held;
            return store.upsertLedgerAccount(a, false);
        });
    }

    bool vendors()
    {
        return each<Vendor>("vendors", [&](const Vendor& v, QString*) { return store.upsertVendor(v, false); });
    }

    bool expensesAndBills()
    {
        return each<ExpenseBill>("expenses_bills",
                                 [&](const ExpenseBill& b, QString*) { return store.upsertExpenseBill(b, false); });
    }

    bool journalEntries()
    {
        return each<JournalEntry>("journal_entries", [&](const JournalEntry& e, QString* why) {
            if (store.upsertJournalEntry(e, false))
                return true;
            *why = VaultCore::journalRefusal(e);
            return false;
        });
    }

    // Each family text replaces the tenant's store whole; an empty or missing one leaves it.
    bool familyStores()
    {
        for (const QLatin1String& prefix : BackupFamilyStores::prefixes()) {
            const QString member = BackupFamilyStores::memberKey(prefix);
            QJsonValue value;
            if (!whole(member, &value))
                return false;
            const QString text = value.toString();
            if (!text.isEmpty() && !store.restoreFamilyStoreText(prefix, tenant, text)) {
                failure = member + QStringLiteral(": the family store could not be written.");
                return false;
            }
        }
        return true;
    }

    bool zReports()
    {
        return each<ZReportRecord>("z_reports",
                                   [&](const ZReportRecord& z, QString* why) { return store.restoreZReport(z, why); });
    }

    bool attendances()
    {
        return each<AttendanceRecord>("attendances", [&](const AttendanceRecord& a, QString*) {
            return store.upsertAttendance(a, false);
        });
    }

    bool payroll()
    {
        return each<PayrollRecord>("payroll_payments", [&](const PayrollRecord& p, QString* why) {
            return store.upsertPayrollRecord(p, false, why);
        });
    }

    // Names are what the staff forms offer: a name the tenant already has is that record.
    template <typename Record, typename Held, typename Save>
    bool namedList(const char* section, Held held, Save save)
    {
        QSet<QString> ids;
        QSet<QString> names;
        for (const Record& r : held()) {
            ids.insert(r.id);
            names.insert(r.name.trimmed().toCaseFolded());
        }
        return each<Record>(section, [&](const Record& r, QString*) {
            if (!ids.contains(r.id) && names.contains(r.name.trimmed().toCaseFolded()))
                return true;
            return save(r);
        });
    }

    bool departments()
    {
        return namedList<Department>(
            "departments", [&] { return store.getDepartments(tenant); },
            [&](const Department& d) { return store.upsertDepartment(d, false); });
    }

    bool positions()
    {
        return namedList<Position>(
            "positions", [&] { return store.getPositions(tenant); },
            [&](const Position& p) { return store.upsertPosition(p, false); });
    }

    bool tasks()
    {
        return each<TaskItem>("tasks", [&](const TaskItem& t, QString* why) { return store.upsertTask(t, false, why); });
    }

    bool leave()
    {
        return each<LeaveRequest>("leave_requests", [&](const LeaveRequest& l, QString* why) {
            return store.upsertLeaveRequest(l, false, why);
        });
    }

    bool campaigns()
    {
        return each<CampaignRecord>("campaigns", [&](const CampaignRecord& c, QString* why) {
            return store.upsertCampaign(c, nullptr, why);
        });
    }

    bool feedback()
    {
        return each<CustomerFeedback>("customer_feedback", [&](const CustomerFeedback& f, QString* why) {
            return store.upsertCustomerFeedback(f, nullptr, why);
        });
    }

    // Exchange rates are shared by the tenants of the installation.
    bool fxRates()
    {
        return elements("fx_rates", [&](const QJsonValue& v) {
            FxRate r;
            backupjson::read(v.toObject(), r);
            if (!store.upsertFxRate(r))
                return stop("fx_rates", r.base_currency + u'/' + r.target_currency, QString());
            ++count;
            return true;
        });
    }

    // Only keys that a backup carries are written: a file can never set a secret or another
    // computer's setting.
    bool settings()
    {
        QJsonValue value;
        if (!whole(QStringLiteral("settings"), &value))
            return false;
        const QJsonObject settings = value.toObject();
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
            if (!it.value().isString())
                continue;
            const QString key = BackupSettingKeys::storedKeyOf(it.key(), tenant);
            if (key.isEmpty())
                continue;
            QString value = it.value().toString();
            if (key == QLatin1String("tenant_config")) {
                // The business's configuration under the id of the business signed in here.
                QJsonObject config = QJsonDocument::fromJson(value.toUtf8()).object();
                const QString inner = QStringLiteral("tenant");
                if (config.value(inner).isObject()) {
                    QJsonObject business = config.value(inner).toObject();
                    business.insert(QStringLiteral("id"), tenant);
                    config.insert(inner, business);
                } else {
                    config.insert(QStringLiteral("id"), tenant);
                }
                value = QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
            }
            // A counter goes on from the larger of the backup's and this store's: a number this
            // store gave after the backup was made is not given again.
            if (BackupSettingKeys::isNumberCounter(key)) {
                bool ok = false;
                const qint64 here = store.getSecret(key).trimmed().toLongLong(&ok);
                if (ok && here > value.trimmed().toLongLong())
                    value = QString::number(here);
            }
            if (!store.setSecret(key, value)) {
                failure = QStringLiteral("settings, %1: the setting could not be written.").arg(it.key());
                return false;
            }
            ++count;
        }
        return true;
    }

    VaultCore& store;
    const BackupSpool& members;
    const QString tenant;
    QHash<QString, QString> roleIds; // the backup's role id to the id it was restored under
};

} // namespace

int BackupService::applyBackup(VaultCore& store, const ParsedBackup& backup, QString* error)
{
    if (!backup.members) {
        backupFailed(error, QStringLiteral("Restore stopped; nothing was changed: the backup was not read."));
        return -1;
    }
    if (!store.createHotSnapshot()) {
        backupFailed(error, QStringLiteral("A recovery point could not be made; nothing was restored."));
        return -1;
    }
    Restore restore(store, *backup.members);
    QString storeError;
    if (!store.runAsOneOperation(QStringLiteral("Backup restored"), [&] { return restore.run(); }, &storeError)) {
        backupFailed(error, QStringLiteral("Restore stopped; nothing was changed: %1")
                            .arg(restore.failure.isEmpty() ? storeError : restore.failure));
        return -1;
    }
    store.createHotSnapshot();
    return restore.count;
}

} // namespace zuvenika
