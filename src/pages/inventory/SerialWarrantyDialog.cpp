/*
 * Builds a dialog of three stacked parts over one database: a lookup line, a registration form and
 * a table of units. The constructor lays the parts out in that order and then fills the table;
 * after that, work starts from the buttons or from Enter in the lookup box. Registering writes
 * through the database and reloads the table, while a lookup only changes the answer label. The
 * texts and colours for a unit come from static functions that take a record and touch no widget.
 * The tenant and the item limit are fixed when the dialog opens.
 */
#include "pages/inventory/SerialWarrantyDialog.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
#include "store/items/InventoryItem.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

const QString kWarrantyGreen = QStringLiteral("#059669");
const QString kWarrantyRed = QStringLiteral("#DC2626");

// Keeps the first ten characters, which is the date part of a timestamp: "2030-03-14 09:30:00"
// gives "2030-03-14".
QString warrantyDate(const SerialUnitRecord& unit)
{
    return unit.warranty_expires_at.trimmed().left(10);
}

// A unit out of stock with a readable warranty date is under warranty only when it is sold and
// the date has not passed.
bool warrantyActive(const SerialUnitRecord& unit)
{
    // Zero days left still counts as active; the warranty ends when the count turns negative.
    return unit.status == QLatin1String("sold") && unit.warrantyDaysLeft() >= 0;
}

// Hands back the frame and, through `layout`, the box layout inside it. The frame owns that
// layout, so callers fill it but never delete it.
QFrame* subtlePanel(QWidget* parent, QVBoxLayout** layout)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    *layout = new QVBoxLayout(panel);
    (*layout)->setContentsMargins(14, 12, 14, 12);
    (*layout)->setSpacing(8);
    return panel;
}

// A glyph of 0 gives a button without an icon, and `size` is then unused.
QPushButton* primaryButton(const QString& text, char32_t glyph, int size, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("PrimaryBtn"));
    if (glyph)
        b->setIcon(IconFont::icon(glyph, Qt::white, size));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// `db` is used at once to read the tenant, so it must not be null, and it must outlive the dialog.
// `item` may be null; it is read only during construction and its id is copied, so it need not
// live longer.
SerialWarrantyDialog::SerialWarrantyDialog(VaultDatabase* db, const InventoryItem* item, QWidget* parent)
    : QDialog(parent)
    , db(db)
    , tenant(db->currentTenantId())
    , onlyItemId(item ? item->id : QString())
{
    setWindowTitle(QStringLiteral("Serial / IMEI Ledger & Customer Warranty Verification"));
    setMinimumSize(820, 620);
    // Opens wide enough for the product list's names and every column's title, where the screen
    // has the room.
    resize(ScreenFit::within(this, QSize(1080, 660)).expandedTo(minimumSize()));
    // The layout must be installed before the build functions run, because they add their parts
    // through layout(). Their order is the order from top to bottom.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    auto* heading = new QLabel(QStringLiteral("Serial / IMEI Tracking & Instant Warranty Lookup"), this);
    heading->setObjectName(QStringLiteral("CardTitle"));
    layout->addWidget(heading);
    buildLookup();
    buildRegistration(item);
    buildLedger();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* done = primaryButton(QStringLiteral("  Done"), 0, 0, this);
    UiKit::markReadOnlyButton(done);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(done);
    layout->addLayout(bottom);
    // Comes last, as it writes into the table that buildLedger creates.
    fillLedger();
}

// The button and the Enter key lead to the same lookup. The label starts with a hint, which the
// first answer replaces along with its style.
void SerialWarrantyDialog::buildLookup()
{
    QVBoxLayout* panel = nullptr;
    layout()->addWidget(subtlePanel(this, &panel));
    auto* row = new QHBoxLayout;
    lookupEdit = new QLineEdit(this);
    lookupEdit->setPlaceholderText(
        QStringLiteral("Scan or enter any 15-digit IMEI or Serial Number to verify status & warranty..."));
    auto* verify = primaryButton(QStringLiteral("  Verify IMEI / Warranty"), 0xF3ED, 13, this);
    UiKit::markReadOnlyButton(verify); // a lookup changes nothing
    row->addWidget(lookupEdit, 1);
    row->addWidget(verify);
    panel->addLayout(row);
    resultLabel = new QLabel(QStringLiteral("Scan any Serial or IMEI above to check stock status, invoice/receipt #, "
                                            "customer, and warranty expiry."),
                             this);
    resultLabel->setWordWrap(true);
    resultLabel->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 600;"));
    panel->addWidget(resultLabel);
    connect(verify, &QPushButton::clicked, this, &SerialWarrantyDialog::lookup);
    connect(lookupEdit, &QLineEdit::returnPressed, this, &SerialWarrantyDialog::lookup);
}

// Reads the rights once to decide which controls are enabled. This is only the display side:
// registerSerials checks the rights again before it writes.
void SerialWarrantyDialog::buildRegistration(const InventoryItem* item)
{
    const PermissionMatrix rights = db->activePermissions();
    const bool mayRegister = rights.effectiveLevel(QStringLiteral("inventory.catalog")) == AccessLevel::FullAccess;
    const bool mayAddStock = rights.effectiveLevel(QStringLiteral("inventory.stock_adjust")) == AccessLevel::FullAccess;
    QVBoxLayout* panel = nullptr;
    layout()->addWidget(subtlePanel(this, &panel));
    auto* row = new QHBoxLayout;
    itemList = new QComboBox(this);
    for (const InventoryItem& it : db->getInventoryItems(tenant, true))
        itemList->addItem(QStringLiteral("%1  (Stock: %2 %3)")
                              .arg(it.name, QString::number(it.stock_qty, 'f', QLocale::FloatingPointShortest), it.unit),
                          it.id);
    if (item)
        itemList->setCurrentIndex(std::max(itemList->findData(item->id), 0));
    // A long product name may not widen the dialog past the screen; the list takes the spare width.
    itemList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    itemList->setMinimumContentsLength(22);
    warrantySpin = new TypedWholeBox(this);
    warrantySpin->setRange(0, 120);
    warrantySpin->setSuffix(QStringLiteral(" mos warranty"));
    // Starts from the item's own warranty when it has one of at least a month, else from 12. An
    // item with 0 months therefore opens at 12, and the box still accepts 0. A value above 120 is
    // held to the range set before it.
    warrantySpin->setValue(item && item->warranty_months >= 1 ? item->warranty_months : 12);
    addToStockBox = new QCheckBox(QStringLiteral("Add count to product stock"), this);
    // Without the stock right the box is unticked and locked, so a user who may only register can
    // still do so with the stock count left alone. Without the catalogue right it is locked too,
    // along with the register button.
    addToStockBox->setChecked(mayAddStock);
    addToStockBox->setEnabled(mayRegister && mayAddStock);
    row->addWidget(itemList, 1);
    row->addWidget(warrantySpin);
    row->addWidget(addToStockBox);
    panel->addLayout(row);
    serialsBox = new QPlainTextEdit(this);
    serialsBox->setFixedHeight(78);
    serialsBox->setPlaceholderText(
        QStringLiteral("Scan or paste Serial / IMEI numbers here (one per line or comma-separated)..."));
    panel->addWidget(serialsBox);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    registerButton = primaryButton(QStringLiteral("  Register Serials into Stock"), 0xF067, 12, this);
    if (!mayRegister) {
        registerButton->setEnabled(false);
        registerButton->setToolTip(QString::fromLatin1(UiKit::kViewOnlyButtonTip));
    }
    actions->addWidget(registerButton);
    panel->addLayout(actions);
    connect(registerButton, &QPushButton::clicked, this, &SerialWarrantyDialog::registerSerials);
}

// Five read-only columns. With the horizontal scroll bar off, the product and customer columns
// take up the spare width while the others fit their content.
void SerialWarrantyDialog::buildLedger()
{
    table = new QTableWidget(0, 5, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Serial / IMEI"), QStringLiteral("Product"), QStringLiteral("Status"),
                                      QStringLiteral("Receipt / Customer"), QStringLiteral("Warranty Status")});
    UiKit::styleTable(table, 38);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(
            c, c == 1 || c == 3 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    // QLayout::addWidget takes no stretch factor, hence the cast; it holds because the constructor
    // installs a QVBoxLayout. The factor of 1 gives the table the dialog's spare height.
    static_cast<QVBoxLayout*>(layout())->addWidget(table, 1);
}

// The first spelling of a serial is the one kept: "ab12, AB12; cd3" gives "ab12" and "cd3". The
// upper-cased form is used only to spot repeats.
QStringList SerialWarrantyDialog::splitSerials(const QString& text)
{
    // A run of separators counts as one, so Windows line ends and blank lines between serials add
    // no entries.
    static const QRegularExpression separators(QStringLiteral("[\\r\\n,;]+"));
    QStringList kept;
    QSet<QString> seen;
    for (const QString& part : text.split(separators)) {
        const QString serial = part.trimmed();
        if (!serial.isEmpty() && !seen.contains(serial.toUpper())) {
            seen.insert(serial.toUpper());
            kept << serial;
        }
    }
    return kept;
}

QString SerialWarrantyDialog::warrantyCell(const SerialUnitRecord& unit, QString* colour)
{
    colour->clear();
    if (unit.status != QLatin1String("in_stock") && unit.hasWarrantyDate()) {
        if (warrantyActive(unit)) {
            *colour = kWarrantyGreen;
            return QStringLiteral("ACTIVE (%1d left \u00B7 %2)").arg(unit.warrantyDaysLeft()).arg(warrantyDate(unit));
        }
        *colour = kWarrantyRed;
        return QStringLiteral("EXPIRED (%1)").arg(warrantyDate(unit));
    }
    return unit.warranty_months < 1 ? QStringLiteral("No warranty") : QStringLiteral("%1 mos").arg(unit.warranty_months);
}

// Handles the cases from the simplest on: no unit, a unit in stock, then a unit that has left
// stock. `style` must not be null and is set on each path. `entered` is used only in the answer
// for a missing unit.
QString SerialWarrantyDialog::lookupAnswer(const SerialUnitRecord* unit, const QString& entered, QString* style)
{
    const auto styled = [](const QString& colour) {
        return QStringLiteral("color: %1; font-size: 12.5px; font-weight: 700;").arg(colour);
    };
    if (!unit) {
        *style = styled(kWarrantyRed);
        return QStringLiteral("\u2717 Serial / IMEI \"%1\" was not found in this shop's vault.").arg(entered);
    }
    if (unit->status == QLatin1String("in_stock")) {
        *style = styled(kWarrantyGreen);
        return QStringLiteral("\u2713 IN STOCK \u2014 %1 (SN/IMEI: %2 \u2022 %3 months warranty on sale)")
            .arg(unit->item_name, unit->serial_number)
            .arg(unit->warranty_months);
    }
    // A record without a warranty date is never active here, whatever its day count would be.
    // Active units are green; expired and undated ones share amber, and the warranty text tells
    // those two apart.
    const bool dated = unit->hasWarrantyDate();
    const bool active = dated && warrantyActive(*unit);
    *style = styled(active ? kWarrantyGreen : QStringLiteral("#D97706"));
    QString warranty = QStringLiteral("None");
    if (active)
        warranty = QStringLiteral("%1 days remaining (expires %2)").arg(unit->warrantyDaysLeft()).arg(warrantyDate(*unit));
    else if (dated)
        warranty = QStringLiteral("Expired on %1").arg(warrantyDate(*unit));
    const QString customer = unit->customer_name.trimmed();
    // All six values go into one arg() call, which fills the places in a single pass, so a "%2"
    // inside a customer's name stays as it is. A missing document number reads "POS", and a blank
    // customer drops the " to ..." part.
    return QStringLiteral("%1 \u2014 %2 \u2022 Sold on %3 (%4)%5 \u2022 Warranty: %6")
        .arg(active ? QStringLiteral("\u2713 UNDER ACTIVE WARRANTY") : QStringLiteral("\u26A0 WARRANTY EXPIRED / NONE"),
             unit->item_name,
             unit->sold_doc_number.isEmpty() ? QStringLiteral("POS") : unit->sold_doc_number,
             unit->sold_at.left(10), customer.isEmpty() ? QString() : QStringLiteral(" to ") + customer, warranty);
}

// Empty input leaves the previous answer standing. The record is passed on only when the database
// reports a find; otherwise a null pointer selects the not-found answer.
void SerialWarrantyDialog::lookup()
{
    const QString entered = lookupEdit->text().trimmed();
    if (entered.isEmpty())
        return;
    SerialUnitRecord unit;
    const bool found = db->findSerialUnit(tenant, entered, &unit);
    QString style;
    resultLabel->setText(lookupAnswer(found ? &unit : nullptr, entered, &style));
    resultLabel->setStyleSheet(style);
}

// Leaves without writing when no product is chosen, when no serial remains after splitting, or
// when a right is missing. The typed serials stay in the box in those cases and are cleared only
// after the database call.
void SerialWarrantyDialog::registerSerials()
{
    const QString itemId = itemList->currentData().toString();
    if (itemId.isEmpty())
        return;
    const QStringList serials = splitSerials(serialsBox->toPlainText());
    if (serials.isEmpty()) {
        serialsBox->setFocus();
        return;
    }
    // The rights are read as the write runs: the role may have changed since the dialog opened.
    const PermissionMatrix rights = db->activePermissions();
    const bool addToStock = addToStockBox->isChecked();
    // The stock right is asked for only when the units are to be added to stock; the catalogue
    // right is needed either way.
    if (!UiKit::writeAllowed(rights, QStringLiteral("inventory.catalog"), this)
        || (addToStock && !UiKit::writeAllowed(rights, QStringLiteral("inventory.stock_adjust"), this)))
        return;
    const int added = db->registerSerialUnits(tenant, itemId, QString(), serials, warrantySpin->value(), addToStock);
    serialsBox->clear();
    // Reads the units again from the database, so the table shows what is stored rather than what
    // was typed.
    fillLedger();
    UiKit::showToast(this, QStringLiteral("Serials Registered"),
                     QStringLiteral("Added %1 unique Serial / IMEI unit(s) into stock.").arg(added));
}

// Rebuilds the whole table from the database, limited to one item when the dialog was opened for
// one. It can be called again after any change.
void SerialWarrantyDialog::fillLedger()
{
    const QList<SerialUnitRecord> units = db->getSerialUnits(tenant, onlyItemId, QString());
    // Going through zero rows discards the old items and the pill widgets before the new rows are
    // made.
    table->setRowCount(0);
    table->setRowCount(int(units.size()));
    for (int r = 0; r < int(units.size()); ++r) {
        const SerialUnitRecord& u = units[r];
        auto* serial = new QTableWidgetItem(u.serial_number);
        QFont bold = serial->font();
        bold.setWeight(QFont::Bold);
        serial->setFont(bold);
        table->setItem(r, 0, serial);
        table->setItem(r, 1, new QTableWidgetItem(u.item_name));
        const bool inStock = u.status == QLatin1String("in_stock");
        table->setCellWidget(r, 2,
                             inStock ? IconFont::makePillChip(QStringLiteral("IN STOCK"), kWarrantyGreen,
                                                              QStringLiteral("rgba(16,185,129,0.14)"), 0xF00C, table)
                                     : IconFont::makePillChip(QStringLiteral("SOLD"), QStringLiteral("#4F46E5"),
                                                              QStringLiteral("rgba(79,70,229,0.14)"), 0xF543, table));
        // The fourth column depends on the status: a unit in stock shows when it was received,
        // another its document number, with the customer after a dot when there is one.
        const QString customer = u.customer_name.trimmed();
        table->setItem(r, 3,
                       new QTableWidgetItem(inStock ? QStringLiteral("Received %1").arg(u.received_at.left(10))
                                                    : u.sold_doc_number
                                                        + (customer.isEmpty() ? QString()
                                                                              : QStringLiteral(" \u00B7 ") + customer)));
        QString colour;
        auto* warranty = new QTableWidgetItem(warrantyCell(u, &colour));
        // An empty colour means the cell keeps the table's default text colour.
        if (!colour.isEmpty())
            warranty->setForeground(QColor(colour));
        table->setItem(r, 4, warranty);
    }
}

} // namespace zuvenika
