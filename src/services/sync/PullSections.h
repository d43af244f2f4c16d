#pragma once

#include "core/RoleDefinition.h"
#include "services/sync/PullSection.h"
#include "store/staff/AttendanceRecord.h"
#include "store/items/Category.h"
#include "store/staff/Department.h"
#include "store/ledger/ExpenseBill.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/payroll/LeaveRequest.h"
#include "store/ledger/LedgerAccount.h"
#include "store/payroll/PayrollRecord.h"
#include "store/staff/Position.h"
#include "store/staff/StaffMember.h"
#include "store/payroll/TaskItem.h"
#include "store/ledger/Vendor.h"

#include <QList>

namespace zuvenika {

// The field mappings of the record types the pull stores, one per section. A type without one is
// not read from the reply.
struct PullMappings
{
    PullMapping<Category> categories;
    PullMapping<InventoryItem> items;
    PullMapping<Department> departments;
    PullMapping<Position> positions;
    PullMapping<RoleDefinition> roles;
    PullMapping<StaffMember> staff;
    PullMapping<AttendanceRecord> attendances;
    PullMapping<TaskItem> tasks;
    PullMapping<LeaveRequest> leaveRequests;
    PullMapping<PayrollRecord> payroll;
    PullMapping<LedgerAccount> ledgerAccounts;
    PullMapping<Vendor> vendors;
    PullMapping<ExpenseBill> bills;
    PullMapping<JournalEntry> journals;
};

// What one reply did to the store.
struct PullSummary
{
    int stored = 0;
    int skipped = 0; // no id, another tenant's, or its storing condition does not hold
    int keptLocal = 0; // its local row has changes waiting to be sent
    int refused = 0; // it breaks a rule of the store: set aside, with a warning in the audit log
    int failed = 0;  // the store did not take it this time
};

class PullSections
{
public:
    // The sections in the order they are applied, each with its entity type, storing condition
    // and writer, and the mapping given for its type.
    static QList<PullSection> standard(const PullMappings& mappings);

    // Applies the sections of a reply for the tenant, each section finished before the next, each
    // element in array order and on its own. A section that is not an array, and an element that
    // is not an object, count as empty. Elements without an id (unless the section finds their
    // local row by another key), or naming another tenant, are skipped; an empty tenant id is the
    // tenant's own. A record whose local row still has changes waiting to be sent is left as it
    // is: the local change wins until the cloud has it. A record that breaks a rule of the store is
    // set aside with a warning audit event naming its section, id and the store's reason; when
    // that event cannot be written either, the record counts as failed.
    static PullSummary apply(VaultCore& store, const QJsonObject& reply, const QString& tenantId,
                             const QList<PullSection>& sections);
};

} // namespace zuvenika
