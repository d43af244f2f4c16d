#include "ui/widgets/FittedSpinBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace zuvenika {

FittedSpinBox::FittedSpinBox(const QString& floorText_, QWidget* parent)
    : TypedNumberBox(parent)
    , floorText(floorText_)
{
    // A spin box never shrinks below its preferred width (the whole range) unless it may shrink.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    // Each new figure asks the layout again for room.
    connect(this, &QDoubleSpinBox::textChanged, this, [this] { updateGeometry(); });
}

int FittedSpinBox::widthFor(const QString& shown) const
{
    // As the spin box measures its range: the text and a blank, room for the cursor, then the
    // style's frame, padding and buttons around it.
    const QFontMetrics fm(fontMetrics());
    const int text =
        std::max(fm.horizontalAdvance(shown + u' '), fm.horizontalAdvance(prefix() + floorText + u' ')) + 2;
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()
        ->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(text, lineEdit()->minimumSizeHint().height()), this)
        .width();
}

QSize FittedSpinBox::minimumSizeHint() const
{
    ensurePolished();
    return QSize(widthFor(text()), QDoubleSpinBox::minimumSizeHint().height());
}

} // namespace zuvenika
