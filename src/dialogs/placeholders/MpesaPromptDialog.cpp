/*
 * Plays out a payment prompt from three static values: exec() records the currency and amount,
 * takes over the phone and the reference, and returns the result.
 */
#include "dialogs/placeholders/MpesaPromptDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int MpesaPromptDialog::nextResult = QDialog::Rejected;
QString MpesaPromptDialog::nextConfirmedReference;
QString MpesaPromptDialog::nextEnteredPhone;

MpesaPromptDialog::MpesaPromptDialog(VaultDatabase* store, IntegrationGateway* gateway, double amount,
                                     const QString& currency, const QString& phone, const QString&,
                                     const QString&, QWidget* parent)
    : QDialog(parent)
    , store(store)
    , gateway(gateway)
    , amount(amount)
    , currency(currency.isEmpty() ? QStringLiteral("KES") : currency)
    , phone(phone)
{
}

int MpesaPromptDialog::exec()
{
    // Two decimals are always written, so 1500 in KES is recorded as exec(KES 1500.00).
    PlaceholderCalls::record(QStringLiteral("MpesaPromptDialog::exec(%1 %2)").arg(currency).arg(amount, 0, 'f', 2));
    if (!nextEnteredPhone.isEmpty())
        phone = nextEnteredPhone;
    // Cleared on any other result, so a reference from an earlier accepted run cannot pass for
    // this one's.
    confirmedReference = nextResult == QDialog::Accepted ? nextConfirmedReference : QString();
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika
