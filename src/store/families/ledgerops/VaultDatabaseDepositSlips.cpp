// Bank deposit slips: the cash and cheques taken to the bank, moved into the bank account by journal,
// the cash also taken out of the open drawer as a safe drop when asked.
#include "store/families/FamilyOperations.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(BankDepositSlipRecord, ZUVENIKA_BANK_DEPOSIT_SLIP_RECORD);

namespace {

using DepositSlips = FamilyList<BankDepositSlipRecord>;

// Cheques received already stand in 1010: only the cash leaves the drawer account, and the cheques
// leave 1010 only for another bank account.
FamilyPostings::Journal depositJournal(const BankDepositSlipRecord& s)
{
    FamilyPostings::Journal j;
    j.memo = QStringLiteral("Bank Deposit Slip ") + s.deposit_number;
    if (!s.teller_or_agency_slip_ref.isEmpty())
        j.memo += QString::fromUtf8(" · Ref ") + s.teller_or_agency_slip_ref;
    const double cheques = s.bank_account_code == QLatin1String("1010") ? 0 : s.cheque_amount;
    j.amount = s.cash_amount + cheques;
    j.entryDate = s.deposit_date;
    j.createdAt = s.created_at;
    j.lines = {JournalLine{s.bank_account_code, s.bank_account_name, j.amount, 0, j.memo}};
    if (s.cash_amount > 0.005)
        j.lines.append(JournalLine{QStringLiteral("1000"), QStringLiteral("Cash Drawer & Petty Cash"), 0,
                                   s.cash_amount, j.memo});
    if (cheques > 0.005)
        j.lines.append(JournalLine{QStringLiteral("1010"), QStringLiteral("Business Bank Account (Checking)"), 0,
                                   cheques, j.memo});
    return j;
}

} // namespace

// A slip is always a further one: a repeated id or number replaces nothing.
const FamilySpec<BankDepositSlipRecord> kBankDepositSlips{
    .family = FamilyRegistry::bankDepositSlips,
    .blank = {{&BankDepositSlipRecord::bank_account_code, "1010", false},
              {&BankDepositSlipRecord::bank_account_name, "Business Bank Account", false},
              {.member = &BankDepositSlipRecord::deposit_date, .spaces = false}},
    .audit = {.type = "bank_deposit_slip", .summary = [](const BankDepositSlipRecord& s) {
                  const QString ref = s.teller_or_agency_slip_ref.isEmpty() ? QStringLiteral("Teller")
                                                                            : s.teller_or_agency_slip_ref;
                  return QString::fromUtf8("Recorded Bank Deposit %1 (%2 %3 · Ref: %4)")
                      .arg(s.deposit_number, s.currency,
                           familyAmount(s.cash_amount + s.cheque_amount), ref);
              }},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getBankDepositSlips, VaultCore::sharedBankDepositSlips, kBankDepositSlips);

bool VaultCore::recordBankDepositSlip(const QString& tenantId, BankDepositSlipRecord& record, bool deductCashFromDrawer,
                                      QString* error)
{
    const double total = record.cash_amount + record.cheque_amount;
    if (!(total > 0.005))
        return failWith(error, QStringLiteral("Enter a positive Cash or Cheque deposit amount."));
    const auto deposit = [&](DepositSlips& slips, BankDepositSlipRecord& done) {
        const QString& tenant = slips.tenant();
        if (done.deposited_by.isEmpty())
            done.deposited_by = activeOperatorDisplayName();
        if (!FamilyPostings::journal(*this, tenant, depositJournal(done), error, &done.journal_number))
            return false;
        return !deductCashFromDrawer || !(done.cash_amount > 0.005)
            || FamilyPostings::drawerCash(*this, tenant, CashDrawerMovement::kSafeDrop, done.cash_amount, done.currency,
                                          QStringLiteral("Bank Cash-Up Deposit ") + done.deposit_number)
            || FamilyFrame::failSaving(error, QStringLiteral("register"));
    };
    return DepositSlips::create(*this, kBankDepositSlips, tenantId, record, error, {.step = deposit});
}

} // namespace zuvenika
