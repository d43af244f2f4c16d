/*
 * Turns a pull reply from the cloud into rows of the local store. One function builds the ordered
 * list of sections, pairing each record type's mapping with its storing condition and writer. The
 * other walks that list over the reply, filters the elements by id, tenant and unsent local
 * changes, and hands the rest to the section's own closure. The ids with unsent changes are shared
 * by all sections of a reply. A refused or failed element is counted and the walk goes on.
 */
#include "services/sync/PullSections.h"

#include "services/sync/PulledValue.h"
#include "store/VaultCore.h"
#include "store/ledger/BooksCurrency.h"

#include <QJsonArray>

#include <optional>

namespace zuvenika {

// Each writer passes false to turn queuing off, so a pulled record is not put in the outbox to be
// sent back. An empty {} in the place of the storing condition means the record has none. The
// sections copy their mappings, so the list may outlive the argument.
QList<PullSection> PullSections::standard(const PullMappings& m)
{
    using Store = VaultCore;
    return {
        makePullSection<Category>("inventory_categories", "inventory_category", m.categories, {},
                                  [](Store& s, const Category& r) { return s.upsertCategory(r, false); }),
        makePullSection<InventoryItem>("inventory_items", "inventory_item", m.items, {},
                                       [](Store& s, const InventoryItem& r) { return s.upsertInventoryItem(r, false); }),
        makePullSection<Department>("departments", "department", m.departments, {},
                                    [](Store& s, const Department& r) { return s.upsertDepartment(r, false); }),
        makePullSection<Position>("positions", "position", m.positions, {},
                                  [](Store& s, const Position& r) { return s.upsertPosition(r, false); }),
        makePullSection<RoleDefinition>(
            "roles", "role", m.roles, [](const RoleDefinition& r) { return !r.id.isEmpty() && !r.name.isEmpty(); },
            [](Store& s, const RoleDefinition& r) { return s.upsertRole(r, false); }),
        makePullSection<StaffMember>("staff", "staff_member", m.staff, {},
                                     [](Store& s, const StaffMember& r) { return s.upsertStaffMember(r, false); }),
        makePullSection<AttendanceRecord>(
            "attendances", "attendance", m.attendances, {},
            [](Store& s, const AttendanceRecord& r) { return s.upsertAttendance(r, false); }),
        makePullSection<TaskItem>("tasks", "task", m.tasks, {},
                                  [](Store& s, const TaskItem& r) { return s.upsertTask(r, false); }),
        makePullSection<LeaveRequest>("leave_requests", "leave_request", m.leaveRequests, {},
                                      [](Store& s, const LeaveRequest& r) { return s.upsertLeaveRequest(r, false); }),
        makePullSection<PayrollRecord>(
            "payroll_payments", "payroll_payment", m.payroll, {},
            [](Store& s, const PayrollRecord& r) { return s.upsertPayrollRecord(r, false); }),
        makePullSection<LedgerAccount>(
            "ledger_accounts", "ledger_account", m.ledgerAccounts,
            [](const LedgerAccount& r) { return !r.code.isEmpty() && !r.name.isEmpty(); },
            [](Store& s, const LedgerAccount& r) { return s.upsertLedgerAccount(r, false); }),
        makePullSection<Vendor>(
            "vendors", "vendor", m.vendors, [](const Vendor& r) { return !r.name.isEmpty(); },
            [](Store& s, const Vendor& r) { return s.upsertVendor(r, false); }),
        makePullSection<ExpenseBill>(
            "expenses_bills", "expense_bill", m.bills, [](const ExpenseBill& r) { return !r.id.isEmpty(); },
            [](Store& s, const ExpenseBill& r) { return s.upsertExpenseBill(r, false); }),
        // An entry the store would refuse (unbalanced, nothing debited) is set aside, so that a
        // record the cloud keeps sending does not hold the pull cursor back for ever.
        makePullSection<JournalEntry>(
            "journal_entries", "journal_entry", m.journals, [](const JournalEntry& r) { return !r.id.isEmpty(); },
            [](Store& s, const JournalEntry& r) { return s.upsertJournalEntry(r, false); },
            [](const JournalEntry& r) { return VaultCore::journalRefusal(r); }),
    };
}

PullSummary PullSections::apply(VaultCore& store, const QJsonObject& reply, const QString& tenantId,
                                const QList<PullSection>& sections)
{
    // The cloud's records are kept as their device wrote them, one in another currency without a
    // rate among them (written before rates were kept).
    const BooksCurrency::RecordsAsStored asKept;
    PullSummary summary;
    // Read once, when the first record needs it: nothing else writes while a reply is applied.
    std::optional<QHash<QString, QSet<QString>>> waiting;
    // A section has no apply when its mapping has no fill function; its elements are then left out
    // of the counts as well.
    for (const PullSection& section : sections) {
        if (!section.apply)
            continue;
        const QJsonValue value = reply.value(section.key);
        const QJsonArray elements = value.isArray() ? value.toArray() : QJsonArray();
        // Reads the waiting ids through a reference and dereferences them unchecked, so it may
        // only be called once they are loaded further down. It also refers to locals of this loop,
        // so a section must not keep it after its apply returns.
        const PullPendingCheck pending = [&waiting, &section](const QString& rowId) {
            const auto ids = waiting->constFind(section.entityType);
            // An entity type with nothing waiting has no entry in the hash, which means no row of
            // it is pending.
            return ids != waiting->cend() && ids->contains(rowId);
        };
        for (const QJsonValue& raw : elements) {
            // An element that is not an object becomes an empty one, so it has no id and is
            // skipped below unless the section accepts that.
            const QJsonObject element = raw.isObject() ? raw.toObject() : QJsonObject();
            const QString id = PulledValue::text(element.value(QLatin1String("id")));
            const QString tenant = PulledValue::text(element.value(QLatin1String("tenant_id")));
            // In a pull for tenant "t1", an element with id "a" and no tenant passes, while the
            // same element naming "t2" is skipped. This comes before the outbox read, so a reply
            // with nothing usable never causes one.
            if ((id.isEmpty() && !section.acceptsMissingId) || (!tenant.isEmpty() && tenant != tenantId)) {
                ++summary.skipped;
                continue;
            }
            if (!waiting)
                waiting = store.pendingOutboxRecords(tenantId);
            // An element without an id cannot be checked here, as its local row is still unknown.
            // The section's closure makes the same check once it has matched a row.
            if (!id.isEmpty() && pending(id)) {
                ++summary.keptLocal;
                continue;
            }
            // Fresh for each element, so one record's reason cannot appear in the warning of
            // another.
            QString refusal;
            // Each outcome raises exactly one counter, so over the sections that are read the five
            // counters add up to the number of elements.
            switch (section.apply(store, element, id, tenantId, pending, &refusal)) {
            case PullOutcome::Stored:
                ++summary.stored;
                break;
            case PullOutcome::Skipped:
                ++summary.skipped;
                break;
            case PullOutcome::KeptLocal:
                ++summary.keptLocal;
                break;
            // The record counts as refused only when the warning was written. The three values go
            // into the text in one arg call, so a "%1" inside an id or a reason is not replaced in
            // its turn.
            case PullOutcome::Refused:
                // Out of the pull, but not out of sight.
                if (store.appendSecurityAuditEvent(
                        tenantId, QStringLiteral("sync_record_refused"), QStringLiteral("warning"),
                        QStringLiteral("A record pulled from the cloud was set aside: %1 %2 could not be stored "
                                       "because %3.")
                            .arg(section.key, id.isEmpty() ? QStringLiteral("(without id)") : id, refusal),
                        QStringLiteral("Cloud sync")))
                    ++summary.refused;
                else
                    ++summary.failed;
                break;
            case PullOutcome::Failed:
                ++summary.failed;
                break;
            }
        }
    }
    return summary;
}

} // namespace zuvenika
