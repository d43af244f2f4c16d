/*
 * Gives flat tables their shape, headings and select-only rows, while a derived model supplies the
 * number of rows and the cell contents. The column count and the headings both come from one title
 * list, so they cannot disagree. The static helpers prepare fonts and button values for a derived
 * data() to return.
 */
#include "pages/accounting/AccountingTableModel.h"

#include <QFont>

namespace zuvenika {

// The span does not own the titles, so the array behind it must outlive the model, as a static
// array does.
AccountingTableModel::AccountingTableModel(std::span<const char* const> titles_, QObject* parent)
    : QAbstractTableModel(parent)
    , titles(titles_)
{
}

int AccountingTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children here; answering 0 keeps the table flat.
    return parent.isValid() ? 0 : shownRows();
}

int AccountingTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(titles.size());
}

Qt::ItemFlags AccountingTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant AccountingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(titles.size()))
        return QVariant();
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(titles[size_t(section)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

QVariant AccountingTableModel::boldFont()
{
    QFont f;
    f.setWeight(QFont::Bold);
    return f;
}

PaintedButtonRow AccountingTableModel::actionRow()
{
    PaintedButtonRow row;
    row.margins = QMargins(6, 2, 10, 2);
    row.spacing = 6;
    return row;
}

PaintedButton AccountingTableModel::rowButton(int id, const QString& text, char32_t glyph, const char* colour,
                                              int glyphSize, int fixedWidth, const QString& toolTip)
{
    PaintedButton b;
    b.id = id;
    b.text = text;
    b.glyph = glyph;
    b.glyphColour = QString::fromLatin1(colour);
    b.glyphSize = glyphSize;
    b.fixedWidth = fixedWidth;
    b.toolTip = toolTip;
    return b;
}

} // namespace zuvenika
