/*
 * Puts two caches, indexed by logical section, between the header and the style's measuring. Size
 * requests fill them on demand, and model signals and look changes empty both together, because
 * the two-line widths are worked out from the one-line sizes. Painting reads the one-line sizes as
 * well, to decide section by section whether a title is broken.
 */
#include "ui/tables/MeasuredHeaderView.h"

#include <QEvent>
#include <QStyleOptionHeader>

#include <cstdlib>

namespace zuvenika {

MeasuredHeaderView::MeasuredHeaderView(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

void MeasuredHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (QAbstractItemModel* old = model())
        disconnect(old, nullptr, this, nullptr);
    // Emptied before the base call, so that nothing measured while the new model is being set
    // comes from the old titles.
    forget();
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::modelReset, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::columnsInserted, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::columnsRemoved, this, &MeasuredHeaderView::forget);
    connect(newModel, &QAbstractItemModel::layoutChanged, this, &MeasuredHeaderView::forget);
}

QSize MeasuredHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    // A negative index would turn into a huge one in the cast below.
    if (logicalIndex < 0)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (std::size_t(logicalIndex) >= measured.size())
        measured.resize(std::size_t(logicalIndex) + 1);
    QSize& size = measured[std::size_t(logicalIndex)];
    if (!size.isValid())
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    return size;
}

void MeasuredHeaderView::setTitlesWrap(bool on)
{
    wrap = on;
    // A repaint is enough: neither cache depends on the wrap setting.
    viewport()->update();
}

QString MeasuredHeaderView::twoLines(const QString& title)
{
    // For "Unit price total" (16 characters, middle 8) the blanks at 4 and 10 lie 4 and 2 away, so
    // it breaks at 10. On a tie the earlier blank stays.
    qsizetype best = -1;
    for (qsizetype i = title.indexOf(u' '); i >= 0; i = title.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(i - title.size() / 2) < std::abs(best - title.size() / 2))
            best = i;
    if (best < 0)
        return title;
    QString two = title;
    two[best] = u'\n';
    return two;
}

int MeasuredHeaderView::widthFor(int logicalIndex, const QString& text) const
{
    // As the header measures a title: in its style, with the title's text.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    QFont font = this->font();
    font.setBold(true);
    opt.fontMetrics = QFontMetrics(font);
    opt.text = text;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this).width();
}

int MeasuredHeaderView::twoLineWidth(int logicalIndex) const
{
    if (!model() || logicalIndex < 0)
        return 0;
    if (std::size_t(logicalIndex) >= measuredTwoLines.size())
        measuredTwoLines.resize(std::size_t(logicalIndex) + 1, 0);
    int& width = measuredTwoLines[std::size_t(logicalIndex)];
    if (width == 0) {
        // The difference added back is what the header's measure holds beyond widthFor's. With 120
        // from the header, 110 from widthFor and 70 on two lines, the result is min(120, 70 + 10)
        // = 80.
        const QString title = model()->headerData(logicalIndex, orientation()).toString();
        // Never more than the header's own measure of it on one line.
        width = std::min(sectionSizeFromContents(logicalIndex).width(),
                         widthFor(logicalIndex, twoLines(title)) + (sectionSizeFromContents(logicalIndex).width()
                                                                    - widthFor(logicalIndex, title)));
    }
    return width;
}

void MeasuredHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // A title measuring 120 is broken in a section 119 wide, but not at 120.
    if (wrap && sectionSize(logicalIndex) < sectionSizeFromContents(logicalIndex).width())
        option->text = twoLines(option->text);
}

bool MeasuredHeaderView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Polish:
        forget(); // the titles' font and padding come with the style
        break;
    default:
        break;
    }
    return QHeaderView::event(event);
}

} // namespace zuvenika
