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
};

ZUVENIKA_FAMILY_GET(CustomerMemberships, kCustomerMemberships)

bool VaultDatabase::findActiveCustomerMembership(const QString& tenantId, const QString& customerId,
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

bool VaultDatabase::enrollOrRenewMembership(const QString& tenantId, CustomerMembershipPass& pass,
                                            const QString& paymentMethod, FinancialDocument* outDocument)
{
    if (pass.customer_name.trimmed().isEmpty() || pass.plan_name.trimmed().isEmpty() || pass.fee_amount < 0)
        return false;
    FinancialDocument receipt;
    const bool saved = Passes::create(
        *this, kCustomerMemberships, tenantId, pass, nullptr,
        {.step =
             [&](Passes& passes, CustomerMembershipPass& done) {
                 // A renewal before expiry runs on from the expiry; after it, and at enrolment, from today.
                 const QDate today = Clock::today();
                 const QDate expiry = storedIsoDate(done.expiry_date.trimmed());
                 const QDate base = expiry.isValid() && expiry >= today ? expiry : today;
                 if (done.start_date.isEmpty())
                     done.start_date = today.toString(Qt::ISODate);
                 extendByOneCycle(done, base);
                 if (done.fee_amount <= 0.005)
                     return true;
                 FamilyPostings::Document fee;
                 fee.currency = done.currency;
                 fee.customerName = done.customer_name;
                 fee.customerPhone = done.customer_phone;
                 fee.paymentMethod = paymentMethod;
                 fee.notes = QStringLiteral("Membership Pass %1 \u2014 %2 (Valid through %3)")
                                 .arg(done.pass_number, done.plan_name, done.expiry_date);
                 fee.lineName = done.plan_name + QStringLiteral(" (") + done.pass_number + u')';
                 fee.unit = QStringLiteral("pass");
                 fee.amount = done.fee_amount;
                 if (!FamilyPostings::document(*this, passes.tenant(), fee, &receipt, nullptr))
                     return false;
                 done.last_receipt_number = receipt.doc_number;
                 return true;
             },
         .place = Passes::Place::Put});
    if (saved && !receipt.id.isEmpty() && outDocument)
        *outDocument = receipt;
    return saved;
}

bool VaultDatabase::checkInMembershipVisit(const QString& tenantId, const QString& passId, QString* error)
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
