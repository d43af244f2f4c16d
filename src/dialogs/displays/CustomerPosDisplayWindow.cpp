// The counter screen facing the customer: the newest sale (or other document a customer may see).
#include "dialogs/displays/CustomerPosDisplayWindow.h"

#include "dialogs/displays/DisplayKit.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace zuvenika {

namespace {

// How many of the newest documents one read takes at first; a read of only passed-over types
// takes twice as many, until one is found or the tenant has no more.
constexpr int kFirstRead = 8;

// Two decimals and no thousands separator: 1234.5 in KES reads KES 1234.50.
QString moneyText(const QString& currency, double amount)
{
    return QStringLiteral("%1 %2").arg(currency, QString::number(amount, 'f', 2));
}

} // namespace

CustomerPosDisplayWindow::CustomerPosDisplayWindow(VaultDatabase* db_, const QString& title, const QString& welcomeText,
                                                   QWidget* parent)
    : QWidget(parent)
    , db(db_)
{
    QVBoxLayout* root = DisplayKit::dressWindow(
        this, title.isEmpty() ? QStringLiteral("Zuvenika Rovez — Customer Counter Display") : title,
        QStringLiteral("#070D19"), 1024, 680);
    // Sets clockLabel, which refreshLatestSale() writes to without a null check, so the header has
    // to be built before the first refresh at the end of this constructor.
    root->addWidget(buildDisplayHeader(
        db, welcomeText.isEmpty() ? QStringLiteral("Welcome! Thank you for shopping with us.") : welcomeText,
        &clockLabel, this));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(28, 22, 28, 24);
    body->setSpacing(16);
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("CustomerSummaryBand"));
    // The selector names the band because QLabel is itself a QFrame: a bare QFrame rule would also
    // paint the labels inside it.
    band->setStyleSheet(QStringLiteral("QFrame#CustomerSummaryBand { background: #065F46; border-radius: 22px; }"));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(28, 22, 28, 22);
    auto* texts = new QVBoxLayout;
    receiptTitleLabel =
        DisplayKit::label(QStringLiteral("Latest Counter Receipt"), QStringLiteral("#A7F3D0"), 16, 800, band);
    receiptTitleLabel->setObjectName(QStringLiteral("CustomerReceiptTitle"));
    detailLabel =
        DisplayKit::label(QStringLiteral("Ready for next customer"), QStringLiteral("#ECFDF5"), 15, 600, band);
    detailLabel->setObjectName(QStringLiteral("CustomerReceiptDetail"));
    texts->addWidget(receiptTitleLabel);
    texts->addWidget(detailLabel);
    bandRow->addLayout(texts, 1);
    totalLabel = DisplayKit::label(QStringLiteral("KES 0.00"), QStringLiteral("#FFFFFF"), 48, 900, band);
    totalLabel->setObjectName(QStringLiteral("CustomerReceiptTotal"));
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bandRow->addWidget(totalLabel);
    body->addWidget(band);

    linesTable = DisplayKit::table(
        {QStringLiteral("ITEM"), QStringLiteral("QTY"), QStringLiteral("UNIT PRICE"), QStringLiteral("TOTAL")},
        QStringLiteral("background: #0F172A; border: 1.5px solid #1E293B; border-radius: 16px; font-size: 16px;"
                       " font-weight: bold; gridline-color: #1E293B;"),
        44, this);
    linesTable->setObjectName(QStringLiteral("CustomerLinesTable"));
    QHeaderView* h = linesTable->horizontalHeader();
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    body->addWidget(linesTable, 1);
    root->addLayout(body, 1);

    refreshTimer = DisplayKit::startRefreshTimer(this, 2000, [this] { refreshLatestSale(); });
    // The timer first fires after 2 s; this call fills the screen at once instead of leaving the
    // opening texts up until then.
    refreshLatestSale();
}

// A list of what to hide, compared exactly: a type it does not name, an empty one included, is
// shown. A new document type meant for the shop alone has to be added here.
bool CustomerPosDisplayWindow::shownToCustomer(const QString& docType)
{
    static const QStringList shopOnly = {QStringLiteral("purchase_order"), QStringLiteral("grn"),
                                         QStringLiteral("payment_voucher"), QStringLiteral("debit_note"),
                                         QStringLiteral("financial_statement")};
    return !shopOnly.contains(docType);
}

// Each pass reads again from the newest document with twice the limit. If the 8 newest are all
// purchase orders, it reads 16, then 32, until one may be shown. On false, *out is left untouched.
bool CustomerPosDisplayWindow::newestShownDocument(const QString& tenantId, FinancialDocument* out) const
{
    for (int limit = kFirstRead;; limit *= 2) {
        const QList<FinancialDocument> newest = db->getNewestDocuments(tenantId, limit);
        for (const FinancialDocument& doc : newest)
            if (shownToCustomer(doc.doc_type)) {
                *out = doc;
                return true;
            }
        // Fewer documents than asked for means the tenant has no more: 5 returned for a limit of 8
        // ends the search. The second test ends it after a read of 2^29, before further doubling
        // could overflow the int.
        if (newest.size() < limit || limit > (1 << 28))
            return false;
    }
}

void CustomerPosDisplayWindow::refreshLatestSale()
{
    // The count and the clock come before the store check, so both also advance on a window
    // without a store.
    ++refreshes;
    clockLabel->setText(DisplayKit::clockText());
    if (!db)
        return;
    FinancialDocument doc;
    // None yet (or none any more): whatever is shown stays.
    if (!newestShownDocument(db->currentTenantId(), &doc))
        return;
    showDocument(doc);
}

// Needs a non-null db, which refreshLatestSale() has checked. The currency is the document's own,
// else the tenant's base currency, else KES, and it serves the total and every line.
void CustomerPosDisplayWindow::showDocument(const FinancialDocument& doc)
{
    QString currency = doc.currency;
    if (currency.isEmpty())
        currency = db->tenantConfig().base_currency;
    if (currency.isEmpty())
        currency = QStringLiteral("KES");
    receiptTitleLabel->setText(
        QStringLiteral("Receipt %1  ·  %2")
            .arg(doc.doc_number, doc.payment_method.isEmpty() ? QStringLiteral("Paid") : doc.payment_method));
    // The stored time is cut to 16 characters, not converted: 2025-03-01T14:05:09 would show as
    // 2025-03-01T14:05.
    detailLabel->setText(QStringLiteral("Customer: %1  ·  %2")
                             .arg(doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name,
                                  doc.created_at.left(16)));
    totalLabel->setText(moneyText(currency, doc.grand_total));

    // Shrinking the row count drops the rows left from a longer document; setItem() below replaces
    // and deletes the old cell in the rows that stay.
    linesTable->setRowCount(int(doc.line_items.size()));
    for (int r = 0; r < int(doc.line_items.size()); ++r) {
        const DocumentLineItem& line = doc.line_items[r];
        linesTable->setItem(r, 0, DisplayKit::item(line.name));
        linesTable->setItem(r, 1, DisplayKit::item(QString::number(line.quantity, 'f', 1)));
        linesTable->setItem(r, 2, DisplayKit::item(moneyText(currency, line.unit_price)));
        // Tax is included here, so a line's total can be more than its quantity times the unit
        // price shown beside it.
        linesTable->setItem(r, 3, DisplayKit::item(moneyText(currency, line.net() + line.taxAmount())));
    }
}

} // namespace zuvenika
