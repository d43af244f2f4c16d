// The item editor's picture, category list and recipe.
#include "pages/inventory/ItemEditorDialog.h"
#include "store/items/InventoryItem.h"

#include "store/VaultDatabase.h"
#include "store/items/Category.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/FileQuestion.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Made without a parent; the table takes ownership when rebuildComponentTable sets it as a cell
// widget.
QPushButton* trashButton()
{
    auto* b = new QPushButton;
    b->setObjectName(QStringLiteral("TableActionBtn"));
    b->setFixedSize(26, 26);
    b->setIcon(IconFont::icon(0xF2ED, QColor(QStringLiteral("#EF4444")), 10));
    return b;
}

// A whole image from the file, or a null one; a file cut short or not an image at all gives none.
QImage readWholeImage(const QString& path)
{
    QImageReader reader(path);
    // Goes by the file's bytes and not by its ending, so a JPG that was named .png still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // UnknownError is also what the reader reports when no error has occurred, so any other value
    // means the read went wrong, even if an image came back.
    if (image.isNull() || reader.error() != QImageReader::UnknownError)
        return QImage();
    return image;
}

} // namespace

// Sets pictureButton and removeButton, which refreshImagePreview draws on and enables, so it must
// run before the first preview.
void ItemEditorDialog::buildPictureColumn(QVBoxLayout* column)
{
    pictureButton = new QPushButton;
    pictureButton->setFixedSize(164, 164);
    pictureButton->setFlat(true);
    pictureButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 0px; }"));
    // Equals the logical side of the preview canvas, 312 pixels at a ratio of 2, so the icon is
    // shown without being scaled up.
    pictureButton->setIconSize(QSize(156, 156));
    pictureButton->setToolTip(QStringLiteral("Click to choose a product photo (PNG, JPG, WebP)"));
    connect(pictureButton, &QPushButton::clicked, this, &ItemEditorDialog::pickProductImageFile);
    column->addWidget(pictureButton, 0, Qt::AlignHCenter);

    auto* upload = new QPushButton(QStringLiteral("  Upload Image..."));
    upload->setIcon(IconFont::icon(0xF030, QColor(QStringLiteral("#4F46E5")), 13));
    connect(upload, &QPushButton::clicked, this, &ItemEditorDialog::pickProductImageFile);
    column->addWidget(upload);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* paste = new QPushButton(QStringLiteral(" Paste"));
    paste->setObjectName(QStringLiteral("TableActionBtn"));
    paste->setIcon(IconFont::icon(0xF0EA, QColor(QStringLiteral("#0EA5E9")), 11));
    paste->setToolTip(QStringLiteral("Paste copied image from clipboard"));
    connect(paste, &QPushButton::clicked, this, &ItemEditorDialog::pasteProductImage);
    removeButton = new QPushButton(QStringLiteral(" Remove"));
    removeButton->setObjectName(QStringLiteral("TableActionBtn"));
    removeButton->setIcon(IconFont::icon(0xF2ED, QColor(QStringLiteral("#EF4444")), 11));
    connect(removeButton, &QPushButton::clicked, this, &ItemEditorDialog::removePicture);
    row->addWidget(paste);
    row->addWidget(removeButton);
    column->addLayout(row);

    auto* caption = new QLabel(QStringLiteral("Shown in Products & Point of Sale"));
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    column->addWidget(caption);
    column->addStretch();
}

// Redraws the whole preview from the picture text. Each change of picture has to be followed by
// this call, or the button keeps showing the old image and Remove keeps its old state.
void ItemEditorDialog::refreshImagePreview()
{
    const bool dark = Theme::isDark();
    QImage canvas(312, 312, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // Set before the painter starts, so everything below is drawn in logical units on a 156 by 156
    // area, with twice the pixels for sharp display. The frame of 152 leaves 2 free on each side
    // for its outline.
    canvas.setDevicePixelRatio(2);
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, 152, 152), 14, 14);
    // Text that does not decode to an image is shown like no picture at all: the placeholder is
    // drawn.
    const QImage image = picture.isEmpty() ? QImage() : UiKit::decodeProductImage(picture);
    if (image.isNull()) {
        p.fillPath(frame, QColor(dark ? "#0F172A" : "#F8FAFC"));
        QPen dashed(QColor(dark ? "#475569" : "#94A3B8"), 1.5, Qt::DashLine);
        p.strokePath(frame, dashed);
        p.drawPixmap(63, 38, IconFont::pixmap(0xF03E, QColor(QStringLiteral("#4F46E5")), 30, 2));
        QFont bold = p.font();
        bold.setBold(true);
        bold.setPixelSize(12);
        p.setFont(bold);
        p.setPen(Theme::textPrimary());
        p.drawText(QRectF(8, 78, 140, 20), Qt::AlignCenter, QStringLiteral("Product Image"));
        QFont small = p.font();
        small.setBold(false);
        small.setPixelSize(10);
        p.setFont(small);
        p.setPen(Theme::textMuted());
        p.drawText(QRectF(8, 98, 140, 34), Qt::AlignCenter, QStringLiteral("Click to browse\nor Paste photo"));
    } else {
        p.fillPath(frame, QColor(dark ? "#0F172A" : "#FFFFFF"));
        // Scaled to at most 288 pixels, which is 144 logical units in a frame of 152. A photo of
        // 600 by 300 becomes 288 by 144 pixels and is shown as 144 by 72.
        QImage scaled = image.scaled(288, 288, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Without the same ratio as the canvas the image would be drawn at twice the intended size
        // and run out of the frame.
        scaled.setDevicePixelRatio(2);
        const QSizeF shown = QSizeF(scaled.size()) / 2.0;
        p.save();
        // Keeps the image inside the rounded corners. The clip is lifted again before the outline
        // is drawn, since half of the outline's width lies outside the path and would be cut off.
        p.setClipPath(frame);
        // Centres the image in the frame: for 144 by 72 the corner is at 2 + 8 / 2 = 6 across and
        // 2 + 80 / 2 = 42 down.
        p.drawImage(QPointF(2 + (152 - shown.width()) / 2, 2 + (152 - shown.height()) / 2), scaled);
        p.restore();
        p.strokePath(frame, QPen(QColor(dark ? "#3B82F6" : "#94A3B8"), 1.2));
    }
    // The painter is finished before the canvas is turned into the button's pixmap.
    p.end();
    pictureButton->setIcon(QIcon(QPixmap::fromImage(canvas)));
    removeButton->setEnabled(!image.isNull());
}

// The common end of loading and pasting. The image is kept as encoded text, and the preview
// decodes that text again, so the user sees what will be saved and not the source image. Nothing
// reaches the store until save.
void ItemEditorDialog::adoptPicture(const QImage& image)
{
    picture = UiKit::encodeProductImage(image);
    refreshImagePreview();
}

// On a file that cannot be read whole, the user is told, false is returned and the picture held so
// far stays.
bool ItemEditorDialog::loadPictureFile(const QString& path)
{
    const QImage image = readWholeImage(path);
    if (image.isNull()) {
        UiKit::showToast(this, QStringLiteral("Could not load image"),
                         QStringLiteral("Please choose a valid PNG, JPG, or WebP file."), true);
        return false;
    }
    adoptPicture(image);
    return true;
}

void ItemEditorDialog::pickProductImageFile()
{
    const QString path = FileQuestion::open(this, QStringLiteral("Select Product Image"),
                                            QStringLiteral("Product Images (*.png *.jpg *.jpeg *.webp *.bmp)"));
    // An empty path means no file was chosen, and the picture is left as it is.
    if (!path.isEmpty())
        loadPictureFile(path);
}

// Tries image data first, then copied files, so both a picture copied from a program and a file
// copied in a file manager work. If neither gives an image, the current picture is kept.
void ItemEditorDialog::pasteProductImage()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QImage image;
    // The clipboard may hand out no data object at all, so the pointer is tested before each use.
    if (data && data->hasImage())
        image = qvariant_cast<QImage>(data->imageData());
    // Only files on this machine are read: an address of the web is never fetched.
    if (image.isNull() && data && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (!url.isLocalFile())
                continue;
            image = readWholeImage(url.toLocalFile());
            // The first file that reads as a whole image is taken; unreadable ones before it are
            // passed over without a message.
            if (!image.isNull())
                break;
        }
    }
    if (image.isNull()) {
        UiKit::showToast(this, QStringLiteral("Clipboard has no image"),
                         QStringLiteral("Copy any product photo first, or click Upload Image to pick a file."), true);
        return;
    }
    adoptPicture(image);
}

// Leaves an empty text, which recordFrom then stores as the item's picture.
void ItemEditorDialog::removePicture()
{
    picture.clear();
    refreshImagePreview();
}

// Rebuilds the list from the store and selects by id, so it serves both at opening and after the
// category manager has run.
void ItemEditorDialog::fillCategoryCombo(const QString& selectId)
{
    categoryCombo->clear();
    // Has to stay the first row, with an empty id: the fallback below selects row 0 for it.
    categoryCombo->addItem(QStringLiteral("General (Uncategorized)"), QString());
    const QList<Category> all = db->getCategories(tenant);
    for (const Category& c : all) {
        // A top category is shown by its bare name, a subcategory with an indented arrow and its
        // full path. The id goes in as item data, so two entries with the same text stay distinct.
        const QString text = c.parent_id.trimmed().isEmpty()
            ? c.name
            : QStringLiteral("   \u21B3 ") + VaultDatabase::formatCategoryPath(c, all);
        categoryCombo->addItem(text, c.id);
    }
    // findData gives -1 for an id that is no longer listed, and so does an empty selectId here;
    // both end on row 0. A category found in row 3 selects row 3.
    const int at = selectId.isEmpty() ? -1 : categoryCombo->findData(selectId);
    categoryCombo->setCurrentIndex(at > 0 ? at : 0);
}

void ItemEditorDialog::manageCategoriesFromEditor()
{
    // Read before the manager runs, because fillCategoryCombo clears the combo and the choice with
    // it.
    const QString chosen = categoryCombo->currentData().toString();
    // Calling an empty std::function throws, so a dialog opened without a manager just reloads the
    // list.
    if (manageCategories)
        manageCategories();
    fillCategoryCombo(chosen);
    if (chosen.isEmpty() && categoryCombo->count() > 1)
        categoryCombo->setCurrentIndex(categoryCombo->count() - 1);
}

// Makes the recipe controls empty. The constructor fills the combo and the table afterwards, once
// the whole form exists.
QWidget* ItemEditorDialog::buildRecipePanel()
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(14, 10, 14, 10);
    outer->setSpacing(8);
    auto* row = new QHBoxLayout;
    componentCombo = new QComboBox;
    componentQty = new TypedNumberBox;
    // The minimum of 0.01 keeps a component with no quantity out of the recipe.
    componentQty->setRange(0.01, 100000);
    componentQty->setDecimals(2);
    componentQty->setValue(1);
    componentQty->setPrefix(QStringLiteral("Qty: "));
    auto* add = new QPushButton(QStringLiteral("  Add Component"));
    add->setObjectName(QStringLiteral("PrimaryBtn"));
    add->setIcon(IconFont::icon(0xF067, Qt::white, 11));
    connect(add, &QPushButton::clicked, this, &ItemEditorDialog::addRecipeComponent);
    row->addWidget(componentCombo, 1);
    row->addWidget(componentQty);
    row->addWidget(add);
    outer->addLayout(row);
    // Starts with no rows; rebuildComponentTable sets the count from components.
    componentTable = new QTableWidget(0, 3);
    componentTable->setHorizontalHeaderLabels(
        {QStringLiteral("Component / Ingredient Item"), QStringLiteral("Qty Deducted per Unit Sold"), QString()});
    UiKit::styleTable(componentTable, 36);
    componentTable->setMinimumHeight(120);
    componentTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    componentTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    componentTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    componentTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    outer->addWidget(componentTable);
    return panel;
}

// Runs once, from the constructor, so the stock figures in the texts are those at opening. With no
// other items the combo stays empty, which addRecipeComponent checks.
void ItemEditorDialog::fillComponentCombo()
{
    componentCombo->clear();
    for (const InventoryItem& i : db->getInventoryItems(tenant, true)) {
        if (editing && i.id == original.id)
            continue; // an item is never its own ingredient
        // addRecipeComponent cuts the name out of this text at the two spaces and the bracket, so
        // that part of the format must be changed in both places.
        componentCombo->addItem(
            QStringLiteral("%1  (%2 %3 in stock)").arg(i.name, QuantityText::general(i.stock_qty), i.unit), i.id);
    }
}

// Keeps table rows and components in step, one row for each entry in the same order. It has to
// follow each change to components.
void ItemEditorDialog::rebuildComponentTable()
{
    componentTable->setRowCount(int(components.size()));
    for (int i = 0; i < components.size(); ++i) {
        componentTable->setItem(i, 0, new QTableWidgetItem(components.at(i).component_name));
        componentTable->setItem(i, 1, new QTableWidgetItem(QString::number(components.at(i).qty_per_unit, 'f', 2)));
        QPushButton* remove = trashButton();
        // The button remembers its row number, not the component. After row 0 of three is removed,
        // the old row 1 is row 0 but its button would still say 1; building the buttons anew keeps
        // the numbers right.
        connect(remove, &QPushButton::clicked, this, [this, i] { deleteRecipeComponent(i); });
        componentTable->setCellWidget(i, 2, remove);
    }
}

// Changes components and the table only; the recipe is stored with the item by save, and
// cancelling the dialog drops it.
void ItemEditorDialog::addRecipeComponent()
{
    if (componentCombo->currentIndex() < 0)
        return;
    const QString id = componentCombo->currentData().toString();
    const QString text = componentCombo->currentText();
    // The combo's data holds just the id, so the name is taken back from the text: the part before
    // the stock note.
    const QString name = text.left(text.indexOf(QStringLiteral("  ("))).trimmed();
    const double qty = componentQty->value();
    bool merged = false;
    // Adding an item that is already in the recipe raises its quantity and makes no second row:
    // 1.5 and then 2 gives one row of 3.5. The match is by id, so two items with the same name
    // keep separate rows.
    for (BomComponent& c : components) {
        if (c.component_item_id == id) {
            c.qty_per_unit += qty;
            merged = true;
            break;
        }
    }
    if (!merged) {
        BomComponent c;
        c.component_item_id = id;
        c.component_name = name;
        c.qty_per_unit = qty;
        c.unit_cost = 0;
        components.append(c);
    }
    rebuildComponentTable();
}

void ItemEditorDialog::deleteRecipeComponent(int row)
{
    // A row outside the list removes nothing, and the table is then simply drawn again.
    if (row >= 0 && row < components.size())
        components.removeAt(row);
    rebuildComponentTable();
}

} // namespace zuvenika
