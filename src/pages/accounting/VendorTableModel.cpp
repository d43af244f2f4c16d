/*
 * Shows suppliers with their payable balance and a set of row buttons. Each shown row pairs a
 * position in the supplier list with a balance worked out by the caller, so nothing is summed
 * while drawing. setRows() also builds the buttons, once for the whole table, from the two
 * permissions it is given. data() finds the supplier through vendorAt() and the balance through
 * payableAt(), both by the same row.
 */
#include "pages/accounting/VendorTableModel.h"

#include "pages/pos/PaintedButtonRow.h"
#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "ui/registers/RegisterDialog.h"
#include "core/MoneyText.h"

#include <QColor>
#include <QFont>

namespace zuvenika {

namespace {

const char* const kVendorTitles[] = {"SUPPLIER NAME", "CONTACT PERSON",  "PHONE & EMAIL", "KRA PIN / TAX ID",
                                     "TERMS",         "PAYABLE BALANCE", "ACTIONS"};

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

// The separator is added only between two present parts: a phone alone or an email alone stands
// bare, and with neither the cell shows the dash.
QString phoneAndEmail(const Vendor& v)
{
    QString out = v.phone;
    if (!v.email.isEmpty())
        out += (out.isEmpty() ? QString() : QStringLiteral(" \u00B7 ")) + v.email;
    return orDash(out);
}

} // namespace

VendorTableModel::VendorTableModel(QObject* parent)
    : AccountingTableModel(kVendorTitles, parent)
{
}

void VendorTableModel::setRows(QList<Vendor> suppliers_, std::vector<Row> shown_, const QString& currency_,
                               bool billAction, bool editAction)
{
    // Suppliers, rows, currency and buttons belong together, so all four change within one reset.
    beginResetModel();
    suppliers = std::move(suppliers_);
    shown = std::move(shown_);
    currency = currency_;
    PaintedButtonRow row = actionRow();
    // The statement button is offered on every row whatever the permissions; the other two follow
    // only when their flag is set.
    row.buttons << rowButton(StatementButton, QStringLiteral(" Statement"), 0xF1C1, "#DC2626", 11, 0,
                             QStringLiteral("View & export Official Supplier Creditors Statement PDF"));
    if (billAction)
        row.buttons << rowButton(BillButton, QStringLiteral(" Bill"), 0xF067, "#D97706", 11);
    if (editAction)
        row.buttons << rowButton(EditButton, QString(), 0xF044, "#4F46E5", 12, 32);
    // Kept ready as a QVariant, so drawing a row hands out the same value instead of building the
    // buttons again. A change of permissions shows only after another setRows.
    buttons = QVariant::fromValue(row);
    endResetModel();
}

// The pointer leads into suppliers and holds until the next setRows. Each row's position has to be
// a valid index of that list, as only the row itself is checked.
const Vendor* VendorTableModel::vendorAt(int row) const
{
    if (row < 0 || row >= int(shown.size()))
        return nullptr;
    return &suppliers.at(shown[size_t(row)].position);
}

double VendorTableModel::payableAt(int row) const
{
    // A row outside the table owes 0.0, so callers need no check of their own.
    return row < 0 || row >= int(shown.size()) ? 0.0 : shown[size_t(row)].payable;
}

QVariant VendorTableModel::data(const QModelIndex& index, int role) const
{
    const Vendor* v = index.isValid() ? vendorAt(index.row()) : nullptr;
    if (!v)
        return QVariant();
    const int column = index.column();
    const double payable = payableAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (column) {
        case NameColumn:
            return v->name;
        case ContactColumn:
            return orDash(v->contact_person);
        case PhoneEmailColumn:
            return phoneAndEmail(*v);
        case TaxIdColumn:
            return orDash(v->tax_id);
        case TermsColumn:
            // The terms are painted as a chip, so the display text stays empty and only the
            // tooltip carries them as text.
            return role == Qt::DisplayRole ? QVariant() : QVariant(v->payment_terms);
        case PayableColumn:
            return moneyText(payable, {.currency = currency});
        default:
            return QVariant();
        }
    case Qt::FontRole:
        return column == NameColumn || column == PayableColumn ? boldFont() : QVariant();
    case Qt::ForegroundRole:
        // Amber marks a balance of more than half a cent: 0.01 is coloured, while 0.004, 0 and a
        // negative balance keep the normal colour.
        if (column == PayableColumn && payable > 0.005)
            return QColor(QStringLiteral("#D97706"));
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == PayableColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case PosCellDelegate::ChipRole:
        if (column == TermsColumn)
            return QVariant::fromValue(
                PaintedChip{v->payment_terms, QStringLiteral("#4F46E5"), QStringLiteral("rgba(79, 70, 229, 0.12)")});
        return QVariant();
    case PosCellDelegate::ButtonRowRole:
        return column == ActionsColumn ? buttons : QVariant();
    default:
        return QVariant();
    }
}

} // namespace zuvenika
