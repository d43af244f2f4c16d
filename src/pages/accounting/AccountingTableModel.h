#pragma once

#include "pages/pos/PaintedButtonRow.h"

#include <QAbstractTableModel>

#include <span>

namespace zuvenika {

// What the page's long tables share: fixed column titles aligned left and rows that select but do
// not edit. Each table says how many rows it shows and what their cells hold.
class AccountingTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    AccountingTableModel(std::span<const char* const> titles, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual int shownRows() const = 0;
    // The bold of names and totals.
    static QVariant boldFont();
    // An action cell's row of painted buttons (margins 6, 2, 10, 2; spacing 6), and one button of
    // it (fixedWidth 0: as wide as its text).
    static PaintedButtonRow actionRow();
    static PaintedButton rowButton(int id, const QString& text, char32_t glyph, const char* colour, int glyphSize,
                                   int fixedWidth = 0, const QString& toolTip = QString());

private:
    std::span<const char* const> titles;
};

} // namespace zuvenika
