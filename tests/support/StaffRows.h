#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::test {

// Bare staff records written straight into the store's table in one transaction: only what
// numbering looks at (tenant, employee id), with placeholder values in the required columns.
class StaffRows
{
public:
    static bool insert(VaultCore& db, const QString& tenantId, const QStringList& employeeIds);
    // Every staff record of every tenant.
    static bool removeAll(VaultCore& db);
};

} // namespace zuvenika::test
