#pragma once

#include "pages/industry/DeskDefinition.h"

namespace zuvenika {

namespace certify {
// The form row of every certify-and-invoice register, left to right: the client, the reference
// (empty, the family's sample as its placeholder), the quantity (the design register: its fee
// percentage), the sign-off selector or the measured reading, and the action. What the row does
// not set (the job's or lot's description, the rate, the fee, the design budget) is the record's
// own default.
enum Field { Client, Reference, Quantity, Gate, Action };
} // namespace certify

// A certify-and-invoice register of the documents page is a desk definition (its operation, in
// `verifyAndBill`, certifying the record and issuing its invoice), its form row in the order of
// certify::Field.
template <typename R>
using CertifyDefinition = DeskDefinition<R>;

namespace certify {
// The documents page's refresh after an invoice is issued (out of the template: the page's class
// stays out of every register's header).
void refreshPage(QWidget* page);
} // namespace certify

// Runs the register over the documents page: its compact row, the client cleared after each
// invoice and the page refreshed, the toast naming the record and the invoice; a refusal under the
// register's one blocked title, every input kept.
template <typename R>
int runRecordRegister(const CertifyDefinition<R>& definition, VaultDatabase* db, QWidget* page)
{
    const DefinedRegister<R> invoiced(definition, "Invoice %1", true, &certify::refreshPage);
    return runRecordRegister(invoiced.spec, db, page);
}

} // namespace zuvenika
