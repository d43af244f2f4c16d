/*
 * Presents the filtered documents to a table view as a flat grid. The caller hands over the
 * documents together with the positions that passed its filters, and each read translates a view
 * row through those positions to a document. Cell text, tool tips and fonts are worked out on
 * request, not stored.
 */
#include "pages/documents/DocumentListModel.h"

#include "pages/documents/DocumentRowLook.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>

namespace zuvenika {

namespace {

// A stamp that carries a zone, such as a trailing Z, is shifted to the machine's own; one without
// is taken as local already. An unreadable stamp stays invalid and formats to an empty string.
QDateTime createdLocal(const QString& createdAt)
{
    QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(createdAt, Qt::ISODate);
    return at.toLocalTime();
}

QString partyAndDate(const FinancialDocument& d)
{
    return DocumentRowLook::party(d) + QStringLiteral("  ·  ")
        + QLocale(QLocale::English).toString(createdLocal(d.created_at), QStringLiteral("dd MMM, HH:mm"));
}

// The cell's own line first, whole, for a long party name the cell cuts short.
QString partyToolTip(const FinancialDocument& d)
{
    QString tip = partyAndDate(d) + QStringLiteral("\nDate: ")
        + QLocale(QLocale::English).toString(createdLocal(d.created_at), QStringLiteral("dddd, dd MMMM yyyy HH:mm:ss"));
    if (!d.notes.isEmpty())
        tip += QStringLiteral("\nNotes: ") + d.notes;
    return tip;
}

} // namespace

DocumentListModel::DocumentListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void DocumentListModel::setRows(QList<FinancialDocument> all, std::vector<int> rows)
{
    // Both members must change between the two reset calls, since the positions in one fit only
    // the list in the other. References obtained from document() before this must not be used
    // afterwards.
    beginResetModel();
    documents = std::move(all);
    kept = std::move(rows);
    endResetModel();
}

const FinancialDocument& DocumentListModel::document(int row) const
{
    // With kept holding 0 and 3, row 1 gives the fourth document read. A row outside kept makes
    // at() throw, so data() checks the row first.
    return documents.at(kept.at(static_cast<size_t>(row)));
}

int DocumentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kept.size());
}

int DocumentListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FinancialDocument& d = document(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == Reference)
            return d.doc_number;
        if (column == PartyDate)
            return partyAndDate(d);
        if (column == Amount)
            return DocumentRowLook::amountText(d);
        return {};
    case Qt::ToolTipRole:
        if (column == PartyDate)
            return partyToolTip(d);
        if (column == Amount) {
            const QString tip = DocumentRowLook::amountToolTip(d);
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        return {};
    case Qt::FontRole:
        if (column == Reference || column == Amount) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::UserRole:
        // The id sits on the Reference column alone, so a lookup needs that column's index.
        return column == Reference ? QVariant(d.id) : QVariant();
    default:
        return {};
    }
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Titles follow the order of the Column enum, which indexes them.
    static const char* const titles[ColumnCount] = {"Reference", "Type", "Party / Date", "Status / Fiscal", "Amount",
                                                    "Actions"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(titles[section]) : QString();
}

} // namespace zuvenika
