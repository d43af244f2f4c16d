/*
 * Builds the register that compares supplier bids for one item and turns the best into a purchase
 * order. The form's rows become a sheet with its bids in readRfqBids, which the store then saves;
 * columns, award and PDF all work from that stored sheet. rfqBestBid is the single rule for the
 * winner, shared by the table, the award and the exported matrix, so they agree on it. Form fields
 * and table columns are addressed by position, which makes the order of the tables below
 * significant.
 */
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"

#include "core/MoneyText.h"
#include "pages/documents/DocumentsPage.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Rfq = SupplierRfqSheet;

constexpr RegisterAction kRfqLog{.text = "  Log Multi-Vendor RFQ Sheet", .glyph = 0xF067};
constexpr RegisterAction kRfqAward{.text = " Award \u2192 LPO"};
// The export writes nothing to the store: it stays usable for a view-only role.
constexpr RegisterAction kRfqPdf{.text = " PDF", .glyph = 0xF1C1, .glyphColour = "#DC2626",
                                 .look = RegisterAction::Look::TableAction, .writes = false};

// Positions in kRfqFields, Spare being the stretch and Log the button. Each bid takes three
// consecutive places (vendor, quote, days), starting at 4, 7 and 10; the loops over the bids step
// by three and rely on this layout.
enum class RfqField : int { Item, Quantity, Spare, Log, Vendor1, Quote1, Days1, Vendor2, Quote2, Days2, Vendor3, Quote3, Days3 };
constexpr RegisterField kRfqFields[] = {
    {.kind = FieldKind::Editable, .label = "Item / Spec:", .row = 0, .column = 1},
    {.kind = FieldKind::Number, .label = "Req. Qty:", .row = 0, .column = 3, .columnSpan = 2, .minimum = 1, .maximum = 1000000,
     .start = 50, .decimals = 1},
    {.kind = FieldKind::Stretch, .row = 0, .column = 3, .stretch = 1},
    {.kind = FieldKind::Action, .row = 0, .column = 3, .action = &kRfqLog},
    {.kind = FieldKind::Editable, .label = "Bid 1:", .row = 1, .column = 1},
    {.kind = FieldKind::Money, .row = 1, .column = 3, .maximum = 999999999, .start = 780, .groupDigits = true, .caption = "Quote"},
    {.kind = FieldKind::Whole, .row = 1, .column = 4, .minimum = 1, .maximum = 90, .start = 2, .suffix = " d", .caption = "Lead Time"},
    {.kind = FieldKind::Editable, .label = "Bid 2:", .row = 2, .column = 1},
    {.kind = FieldKind::Money, .row = 2, .column = 3, .maximum = 999999999, .start = 745, .groupDigits = true, .caption = "Quote"},
    {.kind = FieldKind::Whole, .row = 2, .column = 4, .minimum = 1, .maximum = 90, .start = 3, .suffix = " d", .caption = "Lead Time"},
    {.kind = FieldKind::Editable, .label = "Bid 3:", .row = 3, .column = 1},
    {.kind = FieldKind::Money, .row = 3, .column = 3, .maximum = 999999999, .start = 760, .groupDigits = true, .caption = "Quote"},
    {.kind = FieldKind::Whole, .row = 3, .column = 4, .minimum = 1, .maximum = 90, .start = 1, .suffix = " d", .caption = "Lead Time"}};
constexpr int kRfqStretch[] = {1, 1};
// The item field is bound twice, once for the id of the matched entry and once for its name. Unit
// and bids are absent because readRfqBids fills them.
constexpr RecordBinding<Rfq> kRfqBindings[] = {
    {RfqField::Item, &Rfq::item_id, RecordRead::Matched}, {RfqField::Item, &Rfq::item_name},
    {RfqField::Quantity, &Rfq::requested_qty}, {RecordSource::Currency, &Rfq::currency}};
// The bidders a shop without vendors starts from (their quotes and lead times are the form's).
constexpr const char* kRfqSampleVendors[] = {"Supplier A — Wholesale Depot", "Supplier B — Regional Distributors",
                                             "Supplier C — Direct Factory"};

// The bid with the lowest quote above 0.0005, the earlier on a tie; -1 when there is none.
int rfqBestBid(const Rfq& sheet)
{
    // With quotes of 780, 745 and 760, best becomes 0, then 1, and stays 1 because 760 is not
    // lower than 745.
    int best = -1;
    for (int i = 0; i < sheet.bids.size(); ++i) {
        const double cost = sheet.bids[i].quoted_unit_cost;
        // The strict comparison keeps the earlier bid on a tie. Testing best < 0 first prevents an
        // index of -1 into the list.
        if (cost > 0.0005 && (best < 0 || cost < sheet.bids[best].quoted_unit_cost))
            best = i;
    }
    // The result is an index into sheet.bids, not a form row, and awardRfq hands it to the store
    // as it is.
    return best;
}

bool rfqAwarded(const Rfq& s)
{
    return s.status == QLatin1String("awarded");
}

// The award and PDF actions both name column 5, "Actions" counted from zero, so a column inserted
// before it shifts their number.
constexpr RecordColumn<Rfq> kRfqColumns[] = {
    {{"RFQ #", ColumnFit::Width, 110}, {.member = &Rfq::rfq_number, .look = CellLook::Number}},
    {{"Item & Qty", ColumnFit::Width, 160}, {.text = [](const auto& s) {
        // The line break puts the quantity under the name: 50 of an item counted in pieces reads
        // "50.0 pcs" on the second line. All three values go into one arg call, so a percent sign
        // in a name is not taken for a placeholder.
        return QStringLiteral("%1\n%2 %3").arg(s.item_name, QString::number(s.requested_qty, 'f', 1), s.unit); }}},
    {{"Vendor Quotes Comparison", ColumnFit::Stretch}, {.text = [](const auto& s) {
        QStringList quotes;
        for (const SupplierRfqBid& b : s.bids)
            quotes << QStringLiteral("%1: %2 %3 (%4d)").arg(b.vendor_name, s.currency, moneyText(b.quoted_unit_cost),
                                                             QString::number(b.delivery_days));
        return quotes.join(QStringLiteral(" · ")); }}},
    {{"Lowest / Best Quote", ColumnFit::Width, 200}, {.text = [](const auto& s) {
        // The total is the best unit quote times the requested quantity, such as 745 * 50 = 37250.
        // A dash stands where no bid qualifies.
        const int best = rfqBestBid(s);
        return best < 0 ? QStringLiteral("—") : QStringLiteral("%1\n%2 %3 total").arg(s.bids[best].vendor_name, s.currency,
                                                                                      moneyText(s.bids[best].quoted_unit_cost * s.requested_qty)); },
                                                      .look = CellLook::Status, .colour = "#059669"}},
    {{"Status & LPO", ColumnFit::Width, 170}, {.text = [](const auto& s) {
        return rfqAwarded(s) ? QStringLiteral("AWARDED · ") + s.awarded_lpo_number : QStringLiteral("OPEN FOR AWARD"); },
                                               .look = CellLook::Status, .colourOf = [](const auto& s) { return rfqAwarded(s) ? "#059669" : "#D97706"; }}},
    {{"Actions", ColumnFit::Painted, 240}}};

// The unit of the item chosen, and the bids of the rows with a vendor and a quote.
bool readRfqBids(RegisterDialog& d, Rfq& sheet)
{
    // The default holds for an item typed by hand, which has no id to look up; a listed item
    // replaces it with its own unit.
    sheet.unit = QStringLiteral("pcs");
    for (const InventoryItem& it : d.face<VaultCore>().getInventoryItems(d.tenant(), true))
        if (!sheet.item_id.isEmpty() && it.id == sheet.item_id)
            sheet.unit = it.unit;
    const RegisterFormFields& form = d.fields();
    // Visits the vendor fields at 4, 7 and 10; the quote and the lead time follow at first + 1 and
    // first + 2.
    for (int first = int(RfqField::Vendor1); first <= int(RfqField::Vendor3); first += 3) {
        SupplierRfqBid bid;
        bid.vendor_name = form.text(first);
        bid.quoted_unit_cost = form.value(first + 1);
        // An incomplete row is left out without a message. The kept bids close up: if row 1 is
        // blank, the bid of row 2 gets index 0.
        if (bid.vendor_name.isEmpty() || bid.quoted_unit_cost <= 0)
            continue;
        bid.vendor_id = RegisterDialog::matchedId(form.list(first));
        bid.delivery_days = int(form.value(first + 2));
        sheet.bids.append(bid);
    }
    // One complete bid is enough to save. Otherwise the user is warned and false is returned, so
    // that no sheet without bids is stored.
    if (!sheet.bids.isEmpty())
        return true;
    d.warn(QStringLiteral("Add Supplier Bids"), QStringLiteral("Enter at least one supplier unit quote."));
    return false;
}

void awardRfq(RegisterDialog& d, const Rfq& sheet)
{
    FinancialDocument order;
    QString error;
    // The winner is worked out again from the sheet rather than passed in by the button. The store
    // reports success, the created order and the reason for a refusal, which is shown as it comes.
    if (!d.face<VaultCore>().awardSupplierRfqToLpo(d.tenant(), sheet.id, rfqBestBid(sheet), &order, &error)) {
        d.warn(QStringLiteral("Award Blocked"), error);
        return;
    }
    // Reloads the table before the message, so the row shows its stored status and the award
    // button is offered according to it.
    d.refill();
    d.notify(QStringLiteral("Winning Bid Converted — ") + order.doc_number,
             order.customer_name + QStringLiteral(" · ") + order.currency + u' ' + moneyText(order.grand_total));
}

void exportRfqMatrix(RegisterDialog& d, const Rfq& sheet)
{
    // The save dialog belongs to DocumentsPage, so the page under the register has to be one. Over
    // any other page the cast gives null, the path stays empty and the export ends quietly.
    auto* page = qobject_cast<DocumentsPage*>(d.openedOver());
    const QString path = page ? page->askRegisterPdfPath(&d, QStringLiteral("Export Multi-Vendor RFQ Matrix PDF"),
                                                         sheet.rfq_number + QStringLiteral("_BidMatrix.pdf"))
                              : QString();
    if (path.isEmpty())
        return;
    // The file is opened only after it was written; on failure the warning names the path that was
    // tried.
    if (!PdfFileWriter::writeHtml(path, supplierRfqMatrixHtml(sheet, d.businessName()), PdfFileWriter::PageSetup{},
                                  QFont(QStringLiteral("Inter"), 10), false)) {
        d.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
}

// Logging runs readRfqBids before the save. Award is offered only while a bid qualifies and the
// sheet is not yet awarded.
constexpr RecordAction<Rfq> kRfqActions[] = {
    {.button = &kRfqLog, .prepare = readRfqBids, .save = &VaultCore::upsertSupplierRfq,
     .doneTitle = {"RFQ Matrix Created — %1", &Rfq::rfq_number}, .doneDetail = {"%1", &Rfq::item_name}},
    {.button = &kRfqAward, .column = 5, .offered = [](const Rfq& s) { return rfqBestBid(s) >= 0 && !rfqAwarded(s); }, .own = awardRfq},
    {.button = &kRfqPdf, .column = 5, .own = exportRfqMatrix}};

bool fillRfqChoices(RegisterDialog& d)
{
    QList<InventoryItem> items = d.face<VaultCore>().getInventoryItems(d.tenant(), true);
    // Item names sort by character code, so "Zinc" comes before "cement"; the vendors below sort
    // without regard to case.
    std::sort(items.begin(), items.end(), [](const InventoryItem& a, const InventoryItem& b) { return a.name < b.name; });
    QComboBox* item = d.fields().list(RfqField::Item);
    for (const InventoryItem& it : items)
        item->addItem(it.name, it.id);
    // With items present the combo box already shows the first one. An empty stock gets a sample
    // text instead, which carries no item id.
    if (items.isEmpty())
        item->setEditText(QStringLiteral("Portland Cement 50kg Bag"));
    QList<Vendor> vendors = d.face<VaultCore>().getVendors(d.tenant());
    std::sort(vendors.begin(), vendors.end(), [](const Vendor& a, const Vendor& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    for (int k = 0; k < 3; ++k) {
        QComboBox* vendor = d.fields().list(int(RfqField::Vendor1) + 3 * k);
        for (const Vendor& v : vendors)
            vendor->addItem(v.name, v.id);
        // Preselects a different vendor in each row and fills the remaining rows with samples.
        // With two vendors, rows 1 and 2 take them and row 3 shows the third sample name.
        if (vendors.size() > k)
            vendor->setCurrentIndex(k);
        else
            vendor->setEditText(QString::fromUtf8(kRfqSampleVendors[k]));
        vendor->lineEdit()->setCursorPosition(0); // the name's start, not its end, in view
    }
    return true;
}

} // namespace

QString supplierRfqMatrixHtml(const SupplierRfqSheet& sheet, const QString& businessName)
{
    // Uses the same rule as the award, so the highlighted row is the bid that awarding this sheet
    // would choose.
    const int best = rfqBestBid(sheet);
    const QString cur = sheet.currency.toHtmlEscaped();
    QString rows;
    for (int i = 0; i < sheet.bids.size(); ++i) {
        const SupplierRfqBid& b = sheet.bids[i];
        // The currency placeholder %3 appears twice, for the unit quote and for the total. All
        // values are filled in one arg call, so percent signs inside a vendor's name stay as
        // typed.
        rows += QStringLiteral("<tr%1><td>%2</td><td align='right'>%3 %4</td><td align='center'>%5 days</td>"
                               "<td align='right'><b>%3 %6</b></td><td>%7</td></tr>")
                    .arg(i == best ? QStringLiteral(" style='background:#ECFDF5;'") : QString(), b.vendor_name.toHtmlEscaped(), cur,
                         moneyText(b.quoted_unit_cost), QString::number(b.delivery_days),
                         moneyText(b.quoted_unit_cost * sheet.requested_qty),
                         i == best ? QStringLiteral("<b>RECOMMENDED LOWEST BID</b>") : QStringLiteral("Compared"));
    }
    // The rows go in unescaped because they are markup built above; their texts were escaped
    // there, and the remaining texts are escaped here.
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:22px;'><h2>%1 — SUPPLIER RFQ BID EVALUATION MATRIX "
               "(%2)</h2><p>Item: <b>%3</b> · Requested Quantity: <b>%4 %5</b> · Status: <b>%6</b></p><table "
               "width='100%' border='1' cellspacing='0' cellpadding='7' style='border-collapse:collapse; "
               "border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th>Supplier</th><th>Unit Quote</th><th>Lead "
               "Time</th><th>Total Bid Cost</th><th>Evaluation</th></tr>%7</table></body></html>")
        .arg(businessName.toHtmlEscaped(), sheet.rfq_number.toHtmlEscaped(), sheet.item_name.toHtmlEscaped(),
             QString::number(sheet.requested_qty, 'f', 1), sheet.unit.toHtmlEscaped(), StatusWords::of(sheet.status).toUpper().toHtmlEscaped(), rows);
}

// fillRfqChoices runs as the register's own prepare step and fills the form's lists, while the
// prepare of the log action reads that form back.
constexpr RecordRegister<Rfq> kSupplierRfqMatrixRegister{
    .frame = {.minimum = {960, 650}, .open = {1280, 720},
              .opening = RegisterFrame::Opening::Resize, .margins = {.top = 22},
              .headerText = "Multi-Vendor Request-for-Quotation (RFQ) Matrix \u2014 Compare Supplier Quotes & Award LPO",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kRfqFields, .columnStretch = kRfqStretch},
              .rowHeight = 48,
              .horizontalScroll = true, // where the window is too narrow, sideways rather than the actions out of sight
              .writeKey = "documents.invoices", .family = &FamilyRegistry::supplierRfqs},
    .columns = kRfqColumns, .form = kRfqBindings, .actions = kRfqActions, .shared = &VaultCore::sharedSupplierRfqs,
    .opens = RecordSteps::storeOpen, .prepare = fillRfqChoices};

} // namespace zuvenika
