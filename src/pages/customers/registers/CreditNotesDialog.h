#pragma once

#include "store/families/counter/CustomerCreditNoteRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The customer credit note register: a credit for goods brought back or a price adjusted, settled
// against the customer's open invoices or into the customer's wallet, every note of the tenant,
// each exportable as an A4 tax credit note.
extern const RecordRegister<CustomerCreditNoteRecord> kCreditNotesRegister;

} // namespace zuvenika
