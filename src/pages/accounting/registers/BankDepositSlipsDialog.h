#pragma once

#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The daily cash-up register: the day's cash and cheques bundled into a numbered bank deposit
// slip, moved into a bank account by journal (the cash also out of the open drawer as a safe drop
// when asked), each slip exportable as an A4 voucher with signature lines.
extern const RecordRegister<BankDepositSlipRecord> kBankDepositSlipsRegister;

// The file name a voucher is proposed under: its number and "_DepositSlip.pdf", made safe.
QString bankDepositVoucherFileName(const BankDepositSlipRecord& slip);

} // namespace zuvenika
