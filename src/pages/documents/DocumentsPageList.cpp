// One rebuild of the documents page: the rights of the active role, the four tiles and the rows
// that pass the segment, the filters and the search.
#include "pages/documents/DocumentsPage.h"

#include "core/AccessLevel.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/documents/DocumentListModel.h"
#include "pages/documents/DocumentRowLook.h"
#include "store/VaultCore.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/UiKit.h"
#include "ui/tables/TableViewStack.h"
#include "ui/widgets/SegmentedBar.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace zuvenika {

namespace {

int levelOf(const PermissionMatrix& rights, const char* key)
{
    return static_cast<int>(rights.effectiveLevel(QLatin1String(key)));
}

// Whether the segment (when no type filter is chosen) lists the type.
bool segmentHolds(int segment, const QString& type)
{
    const auto any = [&type](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (type == QLatin1String(k))
                return true;
        return false;
    };
    switch (segment) {
    case 1:
        return any({"invoice", "proforma_invoice"});
    case 2:
        return any({"receipt", "payment_voucher"});
    case 3:
        return any({"purchase_order"});
    case 4:
        return any({"quote"});
    case 5:
        return any({"delivery_note", "grn"});
    case 6:
        return any({"credit_note", "debit_note"});
    case 7:
        return any({"financial_statement"});
    default:
        return true;
    }
}

} // namespace

void DocumentsPage::applyRights()
{
    const PermissionMatrix rights = core->activePermissions();
    invoicesLevel = levelOf(rights, "documents.invoices");
    paymentsLevel = levelOf(rights, "documents.payments");
    paidDetailAllowed = levelOf(rights, "dashboard.kpis") >= 1 || levelOf(rights, "analytics.revenue") >= 1
        || levelOf(rights, "reports.financial") >= 1;
    paidCard->setVisible(paidDetailAllowed);
    const bool full = invoicesLevel >= static_cast<int>(AccessLevel::FullAccess);
    for (QPushButton* b : {recurringButton, newLpoButton, statementButton, primaryButton}) {
        b->setVisible(full);
        b->setEnabled(full);
    }
}

void DocumentsPage::rebuildNow()
{
    refreshTimer->stop();
    rebuildWhenShown = false;
    if (!db || !core->isOpen())
        return; // a closed store leaves the page as it was
    applyRights();
    fitToWidth();

    const QString typeKey = typeFilter->currentData().toString();
    const QString search = searchEdit->text().trimmed().toLower();
    const int segment = segmentBar->currentIndex();
    QList<FinancialDocument> all = core->getDocuments(core->currentTenantId(), QString());
    // A goods-received note shows its bill's state: the bills are read only when a note is listed.
    grnBills.clear();
    if (std::any_of(all.cbegin(), all.cend(), [](const FinancialDocument& d) { return d.doc_type == QLatin1String("grn"); }))
        grnBills = DocumentRowLook::grnBillStates(
            all, core->getExpensesAndBills(core->currentTenantId(), QStringLiteral("bill")));

    // Each document's amounts in its own currency: two currencies are never added as numbers.
    const QString currency = PosMoneyText::baseCurrency(db);
    CurrencyTotal paid(currency), open(currency), orders(currency);
    for (const FinancialDocument& d : std::as_const(all)) {
        if (d.status == QLatin1String("void"))
            continue;
        if (isConvertibleOffer(d.doc_type)) {
            // Active offers only: a converted quotation or order is settled by its conversion.
            if (d.status != QLatin1String("paid"))
                orders.add(d.doc_type == QLatin1String("purchase_order") ? DocumentRowLook::stillToReceive(d)
                                                                         : d.grand_total,
                           d.currency);
            continue;
        }
        // Money and debts of sales only: a purchase, a delivery, a voucher, a pro-forma or a
        // statement is no revenue, and a credit note is owed to the customer.
        if (!isSalesDocumentType(d.doc_type) || d.doc_type == QLatin1String("credit_note"))
            continue;
        paid.add(documentMoneyReceived(d), d.currency);
        open.add(documentBalanceDue(d), d.currency);
    }
    UiKit::showCardTotals(CurrencyTotal::ratesHeldBy(*core),
                          {{paidValue, &paid, "Settled revenue collected"},
                           {openValue, &open, "Unpaid & partial invoices"},
                           {ordersValue, &orders, "Active LPOs & client quotes"}});
    archivedValue->setText(QString::number(all.size()));

    const QString statusKey = statusFilter->currentData().toString();
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(all.size()));
    for (int i = 0; i < all.size(); ++i) {
        const FinancialDocument& d = all.at(i);
        if (typeKey.isEmpty() ? !segmentHolds(segment, d.doc_type) : d.doc_type != typeKey)
            continue;
        const bool settled = DocumentRowLook::settledForFiltering(d, grnBills.value(d.id));
        if (statusKey == QLatin1String("paid") && !settled)
            continue;
        if (statusKey == QLatin1String("unpaid") && (settled || d.status == QLatin1String("void")))
            continue;
        if (!search.isEmpty() && !DocumentRowLook::searchText(d).contains(search))
            continue;
        kept.push_back(i);
    }

    // The reset takes the old rows' widgets (and the document copies their buttons hold) away.
    rowsWithWidgets.clear();
    model->setRows(std::move(all), std::move(kept));
    tableStack->syncState();
    fillShownRows();
}

} // namespace zuvenika
