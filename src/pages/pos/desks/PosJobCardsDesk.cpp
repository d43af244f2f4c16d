#include "pages/pos/desks/PosJobCardsDesk.h"

#include "core/Clock.h"
#include "pages/pos/PosPage.h"
#include "services/printing/JobCardDocument.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "store/families/counter/ServiceJobCard.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zuvenika {

namespace {

const QStringList kJobStatuses{QStringLiteral("received"), QStringLiteral("diagnosing"), QStringLiteral("in_progress"),
                               QStringLiteral("ready"), QStringLiteral("collected")};

constexpr RegisterAction kJobCreate[] = {
    {.text = "  New Repair / Service Job Card", .glyph = 0xF067, .minHeight = 42},
};
constexpr RegisterAction kJobPdf{.glyph = 0xF1C1,
                                 .glyphSize = 11,
                                 .glyphColour = "#DC2626",
                                 .look = RegisterAction::Look::TableAction,
                                 .writes = false,
                                 .height = 28,
                                 .width = 28,
                                 .tip = "Export / Print A4 Job Card PDF"};
constexpr RegisterAction kJobBill{.text = " Bill && Collect", .height = 28};

enum class JobSearchField : int { Search };
constexpr RegisterField kJobSearch[] = {
    {.kind = RegisterField::Kind::Text,
     .text = "Live search job cards by Job #, customer name, phone, vehicle/plate, or fault...",
     .minimumHeight = 38,
     .glyph = 0xF002,
     .glyphColour = "#EA580C",
     .clearButton = true},
};

constexpr RegisterColumn kJobColumns[] = {
    {"Job #"},  {"Customer"}, {"Device / Asset & Fault", RegisterColumn::Fit::Stretch},
    {"Status"}, {"Total"},    {"Actions"},
};

// Room for the asset and fault column beside the status list and the row actions.
constexpr RegisterFrame kJobFrame{
    .title = "Service & Workshop Repair Job Cards",
    .minimum = {860, 620},
    .open = {1100, 660},
    .opening = RegisterFrame::Opening::Resize,
    .header = RegisterFrame::Header::Guide,
    .headerText = "Workshop & Service Repair Job Cards",
    .captionText = "Log vehicles, electronics, or equipment brought in for repair — track diagnosis, spare parts, "
                   "technician labour, print A4 job cards, and bill on collection.",
    .guideSteps = "Click '+ New Repair / Service Job Card' to intake a job → update Status live in the table → "
                  "click the PDF icon to print or 'Bill & Collect' to issue a receipt.",
    .badgeGlyph = 0xF013,
    .accent = "#EA580C",
    .headerActions = kJobCreate,
    .form = {.panel = RegisterForm::Panel::Plain, .fields = kJobSearch},
    .formFirst = true,
    .columns = kJobColumns,
    .rowHeight = 52,
    .closeText = "  Close",
    .writeKey = "pos.checkout",
    .family = &FamilyRegistry::serviceJobCards,
    .unreadable = RegisterFrame::Unreadable::Warn,
};

enum class JobCardField : int { Name, Phone, Asset, Serial, Fault, Technician, Fee, Part };
using JobKind = RegisterField::Kind;
constexpr RegisterChoice kJobNoPart[] = {{"None (Labour only for now)", ""}};
constexpr RegisterField kJobCardFields[] = {
    {.kind = JobKind::Text, .text = "Customer Name *", .label = "Customer Name *:", .name = "JobCardCustomerName"},
    {.kind = JobKind::Text, .text = "Customer Phone", .label = "Customer Phone:"},
    {.kind = JobKind::Text,
     .text = "e.g. Samsung S24 Ultra, HP EliteBook, Toyota Prado KDM 110A *",
     .label = "Device / Asset *:",
     .name = "JobCardAsset"},
    {.kind = JobKind::Text, .text = "IMEI / Serial Number / Reg Plate", .label = "IMEI / Serial / Plate:"},
    {.kind = JobKind::Text, .text = "Reported fault / requested service", .label = "Reported Fault:"},
    {.kind = JobKind::Text, .text = "Assigned Technician", .label = "Technician:"},
    {.kind = JobKind::Money, .label = "Service / Labour Fee:", .name = "JobCardFee", .maximum = 100000000},
    {.kind = JobKind::Choice, .label = "Spare Part Used:", .name = "JobCardPart", .choices = kJobNoPart},
};
constexpr RegisterSheet kJobCardSheet{
    .title = "New Service / Repair Job Card",
    .minWidth = 520,
    .openWidth = 640, // the asset field's example shows whole
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kJobCardFields, .spacing = 10},
};

bool jobCardMatches(const ServiceJobCard& c, const QString& needle)
{
    if (needle.isEmpty())
        return true;
    const QString text = QStringList{c.job_number,      c.customer_name,  c.customer_phone,  c.asset_description,
                                     c.serial_or_plate, c.reported_fault, c.technician_name, c.status}
                             .join(u' ')
                             .toLower();
    return text.contains(needle);
}

QString jobCardAssetText(const ServiceJobCard& c)
{
    QString text = c.asset_description;
    if (!c.serial_or_plate.isEmpty())
        text += QStringLiteral(" [") + c.serial_or_plate + u']';
    if (!c.reported_fault.isEmpty())
        text += u'\n' + c.reported_fault;
    return text;
}

} // namespace

void PosJobCardsDesk::open(PosPage& page)
{
    {
        PosJobCardsDesk desk(page);
        desk.shell.run();
    }
    page.updateLayawayAndJobBadges();
}

PosJobCardsDesk::PosJobCardsDesk(PosPage& page)
    : PosDesk(page, kJobFrame)
{
    search = shell.fields().edit(JobSearchField::Search);
    QObject::connect(search, &QLineEdit::textChanged, &shell, [this] { shell.refill(); });
    QObject::connect(shell.headerButton(), &QPushButton::clicked, &shell, [this] { newCard(); });
    shell.setOnChanged([&page] { page.updateLayawayAndJobBadges(); });
    shell.setRefill([this] { fill(); });
}

void PosJobCardsDesk::fill()
{
    const QString needle = search->text().trimmed().toLower();
    std::vector<ServiceJobCard> shown;
    for (ServiceJobCard& c : shell.store().getServiceJobCards(shell.tenant()))
        if (jobCardMatches(c, needle))
            shown.push_back(std::move(c));
    shell.setRecords(std::move(shown), [this](const ServiceJobCard& c, RegisterRow& row) {
        row.setRecordNumber(c.job_number);
        row.setCell(1, c.customer_phone.isEmpty() ? c.customer_name : c.customer_name + u'\n' + c.customer_phone);
        row.setCell(2, jobCardAssetText(c));
        row.setCell(4, shell.money(c.jobTotal()));
        row.setWidget(3, [this, c] { return statusBox(c); });
        row.setWidget(5, [this, c] { return actions(c); });
    });
}

QWidget* PosJobCardsDesk::statusBox(const ServiceJobCard& c)
{
    auto* status = new QComboBox;
    status->addItems(kJobStatuses);
    status->setCurrentIndex(std::max<qsizetype>(0, kJobStatuses.indexOf(c.status)));
    status->setEnabled(c.status != QLatin1String("collected") && !shell.viewOnly());
    QObject::connect(status, &QComboBox::currentTextChanged, &shell,
                     [this, id = c.id](const QString& text) { changeStatus(id, text); });
    return status;
}

QWidget* PosJobCardsDesk::actions(const ServiceJobCard& c)
{
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    row->addWidget(shell.makeButton(kJobPdf, cell, [this, c] { savePdf(c); }));
    if (c.status != QLatin1String("collected"))
        row->addWidget(shell.makeButton(kJobBill, cell, [this, id = c.id] { bill(id); }));
    else if (!c.invoice_doc_number.isEmpty())
        row->addWidget(IconFont::makePillChip(c.invoice_doc_number, QStringLiteral("#059669"),
                                              QStringLiteral("rgba(16,185,129,0.14)"), 0xF00C, cell));
    return UiKit::polishTableActionCell(cell);
}

void PosJobCardsDesk::newCard()
{
    if (!shell.mayWrite())
        return;
    RegisterFormDialog form(kJobCardSheet, &shell, shell.currency());
    const RegisterFormFields& f = form.fields();
    QComboBox* part = f.list(JobCardField::Part);
    for (const InventoryItem& item : sale.catalogue())
        part->addItem(QStringLiteral("%1 (%2)").arg(item.name, shell.money(item.unit_price)), item.id);
    // The form stays open, with what was typed, until both required fields are filled.
    form.setCheck([&] {
        if (!f.edit(JobCardField::Name)->text().trimmed().isEmpty()
            && !f.edit(JobCardField::Asset)->text().trimmed().isEmpty())
            return true;
        UiKit::showToast(&form, QStringLiteral("Missing Details"),
                         QStringLiteral("Enter customer name and device / asset."), true);
        return false;
    });
    if (form.exec() != QDialog::Accepted || !shell.mayWrite())
        return;
    ServiceJobCard card;
    card.customer_name = f.edit(JobCardField::Name)->text().trimmed();
    card.customer_phone = f.edit(JobCardField::Phone)->text().trimmed();
    card.asset_description = f.edit(JobCardField::Asset)->text().trimmed();
    card.serial_or_plate = f.edit(JobCardField::Serial)->text().trimmed();
    card.reported_fault = f.edit(JobCardField::Fault)->text().trimmed();
    card.technician_name = f.edit(JobCardField::Technician)->text().trimmed();
    card.currency = shell.currency();
    card.labour_charge = f.number(JobCardField::Fee)->value();
    card.promised_date = Clock::today().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
    const QString partId = part->currentData().toString();
    for (const InventoryItem& item : sale.catalogue())
        if (!partId.isEmpty() && item.id == partId) {
            DocumentLineItem line;
            line.item_id = item.id;
            line.name = item.name;
            line.unit = item.unit;
            line.unit_price = item.unit_price;
            line.tax_rate = item.is_taxable ? item.tax_rate : 0;
            card.parts_used.append(line);
            break;
        }
    if (!shell.store().upsertServiceJobCard(shell.tenant(), card, !card.parts_used.isEmpty())) {
        shell.notSaved(QString());
        return;
    }
    sale.page().reloadCatalog();
    shell.changed(QStringLiteral("Job Card Created — ") + card.job_number, card.asset_description);
}

bool PosJobCardsDesk::stored(const QString& id, ServiceJobCard* out)
{
    for (const ServiceJobCard& c : shell.store().getServiceJobCards(shell.tenant()))
        if (c.id == id && c.status != QLatin1String("collected")) {
            *out = c;
            return true;
        }
    // Refilled on the next turn: the control that asked is still in its handler.
    QTimer::singleShot(0, &shell, [this] { shell.staleRecord(); });
    return false;
}

void PosJobCardsDesk::changeStatus(const QString& id, const QString& status)
{
    ServiceJobCard card;
    if (!shell.mayWrite() || !stored(id, &card))
        return;
    // Only the status (and the update time) changes; the rest stays as stored.
    card.status = status;
    if (!shell.store().upsertServiceJobCard(shell.tenant(), card, false)) {
        shell.notSaved(QString());
        return;
    }
    sale.page().updateLayawayAndJobBadges();
}

void PosJobCardsDesk::savePdf(const ServiceJobCard& card)
{
    const QString path = RegisterDialog::askSavePath(&shell, QStringLiteral("Save Job Card PDF"),
                                                     card.job_number + QStringLiteral("_JobCard.pdf"),
                                                     QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!JobCardDocument::write(card, &shell.store(), path)) {
        shell.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
}

void PosJobCardsDesk::bill(const QString& id)
{
    ServiceJobCard card;
    if (!shell.mayWrite() || !stored(id, &card))
        return;
    bool ok = false;
    const QString method = QInputDialog::getItem(
        &shell, QStringLiteral("Complete Job Card & Issue Receipt"),
        QStringLiteral("Select payment method for %1 (%2):").arg(card.job_number, shell.money(card.jobTotal())),
        {QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Card"), QStringLiteral("On Credit")}, 0,
        false, &ok);
    if (!ok)
        return;
    FinancialDocument doc;
    if (!shell.store().completeServiceJobCardInvoice(shell.tenant(), card.id, method, &doc)) {
        shell.notSaved(QString());
        return;
    }
    shell.changed(QStringLiteral("Job Completed — ") + doc.doc_number, card.asset_description);
}

} // namespace zuvenika
