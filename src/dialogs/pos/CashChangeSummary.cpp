/*
 * Works out the change line by testing four cases in order: nothing to pay, no cash typed, enough
 * cash, too little. The order matters, since a zero total must win over an empty field.
 * quickCashText() turns a button press into the field's next text. Both functions read amounts
 * through PosMoneyText::readAmount and keep nothing between calls.
 */
#include "dialogs/pos/CashChangeSummary.h"

#include "core/MoneyText.h"
#include "dialogs/pos/PosMoneyText.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

CashChangeSummary::Line CashChangeSummary::compute(double grandTotal, const QString& tenderedText,
                                                   const QString& currency)
{
    static const QString kPlainCaption = QStringLiteral("Change / Balance to Customer");
    Line line;
    if (grandTotal <= 0.001) {
        line.state = State::NothingDue;
        line.caption = kPlainCaption;
        line.captionStyle = QStringLiteral("font-size: 12.5px; font-weight: 700; color: #64748B;");
        line.value = currency + QStringLiteral(" 0.00");
        line.valueStyle = QStringLiteral("font-size: 13.5px; font-weight: 700; color: #64748B;");
        return line;
    }
    // A field with only spaces or a lone comma counts as empty too, and asks for cash instead of
    // showing the whole total as short.
    const QString typed = QString(tenderedText).trimmed().remove(u',');
    if (typed.isEmpty()) {
        line.state = State::WaitingForCash;
        line.caption = kPlainCaption;
        line.captionStyle = QStringLiteral("font-size: 12.5px; font-weight: 700; color: #059669;");
        line.value = QStringLiteral("Enter cash above or on Complete Sale");
        line.valueStyle = QStringLiteral("font-size: 12px; font-weight: 700; color: #059669;");
        return line;
    }
    const double difference = PosMoneyText::readAmount(typed) - grandTotal;
    // Half a cent of slack absorbs rounding, and max() keeps a tiny negative off the screen:
    // 99.996 against 100 differs by -0.004 and shows as change of 0.
    if (difference >= -0.005) {
        line.state = State::Change;
        line.caption = QStringLiteral("Change / Balance to Give Back");
        line.captionStyle = QStringLiteral("font-size: 13px; font-weight: 800; color: #059669;");
        line.value = moneyText(std::max(difference, 0.0), {.currency = currency});
        line.valueStyle = QStringLiteral("font-size: 16px; font-weight: 800; color: #059669;");
    } else {
        line.state = State::Short;
        line.caption = QStringLiteral("Short / Balance Still Owed");
        line.captionStyle = QStringLiteral("font-size: 13px; font-weight: 800; color: #DC2626;");
        line.value = moneyText(std::fabs(difference), {.currency = currency});
        line.valueStyle = QStringLiteral("font-size: 15px; font-weight: 800; color: #DC2626;");
    }
    return line;
}

QString CashChangeSummary::quickCashText(double grandTotal, const QString& fieldText, double buttonAmount)
{
    double value = grandTotal;
    if (buttonAmount > 0) {
        const double typed = PosMoneyText::readAmount(fieldText);
        // For a total of 850 and a button of 100, a field without a positive amount becomes
        // 950.00; a second press then makes it 1050.00.
        value = (typed > 0 ? typed : grandTotal) + buttonAmount;
    }
    return moneyText(value, {.grouped = false});
}

} // namespace zuvenika
