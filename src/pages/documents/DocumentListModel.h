#pragma once

#include "store/documents/FinancialDocument.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

namespace zuvenika {

// The rows of the documents list: the documents read at the last refresh and which of them pass
// the filters, in the order read. Text columns are made when a row is drawn; the chips and the
// action buttons are cell widgets the page puts only on the rows on screen.
class DocumentListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Reference, Type, PartyDate, StatusFiscal, Amount, Actions, ColumnCount };

    explicit DocumentListModel(QObject* parent = nullptr);

    // Replaces every row at once.
    void setRows(QList<FinancialDocument> documents, std::vector<int> kept);
    const FinancialDocument& document(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<FinancialDocument> documents;
    std::vector<int> kept;
};

} // namespace zuvenika
