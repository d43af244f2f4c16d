/*
 * Decides from the payment settings which tenders can be used and which one is selected.
 * methodChips is the base: isOffered searches its list, and selection takes the first offered
 * entry when the current method is not available. Wallet and Split are not chips, so both
 * functions handle them apart. The functions keep no state and work from the settings passed in.
 */
#include "dialogs/pos/PaymentMethodOffer.h"

#include "services/integrations/PosPaymentMethodsConfig.h"

namespace zuvenika {

QList<PaymentMethodOffer::Chip> PaymentMethodOffer::methodChips(const PosPaymentMethodsConfig& config,
                                                                bool stkVerified)
{
    // The order matters beyond the grid, because selection() falls back to the first offered
    // entry: moving a chip changes the default tender.
    return {
        {QStringLiteral("Cash"), config.cash},
        {QStringLiteral("M-Pesa"), config.mpesaStk && stkVerified},
        {QStringLiteral("M-Pesa Manual"), config.mpesaManual},
        {QStringLiteral("Card"), config.card},
        {QStringLiteral("Bank Transfer"), config.bankTransfer},
        {QStringLiteral("Credit"), config.credit},
    };
}

bool PaymentMethodOffer::isOffered(const QString& method, const PosPaymentMethodsConfig& config, bool stkVerified)
{
    if (method.compare(QLatin1String("Wallet"), Qt::CaseInsensitive) == 0)
        return config.wallet;
    if (method.compare(QLatin1String("Split"), Qt::CaseInsensitive) == 0)
        return config.splitTender;
    for (const Chip& chip : methodChips(config, stkVerified)) {
        if (chip.method.compare(method, Qt::CaseInsensitive) == 0)
            return chip.offered;
    }
    // An unknown or empty method is not offered, which anyOffered() relies on.
    return false;
}

int PaymentMethodOffer::gridColumns(int offeredChips)
{
    if (offeredChips <= 1)
        return 1;
    // Five chips make rows of 3 and 2, six make two rows of 3.
    return offeredChips <= 4 ? offeredChips : 3;
}

QString PaymentMethodOffer::selection(const QString& current, const PosPaymentMethodsConfig& config, bool stkVerified)
{
    if (isOffered(current, config, stkVerified)) {
        // Returns the chip's own spelling, so "m-pesa" comes back as "M-Pesa" and callers get one
        // form of each key.
        for (const Chip& chip : methodChips(config, stkVerified)) {
            if (chip.method.compare(current, Qt::CaseInsensitive) == 0)
                return chip.method;
        }
        // Only Wallet and Split get this far, since they are the only offered methods without a
        // chip.
        return current.compare(QLatin1String("Wallet"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Wallet")
                                                                                : QStringLiteral("Split");
    }
    for (const Chip& chip : methodChips(config, stkVerified)) {
        if (chip.offered)
            return chip.method;
    }
    if (config.wallet)
        return QStringLiteral("Wallet");
    if (config.splitTender)
        return QStringLiteral("Split");
    return QString();
}

bool PaymentMethodOffer::anyOffered(const PosPaymentMethodsConfig& config, bool stkVerified)
{
    // An empty current method sends selection() straight to its fallbacks, so the result is empty
    // only when no chip, Wallet or Split is available.
    return !selection(QString(), config, stkVerified).isEmpty();
}

QString PaymentMethodOffer::noMethodText()
{
    return QStringLiteral("Checkout is unavailable: no payment method is switched on. Switch on at least one "
                          "method (or verify the M-Pesa STK gateway) in Settings -> Payments & SMS.");
}

} // namespace zuvenika
