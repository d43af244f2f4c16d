#pragma once

#include <QList>
#include <QString>

namespace zuvenika {

struct PosPaymentMethodsConfig;

// Which tenders the point of sale offers, from the payment-method settings, as pure functions:
// the six method chips in grid order, the grid's columns, and the method the page selects. Method
// keys are compared without regard to case.
class PaymentMethodOffer
{
public:
    struct Chip
    {
        QString method;
        bool offered = false;
    };

    // "Cash", "M-Pesa" (offered only when the STK gateway is verified), "M-Pesa Manual", "Card",
    // "Bank Transfer", "Credit".
    static QList<Chip> methodChips(const PosPaymentMethodsConfig& config, bool stkVerified);
    // The six above plus "Wallet" and "Split".
    static bool isOffered(const QString& method, const PosPaymentMethodsConfig& config, bool stkVerified);
    // 1 column for 0 or 1 chips, one per chip for 2 to 4, 3 for 5 or 6.
    static int gridColumns(int offeredChips);

    // The method to select: the current one while it is offered, else the first offered chip,
    // else "Wallet", else "Split". Empty when nothing at all is offered: the page then takes no
    // tender (and never falls back to cash) and shows noMethodText().
    static QString selection(const QString& current, const PosPaymentMethodsConfig& config, bool stkVerified);
    static bool anyOffered(const PosPaymentMethodsConfig& config, bool stkVerified);
    static QString noMethodText();
};

} // namespace zuvenika
