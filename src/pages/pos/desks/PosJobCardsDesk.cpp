/*
 * Takes in items for repair, follows them through the workshop and bills them at collection. The
 * desk's form is just a search line: its text drives searchedCards, which reads the store again
 * and filters for each refill. A new card comes from a separate sheet, passing through takePart
 * and completeCard before it is saved. The status list and the billing button in a row carry the
 * card's id and go through storedCard, so they act on what the store holds and not on what the
 * table shows.
 */
#include "pages/pos/desks/PosJobCardsDesk.h"

#include "core/Clock.h"
#include "pages/pos/PosDeskTitles.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/desks/PosDesk.h"
#include "services/printing/JobCardDocument.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Card = ServiceJobCard;

// These are the stored values and the shown texts at once, in workshop order. The last must stay
// spelled as in collected(), which locks the row.
const QStringList kJobStatuses{QStringLiteral("received"), QStringLiteral("diagnosing"), QStringLiteral("in_progress"),
                               QStringLiteral("ready"), QStringLiteral("collected")};

// An array because the frame takes a list of header actions; kJobActions points at its first
// element to join the button to the intake sheet.
constexpr RegisterAction kJobCreate[] = {{.text = "  New Repair / Service Job Card", .glyph = 0xF067, .minHeight = 42}};
constexpr RegisterAction kJobPdf{.glyph = 0xF1C1, .glyphSize = 11, .glyphColour = "#DC2626", .look = RegisterAction::Look::TableAction,
                                 .writes = false, .height = 28, .width = 28, .tip = "Export / Print A4 Job Card PDF"};
// Fitted to the row as every row button: at a fixed height of its own its text was cut.
constexpr RegisterAction kJobBill{.text = " Bill && Collect"};

// The search line belongs to the desk's form and JobCardField to the intake sheet. Both enums
// start at 0, so a value fits just its own form.
enum class JobSearchField : int { Search };
constexpr RegisterField kJobSearch[] = {
    {.kind = FieldKind::Text, .text = "Live search job cards by Job #, customer name, phone, vehicle/plate, or fault...",
     .minimumHeight = 38, .glyph = 0xF002, .glyphColour = "#EA580C", .clearButton = true}};

// In the order of kJobCardFields; Part = 7 is the last field, the spare part list.
enum class JobCardField : int { Name, Phone, Asset, Serial, Fault, Technician, Fee, Part };
// The empty value is what takePart reads as no part chosen.
constexpr RegisterChoice kJobNoPart[] = {{"None (Labour only for now)", ""}};
constexpr RegisterField kJobCardFields[] = {
    {.kind = FieldKind::Text, .text = "Customer Name *", .label = "Customer Name *:", .name = "JobCardCustomerName"},
    {.kind = FieldKind::Text, .text = "Customer Phone", .label = "Customer Phone:"},
    {.kind = FieldKind::Text, .text = "e.g. Samsung S24 Ultra, HP EliteBook, Toyota Prado KDM 110A *", .label = "Device / Asset *:",
     .name = "JobCardAsset"},
    {.kind = FieldKind::Text, .text = "IMEI / Serial Number / Reg Plate", .label = "IMEI / Serial / Plate:"},
    {.kind = FieldKind::Text, .text = "Reported fault / requested service", .label = "Reported Fault:"},
    {.kind = FieldKind::Text, .text = "Assigned Technician", .label = "Technician:"},
    {.kind = FieldKind::Money, .label = "Service / Labour Fee:", .name = "JobCardFee", .maximum = 100000000},
    {.kind = FieldKind::Choice, .label = "Spare Part Used:", .name = "JobCardPart", .choices = kJobNoPart}};
constexpr RegisterSheet kJobCardSheet{.title = "New Service / Repair Job Card", .minWidth = 520,
                                      .openWidth = 640, // the asset field's example shows whole
                                      .form = {.panel = RegisterForm::Panel::FormRows, .fields = kJobCardFields, .spacing = 10}};
// The spare part is not bound here: a choice in the list has to become a document line, which
// takePart and completeCard do between them.
constexpr RecordBinding<Card> kJobCardBindings[] = {
    {JobCardField::Name, &Card::customer_name}, {JobCardField::Phone, &Card::customer_phone},
    {JobCardField::Asset, &Card::asset_description}, {JobCardField::Serial, &Card::serial_or_plate},
    {JobCardField::Fault, &Card::reported_fault}, {JobCardField::Technician, &Card::technician_name},
    {JobCardField::Fee, &Card::labour_charge}, {RecordSource::Currency, &Card::currency}};
constexpr int kJobCardRequired[] = {int(JobCardField::Name), int(JobCardField::Asset)};

// The one test for a closed card. It disables the status list, swaps the billing button for a chip
// and makes storedCard refuse the card.
bool collected(const Card& c)
{
    return c.status == QLatin1String("collected");
}

// A row acts on the card as stored now: gone or already collected, the list is refreshed instead,
// on the next turn (the control that asked is still in its handler).
bool storedCard(RegisterDialog& d, const QString& id, Card* out)
{
    // The card is looked up by id in a fresh read. When this returns false, *out is untouched and
    // the caller must stop.
    for (const Card& c : d.store().getServiceJobCards(d.tenant()))
        if (c.id == id && !collected(c)) {
            *out = c;
            return true;
        }
    // The dialog is the timer's context, so the refresh is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &d, [&d] { d.staleRecord(); });
    return false;
}

// Only the status (and the update time) changes; the rest stays as stored.
void changeStatus(RegisterDialog& d, const QString& id, const QString& status)
{
    Card card;
    // The right to write is checked before the store is read, so a view-only role gets no further.
    if (!d.mayWrite() || !storedCard(d, id, &card))
        return;
    card.status = status;
    // The false says no part is taken with this save; intake passes true there when the new card
    // has one.
    if (!d.store().upsertServiceJobCard(d.tenant(), card, false)) {
        d.notSaved(QString());
        return;
    }
    // This save goes round the action table, so the desk's changed step is called by hand to keep
    // the counters right.
    deskCountersChanged(d);
}

// Bills the stored card in one store call: the customer's total is shown from a fresh read, and
// just the card's id and the chosen method go to the store, which hands back the document for the
// notice.
void billCard(RegisterDialog& d, const QString& id)
{
    Card card;
    if (!d.mayWrite() || !storedCard(d, id, &card))
        return;
    bool ok = false;
    // The list is not editable and starts on Cash, so the method is one of these four texts.
    // Giving up leaves ok false, and the card stays as it was.
    const QString method = QInputDialog::getItem(
        &d, QStringLiteral("Complete Job Card & Issue Receipt"),
        QStringLiteral("Select payment method for %1 (%2):").arg(card.job_number, d.money(card.jobTotal())),
        {QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Card"), QStringLiteral("On Credit")}, 0, false, &ok);
    if (!ok)
        return;
    FinancialDocument doc;
    if (!d.store().completeServiceJobCardInvoice(d.tenant(), card.id, method, &doc)) {
        d.notSaved(QString());
        return;
    }
    d.changed(QStringLiteral("Job Completed — ") + doc.doc_number, card.asset_description);
}

QWidget* statusBox(RegisterDialog& d, const Card& c)
{
    auto* status = new QComboBox;
    status->addItems(kJobStatuses);
    // A status outside the list gives -1, raised to 0, so the box shows "received" without storing
    // it. The type is spelled out because indexOf returns qsizetype while the 0 is an int, and
    // std::max wants one type.
    status->setCurrentIndex(std::max<qsizetype>(0, kJobStatuses.indexOf(c.status)));
    status->setEnabled(!collected(c) && !d.viewOnly());
    // Connected last: filling the box and setting its index also change the current text, and
    // would otherwise write to the store while the table is being built. The id is copied, as the
    // card is read again on a change.
    QObject::connect(status, &QComboBox::currentTextChanged, &d, [&d, id = c.id](const QString& text) { changeStatus(d, id, text); });
    return status;
}

// The A4 job card (usable view-only), and billing, or the collected card's document as a chip.
QWidget* jobActions(RegisterDialog& d, const Card& c)
{
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    // The click comes after this function has returned, so the handler holds its own copy of the
    // card and does not use the reference.
    row->addWidget(d.makeButton(kJobPdf, cell, [&d, c] {
        RecordSteps::saveFile(d, "Save Job Card PDF", c.job_number + QStringLiteral("_JobCard.pdf"), "PDF Documents (*.pdf)", nullptr,
                              true, [&](const QString& path) { return JobCardDocument::write(c, &d.store(), path); }); }));
    // Three cases: an uncollected card gets the billing button, a collected one with a document
    // number gets the chip, and a collected one without a number shows the PDF button alone.
    if (!collected(c)) {
        QPushButton* bill = d.makeButton(kJobBill, cell, [&d, id = c.id] { billCard(d, id); });
        RegisterDialog::fitRowButton(bill);
        row->addWidget(bill);
    } else if (!c.invoice_doc_number.isEmpty()) {
        row->addWidget(IconFont::makePillChip(c.invoice_doc_number, QStringLiteral("#059669"), QStringLiteral("rgba(16,185,129,0.14)"),
                                              0xF00C, cell));
    }
    return UiKit::polishTableActionCell(cell);
}

constexpr RecordColumn<Card> kJobColumns[] = {
    {{"Job #"}, {.member = &Card::job_number, .look = CellLook::Number}},
    {{"Customer"}, {.text = [](const Card& c) { return c.customer_phone.isEmpty() ? c.customer_name : c.customer_name + u'\n' + c.customer_phone; }}},
    {{"Device / Asset & Fault", ColumnFit::Stretch}, {.text = [](const Card& c) {
        // Empty parts are left out: asset "HP EliteBook", serial "A12" and fault "No power" give
        // "HP EliteBook [A12]" with the fault on a second line, and the asset alone gives one
        // line.
        return c.asset_description + (c.serial_or_plate.isEmpty() ? QString() : QStringLiteral(" [") + c.serial_or_plate + u']')
            + (c.reported_fault.isEmpty() ? QString() : u'\n' + c.reported_fault); }}},
    {{"Status"}, {.widget = statusBox}},
    {{"Total"}, {.make = [](const RegisterDialog& d, const Card& c) { return d.money(c.jobTotal()); }}},
    {{"Actions"}, {.widget = jobActions}}};

// The spare part chosen on the sheet, completed from the sale's catalogue, and the date promised.
void takePart(const RegisterFormFields& sheet, Card& card)
{
    // Just the item's id travels in this line. This step gets no dialog, so it cannot reach the
    // catalogue; completeCard replaces the line with a full one.
    DocumentLineItem line;
    line.item_id = sheet.list(JobCardField::Part)->currentData().toString();
    if (!line.item_id.isEmpty())
        card.parts_used.append(line);
}

// Finishes the card between the sheet and the save. The line left by takePart is taken off first
// and a full one added when the catalogue has that item, so the card never holds both.
bool completeCard(RegisterDialog& d, Card& card)
{
    // Two days from today, month ends included: 2024-01-30 gives 2024-02-01.
    card.promised_date = Clock::today().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
    const QString partId = card.parts_used.isEmpty() ? QString() : card.parts_used.takeFirst().item_id;
    for (const InventoryItem& item : deskSale(d).catalogue())
        if (!partId.isEmpty() && item.id == partId) {
            DocumentLineItem line;
            line.item_id = item.id;
            line.name = item.name;
            line.unit = item.unit;
            line.unit_price = item.unit_price;
            // An item marked not taxable gets 0 whatever rate it carries. The quantity is not set
            // here, so the line keeps its default.
            line.tax_rate = item.is_taxable ? item.tax_rate : 0;
            card.parts_used.append(line);
            break;
        }
    return true;
}

constexpr RecordAction<Card> kJobActions[] = {
    {.button = &kJobCreate[0], .sheet = &kJobCardSheet, .sheetForm = kJobCardBindings,
     .sheetReady = [](RegisterDialog& d, RegisterFormFields& sheet) {
         // The items are added behind the entries already in the list, and their ids go in as the
         // data takePart reads back.
         QComboBox* part = sheet.list(JobCardField::Part);
         for (const InventoryItem& item : deskSale(d).catalogue())
             part->addItem(QStringLiteral("%1 (%2)").arg(item.name, d.money(item.unit_price)), item.id); },
     .fromSheet = takePart, .required = kJobCardRequired, .missing = "Enter customer name and device / asset.",
     .prepare = completeCard,
     // A part used leaves stock: the sale's catalogue shows it.
     .store = [](RegisterDialog& d, Card& card, QString*) {
         // The last argument is true when the card has a part. On failure the function leaves
         // before the reload, so the catalogue on the sale screen is untouched.
         if (!d.store().upsertServiceJobCard(d.tenant(), card, !card.parts_used.isEmpty()))
             return false;
         deskSale(d).page().reloadCatalog();
         return true; },
     .doneTitle = {"Job Card Created — %1", &Card::job_number}, .doneDetail = {"%1", &Card::asset_description}, .pageChanges = true}};

// The cards whose texts hold the search (trimmed, in any case).
RecordList<Card> searchedCards(RegisterDialog& d)
{
    // Both sides are lowered before they are compared. The card's texts are joined with spaces, so
    // a search can run across neighbours: "prado kdm" finds asset "Prado" with plate "KDM 110A".
    // An empty search keeps every card.
    const QString needle = d.fields().text(JobSearchField::Search).toLower();
    std::vector<Card> shown;
    for (Card& c : d.store().getServiceJobCards(d.tenant()))
        if (needle.isEmpty()
            || QStringList{c.job_number, c.customer_name, c.customer_phone, c.asset_description, c.serial_or_plate, c.reported_fault,
                           c.technician_name, c.status}.join(u' ').toLower().contains(needle))
            shown.push_back(std::move(c));
    return shown;
}

bool followSearch(RegisterDialog& d)
{
    // Each change of the text refills the table, and with it reads the store through
    // searchedCards, so the shown rows are also brought up to date.
    QObject::connect(d.fields().edit(JobSearchField::Search), &QLineEdit::textChanged, &d, [&d] { d.refill(); });
    return true;
}

} // namespace

// Room for the asset and fault column beside the status list and the row actions. It opens
// whatever the role's rights, view-only below full access.
constexpr RecordRegister<Card> kPosJobCardsDesk{
    .frame = {.title = pos_row_titles::openJobCardsDialog, .minimum = {860, 620}, .open = {1100, 660},
              .opening = RegisterFrame::Opening::Resize, .header = RegisterFrame::Header::Guide,
              .headerText = "Workshop & Service Repair Job Cards",
              .captionText = "Log vehicles, electronics, or equipment brought in for repair — track diagnosis, spare parts, "
                             "technician labour, print A4 job cards, and bill on collection.",
              .guideSteps = "Click '+ New Repair / Service Job Card' to intake a job → update Status live in the table → "
                            "click the PDF icon to print or 'Bill & Collect' to issue a receipt.",
              .badgeGlyph = 0xF013, .accent = "#EA580C", .headerActions = kJobCreate,
              .form = {.panel = RegisterForm::Panel::Plain, .fields = kJobSearch}, .formFirst = true, .rowHeight = 52,
              .closeText = "  Close", .writeKey = "pos.checkout", .family = &FamilyRegistry::serviceJobCards,
              .unreadable = RegisterFrame::Unreadable::Warn},
    .columns = kJobColumns, .actions = kJobActions, .list = searchedCards, .opens = RecordSteps::storeOpen, .prepare = followSearch,
    .changed = deskCountersChanged};

// The order matters: the badges are read after the desk has run, so they count the cards it added
// or collected.
void PosJobCardsDesk::open(PosPage& page)
{
    runDesk(kPosJobCardsDesk, page);
    page.updateLayawayAndJobBadges();
}

} // namespace zuvenika
