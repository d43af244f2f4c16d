#pragma once

#include "ui/widgets/TypedNumberText.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace zuvenika {

// A number box that reads a number as it was typed: a group separator is taken only where
// thousands are grouped ("1,500"); anywhere else ("1,5") the text is no number yet, so the value
// does not change, and left so it falls back to the value the box held. The box's own repair,
// which takes every separator out, is never run on such a text.
template <typename Box>
class TypedNumberInput : public Box
{
public:
    explicit TypedNumberInput(QWidget* parent = nullptr)
        : Box(parent)
    {
    }

    QValidator::State validate(QString& input, int& pos) const override
    {
        if (!TypedNumberText::groupedAsTyped(input, this->prefix(), this->suffix(), this->locale()))
            return QValidator::Intermediate;
        return Box::validate(input, pos);
    }
    void fixup(QString& input) const override
    {
        if (TypedNumberText::groupedAsTyped(input, this->prefix(), this->suffix(), this->locale()))
            Box::fixup(input);
    }
};

using TypedNumberBox = TypedNumberInput<QDoubleSpinBox>;
using TypedWholeBox = TypedNumberInput<QSpinBox>;

} // namespace zuvenika
