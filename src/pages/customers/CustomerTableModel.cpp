/*
 * Serves the customer directory from a shared list of customers and a list of rows that point into
 * it by position, so a search swaps the rows and copies no customer. setRows() replaces both,
 * together with the currency and the two rights flags. data() then resolves a row through
 * customerAt() and balanceAt() and hands out text, fonts, colours, the loyalty chip or the row of
 * buttons. No cell is stored: its content is worked out when the view asks for it.
 */
#include "pages/customers/CustomerTableModel.h"

#include "pages/customers/CustomersPage.h"
#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace zuvenika {

namespace {

const char* const kDirectoryTitles[] = {"Customer", "Phone", "Loyalty", "Credit / Deni", "Actions"};

// Below one cent a balance counts as settled, so the rounding left by adding doubles shows no
// debt: 0.004 is settled, 0.01 is owing. A negative balance is settled as well. The page filters
// with the same value; if the two differed, the owing filter could list rows that read "Settled".
constexpr double kOwing = 0.009;

} // namespace

CustomerTableModel::CustomerTableModel(QObject* parent)
    : AccountingTableModel(kDirectoryTitles, parent)
{
}

void CustomerTableModel::setRows(QList<Customer> customers_, std::vector<Row> shown_, const QString& currency_,
                                 bool manage_, bool message_)
{
    // The positions in the rows have a meaning only for the customers handed over with them, so
    // both change inside one reset and no view reads a mix of old and new.
    beginResetModel();
    customers = std::move(customers_);
    shown = std::move(shown_);
    currency = currency_;
    manage = manage_;
    message = message_;
    endResetModel();
}

// Null for a row outside the list, which data() relies on. The pointer leads into the model's own
// list and must not be kept past the next setRows().
const Customer* CustomerTableModel::customerAt(int row) const
{
    if (row < 0 || row >= int(shown.size()))
        return nullptr;
    return &customers.at(shown[size_t(row)].position);
}

double CustomerTableModel::balanceAt(int row) const
{
    return row < 0 || row >= int(shown.size()) ? 0.0 : shown[size_t(row)].balance;
}

QString CustomerTableModel::customerText(const Customer& c)
{
    QString text = c.name;
    if (!c.tax_id.trimmed().isEmpty())
        text = QStringLiteral("%1  \u00B7  %2").arg(c.name, c.tax_id);
    // A retail customer is tagged only with a discount, another named tier even without one. So
    // "retail" at 0 percent shows the name alone, "retail" at 5 adds [RETAIL], and "wholesale" at
    // 0 adds [WHOLESALE].
    const bool discounted = c.tier_discount_percent > 0.005;
    const bool tagged = c.price_tier == QLatin1String("retail")
        ? discounted
        : (!c.price_tier.trimmed().isEmpty() || discounted);
    if (tagged)
        text += QStringLiteral("  [%1]").arg(c.price_tier.toUpper());
    return text;
}

QString CustomerTableModel::debtText(const Customer& c, double balance, const QString& currency)
{
    // The limit follows in whole units, after "Settled" too: with a limit of 5000 and no debt the
    // cell reads "Settled  /  5,000".
    QString text = balance > kOwing ? CustomersPage::moneyText(currency, balance) : QStringLiteral("Settled");
    if (c.credit_limit > kOwing)
        text += QStringLiteral("  /  ") + QLocale(QLocale::English).toString(c.credit_limit, 'f', 0);
    return text;
}

QVariant CustomerTableModel::buttonsFor(const Customer& c, double balance) const
{
    PaintedButtonRow row = actionRow();
    row.margins = QMargins(6, 4, 10, 4);
    row.spacing = 5;
    if (manage && balance > kOwing)
        row.buttons << rowButton(PayDebtButton, QStringLiteral(" Pay Debt"), 0xF53A, "#059669", 11, 0,
                                 QStringLiteral("Record customer repayment against Credit ('Deni') balance"));
    row.buttons << rowButton(StatementButton, QStringLiteral(" Statement"), 0xF571, "#0EA5E9", 11, 0,
                             QStringLiteral("View running account ledger & export A4 PDF Statement"));
    if (message) {
        PaintedButton send = rowButton(MessageButton, QString(), 0xF1D8, "#059669", 11, 30,
                                       QStringLiteral("Send SMS / WhatsApp / Email to ") + c.name);
        // Disabled rather than left out when there is neither phone nor e-mail, so the buttons
        // after it keep their place.
        send.enabled = !c.phone.isEmpty() || !c.email.isEmpty();
        row.buttons << send;
    }
    if (manage) {
        row.buttons << rowButton(EditButton, QString(), 0xF044, "#4F46E5", 12, 30,
                                 QStringLiteral("Edit customer details, credit limit & loyalty points"));
        row.buttons << rowButton(RemoveButton, QString(), 0xF2ED, "#E11D48", 12, 30,
                                 QStringLiteral("Remove customer"));
    }
    return QVariant::fromValue(row);
}

QVariant CustomerTableModel::data(const QModelIndex& index, int role) const
{
    const Customer* c = index.isValid() ? customerAt(index.row()) : nullptr;
    if (!c)
        return QVariant();
    const int column = index.column();
    const double balance = balanceAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case CustomerColumn:
            return customerText(*c);
        case PhoneColumn:
            return c->phone.isEmpty() ? QStringLiteral("\u2014") : c->phone;
        case DebtColumn:
            return debtText(*c, balance, currency);
        // Loyalty and actions carry no text; the chip and button roles below fill them.
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        // The whole name with its tax id and tier (a narrow column shortens it), then the e-mail.
        if (column == CustomerColumn)
            return c->email.isEmpty() ? customerText(*c) : customerText(*c) + u'\n' + c->email;
        if (column == DebtColumn && c->credit_limit > kOwing)
            return QStringLiteral("Credit Limit: ") + CustomersPage::moneyText(currency, c->credit_limit);
        return QVariant();
    case Qt::FontRole:
        if (column == CustomerColumn || column == DebtColumn) {
            QFont f;
            f.setWeight(column == CustomerColumn || balance > kOwing ? QFont::Bold : QFont::Medium);
            return f;
        }
        return QVariant();
    case Qt::ForegroundRole:
        if (column == DebtColumn)
            return QColor(balance > kOwing ? QStringLiteral("#DC2626") : QStringLiteral("#059669"));
        return QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case PosCellDelegate::ChipRole:
        if (column == LoyaltyColumn) {
            const bool earned = c->loyalty_points >= 1;
            return QVariant::fromValue(PaintedChip{
                QStringLiteral("%1 pts").arg(c->loyalty_points),
                earned ? QStringLiteral("#B45309") : QStringLiteral("#64748B"),
                earned ? QStringLiteral("rgba(217, 119, 6, 0.14)") : QStringLiteral("rgba(100, 116, 139, 0.10)"),
                0xF559});
        }
        return QVariant();
    case PosCellDelegate::ButtonRowRole:
        return column == ActionsColumn ? buttonsFor(*c, balance) : QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
