#include "ui/registers/RegisterTableModel.h"

#include <QBrush>
#include <QFont>

namespace zuvenika {

namespace {

// Only the weight is set, so the view's own font fills in the rest.
const QFont& boldWeight()
{
    static const QFont font = [] {
        QFont f;
        f.setWeight(QFont::Bold);
        return f;
    }();
    return font;
}

} // namespace

RegisterTableModel::RegisterTableModel(const QStringList& columns, QObject* parent)
    : QAbstractTableModel(parent)
    , headers(columns)
{
}

void RegisterTableModel::setColumns(const QStringList& columns)
{
    if (columns == headers)
        return;
    beginResetModel();
    headers = columns;
    for (std::unique_ptr<RegisterRow>& row : described) // described for the old columns
        row.reset();
    endResetModel();
}

void RegisterTableModel::setRows(int rows, Describe describeRow)
{
    beginResetModel();
    count = describeRow ? std::max(rows, 0) : 0;
    describe = std::move(describeRow);
    described.clear();
    described.resize(std::size_t(count));
    endResetModel();
}

const RegisterRow& RegisterTableModel::row(int r) const
{
    static const RegisterRow none;
    if (r < 0 || r >= count)
        return none;
    std::unique_ptr<RegisterRow>& slot = described[std::size_t(r)];
    if (!slot) {
        slot = std::make_unique<RegisterRow>(int(headers.size()));
        describe(r, *slot);
    }
    return *slot;
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count;
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers.size());
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count)
        return QVariant();
    const RegisterRow& r = row(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r.text(column);
    case Qt::FontRole:
        return r.bold(column) ? QVariant(boldWeight()) : QVariant();
    case Qt::ForegroundRole: {
        const QColor colour = r.colour(column);
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::DecorationRole: {
        const QIcon icon = r.icon(column);
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ToolTipRole: {
        QString tip = r.toolTip(column);
        if (tip.isEmpty() && textTips)
            tip = r.text(column).trimmed();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return QVariant();
    }
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers.size())
        return headers.at(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QVariant();
}

bool RegisterTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= headers.size())
        return false;
    headers[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

} // namespace zuvenika
