// The catalogue card, the widget makers both cards share, the three function keys and the store's
// signals (the sale card is built in PosPageSaleCard.cpp).
#include "pages/pos/PosPage.h"

#include "pages/pos/CatalogTableModel.h"
#include "pages/pos/PosCellDelegate.h"
#include "pages/pos/PosLayoutKit.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/forms/ScanGuard.h"
#include "ui/tables/TableViewStack.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

// Callers must pass glyph 0 for a button without an icon; colour and glyphSize are then ignored.
// The button is returned unconnected and in no layout, but its parent already owns it, so callers
// place and wire it without deleting it.
QPushButton* posLayoutButton(const QString& text, const QString& objectName, char32_t glyph, const QString& colour,
                             int glyphSize, QWidget* parent, const QString& toolTip)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    if (glyph != 0) {
        b->setIcon(IconFont::icon(glyph, QColor(colour), glyphSize));
        b->setIconSize(QSize(glyphSize, glyphSize));
    }
    b->setCursor(Qt::PointingHandCursor);
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    return b;
}

// An empty objectName or style skips its setter, so the label keeps what it inherits from its
// parents. Pass an empty style wherever the surrounding style sheet should decide the look.
QLabel* posLayoutLabel(const QString& text, QWidget* parent, const QString& objectName, const QString& style)
{
    auto* l = new QLabel(text, parent);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// Call this after the table has its model: the last line sets the mode of column 0, and a header
// has no section 0 until a model with at least one column is attached.
void posLayoutStyleTable(QTableView* table, int rowHeight, int iconSize, int minSection)
{
    UiKit::styleTable(table, rowHeight);
    table->setIconSize(QSize(iconSize, iconSize));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* v = table->verticalHeader();
    // Fixed rows keep rowHeight whatever a cell holds, so neither long text nor the user can
    // change a row's height.
    v->setSectionResizeMode(QHeaderView::Fixed);
    v->setDefaultSectionSize(rowHeight);
    QHeaderView* h = table->horizontalHeader();
    // A floor for columns sized to their contents: with the catalogue's 56, a column that needs
    // only 40 pixels still gets 56.
    h->setMinimumSectionSize(minSection);
    // Precision 0 measures only the visible rows when sizing to contents, so a long catalogue
    // isn't walked in full at each resize.
    h->setResizeContentsPrecision(0);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for the whole header, which would otherwise set column 0 back to its
    // contents. Stretching it fills the width the other columns leave, which matters because the
    // horizontal scroll bar is off.
    h->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Builds the card from the top down: header, search row, then the table with its empty state.
// Signals are connected last, when the widgets and the model they concern exist.
void PosPage::buildCatalogCard()
{
    catalogCard = new QFrame(this);
    catalogCard->setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(catalogCard);
    catalogLayout = layout;
    layout->setContentsMargins(10, 12, 10, 12); // narrow sides: the product names need the width
    layout->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(IconFont::makeBadge(0xF02A, QStringLiteral("#4F46E5"), 42, catalogCard));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(posLayoutLabel(QStringLiteral("Products"), catalogCard, QStringLiteral("PageTitle")));
    QLabel* subtitle = posLayoutLabel(
        QStringLiteral("Scan any 1D barcode or 2D QR code (USB/Bluetooth/Wireless), search, or click Add"), catalogCard,
        QStringLiteral("Muted"));
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    auto* search = new QHBoxLayout;
    search->setSpacing(10);
    searchEdit = new QLineEdit(catalogCard);
    searchEdit->setPlaceholderText(QStringLiteral("Scan or search"));
    searchEdit->setToolTip(QStringLiteral("Scan barcode / QR or search product name"));
    searchEdit->setMinimumHeight(40);
    searchEdit->setClearButtonEnabled(true);
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#6366F1")));
    search->addWidget(searchEdit, 1);
    categoryCombo = new QComboBox(catalogCard);
    categoryCombo->setMinimumWidth(185);
    categoryCombo->setMinimumHeight(40);
    search->addWidget(categoryCombo);
    layout->addLayout(search);

    catalogStack = new TableViewStack(catalogCard);
    catalogTable = new QTableView(catalogStack);
    // A view doesn't own its model, so the page does, as parent; the delegate below likewise needs
    // the table as its parent.
    catalogModel = new CatalogTableModel(this);
    catalogTable->setModel(catalogModel);
    // Pictures a little smaller than elsewhere, for the names' room.
    posLayoutStyleTable(catalogTable, kPosCatalogRowHeight, 30, 56);
    // Narrower cell padding than other tables: beside the sale card on a laptop's screen the
    // product names get the room.
    catalogTable->setStyleSheet(QStringLiteral("QTableView::item { padding: 4px 6px; } "
                                               "QHeaderView::section { padding: 10px 8px; }"));
    catalogDelegate = new PosCellDelegate(catalogTable);
    catalogTable->setItemDelegate(catalogDelegate);
    auto* empty = new EmptyStateWidget(
        0xF468, QStringLiteral("#4F46E5"), QStringLiteral("No products found"),
        QStringLiteral("Clear your search filter or add products in Products & Stock to start ringing up sales."),
        QString(), catalogStack);
    catalogStack->setViews(catalogTable, empty);
    // The stretch of 1 gives the stack all the height that the header and search row leave.
    layout->addWidget(catalogStack, 1);

    connect(searchEdit, &QLineEdit::textChanged, this, &PosPage::filterCatalog);
    connect(searchEdit, &QLineEdit::returnPressed, this, &PosPage::onSearchOrBarcodeEntered);
    // This fires for changes made by code too: adding the first item to an empty combo selects it
    // and so filters the catalogue.
    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &PosPage::filterCatalog);
    // The row goes straight to addCatalogRow because the view shows catalogModel without a proxy;
    // a sorting proxy between them would require mapping the index first.
    connect(catalogTable, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        addCatalogRow(index.row());
    });
    connect(catalogDelegate, &PosCellDelegate::buttonClicked, this, [this](const QModelIndex& index, int button) {
        if (button == CatalogTableModel::AddButton)
            addCatalogRow(index.row());
    });
    // The card's state is brought up to date when the model reports its filter finished, not at
    // the keystroke that started it.
    connect(catalogModel, &CatalogTableModel::filterFinished, this, &PosPage::syncCatalogState);
}

// Takes the code from its field, warns if the store refuses it, and redraws the cart either way.
void PosPage::applyVoucherCode()
{
    // Typing " save10 " gives "SAVE10". An empty field removes the applied code without a warning,
    // since the check below is skipped.
    appliedVoucherCode = voucherEdit->text().trimmed().toUpper();
    if (!appliedVoucherCode.isEmpty() && db) {
        double discount = 0;
        // Only the yes or no is used here, to decide on the warning; the discount written back
        // goes no further in this method.
        if (!core->redeemPromoOrGiftVoucher(core->currentTenantId(), appliedVoucherCode, currentCartGrossTotal(),
                                            &discount, nullptr, false))
            UiKit::showToast(this, QStringLiteral("Invalid or Expired Code"),
                             QStringLiteral("Promo / Gift Voucher \"%1\" is not active or cart is empty.")
                                 .arg(appliedVoucherCode),
                             true);
    }
    rebuildCartTable();
}

void PosPage::buildShortcuts()
{
    holdShortcut = new QShortcut(QKeySequence(Qt::Key_F4), this);
    tablesShortcut = new QShortcut(QKeySequence(Qt::Key_F6), this);
    checkoutShortcut = new QShortcut(QKeySequence(Qt::Key_F9), this);
    cartShortcut = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // With window context the keys work wherever the focus is in the page's window, the search
    // field included. Another shortcut on the same key in that window would make it ambiguous, and
    // activated would not be emitted.
    for (QShortcut* s : {holdShortcut, tablesShortcut, checkoutShortcut, cartShortcut})
        s->setContext(Qt::WindowShortcut);
    connect(cartShortcut, &QShortcut::activated, this, &PosPage::focusCart);
    buildCartKeys();
    // F4 has two uses: with lines in the cart it parks the sale, with an empty cart
    // holdCurrentCart opens the recall dialog.
    connect(holdShortcut, &QShortcut::activated, this, &PosPage::holdCurrentCart);
    connect(tablesShortcut, &QShortcut::activated, this, &PosPage::openHospitalityTabsDialog);
    connect(checkoutShortcut, &QShortcut::activated, this, [this] { completeCheckout(false); });
    // A scan wherever the focus is on the screen goes to the cart; in a dialog over it, nowhere.
    new ScanGuard(this, [this](const QString& code) { takeScannedCode(code); }, [this] { focusScannerInput(); });
}

void PosPage::connectStore()
{
    // Created before the check for a store, so the timer exists without one too.
    reloadTimer = new QTimer(this);
    reloadTimer->setSingleShot(true);
    // A single shot at interval 0 runs once control is back in the event loop. Starting it again
    // while it is pending only restarts it, so a burst of starts ends in one reload.
    reloadTimer->setInterval(0);
    connect(reloadTimer, &QTimer::timeout, this, &PosPage::reloadCatalog);
    if (!db)
        return;
    // Changes go through scheduleCatalogReload rather than to reloadCatalog directly, while
    // permission changes are applied at once.
    connect(core, &VaultCore::dataChanged, this, &PosPage::scheduleCatalogReload);
    connect(core, &VaultCore::permissionsChanged, this, &PosPage::applyPermissions);
}

} // namespace zuvenika
