/*
 * Lets a cashier return goods from a recent sale and has the store issue the credit note. The
 * static open() gathers the candidate sales, runs the dialog modally and, once it closes, reports
 * the outcome and pays out cash where that was the method. Inside the dialog, picking a sale
 * rebuilds the lines, the quantity boxes and the refund methods together, and any quantity change
 * recomputes the total. The OK button leads to issue(), which leaves its result in issued, note
 * and returnedLines for open() to read afterwards.
 */
#include "pages/pos/desks/PosReturnWizardDesk.h"

#include "core/AccessLevel.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "services/printing/AfterSaleOutput.h"
#include "pages/pos/PosDeskTitles.h"
#include "pages/pos/PosPage.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/DocumentBalance.h"
#include "store/sales/PosReturnItem.h"
#include "ui/UiKit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zuvenika {

namespace {

// At most this many of the newest qualifying sales are offered.
constexpr int kReturnCandidates = 60;
constexpr const char* kAccountRefund = "Credit Account ('Deni' Offset)";
// "Cash" must stay first: open() compares the chosen text with entry 0 to decide whether money is
// paid out. The texts are also what the store receives as the refund method.
constexpr const char* kRefundMethods[] = {"Cash", "M-Pesa", kAccountRefund, "Card"};

enum class ReturnField : int { Sale };
constexpr RegisterField kReturnFields[] = {
    {.kind = RegisterField::Kind::Choice, .label = "Select Receipt / Invoice:", .stretch = 1, .spacing = 10},
};
// Kept in the order of kReturnFooter's entries, so a field inserted in one list needs the same
// place in the other.
enum class ReturnFooter : int { Method, Reason, Total };
constexpr RegisterField kReturnFooter[] = {
    {.kind = RegisterField::Kind::Choice, .label = "Refund Method:"},
    {.kind = RegisterField::Kind::Text,
     .text = "e.g. Defective item / Wrong size / Customer exchange",
     .label = "Return Reason:"},
    {.kind = RegisterField::Kind::Label,
     .label = "Total Credit / Refund:",
     .style = "font-size: 16px; font-weight: 800; color: #DC2626;"},
};

constexpr RegisterColumn kReturnColumns[] = {
    {"Item", RegisterColumn::Fit::Stretch},
    {"Sold Qty"},
    {"Unit Price"},
    {"Return Qty"},
};

constexpr RegisterFrame kReturnFrame{
    .title = pos_row_titles::openPosReturnWizardDialog,
    .minimum = {720, 500},
    .header = RegisterFrame::Header::None,
    .form = {.panel = RegisterForm::Panel::Plain, .fields = kReturnFields},
    .formFirst = true,
    .footer = {.panel = RegisterForm::Panel::FormRows, .fields = kReturnFooter, .spacing = 9},
    .columns = kReturnColumns,
    .closing = RegisterFrame::Closing::OkCancel,
    .okText = "Issue Credit Note && Restock", // a plain "&", not a shortcut mark
    .writeKey = "pos.checkout",
};

// "RCP-0001 · Walk-in · KES 1,580.00 (2026-03-10)"
QString candidateText(const FinancialDocument& d, const QString& tenantCurrency)
{
    // The four values go in through one arg() call, so a percent sign in a customer's name is not
    // taken for a placeholder.
    return QStringLiteral("%1 · %2 · %3 (%4)")
        .arg(d.doc_number, d.customer_name.isEmpty() ? QStringLiteral("Walk-in") : d.customer_name,
             moneyText(d.grand_total, {.currency = d.currency.isEmpty() ? tenantCurrency : d.currency}),
             d.created_at.left(10));
}

} // namespace

void PosReturnWizardDesk::open(PosPage& page)
{
    PosSaleAccess sale(page);
    VaultDatabase& store = sale.store();
    if (store.activePermissions().effectiveLevel(QStringLiteral("pos.checkout")) != AccessLevel::FullAccess)
        return;
    QList<FinancialDocument> candidates = store.getReturnableSales(store.currentTenantId(), kReturnCandidates);
    if (candidates.isEmpty()) {
        UiKit::showToast(&page, QStringLiteral("No Sales Found"),
                         QStringLiteral("Complete at least one POS sale before processing a return."), true);
        return;
    }
    PosReturnWizardDesk desk(page, std::move(candidates));
    // Cancelling ends here without a message. An accepted dialog may still have failed in the
    // store, which the issued flag tells apart below.
    if (desk.shell.run() != QDialog::Accepted || desk.chosen() < 0)
        return;
    if (!desk.issued) {
        UiKit::showToast(&page, QStringLiteral("Return Error"), QStringLiteral("Could not issue Credit Note."), true);
        return;
    }
    page.reloadCatalog(); // the stock figures changed
    if (SyncEngine* sync = sale.sync())
        sync->pushOutboxFast();
    // Counts lines, not units: three pieces returned from a single line read as "Restocked 1
    // item(s)".
    QStringList said{QStringLiteral("Restocked %1 item(s) · Refund: %2")
                         .arg(desk.returnedLines)
                         .arg(moneyText(desk.note.grand_total, {.currency = desk.note.currency}))};
    QStringList warnings;
    // Only a cash refund goes through payOutCash(); its notes join the message, and any warning
    // turns the toast into the warning kind.
    if (desk.method->currentText() == QLatin1String(kRefundMethods[0])) {
        const AfterSaleOutput output = sale.payOutCash(desk.note);
        said << output.doneNotes();
        warnings = output.warnings();
    }
    UiKit::showToast(&page, QStringLiteral("Return Processed — ") + desk.note.doc_number,
                     (said + warnings).join(QStringLiteral("  ·  ")), !warnings.isEmpty());
}

PosReturnWizardDesk::PosReturnWizardDesk(PosPage& page, QList<FinancialDocument> candidates)
    : PosDesk(page, kReturnFrame)
    , sales(std::move(candidates))
{
    pick = shell.fields().list(ReturnField::Sale);
    // The item data is the position in sales, which chosen() reads back, so two sales with the
    // same text stay distinct.
    for (int i = 0; i < sales.size(); ++i)
        pick->addItem(candidateText(sales.at(i), shell.currency()), i);
    const RegisterFormFields& footer = shell.footerFields();
    method = footer.list(ReturnFooter::Method);
    reason = footer.edit(ReturnFooter::Reason);
    total = footer.label(ReturnFooter::Total);
    total->setText(shell.currency() + QStringLiteral(" 0.00"));
    // Connected after the list is filled: the first addItem() on an empty combo box already
    // changes the current index, and showLines() needs the method and total widgets assigned
    // above. The first sale is shown by the direct call below.
    QObject::connect(pick, &QComboBox::currentIndexChanged, &shell, [this] { showLines(); });
    QObject::connect(shell.buttonBox(), &QDialogButtonBox::accepted, &shell, [this] { issue(); });
    showLines();
}

int PosReturnWizardDesk::chosen() const
{
    const int at = pick->currentData().toInt();
    return at >= 0 && at < sales.size() ? at : -1;
}

void PosReturnWizardDesk::showLines()
{
    const int at = chosen();
    if (at < 0)
        return;
    const FinancialDocument& doc = sales.at(at);
    lines = shell.store().returnableSaleLines(shell.tenant(), doc);
    // A sale the store no longer holds offers nothing back.
    for (int i = int(lines.size()); i < doc.line_items.size(); ++i) {
        const DocumentLineItem& l = doc.line_items.at(i);
        // The price falls back to the line's net amount per unit: 1,000 for 4 units gives 250. The
        // floor of 0.0001 keeps a zero quantity from dividing by zero, and the 0 caps the line's
        // box at nothing.
        lines.append(ReturnableSaleLine{0, l.net() / std::max(l.quantity, 0.0001)});
    }
    // The sale is captured by value, so the row builder does not depend on the local reference.
    // lines must already be as long as the sale's items, which the loop above ensures.
    shell.setRows(int(doc.line_items.size()), [this, doc](int i, RegisterRow& row) {
        const DocumentLineItem& l = doc.line_items.at(i);
        row.setCell(0, l.name);
        row.setCell(1, QString::number(l.quantity, 'f', 0) + u' ' + l.unit);
        row.setCell(2, shell.money(lines.at(i).unit_price));
    });
    // Every line's quantity is read when the note is issued: the boxes are made now.
    quantities.clear();
    for (int i = 0; i < doc.line_items.size(); ++i) {
        auto* qty = new TypedNumberBox;
        qty->setDecimals(2);
        // The range comes before the value, since a spin box clamps the value to its current
        // range. The signal is connected last, so filling the boxes does not recompute a
        // half-built total.
        qty->setRange(0, lines.at(i).left);
        qty->setValue(lines.at(i).left);
        QObject::connect(qty, &QDoubleSpinBox::valueChanged, &shell, [this] { recomputeTotal(); });
        shell.placeWidget(i, 3, qty);
        quantities.append(qty);
    }
    // Tab goes from the sale to each line's quantity in turn, then to the refund method (the
    // table's own Tab would move its current cell and keep the focus).
    shell.table()->setTabKeyNavigation(false);
    QWidget* previous = pick;
    for (QDoubleSpinBox* qty : std::as_const(quantities)) {
        QWidget::setTabOrder(previous, qty);
        previous = qty;
    }
    QWidget::setTabOrder(previous, method);
    offerRefundMethods(doc);
    recomputeTotal();
}

// An unpaid sale has no money to give back: it is credited to the customer's account only.
void PosReturnWizardDesk::offerRefundMethods(const FinancialDocument& doc)
{
    // Clearing drops the earlier choice, so after a change of sale the method is back at the first
    // one offered.
    method->clear();
    // Half a cent of tolerance, so a rounding residue does not count as a payment.
    if (documentAmountPaid(doc) <= 0.005) {
        method->addItem(QString::fromUtf8(kAccountRefund));
        return;
    }
    for (const char* m : kRefundMethods)
        method->addItem(QString::fromUtf8(m));
}

void PosReturnWizardDesk::recomputeTotal()
{
    const int at = chosen();
    if (at < 0)
        return;
    const FinancialDocument& doc = sales.at(at);
    double sum = 0;
    // The shortest of the three parallel lists bounds the loop, so no index runs past any of them.
    const int n = int(std::min({doc.line_items.size(), lines.size(), quantities.size()}));
    // Two units at 500 net with 16% tax add 2 × 500 × 1.16 = 1,160.
    for (int i = 0; i < n; ++i)
        sum += quantities.at(i)->value() * lines.at(i).unit_price * (1 + doc.line_items.at(i).tax_rate / 100.0);
    total->setText(shell.money(sum));
}

// The lines that come back, as the sale sold them and at the net price the store credits.
QList<PosReturnItem> PosReturnWizardDesk::returnedItems(const FinancialDocument& doc) const
{
    QList<PosReturnItem> items;
    const int n = int(std::min({doc.line_items.size(), lines.size(), quantities.size()}));
    for (int i = 0; i < n; ++i) {
        const double qty = quantities.at(i)->value();
        // The boxes hold two decimals, so the smallest real entry, 0.01, passes and zero is
        // skipped.
        if (!(qty > 0.001))
            continue;
        const DocumentLineItem& l = doc.line_items.at(i);
        PosReturnItem item;
        item.item_id = l.item_id;
        item.variant_id = l.variant_id;
        item.name = l.name;
        item.unit = l.unit;
        item.quantity = qty;
        item.unit_price = lines.at(i).unit_price;
        item.tax_rate = l.tax_rate;
        items.append(item);
    }
    return items;
}

void PosReturnWizardDesk::issue()
{
    const int at = chosen();
    if (at < 0) {
        shell.reject();
        return;
    }
    const QList<PosReturnItem> items = returnedItems(sales.at(at));
    if (items.isEmpty()) {
        // The wizard stays open with what was typed.
        shell.warn(QStringLiteral("Nothing Selected"), QStringLiteral("Enter a return quantity greater than zero."));
        return;
    }
    returnedLines = int(items.size());
    // The result is kept rather than shown here: the dialog closes on failure too, and open() then
    // gives the error message.
    issued = shell.store().processPosReturn(shell.tenant(), sales.at(at), items, method->currentText(), reason->text(),
                                            &note);
    shell.accept();
}

} // namespace zuvenika
