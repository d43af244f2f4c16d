// The job cards desk: intake of an item for service or repair (with one spare part from stock),
// its status through the workshop, the A4 job card and billing at collection, each on the card as
// stored now.
#include "pages/pos/PosPage.h"
#include "store/items/InventoryItem.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "core/Clock.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/counter/ServiceJobCard.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace zuvenika {

// The desk's controls, for the life of the dialog.
struct PosJobCardsDesk
{
    // Held by reference: the frame is created before this struct in openJobCardsDialog, and both
    // live until the dialog has finished running.
    PosDeskFrame& desk;
    QLineEdit* search = nullptr;
    QTableWidget* table = nullptr;
};

namespace {

// The order is the order in the status list, and the first entry is what a row shows for an
// unknown status. These texts are stored on the card as they are, and "collected" is also compared
// literally in storedJobCard and addJobCardRowActions, so a change here must be made there too.
const QStringList kJobStatuses{QStringLiteral("received"), QStringLiteral("diagnosing"), QStringLiteral("in_progress"),
                               QStringLiteral("ready"), QStringLiteral("collected")};

// The needle must already be trimmed and in lower case, as refreshJobCardsDesk passes it, because
// only the card's text is lowered here.
bool jobCardMatches(const ServiceJobCard& c, const QString& needle)
{
    if (needle.isEmpty())
        return true;
    // The fields are joined with spaces into one text, so a search can run across neighbours: job
    // number "J-7" and customer "Ann" give "j-7 ann", which "7 ann" finds. The status is part of
    // it, so typing "ready" lists the cards that are ready.
    const QString text = QStringList{c.job_number,      c.customer_name,  c.customer_phone, c.asset_description,
                                     c.serial_or_plate, c.reported_fault, c.technician_name, c.status}
                             .join(u' ')
                             .toLower();
    return text.contains(needle);
}

// Builds the text of the asset column and skips empty parts. "Laptop" with serial "SN42" and fault
// "No power" gives "Laptop [SN42]" and, on a second line, "No power".
QString jobCardAssetText(const ServiceJobCard& c)
{
    QString text = c.asset_description;
    if (!c.serial_or_plate.isEmpty())
        text += QStringLiteral(" [") + c.serial_or_plate + u']';
    if (!c.reported_fault.isEmpty())
        text += u'\n' + c.reported_fault;
    return text;
}

// The parent owns the field, so callers need not delete it. The placeholder is read as UTF-8.
QLineEdit* jobCardField(QWidget* parent, const char* placeholder)
{
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(QString::fromUtf8(placeholder));
    return edit;
}

} // namespace

// Builds the job cards dialog and runs it. The handlers hold the desk struct by reference, which
// works because it is a local that stays alive until run returns.
void PosPage::openJobCardsDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Service & Workshop Repair Job Cards"), PosDeskFrame::checkoutKey(),
                      &PosPage::updateLayawayAndJobBadges);
    QDialog& dialog = desk.dialog();
    dialog.setMinimumSize(860, 620);
    // Room for the asset and fault column beside the status list and the row actions.
    dialog.resize(1100, 660);
    desk.layout()->setContentsMargins(24, 20, 24, 20);
    desk.layout()->setSpacing(12);
    PosJobCardsDesk v{desk};

    auto* top = new QHBoxLayout;
    top->addWidget(UiKit::makeModuleGuideBanner(
                       QStringLiteral("Workshop & Service Repair Job Cards"),
                       QStringLiteral("Log vehicles, electronics, or equipment brought in for repair — track diagnosis, "
                                      "spare parts, technician labour, print A4 job cards, and bill on collection."),
                       QStringLiteral("Click '+ New Repair / Service Job Card' to intake a job → update Status live in "
                                      "the table → click the PDF icon to print or 'Bill & Collect' to issue a receipt."),
                       0xF013, QStringLiteral("#EA580C"), &dialog),
                   1);
    auto* create = new QPushButton(QStringLiteral("  New Repair / Service Job Card"), &dialog);
    create->setObjectName(QStringLiteral("PrimaryBtn"));
    create->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    create->setMinimumHeight(42);
    desk.restrict(create);
    // The button and the form check access separately: openNewJobCardForm asks writeAllowed
    // itself, both before it opens and before it saves.
    QObject::connect(create, &QPushButton::clicked, &dialog, [this, &v] { openNewJobCardForm(v); });
    top->addWidget(create, 0, Qt::AlignVCenter);
    desk.layout()->addLayout(top);

    v.search = new QLineEdit(&dialog);
    v.search->setPlaceholderText(
        QStringLiteral("Live search job cards by Job #, customer name, phone, vehicle/plate, or fault..."));
    v.search->setMinimumHeight(38);
    v.search->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(v.search, 0xF002, QColor(QStringLiteral("#EA580C")));
    desk.layout()->addWidget(v.search);

    v.table = new QTableWidget(0, 6, &dialog);
    v.table->setHorizontalHeaderLabels({QStringLiteral("Job #"), QStringLiteral("Customer"),
                                        QStringLiteral("Device / Asset & Fault"), QStringLiteral("Status"),
                                        QStringLiteral("Total"), QStringLiteral("Actions")});
    UiKit::styleTable(v.table, 52);
    v.table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no horizontal scroll bar the columns have to fit the width. Column 2, the asset and
    // fault, takes what is left, while the other five are as wide as their content.
    v.table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 6; ++c)
        v.table->horizontalHeader()->setSectionResizeMode(c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    desk.layout()->addWidget(v.table, 1);
    auto* close = new QPushButton(QStringLiteral("  Close"), &dialog);
    UiKit::markReadOnlyButton(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    desk.layout()->addLayout(closeRow);

    // Set before the search field is connected, since a typed character calls desk.refresh, which
    // needs this function. Each change of the text reads the cards from the store again.
    desk.setRefresh([this, &v] { refreshJobCardsDesk(v); });
    QObject::connect(v.search, &QLineEdit::textChanged, &dialog, [&desk] { desk.refresh(); });
    // A zero timer fires once the event loop runs, so the check comes after run has started and
    // any message has the dialog behind it. With the dialog as context, the call is dropped if the
    // dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&desk] { desk.warnWhenUnreadable(QStringLiteral("service_job_cards_")); });
    desk.run();
    updateLayawayAndJobBadges();
}

// Refills the table with the cards that match the search. Text cells are set here; the status and
// action columns hold widgets, which addJobCardRowActions puts in.
void PosPage::refreshJobCardsDesk(PosJobCardsDesk& v)
{
    const QString needle = v.search->text().trimmed().toLower();
    std::vector<ServiceJobCard> shown;
    // The card is moved only after the match has read it. The list belongs to this loop alone, so
    // emptying its entries harms nobody.
    for (ServiceJobCard& c : db->getServiceJobCards(v.desk.tenant()))
        if (jobCardMatches(c, needle))
            shown.push_back(std::move(c));
    QTableWidget* table = v.table;
    table->setRowCount(int(shown.size()));
    for (int r = 0; r < int(shown.size()); ++r) {
        const ServiceJobCard& c = shown[std::size_t(r)];
        auto* number = new QTableWidgetItem(c.job_number);
        QFont bold = number->font();
        bold.setWeight(QFont::Bold);
        number->setFont(bold);
        table->setItem(r, 0, number);
        table->setItem(r, 1, new QTableWidgetItem(c.customer_phone.isEmpty() ? c.customer_name
                                                                             : c.customer_name + u'\n' + c.customer_phone));
        table->setItem(r, 2, new QTableWidgetItem(jobCardAssetText(c)));
        table->setItem(r, 4, new QTableWidgetItem(v.desk.format(c.jobTotal())));
        addJobCardRowActions(v, r, c);
    }
    // The customer and asset cells may hold two lines, so the row heights are worked out after the
    // cells are filled.
    table->resizeRowsToContents();
}

// Puts the status list and the buttons into row r. The card passed in lives only as long as the
// refresh that calls this, so the handlers take copies: the id for actions that read the card
// again, and the whole card for the PDF.
void PosPage::addJobCardRowActions(PosJobCardsDesk& v, int r, const ServiceJobCard& c)
{
    QTableWidget* table = v.table;
    QDialog& dialog = v.desk.dialog();
    const bool collected = c.status == QLatin1String("collected");
    auto* status = new QComboBox(table);
    status->addItems(kJobStatuses);
    // A status not in the list has index -1, which max turns into 0, so the row shows "received"
    // while the stored card keeps its own text. The template argument is needed because 0 is an
    // int and indexOf returns qsizetype.
    status->setCurrentIndex(std::max<qsizetype>(0, kJobStatuses.indexOf(c.status)));
    // A collected card is closed: its status is locked here, it gets no bill button below, and
    // storedJobCard refuses it as well.
    status->setEnabled(!collected && !v.desk.viewOnly());
    const QString id = c.id;
    // Connected after the index is set. The other way round, filling a row would itself count as a
    // status change and write to the store.
    QObject::connect(status, &QComboBox::currentTextChanged, &dialog,
                     [this, &v, id](const QString& text) { changeJobCardStatus(v, id, text); });
    table->setCellWidget(r, 3, status);

    auto* cell = new QWidget(table);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    auto* pdf = new QPushButton(cell);
    pdf->setObjectName(QStringLiteral("TableActionBtn"));
    pdf->setFixedSize(28, 28);
    pdf->setIcon(IconFont::icon(0xF1C1, QColor(QStringLiteral("#DC2626")), 11));
    pdf->setToolTip(QStringLiteral("Export / Print A4 Job Card PDF"));
    UiKit::markReadOnlyButton(pdf);
    const ServiceJobCard copy = c;
    QObject::connect(pdf, &QPushButton::clicked, &dialog, [this, &v, copy] { saveJobCardPdf(v, copy); });
    row->addWidget(pdf);
    if (!collected) {
        // The doubled ampersand shows as a single one; a lone ampersand in a button text would
        // mark a shortcut key.
        auto* bill = new QPushButton(QStringLiteral(" Bill && Collect"), cell);
        bill->setObjectName(QStringLiteral("PrimaryBtn"));
        bill->setFixedHeight(28);
        v.desk.restrict(bill);
        QObject::connect(bill, &QPushButton::clicked, &dialog, [this, &v, id] { billJobCard(v, id); });
        // A collected card shows its invoice number in place of the button. Without a number the
        // cell holds the PDF button alone.
        row->addWidget(bill);
    } else if (!c.invoice_doc_number.isEmpty()) {
        row->addWidget(IconFont::makePillChip(c.invoice_doc_number, QStringLiteral("#059669"),
                                              QStringLiteral("rgba(16,185,129,0.14)"), 0xF00C, cell));
    }
    table->setCellWidget(r, 5, UiKit::polishTableActionCell(cell));
}

// Takes in a new job: shows the form, turns its fields into a card with at most one spare part,
// and saves it. Nothing is stored before the form is accepted.
void PosPage::openNewJobCardForm(PosJobCardsDesk& v)
{
    if (!v.desk.writeAllowed())
        return;
    QDialog form(&v.desk.dialog());
    form.setWindowTitle(QStringLiteral("New Service / Repair Job Card"));
    form.setMinimumWidth(520);
    form.resize(640, form.height()); // the asset field's example shows whole
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(20, 18, 20, 18);
    auto* fields = new QFormLayout;
    fields->setSpacing(10);
    QLineEdit* name = jobCardField(&form, "Customer Name *");
    QLineEdit* phone = jobCardField(&form, "Customer Phone");
    QLineEdit* asset = jobCardField(&form, "e.g. Samsung S24 Ultra, HP EliteBook, Toyota Prado KDM 110A *");
    QLineEdit* serial = jobCardField(&form, "IMEI / Serial Number / Reg Plate");
    QLineEdit* fault = jobCardField(&form, "Reported fault / requested service");
    QLineEdit* technician = jobCardField(&form, "Assigned Technician");
    auto* fee = new QDoubleSpinBox(&form);
    // The range keeps the fee from going negative, so no separate check is made when the card is
    // filled.
    fee->setRange(0, 100000000);
    fee->setDecimals(2);
    fee->setPrefix(v.desk.currency() + u' ');
    auto* part = new QComboBox(&form);
    // This entry carries an empty id as its data. The lookup after the form treats an empty id as
    // no part, so the card is then saved with labour only.
    part->addItem(QStringLiteral("None (Labour only for now)"), QString());
    const QLocale english(QLocale::English);
    // The label shows name and price, but the item id is what is kept as data. Two items with the
    // same name therefore stay apart.
    for (const InventoryItem& item : catalogItems)
        part->addItem(QStringLiteral("%1 (%2 %3)").arg(item.name, v.desk.currency(), english.toString(item.unit_price, 'f', 2)),
                      item.id);
    const std::pair<QWidget*, const char*> names[] = {
        {name, "JobCardCustomerName"}, {asset, "JobCardAsset"}, {fee, "JobCardFee"}, {part, "JobCardPart"}};
    for (const auto& [widget, objectName] : names)
        widget->setObjectName(QLatin1String(objectName));
    fields->addRow(QStringLiteral("Customer Name *:"), name);
    fields->addRow(QStringLiteral("Customer Phone:"), phone);
    fields->addRow(QStringLiteral("Device / Asset *:"), asset);
    fields->addRow(QStringLiteral("IMEI / Serial / Plate:"), serial);
    fields->addRow(QStringLiteral("Reported Fault:"), fault);
    fields->addRow(QStringLiteral("Technician:"), technician);
    fields->addRow(QStringLiteral("Service / Labour Fee:"), fee);
    fields->addRow(QStringLiteral("Spare Part Used:"), part);
    layout->addLayout(fields);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &form);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    // The form stays open, with what was typed, until both required fields are filled.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, [&] {
        // Both fields are trimmed first, so spaces alone count as empty. The same trimming is
        // applied again when the card is filled.
        if (name->text().trimmed().isEmpty() || asset->text().trimmed().isEmpty()) {
            UiKit::showToast(&form, QStringLiteral("Missing Details"),
                             QStringLiteral("Enter customer name and device / asset."), true);
            return;
        }
        form.accept();
    });
    // Write access is asked a second time because the form may have been open for a long while
    // since the first check.
    if (form.exec() != QDialog::Accepted || !v.desk.writeAllowed())
        return;
    ServiceJobCard card;
    card.customer_name = name->text().trimmed();
    card.customer_phone = phone->text().trimmed();
    card.asset_description = asset->text().trimmed();
    card.serial_or_plate = serial->text().trimmed();
    card.reported_fault = fault->text().trimmed();
    card.technician_name = technician->text().trimmed();
    card.currency = v.desk.currency();
    card.labour_charge = fee->value();
    // Promised for two days from today, stored as text: taken in on 30 March, the card says 1
    // April.
    card.promised_date = Clock::today().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
    const QString partId = part->currentData().toString();
    // The part is looked up by id in the catalog again. If no item has that id, the card is saved
    // without a part.
    for (const InventoryItem& item : catalogItems)
        if (!partId.isEmpty() && item.id == partId) {
            // Name, unit, price and tax rate are copied from the catalog item onto the line as
            // they stand at intake. An item that is not taxable gets rate 0, whatever rate is
            // entered on it. The quantity is not set here and keeps the default of the line type.
            DocumentLineItem line;
            line.item_id = item.id;
            line.name = item.name;
            line.unit = item.unit;
            line.unit_price = item.unit_price;
            line.tax_rate = item.is_taxable ? item.tax_rate : 0;
            card.parts_used.append(line);
            break;
        }
    // The last argument is true only when the card carries a part; changeJobCardStatus passes
    // false for its later saves of the card. On failure nothing below runs and the user is told.
    if (!db->upsertServiceJobCard(v.desk.tenant(), card, !card.parts_used.isEmpty())) {
        v.desk.notSaved(QString());
        return;
    }
    reloadCatalog();
    // The job number is read only after the save, since nothing in this method sets it.
    v.desk.changed(QStringLiteral("Job Card Created — ") + card.job_number, card.asset_description);
}

// A row acts on the card as stored now: gone or already collected, the list is refreshed instead.
bool PosPage::storedJobCard(PosJobCardsDesk& v, const QString& id, ServiceJobCard* out)
{
    // A collected card counts as not found, so a row left from before the collection can neither
    // bill the job again nor reopen it. On false, out is not written.
    for (const ServiceJobCard& c : db->getServiceJobCards(v.desk.tenant()))
        if (c.id == id && c.status != QLatin1String("collected")) {
            *out = c;
            return true;
        }
    // Refilled on the next turn: the control that asked is still in its handler.
    QTimer::singleShot(0, &v.desk.dialog(), [&v] { v.desk.staleRecord(); });
    return false;
}

// Saves the status picked in a row. The card is read from the store and only then changed, so
// edits made since the row was filled are not overwritten with old values.
void PosPage::changeJobCardStatus(PosJobCardsDesk& v, const QString& id, const QString& status)
{
    ServiceJobCard card;
    if (!v.desk.writeAllowed() || !storedJobCard(v, id, &card))
        return;
    // Only the status (and the update time) changes; the rest stays as stored.
    card.status = status;
    if (!db->upsertServiceJobCard(v.desk.tenant(), card, false)) {
        v.desk.notSaved(QString());
        return;
    }
    updateLayawayAndJobBadges();
}

// Asks for a file name, writes the job card there and opens the result. It uses the copy of the
// card handed over by the row and does not write to the store, so it has no access check.
void PosPage::saveJobCardPdf(PosJobCardsDesk& v, const ServiceJobCard& card)
{
    QFileDialog ask(&v.desk.dialog(), QStringLiteral("Save Job Card PDF"), QString(),
                    QStringLiteral("PDF Documents (*.pdf)"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setOption(QFileDialog::DontUseNativeDialog);
    // The suggested name comes from the job number: card J-7 is offered as J-7_JobCard.pdf.
    ask.selectFile(card.job_number + QStringLiteral("_JobCard.pdf"));
    // value(0) gives an empty string for an empty selection, where an index would run past the end
    // of the list. An empty path ends here, just like Cancel.
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().value(0).isEmpty())
        return;
    const QString path = ask.selectedFiles().value(0);
    // The opener is reached only when the export reports success, so a file that was not written
    // is not opened.
    if (!exportJobCardPdf(card, path)) {
        UiKit::showToast(&v.desk.dialog(), QStringLiteral("File not saved"), path, true);
        return;
    }
    WrittenFileOpener::open(path);
}

// Closes a job with a receipt. The card is read again first, and storedJobCard turns away one that
// is already collected, so a row that is out of date cannot bill a job twice.
void PosPage::billJobCard(PosJobCardsDesk& v, const QString& id)
{
    ServiceJobCard card;
    if (!v.desk.writeAllowed() || !storedJobCard(v, id, &card))
        return;
    bool ok = false;
    // The list cannot be edited, so the method is one of these four texts, with Cash chosen at
    // first. The text is passed on to the store exactly as shown. The total in the question comes
    // from the card just read, not from the row.
    const QString method = QInputDialog::getItem(
        &v.desk.dialog(), QStringLiteral("Complete Job Card & Issue Receipt"),
        QStringLiteral("Select payment method for %1 (%2):").arg(card.job_number, v.desk.format(card.jobTotal())),
        {QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Card"), QStringLiteral("On Credit")}, 0,
        false, &ok);
    if (!ok)
        return;
    // Filled by the store call, and read only when that call succeeds. The message below takes the
    // new document's number from it.
    FinancialDocument doc;
    if (!db->completeServiceJobCardInvoice(v.desk.tenant(), card.id, method, &doc)) {
        v.desk.notSaved(QString());
        return;
    }
    v.desk.changed(QStringLiteral("Job Completed — ") + doc.doc_number, card.asset_description);
}

} // namespace zuvenika
