/*
 * Presents expenses and supplier bills as table rows, with chips for type and status and painted
 * buttons for the actions. setRows takes the records and a list of positions to show; billAt turns
 * a view row into a record through those positions, and data() answers each role from that record.
 * Chips and buttons are returned as values under the delegate's own roles, not created as widgets.
 */
#include "pages/accounting/ExpenseTableModel.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/registers/RegisterDialog.h"
#include "core/MoneyText.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace zuvenika {

namespace {

// The titles follow the order of the model's column constants, and their number sets the column
// count.
const char* const kExpenseTitles[] = {"REF #",  "TYPE",  "SUPPLIER / PAYEE", "EXPENSE ACCOUNT",
                                      "STATUS", "TOTAL", "BALANCE DUE",      "ACTIONS"};

// Anything whose record type is not exactly "bill" gets the expense chip.
PaintedChip typeChip(const ExpenseBill& bill)
{
    if (bill.record_type == QLatin1String("bill"))
        return {QStringLiteral("BILL (A/P)"), QStringLiteral("#D97706"), QStringLiteral("rgba(245, 158, 11, 0.14)")};
    return {QStringLiteral("EXPENSE"), QStringLiteral("#6366F1"), QStringLiteral("rgba(99, 102, 241, 0.14)")};
}

// Statuses are compared exactly, in lower case. The final return takes whatever the three tests
// before it did not match.
PaintedChip statusChip(const ExpenseBill& bill)
{
    if (bill.status == QLatin1String("unpaid"))
        return {QStringLiteral("Unpaid"), QStringLiteral("#F59E0B"), QStringLiteral("rgba(245, 158, 11, 0.15)"),
                0xF017};
    if (bill.status == QLatin1String("partial"))
        return {QStringLiteral("Part Paid"), QStringLiteral("#0EA5E9"), QStringLiteral("rgba(14, 165, 233, 0.15)"),
                0xF017};
    if (bill.status == QLatin1String("void"))
        return {QStringLiteral("Void"), QStringLiteral("#EF4444"), QStringLiteral("rgba(239, 68, 68, 0.14)"), 0xF00D};
    return {QStringLiteral("Paid"), QStringLiteral("#10B981"), QStringLiteral("rgba(16, 185, 129, 0.14)"), 0xF00C};
}

} // namespace

ExpenseTableModel::ExpenseTableModel(QObject* parent)
    : AccountingTableModel(kExpenseTitles, parent)
{
}

// A bill of 1000 with 400 paid leaves 600. One with 1100 paid gives 0, not -100, because of the
// max. Paid and void bills owe nothing whatever their amounts say.
double ExpenseTableModel::balanceDue(const ExpenseBill& bill)
{
    if (bill.status == QLatin1String("paid") || bill.status == QLatin1String("void"))
        return 0.0;
    return std::max(bill.total_amount - bill.amount_paid, 0.0);
}

// shown holds positions in records, so the two must always be replaced together. Doing it between
// beginResetModel and endResetModel makes attached views drop their old indexes before they read
// the new rows.
void ExpenseTableModel::setRows(QList<ExpenseBill> records_, std::vector<int> shown_, const QString& currency_,
                                bool actions_)
{
    beginResetModel();
    records = std::move(records_);
    shown = std::move(shown_);
    currency = currency_;
    actions = actions_;
    endResetModel();
}

// Returns null for a row outside the shown ones. The pointer refers into records, so it must not
// be kept past the next setRows. Positions in shown are not checked against records here, so the
// caller of setRows has to supply valid ones.
const ExpenseBill* ExpenseTableModel::billAt(int row) const
{
    if (row < 0 || row >= int(shown.size()))
        return nullptr;
    return &records.at(shown[size_t(row)]);
}

// Without the right to act, the cell gets a row with margins but no buttons. Otherwise edit and
// delete are there on each record, and Pay comes first on open bills only.
QVariant ExpenseTableModel::actionButtons(const ExpenseBill& bill) const
{
    PaintedButtonRow row = actionRow();
    if (!actions)
        return QVariant::fromValue(row);
    if (isOpen(bill))
        row.buttons << rowButton(PayButton, QStringLiteral(" Pay"), 0xF00C, "#10B981", 11, 0,
                                 QStringLiteral("Record full or partial payment for this supplier bill"));
    PaintedButton remove =
        rowButton(DeleteButton, QString(), 0xF2ED, "#EF4444", 11, 32, QStringLiteral("Delete Record"));
    remove.objectName = QStringLiteral("DangerBtn");
    row.buttons << rowButton(EditButton, QString(), 0xF044, "#4F46E5", 12, 32, QStringLiteral("Edit Expense / Bill"))
                << remove;
    // The widest cell (with " Pay") sets the column, so the buttons stand in one place on every row.
    row.minCellWidth = 6 + 10 + 58 + 32 + 32 + 12;
    // The minimum width adds up to 150: margins of 6 and 10, 58 for Pay, two icon buttons of 32
    // and two gaps of 6. It repeats the numbers in actionRow and the fixed widths above, so a
    // change to those needs the same change in the sum.
    return QVariant::fromValue(row);
}

QVariant ExpenseTableModel::data(const QModelIndex& index, int role) const
{
    const ExpenseBill* bill = index.isValid() ? billAt(index.row()) : nullptr;
    if (!bill)
        return QVariant();
    const int column = index.column();
    // A bill with a blank currency falls back to the one given to setRows.
    const QString face = bill->currency.trimmed().isEmpty() ? currency : bill->currency.trimmed();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Display text and tool tip share this switch, so a shortened cell shows its full text
        // under the pointer. The type and status columns differ: they return no display text, as
        // their chip carries it, and give the chip's wording only as the tool tip.
        switch (column) {
        case RefColumn:
            return bill->ref_number;
        case TypeColumn:
            return role == Qt::DisplayRole ? QVariant() : QVariant(typeChip(*bill).text);
        case PayeeColumn:
            return bill->vendor_name.isEmpty() ? QStringLiteral("General Payee") : bill->vendor_name;
        case AccountColumn:
            return bill->expense_account_code + QStringLiteral(" \u00B7 ") + bill->expense_account_name;
        case StatusColumn:
            return role == Qt::DisplayRole ? QVariant() : QVariant(statusChip(*bill).text);
        // A bill's own figures, in its own currency (the books take them at its rate).
        case TotalColumn:
            return moneyText(bill->total_amount, {.currency = face});
        // A bill that is not open shows a dash and not a zero amount; the amber colour below
        // follows the same test.
        case DueColumn:
            return isOpen(*bill) ? moneyText(balanceDue(*bill), {.currency = face}) : QStringLiteral("\u2014");
        default:
            return QVariant();
        }
    case Qt::FontRole:
        if (column == RefColumn || column == TotalColumn)
            return boldFont();
        return QVariant();
    case Qt::ForegroundRole:
        if (column == DueColumn && isOpen(*bill))
            return QColor(QStringLiteral("#D97706"));
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == TotalColumn || column == DueColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    // The delegate's roles are answered only for the columns that use them. An empty value
    // elsewhere means there is no chip or button row to paint.
    case PosCellDelegate::ChipRole:
        if (column == TypeColumn)
            return QVariant::fromValue(typeChip(*bill));
        if (column == StatusColumn)
            return QVariant::fromValue(statusChip(*bill));
        return QVariant();
    case PosCellDelegate::ButtonRowRole:
        return column == ActionsColumn ? actionButtons(*bill) : QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
