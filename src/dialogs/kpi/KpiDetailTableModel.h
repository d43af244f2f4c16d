#pragma once

#include "core/AppConstants.h"
#include "dialogs/kpi/KpiDetailDialog.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

namespace zuvenika {

// The rows of the KPI detail table: eight columns whose headers and cells depend on the mode, over
// the records the dialog shows (shared, not copied). Cells are worked out when the view asks, so a
// long list costs its rows on screen; new rows change the rows that stay rather than reset them,
// so their widgets stay too, and a search tells only the rows that show another record. The chip and action columns
// show no text of their own: the dialog puts their widgets on the rows on screen; ExportTextRole gives every cell's
// text as the exports write it (a chip's text, nothing for the action column).
class KpiDetailTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum { ColumnCount = 8, ExportTextRole = Qt::UserRole + 1 };

    KpiDetailTableModel(KpiDetailDialog::Mode mode, QObject* parent = nullptr);

    // sameRead: the rows come from the records of the last call (a search), so a row showing the
    // same record (by id) is unchanged.
    void setDocuments(const QList<FinancialDocument>& rows, const QString& tenantCurrency, bool sameRead);
    // An item's cost is in the shop's currency, its price in its own; `rates` (those the shop
    // holds) bring a row's profit to one figure.
    void setItems(const QList<InventoryItem>& rows, const QString& tenantCurrency, const CurrencyTotal::RateOf& rates,
                  bool sameRead);

    const FinancialDocument* document(int row) const;
    const InventoryItem* item(int row) const;

    // The column with a chip in it, and whether the last column holds the row's buttons.
    int chipColumn() const;
    bool hasActionColumn() const { return mode != KpiDetailDialog::InventoryValuation; }
    int stretchColumn() const;
    // The chip of a row: its text, colour, background and glyph (0 for none).
    struct Chip
    {
        QString text;
        QString colour;
        QString background;
        char32_t glyph = 0;
    };
    Chip chip(int row) const;

    static QStringList headers(KpiDetailDialog::Mode mode);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    template <typename Record>
    void replaceRows(QList<Record>& rows, const QList<Record>& with, bool sameRead);
    QString documentText(const FinancialDocument& d, int column) const;
    QString itemText(const InventoryItem& it, int column) const;
    QVariant documentLook(const FinancialDocument& d, int column, int role) const;
    QVariant itemLook(const InventoryItem& it, int row, int column, int role) const;
    QString documentMoney(const FinancialDocument& d, double amount) const;
    CurrencyTotal::Shown profitOf(const InventoryItem& it) const;

    KpiDetailDialog::Mode mode;
    QStringList columnHeaders;
    QList<FinancialDocument> documents;
    QList<InventoryItem> items;
    QString currency = AppConstants::defaultCurrency();
    CurrencyTotal::RateOf rateOf = [](const QString&, const QString&, double*) { return false; };
    mutable QHash<int, QIcon> thumbnails; // per row, made when first drawn
};

} // namespace zuvenika
