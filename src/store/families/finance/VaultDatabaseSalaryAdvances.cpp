// Staff salary advances and loans: paid out (from the till when in cash), deducted from the
// following payroll runs in fixed instalments, and recovered oldest first.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/staff/StaffMember.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(StaffSalaryAdvance, ZUVENIKA_STAFF_SALARY_ADVANCE);

namespace {

using Advances = FamilyList<StaffSalaryAdvance>;

double outstandingOf(const StaffSalaryAdvance& a)
{
    return std::max(a.principal_amount - a.amount_recovered, 0.0);
}

// What the next payroll run recovers of an active advance of the staff member: its instalment,
// never more than is still owed.
double dueOf(const StaffSalaryAdvance& a, const QString& staffId)
{
    const double outstanding = outstandingOf(a);
    if (a.staff_id != staffId || a.status != QLatin1String("active") || outstanding <= 0.005)
        return 0;
    return std::min(a.monthly_installment <= 0.005 ? outstanding : a.monthly_installment, outstanding);
}

} // namespace

const FamilySpec<StaffSalaryAdvance> kStaffAdvances{
    .family = FamilyRegistry::staffAdvances,
    .initialStatus = "active",
    .require = {{.texts = {&StaffSalaryAdvance::staff_id}, .above = {{&StaffSalaryAdvance::principal_amount, 0}}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getStaffAdvances, kStaffAdvances);

bool VaultCore::issueStaffAdvance(const QString& tenantId, StaffSalaryAdvance& advance)
{
    return Advances::create(
        *this, kStaffAdvances, tenantId, advance, nullptr, {.step = [&](Advances& list, StaffSalaryAdvance& done) {
            const QString& tenant = list.tenant();
            if (done.staff_name.trimmed().isEmpty()) {
                for (const StaffMember& m : getStaffMembers(tenant))
                    if (m.id == done.staff_id)
                        done.staff_name = m.name;
            }
            if (done.monthly_installment <= 0.005 || done.monthly_installment > done.principal_amount)
                done.monthly_installment = done.principal_amount;
            if (done.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) != 0)
                return true;
            // Paid out of the till: the drawer's expected cash falls with the advance, or neither stands.
            return FamilyPostings::drawerCash(
                *this, tenant, CashDrawerMovement::kPettyPayout, done.principal_amount, done.currency,
                QStringLiteral("Staff Salary Advance %1 — %2").arg(done.advance_number, done.staff_name));
        }});
}

double VaultCore::computeScheduledAdvanceDeduction(const QString& tenantId, const QString& staffId) const
{
    double due = 0;
    for (const StaffSalaryAdvance& a : getStaffAdvances(tenantId))
        due += dueOf(a, staffId);
    return due;
}

double VaultCore::applyPayrollAdvanceRecovery(const QString& tenantId, const QString& staffId, double amount)
{
    if (amount <= 0.005 || staffId.trimmed().isEmpty())
        return 0;
    double applied = 0;
    const bool saved = FamilyFrame::operation(*this, [&] {
        Advances list(*this, kStaffAdvances, tenantId);
        if (list.unreadable())
            return false;
        double remaining = amount;
        // Oldest first: the list is newest first.
        for (std::size_t i = list.records().size(); i-- > 0 && remaining > 0.005;) {
            const double part = std::min(dueOf(list.records()[i], staffId), remaining);
            if (part <= 0)
                continue;
            StaffSalaryAdvance& a = list.edit(i);
            a.amount_recovered += part;
            applied += part;
            remaining -= part;
            if (outstandingOf(a) <= 0.01) {
                a.amount_recovered = a.principal_amount;
                a.status = QStringLiteral("settled");
            }
        }
        return applied > 0.005 && list.save(*this);
    });
    return saved ? applied : 0;
}

} // namespace zuvenika
