// The tender dialogs of the checkout: cash handed over, and a mobile-money payment the customer
// already made with its SMS code.
#include "pages/pos/PosPage.h"

#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/MpesaManualDialog.h"

#include <QLineEdit>

namespace zuvenika {

bool PosPage::promptCashTenderedDialog(double amountDue, const QString& currency, bool printReceipt,
                                       double* tenderedOut, double* changeOut)
{
    ensureBuilt();
    return CashTenderedDialog::prompt(this, amountDue, currency, printReceipt,
                                      cashTenderedEdit ? cashTenderedEdit->text() : QString(), tenderedOut, changeOut);
}

bool PosPage::promptMpesaManualDialog(double amountDue, const QString& currency, bool printReceipt, QString* phoneOut,
                                      QString* codeOut)
{
    ensureBuilt();
    return MpesaManualDialog::prompt(this, db, integrationGateway, amountDue, currency, printReceipt,
                                     customerPhoneEdit ? customerPhoneEdit->text().trimmed() : QString(), phoneOut,
                                     codeOut);
}

} // namespace zuvenika
