// Scanned codes and adding to the cart: catalogue codes, serial numbers and weighing-scale labels,
// and the checks every addition passes (rights, currency, variant, serial, batch expiry).
#include "pages/pos/PosPage.h"
#include "core/MoneyText.h"
#include "store/items/InventoryItem.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/CartTableModel.h"
#include "pages/pos/CatalogSearchIndex.h"
#include "store/VaultCore.h"
#include "store/sales/CartLine.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/sales/SerialUnitRecord.h"
#include "ui/UiKit.h"
#include "ui/forms/ScanGuard.h"
#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace zuvenika {

namespace {

// The modal variant picker: true with `chosen` filled when a variant was chosen.
bool promptVariantPickerDialog(QWidget* page, VaultDatabase* db, const InventoryItem& item, ProductVariant* chosen);

// Only shows the notice. The callers decide what a refusal means: handleScaleLabel reports the
// code as dealt with, addProductToCart reports that nothing was added.
void refuseViewOnly(QWidget* page)
{
    UiKit::showToast(page, QStringLiteral("View-only access"),
                     QStringLiteral("Your current role can browse prices and stock, but cannot ring up sales."), true);
}

// An expired batch only when the cashier confirms it; a batch near its expiry with a warning.
bool expiryAccepted(QWidget* page, const InventoryItem& item)
{
    // An item without an expiry date passes without a question or a notice.
    if (!item.hasExpiryDate())
        return true;
    // The day count picks the case: -1 asks the cashier, 0 to 30 only warns, 31 and more passes
    // silently.
    const int days = item.daysToExpiry();
    if (days < 0) {
        const QString batch = item.batch_number.isEmpty() ? QString()
                                                          : QStringLiteral(" [Batch ") + item.batch_number + u']';
        // Cancel is the default button, so a stray Enter keeps the expired batch out. The three
        // texts go in through one arg() call, so a "%2" inside an item name is not taken for a
        // placeholder.
        const auto answer = QMessageBox::warning(
            page, QStringLiteral("Expired Batch Alert (FEFO Protection)"),
            QStringLiteral("%1%2 expired on %3.\n\nDo you really want to add an expired batch to this sale?")
                .arg(item.name, batch, item.expiry_date),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        // Closing the box counts as a refusal too, since only an explicit Yes goes on.
        if (answer != QMessageBox::Yes)
            return false;
    } else if (days <= 30) {
        UiKit::showToast(page, QStringLiteral("Near-Expiry Batch (FEFO)"),
                         QStringLiteral("%1 expires in %2 day(s) (%3). Sell oldest stock first.")
                             .arg(item.name)
                             .arg(days)
                             .arg(item.expiry_date),
                         true);
    }
    return true;
}

// One unit onto the item's line (a new line when there is none, or when the line is priced by its
// scale label); the row it is on.
int putOnCart(std::vector<PosCartItem>& cartLines, const InventoryItem& item, const ProductVariant* variant,
              const QString& serial)
{
    // An empty id stands for "no variant". It matches the lines added without one, so the plain
    // item and its variants keep separate lines.
    const QString variantId = variant ? variant->id : QString();
    // A line charged by its scale label keeps the label's amount: a unit added by hand goes on a
    // line of its own.
    PosCartItem* same = nullptr;
    for (PosCartItem& line : cartLines) {
        if (line.item.id == item.id && line.variant_id == variantId && !cartLineLabelPriced(line)) {
            same = &line;
            break;
        }
    }
    int changed = 0;
    if (same) {
        // Quantity and serial list grow together: a unit that carries a serial adds one to each,
        // so neither may be changed here without the other.
        same->qty += 1;
        if (!serial.isEmpty())
            same->serial_numbers.append(serial);
        // The pointer is turned into a row by its distance from the first element. This holds
        // because nothing is inserted into the vector in this branch.
        changed = int(same - cartLines.data());
    } else {
        PosCartItem line;
        // The line keeps its own copy of the item, with the prices the caller has already
        // converted, so a later catalogue reload does not reprice it.
        line.item = item;
        line.qty = 1;
        line.discount_percent = 0;
        // Only the variant's id and name go onto the line. Its prices remain in the copied item's
        // variants, where they are found by that id.
        if (variant) {
            line.variant_id = variant->id;
            line.variant_name = variant->name;
        }
        if (!serial.isEmpty())
            line.serial_numbers << serial;
        // This may move the vector's storage, so callers get a row number back and not a pointer
        // to the line.
        cartLines.push_back(line);
        changed = int(cartLines.size()) - 1;
    }
    return changed;
}

// True when the serial is an in-stock unit of the item and variant; *stored takes the unit's serial
// as the store holds it (the typed one may differ in case).
bool serialInStockFor(QWidget* page, VaultCore* db, const QString& serial, const InventoryItem& item,
                      const QString& variantId, QString* stored)
{
    // The lookup comes first in the chain because it fills the unit that the later conditions
    // read. Variant ids are compared trimmed, so a blank id on the unit equals no variant.
    SerialUnitRecord unit;
    const bool inStock = db && db->findSerialUnit(db->currentTenantId(), serial, &unit)
        && unit.status == QLatin1String("in_stock") && unit.item_id == item.id
        && unit.variant_id.trimmed() == variantId.trimmed();
    // Written only on success: after a refusal the caller's string is as it was.
    if (inStock)
        *stored = unit.serial_number;
    if (!inStock) {
        // A throwaway line, built only so that cartLineDisplayName gives the item the same name as
        // in the cart, variant included.
        PosCartItem named;
        named.item = item;
        for (const ProductVariant& v : item.variants)
            if (v.id == variantId)
                named.variant_name = v.name;
        UiKit::showToast(page, QStringLiteral("Serial Not In Stock"),
                         QStringLiteral("IMEI / Serial %1 is not an in-stock unit of %2.")
                             .arg(serial, cartLineDisplayName(named)),
                         true);
    }
    return inStock;
}

} // namespace

bool PosPage::checkoutAllowed() const
{
    return !db || core->activePermissions().effectiveLevel(QStringLiteral("pos.checkout")) == AccessLevel::FullAccess;
}

// Converts the item in place, so callers pass a copy and not the catalogue's own entry. On false
// the item is unchanged and the reason is in *why, if the caller asked for one.
bool PosPage::toBaseCurrency(InventoryItem* item, QString* why) const
{
    const QString base = PosMoneyText::baseCurrency(db).toUpper();
    const QString from = item->currency.trimmed().toUpper();
    // A blank currency is taken as the base currency already. Both sides are upper-cased, so "usd"
    // and "USD" need no rate.
    if (from.isEmpty() || from == base)
        return true;
    // The factor is what one unit of the item's currency is worth in the base currency: with 1.5,
    // a price of 10 becomes 15.
    double factor = 0;
    if (!db || !core->findExchangeRate(from, base, &factor)) {
        if (why)
            *why = QStringLiteral("%1 is priced in %2 and no exchange rate from %2 to %3 is stored, so it cannot be "
                                  "sold in %3. Update the exchange rates first.")
                       .arg(item->name, from, base);
        return false;
    }
    // The products are kept unrounded here.
    item->unit_price *= factor;
    item->wholesale_price *= factor;
    item->cost_price *= factor;
    // The variants are converted along with the item, because the variant picker shows their
    // prices under the item's currency.
    for (ProductVariant& v : item->variants) {
        v.unit_price *= factor;
        v.wholesale_price *= factor;
        v.cost_price *= factor;
    }
    // The currency has to change with the prices: if the old code stayed, another call would
    // multiply them a second time.
    item->currency = PosMoneyText::baseCurrency(db);
    return true;
}

// Tries the catalogue codes first, then serial numbers, then scale labels. True means the code was
// recognised and dealt with, even if nothing reached the cart; false means it was blank, refused
// during checkout or unknown.
bool PosPage::handleScannedCode(const QString& raw)
{
    ensureBuilt();
    const QString code = raw.trimmed();
    if (code.isEmpty() || refuseWhileCheckingOut())
        return false;
    // Runs before the lookup because a hit holds positions in catalogItems, which have to fit the
    // list as it is when they are used.
    catchUpWithTheStore();

    const CatalogSearchIndex::CodeHit hit = catalogIndex->findCode(code);
    if (hit.item >= 0) {
        // A copy: a dialog of the add may let the catalogue reload under it.
        const InventoryItem item = catalogItems.at(hit.item);
        // A scan that lands says so by its line, shown and marked in the cart: a notice would cover
        // the line, or take the place of the last scan's warning before it was read.
        if (hit.variant >= 0) {
            const ProductVariant variant = item.variants.at(hit.variant);
            addProductToCart(item, &variant, QString());
        } else {
            addProductToCart(item, nullptr, QString());
        }
        // The result of the add is left out on purpose: a cancelled or refused add is still a
        // known code, and false here would make takeScannedCode call it unknown.
        return true;
    }

    if (!db)
        return false;
    SerialUnitRecord unit;
    if (core->findSerialUnit(core->currentTenantId(), code, &unit)) {
        if (unit.status != QLatin1String("in_stock")) {
            QString warranty;
            // The warranty note is added only for a sold unit with a warranty date that has not
            // passed. On the last day, 0 days left, it still shows.
            if (unit.status == QLatin1String("sold") && unit.hasWarrantyDate()) {
                const int days = unit.warrantyDaysLeft();
                if (days >= 0)
                    warranty = QStringLiteral(" \u2022 Under Warranty (%1d left)").arg(days);
            }
            const QString receipt =
                unit.sold_doc_number.isEmpty() ? QStringLiteral("a previous receipt") : unit.sold_doc_number;
            UiKit::showToast(this, QStringLiteral("Serial / IMEI Already Sold"),
                             QStringLiteral("%1 (%2) was already sold on %3%4.")
                                 .arg(unit.item_name, unit.serial_number, receipt, warranty),
                             true);
            return true;
        }
        // A unit whose item is not in the catalogue index is not added; the code goes on to the
        // scale label check.
        const int at = catalogIndex->findItem(unit.item_id);
        if (at >= 0) {
            const InventoryItem item = catalogItems.at(at);
            // Stays empty when the unit names no variant or none of the item's variants matches.
            // addProductToCart then asks for one if the item has variants.
            std::optional<ProductVariant> variant;
            if (!unit.variant_id.trimmed().isEmpty())
                for (const ProductVariant& v : item.variants)
                    if (v.id == unit.variant_id) {
                        variant = v;
                        break;
                    }
            // The serial is passed as the store holds it, so addProductToCart does not prompt for
            // it. Its stock status was checked above.
            addProductToCart(item, variant ? &*variant : nullptr, unit.serial_number);
            return true;
        }
    }
    return handleScaleLabel(code);
}

// handleScannedCode also returns false for a blank code and during a checkout. Both are ruled out
// here, so the warning appears only for a code that matched nothing.
void PosPage::takeScannedCode(const QString& code)
{
    if (!handleScannedCode(code) && !code.trimmed().isEmpty() && !checkoutRunning)
        warnUnknownCode(code.trimmed());
}

void PosPage::warnUnknownCode(const QString& code)
{
    UiKit::showToast(this, QStringLiteral("Unknown barcode"), QStringLiteral("No product has the code %1.").arg(code),
                     true);
}

// False means the code is no label for a known item, and the caller may report it as unknown. Once
// it is such a label, every outcome returns true, refusals included, because each has shown its
// own notice.
bool PosPage::handleScaleLabel(const QString& code)
{
    const DecodedScaleBarcode label = VaultCore::decodeScaleBarcode(code);
    const int at = catalogIndex->findScaleItem(label);
    if (at < 0)
        return false;
    // A copy, since the currency conversion below rewrites the prices.
    InventoryItem item = catalogItems.at(at);
    PosCartItem line;
    // This first attempt only tells whether label and item fit together, before any notice about
    // rights or rates. Its line is replaced by the one built after the conversion.
    if (!cartLineFromScaleLabel(label, item, &line))
        return false;
    if (!checkoutAllowed()) {
        refuseViewOnly(this);
        return true;
    }
    QString why;
    // Has to come before the final line is built, because the quantity of a price label depends on
    // the price: an amount of 12 buys 3 at a price of 4, but 1.5 once that price is converted to
    // 8.
    if (!toBaseCurrency(&item, &why)) {
        UiKit::showToast(this, QStringLiteral("No Exchange Rate"), why, true);
        return true;
    }
    // A price label buys what its amount buys at the price in the sale's currency.
    if (!cartLineFromScaleLabel(label, item, &line)) {
        UiKit::showToast(this, QStringLiteral("Scale Label Not Added"),
                         QStringLiteral("The label's amount buys no measurable quantity of %1.").arg(item.name), true);
        return true;
    }
    int changed = -1;
    // The first line that accepts the label is merged with it; a new line is added only when none
    // does.
    for (size_t i = 0; i < cartLines.size(); ++i) {
        if (cartLineTakesScaleLine(cartLines[i], line)) {
            mergeScaleLineInto(cartLines[i], line);
            changed = int(i);
            break;
        }
    }
    if (changed < 0) {
        cartLines.push_back(line);
        changed = int(cartLines.size()) - 1;
    }
    // The table is rebuilt first, so that the changed row exists in the model when it is selected.
    // The draft is saved last, with the new line in it.
    rebuildCartTable();
    showChangedLine(changed);
    persistCartDraftNow();
    return true;
}

// Every check and dialog comes before the cart is touched, so leaving at any step needs no
// undoing. True is returned only when a unit has been added.
bool PosPage::addProductToCart(const InventoryItem& given, const ProductVariant* givenVariant, const QString& givenSerial)
{
    ensureBuilt();
    if (refuseWhileCheckingOut())
        return false;
    // Copies: the dialogs below run the event loop, in which the catalogue may reload.
    InventoryItem item = given;
    std::optional<ProductVariant> variant;
    if (givenVariant)
        variant = *givenVariant;

    // Checked before the dialogs, so a view-only role is not asked for a variant or serial it
    // cannot sell.
    if (!checkoutAllowed()) {
        refuseViewOnly(this);
        return false;
    }
    QString why;
    // Comes before the variant picker, which then shows prices in the currency of the sale.
    if (!toBaseCurrency(&item, &why)) {
        UiKit::showToast(this, QStringLiteral("No Exchange Rate"), why, true);
        return false;
    }
    // The picker opens only when the caller named no variant and the item has some. Cancelling it
    // ends the add.
    if (!variant && !item.variants.isEmpty()) {
        ProductVariant chosen;
        if (!promptVariantPickerDialog(this, db, item, &chosen))
            return false;
        variant = chosen;
    }
    const QString variantId = variant ? variant->id : QString();

    QString serial = givenSerial.trimmed();
    // A serial that came with the call skips the prompt. An item that tracks serials never gets
    // past this line without one.
    if (item.track_serials && serial.isEmpty() && !promptSerialFor(item, variantId, &serial))
        return false;
    // The prompt makes this check on the typed answer; here it also covers a serial that was
    // scanned directly.
    if (!serial.isEmpty() && serialAlreadyInCart(serial))
        return false;

    // Asked last, so the cashier confirms an expired batch only for an addition that has passed
    // everything else.
    if (!expiryAccepted(this, item))
        return false;

    const int changed = putOnCart(cartLines, item, variant ? &*variant : nullptr, serial);
    rebuildCartTable();
    showChangedLine(changed);
    persistCartDraftNow();
    return true;
}

void PosPage::showChangedLine(int row)
{
    // The row is marked at once, while scrolling waits for the timer below. A row outside the
    // model is ignored.
    if (row >= 0 && row < cartModel->rowCount())
        cartTable->setCurrentIndex(cartModel->index(row, 0));
    // The line just added or counted up shows, however few lines the cart has room for: once the
    // card has laid out its new rows.
    QTimer::singleShot(0, cartTable, [this, row] {
        // Checked again because the cart may have lost rows before the timer fires. With the table
        // as the timer's context object, the call is dropped if the table is destroyed first.
        if (row >= 0 && row < cartModel->rowCount())
            cartTable->scrollTo(cartModel->index(row, 0));
    });
}

// Shows the notice itself, so callers just stop on true. Case is ignored: "ab12" counts as present
// when the cart holds "AB12".
bool PosPage::serialAlreadyInCart(const QString& serial)
{
    for (const PosCartItem& line : cartLines) {
        if (line.serial_numbers.contains(serial, Qt::CaseInsensitive)) {
            UiKit::showToast(this, QStringLiteral("Serial Already in Cart"),
                             QStringLiteral("IMEI / Serial ") + serial + QStringLiteral(" is already in the current cart."),
                             true);
            return true;
        }
    }
    return false;
}

// True only with *serial filled with an in-stock unit of this item and variant that is not yet in
// the cart. Cancelling or a blank answer returns false without a notice.
bool PosPage::promptSerialFor(const InventoryItem& item, const QString& variantId, QString* serial)
{
    // Kept in lower case and looked up in lower case, so a serial already in the cart is not
    // offered again in another spelling.
    QSet<QString> inCart;
    for (const PosCartItem& line : cartLines)
        for (const QString& s : line.serial_numbers)
            inCart.insert(s.toLower());
    QStringList available;
    if (db)
        for (const SerialUnitRecord& unit :
             core->getSerialUnits(core->currentTenantId(), item.id, QStringLiteral("in_stock")))
            if (unit.variant_id.trimmed() == variantId.trimmed() && !inCart.contains(unit.serial_number.toLower()))
                available << unit.serial_number;

    // The one dialog over the sale screen that asks for a scan: the serial is scanned into it.
    QInputDialog ask(this);
    ScanGuard::letScansThrough(&ask);
    if (!available.isEmpty()) {
        ask.setWindowTitle(QStringLiteral("Select or Scan Serial / IMEI"));
        ask.setLabelText(QStringLiteral("Choose or scan Serial / IMEI number for %1:").arg(item.name));
        ask.setComboBoxItems(available);
        // Editable, so that a scanner can type into the list. The answer may therefore be a serial
        // that was not offered, which is why it is checked again below.
        ask.setComboBoxEditable(true);
    } else {
        ask.setWindowTitle(QStringLiteral("Scan Serial / IMEI Number"));
        ask.setLabelText(QStringLiteral("Scan or enter Serial / IMEI number for %1:").arg(item.name));
        ask.setInputMode(QInputDialog::TextInput);
    }
    // The event loop runs here and the catalogue may reload, so item must not refer into
    // catalogItems. addProductToCart passes its own copy.
    const bool ok = ask.exec() == QDialog::Accepted;
    const QString answer = ask.textValue().trimmed();
    if (!ok || answer.isEmpty())
        return false;
    // Only a unit the shop holds of this item and variant can be sold.
    if (serialAlreadyInCart(answer))
        return false;
    // The sale records the unit's serial as stored, however its case was typed.
    return serialInStockFor(this, core, answer, item, variantId, serial);
}

namespace {

// The picker's heading: the item's name over what to choose.
QHBoxLayout* variantPickerHeader(const QString& itemName, QDialog& dialog)
{
    // Created without a parent: the dialog's layout takes it over when the caller adds it. The
    // labels belong to the dialog from the start.
    auto* header = new QHBoxLayout;
    header->addWidget(IconFont::makeBadge(0xF5FD, QStringLiteral("#4F46E5"), 40, &dialog));
    auto* titles = new QVBoxLayout;
    auto* name = new QLabel(itemName, &dialog);
    name->setObjectName(QStringLiteral("SectionTitle"));
    auto* caption =
        new QLabel(QStringLiteral("Choose a size, color, pack or variation to add to the current sale:"), &dialog);
    caption->setObjectName(QStringLiteral("Caption"));
    titles->addWidget(name);
    titles->addWidget(caption);
    header->addLayout(titles, 1);
    return header;
}

// A variation's row: its name, code and stock, and its price beside "+ Add", which picks it.
void addVariantPickerRow(QTableWidget* table, int r, const InventoryItem& item, const QString& currency,
                         QDialog& dialog, int& picked)
{
    // The table row doubles as the index into item.variants, and that number is what travels back
    // through picked. Rows must therefore stay in the order of the variants.
    const ProductVariant& v = item.variants.at(r);
    auto* variation = new QTableWidgetItem(v.name);
    QFont bold = variation->font();
    bold.setWeight(QFont::Bold);
    variation->setFont(bold);
    table->setItem(r, 0, variation);
    // The SKU is shown if there is one, else the barcode, else a dash.
    const QString code = !v.sku.isEmpty() ? v.sku : !v.barcode.isEmpty() ? v.barcode : QStringLiteral("\u2014");
    table->setItem(r, 1, new QTableWidgetItem(code));
    // Prints the shortest digits that give the same value, so a stock of 3 reads "3" and 1.5 reads
    // "1.5".
    table->setItem(
        r, 2,
        new QTableWidgetItem(QString::number(v.stock_qty, 'g', QLocale::FloatingPointShortest) + u' ' + item.unit));
    auto* cell = new QWidget(table);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(6, 4, 8, 4);
    row->setSpacing(8);
    // A variant without a price of its own shows the item's: with 0 on the variant and 12.50 on
    // the item, the row reads 12.50.
    auto* price = new QLabel(moneyText(v.unit_price > 0 ? v.unit_price : item.unit_price, {.currency = currency}), cell);
    price->setStyleSheet(QStringLiteral("font-weight: 800; color: #059669;"));
    row->addWidget(price);
    auto* add = new QPushButton(QStringLiteral(" + Add"), cell);
    add->setObjectName(QStringLiteral("PrimaryBtn"));
    add->setFixedHeight(28);
    add->setCursor(Qt::PointingHandCursor);
    row->addWidget(add);
    // picked is a reference to a local of promptVariantPickerDialog, which outlives the dialog's
    // run. It is set before accept(), because the caller reads it as soon as exec() returns.
    QObject::connect(add, &QPushButton::clicked, &dialog, [&dialog, &picked, r] {
        picked = r;
        dialog.accept();
    });
    table->setCellWidget(r, 3, UiKit::polishTableActionCell(cell));
}

// Runs the dialog modally and writes *chosen only when a row was picked. db serves only to find
// the base currency for an item that names none.
bool promptVariantPickerDialog(QWidget* page, VaultDatabase* db, const InventoryItem& item, ProductVariant* chosen)
{
    if (!chosen || item.variants.isEmpty())
        return false;
    QDialog dialog(page);
    dialog.setWindowTitle(QStringLiteral("Select Variation \u2014 ") + item.name);
    dialog.setMinimumSize(600, 360);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);
    layout->addLayout(variantPickerHeader(item.name, dialog));

    const QString currency = item.currency.trimmed().isEmpty() ? PosMoneyText::baseCurrency(db) : item.currency;
    auto* table = new QTableWidget(int(item.variants.size()), 4, &dialog);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Variation"), QStringLiteral("SKU / Barcode"), QStringLiteral("In Stock"), QStringLiteral("Price & Add")});
    UiKit::styleTable(table, 46);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // -1 means no row picked yet. The rows' buttons and the double click below all write to this
    // one variable.
    int picked = -1;
    for (int r = 0; r < item.variants.size(); ++r)
        addVariantPickerRow(table, r, item, currency, dialog, picked);
    // Double-clicking a row's text does the same as its add button.
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, [&dialog, &picked](int r, int) {
        picked = r;
        dialog.accept();
    });
    layout->addWidget(table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Both conditions are needed: acceptance alone does not prove that a row was picked, and at()
    // must not be called with -1.
    if (dialog.exec() != QDialog::Accepted || picked < 0)
        return false;
    *chosen = item.variants.at(picked);
    return true;
}
} // namespace

} // namespace zuvenika
