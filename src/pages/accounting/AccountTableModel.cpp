/*
 * Presents a list of ledger accounts as a read-only looking table, one row per account, for a view
 * whose delegate paints the account type as a coloured chip. setRows replaces the list and the
 * currency together, and data() answers from them through accountAt, which also does the bounds
 * check.
 */
#include "pages/accounting/AccountTableModel.h"

#include "core/CodeWords.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/registers/RegisterDialog.h"
#include "core/MoneyText.h"

namespace zuvenika {

namespace {

// The order must match the column constants used in data(), or headings and cells disagree.
const char* const kAccountTitles[] = {"CODE", "ACCOUNT NAME", "TYPE", "SUB-TYPE", "OPENING BAL", "LIVE LEDGER BALANCE"};

// Matching is exact and case-sensitive: "Asset" gives a green "ASSET", while "asset" would show
// the same word in the indigo used for unlisted types.
PaintedChip accountTypeChip(const LedgerAccount& a)
{
    const QString word = a.account_type.toUpper();
    if (a.account_type == QLatin1String("Asset"))
        return {word, QStringLiteral("#10B981"), QStringLiteral("rgba(16, 185, 129, 0.14)")};
    if (a.account_type == QLatin1String("Liability"))
        return {word, QStringLiteral("#D97706"), QStringLiteral("rgba(245, 158, 11, 0.14)")};
    if (a.account_type == QLatin1String("Equity"))
        return {word, QStringLiteral("#0EA5E9"), QStringLiteral("rgba(14, 165, 233, 0.14)")};
    if (a.account_type == QLatin1String("Expense") || a.account_type == QLatin1String("COGS"))
        return {word, QStringLiteral("#E11D48"), QStringLiteral("rgba(225, 29, 72, 0.14)")};
    return {word, QStringLiteral("#4F46E5"), QStringLiteral("rgba(79, 70, 229, 0.13)")};
}

} // namespace

AccountTableModel::AccountTableModel(QObject* parent)
    : AccountingTableModel(kAccountTitles, parent)
{
}

// Views drop their old indexes on the reset, so the row count may change freely between the two
// calls.
void AccountTableModel::setRows(QList<LedgerAccount> accounts_, const QString& currency_)
{
    beginResetModel();
    accounts = std::move(accounts_);
    currency = currency_;
    endResetModel();
}

// The pointer refers into the model's own list, so it must not be kept across setRows. A row
// outside the list gives null.
const LedgerAccount* AccountTableModel::accountAt(int row) const
{
    return row >= 0 && row < accounts.size() ? &accounts.at(row) : nullptr;
}

QVariant AccountTableModel::data(const QModelIndex& index, int role) const
{
    const LedgerAccount* a = index.isValid() ? accountAt(index.row()) : nullptr;
    if (!a)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (column) {
        case CodeColumn:
            return a->code;
        case NameColumn:
            return a->name;
        case TypeColumn:
            // Display text is left empty because the chip from ChipRole already carries the word;
            // the tooltip still gives it as text.
            return role == Qt::DisplayRole ? QVariant() : QVariant(accountTypeChip(*a).text);
        case SubTypeColumn:
            return CodeWords::of(a->sub_type);
        case OpeningColumn:
            return moneyText(a->opening_balance, {.currency = currency});
        case BalanceColumn:
            return moneyText(a->balance, {.currency = currency});
        default:
            return QVariant();
        }
    case Qt::FontRole:
        return column == CodeColumn || column == BalanceColumn ? boldFont() : QVariant();
    case Qt::TextAlignmentRole:
        // Right alignment lines the amounts up at their last digits.
        if (column == OpeningColumn || column == BalanceColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case PosCellDelegate::ChipRole:
        return column == TypeColumn ? QVariant::fromValue(accountTypeChip(*a)) : QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
