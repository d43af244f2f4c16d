#include "ui/forms/WideListComboBox.h"

#include "ui/forms/ChoiceRoom.h"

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
    // As wide as the characters, or the choice where it is longer, take in the style's field; as
    // high as the style makes a box for a line of text and an icon.
    const QFontMetrics fm = fontMetrics();
    const QSize icon = iconSize();
    const int text = std::max(characters * fm.horizontalAdvance(u'X'), fm.horizontalAdvance(currentText()));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize line(text, std::max({int(std::ceil(QFontMetricsF(fm).height())), 14, icon.height()}) + 2);
    return {ChoiceRoom::widthFor(this, text), style()->sizeFromContents(QStyle::CT_ComboBox, &option, line, this).height()};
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
