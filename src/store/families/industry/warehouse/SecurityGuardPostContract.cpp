// Guard posts: contracts enrolled with nothing posted, each "active" post billed once a month on an
// "unpaid" invoice of its deployment and add-on (the run in one commit, a post whose invoice fails
// left unbilled).
#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"

#include <algorithm>

namespace zuvenika {

using GuardPost = SecurityGuardPostContract;

// The field list is expanded from the macro in the header, so a new member or a changed default
// belongs there.
ZUVENIKA_RECORD_DEFINE(SecurityGuardPostContract, ZUVENIKA_SECURITY_GUARD_POST_CONTRACT);

// The rule on site and rate must stay first in require: enrollSecurityGuardPostContract reuses the
// message at index 0 when the guard count is refused.
const FamilySpec<GuardPost> kSecurityGuardPostContracts{
    .family = FamilyRegistry::securityGuardPostContracts, .initialStatus = kSecurityGuardPostContractActive,
    .require = {{.texts = {&GuardPost::client_site_name}, .above = {{&GuardPost::monthly_rate_per_guard, 0.005}},
                 .message = "Enter client site name, deployed guard count, and monthly rate per guard."}},
    .audit = {.type = "security_post_enrolled", .summary = [](const GuardPost& p) {
                  return QStringLiteral("Enrolled %1 (%2 · %3 guards)")
                      .arg(p.post_contract_number, p.client_site_name, QString::number(securityPostGuards(p)));
              }}};
const Policy<GuardPost> industry::kSecurityGuardPostPolicy{
    .spec = kSecurityGuardPostContracts, .party = &GuardPost::client_site_name,
    .amount = {.rate = &GuardPost::monthly_rate_per_guard, .fee = &GuardPost::dog_or_patrol_addon_monthly},
    .above = 0.005, .document = &GuardPost::last_invoice_doc_number};
ZUVENIKA_FAMILY_GET(WarehouseVault::getSecurityGuardPostContracts, kSecurityGuardPostContracts);

int securityPostGuards(const GuardPost& p)
{
    // Each shift is floored by itself, so a negative count cannot eat into the other shift: 3 day
    // and -1 night guards give 3, not 2.
    return std::max(p.day_guards_assigned, 0) + std::max(p.night_guards_assigned, 0);
}

double securityPostMonthlyCharge(const GuardPost& p)
{
    // With 2 day and 2 night guards at 28000 and an add-on of 5000 this is 4 × 28000 + 5000 =
    // 117000. Only the counts and the add-on are floored; a negative rate gives a negative charge
    // from the guards.
    return securityPostGuards(p) * p.monthly_rate_per_guard + std::max(p.dog_or_patrol_addon_monthly, 0.0);
}

namespace {

bool billGuardPost(VaultCore& store, const QString& tenant, GuardPost& p, const QString& month, double* amount,
                   QString*)
{
    // The total comes from the same function that decides whether the post is due, so a change to
    // the charge must be matched in the lines built below.
    Issue doc{.variant = Variant::Invoice, .currency = p.currency, .customer = p.client_site_name,
              .notes = QStringLiteral("Manned Security Guarding %1 — %2 (%3 Day + %4 Night Guards)")
                           .arg(month, p.post_contract_number, QString::number(p.day_guards_assigned),
                                QString::number(p.night_guards_assigned)),
              .total = securityPostMonthlyCharge(p)};
    doc.lines = {FamilyPostings::line(p.client_site_name + QStringLiteral(" — Day/Night Manned Security Deployment (")
                                          + month + u')',
                                      QStringLiteral("guards"), securityPostGuards(p), p.monthly_rate_per_guard)};
    // A post without an add-on gets the deployment line alone.
    if (p.dog_or_patrol_addon_monthly > 0.005)
        doc.lines.append(FamilyPostings::line(
            p.client_site_name + QStringLiteral(" — K9 Handler & Mobile Alarm Patrol Add-on (") + month + u')',
            QStringLiteral("mo"), 1, p.dog_or_patrol_addon_monthly));
    return issueMonthInvoice(store, tenant, doc, &p.last_invoice_doc_number, amount);
}

const MonthRun<GuardPost> kGuardPostRun{
    .spec = kSecurityGuardPostContracts, .lastBilled = &GuardPost::last_billed_year_month,
    .due = [](const GuardPost& p) {
        // The test is on the whole charge, so a post with no guards but an add-on of 5000 is still
        // due, while one charging nothing is passed over.
        return p.status == QLatin1String(kSecurityGuardPostContractActive) && securityPostMonthlyCharge(p) > 0.005;
    },
    .bill = billGuardPost, .auditType = "security_posts_billed", .summary = [](const QString& month, int count, double) {
        return QStringLiteral("Generated %1 Security Post invoice(s) for %2").arg(QString::number(count), month);
    }};

} // namespace

bool WarehouseVault::enrollSecurityGuardPostContract(const QString& tenantId, GuardPost& post, QString* error)
{
    // The spec's own rule covers only the site and the rate. The guard count is a sum of two
    // members, so it is tested here: 0 day and 2 night guards pass, 0 and 0 are refused.
    const auto guarded = [error](FamilyList<GuardPost>&, GuardPost& p) {
        return securityPostGuards(p) > 0 || failWith(error, QString::fromUtf8(kSecurityGuardPostContracts.require[0].message));
    };
    return FamilyList<GuardPost>::create(core(), kSecurityGuardPostContracts, tenantId, post, error,
                                         {.check = guarded});
}

bool WarehouseVault::billSecurityGuardPostsMonth(const QString& tenantId, const QString& yearMonth, int* invoiceCount,
                                                 double* invoicedTotal)
{
    // This method has no parameter for a reason, so a caller learns only the result, the count and
    // the total.
    return billMonth(core(), kGuardPostRun, tenantId, yearMonth, invoiceCount, invoicedTotal, nullptr);
}

} // namespace zuvenika
