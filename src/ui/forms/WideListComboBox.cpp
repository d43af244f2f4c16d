#include "ui/forms/WideListComboBox.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace zuvenika {

WideListComboBox::WideListComboBox(int characters, int extra, QWidget* parent)
    : QComboBox(parent)
    , characters(characters)
    , extra(extra)
{
    // A longer choice asks for more room; a shorter one gives it back.
    connect(this, &QComboBox::currentTextChanged, this, [this] { updateGeometry(); });
}

QSize WideListComboBox::sizeHint() const
{
    // The characters and room for an icon, as the list box sizes itself for a minimum length.
    const QFontMetrics fm = fontMetrics();
    const QSize icon = iconSize();
    // A few pixels over the choice's own width: the style's field is that much narrower than its box.
    const int text = std::max(characters * fm.horizontalAdvance(u'X'), fm.horizontalAdvance(currentText()) + 8);
    QSize size(text + icon.width() + 4,
               std::max({int(std::ceil(QFontMetricsF(fm).height())), 14, icon.height()}) + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize WideListComboBox::minimumSizeHint() const
{
    return sizeHint();
}

void WideListComboBox::showPopup()
{
    QAbstractItemView* list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + extra);
    QComboBox::showPopup();
}

} // namespace zuvenika
