#pragma once

#include "ui/widgets/FittedSpinBox.h"

namespace zuvenika {

// A measurement's box: its lowest value, one step below the least the measurement may be, reads
// as unset (its special text); any other value it holds is at least that least. A figure typed
// between the two is no measurement yet: the value does not change, and left so it falls back.
class MeasuredSpinBox : public FittedSpinBox
{
    Q_OBJECT
public:
    // The caller sets its decimals, then its range from one step below `least`, and its unset value.
    MeasuredSpinBox(const QString& unsetText, double least, QWidget* parent = nullptr);

    double least() const { return leastValue; }
    // Whether it holds no measurement: its unset value, or (set from code) one below the least.
    bool unset() const;

    QValidator::State validate(QString& input, int& pos) const override;

private:
    double leastValue;
};

} // namespace zuvenika
