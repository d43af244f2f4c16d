// External referral payouts: outside agents earn a commission on the sales they bring. It is logged
// unpaid and later paid net of the withholding tax, which is shown on the expense but posted nowhere.
#include "store/VaultDatabase.h"

#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/FamilyStock.h"
#include "store/families/suppliers/ExternalReferralPayout.h"
#include "store/families/suppliers/FamilyBills.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika {

namespace {

using ReferralPayouts = FamilyList<ExternalReferralPayout>;
const FamilyCodec<ExternalReferralPayout> kReferralCodec{externalReferralPayoutFromJson, externalReferralPayoutToJson,
                                                         &ExternalReferralPayout::id,
                                                         &ExternalReferralPayout::referral_number};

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
                     .arg(p.referral_number, p.currency, FamilyStock::twoDecimals(gross),
                          QString::number(p.withholding_tax_percent, 'f', 1), FamilyStock::twoDecimals(withheld));
    return spec;
}

} // namespace

std::vector<ExternalReferralPayout> VaultDatabase::getExternalReferralPayouts(const QString& tenantId) const
{
    return ReferralPayouts::get(*this, FamilyRegistry::externalReferralPayouts, kReferralCodec, tenantId);
}

bool VaultDatabase::logExternalReferralCommission(const QString& tenantId, ExternalReferralPayout& payout)
{
    if (!FamilyFrame::filled({payout.agent_name}, payout.referred_sale_amount) || payout.commission_percent <= 0)
        return false;
    ExternalReferralPayout done = payout;
    const bool saved = writeTransaction([&] {
        ReferralPayouts payouts(*this, FamilyRegistry::externalReferralPayouts, kReferralCodec, tenantId);
        if (payouts.unreadable())
            return false;
        payouts.stamp(done, QStringLiteral("AGT"));
        done.tenant_id = payouts.tenant();
        done.status = QStringLiteral("unpaid");
        done.currency = FamilyStock::currency(*this, done.currency);
        if (done.created_at.isEmpty())
            done.created_at = nowIsoUtc();
        payouts.insertFront(done);
        return payouts.save(*this);
    });
    if (saved)
        payout = done;
    return saved;
}

bool VaultDatabase::settleExternalReferralPayout(const QString& tenantId, const QString& payoutId,
                                                 const QString& paymentMethod, ExpenseBill* outBill)
{
    ExpenseBill bill;
    const bool saved = writeTransaction([&] {
        ReferralPayouts payouts(*this, FamilyRegistry::externalReferralPayouts, kReferralCodec, tenantId);
        if (payouts.unreadable())
            return false;
        const int at =
            payouts.indexWhere([&](const auto& o) { return o.id == payoutId && o.status != QLatin1String("paid"); });
        if (at < 0)
            return false;
        ExternalReferralPayout& p = payouts.edit(std::size_t(at));
        p.status = QStringLiteral("paid");
        p.payment_method = paymentMethod.isEmpty() ? QStringLiteral("M-Pesa") : paymentMethod;
        if (!FamilyBills::post(*this, payouts.tenant(), referralExpense(p), bill, nullptr))
            return false;
        p.expense_ref_number = bill.ref_number;
        return payouts.save(*this);
    });
    if (saved && outBill)
        *outBill = bill;
    return saved;
}

} // namespace zuvenika
