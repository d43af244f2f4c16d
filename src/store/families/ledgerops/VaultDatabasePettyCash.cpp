// The petty-cash box on the imprest system: payouts against numbered vouchers, each a paid expense
// bill from the box's account, and top-ups back to the ceiling by journal from the bank or the till.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/frame/FamilyNumber.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"

#include <algorithm>

namespace zuvenika {

// The box is two stored numbers, a ceiling and a balance, beside a list of vouchers. Payouts and
// top-ups follow the same path: a check reads both numbers into a PettyFigures and refuses what
// the box cannot bear, then a step stores the new balance and posts to the ledger. The step works
// from the figures the check left behind, so it must not run without it. Each voucher keeps the
// balance it left, and the reference of its bill or the number of its journal.
ZUVENIKA_RECORD_DEFINE(PettyCashVoucherEntry, ZUVENIKA_PETTY_CASH_VOUCHER_ENTRY);

namespace {

using PettyVouchers = FamilyList<PettyCashVoucherEntry>;
// Applied on reading as well as on writing, so a stored ceiling of 600 counts as 1000.
constexpr double kPettyCeilingFloor = 1000;

// The ceiling and the float as the operations read them; refused while either cannot be read.
struct PettyBox
{
    FamilyNumber ceilingValue;
    FamilyNumber balanceValue;

    PettyBox(const VaultCore& store, const QString& tenantId)
        : ceilingValue(store, FamilyRegistry::pettyCashCeiling, tenantId)
        , balanceValue(store, FamilyRegistry::pettyCashBalance, tenantId)
    {
    }
    bool unreadable(QString* error) const
    {
        // The negation turns a false from refuseUnreadable into the true that callers take as
        // "stop here". The ceiling is tested first, so its text is the one given when both numbers
        // fail.
        if (ceilingValue.unreadable())
            return !ceilingValue.refuseUnreadable(error);
        if (balanceValue.unreadable())
            return !balanceValue.refuseUnreadable(error);
        return false;
    }
    // With nothing stored the ceiling is 20000.
    double ceiling() const { return std::max(ceilingValue.value().value_or(20000), kPettyCeilingFloor); }
    // A box with no stored balance counts as full, at its ceiling; a stored -50 reads as 0.
    double balance() const { return balanceValue.value() ? std::max(*balanceValue.value(), 0.0) : ceiling(); }
};

// What an operation reads of the box, taken inside its transaction (the frames are not kept open).
struct PettyFigures
{
    double ceiling = 0;
    double balance = 0;
    // Kept from the read so that the new balance is written under the key the old one came from.
    QString balanceKey;

    // False (with the frame's text) while either number cannot be read.
    bool read(const VaultCore& store, const QString& tenantId, QString* error)
    {
        const PettyBox box(store, tenantId);
        if (box.unreadable(error))
            return false;
        ceiling = box.ceiling();
        balance = box.balance();
        balanceKey = box.balanceValue.key();
        return true;
    }
};

bool storePettyBalance(VaultCore& store, const QString& key, double value, QString* error)
{
    return FamilyNumber::write(store, FamilyRegistry::pettyCashBalance, key, value, error);
}

} // namespace

// Payouts and top-ups share the one "PCV" counter.
const FamilySpec<PettyCashVoucherEntry> kPettyCashVouchers{.family = FamilyRegistry::pettyCashVouchers};

double VaultCore::getPettyCashImprestCeiling(const QString& tenantId) const
{
    const PettyBox box(*this, tenantId);
    // Only the ceiling is tested, so an unreadable balance does not hide it. A readable ceiling is
    // at least 1000, which leaves 0 to mean unreadable.
    return box.ceilingValue.unreadable() ? 0 : box.ceiling();
}

double VaultCore::getPettyCashCustodianBalance(const QString& tenantId) const
{
    const PettyBox box(*this, tenantId);
    // Both numbers must be readable, because a missing balance falls back on the ceiling. Here 0
    // may mean an empty box or an unreadable number.
    return box.unreadable(nullptr) ? 0 : box.balance();
}

void VaultCore::setPettyCashImprestCeiling(const QString& tenantId, double ceiling)
{
    FamilyFrame::operation(*this, [&] {
        // A stored ceiling that cannot be read is left as it is, not overwritten. While no balance
        // is stored, the balance follows this number: raising the ceiling from 20000 to 30000
        // makes the box read 30000.
        const FamilyNumber stored(*this, FamilyRegistry::pettyCashCeiling, tenantId);
        if (stored.unreadable()
            || !FamilyNumber::write(*this, FamilyRegistry::pettyCashCeiling, stored.key(),
                                    std::max(ceiling, kPettyCeilingFloor), nullptr))
            return false;
        announce(DataChanged);
        return true;
    });
}

ZUVENIKA_FAMILY_GET(VaultCore::getPettyCashVouchers, kPettyCashVouchers);

bool VaultCore::issuePettyCashVoucher(const QString& tenantId, PettyCashVoucherEntry& voucher, ExpenseBill* outBill,
                                      QString* error)
{
    if (!FamilyFrame::filled({voucher.payee_or_source}, voucher.amount, 0.005))
        return failWith(error, QStringLiteral("Enter petty cash payee and positive voucher amount."));
    // Shared by the two lambdas below: check fills box, and payOut takes the balance and its key
    // from there.
    PettyFigures box;
    ExpenseBill bill;
    const auto check = [&](PettyVouchers&, PettyCashVoucherEntry& done) {
        if (!box.read(*this, tenantId, error))
            return false;
        // The 0.01 forgives rounding: with 300 in the box, 300.005 passes and 300.02 is refused.
        return box.balance + 0.01 >= done.amount
            || failWith(
                   error,
                   QStringLiteral("Insufficient Petty Cash Box float (available %1, requested %2). "
                                  "Replenish imprest first.")
                       .arg(familyAmount(box.balance), familyAmount(done.amount)));
    };
    const auto payOut = [&](PettyVouchers& list, PettyCashVoucherEntry& done) {
        done.entry_type = QStringLiteral("voucher_payout");
        // The tolerance of the check can let the amount pass the balance by a fraction, so 300
        // less 300.005 is held at 0.
        done.balance_after = std::max(box.balance - done.amount, 0.0);
        FamilyPostings::Bill spec;
        spec.vendorName = done.payee_or_source;
        spec.accountCode = done.expense_account_code.isEmpty() ? QStringLiteral("6500") : done.expense_account_code;
        spec.accountName = QStringLiteral("Petty Cash Office & Sundry Expenses");
        spec.paymentMethod = QStringLiteral("Cash");
        // Derived from the fixed "Cash" method, so the account and the method on the bill cannot
        // drift apart.
        spec.paidFrom = cashAccountCodeForPaymentMethod(spec.paymentMethod);
        spec.currency = done.currency;
        spec.amount = done.amount;
        spec.notes = done.voucher_number + QString::fromUtf8(" — ") + done.description;
        if (!storePettyBalance(*this, box.balanceKey, done.balance_after, error)
            || !FamilyPostings::paidBill(*this, list.tenant(), spec, &bill, error))
            return false;
        // The reference exists only once paidBill has filled the bill.
        done.expense_ref_number = bill.ref_number;
        return true;
    };
    return familyOut(
        PettyVouchers::create(*this, kPettyCashVouchers, tenantId, voucher, error, {.check = check, .step = payOut}),
        outBill, bill);
}

bool VaultCore::replenishPettyCashToCeiling(const QString& tenantId, const QString& fundingAccountCode,
                                            PettyCashVoucherEntry* outVoucher, QString* error)
{
    PettyFigures box;
    double topUp = 0;
    const auto check = [&](PettyVouchers&, PettyCashVoucherEntry&) {
        if (!box.read(*this, tenantId, error))
            return false;
        // A ceiling of 20000 and a balance of 12500 give 7500. After the ceiling is lowered below
        // the balance this is negative, and the top-up is refused like that of a full box.
        topUp = box.ceiling - box.balance;
        return topUp > 0.01
            || failWith(error, QStringLiteral("Petty Cash Box is already at or above its imprest ceiling."));
    };
    const auto topUpBox = [&](PettyVouchers& list, PettyCashVoucherEntry& done) {
        const bool fromTill = fundingAccountCode == QLatin1String("1020");
        done.entry_type = QStringLiteral("imprest_replenish");
        done.payee_or_source = fromTill ? QStringLiteral("1020 M-Pesa Till / Paybill")
                                        : QStringLiteral("1010 Business Bank Account");
        done.description = QStringLiteral("Imprest Replenishment to Ceiling");
        done.amount = topUp;
        // Balance plus top-up is the ceiling by construction, so it is taken directly, with no
        // rounding from a sum.
        done.balance_after = box.ceiling;
        done.currency = FamilyStock::currency(*this, QString());
        FamilyPostings::Journal j;
        j.memo = QStringLiteral("Petty Cash Imprest Replenishment %1 (From %2)")
                     .arg(done.voucher_number, done.payee_or_source);
        j.debitCode = QStringLiteral("1000");
        j.debitName = QStringLiteral("Petty Cash Custodian Float");
        // An empty funding code means the bank, matching the source name chosen above.
        j.creditCode = fundingAccountCode.isEmpty() ? QStringLiteral("1010") : fundingAccountCode;
        j.creditName = done.payee_or_source;
        j.amount = topUp;
        j.createdAt = done.created_at;
        return storePettyBalance(*this, box.balanceKey, done.balance_after, error)
            && FamilyPostings::journal(*this, list.tenant(), j, error, &done.journal_number);
    };
    // Starts blank because the caller gives only the funding account; the step fills in the rest
    // from the figures of the check.
    PettyCashVoucherEntry done;
    return familyOut(
        PettyVouchers::create(*this, kPettyCashVouchers, tenantId, done, error, {.check = check, .step = topUpBox}),
        outVoucher, done);
}

} // namespace zuvenika
