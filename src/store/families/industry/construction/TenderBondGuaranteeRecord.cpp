// Tender bonds and performance guarantees: registered with the issuer's commission paid from the
// bank, released once the tender is over.
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/TenderBondGuaranteeRecord.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>

namespace zuvenika {

using Bond = TenderBondGuaranteeRecord;

ZUVENIKA_RECORD_DEFINE(TenderBondGuaranteeRecord, ZUVENIKA_TENDER_BOND_GUARANTEE_RECORD);

// A bond registered on 1 March with both dates blank expires on 29 June, 120 days later. The face
// value must be above 0.005.
const FamilySpec<Bond> kTenderBondGuarantees{
    .family = FamilyRegistry::tenderBondGuarantees, .initialStatus = kTenderBondGuaranteeRecordActive,
    .notFound = "Tender bond guarantee not found.",
    // Both dates count from today: an old issue date given does not move the expiry.
    .blank = {{.member = &Bond::issue_date, .days = 0}, {.member = &Bond::expiry_date, .days = 120}},
    .require = {{.texts = {&Bond::procuring_entity_name}, .above = {{&Bond::guarantee_amount, 0.005}},
                 .message = "Enter procuring entity name and bond/guarantee face value."}},
    .audit = {.type = "tender_bond_registered", .summary = [](const Bond& b) {
                  return QStringLiteral("Registered Bond %1 (%2 · %3 %4 · Expires %5)")
                      .arg(b.bond_number, b.procuring_entity_name, b.currency, fixed(b.guarantee_amount, 2),
                           b.expiry_date);
              }}};
// Both vault methods below read fallbackMethod from here, so registration and release resolve a
// blank payment method to the same account. The document member holds the commission's expense
// reference, not the margin's journal.
const Policy<Bond> industry::kTenderBondPolicy{.spec = kTenderBondGuarantees, .party = &Bond::procuring_entity_name,
                                               .amount = {.add = {&Bond::guarantee_amount}},
                                               .above = 0.005, .fallbackMethod = "Bank Transfer",
                                               .document = &Bond::bank_fee_expense_ref};
ZUVENIKA_FAMILY_GET(ConstructionVault::getTenderBondGuarantees, kTenderBondGuarantees);

namespace {

// Lodging and freeing both post to this one account, so that a release cancels what the
// registration put there.
const FamilyMoney::Account kMargins = FamilyMoney::account(FamilyMoney::Kind::Margin);

// The cash margin between the money account and the margins the issuers hold: lodged (out of the
// money account) or freed (back into it).
bool moveMargin(VaultCore& store, const QString& tenant, Bond& b, bool lodged, QString* error)
{
    // No margin is a success with nothing posted. Written as a negated comparison, it also takes a
    // NaN this way. margin_journal_ref is left as it was, and release relies on it being empty
    // when nothing was lodged.
    if (!(b.cash_margin_held > 0.005))
        return true;
    // The margins account has to exist before a journal names it; if it cannot be ensured, nothing
    // is posted.
    if (!ensureAccount(store, tenant,
                       {QString::fromUtf8(kMargins.code), QString::fromUtf8(kMargins.name),
                        QString::fromUtf8(kMargins.type), QString::fromUtf8(kMargins.subType)},
                       b.currency, error))
        return false;
    // The caller must have set margin_account_code before this point.
    const QString money = b.margin_account_code;
    FamilyPostings::Journal j{
        .memo = (lodged ? QStringLiteral("Tender Bond Cash Margin Lodged %1 (%2)")
                        : QStringLiteral("Tender Bond Cash Margin Freed %1 (%2)"))
                    .arg(b.bond_number, b.procuring_entity_name),
        .amount = b.cash_margin_held};
    const QString marginCode = QString::fromUtf8(kMargins.code), marginName = QString::fromUtf8(kMargins.name);
    const QString moneyName = cashAccountNameForCode(money);
    // Lodging 50,000 debits the margins account and credits the money account; freeing it swaps
    // the two sides with the same amount.
    if (lodged)
        j.debitCode = marginCode, j.debitName = marginName, j.creditCode = money, j.creditName = moneyName;
    else
        j.debitCode = money, j.debitName = moneyName, j.creditCode = marginCode, j.creditName = marginName;
    QString number;
    if (!FamilyPostings::journal(store, tenant, j, error, &number))
        return false;
    // The reference stays that of the lodging journal. Freeing does not overwrite it, since
    // release uses it as proof that the margin was posted.
    if (lodged)
        b.margin_journal_ref = number;
    return true;
}

} // namespace

bool ConstructionVault::registerTenderBondGuarantee(const QString& tenantId, Bond& bond, double commission,
                                                    const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    ExpenseBill bill;
    // Runs as the step of the create call: the margin is lodged first, then the commission is
    // billed, and a failure in either makes the step fail.
    const auto payCommission = [&](FamilyList<Bond>& list, Bond& b) {
        // A negative margin is stored as 0, so the record does not show collateral that was never
        // lodged.
        b.cash_margin_held = std::max(b.cash_margin_held, 0.0);
        // Must come before moveMargin, which credits this account. Storing it on the bond lets the
        // release pay the margin back to where it came from, whatever method is in use by then.
        b.margin_account_code = cashAccountCodeForPaymentMethod(
            paymentMethod.trimmed().isEmpty() ? QString::fromUtf8(kTenderBondPolicy.fallbackMethod) : paymentMethod);
        if (!moveMargin(core(), list.tenant(), b, true, error))
            return false;
        // The commission is optional: at 0.005 or less the bond is registered with no bill and
        // bank_fee_expense_ref is not set here.
        if (!(commission > 0.005))
            return true;
        // The bill needs a vendor, so a blank issuer gets a general name there; the bond itself
        // keeps the blank.
        const QString issuer = b.issuing_bank_or_insurer.trimmed();
        FamilyBills::Spec spec{
            .vendorName = issuer.isEmpty() ? QStringLiteral("Issuing Bank / Insurer") : issuer,
            .currency = b.currency, .amount = commission, .expenseDate = b.issue_date,
            .notes = QStringLiteral("BG / Tender Bond Issuance Commission — %1 (%2 · Face %3 %4)")
                         .arg(b.bond_number, b.procuring_entity_name, b.currency, fixed(b.guarantee_amount, 2))};
        // The expense account is chosen before posting, as postBill works from the spec it is
        // given.
        FamilyBills::bookTo(spec, FamilyMoney::Kind::Fees);
        if (!postBill(core(), list.tenant(), spec, kTenderBondPolicy.fallbackMethod, &bill, error))
            return false;
        b.bank_fee_expense_ref = bill.ref_number;
        return true;
    };
    return postedOut(
        FamilyList<Bond>::create(core(), kTenderBondGuarantees, tenantId, bond, error, {.step = payCommission}),
        billOut, bill);
}

bool ConstructionVault::releaseTenderBondGuarantee(const QString& tenantId, const QString& bondId, QString* error)
{
    const auto release = [&](FamilyList<Bond>& list, Bond& b) {
        // Read before the status is overwritten. Without it, releasing the same bond twice would
        // bring the margin back into the money account twice.
        const bool wasHeld = b.status != QLatin1String(kTenderBondGuaranteeRecordReleased);
        b.status = QString::fromLatin1(kTenderBondGuaranteeRecordReleased);
        // A bond with no account recorded gets the one for the fallback method, so moveMargin has
        // a money account to debit.
        if (b.margin_account_code.isEmpty())
            b.margin_account_code = cashAccountCodeForPaymentMethod(QString::fromUtf8(kTenderBondPolicy.fallbackMethod));
        // A margin lodged before margins were posted was never paid out of the books: nothing comes back.
        return !wasHeld || b.margin_journal_ref.isEmpty() || moveMargin(core(), list.tenant(), b, false, error);
    };
    // Passed with the update because the spec's own audit words a registration. cash_margin_held
    // is not cleared at release, so the summary can still quote the amount freed.
    const FamilyAudit<Bond> audit{.type = "tender_bond_released", .summary = [](const Bond& b) {
                                      return QStringLiteral("Released Tender / Performance Bond %1 (%2 · Collateral "
                                                            "freed: %3 %4)")
                                          .arg(b.bond_number, b.procuring_entity_name, b.currency,
                                               fixed(b.cash_margin_held, 2));
                                  }};
    return FamilyList<Bond>::update(core(), kTenderBondGuarantees, tenantId, bondId, nullptr, error,
                                    {.step = release, .audit = audit});
}

} // namespace zuvenika
