#pragma once

#include <QString>

namespace zuvenika {

struct BankDepositSlipRecord;

// The A4 voucher of one bank deposit slip: the destination account, the teller's reference, the
// cash and cheques bundled and their total, with the depositor's and verifier's signature lines.
class BankDepositVoucher
{
public:
    BankDepositVoucher() = delete;

    // The voucher's document, every value escaped; `business` is the shop's name.
    static QString html(const BankDepositSlipRecord& slip, const QString& business);
    // Written through the one PDF writer (the business blank: "Zuvenika Rovez"); true only when
    // this call wrote the file.
    static bool write(const BankDepositSlipRecord& slip, const QString& business, const QString& path);
};

} // namespace zuvenika
