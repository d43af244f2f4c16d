#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zuvenika {

struct BankDepositSlipRecord;
struct LedgerAccount;
class RegisterDialog;
class VaultDatabase;

// The daily cash-up register: the day's cash and cheques bundled into a numbered bank deposit
// slip, moved into a bank account by journal (the cash also out of the open drawer as a safe drop
// when asked), each slip exportable as an A4 voucher with signature lines.
class BankDepositSlipsDialog
{
public:
    // What writes one slip's voucher to a path; true only when it wrote the file.
    using WritePdf = std::function<bool(const BankDepositSlipRecord&, const QString&)>;

    // Runs the register on the page (nothing at no access to its key, after the "Restricted"
    // warning); `recorded` runs after every slip (the page refreshes).
    static void run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded, WritePdf writePdf);

    // Whether an account is offered as the slip's destination: an asset account coded 1010 or
    // 1020, of the "Bank" sub type, or named with "bank" in any case.
    static bool offeredAsBank(const LedgerAccount& account);
    // The voucher's document, every value escaped; `business` is the shop's name.
    static QString voucherHtml(const BankDepositSlipRecord& slip, const QString& business);
    // The file name a voucher is proposed under: its number and "_DepositSlip.pdf", made safe.
    static QString proposedFileName(const BankDepositSlipRecord& slip);

private:
    BankDepositSlipsDialog(RegisterDialog& dialog, std::function<void()> recorded, WritePdf writePdf);
    void fillAccounts();
    void fill();
    void record();
    void exportVoucher(const BankDepositSlipRecord& slip);

    RegisterDialog& dialog;
    std::function<void()> recorded;
    WritePdf writePdf;
};

} // namespace zuvenika
