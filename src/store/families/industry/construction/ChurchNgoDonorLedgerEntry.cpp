/*
 * Records a donor's gift or pledge and receipts only the money given. Small functions derive the
 * gift, the open balance and the fund text from the entry, and the policy calls them for the
 * check, the receipt and the status. The check looks at gift or pledge, but the document total is
 * the gift alone, which is how a bare pledge can be kept.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

namespace {

// A negative amount counts as 0 here, so it cannot enlarge the balance worked out below.
double donorGift(const ChurchNgoDonorLedgerEntry& e)
{
    return nonNegative(e.amount_given_to_date);
}

// A pledge of 100,000 with 40,000 given leaves 60,000. Giving more than was pledged leaves 0, not
// a credit.
double donorBalance(const ChurchNgoDonorLedgerEntry& e)
{
    return nonNegative(e.pledged_amount - donorGift(e));
}

// Either amount as entered counts for the check; a pledge alone is stored without a receipt.
double donorChecked(const ChurchNgoDonorLedgerEntry& e)
{
    // The raw amounts are compared, so two negative entries stay negative and are not lifted to 0.
    return std::max(e.amount_given_to_date, e.pledged_amount);
}

// The certificate part is left out when no certificate is held.
QString donorFundAndCert(const ChurchNgoDonorLedgerEntry& e)
{
    QString out = e.restricted_fund ? QStringLiteral("Restricted Fund") : QStringLiteral("Unrestricted Fund");
    if (!e.tax_exempt_cert_ref.trimmed().isEmpty())
        out += QStringLiteral(" · Cert ") + e.tax_exempt_cert_ref;
    return out;
}

} // namespace

using DonorGift = ChurchNgoDonorLedgerEntry;
ZUVENIKA_INDUSTRY_RECEIPT(ConstructionVault::getChurchNgoDonorEntries, ConstructionVault::sharedChurchNgoDonorEntries,
                          ConstructionVault::recordDonorContributionOrPledge, kDonorLedgerPolicy);
// The gate holds only a sample text, with no flag, measure or reference to satisfy, so a missing
// certificate does not block the entry.
const Policy<DonorGift> industry::kDonorLedgerPolicy{
    .party = &DonorGift::donor_or_member_name, .amount = {.reckon = donorChecked},
    .gate = {.sample = "KRA-EXEMPT-NGO-2026"}, .variant = Variant::Receipt, .document = &DonorGift::receipt_doc_number,
    .notes = {"Tax-Exempt Donor Receipt %1 (%2 · %3)", {&DonorGift::donor_receipt_number, &DonorGift::fund_category, donorFundAndCert}},
    .lines = {{{"%1 — %2 Contribution (Tax-Exempt)", {&DonorGift::donor_receipt_number, &DonorGift::fund_category}}, "gift"}},
    .summary = {"Logged %1 (%2 · Given %3 · Bal %4)",
                {&DonorGift::donor_receipt_number, &DonorGift::fund_category, {donorGift, 0}, {donorBalance, 0}}},
    .firstCheck = "Enter donor/member name and valid contribution or pledge amount.",
    .failure = "Failed to issue tax-exempt donor receipt.", .auditType = "donor_contribution_logged",
    .statusOf = [](const DonorGift& e) {
        // The margin of 0.01 keeps a rounding remainder from holding a pledge open: 0.005 left
        // counts as fulfilled. A gift with no pledge has no balance and is fulfilled at once.
        return donorBalance(e) > 0.01 ? kChurchNgoDonorLedgerEntryPledgeActive : kChurchNgoDonorLedgerEntryPledgeFulfilled;
    },
    .documentTotal = donorGift};

} // namespace zuvenika
