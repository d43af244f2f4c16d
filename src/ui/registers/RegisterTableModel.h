#pragma once

#include "ui/registers/RegisterRow.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zuvenika {

// The rows of a register table, described on demand: the register says how many rows there are
// and how to describe one, and a row is described the first time the view (or a search) asks for
// it, then kept until the rows are replaced. A register of thousands of records so costs, at
// opening, the rows a screen shows. Read-only: no cell is editable.
class RegisterTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Fills `out` (made with the model's column count) for row `row`.
    using Describe = std::function<void(int row, RegisterRow& out)>;

    explicit RegisterTableModel(const QStringList& columns, QObject* parent = nullptr);

    void setColumns(const QStringList& columns);
    // Replaces every row (one model reset): `count` rows, each described by `describe` when first
    // asked for. What `describe` holds (the records) is let go with the rows it described.
    void setRows(int count, Describe describe);

    // Where a table may shorten its texts (its columns give way, its rows keep their height), a
    // cell without a tool tip of its own shows its whole text as one.
    void setTextTips(bool on) { textTips = on; }

    // The row as described, describing it now when it has not been yet.
    const RegisterRow& row(int r) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Header texts may be replaced (a translation pass does).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

private:
    QStringList headers;
    int count = 0;
    Describe describe;
    bool textTips = false;
    mutable std::vector<std::unique_ptr<RegisterRow>> described;
};

} // namespace zuvenika
