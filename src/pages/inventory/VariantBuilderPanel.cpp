/*
 * Edits a product's variants in a table whose cells are live input boxes. The data exists twice:
 * `working` is the list of variants, and `rows` holds the boxes that show it, in the same order.
 * Adding, deleting and generating follow one path: syncVariantsFromRows copies the boxes into
 * `working`, the list is changed, and rebuildVariantTable makes new boxes from it. Skipping the
 * first step would lose what was typed since the last rebuild. The caller collects the result
 * through namedVariants.
 */
#include "pages/inventory/VariantBuilderPanel.h"

#include "core/BarcodeGenerator.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"
#include "ui/forms/LineEditRoom.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The range's width would leave the variation's name no room; amounts in a row are short.
QDoubleSpinBox* moneySpin(double value, int decimals, int width)
{
    auto* s = new TypedNumberBox;
    s->setRange(0, 1000000000);
    s->setDecimals(decimals);
    s->setValue(value);
    s->setFixedWidth(width);
    return s;
}

} // namespace

// Works on its own copy of the variants, so the caller's list does not change while the user
// edits. The table is filled last, when its columns are set up.
VariantBuilderPanel::VariantBuilderPanel(const QList<ProductVariant>& variants, const ParentFields& parent,
                                         bool stockEditable, QWidget* parentWidget)
    : QFrame(parentWidget)
    , working(variants)
    , parentFields(parent)
    , stockEditable(stockEditable)
{
    setObjectName(QStringLiteral("SubtlePanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->setSpacing(10);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    attr1 = new QLineEdit;
    attr1->setPlaceholderText(QStringLiteral("Attribute 1 (e.g. Size: Small, Medium, Large  or  250g, 500g, 1kg)"));
    attr2 = new QLineEdit;
    attr2->setPlaceholderText(QStringLiteral("Attribute 2 optional (e.g. Color: Black, White)"));
    // Both hints are the boxes' only labels.
    LineEditRoom::holdHintWhole(attr1);
    LineEditRoom::holdHintWhole(attr2);
    auto* generate = new QPushButton(QStringLiteral("  Generate Variations"));
    generate->setObjectName(QStringLiteral("TableActionBtn"));
    generate->setIcon(IconFont::icon(0xE2CA, QColor(QStringLiteral("#6366F1")), 12));
    generate->setToolTip(QStringLiteral("Automatically generate all combinations (e.g. Small / Black, Medium / "
                                        "Black...) with SKUs & barcodes"));
    auto* add = new QPushButton(QStringLiteral("  Add Row"));
    add->setObjectName(QStringLiteral("PrimaryBtn"));
    add->setIcon(IconFont::icon(0xF067, Qt::white, 11));
    top->addWidget(attr1, 1);
    top->addWidget(attr2, 1);
    top->addWidget(generate);
    top->addWidget(add);
    outer->addLayout(top);

    tableWidget = new QTableWidget(0, 6);
    tableWidget->setHorizontalHeaderLabels({QStringLiteral("Variation (Size / Color / Pack)"),
                                            QStringLiteral("Variant SKU"), QStringLiteral("Barcode"),
                                            QStringLiteral("Cost"), QStringLiteral("Selling Price"),
                                            QStringLiteral("Stock & Action")});
    UiKit::styleTable(tableWidget, 54); // rows hold the boxes typed into them, 40 high, inside the cells' padding
    tableWidget->setMinimumHeight(175);
    tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 6; ++c)
        tableWidget->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    outer->addWidget(tableWidget);
    tableWidget->horizontalHeader()->setMinimumSectionSize(60);

    auto* tip = new QLabel(QStringLiteral("Tip: Each variation gets its own SKU, scannable POS barcode, price & "
                                          "stock. Parent stock & starting price sync automatically."));
    tip->setObjectName(QStringLiteral("Caption"));
    tip->setWordWrap(true);
    outer->addWidget(tip);

    connect(generate, &QPushButton::clicked, this, &VariantBuilderPanel::generateVariants);
    connect(add, &QPushButton::clicked, this, &VariantBuilderPanel::addVariantRow);
    rebuildVariantTable();
}

// Drops a leading label up to the first colon, then splits at commas and skips blanks: "Size: S, ,
// L" gives "S" and "L", and "250g, 500g" is taken whole. Repeats are kept here and sorted out by
// generateVariants.
QStringList VariantBuilderPanel::parseAttributeValues(const QString& text)
{
    QString t = text.trimmed();
    const int colon = t.indexOf(u':');
    if (colon >= 0)
        t = t.mid(colon + 1);
    QStringList out;
    for (const QString& part : t.split(u','))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

// Builds a new list from the boxes, in row order, and replaces `working` with it. Afterwards a
// table row number is also an index into `working`, which deleteVariantRow relies on.
void VariantBuilderPanel::syncVariantsFromRows()
{
    // Without boxes there is nothing to read back, and going on would replace `working` with an
    // empty list.
    if (rows.isEmpty())
        return;
    QList<ProductVariant> next;
    for (const VariantRowEditors& r : std::as_const(rows)) {
        ProductVariant v;
        // What the table does not show is carried over from the variant with the same id.
        for (const ProductVariant& old : std::as_const(working)) {
            // The id is the link between a row and its variant, since the name, SKU and barcode
            // can all be edited. The two wholesale values have no column and would be lost without
            // this copy.
            if (old.id == r.id) {
                v.wholesale_price = old.wholesale_price;
                v.wholesale_min_qty = old.wholesale_min_qty;
                break;
            }
        }
        v.id = r.id;
        v.name = r.name->text().trimmed();
        v.sku = r.sku->text().trimmed();
        v.barcode = r.barcode->text().trimmed();
        v.cost_price = r.cost->value();
        v.unit_price = r.price->value();
        v.stock_qty = r.stock->value();
        next.append(v);
    }
    working = next;
}

// Throws away the boxes and makes new ones from `working`. Text not yet synced is lost, so callers
// with boxes on screen sync first.
void VariantBuilderPanel::rebuildVariantTable()
{
    // Replacing a cell widget destroys the old one, so the stored pointers are dropped before any
    // of them can go stale.
    rows.clear();
    tableWidget->setRowCount(int(working.size()));
    for (int i = 0; i < working.size(); ++i) {
        ProductVariant& v = working[i];
        // An id is needed before the boxes exist, because the next sync finds the variant by it.
        // It is written into `working` through the reference, so it stays the same from then on.
        if (v.id.isEmpty())
            v.id = VaultCore::newUuid();
        VariantRowEditors r;
        r.id = v.id;
        r.name = new QLineEdit(v.name);
        r.name->setPlaceholderText(QStringLiteral("e.g. Large / Black"));
        r.name->setMinimumWidth(150);
        r.sku = new QLineEdit(v.sku);
        r.sku->setPlaceholderText(QStringLiteral("SKU-VAR"));
        r.sku->setMinimumWidth(95);
        auto* codeCell = new QWidget;
        auto* codeRow = new QHBoxLayout(codeCell);
        codeRow->setContentsMargins(2, 2, 2, 2);
        codeRow->setSpacing(3);
        r.barcode = new QLineEdit(v.barcode);
        r.barcode->setPlaceholderText(QStringLiteral("Barcode"));
        r.barcode->setMinimumWidth(108);
        auto* autoCode = new QPushButton(QStringLiteral("Auto"));
        autoCode->setObjectName(QStringLiteral("TableActionBtn"));
        autoCode->setFixedHeight(26);
        // The lambda copies this pointer rather than referring to `r`, which is gone after the
        // loop step. The box is also the connection's context, so the connection ends with it.
        QLineEdit* barcodeEdit = r.barcode;
        connect(autoCode, &QPushButton::clicked, barcodeEdit,
                [barcodeEdit] { barcodeEdit->setText(BarcodeGenerator::generateEan13(QString())); });
        codeRow->addWidget(r.barcode, 1);
        codeRow->addWidget(autoCode);
        r.cost = moneySpin(v.cost_price, 2, 104);
        r.price = moneySpin(v.unit_price, 2, 104);
        auto* stockCell = new QWidget;
        auto* stockRow = new QHBoxLayout(stockCell);
        stockRow->setContentsMargins(2, 2, 4, 2);
        stockRow->setSpacing(4);
        r.stock = moneySpin(v.stock_qty, 1, 84);
        // A locked stock box still holds the variant's quantity, so a sync reads the same box
        // whether or not it can be edited.
        r.stock->setEnabled(stockEditable);
        if (!stockEditable)
            r.stock->setToolTip(QStringLiteral("View-only access for your current role"));
        auto* remove = new QPushButton;
        remove->setObjectName(QStringLiteral("TableActionBtn"));
        remove->setFixedSize(26, 26);
        remove->setIcon(IconFont::icon(0xF2ED, QColor(QStringLiteral("#EF4444")), 10));
        remove->setToolTip(QStringLiteral("Remove this variation"));
        // The captured index stays right because each change to the list rebuilds all rows and
        // their buttons: after row 1 is deleted, the former row 2 gets a new button that carries
        // 1.
        connect(remove, &QPushButton::clicked, this, [this, i] { deleteVariantRow(i); });
        stockRow->addWidget(r.stock, 1);
        stockRow->addWidget(remove);
        tableWidget->setCellWidget(i, 0, r.name);
        tableWidget->setCellWidget(i, 1, r.sku);
        tableWidget->setCellWidget(i, 2, codeCell);
        tableWidget->setCellWidget(i, 3, r.cost);
        tableWidget->setCellWidget(i, 4, r.price);
        tableWidget->setCellWidget(i, 5, stockCell);
        rows.append(r);
    }
    // Wide enough for every column beside a readable name; the dialog grows to hold it.
    int width = std::max(170, tableWidget->horizontalHeader()->sectionSizeHint(0)) + 2 * tableWidget->frameWidth() + 4;
    // Each column counts with the larger of its title and its widest cell: a title asking for 70
    // over a cell asking for 140 adds 140. The horizontal scroll bar is off, so a narrower table
    // would cut columns off with no way to reach them.
    for (int c = 1; c < 6; ++c) {
        int column = tableWidget->horizontalHeader()->sectionSizeHint(c);
        for (int r = 0; r < tableWidget->rowCount(); ++r)
            if (QWidget* cell = tableWidget->cellWidget(r, c))
                column = std::max(column, cell->sizeHint().width());
        width += column;
    }
    tableWidget->setMinimumWidth(width);
}

// Takes the prices from the parent product's boxes as they stand at this moment; later edits there
// do not change rows already made. A null box pointer gives 0. The new id lets the next sync match
// the row.
ProductVariant VariantBuilderPanel::blankVariant() const
{
    ProductVariant v;
    v.id = VaultCore::newUuid();
    v.unit_price = parentFields.price ? parentFields.price->value() : 0;
    v.cost_price = parentFields.cost ? parentFields.cost->value() : 0;
    return v;
}

// The sync comes first so that text typed into the other rows survives the rebuild.
void VariantBuilderPanel::addVariantRow()
{
    syncVariantsFromRows();
    ProductVariant v = blankVariant();
    v.barcode = BarcodeGenerator::generateEan13(QString());
    working.append(v);
    rebuildVariantTable();
}

// The sync keeps the edits of the remaining rows and lines up `working` with the table before the
// index is used. An index out of range removes nothing.
void VariantBuilderPanel::deleteVariantRow(int row)
{
    syncVariantsFromRows();
    if (row >= 0 && row < working.size())
        working.removeAt(row);
    rebuildVariantTable();
}

// Offers a first row to fill in. Calling it again, or on a product that already has variants,
// changes nothing.
void VariantBuilderPanel::startIfEmpty()
{
    if (!working.isEmpty() || !rows.isEmpty())
        return;
    ProductVariant v = blankVariant();
    v.barcode = BarcodeGenerator::generateEan13(QString());
    working.append(v);
    rebuildVariantTable();
}

// Prefers the parent's SKU in full, then a short form of its name, then "VAR". The name is cut to
// four characters before its spaces go, so "Red Shirt" becomes "Red " and then "RED".
QString VariantBuilderPanel::skuPrefix() const
{
    const QString sku = parentFields.sku ? parentFields.sku->text().trimmed() : QString();
    if (!sku.isEmpty())
        return sku.toUpper();
    QString name = parentFields.name ? parentFields.name->text().trimmed() : QString();
    if (name.size() > 4)
        name = name.left(4);
    name = name.toUpper().remove(u' ');
    return name.isEmpty() ? QStringLiteral("VAR") : name;
}

// Adds a variant for each combination that has no row yet and leaves existing rows as they are.
// "S, M" with "Black, White" gives "S / Black", "S / White", "M / Black" and "M / White".
void VariantBuilderPanel::generateVariants()
{
    syncVariantsFromRows();
    const QStringList a = parseAttributeValues(attr1->text());
    const QStringList b = parseAttributeValues(attr2->text());
    QStringList combinations;
    if (!a.isEmpty() && !b.isEmpty()) {
        for (const QString& x : a)
            for (const QString& y : b)
                combinations << x + QStringLiteral(" / ") + y;
    } else {
        // With one attribute filled in, its values are the names themselves; with neither, the
        // list is empty and the message below is shown.
        combinations = a.isEmpty() ? b : a;
    }
    if (combinations.isEmpty()) {
        UiKit::showToast(window(), QStringLiteral("Enter Attribute Values"),
                         QStringLiteral("Type values like 'Size: S, M, L' or '250g, 500g, 1kg' before clicking "
                                        "Generate Variations."),
                         true);
        attr1->setFocus();
        return;
    }
    static const QRegularExpression nonCode(QStringLiteral("[^A-Z0-9]+"));
    const QString prefix = skuPrefix();
    for (const QString& c : std::as_const(combinations)) {
        // Names are compared without regard to case, against rows that were typed as well as those
        // added earlier in this loop. Entering "S, s" therefore adds one row, and clicking twice
        // adds nothing new.
        const bool known = std::any_of(working.cbegin(), working.cend(), [&](const ProductVariant& v) {
            return v.name.compare(c, Qt::CaseInsensitive) == 0;
        });
        if (known)
            continue;
        // Upper-casing comes first because the pattern keeps only A to Z and digits. Each run of
        // other characters becomes one dash, so "Small / Black" turns into "SMALL-BLACK".
        QString code = c.toUpper().replace(nonCode, QStringLiteral("-"));
        // A name that ends in a symbol leaves a dash behind: "500g (L)" gives "500G-L-", cut here
        // to "500G-L". One chop is enough, since runs were already merged.
        if (code.endsWith(u'-'))
            code.chop(1);
        // At most ten characters of the code are used: with the prefix "RED", "MEDIUM-BLACK"
        // becomes "RED-MEDIUM-BLA".
        const QString sku = prefix + u'-' + (code.size() > 10 ? code.left(10) : code);
        ProductVariant v = blankVariant();
        v.name = c;
        v.sku = sku;
        v.barcode = BarcodeGenerator::generateEan13(sku);
        working.append(v);
    }
    rebuildVariantTable();
}

// Reads the boxes first, so the result includes the latest typing. Rows without a name are left
// out of the result but stay in the table, where the user can still name them.
QList<ProductVariant> VariantBuilderPanel::namedVariants()
{
    syncVariantsFromRows();
    QList<ProductVariant> out;
    for (const ProductVariant& v : std::as_const(working))
        if (!v.name.trimmed().isEmpty())
            out.append(v);
    return out;
}

} // namespace zuvenika
