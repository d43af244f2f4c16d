// Conversions on a document row: a purchase order into a supplier bill, a quotation into an
// invoice, and goods received against an order. Each acts on the stored record read afresh, and
// the new record and the source's settled state commit together in the store.
#include "pages/documents/DocumentsPage.h"
#include "pages/documents/DocumentListModel.h"

#include "core/AccessLevel.h"
#include "core/Clock.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/documents/DerivedDocument.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/ExpenseBill.h"
#include "store/stock/GrnReceiveLine.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/forms/ExchangeRateField.h"
#include "ui/forms/StockSheetKeys.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Decided by exclusion: any status other than the exact lower-case "paid" and "void" counts as
// open, an empty or part-paid one included. The three predicates built on it are handed to
// rereadForAction, which applies them to the stored record and not to the row on screen.
bool openSource(const FinancialDocument& d)
{
    return d.status != QLatin1String("paid") && d.status != QLatin1String("void");
}

// An order that carries a "last_grn_number" already had goods received, and receiving posts a
// supplier bill of its own, so converting it as well would bill the same goods twice. A missing
// member and an empty one both read as no receipt.
bool billableOrder(const FinancialDocument& d)
{
    return d.doc_type == QLatin1String("purchase_order") && openSource(d)
        && json::stringMember(json::parseObject(d.metadata), QStringLiteral("last_grn_number")).value_or(QString()).isEmpty();
}

// Looser than billableOrder on purpose: an earlier receipt does not bar another, so an order can
// be received in several deliveries until its status closes it.
bool receivableOrder(const FinancialDocument& d)
{
    return d.doc_type == QLatin1String("purchase_order") && openSource(d);
}

bool openQuote(const FinancialDocument& d)
{
    return d.doc_type == QLatin1String("quote") && openSource(d);
}

// Trimming only decides whether there are notes to add; the notes themselves go in as written. A
// source numbered Q-12 with the notes "Deliver Monday" gives "Converted from Q-12 · Deliver
// Monday", and one with blank notes gives the first part alone.
QString convertedNotes(const FinancialDocument& source)
{
    QString notes = QStringLiteral("Converted from ") + source.doc_number;
    if (!source.notes.trimmed().isEmpty())
        notes += QStringLiteral(" · ") + source.notes;
    return notes;
}

// Both conversions ask this before they read or number anything. A null store answers false, so
// callers may use the store freely once this has passed.
bool canConvert(const VaultCore* db)
{
    return db && db->activePermissions().effectiveLevel(QStringLiteral("documents.invoices")) >= AccessLevel::FullAccess;
}

// The lines of a goods-received note: each at what is still to come of it (what earlier notes
// received is the store's sum, the same one the receipt judges the order by), at its ordered cost.
QTableWidget* grnLinesTable(QDialog* dialog, const FinancialDocument& order, QHash<QString, double> received,
                            QList<QDoubleSpinBox*>* quantities, QList<QDoubleSpinBox*>* costs)
{
    // One row for each order line, in the order's own sequence. The two output lists grow in step
    // with the rows, so entry n of each belongs to line n; grnLinesEntered and grnKeyLines rely on
    // that.
    auto* table = new QTableWidget(int(order.line_items.size()), 4, dialog);
    table->setObjectName(QStringLiteral("GrnLines"));
    table->setHorizontalHeaderLabels({QStringLiteral("Ordered Item"), QStringLiteral("Ordered Qty"),
                                      QStringLiteral("Received Qty"),
                                      // The cost is typed in the order's currency, which may not be the shop's.
                                      QStringLiteral("Unit Buying Cost") + (order.currency.trimmed().isEmpty()
                                                                                ? QString()
                                                                                : QStringLiteral(" (%1)").arg(order.currency.trimmed().toUpper()))});
    UiKit::styleTable(table, 42);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise set the name column back to
    // fitting its contents.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < order.line_items.size(); ++row) {
        const DocumentLineItem& line = order.line_items.at(row);
        table->setItem(row, 0, new QTableWidgetItem(line.name));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("%1 %2").arg(QuantityText::general(line.quantity), line.unit)));
        // A reference into this function's own copy of the sums, so what one line uses up is gone
        // for the next line with the same key. With lines of 10 and 5 under one key and 12
        // received, the first takes 10 and offers 0, the second takes the remaining 2 and offers
        // 3. A key with no receipts is inserted as 0, which offers the full quantity.
        double& already = received[documentLineKey(line.item_id, line.variant_id, line.name)];
        const double taken = std::min(already, line.quantity);
        already -= taken;
        auto* qty = new TypedNumberBox(table);
        // The range has to be set before the value: a spin box starts with a maximum of 99.99 and
        // would cut a quantity of 150 down to that. The same holds for the cost box below.
        qty->setRange(0, 999999);
        qty->setDecimals(2);
        // Only a proposal, which the user may raise or lower. A line already received in full or
        // beyond starts at 0, and the box rounds the remainder to two decimals.
        qty->setValue(std::max(line.quantity - taken, 0.0));
        // The table takes ownership of the box, so the pointers in the lists are borrowed and last
        // only as long as the dialog.
        table->setCellWidget(row, 2, qty);
        quantities->append(qty);
        auto* cost = new TypedNumberBox(table);
        cost->setRange(0, 999999999);
        cost->setDecimals(2);
        cost->setValue(line.unit_price);
        table->setCellWidget(row, 3, cost);
        costs->append(cost);
    }
    return table;
}

// Reads the boxes by row, so both lists must hold an entry for each order line. Lines left at 0
// are passed on too, and the cost stays as typed, in the order's currency and before tax.
QList<GrnReceiveLine> grnLinesEntered(const FinancialDocument& order, const QList<QDoubleSpinBox*>& quantities,
                                      const QList<QDoubleSpinBox*>& costs)
{
    QList<GrnReceiveLine> lines;
    for (int row = 0; row < order.line_items.size(); ++row) {
        const DocumentLineItem& l = order.line_items.at(row);
        GrnReceiveLine g;
        g.item_id = l.item_id;
        g.variant_id = l.variant_id;
        g.name = l.name;
        g.unit = l.unit;
        g.ordered_qty = l.quantity;
        g.received_qty = quantities.at(row)->value();
        g.unit_cost = costs.at(row)->value();
        g.tax_rate = l.tax_rate;
        lines.append(g);
    }
    return lines;
}

// The order's lines as the scanner and the quantity check see them: the codes of each line's item
// (or variant) and the stock it holds now.
QList<StockSheetKeys::Line> grnKeyLines(const VaultCore& db, const QString& tenant, const FinancialDocument& order,
                                        const QList<QDoubleSpinBox*>& quantities)
{
    QList<StockSheetKeys::Line> keyLines;
    for (int row = 0; row < order.line_items.size(); ++row) {
        const DocumentLineItem& l = order.line_items.at(row);
        // Starts with no codes and a held stock of 0, which is what a line keeps when it names no
        // item or its item is not found. It is still appended, so the list stays in step with the
        // table rows.
        StockSheetKeys::Line k{{}, l.name, l.unit, 0, quantities.at(row)};
        InventoryItem item;
        if (!l.item_id.isEmpty() && db.findInventoryItem(tenant, l.item_id, &item)) {
            k.codes = {item.sku, item.barcode};
            k.held = item.stock_qty;
            // A matching variant replaces both the codes and the stock of its item, since the
            // goods are counted on the variant. When none matches, the item's own values stand.
            for (const ProductVariant& v : std::as_const(item.variants))
                if (v.id == l.variant_id) {
                    k.codes = {v.sku, v.barcode};
                    k.held = v.stock_qty;
                }
        }
        keyLines.append(k);
    }
    return keyLines;
}

// The question before a receipt is stored, naming what it receives and what it costs.
bool askToReceive(QWidget* over, const FinancialDocument& order, const QList<GrnReceiveLine>& lines,
                  const QString& supplier)
{
    int count = 0;
    double units = 0;
    double value = 0;
    for (const GrnReceiveLine& l : lines) {
        // Leaves out lines with nothing received, so the question counts only what arrives. The
        // boxes hold two decimals, so the smallest real entry, 0.01, is well above the threshold.
        if (!(l.received_qty > 0.0001))
            continue;
        ++count;
        units += l.received_qty;
        // The cost is before tax and the rate is a percentage: 10 units at 50.00 with a rate of 16
        // add 580.00.
        value += l.received_qty * l.unit_cost * (1.0 + l.tax_rate / 100.0);
    }
    // Answering yes without asking lets the click go on to the store call, whose refusal then
    // appears over the open dialog.
    if (count == 0)
        return true; // the store says why nothing is received
    return StockSheetKeys::askToCommit(
        over, QStringLiteral("Receive Goods"),
        QStringLiteral("Receive %1 line(s), %2 unit(s), against %3 from %4 and post a supplier bill of %5 %6?")
            .arg(count)
            .arg(QuantityText::general(units), order.doc_number, supplier, order.currency, moneyText(value)),
        QStringLiteral("Receive Goods"));
}

} // namespace

// Bills the whole order at once, as a single unpaid bill. The rights come first, then the fresh
// read, and everything after works from that stored order, never from the row passed in. A refusal
// by the store shows its text and refreshes the list; the outbox push and the toast follow only a
// stored conversion.
void DocumentsPage::convertLpoToBill(const FinancialDocument& shown)
{
    if (!canConvert(core))
        return;
    FinancialDocument order;
    if (!rereadForAction(shown, &order, billableOrder))
        return;
    const QString tenant = core->currentTenantId();
    const QDate today = Clock::today();
    ExpenseBill bill;
    bill.id = core->newUuid();
    bill.tenant_id = tenant;
    bill.record_type = QStringLiteral("bill");
    bill.ref_number = core->nextAccountingNumber(tenant, QStringLiteral("BILL"));
    bill.vendor_name = order.customer_name.trimmed().isEmpty() ? QStringLiteral("Supplier") : order.customer_name;
    bill.expense_account_code = QStringLiteral("5000");
    bill.expense_account_name = QStringLiteral("Cost of Goods Sold (Purchases)");
    bill.paid_from_account_code = QStringLiteral("1010");
    bill.payment_method = QStringLiteral("Bank Transfer");
    bill.status = QStringLiteral("unpaid");
    bill.currency = order.currency;
    // The totals are copied from the order and not worked out again from its lines, so the bill
    // agrees with the order to the cent. With nothing paid, the full grand total is owed.
    bill.subtotal = order.subtotal;
    bill.tax_amount = order.tax_total;
    bill.total_amount = order.grand_total;
    bill.amount_paid = 0;
    bill.expense_date = today.toString(QStringLiteral("yyyy-MM-dd"));
    // Thirty calendar days, not a month: a bill of 31 January 2025 falls due on 2 March. Both
    // dates come from one reading of the clock, so they cannot straddle midnight.
    bill.due_date = today.addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
    bill.notes = convertedNotes(order);
    QString error;
    // The source is named by its local_uuid, or by its id when it has none; the quotation
    // conversion does the same.
    if (!core->convertPurchaseOrderToBill(tenant, order.local_uuid.isEmpty() ? order.id : order.local_uuid, bill,
                                          &error)) {
        showNotSaved(error);
        refresh();
        return;
    }
    pushOutbox();
    UiKit::showToast(this, QStringLiteral("LPO Converted to Supplier Bill"),
                     QStringLiteral("%1 created from %2 in Accounting & Bills").arg(bill.ref_number, order.doc_number));
}

// Same course as convertLpoToBill, but the result is a document of the same kind of record, so it
// starts as a copy of the source.
void DocumentsPage::convertQuoteToInvoice(const FinancialDocument& shown)
{
    if (!canConvert(core))
        return;
    FinancialDocument quote;
    if (!rereadForAction(shown, &quote, openQuote))
        return;
    const QString tenant = core->currentTenantId();
    // Lines, customer, currency and totals carry over through this copy. Whatever must not be
    // shared with the quotation has to be overwritten below, so a new field that identifies a
    // document or records its state needs a line here too.
    FinancialDocument invoice = quote;
    invoice.id = core->newUuid();
    // Without this the copy would keep the quotation's local_uuid, the very key by which the store
    // call below names its source.
    invoice.local_uuid = invoice.id;
    invoice.tenant_id = tenant;
    invoice.doc_type = QStringLiteral("invoice");
    invoice.doc_number = core->nextDocumentNumber(tenant, QStringLiteral("invoice"));
    invoice.status = QStringLiteral("sent");
    invoice.notes = convertedNotes(quote);
    // The invoice is issued now, at the rate held now: the quotation's rate only priced the offer.
    if (BooksCurrency::storedRate(quote) > 0) {
        // Only the rate is taken out; other metadata members stay on the invoice. If the rate was
        // the only member, the metadata becomes an empty string and not an empty JSON object. A
        // quotation without a positive rate keeps its metadata untouched.
        QJsonObject meta = json::parseObject(quote.metadata);
        meta.remove(QLatin1String(BooksCurrency::kRateKey));
        invoice.metadata = meta.isEmpty() ? QString() : json::compact(meta);
    }
    invoice.created_at = VaultCore::nowIsoUtc(); // milliseconds, like every stored time
    invoice.updated_at = invoice.created_at;
    QString error;
    if (!core->convertQuotationToInvoice(tenant, quote.local_uuid.isEmpty() ? quote.id : quote.local_uuid, invoice,
                                         &error)) {
        showNotSaved(error);
        refresh();
        return;
    }
    pushOutbox();
    UiKit::showToast(this, QStringLiteral("Quotation Converted to Invoice"),
                     QStringLiteral("Created %1 from %2").arg(invoice.doc_number, quote.doc_number));
}

// Finds the order for a command that has no row of its own and hands it to openReceiveGrnDialog,
// which reads it again from the store.
void DocumentsPage::receiveSelectedOrder()
{
    const QModelIndex current = table ? table->currentIndex() : QModelIndex();
    // The current row wins even when it is not an order, in which case the user is told to choose.
    // Without a current row, a list of exactly one row stands for the choice; with none or several
    // the result is -1, which the next test catches before the model is asked for a document.
    const int row = current.isValid() ? current.row() : (model && model->rowCount() == 1 ? 0 : -1);
    if (row < 0 || !receivableOrder(model->document(row))) {
        UiKit::showToast(this, QStringLiteral("Select a purchase order"),
                         QStringLiteral("Choose the row of an order still to be received, then receive it."), true);
        return;
    }
    openReceiveGrnDialog(model->document(row));
}

// Collects quantities, costs, a supplier reference and perhaps an exchange rate, and stores the
// receipt while the dialog is still open. The dialog runs modally inside this call, which is why
// the click handler can hold the local variables by reference.
void DocumentsPage::openReceiveGrnDialog(const FinancialDocument& shown)
{
    if (!db)
        return;
    FinancialDocument order;
    if (!rereadForAction(shown, &order, receivableOrder))
        return;
    const QString tenant = core->currentTenantId();
    const QString supplier =
        order.customer_name.trimmed().isEmpty() ? QStringLiteral("Supplier Delivery") : order.customer_name;

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ReceiveGrnDialog"));
    dialog.setWindowTitle(QStringLiteral("Receive Stock (GRN) from ") + order.doc_number);
    dialog.setMinimumSize(720, 480);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    auto* heading = new QLabel(QStringLiteral("Goods Received Note (GRN) — %1 (%2)").arg(order.doc_number, supplier), &dialog);
    heading->setObjectName(QStringLiteral("CardTitle"));
    layout->addWidget(heading);
    auto* refRow = new QHBoxLayout;
    refRow->addWidget(new QLabel(QStringLiteral("Supplier Ref:"), &dialog));
    auto* reference = new QLineEdit(&dialog);
    reference->setObjectName(QStringLiteral("SupplierReference"));
    reference->setPlaceholderText(QStringLiteral("Supplier Delivery Note / Invoice Reference (e.g. SUP-INV-4421)"));
    refRow->addWidget(reference, 1);
    layout->addLayout(refRow);
    auto* rate = new ExchangeRateField(*db, order.currency, &dialog);
    layout->addWidget(rate);

    QList<QDoubleSpinBox*> quantities;
    QList<QDoubleSpinBox*> costs;
    QTableWidget* table =
        grnLinesTable(&dialog, order, core->receivedForPurchaseOrder(tenant, order.id), &quantities, &costs);
    layout->addWidget(table, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    // The doubled ampersand shows as one; a single one would mark a keyboard shortcut.
    auto* receive = new QPushButton(QStringLiteral("  Receive Goods, Create GRN && Post Supplier Bill"), &dialog);
    receive->setObjectName(QStringLiteral("PrimaryBtn"));
    receive->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
    buttons->addWidget(cancel);
    buttons->addWidget(receive);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // A scan picks its line's quantity; Enter receives nothing and closes nothing.
    auto* keys = new StockSheetKeys(&dialog, table, 2, grnKeyLines(*core, tenant, order, quantities),
                                    StockSheetKeys::Scan::Focus);
    // An order without lines has no box to focus, and first() may not be called on an empty list.
    if (!quantities.isEmpty())
        quantities.first()->setFocus(Qt::OtherFocusReason); // what a receipt is about

    // Declared outside the click handler because the closing toast reads them after the dialog has
    // been accepted.
    FinancialDocument grn;
    ExpenseBill bill;
    // The store answers before the dialog closes; a refusal keeps what was entered.
    connect(receive, &QPushButton::clicked, &dialog, [&] {
        const QList<GrnReceiveLine> lines = grnLinesEntered(order, quantities, costs);
        // The quantity check runs first, so the question is not put when the check fails. A no
        // from either leaves the dialog open with its entries.
        if (!keys->confirmAll() || !askToReceive(&dialog, order, lines, supplier))
            return;
        // Cleared on each attempt, so nothing from a refused one reaches the next.
        grn = FinancialDocument();
        bill = ExpenseBill();
        // A rate typed on the form travels on the order, as the rate its goods are received at.
        FinancialDocument received = order;
        // The rate goes into a copy, and each click starts again from the untouched order: a rate
        // typed for a refused attempt and then cleared does not linger. With no positive rate
        // typed, the order's own metadata goes along as it is.
        if (rate->typedRate() > 0) {
            QJsonObject meta = json::parseObject(order.metadata);
            meta.insert(QLatin1String(BooksCurrency::kRateKey), rate->typedRate());
            received.metadata = json::compact(meta);
        }
        acceptWhenStored(&dialog, [&](QString* error) {
            return core->receivePurchaseOrderGrn(tenant, received, lines, QString(), reference->text().trimmed(), &grn,
                                                 &bill, error);
        });
    });
    // Cancelling leaves without a refresh, since nothing was stored.
    if (dialog.exec() != QDialog::Accepted)
        return;
    refresh();
    UiKit::showToast(this, QStringLiteral("Goods Received — ") + grn.doc_number,
                     QStringLiteral("Inventory updated & Supplier Bill %1 (%2 %3) posted.")
                         .arg(bill.ref_number, grn.currency, moneyText(grn.grand_total)));
}

} // namespace zuvenika
