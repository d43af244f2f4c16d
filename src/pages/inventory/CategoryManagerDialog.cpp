/*
 * Lists a tenant's product categories with their product counts and, for a user who may edit,
 * adds, changes and deletes them through one form row above the table. The form serves both adding
 * and editing: an empty editingId means the next save creates a category, a filled one means it
 * overwrites that category. After a change, reload reads the categories and items again and
 * rebuilds the parent list and the table from them. The parent list is refilled with its signals
 * blocked, so the methods that reload also take care of the add button's text.
 */
#include "pages/inventory/CategoryManagerDialog.h"

#include "store/items/InventoryItem.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"
#include "ui/forms/ChoiceRoom.h"
#include "ui/forms/LineEditRoom.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Stands in for a category stored without a colour; it equals the first palette entry.
const QString kDefaultColour = QStringLiteral("#4F46E5");
const QString kAddCategory = QStringLiteral("  + Add Category");
const QString kAddSubcategory = QStringLiteral("  + Add Subcategory");

QIcon squareIcon(const QString& colour)
{
    QPixmap p(14, 14);
    p.fill(QColor(colour));
    return QIcon(p);
}

// The pixmap is filled with transparency first because a new QPixmap has undefined content. The
// 10-pixel circle starts at 1,1 in a 12-pixel square, which leaves a pixel on each side for the
// smoothed edge.
QIcon dotIcon(const QString& colour)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour.isEmpty() ? kDefaultColour : colour));
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(p);
}

QPushButton* rowButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("TableActionBtn"));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The button has no text, so the tooltip is what tells the user its action.
QPushButton* glyphButton(char32_t glyph, const char* colour, const QString& tip, QWidget* parent)
{
    QPushButton* b = rowButton(QString(), parent);
    b->setFixedSize(28, 28);
    b->setIcon(IconFont::icon(glyph, QColor(QString::fromLatin1(colour)), 11));
    b->setToolTip(tip);
    return b;
}

} // namespace

// The tenant is read once here and used for every later read and write. A null database is
// accepted: the table then stays empty, and saving and deleting return at once.
CategoryManagerDialog::CategoryManagerDialog(VaultDatabase* db_, bool canEdit_, QWidget* parent)
    : QDialog(parent)
    , db(db_)
    , tenant(db_ ? db_->currentTenantId() : QString())
    , canEdit(canEdit_)
{
    setWindowTitle(QStringLiteral("Product Categories & Subcategories Manager"));
    setMinimumSize(780, 520);
    // Room for the whole form row at once, the name's hint and the parent's choice whole; the
    // minimum stays for small screens.
    resize(1120, 600);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 20);
    root->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->addWidget(IconFont::makeBadge(0xF5FD, QStringLiteral("#6366F1"), 42, this), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Product Categories & Subcategories"), this);
    title->setObjectName(QStringLiteral("SectionTitle"));
    auto* caption = new QLabel(QStringLiteral("Create top-level Main Categories (e.g. Electronics, Clothing, Groceries) "
                                              "and nested Subcategories (e.g. Smartphones, Men's Shoes, Dairy)."),
                               this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(caption);
    header->addLayout(titles, 1);
    root->addLayout(header);

    // Without the right to edit, the form's widgets are never created, which is why fillParentList
    // tests parentList first. buildForm and buildTable both append to the root layout, so the
    // order of these calls is the order on screen.
    if (canEdit)
        buildForm();
    buildTable();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* done = new QPushButton(QStringLiteral("  Done"), this);
    done->setObjectName(QStringLiteral("PrimaryBtn"));
    done->setMinimumHeight(34);
    done->setCursor(Qt::PointingHandCursor);
    UiKit::markReadOnlyButton(done);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(done);
    root->addLayout(bottom);
    reload();
    // Wider where the form's row needs it (the name's hint, the parent chosen), within its screen.
    ensurePolished();
    // The screen's limit is applied last and wins: a size hint 1300 wide first widens the 1120 to
    // 1300, and a screen with 1280 available brings it back to 1280. Without a screen the current
    // size is the limit.
    const QSize room = screen() ? screen()->availableGeometry().size() : size();
    resize(size().expandedTo(minimumSizeHint()).boundedTo(room));
}

// The second value of each pair is what gets stored as a category's colour. The form later looks a
// stored colour up by this exact text, so changing a value here means categories saved with the
// old one no longer match an entry.
QList<std::pair<QString, QString>> CategoryManagerDialog::palette()
{
    return {{QStringLiteral("Indigo"), QStringLiteral("#4F46E5")}, {QStringLiteral("Emerald"), QStringLiteral("#10B981")},
            {QStringLiteral("Sky"), QStringLiteral("#0EA5E9")},    {QStringLiteral("Amber"), QStringLiteral("#F59E0B")},
            {QStringLiteral("Rose"), QStringLiteral("#E11D48")},   {QStringLiteral("Violet"), QStringLiteral("#8B5CF6")},
            {QStringLiteral("Teal"), QStringLiteral("#0D9488")},   {QStringLiteral("Slate"), QStringLiteral("#475569")}};
}

void CategoryManagerDialog::buildForm()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(8);
    nameEdit = new QLineEdit(panel);
    nameEdit->setPlaceholderText(QStringLiteral("Category or Subcategory name (e.g. Men's Footwear)..."));
    nameEdit->setMinimumWidth(210);
    LineEditRoom::holdHintWhole(nameEdit);
    parentList = new QComboBox(panel);
    parentList->setMinimumWidth(195);
    ChoiceRoom::holdChoiceWhole(parentList);
    colourList = new QComboBox(panel);
    for (const auto& [text, value] : palette())
        colourList->addItem(squareIcon(value), text, value);
    addButton = new QPushButton(kAddCategory, panel);
    addButton->setObjectName(QStringLiteral("PrimaryBtn"));
    addButton->setMinimumHeight(34);
    addButton->setCursor(Qt::PointingHandCursor);
    cancelButton = new QPushButton(QStringLiteral("Cancel Edit"), panel);
    cancelButton->setObjectName(QStringLiteral("TableActionBtn"));
    cancelButton->setMinimumHeight(34);
    cancelButton->hide();
    row->addWidget(nameEdit, 1);
    row->addWidget(parentList);
    row->addWidget(colourList);
    row->addWidget(addButton);
    row->addWidget(cancelButton);
    // The cast relies on the constructor having installed a QVBoxLayout as the dialog's layout
    // before this call.
    static_cast<QVBoxLayout*>(layout())->addWidget(panel);
    connect(addButton, &QPushButton::clicked, this, &CategoryManagerDialog::saveCategory);
    connect(nameEdit, &QLineEdit::returnPressed, this, &CategoryManagerDialog::saveCategory);
    connect(cancelButton, &QPushButton::clicked, this, &CategoryManagerDialog::cancelEdit);
    connect(parentList, &QComboBox::currentIndexChanged, this, &CategoryManagerDialog::onParentChanged);
}

void CategoryManagerDialog::buildTable()
{
    table = new QTableWidget(0, 4, this);
    table->setObjectName(QStringLiteral("CategoryTable"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Category / Subcategory"), QStringLiteral("Hierarchy Type"), QStringLiteral("Products"),
         QStringLiteral("Actions")});
    UiKit::styleTable(table, 46);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* h = table->horizontalHeader();
    // This sets the mode of every column, so the stretch for column 0 has to follow it.
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    static_cast<QVBoxLayout*>(layout())->addWidget(table, 1);
}

// shown has to be refreshed first, because the parent list and the rows are both built from it.
void CategoryManagerDialog::reload()
{
    if (!db || !db->isOpen())
        return;
    shown = db->getCategories(tenant);
    const QList<InventoryItem> items = db->getInventoryItems(tenant, true);
    fillParentList();
    table->setRowCount(int(shown.size()));
    for (int row = 0; row < shown.size(); ++row) {
        int products = 0;
        // Every row tests every item, so the work grows with both: 40 categories and 2000 items
        // make 80000 calls. The whole category list is passed along for the match.
        for (const InventoryItem& it : items)
            products += VaultDatabase::categoryMatchesFilter(it.category_id, shown.at(row).id, shown) ? 1 : 0;
        fillRow(row, shown.at(row), shown, products);
    }
}

// Offers top-level categories as parents and leaves out the one being edited, so it cannot become
// its own parent.
void CategoryManagerDialog::fillParentList()
{
    if (!parentList)
        return;
    // The choice is remembered by id, since positions shift when categories come or go.
    const QString chosen = parentList->currentData().toString();
    // Clearing and refilling would otherwise run onParentChanged for passing states of the list.
    parentList->blockSignals(true);
    parentList->clear();
    parentList->addItem(QStringLiteral("Top-Level (Main Category)"), QString());
    for (const Category& c : std::as_const(shown))
        if (c.parent_id.trimmed().isEmpty() && c.id != editingId)
            parentList->addItem(QStringLiteral("Subcategory of: ") + c.name, c.id);
    // For 0 or -1 nothing needs doing: the first entry became current when it was added to the
    // empty list.
    if (const int at = parentList->findData(chosen); at > 0)
        parentList->setCurrentIndex(at);
    parentList->blockSignals(false);
}

void CategoryManagerDialog::fillRow(int row, const Category& c, const QList<Category>& all, int products)
{
    const bool main = c.parent_id.trimmed().isEmpty();
    auto* name = new QTableWidgetItem(dotIcon(c.color), (main ? QStringLiteral("  ") : QStringLiteral("      \u21B3  "))
                                                            + c.name);
    QFont f = name->font();
    f.setWeight(main ? QFont::Bold : QFont::Medium);
    name->setFont(f);
    table->setItem(row, 0, name);

    // A parent id that matches no listed category ends in the last branch, so the lookup's end
    // iterator is never dereferenced.
    const auto parent = std::find_if(all.cbegin(), all.cend(), [&](const Category& p) { return p.id == c.parent_id; });
    auto* type = new QTableWidgetItem(main                  ? QStringLiteral("Main Category")
                                          : parent != all.cend() ? QStringLiteral("Subcategory of ") + parent->name
                                                                 : QStringLiteral("Main Category"));
    type->setForeground(QColor(Theme::readableAccent(main ? QStringLiteral("#0F172A") : QStringLiteral("#6366F1"))));
    table->setItem(row, 1, type);
    table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("%1 item%2").arg(products).arg(products == 1 ? "" : "s")));
    table->setCellWidget(row, 3, makeActions(c, main));
}

// The lambdas capture the category by value. The reference passed in points into shown, which
// reload replaces, while startEdit still reads the name, parent and colour after its reload.
QWidget* CategoryManagerDialog::makeActions(const Category& c, bool main)
{
    auto* cell = new QWidget(table);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(6, 4, 8, 4);
    row->setSpacing(5);
    if (canEdit) {
        // Subcategories get no button for adding below them, in line with the parent list, which
        // offers top-level categories only.
        if (main) {
            QPushButton* sub = rowButton(QStringLiteral(" + Subcategory"), cell);
            sub->setFixedHeight(28);
            connect(sub, &QPushButton::clicked, this, [this, c] { startSubcategory(c); });
            row->addWidget(sub);
        }
        QPushButton* edit = glyphButton(0xF044, "#4F46E5", QStringLiteral("Rename or move category"), cell);
        connect(edit, &QPushButton::clicked, this, [this, c] { startEdit(c); });
        QPushButton* remove = glyphButton(0xF2ED, "#EF4444", QStringLiteral("Delete category"), cell);
        connect(remove, &QPushButton::clicked, this, [this, c] { deleteCategory(c); });
        row->addWidget(edit);
        row->addWidget(remove);
    }
    row->addStretch();
    return UiKit::polishTableActionCell(cell);
}

void CategoryManagerDialog::setAddText()
{
    addButton->setText(parentList->currentData().toString().isEmpty() ? kAddCategory : kAddSubcategory);
}

// Reached from the add button and from Enter in the name field. A name of blanks only is not
// saved; the focus goes back to the field.
void CategoryManagerDialog::saveCategory()
{
    if (!canEdit || !db)
        return;
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        nameEdit->setFocus();
        return;
    }
    Category c;
    // Keeping the id of the edited category makes the upsert replace it; a new id makes it an
    // insert.
    c.id = editingId.isEmpty() ? VaultDatabase::newUuid() : editingId;
    c.tenant_id = tenant;
    c.name = name;
    c.color = colourList->currentData().toString();
    c.parent_id = parentList->currentData().toString();
    if (!db->upsertCategory(c, true)) {
        // The form keeps what was typed, so nothing is lost and it can be tried again.
        showNotSaved();
        return;
    }
    // Cleared before reload, so the category just edited is offered as a parent again.
    editingId.clear();
    nameEdit->clear();
    cancelButton->hide();
    reload();
    // Needed because reload changes the parent list silently and the button may still read Update.
    // The chosen parent survives the reload, so several subcategories can be added under it in a
    // row.
    setAddText();
}

// Ends a running edit first and then refills the parent list. If the category being edited is the
// very one whose button was clicked, it was missing from the list and could not be found without
// the refill.
void CategoryManagerDialog::startSubcategory(const Category& parent)
{
    editingId.clear();
    cancelButton->hide();
    fillParentList();
    if (const int at = parentList->findData(parent.id); at >= 0)
        parentList->setCurrentIndex(at);
    // The parent's colour is only a starting choice; one that is not in the palette leaves the
    // list as it was.
    if (const int at = colourList->findData(parent.color); at >= 0)
        colourList->setCurrentIndex(at);
    // Set directly, because setCurrentIndex emits nothing when the parent was already chosen, and
    // the text could still be that of an edit.
    addButton->setText(kAddSubcategory);
    nameEdit->clear();
    nameEdit->setFocus();
}

// editingId is set before reload so that the parent list leaves this category out, and before the
// parent is chosen so that onParentChanged does not touch the button.
void CategoryManagerDialog::startEdit(const Category& c)
{
    editingId = c.id;
    reload();
    nameEdit->setText(c.name);
    // findData gives -1 for a parent that is not in the list; qMax turns that into 0, the
    // top-level entry.
    parentList->setCurrentIndex(qMax(0, parentList->findData(c.parent_id)));
    if (const int at = colourList->findData(c.color); at >= 0)
        colourList->setCurrentIndex(at);
    addButton->setText(QStringLiteral("  Update"));
    cancelButton->show();
    nameEdit->setFocus();
}

// Clearing editingId first lets the final reload put the category back among the possible parents.
void CategoryManagerDialog::cancelEdit()
{
    editingId.clear();
    nameEdit->clear();
    parentList->setCurrentIndex(0);
    addButton->setText(kAddCategory);
    cancelButton->hide();
    reload();
}

void CategoryManagerDialog::onParentChanged()
{
    // During an edit the button keeps its Update text, whichever parent is picked.
    if (editingId.isEmpty())
        setAddText();
}

void CategoryManagerDialog::deleteCategory(const Category& c)
{
    if (!canEdit || !db)
        return;
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Delete Category?"),
                    QStringLiteral("Remove \"%1\"? Products in this category will remain safe in General.").arg(c.name),
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("DeleteCategoryQuestion"));
    // Any other way of closing the question, Escape included, deletes nothing.
    if (ask.exec() != QMessageBox::Yes)
        return;
    // A failed delete is reported but does not return: the refresh below then shows what is really
    // stored.
    if (!db->deleteCategory(tenant, c.id, true))
        showNotSaved();
    // If the form still held the deleted id, the next save would upsert it and bring the category
    // back. cancelEdit reloads by itself, so the other branch has to do it explicitly.
    if (editingId == c.id)
        cancelEdit();
    else
        reload();
}

void CategoryManagerDialog::showNotSaved()
{
    UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The change could not be stored."), true);
}

} // namespace zuvenika
