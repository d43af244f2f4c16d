#include "pages/documents/registers/SupplierRfqMatrixDialog.h"

#include "pages/documents/registers/DocumentRegisterKit.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/ledger/Vendor.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

RegisterFrame rfqFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)");
    f.minWidth = 960;
    f.minHeight = 650;
    f.top = 22;
    f.rowHeight = 48;
    f.header = RegisterFrame::Header::CardTitle;
    f.headerText =
        QStringLiteral("Multi-Vendor Request-for-Quotation (RFQ) Matrix — Compare Supplier Quotes & Award LPO");
    f.columns = {QStringLiteral("RFQ #"),          QStringLiteral("Item & Qty"),
                 QStringLiteral("Vendor Quotes Comparison"), QStringLiteral("Lowest / Best Quote"),
                 QStringLiteral("Status & LPO"),   QStringLiteral("Actions")};
    f.stretchColumn = 2;
    f.writeKey = QStringLiteral("documents.invoices");
    return f;
}

struct SampleBid
{
    const char* vendor;
    double quote;
    int days;
};
constexpr SampleBid kSampleBids[] = {{"Supplier A — Wholesale Depot", 780.0, 2},
                                     {"Supplier B — Regional Distributors", 745.0, 3},
                                     {"Supplier C — Direct Factory", 760.0, 1}};
constexpr double kRfqQuoteFloor = 0.0005;

QString plainQuantity(double qty)
{
    return QString::number(qty, 'f', 1);
}

} // namespace

SupplierRfqMatrixDialog::SupplierRfqMatrixDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

int SupplierRfqMatrixDialog::bestBid(const SupplierRfqSheet& sheet)
{
    int best = -1;
    for (int i = 0; i < sheet.bids.size(); ++i) {
        const double cost = sheet.bids[i].quoted_unit_cost;
        if (cost > kRfqQuoteFloor && (best < 0 || cost < sheet.bids[best].quoted_unit_cost))
            best = i;
    }
    return best;
}

void SupplierRfqMatrixDialog::run(VaultDatabase& db, QWidget* page, const SavePathPrompt& askPath)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    RegisterDialog dialog(rfqFrame(), db, page);
    SupplierRfqMatrixDialog reg(dialog);
    reg.askPath = askPath;
    reg.writesOffered =
        !DocumentRegisterKit::warnWhenUnreadable(dialog, QStringLiteral("supplier_rfqs_")) && !dialog.viewOnly();
    reg.buildForm();
    DocumentRegisterKit::sizeColumns(dialog.table(), {{0, 110}, {1, 160}, {3, 200}, {4, 170}, {5, 240}});
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.resize(1280, 720);
    dialog.run();
}

void SupplierRfqMatrixDialog::buildForm()
{
    QFrame* card = dialog.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    item = new QComboBox(card);
    item->setEditable(true);
    items = dialog.store().getInventoryItems(dialog.tenant(), true);
    std::sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    for (const InventoryItem& it : items)
        item->addItem(it.name, it.id);
    if (items.isEmpty())
        item->setEditText(QStringLiteral("Portland Cement 50kg Bag"));
    quantity = new QDoubleSpinBox(card);
    quantity->setRange(1, 1000000);
    quantity->setDecimals(1);
    quantity->setValue(50);
    QPushButton* log = dialog.makeActionButton(QStringLiteral("  Log Multi-Vendor RFQ Sheet"), 0xF067, card);
    log->setEnabled(writesOffered);
    QObject::connect(log, &QPushButton::clicked, &dialog, [this] { logSheet(); });
    grid->addWidget(new QLabel(QStringLiteral("Item / Spec:"), card), 0, 0);
    grid->addWidget(item, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Req. Qty:"), card), 0, 2);
    auto* qtyRow = new QHBoxLayout;
    qtyRow->addWidget(quantity);
    qtyRow->addStretch(1);
    qtyRow->addWidget(log);
    grid->addLayout(qtyRow, 0, 3, 1, 2);

    QList<Vendor> vendors = dialog.store().getVendors(dialog.tenant());
    std::sort(vendors.begin(), vendors.end(),
              [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (int k = 0; k < 3; ++k) {
        BidRow row;
        row.vendor = new QComboBox(card);
        row.vendor->setEditable(true);
        for (const Vendor& v : vendors)
            row.vendor->addItem(v.name, v.id);
        if (vendors.size() > k)
            row.vendor->setCurrentIndex(k);
        else
            row.vendor->setEditText(QString::fromUtf8(kSampleBids[k].vendor));
        row.vendor->lineEdit()->setCursorPosition(0); // the name's start, not its end, in view
        row.quote = new QDoubleSpinBox(card);
        row.quote->setRange(0, 999999999);
        row.quote->setDecimals(2);
        row.quote->setPrefix(dialog.currency() + u' ');
        row.quote->setGroupSeparatorShown(true);
        row.quote->setValue(kSampleBids[k].quote);
        row.days = new QSpinBox(card);
        row.days->setRange(1, 90);
        row.days->setSuffix(QStringLiteral(" d"));
        row.days->setValue(kSampleBids[k].days);
        grid->addWidget(new QLabel(QStringLiteral("Bid %1:").arg(k + 1), card), k + 1, 0);
        grid->addWidget(row.vendor, k + 1, 1);
        grid->addWidget(row.quote, k + 1, 3);
        grid->addWidget(row.days, k + 1, 4);
        bidRows.append(row);
    }
    grid->setColumnStretch(1, 1);
}

void SupplierRfqMatrixDialog::fill()
{
    const SharedRecords<SupplierRfqSheet> sheets = dialog.store().sharedSupplierRfqs(dialog.tenant());
    dialog.setRecords(sheets, [this](const SupplierRfqSheet& s, RegisterRow& row) {
        row.setRecordNumber(s.rfq_number);
        row.setCell(1, QStringLiteral("%1\n%2 %3").arg(s.item_name, plainQuantity(s.requested_qty), s.unit));
        QStringList quotes;
        for (const SupplierRfqBid& b : s.bids)
            quotes << QStringLiteral("%1: %2 %3 (%4d)")
                          .arg(b.vendor_name, s.currency, RegisterDialog::amount(b.quoted_unit_cost),
                               QString::number(b.delivery_days));
        row.setCell(2, quotes.join(QStringLiteral(" · ")));
        const int best = bestBid(s);
        row.setStatusCell(3,
                          best < 0 ? QStringLiteral("—")
                                   : QStringLiteral("%1\n%2 %3 total")
                                         .arg(s.bids[best].vendor_name, s.currency,
                                              RegisterDialog::amount(s.bids[best].quoted_unit_cost * s.requested_qty)),
                          QStringLiteral("#059669"));
        const bool awarded = s.status == QLatin1String("awarded");
        row.setStatusCell(4, awarded ? QStringLiteral("AWARDED · ") + s.awarded_lpo_number : QStringLiteral("OPEN FOR AWARD"),
                          awarded ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
        row.setWidget(5, [this, s] { return actions(s); });
    });
}

QWidget* SupplierRfqMatrixDialog::actions(const SupplierRfqSheet& sheet)
{
    QHBoxLayout* cell = DocumentRegisterKit::actionCell();
    const int best = bestBid(sheet);
    if (best >= 0 && sheet.status != QLatin1String("awarded")) {
        QPushButton* award =
            DocumentRegisterKit::rowButton(cell, QStringLiteral(" Award → LPO"), "PrimaryBtn", true, writesOffered);
        QObject::connect(award, &QPushButton::clicked, &dialog, [this, sheet, best] { this->award(sheet, best); });
    }
    // The export writes nothing to the store: it stays usable for a view-only role.
    QPushButton* pdf = DocumentRegisterKit::rowButton(cell, QStringLiteral(" PDF"), "TableActionBtn", false, true);
    pdf->setIcon(IconFont::icon(0xF1C1, QColor("#DC2626"), 12));
    QObject::connect(pdf, &QPushButton::clicked, &dialog, [this, sheet] { exportPdf(sheet); });
    return cell->parentWidget();
}

void SupplierRfqMatrixDialog::logSheet()
{
    if (!dialog.mayWrite())
        return;
    SupplierRfqSheet sheet;
    sheet.item_id = DocumentRegisterKit::matchedId(item);
    sheet.item_name = item->currentText().trimmed();
    sheet.unit = QStringLiteral("pcs");
    for (const InventoryItem& it : items)
        if (!sheet.item_id.isEmpty() && it.id == sheet.item_id)
            sheet.unit = it.unit;
    sheet.requested_qty = quantity->value();
    sheet.currency = dialog.currency();
    for (const BidRow& row : bidRows) {
        const QString vendor = row.vendor->currentText().trimmed();
        if (vendor.isEmpty() || row.quote->value() <= 0)
            continue;
        SupplierRfqBid bid;
        bid.vendor_id = DocumentRegisterKit::matchedId(row.vendor);
        bid.vendor_name = vendor;
        bid.quoted_unit_cost = row.quote->value();
        bid.delivery_days = row.days->value();
        sheet.bids.append(bid);
    }
    if (sheet.bids.isEmpty()) {
        dialog.warn(QStringLiteral("Add Supplier Bids"), QStringLiteral("Enter at least one supplier unit quote."));
        return;
    }
    if (!dialog.store().upsertSupplierRfq(dialog.tenant(), sheet)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("RFQ Matrix Created — ") + sheet.rfq_number, sheet.item_name);
}

void SupplierRfqMatrixDialog::award(const SupplierRfqSheet& sheet, int bidIndex)
{
    if (!dialog.mayWrite())
        return;
    FinancialDocument order;
    QString error;
    if (!dialog.store().awardSupplierRfqToLpo(dialog.tenant(), sheet.id, bidIndex, &order, &error)) {
        dialog.warn(QStringLiteral("Award Blocked"), error);
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Winning Bid Converted — ") + order.doc_number,
                  order.customer_name + QStringLiteral(" · ") + order.currency + u' '
                      + RegisterDialog::amount(order.grand_total));
}

QString SupplierRfqMatrixDialog::matrixHtml(const SupplierRfqSheet& sheet, const QString& businessName)
{
    const int best = bestBid(sheet);
    const QString cur = sheet.currency.toHtmlEscaped();
    QString rows;
    for (int i = 0; i < sheet.bids.size(); ++i) {
        const SupplierRfqBid& b = sheet.bids[i];
        rows += QStringLiteral("<tr%1><td>%2</td><td align='right'>%3 %4</td><td align='center'>%5 days</td>"
                               "<td align='right'><b>%3 %6</b></td><td>%7</td></tr>")
                    .arg(i == best ? QStringLiteral(" style='background:#ECFDF5;'") : QString(),
                         b.vendor_name.toHtmlEscaped(), cur, RegisterDialog::amount(b.quoted_unit_cost),
                         QString::number(b.delivery_days), RegisterDialog::amount(b.quoted_unit_cost * sheet.requested_qty),
                         i == best ? QStringLiteral("<b>RECOMMENDED LOWEST BID</b>") : QStringLiteral("Compared"));
    }
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:22px;'><h2>%1 — SUPPLIER RFQ BID EVALUATION MATRIX "
               "(%2)</h2><p>Item: <b>%3</b> · Requested Quantity: <b>%4 %5</b> · Status: <b>%6</b></p><table "
               "width='100%' border='1' cellspacing='0' cellpadding='7' style='border-collapse:collapse; "
               "border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th>Supplier</th><th>Unit Quote</th><th>Lead "
               "Time</th><th>Total Bid Cost</th><th>Evaluation</th></tr>%7</table></body></html>")
        .arg(businessName.toHtmlEscaped(), sheet.rfq_number.toHtmlEscaped(), sheet.item_name.toHtmlEscaped(),
             plainQuantity(sheet.requested_qty), sheet.unit.toHtmlEscaped(), sheet.status.toUpper().toHtmlEscaped(),
             rows);
}

void SupplierRfqMatrixDialog::exportPdf(const SupplierRfqSheet& sheet)
{
    const QString path = askPath ? askPath(&dialog, QStringLiteral("Export Multi-Vendor RFQ Matrix PDF"),
                                           sheet.rfq_number + QStringLiteral("_BidMatrix.pdf"))
                                 : QString();
    if (path.isEmpty())
        return;
    const QString html = matrixHtml(sheet, dialog.store().tenantConfig().name);
    if (!PdfFileWriter::writeHtml(path, html, PdfFileWriter::PageSetup{}, QFont(QStringLiteral("Inter"), 10), false)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
