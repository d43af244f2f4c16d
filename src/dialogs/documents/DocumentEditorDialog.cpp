/*
 * Lets the user put together a commercial document, line by line, and saves it to the store with
 * totals worked out from the lines table. The table's cells are the only place the lines are kept:
 * the running total, the draft and the saved document all read them back through cellNumber. Edits
 * to the lines, the party and the notes write the whole form as a draft, which the next dialog for
 * the same tenant restores. The constructor builds the form, restores the draft and only then
 * connects the autosave, so that restoring does not write. Accepting builds the document, stores
 * it and drops the draft once the store has taken it.
 */
#include "dialogs/documents/DocumentEditorDialog.h"

#include "dialogs/pos/PosMoneyText.h"
#include "core/MoneyText.h"
#include "store/customers/Customer.h"
#include "store/ledger/Vendor.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/forms/ScanGuard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QIcon>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Pairs the text shown in a combo box with the key kept as that entry's data. Code compares and
// stores the key, so a label can be reworded without touching saved documents or drafts.
struct TypeEntry
{
    const char* label;
    const char* key;
};

// The order is the order in the list, and the first entry is also the fallback when the dialog is
// opened with an unknown type. The keys are matched exactly by isSupplierParty,
// usesSupplierPricing and the purchase order tests, so a changed key must change there too.
constexpr TypeEntry kTypes[] = {
    {"Tax Invoice (INV)", "invoice"},
    {"Proforma Invoice (PRF)", "proforma_invoice"},
    {"Local Purchase Order — LPO", "purchase_order"},
    {"Quotation / Estimate (QUO)", "quote"},
    {"Official Sales Receipt (RCP)", "receipt"},
    {"Payment Voucher (PV)", "payment_voucher"},
    {"Delivery Note (DLV)", "delivery_note"},
    {"Goods Received Note (GRN)", "grn"},
    {"Credit Note (CRN)", "credit_note"},
    {"Debit Note (DBN)", "debit_note"},
};

// The first entry is what a new document starts with, as a combo box selects the first item added
// to it.
constexpr TypeEntry kStatuses[] = {
    {"Sent / Issued / Open", "sent"},
    {"Draft", "draft"},
    {"Paid / Finalized", "paid"},
};

// The match is exact and case-sensitive; an empty value matches none of the keys used here.
bool isOneOf(const QString& value, std::initializer_list<const char*> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&value](const char* k) { return value == QLatin1String(k); });
}

// A number of the draft: the default when the key is missing, 0 when it holds anything but a number.
double draftNumber(const QJsonObject& row, const char* key, double missing)
{
    const QJsonValue v = row.value(QLatin1String(key));
    return v.isUndefined() ? missing : v.toDouble(0.0);
}

// Gives the fewest digits that read back as the same double, so 99.9 shows as 99.9 and not as
// 99.90.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QLineEdit* contactEdit(char32_t glyph, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    IconFont::attachLeadingIcon(edit, glyph, QColor(0x64748B));
    return edit;
}

} // namespace

// Decides whether the party list offers vendors or customers, and how its label reads.
bool DocumentEditorDialog::isSupplierParty(const QString& docType)
{
    return isOneOf(docType, {"purchase_order", "grn", "debit_note", "payment_voucher"});
}

// Decides whether a picked item comes in at its cost price. A payment voucher is left out although
// its party is a supplier: it lists vendors, but its lines take the selling price.
bool DocumentEditorDialog::usesSupplierPricing(const QString& docType)
{
    return isOneOf(docType, {"purchase_order", "grn", "debit_note"});
}

DocumentEditorDialog::~DocumentEditorDialog()
{
    // The lines' table goes with the widgets below this class, and its model says it was reset as it
    // goes: by then the running total, whose label may already be gone, must not be read again.
    if (lines) {
        // Two calls are needed because the signals have two senders: the table emits itemChanged,
        // and its model emits the row and reset signals that showTotal follows.
        disconnect(lines, nullptr, this, nullptr);
        disconnect(lines->model(), nullptr, this, nullptr);
    }
}

// The steps depend on each other: items are loaded before buildForm, whose picker lists them; the
// draft is restored into finished widgets; the autosave and the scan guard are connected last. A
// type passed with typeGiven wins over the type in the draft.
DocumentEditorDialog::DocumentEditorDialog(VaultDatabase* store, const QString& workingType, bool typeGiven,
                                           QWidget* parent)
    : QDialog(parent)
    , db(store)
{
    setObjectName(QStringLiteral("DocumentEditorDialog"));
    setWindowTitle(workingType == QLatin1String("purchase_order")
                       ? QStringLiteral("New Local Purchase Order (LPO) — Auto-Saved")
                       : QStringLiteral("New Financial / Commercial Document — Auto-Saved"));
    setMinimumSize(720, 600);
    if (db)
        items = db->getInventoryItems(db->currentTenantId(), true);
    buildForm(workingType);
    // Never below what its form and five lines need (its own least height held it lower than that).
    setMinimumHeight(std::max(minimumHeight(), layout()->minimumSize().height()));
    restoreDraft(typeGiven);
    restoring = false;

    // Connected after restoreDraft, because appendLineRow sets four cells for each line and each
    // one emits itemChanged: restoring 3 lines would otherwise call the autosave 12 times.
    connect(lines, &QTableWidget::itemChanged, this, &DocumentEditorDialog::autosaveDraft);
    // On a purchase order (stock coming in) a scan is never typed into the form and its Enter
    // saves nothing: it picks or adds its item's line. Other documents keep fast typing as typing.
    scanGuard = new ScanGuard(this, [this](const QString& code) { takeScannedCode(code); }, [this] { lines->setFocus(); });
    const auto guardOrders = [this] { scanGuard->setActive(currentType() == QLatin1String("purchase_order")); };
    // Called once by hand, as the type chosen at opening or by the draft was set before the
    // connection below existed.
    guardOrders();
    connect(typeBox, &QComboBox::currentIndexChanged, this, guardOrders);
    // editTextChanged also fires when code sets the text, while textEdited on the notes fires only
    // for typing. That is why clearDraft has to hold the autosave back when it blanks the party.
    connect(partyBox, &QComboBox::editTextChanged, this, &DocumentEditorDialog::autosaveDraft);
    connect(notesEdit, &QLineEdit::textEdited, this, &DocumentEditorDialog::autosaveDraft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    save->setText(QStringLiteral("  Save && Generate Document")); // "&&": one ampersand, not a mnemonic
    save->setIcon(QIcon());
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    save->setCursor(Qt::PointingHandCursor);
    // The box polished its buttons when it made them: the new name takes its look only on a new polish.
    save->style()->unpolish(save);
    save->style()->polish(save);
    connect(buttons, &QDialogButtonBox::accepted, this, &DocumentEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DocumentEditorDialog::reject);
    // The running total beside the buttons that save it, clear of the lines' room.
    auto* foot = new QHBoxLayout;
    foot->addWidget(totalLabel, 1);
    foot->addWidget(buttons);
    // The cast holds because buildForm installed a QVBoxLayout on this dialog; a layout that is
    // not a QBoxLayout there would break it.
    static_cast<QBoxLayout*>(layout())->addLayout(foot);
}

// Creates the widgets in the order they need each other: the head fields first, as the party
// choices depend on typeBox, then the picker row, the table and the total. totalLabel is made here
// but placed by the constructor.
void DocumentEditorDialog::buildForm(const QString& workingType)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 18);
    column->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->addWidget(IconFont::makePillChip(QStringLiteral("Crash-Free Draft Auto-Save Active"), QStringLiteral("#059669"),
                                          QStringLiteral("rgba(16, 185, 129, 0.14)"), 0xF058, this));
    top->addStretch();
    auto* clear = new QPushButton(QStringLiteral("  Clear Draft"), this);
    clear->setObjectName(QStringLiteral("TableActionBtn"));
    clear->setIcon(IconFont::icon(0xF2ED, QColor(0xEF4444), 11));
    clear->setCursor(Qt::PointingHandCursor);
    connect(clear, &QPushButton::clicked, this, &DocumentEditorDialog::clearDraft);
    top->addWidget(clear);
    column->addLayout(top);

    buildHeadFields(column, workingType);

    // Also gives partyLabel its first text. It runs before onPartyPicked is connected, and later
    // refills block the box's signals, so filling the list never counts as picking a party.
    refreshPartyChoices(currentType());
    connect(typeBox, &QComboBox::currentIndexChanged, this, [this] { refreshPartyChoices(currentType()); });
    connect(partyBox, &QComboBox::currentIndexChanged, this, &DocumentEditorDialog::onPartyPicked);

    buildLineHeader(column);

    lines = new QTableWidget(0, 4, this);
    lines->setObjectName(QStringLiteral("DocumentLines"));
    lines->setHorizontalHeaderLabels(
        {QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Unit Price"), QStringLiteral("VAT / Tax %")});
    UiKit::styleTable(lines, 40);
    // A cell is edited by a double-click or, from the keys, by F2 on the current one (not by any
    // key: a scan's first key would open the cell).
    lines->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    lines->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Five lines in view under the titles however small the window opens (a laptop's screen, no
    // window manager to size it).
    lines->setMinimumHeight(lines->horizontalHeader()->height() + 5 * 40 + 2 * lines->frameWidth());
    column->addWidget(lines, 1);

    // What the document will come to, as the lines stand: kept in step with every line typed,
    // added, restored or cleared (placed beside the buttons).
    totalLabel = new QLabel(this);
    totalLabel->setObjectName(QStringLiteral("DocumentRunningTotal"));
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalLabel->setWordWrap(true);
    const auto follow = [this] { showTotal(); };
    // The three model signals cover what itemChanged does not report: added rows, removed rows and
    // a reset. A new row is first totalled with empty cells, which count as 0, and then again as
    // each cell is set.
    connect(lines, &QTableWidget::itemChanged, this, follow);
    connect(lines->model(), &QAbstractItemModel::rowsInserted, this, follow);
    connect(lines->model(), &QAbstractItemModel::rowsRemoved, this, follow);
    connect(lines->model(), &QAbstractItemModel::modelReset, this, follow);
    showTotal();
}

// Reads only the three numbers; the name is left for buildDocument to fill. The total on screen
// and the saved document both use this, so they work from the same figures.
DocumentLineItem DocumentEditorDialog::lineAt(int row) const
{
    DocumentLineItem line;
    line.quantity = cellNumber(row, 1);
    line.unit_price = cellNumber(row, 2);
    line.tax_rate = cellNumber(row, 3);
    return line;
}

// Adds up net() and taxAmount() over all rows, so sums of 1000 and 160 show a total of 1160. With
// no rows it shows zeros, and with a null store the amounts carry no currency.
void DocumentEditorDialog::showTotal()
{
    double subtotal = 0;
    double tax = 0;
    for (int r = 0; r < lines->rowCount(); ++r) {
        const DocumentLineItem line = lineAt(r);
        subtotal += line.net();
        tax += line.taxAmount();
    }
    const MoneyFormat format{.currency = db ? PosMoneyText::baseCurrency(db) : QString()};
    // All three amounts go in with one arg call, so a text already inserted is not searched for
    // place markers again. The <b> tags make the label treat the text as rich text.
    totalLabel->setText(QStringLiteral("Subtotal %1 \u00B7 VAT %2 \u00B7 <b>Total %3</b>")
                            .arg(moneyText(subtotal, format), moneyText(tax, format), moneyText(subtotal + tax, format)));
}

void DocumentEditorDialog::buildLineHeader(QVBoxLayout* column)
{
    auto* lineHeader = new QHBoxLayout;
    auto* eyebrow = new QLabel(QStringLiteral("LINE ITEMS (F2 OR DOUBLE-CLICK EDITS)"), this);
    eyebrow->setObjectName(QStringLiteral("Eyebrow"));
    lineHeader->addWidget(eyebrow);
    lineHeader->addStretch();
    itemPicker = new QComboBox(this);
    itemPicker->setObjectName(QStringLiteral("DocumentItemPicker"));
    // The empty id marks a custom line: addLineItem tests for it and adds a generic line instead
    // of looking for an item.
    itemPicker->addItem(QStringLiteral("Custom Item, Product or Service..."), QString());
    // The label is for reading only; the item is found again by the id stored with it. An item
    // reads as "Pump (Sell: USD 15 · Buy: USD 9)", where the currency is used twice.
    for (const InventoryItem& it : std::as_const(items))
        itemPicker->addItem(QStringLiteral("%1 (Sell: %2 %3 · Buy: %2 %4)")
                                .arg(it.name, it.currency, shortest(it.unit_price), shortest(it.cost_price)),
                            it.id);
    lineHeader->addWidget(itemPicker, 1);
    auto* add = new QPushButton(QStringLiteral("  Add Line Item"), this);
    add->setObjectName(QStringLiteral("PrimaryBtn"));
    add->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, &DocumentEditorDialog::addLineItem);
    lineHeader->addWidget(add);
    column->addLayout(lineHeader);
}

void DocumentEditorDialog::buildHeadFields(QVBoxLayout* column, const QString& workingType)
{
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    typeBox = new QComboBox(this);
    typeBox->setObjectName(QStringLiteral("DocumentTypeBox"));
    for (const TypeEntry& t : kTypes)
        typeBox->addItem(QString::fromUtf8(t.label), QString::fromLatin1(t.key));
    // findData gives -1 for a type not in the list, and max turns that into 0, the tax invoice.
    // The match is case-sensitive, so "Invoice" would also end up there, by the fallback.
    typeBox->setCurrentIndex(std::max(0, typeBox->findData(workingType, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    statusBox = new QComboBox(this);
    statusBox->setObjectName(QStringLiteral("DocumentStatusBox"));
    for (const TypeEntry& s : kStatuses)
        statusBox->addItem(QString::fromUtf8(s.label), QString::fromLatin1(s.key));
    partyLabel = new QLabel(this);
    partyLabel->setObjectName(QStringLiteral("DocumentPartyLabel"));
    partyBox = new QComboBox(this);
    partyBox->setObjectName(QStringLiteral("DocumentPartyBox"));
    partyBox->setEditable(true);
    // A party can be typed freely, and pressing Enter does not add the typed name to the list,
    // which holds only a blank entry and the store's records.
    partyBox->setInsertPolicy(QComboBox::NoInsert);
    phoneEdit = contactEdit(0xF095, this);
    phoneEdit->setObjectName(QStringLiteral("DocumentPhone"));
    emailEdit = contactEdit(0xF0E0, this);
    emailEdit->setObjectName(QStringLiteral("DocumentEmail"));
    notesEdit = new QLineEdit(this);
    notesEdit->setObjectName(QStringLiteral("DocumentNotes"));
    notesEdit->setPlaceholderText(
        QStringLiteral("Delivery schedule, payment terms (e.g. Net 30), LPO ref, or instructions..."));
    // Each label sits level with the middle of its field (the fields are taller than a line).
    const auto addRow = [form](QLabel* label, QWidget* field) {
        // The style has to be applied before sizeHint is read, or the label would be given the
        // height of the unstyled field.
        field->ensurePolished();
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setMinimumHeight(field->sizeHint().height());
        form->addRow(label, field);
    };
    const auto text = [this](const char* words) { return new QLabel(QString::fromUtf8(words), this); };
    addRow(text("Document Type:"), typeBox);
    addRow(text("Status:"), statusBox);
    addRow(partyLabel, partyBox);
    addRow(text("Contact Phone:"), phoneEdit);
    addRow(text("Contact Email:"), emailEdit);
    addRow(text("Terms / Notes:"), notesEdit);
    column->addLayout(form);
}

// Returns the key, such as "purchase_order", not the text shown.
QString DocumentEditorDialog::currentType() const
{
    return typeBox->currentData().toString();
}

// Swaps the list between vendors and customers and keeps whatever name is in the box, so changing
// the type does not lose it.
void DocumentEditorDialog::refreshPartyChoices(const QString& docType)
{
    const QString typed = partyBox->currentText();
    // Clearing and refilling the box changes its index and its text; unblocked, this would run
    // onPartyPicked and write drafts with a blank party. The typed text is put back while the
    // block still holds.
    const QSignalBlocker blocker(partyBox);
    partyBox->clear();
    // A combo box selects the first item it is given, so a blank one goes in first and no real
    // party is preselected.
    partyBox->addItem(QString(), QString());
    // Each entry carries its contact data as phone|email|terms, which onPartyPicked takes apart by
    // position. Customers have no terms, so their text ends with the second bar and the third part
    // is empty.
    if (isSupplierParty(docType)) {
        partyLabel->setText(QStringLiteral("Supplier / Vendor:"));
        if (db)
            for (const Vendor& v : db->getVendors(db->currentTenantId()))
                partyBox->addItem(v.name, v.phone + u'|' + v.email + u'|' + v.payment_terms);
    } else {
        partyLabel->setText(QStringLiteral("Customer Name:"));
        if (db)
            for (const Customer& c : db->getCustomers(db->currentTenantId()))
                partyBox->addItem(c.name, c.phone + u'|' + c.email + u'|');
    }
    partyBox->setEditText(typed);
}

// Copies the picked party's contact data into the form. Phone and email are overwritten, even with
// empty values, so they do not stay behind from the party picked before.
void DocumentEditorDialog::onPartyPicked(int index)
{
    // The blank entry has no data and an index of -1 gives an invalid value; both read as an empty
    // string and change nothing.
    const QString data = partyBox->itemData(index).toString();
    if (data.isEmpty() || !data.contains(u'|'))
        return;
    // Empty parts are kept so that positions hold: with no phone, "|mail|Net 30" still has the
    // email in part 1 and the terms in part 2.
    const QStringList parts = data.split(u'|', Qt::KeepEmptyParts);
    phoneEdit->setText(parts.value(0));
    emailEdit->setText(parts.value(1));
    // Terms are only filled into blank notes, so text the user has written is not replaced.
    if (parts.size() > 2 && !parts.at(2).isEmpty() && notesEdit->text().trimmed().isEmpty())
        notesEdit->setText(QStringLiteral("Payment Terms: ") + parts.at(2));
}

// The numbers become text here and are read back from it, so their precision is set at this point:
// a price of 12.346 becomes 12.35 and a rate of 16 becomes 16.0.
void DocumentEditorDialog::appendLineRow(const QString& description, double quantity, double unitPrice, double taxRate)
{
    const int row = lines->rowCount();
    lines->insertRow(row);
    const QString cells[] = {description, QuantityText::general(quantity), QString::number(unitPrice, 'f', 2),
                             QString::number(taxRate, 'f', 1)};
    for (int c = 0; c < 4; ++c)
        lines->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Adds one line of quantity 1 for the picker's current entry, then writes the draft. The generic
// line starts at a price of 1000 with 16 % tax, to be edited in the table.
void DocumentEditorDialog::addLineItem()
{
    const QString id = itemPicker->currentData().toString();
    const bool supplier = usesSupplierPricing(currentType());
    if (id.isEmpty()) {
        appendLineRow(supplier ? QStringLiteral("Purchase Order Item / Supply") : QStringLiteral("Service / Item"), 1,
                      1000, 16);
    } else {
        const auto it = std::find_if(items.cbegin(), items.cend(), [&id](const InventoryItem& i) { return i.id == id; });
        // The cost price counts only for supplier pricing and only when it is above 0: on a
        // purchase order an item with cost 0 and selling price 500 comes in at 500. An item that
        // is not taxable gets a rate of 0.
        if (it != items.cend())
            appendLineRow(it->name, 1, supplier && it->cost_price > 0 ? it->cost_price : it->unit_price,
                          it->is_taxable ? it->tax_rate : 0);
    }
    autosaveDraft();
}

// Finds the scanned item by barcode or SKU and moves to its line, adding one if there is none.
// Scanning the same item again does not raise the quantity; it returns to the same line.
void DocumentEditorDialog::takeScannedCode(const QString& code)
{
    // The box the burst went into holds what it held again; the draft, written as the keys came, too.
    autosaveDraft();
    // Stored codes are trimmed before comparing, and blank ones are ruled out so that items
    // without a code cannot match.
    const auto matches = [&code](const QString& c) { return !c.trimmed().isEmpty() && c.trimmed() == code; };
    const auto it = std::find_if(items.cbegin(), items.cend(),
                                 [&](const InventoryItem& i) { return matches(i.barcode) || matches(i.sku); });
    if (it == items.cend()) {
        UiKit::showToast(this, QStringLiteral("Code not found"), QStringLiteral("No product has the code %1.").arg(code),
                         true);
        return;
    }
    int row = -1;
    // A line belongs to the item when its description equals the item's name exactly; after the
    // description has been edited, a scan adds a new line. The loop stops at the first match.
    for (int r = 0; r < lines->rowCount() && row < 0; ++r)
        if (const QTableWidgetItem* desc = lines->item(r, 0); desc && desc->text() == it->name)
            row = r;
    if (row < 0) {
        // Goes through the picker and addLineItem, so a scanned item gets the same price and tax
        // rules as one added by hand. The new line is appended, which makes it the last row.
        itemPicker->setCurrentIndex(std::max(0, itemPicker->findData(it->id)));
        addLineItem();
        row = lines->rowCount() - 1;
    }
    // Column 1 is the quantity, so after a scan F2 opens the quantity for editing.
    lines->setCurrentCell(row, 1);
    lines->setFocus(Qt::OtherFocusReason);
}

double DocumentEditorDialog::cellNumber(int row, int column) const
{
    const QTableWidgetItem* cell = lines->item(row, column);
    bool ok = false;
    const double v = cell ? cell->text().trimmed().toDouble(&ok) : 0.0;
    return ok ? v : 0.0;
}

// Writes the whole form each time, not just the change, with the numbers as cellNumber reads them.
// It does nothing while restoring is set or without a store.
void DocumentEditorDialog::autosaveDraft()
{
    if (restoring || !db)
        return;
    QJsonArray rows;
    for (int r = 0; r < lines->rowCount(); ++r) {
        const QTableWidgetItem* desc = lines->item(r, 0);
        rows.append(QJsonObject{{QStringLiteral("desc"), desc ? desc->text() : QString()},
                                {QStringLiteral("qty"), cellNumber(r, 1)},
                                {QStringLiteral("price"), cellNumber(r, 2)},
                                {QStringLiteral("tax"), cellNumber(r, 3)}});
    }
    // The draft is the installation's one key, so it says whose it is: another tenant never sees it.
    db->saveDocumentDraft(QJsonObject{{QStringLiteral("tenant_id"), db->currentTenantId()},
                                      {QStringLiteral("customer"), partyBox->currentText()},
                                      {QStringLiteral("phone"), phoneEdit->text()},
                                      {QStringLiteral("email"), emailEdit->text()},
                                      {QStringLiteral("notes"), notesEdit->text()},
                                      {QStringLiteral("rows"), rows},
                                      {QStringLiteral("doc_type"), currentType()}});
}

// Fills the form from the stored draft if it belongs to the current tenant; a draft of another
// tenant is left alone and not deleted.
void DocumentEditorDialog::restoreDraft(bool typeGiven)
{
    if (!db)
        return;
    const QJsonObject draft = db->loadDocumentDraft();
    if (draft.isEmpty() || draft.value(QLatin1String("tenant_id")).toString() != db->currentTenantId())
        return;
    const QString draftType = draft.value(QLatin1String("doc_type")).toString();
    // The type is set before the party, as a change of type rebuilds the party list. A draft type
    // that is not in the list leaves the current type as it is.
    if (!typeGiven && !draftType.isEmpty()) {
        const int at = typeBox->findData(draftType, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0)
            typeBox->setCurrentIndex(at);
    }
    // Sets the text without picking an entry, so onPartyPicked does not run and the phone and
    // email kept in the draft are not replaced by the party's own.
    partyBox->setEditText(draft.value(QLatin1String("customer")).toString());
    phoneEdit->setText(draft.value(QLatin1String("phone")).toString());
    emailEdit->setText(draft.value(QLatin1String("email")).toString());
    notesEdit->setText(draft.value(QLatin1String("notes")).toString());
    for (const QJsonValue& v : draft.value(QLatin1String("rows")).toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject row = v.toObject();
        // A key missing from the row falls back to quantity 1, price 0 or tax 16, while a stored 0
        // stays 0: a line saved without tax comes back without tax.
        appendLineRow(row.value(QLatin1String("desc")).toString(), draftNumber(row, "qty", 1),
                      draftNumber(row, "price", 0), draftNumber(row, "tax", 16));
    }
}

// Removes the stored draft and blanks the lines, party, contact fields and notes; the document
// type and status stay as chosen.
void DocumentEditorDialog::clearDraft()
{
    if (db)
        db->clearDocumentDraft();
    // Blanking the form writes nothing: the next edit writes the next draft.
    restoring = true;
    // Removing the rows also brings the running total back to zero through the model's rowsRemoved
    // signal.
    lines->setRowCount(0);
    partyBox->setEditText(QString());
    phoneEdit->clear();
    emailEdit->clear();
    notesEdit->clear();
    restoring = false;
}

// Reads the form into a new document with a fresh id. It uses db without a test, so callers must
// check it first, as accept does.
FinancialDocument DocumentEditorDialog::buildDocument() const
{
    FinancialDocument d;
    const QString tenant = db->currentTenantId();
    d.id = VaultDatabase::newUuid();
    d.tenant_id = tenant;
    d.doc_type = currentType();
    // The number is asked for by tenant and type, so it is taken at saving, when the type is
    // final. After a failed save, the next attempt asks for it again.
    d.doc_number = db->nextDocumentNumber(tenant, d.doc_type);
    d.status = statusBox->currentData().toString();
    d.currency = PosMoneyText::baseCurrency(db);
    d.customer_name = partyBox->currentText().trimmed();
    d.customer_phone = phoneEdit->text().trimmed();
    d.customer_email = emailEdit->text().trimmed();
    d.notes = notesEdit->text().trimmed();
    for (int r = 0; r < lines->rowCount(); ++r) {
        DocumentLineItem line = lineAt(r);
        const QTableWidgetItem* desc = lines->item(r, 0);
        line.name = desc ? desc->text() : QStringLiteral("Item");
        const QString wanted = line.name.trimmed();
        // Links the line to a stock item by name, ignoring case and the spaces around the typed
        // name: "cement " finds "Cement". The first match wins, and a line with no match gets
        // neither item id nor unit here.
        const auto match = std::find_if(items.cbegin(), items.cend(), [&wanted](const InventoryItem& i) {
            return i.name.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (match != items.cend()) {
            line.item_id = match->id;
            line.unit = match->unit;
        }
        d.subtotal += line.net();
        d.tax_total += line.taxAmount();
        d.line_items.append(line);
    }
    d.grand_total = d.subtotal + d.tax_total;
    return d;
}

// Closes the dialog only after a successful save; each other way out returns before
// QDialog::accept and leaves the form as it is.
void DocumentEditorDialog::accept()
{
    if (!db)
        return;
    if (lines->rowCount() == 0) {
        UiKit::showToast(this, QStringLiteral("No items added"), QStringLiteral("Add at least one item before saving."),
                         true);
        return;
    }
    const FinancialDocument d = buildDocument();
    QString error;
    if (!db->saveDocument(d, true, &error)) {
        // The work stays in the editor and in the draft, to be saved again.
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
        return;
    }
    // The draft goes only now that the document is stored. saved is set before QDialog::accept, so
    // it already holds the document when the accepted signal is sent.
    db->clearDocumentDraft();
    saved = d;
    QDialog::accept();
}

} // namespace zuvenika
