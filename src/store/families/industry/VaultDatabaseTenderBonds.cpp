// Tender bonds and performance guarantees: registered with the issuer's commission paid from the
// bank, released once the tender is over.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/TenderBondGuaranteeRecord.h"
#include "store/ledger/ExpenseBill.h"

namespace zuvenika {

using namespace industry;
using Bond = TenderBondGuaranteeRecord;

ZUVENIKA_RECORD_DEFINE(TenderBondGuaranteeRecord, tenderBondGuaranteeRecord, ZUVENIKA_TENDER_BOND_GUARANTEE_RECORD)

const FamilySpec<Bond> kTenderBondGuarantees{
    .family = FamilyRegistry::tenderBondGuarantees, .initialStatus = "active",
    .notFound = "Tender bond guarantee not found.",
    // Both dates count from today: an old issue date given does not move the expiry.
    .blank = {{.member = &Bond::issue_date, .days = 0}, {.member = &Bond::expiry_date, .days = 120}},
    .require = {{.texts = {&Bond::procuring_entity_name}, .above = {{&Bond::guarantee_amount, 0.005}},
                 .message = "Enter procuring entity name and bond/guarantee face value."}},
    .audit = {.type = "tender_bond_registered", .summary = [](const Bond& b) {
                  // All the values go into one arg call, which replaces the markers in a single
                  // pass, so a name that itself contains "%1" is left as typed. Chained calls
                  // would substitute inside it. This overload takes strings only, which is why the
                  // amount goes through fixed first.
                  return QStringLiteral("Registered Bond %1 (%2 · %3 %4 · Expires %5)")
                      .arg(b.bond_number, b.procuring_entity_name, b.currency, fixed(b.guarantee_amount, 2),
                           b.expiry_date);
              }}};
// It stands after kTenderBondGuarantees because objects in one source file are initialized in
// order, so the spec is ready when it is taken in. The 0.005 floor repeats the one in the spec's
// require list. Registration below reads only the fallback method from here.
const Policy<Bond> industry::kTenderBondPolicy{.spec = kTenderBondGuarantees, .party = &Bond::procuring_entity_name,
                                               .amount = {.add = {&Bond::guarantee_amount}},
                                               .above = 0.005, .fallbackMethod = "Bank Transfer",
                                               .document = &Bond::bank_fee_expense_ref};
ZUVENIKA_FAMILY_GET(TenderBondGuarantees, kTenderBondGuarantees)
ZUVENIKA_INDUSTRY_QUERIES_DEFINE(Bond, kTenderBondPolicy)

bool VaultDatabase::registerTenderBondGuarantee(const QString& tenantId, Bond& bond, double commission,
                                                ExpenseBill* billOut, QString* error)
{
    // Kept outside the step so that the posted bill outlives it and can be handed to billOut after
    // create returns. It stays blank when there is no commission.
    ExpenseBill bill;
    // Works on b, the record create passes in, and not on the caller's bond. It reads the bond
    // number and issue date, so create must have filled them before it runs this step.
    const auto payCommission = [&](FamilyList<Bond>& list, Bond& b) {
        // Written as a negation so that NaN is skipped along with zero, negative and sub-cent
        // amounts. 0.005 posts nothing and 0.01 posts a bill; the bond is registered either way.
        if (!(commission > 0.005))
            return true;
        // Trimming makes a name of spaces count as empty, so the bill gets the generic vendor
        // name. The bond keeps its text as entered.
        const QString issuer = b.issuing_bank_or_insurer.trimmed();
        // Only the commission is an expense; the face value appears just in the notes. A
        // commission of 2,500 on a bond of 100,000 posts 2,500. The bill takes the bond's issue
        // date, which may be earlier than today.
        const FamilyBills::Spec spec{
            .vendorName = issuer.isEmpty() ? QStringLiteral("Issuing Bank / Insurer") : issuer,
            .accountCode = QStringLiteral("6500"), .accountName = QStringLiteral("Bank & Mobile Money Charges"),
            .currency = b.currency, .amount = commission, .expenseDate = b.issue_date,
            .notes = QStringLiteral("BG / Tender Bond Issuance Commission — %1 (%2 · Face %3 %4)")
                         .arg(b.bond_number, b.procuring_entity_name, b.currency, fixed(b.guarantee_amount, 2))};
        // The method comes from the policy because the caller has no parameter for it. On failure
        // the step stops before the bond gets a bill reference.
        if (!postBill(*this, list.tenant(), spec, kTenderBondPolicy.fallbackMethod, &bill, error))
            return false;
        // The reference exists only after posting, so this has to follow postBill.
        b.bank_fee_expense_ref = bill.ref_number;
        return true;
    };
    return postedOut(
        FamilyList<Bond>::create(*this, kTenderBondGuarantees, tenantId, bond, error, {.step = payCommission}), billOut,
        bill);
}

bool VaultDatabase::releaseTenderBondGuarantee(const QString& tenantId, const QString& bondId, QString* error)
{
    // Release changes the status alone. No money is posted here for the margin that the audit text
    // reports as freed.
    const auto release = [](FamilyList<Bond>&, Bond& b) {
        b.status = QStringLiteral("released");
        return true;
    };
    // Handed to update so that the event has its own type, since the spec's audit describes a
    // registration. The amount is the cash margin and not the face value: a bond of 500,000 with
    // 50,000 held reports 50,000.
    const FamilyAudit<Bond> audit{.type = "tender_bond_released", .summary = [](const Bond& b) {
                                      return QStringLiteral("Released Tender / Performance Bond %1 (%2 · Collateral "
                                                            "freed: %3 %4)")
                                          .arg(b.bond_number, b.procuring_entity_name, b.currency,
                                               fixed(b.cash_margin_held, 2));
                                  }};
    return FamilyList<Bond>::update(*this, kTenderBondGuarantees, tenantId, bondId, nullptr, error,
                                    {.step = release, .audit = audit});
}

} // namespace zuvenika
