#pragma once

#include "ui/widgets/TypedNumberBox.h"

#include <QString>

namespace zuvenika {

// A number box that never shows fewer digits than its value has: a layout may squeeze it down to
// the width its present text needs (prefix included), and no further; it grows as larger figures
// are typed. Its preferred width stays the one of its whole range. A floor keeps it from jumping
// about for small figures. It reads a number as typed (TypedNumberBox).
class FittedSpinBox : public TypedNumberBox
{
    Q_OBJECT
public:
    // floorText: a figure the box is always wide enough for (without the prefix).
    explicit FittedSpinBox(const QString& floorText, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

private:
    int widthFor(const QString& text) const;

    QString floorText;
};

} // namespace zuvenika
