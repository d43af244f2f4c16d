// Customer memberships: passes billed by period or sold as a pack of visits, renewed from the later
// of today and their expiry, with a paid receipt for every fee.
#include "core/Clock.h"
#include "store/common/StoredDate.h"
#include "store/customers/CustomerMembershipPass.h"
#include "store/families/FamilyOperations.h"

namespace zuvenika {

namespace {

using Passes = FamilyList<CustomerMembershipPass>;

// One cycle on from `base`; a pack also adds ten visits (an unlimited count starts the pack).
void extendByOneCycle(CustomerMembershipPass& pass, const QDate& base)
{
    const QString& cycle = pass.billing_cycle;
    QDate until;
    if (cycle == QLatin1String("quarterly")) {
        until = base.addMonths(3);
    } else if (cycle == QLatin1String("annual")) {
        until = base.addYears(1);
    } else if (cycle == QLatin1String("10_visit_pack")) {
        until = base.addMonths(6);
        pass.visits_remaining = pass.visits_remaining < 0 ? 10 : pass.visits_remaining + 10;
    } else {
        until = base.addMonths(1);
    }
    pass.expiry_date = until.toString(Qt::ISODate);
}

} // namespace

const FamilySpec<CustomerMembershipPass> kCustomerMemberships{
    .family = FamilyRegistry::customerMemberships,
    .initialStatus = "active",
    .notFound = "Membership pass not found.",
    .blank = {{.member = &CustomerMembershipPass::start_date, .spaces = false}},
    .require = {{.texts = {&CustomerMembershipPass::customer_name, &CustomerMembershipPass::plan_name}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getCustomerMemberships, kCustomerMemberships);

bool VaultCore::findActiveCustomerMembership(const QString& tenantId, const QString& customerId,
                                             CustomerMembershipPass* outPass) const
{
    if (customerId.trimmed().isEmpty())
        return false;
    // Scanned where the cache holds them: the sale screen asks at every customer match.
    const Passes passes(*this, kCustomerMemberships, tenantId);
    const QDate today = Clock::today();
    for (const CustomerMembershipPass& p : passes.records()) {
        if (p.customer_id == customerId && p.isActiveOn(today)) {
            if (outPass)
                *outPass = p;
            return true;
        }
    }
    return false;
}

bool VaultCore::enrollOrRenewMembership(const QString& tenantId, CustomerMembershipPass& pass,
                                        const QString& paymentMethod, FinancialDocument* outDocument)
{
    if (pass.fee_amount < 0)
        return false;
    using Pass = CustomerMembershipPass;
    const auto renew = [](Passes&, Pass& done) {
        // A renewal before expiry runs on from the expiry; after it, and at enrolment, from today.
        const QDate today = Clock::today();
        const QDate expiry = storedIsoDate(done.expiry_date.trimmed());
        extendByOneCycle(done, expiry.isValid() && expiry >= today ? expiry : today);
        return true;
    };
    const FamilyDocument<Pass> fee{
        .amount = &Pass::fee_amount,
        .customer = &Pass::customer_name,
        .phone = &Pass::customer_phone,
        .method = paymentMethod,
        .notes = [](const Pass& p) {
            return QStringLiteral("Membership Pass %1 \u2014 %2 (Valid through %3)")
                .arg(p.pass_number, p.plan_name, p.expiry_date);
        },
        .line = [](const Pass& p) { return p.plan_name + QStringLiteral(" (") + p.pass_number + u')'; },
        .unit = "pass",
        .number = &Pass::last_receipt_number,
        .out = outDocument,
    };
    return Passes::create(*this, kCustomerMemberships, tenantId, pass, nullptr,
                          {.step = renew, .document = fee, .place = Passes::Place::Put});
}

bool VaultCore::checkInMembershipVisit(const QString& tenantId, const QString& passId, QString* error)
{
    return FamilyFrame::operation(
        *this,
        [&] {
            Passes passes(*this, kCustomerMemberships, tenantId);
            const int at = passes.find(passId, QString::fromUtf8(kCustomerMemberships.notFound), error);
            if (at < 0)
                return false;
            if (!passes.records()[std::size_t(at)].isActiveOn(Clock::today()))
                return failWith(error, QStringLiteral("Membership pass has expired or has zero visits remaining."));
            if (passes.records()[std::size_t(at)].visits_remaining < 0)
                return true; // unlimited: the check-in only confirms the pass
            CustomerMembershipPass& pass = passes.edit(std::size_t(at));
            if (--pass.visits_remaining == 0)
                pass.status = QStringLiteral("expired");
            return passes.save(*this, error);
        },
        error);
}

} // namespace zuvenika
