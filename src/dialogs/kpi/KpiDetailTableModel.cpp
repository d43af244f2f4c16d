/*
 * Turns the records of one key figure into table cells: documents in the sales and invoice modes,
 * stock items in the two inventory modes. A filled list comes in through setDocuments or setItems,
 * and replaceRows swaps it in so that the view can keep the widgets of rows that stay. From then
 * on data() answers the view, the column fitting and the exports, taking texts from documentText
 * or itemText and fonts, colours and icons from documentLook or itemLook. The mode decides what a
 * column number means, so the column enums, headers() and the text functions must stay in step.
 */
#include "dialogs/kpi/KpiDetailTableModel.h"

#include "core/MoneyText.h"
#include "dialogs/kpi/KpiBreakdown.h"
#include "store/documents/DocumentBalance.h"
#include "ui/UiKit.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace zuvenika {

namespace {

// Each enum lists its table from left to right in the order of headers(). The same number differs
// between modes: 6 is the retail value in the valuation but the sell price in the low stock list,
// so a test against one of these names holds only in its own mode. The product is column 0 in both
// inventory tables, which stretchColumn and itemLook rely on.
enum ValuationColumn { VProduct, VCode, VStock, VBuy, VSell, VCostValue, VRetailValue, VProfit };
enum LowColumn { LProduct, LCode, LStock, LAlert, LShortfall, LBuy, LSell, LRestock };
enum UnpaidColumn { UDate, UNumber, UCustomer, UPhone, UStatus, UTax, UDue, UActions };
enum SalesColumn { SDate, SReference, SType, SCustomer, SPayment, STax, STotal, SPreview };

// A stored time that ends in Z is UTC and may fall on another day locally: 23:30 shows as 01:30 of
// the next day in a zone two hours ahead. A text that is no valid ISO time leaves the cell empty.
QString localTime(const QString& createdAt, const QString& format)
{
    const QDateTime at = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().toString(format) : QString();
}

QFont weighted(QFont::Weight weight)
{
    QFont f; // only the weight is set: the rest comes from the table's own font
    f.setWeight(weight);
    return f;
}

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("—") : text;
}

QString orWalkIn(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Walk-in Customer") : name;
}

} // namespace

KpiDetailTableModel::KpiDetailTableModel(KpiDetailDialog::Mode mode, QObject* parent)
    : QAbstractTableModel(parent)
    , mode(mode)
    , columnHeaders(headers(mode))
{
}

QStringList KpiDetailTableModel::headers(KpiDetailDialog::Mode mode)
{
    switch (mode) {
    case KpiDetailDialog::InventoryValuation:
        return {QStringLiteral("Product"),      QStringLiteral("Code"),       QStringLiteral("In Stock"),
                QStringLiteral("Buy Cost"),     QStringLiteral("Sell Price"), QStringLiteral("Cost Value"),
                QStringLiteral("Retail Value"), QStringLiteral("Est. Profit")};
    case KpiDetailDialog::LowStock:
        return {QStringLiteral("Product"),     QStringLiteral("Code"),      QStringLiteral("In Stock"),
                QStringLiteral("Alert Level"), QStringLiteral("Shortfall"), QStringLiteral("Buy Cost"),
                QStringLiteral("Sell Price"),  QStringLiteral("Restock")};
    case KpiDetailDialog::UnpaidInvoices:
        return {QStringLiteral("Date"),       QStringLiteral("Invoice #"), QStringLiteral("Customer"),
                QStringLiteral("Phone"),      QStringLiteral("Status"),    QStringLiteral("Tax"),
                QStringLiteral("Amount Due"), QStringLiteral("Actions")};
    default:
        return {QStringLiteral("Date & Time"), QStringLiteral("Reference"), QStringLiteral("Type"),
                QStringLiteral("Customer"),    QStringLiteral("Payment"),   QStringLiteral("Tax"),
                QStringLiteral("Total"),       QStringLiteral("Preview")};
    }
}

template <typename Record>
void KpiDetailTableModel::replaceRows(QList<Record>& rows, const QList<Record>& with, bool sameRead)
{
    // Rows that stay are changed, not removed, so the view keeps their chips and buttons; from the
    // same read a row whose record is the same is left alone, and a keystroke that leaves the rows
    // on screen as they were draws nothing again.
    const int before = int(rows.size());
    const int count = int(with.size());
    const int kept = std::min(before, count);
    // The range of changed rows starts out empty for the same read (first = kept, last = -1) and
    // full for a new one (0 to kept - 1), where a record may have new contents under its old id.
    // Within the same read, A B C D narrowed to A C D keeps three rows, finds rows 1 and 2
    // different and removes row 3.
    int firstChanged = sameRead ? kept : 0;
    int lastChanged = sameRead ? -1 : kept - 1;
    if (sameRead)
        for (int r = 0; r < kept; ++r)
            if (rows.at(r).id != with.at(r).id) {
                firstChanged = std::min(firstChanged, r);
                lastChanged = r;
            }
    // Rows are added and removed only at the end, whichever records left. The list must be swapped
    // between the begin and end calls, because rowCount() reads its size and the view expects the
    // count to change exactly there.
    if (count < before) {
        beginRemoveRows(QModelIndex(), count, before - 1);
        rows = with;
        endRemoveRows();
    } else if (count > before) {
        beginInsertRows(QModelIndex(), before, count - 1);
        rows = with;
        endInsertRows();
    } else {
        rows = with;
    }
    if (!sameRead)
        thumbnails.clear();
    else
        for (int r = firstChanged; r <= lastChanged; ++r)
            thumbnails.remove(r);
    // Sent after the row count is settled, since the range is counted in the new rows. With no row
    // kept or none changed the last index is below the first and nothing is sent.
    if (lastChanged >= firstChanged)
        emit dataChanged(index(firstChanged, 0), index(lastChanged, ColumnCount - 1));
}

void KpiDetailTableModel::setDocuments(const QList<FinancialDocument>& rows, const QString& tenantCurrency,
                                       bool sameRead)
{
    // The currency is set before the rows, since the signals of replaceRows can make the view ask
    // for cells at once. sameRead may be true only when the rows come from the read already held;
    // otherwise a record changed under its old id would not be drawn again.
    currency = tenantCurrency;
    replaceRows(documents, rows, sameRead);
}

void KpiDetailTableModel::setItems(const QList<InventoryItem>& rows, const QString& tenantCurrency,
                                   const CurrencyTotal::RateOf& rates, bool sameRead)
{
    currency = tenantCurrency;
    // Each pair of currencies is asked of the store once for this set of rows, not at every draw
    // of a profit cell (its text and its colour each reckon the profit).
    auto read = std::make_shared<QHash<QString, std::optional<double>>>();
    // This may run at any later draw, so whatever rates refers to has to stay valid until the next
    // setItems or the end of the model. Copies of the lambda share one table of answers through
    // the shared pointer, and each setItems starts an empty one.
    rateOf = [rates, read](const QString& from, const QString& to, double* factor) {
        const QString pair = from + u'>' + to;
        auto it = read->constFind(pair);
        if (it == read->constEnd()) {
            double found = 0;
            // A missing rate is remembered as well, as an empty optional, so it is not asked for
            // again; the caller's factor is then left untouched.
            it = read->insert(pair, rates(from, to, &found) ? std::optional<double>(found) : std::nullopt);
        }
        if (it->has_value() && factor)
            *factor = **it;
        return it->has_value();
    };
    replaceRows(items, rows, sameRead);
}

// The pointer leads into the list itself and holds only until the rows are replaced. A row outside
// the list gives null, which callers have to test.
const FinancialDocument* KpiDetailTableModel::document(int row) const
{
    return row >= 0 && row < documents.size() ? &documents.at(row) : nullptr;
}

const InventoryItem* KpiDetailTableModel::item(int row) const
{
    return row >= 0 && row < items.size() ? &items.at(row) : nullptr;
}

int KpiDetailTableModel::chipColumn() const
{
    switch (mode) {
    case KpiDetailDialog::InventoryValuation:
        return -1;
    case KpiDetailDialog::LowStock:
        return LStock;
    case KpiDetailDialog::UnpaidInvoices:
        return UStatus;
    default:
        return SType;
    }
}

int KpiDetailTableModel::stretchColumn() const
{
    if (KpiDetailDialog::isInventoryMode(mode))
        return VProduct;
    return mode == KpiDetailDialog::UnpaidInvoices ? int(UCustomer) : int(SCustomer);
}

// placeChip replaces a chip only when its text, colours or glyph differ, so whatever should show
// on screen has to be part of these fields. Low stock is red at zero or below and amber above it;
// a row that is gone gives an empty chip.
KpiDetailTableModel::Chip KpiDetailTableModel::chip(int row) const
{
    if (mode == KpiDetailDialog::LowStock) {
        const InventoryItem* it = item(row);
        if (!it)
            return {};
        const bool out = it->stock_qty <= 0;
        return {KpiBreakdown::quantityWithUnit(it->stock_qty, it->unit),
                out ? QStringLiteral("#DC2626") : QStringLiteral("#D97706"),
                out ? QStringLiteral("rgba(239, 68, 68, 0.15)") : QStringLiteral("rgba(245, 158, 11, 0.16)"), 0xF071};
    }
    const FinancialDocument* d = document(row);
    if (!d || KpiDetailDialog::isInventoryMode(mode))
        return {};
    if (mode == KpiDetailDialog::UnpaidInvoices)
        return {d->status == QLatin1String("sent") ? QStringLiteral("Sent") : QStringLiteral("Draft"),
                QStringLiteral("#D97706"), QStringLiteral("rgba(245, 158, 11, 0.16)"), 0xF017};
    return {typeKeyHeading(d->doc_type), QStringLiteral("#4F46E5"), QStringLiteral("rgba(99, 102, 241, 0.13)"), 0};
}

int KpiDetailTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(KpiDetailDialog::isInventoryMode(mode) ? items.size() : documents.size());
}

int KpiDetailTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KpiDetailTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnHeaders.size())
        return columnHeaders.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString KpiDetailTableModel::documentMoney(const FinancialDocument& d, double amount) const
{
    return moneyText(amount, {.currency = d.currency.isEmpty() ? currency : d.currency});
}

// These texts serve more than the drawing: fitColumns measures them, the tool tip repeats them and
// the exports write them. The chip and action columns have no case and give an empty text.
QString KpiDetailTableModel::documentText(const FinancialDocument& d, int column) const
{
    if (mode == KpiDetailDialog::UnpaidInvoices) {
        switch (column) {
        case UDate:
            return localTime(d.created_at, QStringLiteral("dd MMM yyyy"));
        case UNumber:
            return d.doc_number;
        case UCustomer:
            return orWalkIn(d.customer_name);
        case UPhone:
            return orDash(d.customer_phone);
        case UTax:
            return documentMoney(d, d.tax_total);
        case UDue:
            return documentMoney(d, d.grand_total);
        default:
            return QString();
        }
    }
    switch (column) {
    case SDate:
        return localTime(d.created_at, QStringLiteral("dd MMM, HH:mm"));
    case SReference:
        return d.doc_number;
    case SCustomer:
        return orWalkIn(d.customer_name);
    case SPayment:
        return d.payment_method.isEmpty() ? QStringLiteral("Cash") : d.payment_method;
    case STax:
        return documentMoney(d, d.tax_total);
    case STotal:
        return documentMoney(d, d.grand_total);
    default:
        return QString();
    }
}

QString KpiDetailTableModel::itemText(const InventoryItem& it, int column) const
{
    // Stock below zero counts as none in the values: -3 pieces at a cost of 5 give 0, not -15. The
    // stock column still gets the quantity as stored.
    const double q = std::max(it.stock_qty, 0.0);
    // An item's prices in its own currency (the shop's when it names none), its cost in the shop's.
    const auto money = [&](double amount) {
        return moneyText(amount, {.currency = it.currency.trimmed().isEmpty() ? currency : it.currency});
    };
    const auto cost = [&](double amount) { return moneyText(amount, {.currency = currency}); };
    if (mode == KpiDetailDialog::LowStock) {
        switch (column) {
        case LProduct:
            return it.name;
        case LCode:
            return orDash(it.sku);
        case LAlert:
            return KpiBreakdown::quantityWithUnit(it.low_stock_threshold, it.unit);
        case LShortfall: {
            // What it takes to stand one unit above the alert level: a level of 10 with 4 in stock
            // gives 10 - 4 + 1 = 7. A stock of 12 would give -1 and is held at 0. Halves round
            // away from zero, so 6.5 reads as +7.
            const double shortfall = std::max(it.low_stock_threshold - it.stock_qty + 1, 0.0);
            return QStringLiteral("+%1 %2").arg(QString::number(qint64(std::llround(shortfall))), it.unit);
        }
        case LBuy:
            return cost(it.cost_price);
        case LSell:
            return money(it.unit_price);
        default:
            return QString();
        }
    }
    switch (column) {
    case VProduct:
        return it.name;
    case VCode:
        return orDash(it.sku);
    case VStock:
        return KpiBreakdown::quantityWithUnit(it.stock_qty, it.unit);
    case VBuy:
        return cost(it.cost_price);
    case VSell:
        return money(it.unit_price);
    case VCostValue:
        return cost(q * it.cost_price);
    case VRetailValue:
        return money(q * it.unit_price);
    case VProfit:
        return profitOf(it).text;
    default:
        return QString();
    }
}

// The stock's price in the item's currency less its cost in the shop's: one figure at a rate held,
// else each currency its own.
CurrencyTotal::Shown KpiDetailTableModel::profitOf(const InventoryItem& it) const
{
    // The cost enters the same total with a minus sign: 10 pieces bought at 2 and priced at 3,
    // both in the shop's currency, give 30 - 20 = 10. The rates come from setItems, the same call
    // that brings the rows.
    const double q = std::max(it.stock_qty, 0.0);
    CurrencyTotal profit(currency);
    profit.add(q * it.unit_price, it.currency.trimmed().isEmpty() ? currency : it.currency);
    profit.add(-q * it.cost_price, currency);
    return profit.shown(rateOf, {.separator = QStringLiteral(" · ")});
}

QVariant KpiDetailTableModel::documentLook(const FinancialDocument&, int column, int role) const
{
    const bool unpaid = mode == KpiDetailDialog::UnpaidInvoices;
    const int number = unpaid ? int(UNumber) : int(SReference);
    const int amount = unpaid ? int(UDue) : int(STotal);
    // fitColumns asks for this font when it measures the column, so the weight has to be reported
    // here for the bold text to get enough room.
    if (role == Qt::FontRole && (column == number || column == amount))
        return weighted(QFont::Bold);
    if (role == Qt::ForegroundRole && column == amount)
        return QBrush(QColor(unpaid ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
    return {};
}

QVariant KpiDetailTableModel::itemLook(const InventoryItem& it, int row, int column, int role) const
{
    const bool low = mode == KpiDetailDialog::LowStock;
    if (role == Qt::DecorationRole && column == 0) {
        auto cached = thumbnails.constFind(row);
        if (cached != thumbnails.cend())
            return *cached;
        const QIcon icon = UiKit::makeProductThumbnailIcon(it.image_data, 34,
                                                           low ? QStringLiteral("#D97706") : QStringLiteral("#0EA5E9"));
        thumbnails.insert(row, icon);
        return icon;
    }
    // The mode has to be part of the test: in the low stock list columns 6 and 7 are the sell
    // price and the restock button.
    if (role == Qt::FontRole && (column == 0 || (!low && (column == VRetailValue || column == VProfit))))
        return weighted(QFont::DemiBold);
    if (role == Qt::ForegroundRole && !low && column == VProfit) {
        const CurrencyTotal::Shown profit = profitOf(it);
        // Zero counts as a profit. When no rate joins the two currencies there is no single figure
        // whose sign could be judged, and the text stays green.
        return QBrush(QColor(!profit.oneFigure || profit.value >= 0 ? QStringLiteral("#059669")
                                                                    : QStringLiteral("#DC2626")));
    }
    return {};
}

QVariant KpiDetailTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool chipCell = column == chipColumn();
    const bool actionCell = hasActionColumn() && column == ColumnCount - 1;
    if (role == ExportTextRole) {
        if (chipCell)
            return chip(row).text;
        return actionCell ? QString() : data(index, Qt::DisplayRole).toString();
    }
    if (role == Qt::ToolTipRole && !chipCell && !actionCell) {
        // A name too long for its column is cut short on screen; its whole text is the tooltip.
        const QVariant look = KpiDetailDialog::isInventoryMode(mode)
            ? (item(row) ? itemLook(*item(row), row, column, role) : QVariant())
            : (document(row) ? documentLook(*document(row), column, role) : QVariant());
        return look.isValid() ? look : data(index, Qt::DisplayRole);
    }
    if (KpiDetailDialog::isInventoryMode(mode)) {
        const InventoryItem* it = item(row);
        if (!it)
            return {};
        // Chip and action cells are covered by widgets, and a text given here would be drawn
        // underneath them.
        if (role == Qt::DisplayRole)
            return chipCell || actionCell ? QString() : itemText(*it, column);
        return itemLook(*it, row, column, role);
    }
    const FinancialDocument* d = document(row);
    if (!d)
        return {};
    if (role == Qt::DisplayRole)
        return chipCell || actionCell ? QString() : documentText(*d, column);
    return documentLook(*d, column, role);
}

} // namespace zuvenika
