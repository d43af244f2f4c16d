#include "ui/registers/RegisterCellDelegate.h"

#include "ui/registers/RegisterRowActions.h"
#include "ui/registers/RegisterTableModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace zuvenika {

namespace {

// The advance of a line of text in a font, by font and text. Texts shown are many but alike:
// the table is let go whole when it grows past this.
constexpr qsizetype kMaxLines = 4096;
// The width a cell's text may take before it wraps is the cell's less this: the item padding and
// the text's own margins (3 a side), with a little to spare. Less, and a text that only just
// misses the room was taken for one line and drawn elided.
constexpr int kWrapMargin = 2 * RegisterCellDelegate::kCellPadding + 10;
// Room beyond the wrapped lines, so that the style's centring never cuts the last one.
constexpr int kWrapSlack = 6;

// A font's key, which names it in the tables below; the last few fonts asked are kept, as a
// table shows two or three.
const QString& keyOf(const QFont& font)
{
    static QFont fonts[4];
    static QString keys[4];
    static int next = 0;
    for (int i = 0; i < 4; ++i)
        if (!keys[i].isEmpty() && fonts[i] == font && fonts[i].resolveMask() == font.resolveMask())
            return keys[i];
    const int slot = next;
    next = (next + 1) % 4;
    fonts[slot] = font;
    keys[slot] = font.key();
    return keys[slot];
}

int lineAdvance(const QFont& font, const QString& fontKey, QStringView line)
{
    static QHash<QString, int> advances; // GUI thread only, as every widget
    QString key = fontKey;
    key += u'|';
    key += line;
    if (const auto it = advances.constFind(key); it != advances.cend())
        return *it;
    if (advances.size() >= kMaxLines)
        advances.clear();
    const int advance = QFontMetrics(font).horizontalAdvance(line.toString());
    advances.insert(key, advance);
    return advance;
}

} // namespace

RegisterCellDelegate::Measure RegisterCellDelegate::measure(const QStyleOptionViewItem& option,
                                                            const QModelIndex& index, int room)
{
    // The shared delegate's measure of a text cell, from its lines alone: its padding, and each
    // line's height.
    Measure m;
    m.text = index.data(Qt::DisplayRole).toString();
    if (m.text.isEmpty())
        return m;
    QFont font = option.font;
    if (const QVariant own = index.data(Qt::FontRole); own.isValid())
        font = qvariant_cast<QFont>(own).resolve(font);
    m.fontKey = keyOf(font);
    int widest = 0;
    int lines = 0;
    for (const QStringView line : QStringView(m.text).split(u'\n')) {
        const int advance = lineAdvance(font, m.fontKey, line);
        widest = std::max(widest, advance);
        m.wraps = m.wraps || (room >= 0 && advance > room);
        ++lines;
    }
    m.size = QSize(widest + 2 * kCellPadding + 8, (QFontMetrics(font).lineSpacing() + 2) * lines + 18);
    return m;
}

QSize RegisterCellDelegate::fittedSize(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A height for the column's width, to fit a row. Where every line of the text fits the width
    // nothing wraps, and the cell's own measure is what the shared delegate gives too; otherwise
    // the text is wrapped as the style wraps it, and that answer kept for the text, font and width.
    // A line that only just fits counts as wrapping.
    const Measure m = measure(option, index, option.rect.width() - kWrapMargin);
    if (m.text.isEmpty())
        return TableCellWidgetDelegate::sizeHint(option, index);
    if (!m.wraps)
        return m.size;
    static QHash<QString, QSize> wrapped; // GUI thread only
    QString key = m.fontKey;
    key += QStringLiteral("|%1|").arg(option.rect.width());
    key += m.text;
    if (const auto it = wrapped.constFind(key); it != wrapped.cend())
        return *it;
    if (wrapped.size() >= kMaxLines)
        wrapped.clear();
    const QSize size(m.size.width(), std::max(m.size.height(), wrappedHeight(option, index)));
    wrapped.insert(key, size);
    return size;
}

int RegisterCellDelegate::wrappedHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The text wrapped in the very width the style draws it in (the cell less the style sheet's
    // padding and the text's margins), and the cell's padding above and below.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* view = opt.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, view) + 1;
    QTextLayout layout(opt.text, opt.font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, textArea.width() - 2 * margin));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height)) + (opt.rect.height() - textArea.height()) + kWrapSlack;
}

RegisterCellDelegate::RegisterCellDelegate(RegisterTableModel* model, QObject* parent)
    : TableCellWidgetDelegate(parent)
{
    const auto forget = [this] { cells.clear(); };
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
}

void RegisterCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!rowActions || !rowActions->has(index)) {
        TableCellWidgetDelegate::paint(painter, option, index);
        return;
    }
    // The cell's own background (alternating rows, selection), then its buttons.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    rowActions->paint(painter, option, index);
}

QSize RegisterCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (rowActions && rowActions->has(index))
        return rowActions->cellSize(index);
    // A cell with a glyph before its text is measured whole, glyph and all, as the shared delegate does.
    if (index.data(Qt::DecorationRole).isValid())
        return TableCellWidgetDelegate::sizeHint(option, index);
    if (option.rect.width() > 0)
        return fittedSize(option, index);
    const quint64 key = (quint64(quint32(index.row())) << 32) | quint32(index.column());
    if (const auto it = cells.constFind(key); it != cells.cend())
        return *it;
    const Measure m = measure(option, index, -1);
    // Nothing to measure: the cell of a row widget.
    const QSize size = m.text.isEmpty() ? TableCellWidgetDelegate::sizeHint(option, index) : m.size;
    cells.insert(key, size);
    return size;
}

} // namespace zuvenika
