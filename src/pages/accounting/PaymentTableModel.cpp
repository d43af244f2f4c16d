/*
 * Shows a chosen part of a list of bills as outgoing payments. setRows() takes the full list and,
 * apart from it, the positions to show, so a table row leads through shown to a place in records.
 * billAt() makes that step, and data() asks it first for each cell. The type and status columns
 * answer with a chip instead of display text.
 */
#include "pages/accounting/PaymentTableModel.h"

#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

namespace {

const char* const kPaymentTitles[] = {"DATE", "REF #", "PAYEE / DESCRIPTION", "TYPE", "STATUS", "AMOUNT"};

} // namespace

PaymentTableModel::PaymentTableModel(QObject* parent)
    : AccountingTableModel(kPaymentTitles, parent)
{
}

// The half cent keeps rounding leftovers out: 0.004 paid is not listed, 0.01 is.
bool PaymentTableModel::isListedPayment(const ExpenseBill& bill, const QString& accountCode)
{
    return bill.status != QLatin1String("void") && bill.amount_paid > 0.005
        && bill.paid_from_account_code == accountCode;
}

void PaymentTableModel::setRows(QList<ExpenseBill> records_, std::vector<int> shown_, const QString& currency_)
{
    // The positions in shown count into records, so the two are replaced together; new positions
    // over old records would name the wrong bills.
    beginResetModel();
    records = std::move(records_);
    shown = std::move(shown_);
    currency = currency_;
    endResetModel();
}

const ExpenseBill* PaymentTableModel::billAt(int row) const
{
    // Only the row is checked here, so each position given to setRows has to lie inside its
    // records. The pointer leads into records and must not be kept past the next setRows.
    return row >= 0 && row < int(shown.size()) ? &records.at(shown[size_t(row)]) : nullptr;
}

QVariant PaymentTableModel::data(const QModelIndex& index, int role) const
{
    const ExpenseBill* b = index.isValid() ? billAt(index.row()) : nullptr;
    if (!b)
        return QVariant();
    const int column = index.column();
    // Made ahead of the switch because two roles need it: the tooltip takes its text, ChipRole the
    // whole chip.
    const PaintedChip status = b->is_reconciled ? PaintedChip{QStringLiteral("Reconciled"), QStringLiteral("#10B981"),
                                                              QStringLiteral("rgba(16, 185, 129, 0.14)"), 0xF00C}
                                                : PaintedChip{QStringLiteral("Cleared"), QStringLiteral("#4F46E5"),
                                                              QStringLiteral("rgba(79, 70, 229, 0.14)"), 0xF00C};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (column) {
        case DateColumn:
            return b->expense_date;
        case RefColumn:
            return b->ref_number;
        case PayeeColumn:
            return b->notes.isEmpty() ? b->vendor_name : b->vendor_name + QStringLiteral(" \u2014 ") + b->notes;
        case TypeColumn:
            // No display text under a pill, whose word comes with ChipRole; the tooltip still
            // gives it.
            return role == Qt::DisplayRole ? QVariant() : QVariant(QStringLiteral("OUTFLOW"));
        case StatusColumn:
            return role == Qt::DisplayRole ? QVariant() : QVariant(status.text);
        case AmountColumn:
            // The minus is plain text before a positive amount: 1500 paid shows as "- " and the
            // money text of 1500.
            return QStringLiteral("- ") + RegisterDialog::money(currency, b->amount_paid);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        if (column == AmountColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case PosCellDelegate::ChipRole:
        if (column == TypeColumn)
            return QVariant::fromValue(PaintedChip{QStringLiteral("OUTFLOW"), QStringLiteral("#E11D48"),
                                                   QStringLiteral("rgba(225, 29, 72, 0.14)")});
        if (column == StatusColumn)
            return QVariant::fromValue(status);
        return QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
