#pragma once

#include <QString>

namespace zuvenika {

class VaultCore;

// Makes sure the tenant has an account under exactly this code before a journal line names it. An
// account already under the code, active or not and whatever its name, is used as it stands; a new
// one is a system account in the given currency ("KES" when none). Inside an operation the insert
// joins its transaction.
void ensureLedgerAccount(VaultCore* store, const QString& tenantId, const QString& code, const QString& name,
                         const QString& accountType, const QString& subType, const QString& currency);

// The account that takes or pays the money of a payment method: mobile money "1020", cash "1000",
// anything else (banks, cards, cheques, nothing given) "1010". Mobile money is tested first, so a
// text naming cash and M-Pesa goes to the till.
QString cashAccountCodeForPaymentMethod(const QString& paymentMethod);
// The default chart's name of one of those three codes, for the journal line that carries the money.
QString cashAccountNameForCode(const QString& code);

} // namespace zuvenika
