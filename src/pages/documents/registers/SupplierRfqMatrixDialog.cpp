#include "pages/documents/registers/SupplierRfqMatrixDialog.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/ledger/Vendor.h"
#include "store/settings/TenantConfig.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterAction kRfqLog{.text = "  Log Multi-Vendor RFQ Sheet", .glyph = 0xF067};
constexpr RegisterAction kRfqAward{.text = " Award \u2192 LPO"};
// The export writes nothing to the store: it stays usable for a view-only role.
constexpr RegisterAction kRfqPdf{.text = " PDF",
                                 .glyph = 0xF1C1,
                                 .glyphColour = "#DC2626",
                                 .look = RegisterAction::Look::TableAction,
                                 .writes = false};

enum class RfqField : int {
    Item,
    Quantity,
    Spare,
    Log,
    Vendor1,
    Quote1,
    Days1,
    Vendor2,
    Quote2,
    Days2,
    Vendor3,
    Quote3,
    Days3
};
using RfqKind = RegisterField::Kind;
constexpr RegisterField kRfqFields[] = {
    {.kind = RfqKind::Editable, .label = "Item / Spec:", .row = 0, .column = 1},
    {.kind = RfqKind::Number,
     .label = "Req. Qty:",
     .row = 0,
     .column = 3,
     .columnSpan = 2,
     .minimum = 1,
     .maximum = 1000000,
     .start = 50,
     .decimals = 1},
    {.kind = RfqKind::Stretch, .row = 0, .column = 3, .stretch = 1},
    {.kind = RfqKind::Action, .row = 0, .column = 3, .action = &kRfqLog},
    {.kind = RfqKind::Editable, .label = "Bid 1:", .row = 1, .column = 1},
    {.kind = RfqKind::Money, .row = 1, .column = 3, .maximum = 999999999, .start = 780, .groupDigits = true},
    {.kind = RfqKind::Whole, .row = 1, .column = 4, .minimum = 1, .maximum = 90, .start = 2, .suffix = " d"},
    {.kind = RfqKind::Editable, .label = "Bid 2:", .row = 2, .column = 1},
    {.kind = RfqKind::Money, .row = 2, .column = 3, .maximum = 999999999, .start = 745, .groupDigits = true},
    {.kind = RfqKind::Whole, .row = 2, .column = 4, .minimum = 1, .maximum = 90, .start = 3, .suffix = " d"},
    {.kind = RfqKind::Editable, .label = "Bid 3:", .row = 3, .column = 1},
    {.kind = RfqKind::Money, .row = 3, .column = 3, .maximum = 999999999, .start = 760, .groupDigits = true},
    {.kind = RfqKind::Whole, .row = 3, .column = 4, .minimum = 1, .maximum = 90, .start = 1, .suffix = " d"},
};
constexpr int kRfqStretch[] = {1, 1};

using RfqFit = RegisterColumn::Fit;
constexpr RegisterColumn kRfqColumns[] = {
    {"RFQ #", RfqFit::Width, 110},
    {"Item & Qty", RfqFit::Width, 160},
    {"Vendor Quotes Comparison", RfqFit::Stretch},
    {"Lowest / Best Quote", RfqFit::Width, 200},
    {"Status & LPO", RfqFit::Width, 170},
    {"Actions", RfqFit::Painted, 240},
};

constexpr RegisterFrame kRfqFrame{
    .title = "Supplier RFQ & Multi-Vendor Bid Comparison Matrix (RFQ)",
    .minimum = {960, 650},
    .open = {1280, 720},
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.top = 22},
    .headerText = "Multi-Vendor Request-for-Quotation (RFQ) Matrix \u2014 Compare Supplier Quotes & Award LPO",
    .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kRfqFields, .columnStretch = kRfqStretch},
    .columns = kRfqColumns,
    .rowHeight = 48,
    .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
    .writeKey = "documents.invoices",
    .family = &FamilyRegistry::supplierRfqs,
};

// The bidders a shop without vendors starts from (their quotes and lead times are the form's).
constexpr const char* kRfqSampleVendors[] = {"Supplier A — Wholesale Depot", "Supplier B — Regional Distributors",
                                             "Supplier C — Direct Factory"};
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
    RegisterDialog dialog(kRfqFrame, db, page);
    SupplierRfqMatrixDialog reg(dialog);
    reg.askPath = askPath;
    reg.takeForm();
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void SupplierRfqMatrixDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    item = form.list(RfqField::Item);
    items = dialog.store().getInventoryItems(dialog.tenant(), true);
    std::sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    for (const InventoryItem& it : items)
        item->addItem(it.name, it.id);
    if (items.isEmpty())
        item->setEditText(QStringLiteral("Portland Cement 50kg Bag"));
    quantity = form.number(RfqField::Quantity);
    QObject::connect(form.button(RfqField::Log), &QPushButton::clicked, &dialog, [this] { logSheet(); });

    QList<Vendor> vendors = dialog.store().getVendors(dialog.tenant());
    std::sort(vendors.begin(), vendors.end(),
              [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (int k = 0; k < 3; ++k) {
        const int first = int(RfqField::Vendor1) + 3 * k;
        BidRow row{form.list(first), form.number(first + 1), form.whole(first + 2)};
        for (const Vendor& v : vendors)
            row.vendor->addItem(v.name, v.id);
        if (vendors.size() > k)
            row.vendor->setCurrentIndex(k);
        else
            row.vendor->setEditText(QString::fromUtf8(kRfqSampleVendors[k]));
        row.vendor->lineEdit()->setCursorPosition(0); // the name's start, not its end, in view
        bidRows.append(row);
    }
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
                          .arg(b.vendor_name, s.currency, moneyText(b.quoted_unit_cost),
                               QString::number(b.delivery_days));
        row.setCell(2, quotes.join(QStringLiteral(" · ")));
        const int best = bestBid(s);
        row.setStatusCell(3,
                          best < 0 ? QStringLiteral("—")
                                   : QStringLiteral("%1\n%2 %3 total")
                                         .arg(s.bids[best].vendor_name, s.currency,
                                              moneyText(s.bids[best].quoted_unit_cost * s.requested_qty)),
                          QStringLiteral("#059669"));
        const bool awarded = s.status == QLatin1String("awarded");
        row.setStatusCell(4, awarded ? QStringLiteral("AWARDED · ") + s.awarded_lpo_number : QStringLiteral("OPEN FOR AWARD"),
                          awarded ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
        addActions(s, row);
    });
}

void SupplierRfqMatrixDialog::addActions(const SupplierRfqSheet& sheet, RegisterRow& row)
{
    const int best = bestBid(sheet);
    if (best >= 0 && sheet.status != QLatin1String("awarded"))
        row.addAction(5, kRfqAward, [this, sheet, best] { award(sheet, best); });
    row.addAction(5, kRfqPdf, [this, sheet] { exportPdf(sheet); });
}

void SupplierRfqMatrixDialog::logSheet()
{
    if (!dialog.mayWrite())
        return;
    SupplierRfqSheet sheet;
    sheet.item_id = RegisterDialog::matchedId(item);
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
        bid.vendor_id = RegisterDialog::matchedId(row.vendor);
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
                  order.customer_name + QStringLiteral(" · ") + order.currency + u' ' + moneyText(order.grand_total));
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
                         b.vendor_name.toHtmlEscaped(), cur, moneyText(b.quoted_unit_cost),
                         QString::number(b.delivery_days), moneyText(b.quoted_unit_cost * sheet.requested_qty),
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
