#include "ui/widgets/MeasuredSpinBox.h"

#include <cmath>

namespace zuvenika {

namespace {

// Half of the box's last decimal: what tells two figures apart as the box shows them.
double halfDigit(int decimals)
{
    return 0.5 * std::pow(10.0, -decimals);
}

} // namespace

MeasuredSpinBox::MeasuredSpinBox(const QString& unsetText, double least, QWidget* parent)
    : FittedSpinBox(unsetText, parent)
    , leastValue(least)
{
}

bool MeasuredSpinBox::unset() const
{
    return !(value() > leastValue - halfDigit(decimals()));
}

QValidator::State MeasuredSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = FittedSpinBox::validate(input, pos);
    if (state != QValidator::Acceptable || input == specialValueText())
        return state;
    const double typed = valueFromText(input);
    if (typed > minimum() + halfDigit(decimals()) && typed < leastValue - halfDigit(decimals()))
        return QValidator::Intermediate;
    return state;
}

} // namespace zuvenika
