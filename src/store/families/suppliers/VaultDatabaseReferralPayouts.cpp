// External referral payouts: outside agents earn a commission on the sales they bring. It is logged
// unpaid and later paid net of the withholding tax, which is shown on the expense but posted nowhere.
#include "store/families/FamilyBills.h"
#include "store/families/FamilyOperations.h"
#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ExternalReferralPayout, ZUVENIKA_EXTERNAL_REFERRAL_PAYOUT);

namespace {

using ReferralPayouts = FamilyList<ExternalReferralPayout>;

FamilyBills::Spec referralExpense(const ExternalReferralPayout& p)
{
    const double gross = p.referred_sale_amount * p.commission_percent / 100;
    const double withheld = gross * p.withholding_tax_percent / 100;
    FamilyBills::Spec spec;
    spec.vendorName = p.agent_name + QStringLiteral(" (Referral Broker)");
    // An outside agent is no member of the staff: the commission is marketing, never wages.
    FamilyBills::bookTo(spec, FamilyMoney::Kind::Referral);
    spec.paymentMethod = p.payment_method;
    spec.currency = p.currency;
    spec.amount = std::max(gross - withheld, 0.0); // a withholding above 100 % leaves nothing to pay
    spec.notes = QStringLiteral("%1 — Gross Comm %2 %3 less %4% WHT (%2 %5)")
                     .arg(p.referral_number, p.currency, familyAmount(gross),
                          QString::number(p.withholding_tax_percent, 'f', 1), familyAmount(withheld));
    return spec;
}

} // namespace

// A commission is paid once.
const FamilySpec<ExternalReferralPayout> kExternalReferralPayouts{
    .family = FamilyRegistry::externalReferralPayouts,
    .initialStatus = "unpaid",
    .require = {{.texts = {&ExternalReferralPayout::agent_name},
                 .above = {{&ExternalReferralPayout::referred_sale_amount, 0}}}},
    .guard = {.member = &ExternalReferralPayout::status, .never = {"paid"}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getExternalReferralPayouts, kExternalReferralPayouts);

bool VaultCore::logExternalReferralCommission(const QString& tenantId, ExternalReferralPayout& payout)
{
    if (payout.commission_percent <= 0)
        return false;
    return ReferralPayouts::create(*this, kExternalReferralPayouts, tenantId, payout, nullptr, {});
}

bool VaultCore::settleExternalReferralPayout(const QString& tenantId, const QString& payoutId,
                                             const QString& paymentMethod, ExpenseBill* outBill)
{
    const auto settle = [&](ReferralPayouts&, ExternalReferralPayout& p) {
        p.status = QStringLiteral("paid");
        p.payment_method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        return true;
    };
    const FamilyBill<ExternalReferralPayout> expense{
        .spec = referralExpense, .number = &ExternalReferralPayout::expense_ref_number, .out = outBill};
    return ReferralPayouts::update(*this, kExternalReferralPayouts, tenantId, payoutId, nullptr, nullptr,
                                   {.step = settle, .document = expense});
}

} // namespace zuvenika
