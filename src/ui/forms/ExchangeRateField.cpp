/*
 * Builds a caption, and at times a box, for the rate between a record's currency and the shop's.
 * The constructor settles on one of three outcomes: hidden, a held rate shown, or a rate asked
 * for. Only the last creates the box, so its null pointer is what asks() and typedRate() go by
 * later.
 */
#include "ui/forms/ExchangeRateField.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/ledger/BooksCurrency.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace zuvenika {

namespace {

// Two decimals as money is written, four for a rate that has more.
int rateDecimals(double rate)
{
    // The tolerance absorbs binary rounding: 1.1 * 100 is not exactly 110 yet gives 2, while
    // 0.2725 * 100 = 27.25 lies 0.25 from a whole number and gives 4.
    return std::abs(rate * 100 - std::round(rate * 100)) < 1e-6 ? 2 : 4;
}

} // namespace

ExchangeRateField::ExchangeRateField(const VaultDatabase& store, const QString& currency, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ExchangeRateField"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("ExchangeRateCaption"));
    caption->setWordWrap(true);
    row->addWidget(caption, 1);
    const QString code = currency.trimmed().toUpper();
    if (BooksCurrency::isShopCurrency(store, code)) {
        hide();
        return;
    }
    const QString shop = BooksCurrency::shopCurrency(store);
    double held = 0;
    if (store.findExchangeRate(code, shop, &held)) {
        caption->setText(QStringLiteral("Exchange rate: 1 %1 = %2, the rate held (%3). The books take these "
                                        "figures in %4 at it.")
                             .arg(code, moneyText(held, {.currency = shop, .decimals = rateDecimals(held)}),
                                  BooksCurrency::whereRatesAreSet(), shop));
        return;
    }
    caption->setText(QStringLiteral("No exchange rate from %1 to %2 is held. Type the rate for these figures "
                                    "(%2 for 1 %1), or set one in %3.")
                         .arg(code, shop, BooksCurrency::whereRatesAreSet()));
    box = new QDoubleSpinBox(this);
    box->setObjectName(QStringLiteral("TypedExchangeRate"));
    box->setRange(0, 1000000);
    box->setDecimals(4);
    box->setPrefix(shop + u' ');
    // Qt shows this text in place of the number at the range's minimum, so the range must start at
    // 0, the value typedRate() reports as no rate.
    box->setSpecialValueText(QStringLiteral("Type the rate"));
    box->setMinimumWidth(170);
    row->addWidget(box);
}

double ExchangeRateField::typedRate() const
{
    return box && box->value() > 0 ? box->value() : 0;
}

} // namespace zuvenika
