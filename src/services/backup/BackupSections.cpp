/*
 * Hands out three fixed lists of section names, each built once on first call and shared by
 * reference afterwards; the combined list is derived from the other two, so a name is added or
 * moved in one place.
 */
#include "services/backup/BackupSections.h"

namespace zuvenika {

const std::vector<const char*>& BackupSections::storeSections()
{
    static const std::vector<const char*> list{"categories", "inventory",       "serial_units", "customers",
                                               "roles",      "staff",           "documents",    "ledger_accounts",
                                               "vendors",    "expenses_bills",  "journal_entries"};
    return list;
}

const std::vector<const char*>& BackupSections::businessSections()
{
    static const std::vector<const char*> list{"z_reports", "attendances", "payroll_payments", "departments",
                                               "positions", "tasks",       "leave_requests",   "campaigns",
                                               "customer_feedback", "fx_rates"};
    return list;
}

const std::vector<const char*>& BackupSections::recordSections()
{
    static const std::vector<const char*> list = [] {
        // A copy, so the insert leaves the store list itself at eleven names.
        std::vector<const char*> all = storeSections();
        // Both calls return the same static vector, which makes the two iterators a valid pair;
        // "z_reports" lands at index 11.
        all.insert(all.end(), businessSections().begin(), businessSections().end());
        return all;
    }();
    return list;
}

} // namespace zuvenika
