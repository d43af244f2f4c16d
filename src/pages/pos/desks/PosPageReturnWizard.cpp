// The return wizard: the cashier picks a recent sale, sets how much of each line comes back and
// how the money goes back; the store issues the credit note, restocks and releases the serial
// units in one operation. Each line offers only what is still returnable, at the net price the
// credit note will carry, so the total shown is the credit note's.
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "dialogs/pos/PosMoneyText.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosReturnItem.h"
#include "store/sales/ReturnableSaleLine.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace zuvenika {

namespace {

// At most this many of the newest qualifying sales are offered.
constexpr int kReturnCandidates = 60;

// These texts are shown in the combo and also handed as they stand to processPosReturn, so
// changing one changes the refund method passed on as well as the screen.
const char* const kRefundMethods[] = {"Cash", "M-Pesa", "Credit Account ('Deni' Offset)", "Card"};
// Has to stay spelled exactly like the matching entry of kRefundMethods, or an unpaid sale would
// pass on a different method name than a paid one refunded the same way.
const char* const kAccountRefund = "Credit Account ('Deni' Offset)";

// The wizard's controls and the sales it offers.
struct ReturnWizardView
{
    // Both widgets and signal handlers reach the wizard through this one struct by reference, so
    // it has to live as long as the dialog runs.
    PosDeskFrame& desk;
    QList<FinancialDocument> sales;
    QList<ReturnableSaleLine> lines; // of the chosen sale, beside its line items
    // One spin box for each table row, in row order; the table owns the boxes, this list only
    // points at them.
    QList<QDoubleSpinBox*> quantities;
    QComboBox* sale = nullptr;
    QTableWidget* table = nullptr;
    QComboBox* method = nullptr;
    QLineEdit* reason = nullptr;
    QLabel* total = nullptr;
};

// The chosen candidate's position, or -1 when it is out of range.
int chosenSale(const ReturnWizardView& v)
{
    // An empty combo yields an invalid value that reads as 0, so the bounds test is what turns an
    // empty list into -1.
    const int at = v.sale->currentData().toInt();
    return at >= 0 && at < v.sales.size() ? at : -1;
}

// Adds up quantity times net price plus tax over the chosen sale: 2 units at 500.00 with 16% tax
// give 2 * 500 * 1.16 = 1,160.00. It runs after each fill of the table and on each change of a
// quantity.
void recomputeReturnRefundTotal(ReturnWizardView& v)
{
    const int at = chosenSale(v);
    if (at < 0)
        return;
    const FinancialDocument& sale = v.sales.at(at);
    double sum = 0;
    // The sale's lines, the returnable lines and the spin boxes are matched by index alone, so the
    // loop stops at the shortest of the three lists.
    const int n = int(std::min({sale.line_items.size(), v.lines.size(), v.quantities.size()}));
    for (int i = 0; i < n; ++i)
        sum += v.quantities.at(i)->value() * v.lines.at(i).unit_price * (1 + sale.line_items.at(i).tax_rate / 100.0);
    v.total->setText(PosMoneyText::format(v.desk.currency(), sum));
}

// An unpaid sale has no money to give back: it is credited to the customer's account only.
void offerRefundMethods(ReturnWizardView& v, const FinancialDocument& sale)
{
    // Clearing first drops the methods of the sale chosen before; the selection therefore falls
    // back to the first entry whenever another sale is picked.
    v.method->clear();
    // Half a cent of tolerance, so a rounding remainder such as 0.003 still counts as unpaid.
    if (documentAmountPaid(sale) <= 0.005) {
        v.method->addItem(QString::fromUtf8(kAccountRefund));
        return;
    }
    for (const char* m : kRefundMethods)
        v.method->addItem(QString::fromUtf8(m));
}

// Rebuilds the rows for the chosen sale, once when the wizard opens and again on each change of
// the sale combo. Prices and limits come from returnableSaleLines, not from the sale's own lines,
// because earlier returns may have used up part of a line.
void populateReturnLinesTable(ReturnWizardView& v)
{
    const int at = chosenSale(v);
    if (at < 0)
        return;
    const FinancialDocument& sale = v.sales.at(at);
    // Emptied before new boxes are made, as putting new cell widgets into the rows discards the
    // old boxes these pointers refer to.
    v.quantities.clear();
    v.lines = v.desk.store()->returnableSaleLines(v.desk.tenant(), sale);
    // The rows have to exist before setItem and setCellWidget can place anything in them.
    v.table->setRowCount(int(sale.line_items.size()));
    for (int i = 0; i < sale.line_items.size(); ++i) {
        const DocumentLineItem& l = sale.line_items.at(i);
        // A sale the store no longer holds offers nothing back.
        if (i >= v.lines.size())
            v.lines.append(ReturnableSaleLine{0, l.net() / std::max(l.quantity, 0.0001)});
        v.table->setItem(i, 0, new QTableWidgetItem(l.name));
        v.table->setItem(i, 1, new QTableWidgetItem(QString::number(l.quantity, 'f', 0) + u' ' + l.unit));
        v.table->setItem(i, 2, new QTableWidgetItem(PosMoneyText::format(v.desk.currency(), v.lines.at(i).unit_price)));
        auto* qty = new QDoubleSpinBox(v.table);
        qty->setDecimals(2);
        qty->setRange(0, v.lines.at(i).left);
        // Starts at the full returnable quantity, so a whole return needs no typing. Set before
        // the signal is connected, which leaves a single recompute at the end instead of one for
        // each row.
        qty->setValue(v.lines.at(i).left);
        QObject::connect(qty, &QDoubleSpinBox::valueChanged, v.table, [&v] { recomputeReturnRefundTotal(v); });
        v.table->setCellWidget(i, 3, qty);
        v.quantities.append(qty);
    }
    offerRefundMethods(v, sale);
    recomputeReturnRefundTotal(v);
}

// "RCP-0001 · Walk-in · KES 1,580.00 (2026-03-10)"
QString candidateText(const FinancialDocument& d, const QString& tenantCurrency)
{
    // All five values go in through one arg call, so a customer name that happens to contain "%4"
    // stays plain text and is not filled in by a later value.
    return QStringLiteral("%1 · %2 · %3 %4 (%5)")
        .arg(d.doc_number, d.customer_name.isEmpty() ? QStringLiteral("Walk-in") : d.customer_name,
             d.currency.isEmpty() ? tenantCurrency : d.currency, PosMoneyText::number(d.grand_total),
             d.created_at.left(10));
}

// Creates the controls and adds them to the desk's layout from top to bottom. The returned button
// box has only its Cancel side connected; the caller connects the OK side, because the outcome is
// kept in its local variables.
QDialogButtonBox* buildReturnWizard(ReturnWizardView& v)
{
    QDialog& dialog = v.desk.dialog();
    auto* pick = new QHBoxLayout;
    pick->setSpacing(10);
    pick->addWidget(new QLabel(QStringLiteral("Select Receipt / Invoice:"), &dialog));
    v.sale = new QComboBox(&dialog);
    // The position in v.sales is stored as item data, and chosenSale reads it back.
    for (int i = 0; i < v.sales.size(); ++i)
        v.sale->addItem(candidateText(v.sales.at(i), v.desk.currency()), i);
    pick->addWidget(v.sale, 1);
    v.desk.layout()->addLayout(pick);

    v.table = v.desk.addTable({QStringLiteral("Item"), QStringLiteral("Sold Qty"), QStringLiteral("Unit Price"),
                               QStringLiteral("Return Qty")},
                              44, 0);

    auto* form = new QFormLayout;
    form->setSpacing(9);
    v.method = new QComboBox(&dialog);
    form->addRow(QStringLiteral("Refund Method:"), v.method);
    v.reason = new QLineEdit(&dialog);
    v.reason->setPlaceholderText(QStringLiteral("e.g. Defective item / Wrong size / Customer exchange"));
    form->addRow(QStringLiteral("Return Reason:"), v.reason);
    v.total = new QLabel(v.desk.currency() + QStringLiteral(" 0.00"), &dialog);
    v.total->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800; color: #DC2626;"));
    form->addRow(QStringLiteral("Total Credit / Refund:"), v.total);
    v.desk.layout()->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("Issue Credit Note && Restock")); // a plain "&", not a shortcut mark
    ok->setObjectName(QStringLiteral("PrimaryBtn"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    v.desk.layout()->addWidget(buttons);
    // Connected last: adding the first sale already changes the current index, and at that moment
    // the table, method and total did not exist yet.
    QObject::connect(v.sale, &QComboBox::currentIndexChanged, &dialog, [&v] { populateReturnLinesTable(v); });
    return buttons;
}

// The lines that come back, as the sale sold them and at the net price the store credits.
QList<PosReturnItem> returnedItems(const ReturnWizardView& v, const FinancialDocument& sale)
{
    QList<PosReturnItem> items;
    // Same index matching as in the refund total, so the items sent agree line by line with the
    // sum on screen.
    const int n = int(std::min({sale.line_items.size(), v.lines.size(), v.quantities.size()}));
    for (int i = 0; i < n; ++i) {
        const double qty = v.quantities.at(i)->value();
        // The boxes step no finer than 0.01, so this drops just the lines left at zero.
        if (!(qty > 0.001))
            continue;
        const DocumentLineItem& l = sale.line_items.at(i);
        PosReturnItem item;
        item.item_id = l.item_id;
        item.variant_id = l.variant_id;
        item.name = l.name;
        item.unit = l.unit;
        item.quantity = qty;
        item.unit_price = v.lines.at(i).unit_price;
        item.tax_rate = l.tax_rate;
        items.append(item);
    }
    return items;
}

} // namespace

// Runs the dialog, issues the credit note from the OK handler while the dialog is open, and
// reports the outcome after it has closed.
void PosPage::openPosReturnWizardDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db) || !PosDeskFrame::fullAccess(db, PosDeskFrame::checkoutKey()))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("POS Return / Refund & Automatic Stock Restock Wizard"),
                      PosDeskFrame::checkoutKey(), nullptr);
    ReturnWizardView v{desk, {}, {}, {}};
    // Loaded once before the controls are built; the combo's stored positions stay valid because
    // the list is not changed afterwards.
    v.sales = db->getReturnableSales(desk.tenant(), kReturnCandidates);
    if (v.sales.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Sales Found"),
                         QStringLiteral("Complete at least one POS sale before processing a return."), true);
        return;
    }
    QDialog& dialog = desk.dialog();
    dialog.setMinimumSize(720, 500);
    desk.layout()->setContentsMargins(24, 20, 24, 20);
    QDialogButtonBox* buttons = buildReturnWizard(v);
    // The explicit first fill, needed because the combo was filled before its signal was
    // connected.
    populateReturnLinesTable(v);

    // Declared outside the handler so that its results outlive the click and can be read once the
    // dialog has closed.
    FinancialDocument note;
    bool issued = false;
    int returnedLines = 0;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const int at = chosenSale(v);
        if (at < 0) {
            dialog.reject();
            return;
        }
        const QList<PosReturnItem> items = returnedItems(v, v.sales.at(at));
        if (items.isEmpty()) {
            // The wizard stays open with what was typed.
            UiKit::showToast(&dialog, QStringLiteral("Nothing Selected"),
                             QStringLiteral("Enter a return quantity greater than zero."), true);
            return;
        }
        returnedLines = int(items.size());
        // The dialog closes whether or not the store accepted the return; the issued flag carries
        // a refusal out to the error message below.
        issued = db->processPosReturn(desk.tenant(), v.sales.at(at), items, v.method->currentText(), v.reason->text(),
                                      &note);
        dialog.accept();
    });
    // Cancel ends here with nothing issued, while a refused return passes on to the next test.
    if (desk.run() != QDialog::Accepted || chosenSale(v) < 0)
        return;
    if (!issued) {
        UiKit::showToast(this, QStringLiteral("Return Error"), QStringLiteral("Could not issue Credit Note."), true);
        return;
    }
    reloadCatalog(); // the stock figures changed
    if (syncEngine)
        syncEngine->pushOutboxFast();
    // Number, currency and amount are read from the note the store filled in, not from the total
    // the wizard worked out.
    UiKit::showToast(this, QStringLiteral("Return Processed — ") + note.doc_number,
                     QStringLiteral("Restocked %1 item(s) · Refund: %2 %3")
                         .arg(returnedLines)
                         .arg(note.currency, PosMoneyText::number(note.grand_total)),
                     false);
}

} // namespace zuvenika
