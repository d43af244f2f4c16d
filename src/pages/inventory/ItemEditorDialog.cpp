/*
 * Builds the product form from a copy of the item and turns it back into a record for the store.
 * The constructor makes the widgets first and then fills them, because the fill and sizing steps
 * use members that the build steps set. Three versions of the item meet on Save: the copy taken at
 * opening (original), the record as stored now (base), and what the boxes hold. recordFrom lays
 * the boxes over base, and settleStockAgainst then uses original to turn the typed stock into a
 * change against the stored count. A refused check or a failed write returns with the dialog still
 * open, while accept and reject end it.
 */
#include "pages/inventory/ItemEditorDialog.h"

#include "core/AccessLevel.h"
#include "core/AppConstants.h"
#include "core/BarcodeGenerator.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "core/ShopDateText.h"
#include "pages/inventory/VariantBuilderPanel.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/forms/ScanGuard.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

QLabel* makeFieldLabel(const QString& text)
{
    // The label has no parent here; it gets one when the layout it is added to belongs to a
    // widget.
    auto* l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700;"));
    return l;
}

// Sets range and decimals before the value, because a QDoubleSpinBox fits a value to both as it is
// set: under Qt's default maximum of 99.99, a price of 250 would be cut to 99.99. The lower bound
// is 0 for each box made here, so no negative amount can be typed.
QDoubleSpinBox* amountSpin(double max, int decimals, double value)
{
    auto* s = new TypedNumberBox;
    s->setRange(0, max);
    s->setDecimals(decimals);
    s->setValue(value);
    return s;
}

// A labelled editor in one cell of the form's grid.
void addField(QGridLayout* grid, int row, int col, const QString& label, QWidget* editor)
{
    // Label and editor share one grid cell, so two fields stand side by side in a single grid row
    // and the caller moves row on by one for the two of them.
    auto* cell = new QVBoxLayout;
    cell->setSpacing(4);
    cell->addWidget(makeFieldLabel(label));
    cell->addWidget(editor);
    grid->addLayout(cell, row, col);
}

// Puts a field and its small button into one widget, so that addField can treat them as a single
// editor. The left one takes the spare width and the right one keeps its own.
QWidget* pair(QWidget* left, QWidget* right)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(left, 1);
    row->addWidget(right);
    return w;
}

// The tenant's currency for the price labels, the cost question and the saved record. A setting
// that is empty or only spaces counts as not set and gives the application's default.
QString baseCurrency(VaultDatabase* db)
{
    const QString c = db->tenantConfig().base_currency.trimmed();
    return c.isEmpty() ? AppConstants::defaultCurrency() : c;
}

} // namespace

// A null item means a new product: original is then a default InventoryItem and editing is false.
// The item is copied, so the pointer is not needed after construction. picture and components are
// working copies that the user changes, while original must stay as it was shown, since
// settleStockAgainst measures the typed stock against it. The tenant is read once here and used
// for the later reads and for the save.
ItemEditorDialog::ItemEditorDialog(VaultDatabase* db, const InventoryItem* item,
                                   std::function<void()> manageCategories, QWidget* parent)
    : QDialog(parent)
    , db(db)
    , original(item ? *item : InventoryItem())
    , editing(item != nullptr)
    , manageCategories(std::move(manageCategories))
    , tenant(db->currentTenantId())
    , picture(original.image_data)
    , components(original.bom_components)
{
    // Stock of a stored item moves only as audited adjustments, which need their own right.
    stockEditable = !editing
        || db->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) == AccessLevel::FullAccess;
    setWindowTitle(editing ? QStringLiteral("Edit Product — ") + original.name : QStringLiteral("Add Product"));
    setMinimumWidth(680);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 22, 24, 20);
    outer->setSpacing(16);
    // The form scrolls when the screen is lower than it (a laptop, the variant and recipe panels
    // open); the buttons stay in view below it.
    body = new QWidget;
    // The form goes into body, not into the dialog's own layout, so fitInto can ask body how large
    // the whole form wants to be while the scroll area is smaller than that.
    auto* main = new QVBoxLayout(body);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(16);
    scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    // The form lies on the dialog's own ground, not on a panel of the scroll area's.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    outer->addWidget(scroll, 1);
    // Has to come before the calls below: it creates buttonRow, the picture buttons, the category
    // and component combos and the recipe table that they use.
    buildForm(main);
    outer->addLayout(buttonRow);
    refreshImagePreview();
    fillCategoryCombo(original.category_id);
    fillComponentCombo();
    rebuildComponentTable();
    // Comes after the combos and the table are filled, so that their contents count in the size
    // hint.
    fitInto(QSize());
    nameEdit->setFocus();
}

// Builds the grid fields before the option panels, because the variant panel is handed the name,
// code, price and cost boxes and needs them to exist. The wiring comes last, since its handlers
// resize the dialog and fitInto needs buttonRow.
void ItemEditorDialog::buildForm(QVBoxLayout* main)
{
    const QString currency = baseCurrency(db);
    auto* top = new QHBoxLayout;
    top->setSpacing(22);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(8);
    buildPictureColumn(pictureColumn);
    top->addLayout(pictureColumn);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // One counter runs through the four grid parts, so moving a part means moving its call; no row
    // numbers have to change.
    int row = 0;
    buildNameAndCodeFields(grid, row);
    buildPriceFields(grid, row, currency);
    buildStockFields(grid, row);
    buildTaxAndWarrantyFields(grid, row);
    top->addLayout(grid, 1);
    main->addLayout(top);

    buildOptionPanels(main);
    buildButtonRow();
    wireOptionPanels();
}

void ItemEditorDialog::buildNameAndCodeFields(QGridLayout* grid, int& row)
{
    nameEdit = new QLineEdit(original.name);
    nameEdit->setPlaceholderText(QStringLiteral("e.g. Ballpoint Pen (Blue) — Box of 12"));
    // The name is the one field on two grid rows of its own, label above box, both across the two
    // columns.
    grid->addWidget(makeFieldLabel(QStringLiteral("Product Name *")), row++, 0, 1, 2);
    grid->addWidget(nameEdit, row++, 0, 1, 2);

    categoryCombo = new QComboBox;
    auto* addCategory = new QPushButton(QStringLiteral("+"));
    addCategory->setObjectName(QStringLiteral("TableActionBtn"));
    addCategory->setFixedHeight(34);
    addCategory->setToolTip(QStringLiteral("Manage or create Categories & Subcategories"));
    connect(addCategory, &QPushButton::clicked, this, &ItemEditorDialog::manageCategoriesFromEditor);
    addField(grid, row, 0, QStringLiteral("Category / Subcategory"), pair(categoryCombo, addCategory));
    unitCombo = new QComboBox;
    // Editable, so a unit outside the list, such as "roll", can be typed and a stored one is shown
    // as it is. recordFrom reads the text, not the index.
    unitCombo->setEditable(true);
    unitCombo->addItems({"pcs", "box", "kg", "g", "L", "ml", "pack", "dozen"});
    unitCombo->setCurrentText(original.unit);
    addField(grid, row, 1, QStringLiteral("Unit (pcs, box, kg, L)"), unitCombo);
    ++row;

    skuEdit = new QLineEdit(original.sku);
    skuEdit->setPlaceholderText(QStringLiteral("e.g. PEN-001"));
    addField(grid, row, 0, QStringLiteral("Product Code (SKU)"), skuEdit);
    barcodeEdit = new QLineEdit(original.barcode);
    barcodeEdit->setPlaceholderText(QStringLiteral("Scan or type barcode"));
    // A scan fills the box with its code and saves nothing: stock and variants come after it.
    ScanGuard::fillWithScans(barcodeEdit);
    auto* autoCode = new QPushButton(QStringLiteral("Auto"));
    autoCode->setObjectName(QStringLiteral("TableActionBtn"));
    autoCode->setToolTip(QStringLiteral("Auto-generate a valid 13-digit GS1 EAN-13 barcode"));
    connect(autoCode, &QPushButton::clicked, this,
            [this] { barcodeEdit->setText(BarcodeGenerator::generateEan13(QString())); });
    addField(grid, row, 1, QStringLiteral("Barcode / QR"), pair(barcodeEdit, autoCode));
    ++row;
}

void ItemEditorDialog::buildPriceFields(QGridLayout* grid, int& row, const QString& currency)
{
    priceSpin = amountSpin(1000000000, 2, original.unit_price);
    addField(grid, row, 0, QStringLiteral("Retail Selling Price (") + currency + u')', priceSpin);
    costSpin = amountSpin(1000000000, 2, original.cost_price);
    addField(grid, row, 1, QStringLiteral("Buying Cost (") + currency + u')', costSpin);
    ++row;

    // The wholesale price and its minimum quantity are stored side by side as typed; save does not
    // compare them with each other or with the retail price.
    wholesaleSpin = amountSpin(1000000000, 2, original.wholesale_price);
    wholesaleSpin->setToolTip(QStringLiteral("Discounted unit price applied automatically in POS when quantity "
                                             "reaches Wholesale Min Qty (0 = disabled)"));
    addField(grid, row, 0, QStringLiteral("Wholesale / Carton Price (Optional)"), wholesaleSpin);
    // No decimals: the threshold is typed as a whole number although the record takes it from a
    // double.
    wholesaleMinSpin = amountSpin(1000000000, 0, original.wholesale_min_qty);
    wholesaleMinSpin->setToolTip(QStringLiteral("Minimum carton / bulk quantity required to unlock Wholesale Price "
                                                "(e.g. 6 or 12)"));
    addField(grid, row, 1, QStringLiteral("Wholesale Min Qty (e.g. 6, 12)"), wholesaleMinSpin);
    ++row;
}

void ItemEditorDialog::buildStockFields(QGridLayout* grid, int& row)
{
    // The box is not locked here, even without the right to adjust stock. wireOptionPanels does
    // that, because the lock also depends on the variable product toggle.
    stockSpin = amountSpin(1000000000, 2, original.stock_qty);
    if (!stockEditable)
        stockSpin->setToolTip(QStringLiteral("View-only access for your current role"));
    addField(grid, row, 0, editing ? QStringLiteral("Current Stock") : QStringLiteral("Opening Stock"), stockSpin);
    lowStockSpin = amountSpin(1000000000, 2, original.low_stock_threshold);
    addField(grid, row, 1, QStringLiteral("Low Stock Alert Level"), lowStockSpin);
    ++row;

    batchEdit = new QLineEdit(original.batch_number);
    batchEdit->setPlaceholderText(QStringLiteral("Optional Lot / Batch #"));
    addField(grid, row, 0, QStringLiteral("Batch / Lot Number (Optional)"), batchEdit);
    expiryEdit = new QLineEdit(original.expiry_date);
    expiryEdit->setPlaceholderText(QStringLiteral("YYYY-MM-DD (Optional FEFO)"));
    addField(grid, row, 1, QStringLiteral("Expiry Date (YYYY-MM-DD)"), expiryEdit);
    ++row;
}

void ItemEditorDialog::buildTaxAndWarrantyFields(QGridLayout* grid, int& row)
{
    // Tax and warranty each take two grid rows: a label across both columns, then the number box
    // with its toggle beside it.
    grid->addWidget(makeFieldLabel(QStringLiteral("Tax Rate (%)")), row++, 0, 1, 2);
    taxSpin = amountSpin(100, 2, original.tax_rate);
    taxableToggle = new ModernToggle(QStringLiteral("Include Tax / VAT on sales"));
    taxableToggle->setChecked(original.is_taxable);
    grid->addWidget(taxSpin, row, 0);
    grid->addWidget(taxableToggle, row++, 1);

    grid->addWidget(makeFieldLabel(QStringLiteral("Customer Warranty Period")), row++, 0, 1, 2);
    // As in amountSpin, the range comes before the value, or Qt's default maximum of 99 would cut
    // a warranty of 120 months.
    warrantySpin = new TypedWholeBox;
    warrantySpin->setRange(0, 120);
    warrantySpin->setSuffix(QStringLiteral(" months"));
    // A spin box shows this text in place of the number at its minimum, so it stands for 0, and
    // the suffix appears from 1 month up.
    warrantySpin->setSpecialValueText(QStringLiteral("No Warranty (0 months)"));
    warrantySpin->setValue(original.warranty_months);
    warrantySpin->setToolTip(QStringLiteral("Optional warranty period printed automatically on customer receipts & "
                                            "invoices (e.g. 6, 12, 24 months)"));
    serialToggle = new ModernToggle(QStringLiteral("Track Unique Serial / IMEI Numbers"));
    serialToggle->setToolTip(QStringLiteral("Ideal for Phones, Laptops, TVs, Solar Batteries & Electronics — records "
                                            "exact IMEI/Serial sold per unit"));
    serialToggle->setChecked(original.track_serials);
    grid->addWidget(warrantySpin, row, 0);
    grid->addWidget(serialToggle, row++, 1);
}

void ItemEditorDialog::buildOptionPanels(QVBoxLayout* main)
{
    variableToggle = new ModernToggle(
        QStringLiteral("Variable Product — Multiple Variations (e.g. Sizes, Colors, Weights or Pack Sizes)"));
    main->addWidget(variableToggle);
    // The panel gets the same stockEditable as the stock box, so one right governs the item's
    // count and those of its variants.
    variantPanel = new VariantBuilderPanel(original.variants, {nameEdit, skuEdit, priceSpin, costSpin},
                                           stockEditable, this);
    main->addWidget(variantPanel);
    recipeToggle = new ModernToggle(
        QStringLiteral("Composite Bundle / Recipe (BOM) — Auto-deduct component items when sold"));
    main->addWidget(recipeToggle);
    recipePanel = buildRecipePanel();
    main->addWidget(recipePanel);
}

void ItemEditorDialog::buildButtonRow()
{
    auto* buttons = new QHBoxLayout;
    // Kept as a member because the constructor places the row below the scroll area, and fitInto
    // subtracts its height from the room for the form.
    buttonRow = buttons;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("  Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* saveButton = new QPushButton(QStringLiteral("  Save Product"));
    saveButton->setObjectName(QStringLiteral("PrimaryBtn"));
    saveButton->setIcon(IconFont::icon(0xF0C7, Qt::white, 13));
    // Enter in the dialog presses this button, which is why a barcode scan ending in Enter needs
    // the guard set on the barcode box.
    saveButton->setDefault(true);
    connect(saveButton, &QPushButton::clicked, this, &ItemEditorDialog::save);
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
}

// The variant and recipe panels open with what the item holds and follow their toggles.
void ItemEditorDialog::wireOptionPanels()
{
    // The toggles and panels are set before their signals are connected, so opening an item does
    // not run the handlers, which would resize a dialog that is still being built.
    variableToggle->setChecked(!original.variants.isEmpty());
    variantPanel->setVisible(variableToggle->isChecked());
    stockSpin->setEnabled(stockEditable && !variableToggle->isChecked());
    connect(variableToggle, &ModernToggle::toggled, this, &ItemEditorDialog::onVariableProductToggled);
    recipeToggle->setChecked(!original.bom_components.isEmpty());
    recipePanel->setVisible(recipeToggle->isChecked());
    connect(recipeToggle, &ModernToggle::toggled, this, [this](bool on) {
        recipePanel->setVisible(on);
        fitInto(QSize());
    });
}

// Shows or hides the variant rows and locks the single stock box while they are in use. The locked
// box keeps its value, and recordFrom still reads it. Turning the toggle on asks the panel for a
// start if it is empty; turning it off clears nothing here, and recordFrom then saves no variants.
void ItemEditorDialog::onVariableProductToggled(bool on)
{
    variantPanel->setVisible(on);
    stockSpin->setEnabled(stockEditable && !on);
    if (on)
        variantPanel->startIfEmpty();
    fitInto(QSize());
}

// A valid size is remembered in room and holds for later calls, so a toggle that passes QSize(),
// which is invalid, fits the dialog into the same space again. With no size ever given, the
// screen's free area is used, or 1366 by 768 if there is no screen.
void ItemEditorDialog::fitInto(const QSize& available)
{
    if (available.isValid())
        room = available;
    QSize space = room;
    if (!space.isValid())
        space = screen() ? screen()->availableGeometry().size() : QSize(1366, 768);
    // Room for the title bar, the margins and the button row.
    const int chrome = 22 + 20 + 16 + buttonRow->sizeHint().height() + 40;
    const QSize wanted = body->sizeHint();
    // The horizontal bar is switched off, so the area must be wide enough for the form and the
    // vertical bar together, or the right edge of the fields could not be reached.
    scroll->setMinimumWidth(wanted.width() + scroll->verticalScrollBar()->sizeHint().width());
    // The form's full height if it fits, else what the space leaves, but at least 200. With 768 of
    // height and a button row of 34, chrome is 132: a form of 500 is shown whole and one of 900
    // gets 636 and scrolls.
    scroll->setMinimumHeight(std::min(wanted.height(), std::max(space.height() - chrome, 200)));
    // At least as wide as the form: a width of the dialog's own keeps its layout from asking, and
    // fitting a window to its contents stops at two thirds of the screen (the variations panel
    // asks for more on a desktop's screen).
    setMinimumWidth(std::max(680, layout()->minimumSize().width()));
    adjustSize();
}

// Overwrites only what the editor shows and leaves the rest of base alone. The stock figures in
// the result are still the typed ones, for the item and its variants, so it must pass through
// settleStockAgainst before it is stored.
InventoryItem ItemEditorDialog::recordFrom(const InventoryItem& base) const
{
    InventoryItem r = base;
    r.tenant_id = tenant;
    // The first row of the combo carries an empty id, so an uncategorized product is saved with an
    // empty category_id.
    r.category_id = categoryCombo->currentData().toString();
    r.name = nameEdit->text().trimmed();
    r.sku = skuEdit->text().trimmed();
    r.barcode = barcodeEdit->text().trimmed();
    const QString unit = unitCombo->currentText().trimmed();
    // A cleared unit box is saved as "pcs", so the record's unit is not left blank.
    r.unit = unit.isEmpty() ? QStringLiteral("pcs") : unit;
    r.stock_qty = stockSpin->value();
    r.low_stock_threshold = lowStockSpin->value();
    r.unit_price = priceSpin->value();
    r.wholesale_price = wholesaleSpin->value();
    r.wholesale_min_qty = wholesaleMinSpin->value();
    r.cost_price = costSpin->value();
    // Taken from the tenant's settings and not from base, so each save writes the currency that
    // the price labels are based on.
    r.currency = baseCurrency(db);
    r.tax_rate = taxSpin->value();
    r.is_taxable = taxableToggle->isChecked();
    r.batch_number = batchEdit->text().trimmed();
    // Kept as the store reads it; a text that is no date never gets this far (save refuses it).
    const QDate expiry = ShopDateText::read(expiryEdit->text());
    r.expiry_date = expiry.isValid() ? expiry.toString(Qt::ISODate) : expiryEdit->text().trimmed();
    r.image_data = picture;
    // With the toggle off an empty list is saved, even if the panel still has rows.
    r.variants = variableToggle->isChecked() ? variantPanel->namedVariants() : QList<ProductVariant>();
    r.track_serials = serialToggle->isChecked();
    r.warranty_months = warrantySpin->value();
    // Turning the recipe off saves none, but components stays filled in the dialog, so turning it
    // on again before saving brings the recipe back.
    r.bom_components = recipeToggle->isChecked() ? components : QList<BomComponent>();
    return r;
}

// Checks the input, reads the stored record afresh, merges, writes, and closes only after the
// write succeeded. The checks come first so that a refusal touches neither the store nor the
// result flags.
void ItemEditorDialog::save()
{
    // Trimmed as in recordFrom, so a name of spaces counts as missing.
    if (nameEdit->text().trimmed().isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Missing Details"), QStringLiteral("Enter the product name."), true);
        nameEdit->setFocus();
        return;
    }
    // An expiry the batch tile and the first-expiry pick could never read is refused, not kept.
    const QString expiry = expiryEdit->text().trimmed();
    // An empty date is fine, since the field is optional; only text that cannot be read stops the
    // save.
    if (!expiry.isEmpty() && !ShopDateText::read(expiry).isValid()) {
        UiKit::showToast(this, QStringLiteral("Expiry Date Not Read"),
                         QStringLiteral("\"%1\" is not a date: type it as %2. Nothing was saved.")
                             .arg(expiry, ShopDateText::forms()),
                         true);
        expiryEdit->setFocus();
        return;
    }
    // A buying cost above the selling price loses money on every sale: asked, the cost kept in focus.
    if (costSpin->value() > priceSpin->value() + 0.005) {
        const QString currency = baseCurrency(db);
        const auto amount = [&](double value) { return moneyText(value, {.currency = currency}); };
        // Cancel is the default button, so a stray Enter does not save at a loss.
        const bool keep = QMessageBox::question(
                              this, QStringLiteral("Cost Above Price"),
                              QStringLiteral("The buying cost %1 is above the selling price %2: each one sold loses "
                                             "%3. Save it anyway?")
                                  .arg(amount(costSpin->value()), amount(priceSpin->value()),
                                       amount(costSpin->value() - priceSpin->value())),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Yes;
        if (!keep) {
            costSpin->setFocus();
            return;
        }
    }
    // Has to run before recordFrom, which takes the variants from the panel.
    variantPanel->syncVariantsFromRows();
    // The stored record is the base: fields the editor does not show keep their stored values.
    InventoryItem base;
    if (editing) {
        // Gone, or removed from the catalogue since the list was drawn.
        if (!db->findInventoryItem(tenant, original.id, &base) || (original.is_active && !base.is_active)) {
            changed = true;
            reject();
            return;
        }
    } else {
        // A new product gets its id here, at the save, and not when the dialog opens.
        base.id = VaultDatabase::newUuid();
    }
    InventoryItem record = recordFrom(base);
    // Must run once per record: a second pass would add the typed change again. A retry after a
    // failed write is fine, because recordFrom builds a new record from the boxes.
    settleStockAgainst(base, record);
    QString error;
    bool created = false;
    // The store also gets stockEditable and reports through created whether the item was new. On
    // failure the dialog stays open, and added and saved keep their earlier values.
    if (!db->saveEditedInventoryItem(record, &created, &error, stockEditable)) {
        showNotSaved(error);
        return;
    }
    added = created;
    saved = record.name;
    accept();
}

// Replaces the typed quantities in record with the ones to store. stored is the record as read
// just now, while original holds what the user saw when typing.
void ItemEditorDialog::settleStockAgainst(const InventoryItem& stored, InventoryItem& record) const
{
    // What the user typed is a change from what the editor showed; sales and adjustments made
    // meanwhile stay in the stored count. Without the right the stock stays as stored.
    const auto find = [](const QList<ProductVariant>& list, const QString& id) -> const ProductVariant* {
        for (const ProductVariant& v : list)
            if (v.id == id)
                return &v;
        // Null tells the loop below that the variant is not in that list, for example one added in
        // this dialog.
        return nullptr;
    };
    // Shown 10, typed 15, and 3 sold meanwhile so that 7 are stored: 7 + 15 - 10 = 12. Typing 2
    // instead would give -1, which is raised to 0. For a new product stored and original are both
    // defaults and cancel out, leaving the typed opening stock.
    record.stock_qty = stockEditable ? std::max(stored.stock_qty + record.stock_qty - original.stock_qty, 0.0)
                                     : stored.stock_qty;
    // Variants are matched by id, so renaming one keeps its count. Shown 4, stored 3 and typed 6
    // gives 5. With the right to change stock, a variant missing from either list keeps the typed
    // quantity; without it, a variant unknown to the store starts at 0.
    for (ProductVariant& v : record.variants) {
        const ProductVariant* now = find(stored.variants, v.id);
        const ProductVariant* shown = find(original.variants, v.id);
        if (!stockEditable)
            v.stock_qty = now ? now->stock_qty : 0.0;
        else if (now && shown)
            v.stock_qty = std::max(now->stock_qty + v.stock_qty - shown->stock_qty, 0.0);
    }
}

// The store's own message is shown when it gives one, and a general sentence when the error text
// is empty, so the toast is not blank.
void ItemEditorDialog::showNotSaved(const QString& error)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     error.isEmpty() ? QStringLiteral("The change could not be stored.") : error, true);
}

} // namespace zuvenika
