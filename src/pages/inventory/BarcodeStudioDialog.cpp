/*
 * Turns inventory items into a queue of barcode stickers or shelf tags, previews one of them, and
 * prints the queue or writes it as a PDF. The static labelRows prepares the rows, and the
 * constructor builds the widgets, fills the table and then connects the signals. Table row r,
 * rows[r] and copies[r] describe the same label, and the copy counts live in the spin boxes alone.
 * A change of format, row or count runs update, while printing and exporting read the counts
 * afresh through jobs.
 */
#include "pages/inventory/BarcodeStudioDialog.h"
#include "ui/forms/StockSheetKeys.h"

#include "core/AppConstants.h"
#include "core/BarcodeGenerator.h"
#include "core/MoneyText.h"
#include "ui/FileQuestion.h"
#include "services/printing/BarcodeLabelSheet.h"
#include "services/printing/WrittenFileOpener.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The format list stores layout numbers as item data; update compares the chosen one with this
// number to decide whether the preview is drawn as a shelf tag.
constexpr int kShelfTagFormat = int(BarcodeLabelLayout::A4ShelfTags3x6);

QPushButton* studioButton(const QString& text, const char* role, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(role));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// Rows keep the order of the input, with an item's variants in their stored order; nothing is
// sorted here.
QList<InventoryItem> BarcodeStudioDialog::labelRows(const QList<InventoryItem>& activeItems)
{
    QList<InventoryItem> out;
    for (const InventoryItem& item : activeItems) {
        if (item.variants.isEmpty()) {
            out << item;
        } else {
            for (const ProductVariant& v : item.variants) {
                // The copy keeps the item's id, so an item's variant rows share it and buildTable
                // can match them by that one id. For an item Shirt with a variant Red that has no
                // SKU of its own, the row is named Shirt (Red) and carries the SKU of Shirt.
                InventoryItem row = item;
                row.name = item.name + QStringLiteral(" (") + v.name + u')';
                row.sku = v.sku.isEmpty() ? item.sku : v.sku;
                row.barcode = v.barcode.isEmpty() ? item.barcode : v.barcode;
                // A variant price of 0 or less counts as not set: with an item price of 500, a
                // variant at 0 is labelled 500 and one at 450 is labelled 450.
                row.unit_price = v.unit_price > 0 ? v.unit_price : item.unit_price;
                out << row;
            }
        }
    }
    // Bars need a code: a row with none is labelled under a new one, for this queue only.
    for (InventoryItem& row : out)
        if (row.barcode.trimmed().isEmpty() && row.sku.trimmed().isEmpty())
            row.barcode = BarcodeGenerator::generateEan13(QString());
    return out;
}

// The order matters. update uses the format list, the preview and the total, so they exist before
// it can be called, and the scan lines need the spin boxes that buildTable puts into copies. The
// signals of the list and the table are connected after both are filled, so one explicit update at
// the end draws the first preview.
BarcodeStudioDialog::BarcodeStudioDialog(const QList<InventoryItem>& rows, const QString& givenItemId,
                                         const QString& businessName, QWidget* toastHost, QWidget* parent)
    : QDialog(parent)
    , rows(rows)
    , businessName(businessName)
    , toastHost(toastHost)
{
    setWindowTitle(QStringLiteral("Barcode Sticker & Supermarket Shelf Price-Tag Studio"));
    setMinimumSize(880, 560);
    // Opens wide enough for the product names, the whole format name and the copies column beside
    // the preview, where the screen has the room.
    resize(ScreenFit::within(this, QSize(1100, 620)).expandedTo(minimumSize()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addLayout(buildFormatRow());
    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    table = new QTableWidget(0, 4, this);
    middle->addWidget(table, 3);
    middle->addWidget(buildPreviewPanel(), 2);
    layout->addLayout(middle, 1);
    layout->addLayout(buildButtons());

    buildTable(givenItemId);
    // A scan picks its label's row (and so the preview) and the copies box; Enter prints nothing.
    QList<StockSheetKeys::Line> lines;
    // The parameter hides the member of the same name in this body, hence this->rows.
    for (int r = 0; r < int(this->rows.size()); ++r) {
        const InventoryItem& row = this->rows[r];
        lines.append({{row.sku, row.barcode}, row.name, row.unit, 0, copies[r]});
    }
    new StockSheetKeys(this, table, 3, lines, StockSheetKeys::Scan::Focus);
    connect(formatList, &QComboBox::currentIndexChanged, this, &BarcodeStudioDialog::update);
    connect(table, &QTableWidget::currentCellChanged, this, &BarcodeStudioDialog::update);
    update();
}

QHBoxLayout* BarcodeStudioDialog::buildFormatRow()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Label / Sheet Format:"), this));
    formatList = new QComboBox(this);
    // The number beside each name is cast to BarcodeLabelLayout when printing or exporting, so it
    // has to agree with that enum; the position in the list does not matter.
    formatList->addItem(QStringLiteral("A4 Sticker Sheet \u2014 3 \u00D7 8 (24 labels/page, 70 \u00D7 37 mm)"), 0);
    formatList->addItem(QStringLiteral("A4 Compact Stickers \u2014 4 \u00D7 10 (40 labels/page, 52 \u00D7 30 mm)"), 1);
    formatList->addItem(QStringLiteral("Thermal Roll Sticker \u2014 50 \u00D7 30 mm (Zebra / Xprinter / TSC)"), 2);
    formatList->addItem(QStringLiteral("Supermarket Shelf Price Edge-Tag (with Wholesale Rate)"), 3);
    // The dialog opens narrower than its longest format name: the list shows the chosen one whole.
    formatList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    formatList->setMinimumContentsLength(30);
    top->addWidget(formatList, 1);
    auto* clearAll = studioButton(QStringLiteral("Clear All (0)"), "TableActionBtn", this);
    auto* oneEach = studioButton(QStringLiteral("1 Copy Each"), "TableActionBtn", this);
    top->addWidget(clearAll);
    top->addWidget(oneEach);
    // The studio stores nothing: every button stays usable for a role that may only view.
    for (QPushButton* b : {clearAll, oneEach})
        UiKit::markReadOnlyButton(b);
    // copies is still empty at this point; the buttons work because setAllCopies reads it at the
    // click.
    connect(clearAll, &QPushButton::clicked, this, [this] { setAllCopies(0); });
    connect(oneEach, &QPushButton::clicked, this, [this] { setAllCopies(1); });
    return top;
}

QFrame* BarcodeStudioDialog::buildPreviewPanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    panel->setFixedWidth(310);
    auto* side = new QVBoxLayout(panel);
    side->setContentsMargins(16, 16, 16, 16);
    side->setSpacing(10);
    auto* caption = new QLabel(QStringLiteral("LIVE STICKER PREVIEW"), panel);
    caption->setObjectName(QStringLiteral("Eyebrow"));
    side->addWidget(caption);
    preview = new QLabel(panel);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet(
        QStringLiteral("background: #FFFFFF; border: 1px solid #CBD5E1; border-radius: 10px; padding: 8px;"));
    side->addWidget(preview);
    totalLabel = new QLabel(panel);
    totalLabel->setStyleSheet(QStringLiteral("font-weight: 700; color: #4F46E5;"));
    totalLabel->setWordWrap(true);
    side->addWidget(totalLabel);
    side->addStretch(1);
    return panel;
}

QHBoxLayout* BarcodeStudioDialog::buildButtons()
{
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* print = studioButton(QStringLiteral("  Print Labels"), "", this);
    print->setIcon(IconFont::icon(0xF02F, QColor(QStringLiteral("#0EA5E9")), 13));
    auto* exportButton = studioButton(QStringLiteral("  Export Vector PDF"), "PrimaryBtn", this);
    exportButton->setIcon(IconFont::icon(0xF1C1, Qt::white, 13));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    // As the buttons above: nothing here writes to the store.
    for (QPushButton* b : {print, exportButton, close}) {
        UiKit::markReadOnlyButton(b);
        bottom->addWidget(b);
    }
    connect(print, &QPushButton::clicked, this, &BarcodeStudioDialog::printLabels);
    connect(exportButton, &QPushButton::clicked, this, &BarcodeStudioDialog::exportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return bottom;
}

// Appends one spin box per row to copies, so it is meant for a single call: a second one would
// leave the earlier boxes at the front of the list.
void BarcodeStudioDialog::buildTable(const QString& givenItemId)
{
    table->setHorizontalHeaderLabels({QStringLiteral("Product"), QStringLiteral("Barcode / Code"),
                                      QStringLiteral("Price"), QStringLiteral("Sticker Copies")});
    UiKit::styleTable(table, 42);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table->setRowCount(int(rows.size()));
    int selected = 0;
    for (int r = 0; r < int(rows.size()); ++r) {
        const InventoryItem& row = rows[r];
        const QString currency = row.currency.trimmed().isEmpty() ? AppConstants::defaultCurrency() : row.currency;
        table->setItem(r, 0, new QTableWidgetItem(row.name));
        table->setItem(r, 1, new QTableWidgetItem(BarcodeLabelSheet::labelCode(row)));
        table->setItem(r, 2, new QTableWidgetItem(moneyText(row.unit_price, {.currency = currency})));
        auto* spin = new TypedWholeBox(table);
        // The range comes before the value because a spin box clamps a new value to the range it
        // has at that moment.
        spin->setRange(0, 500);
        const bool given = !givenItemId.isEmpty() && row.id == givenItemId;
        // Without a given item each row starts at 1. With one, its rows start at 4 and the others
        // at 0, so a given item with three variants opens with 12 labels queued.
        spin->setValue(givenItemId.isEmpty() ? 1 : (given ? 4 : 0));
        // Later matches overwrite earlier ones, so of several variant rows the last is selected.
        if (given)
            selected = r;
        // Connected after setValue, so the starting values do not run update on a half-filled
        // table.
        connect(spin, &QSpinBox::valueChanged, this, &BarcodeStudioDialog::update);
        // The table takes ownership of the box; copies holds plain pointers, valid as long as the
        // table keeps its rows.
        table->setCellWidget(r, 3, spin);
        copies << spin;
    }
    if (!rows.isEmpty())
        table->setCurrentCell(selected, 0);
}

// Copies of 0, 4 and 1 give two jobs: row 1 four times and row 2 once.
QList<BarcodeLabelJob> BarcodeStudioDialog::jobs() const
{
    QList<BarcodeLabelJob> out;
    for (int r = 0; r < int(copies.size()); ++r)
        if (copies[r]->value() > 0)
            out << BarcodeLabelJob{rows[r], copies[r]->value()};
    return out;
}

int BarcodeStudioDialog::queuedLabels() const
{
    int total = 0;
    for (const QSpinBox* spin : copies)
        total += spin->value();
    return total;
}

// Each box whose value really changes emits valueChanged and so runs update; a box already at the
// value stays silent. The boxes clamp anything outside 0 to 500.
void BarcodeStudioDialog::setAllCopies(int value)
{
    for (QSpinBox* spin : std::as_const(copies))
        spin->setValue(value);
}

// Hides QWidget::update inside this class: a call here redraws the sticker and recounts the total
// instead of just asking for a repaint. With no rows both labels are left as they are.
void BarcodeStudioDialog::update()
{
    if (rows.isEmpty())
        return;
    // currentRow is -1 while no cell is current; the first row is previewed then.
    int row = table->currentRow();
    if (row < 0 || row >= int(rows.size()))
        row = 0;
    preview->setPixmap(QPixmap::fromImage(BarcodeLabelSheet::renderLabelPreview(
        rows[row], businessName, formatList->currentData().toInt() == kShelfTagFormat, 274, 166)));
    totalLabel->setText(QStringLiteral("Total labels queued: %1 sticker(s)").arg(queuedLabels()));
}

void BarcodeStudioDialog::printLabels()
{
    const QList<BarcodeLabelJob> queue = jobs();
    if (queue.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Copies Selected"), QStringLiteral("Set at least 1 sticker copy to print."),
                         true);
        return;
    }
    BarcodeLabelSheet::printLabelsDialog(this, queue, businessName,
                                         BarcodeLabelLayout(formatList->currentData().toInt()));
}

// Emptiness is checked before the file question, so no name is asked for a file without labels. An
// empty path ends the export silently.
void BarcodeStudioDialog::exportPdf()
{
    const QList<BarcodeLabelJob> queue = jobs();
    if (queue.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Copies Selected"),
                         QStringLiteral("Set at least 1 sticker copy to export."), true);
        return;
    }
    const QString path = FileQuestion::save(this, QStringLiteral("Export Barcode Stickers PDF"),
                                            QStringLiteral("ZuvenikaRovez_Barcode_Labels.pdf"),
                                            QStringLiteral("PDF Documents (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!BarcodeLabelSheet::exportLabelsPdf(path, queue, businessName,
                                            BarcodeLabelLayout(formatList->currentData().toInt()))) {
        // A failure is announced on this dialog, which stays open with its counts, so the export
        // can be repeated.
        UiKit::showToast(this, QStringLiteral("File not saved"), path, true);
        return;
    }
    UiKit::showToast(toastHost, QStringLiteral("Barcode Sheet Exported"), path);
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
