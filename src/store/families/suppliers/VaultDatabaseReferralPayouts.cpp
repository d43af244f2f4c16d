// External referral payouts: outside agents earn a commission on the sales they bring. It is logged
// unpaid and later paid net of the withholding tax, which is shown on the expense but posted nowhere.
#include "store/VaultDatabase.h"

#include "core/MoneyText.h"
#include "store/families/FamilyStock.h"
#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/families/suppliers/FamilyBills.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

using ReferralPayouts = FamilyList<ExternalReferralPayout>;
const FamilySpec<ExternalReferralPayout> kReferrals{
    .family = FamilyRegistry::externalReferralPayouts,
    .codec = {externalReferralPayoutFromJson, externalReferralPayoutToJson, &ExternalReferralPayout::id,
              &ExternalReferralPayout::referral_number},
    .tenant = &ExternalReferralPayout::tenant_id,
    .currency = &ExternalReferralPayout::currency,
    .created = &ExternalReferralPayout::created_at,
    .status = &ExternalReferralPayout::status,
    .initialStatus = "unpaid",
};

FamilyBills::Spec referralExpense(const ExternalReferralPayout& p)
{
    const double gross = p.referred_sale_amount * p.commission_percent / 100;
    const double withheld = gross * p.withholding_tax_percent / 100;
    FamilyBills::Spec spec;
    spec.vendorName = p.agent_name + QStringLiteral(" (Referral Broker)");
    spec.accountCode = QStringLiteral("6200");
    spec.accountName = QStringLiteral("External Referral & Agency Commissions");
    spec.paymentMethod = p.payment_method;
    spec.currency = p.currency;
    spec.amount = std::max(gross - withheld, 0.0); // a withholding above 100 % leaves nothing to pay
    spec.notes = QStringLiteral("%1 — Gross Comm %2 %3 less %4% WHT (%2 %5)")
                     .arg(p.referral_number, p.currency, moneyText(gross, {.grouped = false}),
                          QString::number(p.withholding_tax_percent, 'f', 1), moneyText(withheld, {.grouped = false}));
    return spec;
}

} // namespace

std::vector<ExternalReferralPayout> VaultDatabase::getExternalReferralPayouts(const QString& tenantId) const
{
    return ReferralPayouts::get(*this, kReferrals, tenantId);
}

bool VaultDatabase::logExternalReferralCommission(const QString& tenantId, ExternalReferralPayout& payout)
{
    if (!FamilyFrame::filled({payout.agent_name}, payout.referred_sale_amount) || payout.commission_percent <= 0)
        return false;
    return ReferralPayouts::create(*this, kReferrals, tenantId, payout, nullptr, {});
}

bool VaultDatabase::settleExternalReferralPayout(const QString& tenantId, const QString& payoutId,
                                                 const QString& paymentMethod, ExpenseBill* outBill)
{
    ExpenseBill bill;
    const auto settle = [&](ReferralPayouts& payouts, ExternalReferralPayout& p) {
        p.status = QStringLiteral("paid");
        p.payment_method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        if (!FamilyBills::post(*this, payouts.tenant(), referralExpense(p), bill, nullptr))
            return false;
        p.expense_ref_number = bill.ref_number;
        return true;
    };
    const bool saved = ReferralPayouts::update(
        *this, kReferrals, tenantId, payoutId, nullptr, nullptr,
        {.step = settle, .match = [](const ExternalReferralPayout& p) { return p.status != QLatin1String("paid"); }});
    if (saved && outBill)
        *outBill = bill;
    return saved;
}

} // namespace zuvenika
