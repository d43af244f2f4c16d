// The tables desk: every service space with its running tab; the cart sent onto a space, tickets
// for the kitchen and bar, bills merged, split onto the checkout or loaded whole (Bill Out). The
// checkout clears a tab loaded by Bill Out inside the sale's own transaction.
#include "pages/pos/PosPage.h"
#include "store/items/InventoryItem.h"
#include "pages/pos/desks/PosDeskFrame.h"

#include "store/counter/HospitalityTab.h"
#include "store/sales/CartLine.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace zuvenika {

namespace {

// Either sign is enough: a space with lines counts as occupied whatever its status says, and a
// space marked "occupied" counts even with no lines, then with a running value of 0.
bool occupied(const HospitalityTab& tab) { return !tab.items.isEmpty() || tab.status == QLatin1String("occupied"); }

// The tab's total with tax, worked out from its lines on each call: 2 units at 500.00 with 16% tax
// add 2 * 500 * 1.16 = 1,160.00. An empty tab gives 0.
double runningValue(const HospitalityTab& tab)
{
    double sum = 0;
    for (const HospitalityTabItem& i : tab.items)
        sum += i.qty * i.unit_price * (1 + i.tax_rate / 100);
    return sum;
}

// Counts lines, not units: one line of 5 sodas not yet on a ticket adds 1.
int unprinted(const HospitalityTab& tab)
{
    int n = 0;
    for (const HospitalityTabItem& i : tab.items)
        n += i.kot_printed ? 0 : 1;
    return n;
}

// Drinks go to the bar when the station is left to the desk; a plain substring test of the name.
QString autoStation(const QString& itemName)
{
    // The name is lowercased before the test, so entries have to be lowercase to match, and the
    // array size has to grow with the list. "Iced Coffee" contains "coffee" and goes to the bar,
    // while "Pilau" matches nothing and goes to the kitchen.
    static const std::array<const char*, 15> drinks{"soda", "juice", "water", "beer",  "wine",
                                                    "whisky", "gin", "vodka", "cocktail", "drink",
                                                    "tea",  "coffee", "milkshake", "cider", "tusker"};
    const QString name = itemName.toLower();
    for (const char* d : drinks)
        if (name.contains(QLatin1String(d)))
            return QStringLiteral("bar");
    return QStringLiteral("kitchen");
}

// One button of a row's action cell.
QPushButton* rowButton(QWidget* cell, const QString& text, const char* role, char32_t glyph, const char* colour,
                       const QString& tip)
{
    auto* b = new QPushButton(text, cell);
    b->setObjectName(QLatin1String(role));
    b->setFixedHeight(30);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(tip);
    // A glyph of 0 means no icon, and the colour is then not used.
    if (glyph)
        b->setIcon(IconFont::icon(glyph, QColor(QLatin1String(colour)), 12));
    // The cell must already have its layout; addTablesRowActions installs it before making the
    // first button.
    cell->layout()->addWidget(b);
    return b;
}

// Builds a captioned counter and returns just its value label, which refreshTablesDesk rewrites;
// the "0" is a placeholder until then.
QLabel* kpiTile(QHBoxLayout* row, QWidget* parent, const QString& caption, const QString& colour)
{
    auto* tile = new QFrame(parent);
    tile->setObjectName(QStringLiteral("SubtlePanel"));
    auto* box = new QVBoxLayout(tile);
    box->setContentsMargins(14, 10, 14, 10);
    box->setSpacing(2);
    auto* cap = new QLabel(caption, tile);
    cap->setObjectName(QStringLiteral("Eyebrow"));
    auto* value = new QLabel(QStringLiteral("0"), tile);
    value->setStyleSheet(
        QStringLiteral("font-size: 18px; font-weight: 800; color: %1; background: transparent;").arg(colour));
    box->addWidget(cap);
    box->addWidget(value);
    row->addWidget(tile, 1);
    return value;
}

} // namespace

// A tab line as a cart line: the stock item when it still exists, else one made from the line
// without stock tracking; the price and tax are the tab's, never a wholesale price.
PosCartItem PosPage::cartLineFromTab(const HospitalityTabItem& tabItem, double qty,
                                     const QMap<QString, InventoryItem>& stock)
{
    // Shared by Bill Out, which passes the whole line quantity, and Split, which passes the part
    // being paid now. That is why the quantity is a parameter and not read from the tab line.
    PosCartItem line;
    const auto found = stock.constFind(tabItem.item_id);
    if (found != stock.constEnd()) {
        // A copy, so the overrides below change this cart line and leave the stock map as it was
        // for the next tab line with the same item.
        line.item = *found;
    } else {
        line.item.id = tabItem.item_id;
        line.item.name = tabItem.name;
        line.item.unit = tabItem.unit;
        // There is no stock record behind this id any more, so there is no quantity to check or
        // reduce.
        line.item.track_inventory = false;
    }
    // The tab keeps the price agreed when the order was sent, discount included; the catalogue
    // price may have moved since and must not replace it.
    line.item.unit_price = tabItem.unit_price;
    line.item.wholesale_min_qty = 0;
    line.item.tax_rate = tabItem.tax_rate;
    // sendCartToTab stores an untaxed item with rate 0, and this turns that back into the flag: 0
    // gives not taxable, 16 gives taxable.
    line.item.is_taxable = tabItem.tax_rate > 0.001;
    line.qty = qty;
    return line;
}

// Undoes a Split whose lines are still in the cart by handing them to putLinesBackOnTab. With no
// split pending it does nothing, so callers need not check first.
void PosPage::returnSplitLines()
{
    if (splitTabId.isEmpty())
        return;
    // The lines are copied and the members cleared before the write, so a second call finds
    // nothing pending and cannot put the same lines on the tab twice.
    const QString tabId = splitTabId;
    const QList<HospitalityTabItem> lines = splitTakenLines;
    splitTabId.clear();
    splitTakenLines.clear();
    putLinesBackOnTab(tabId, lines);
}

void PosPage::putLinesBackOnTab(const QString& tabId, const QList<HospitalityTabItem>& lines)
{
    if (!db || tabId.isEmpty() || lines.isEmpty())
        return;
    // The tab is read again from the store, because orders may have been added to it since the
    // split. The loop variable is a copy on purpose, as it is edited and then saved.
    for (HospitalityTab tab : db->getHospitalityTabs(db->currentTenantId()))
        if (tab.id == tabId) {
            // Returned lines are appended, not joined to what stayed: a line of 5 split as 2 and 3
            // comes back as two lines, with the same total.
            tab.items += lines;
            // Splitting off everything left the space "available", so its status has to be set
            // again along with its lines.
            tab.status = QStringLiteral("occupied");
            if (db->upsertHospitalityTab(db->currentTenantId(), tab))
                updateHospitalityBadge();
            else
                UiKit::showToast(this, QStringLiteral("Not saved"),
                                 QStringLiteral("The split lines could not be put back on %1.").arg(tab.space_name), true);
            return;
        }
}

// The tables desk's controls, for the steps that build, fill and act on it.
struct PosTablesDesk
{
    // The panel, refresh and row handlers all share this struct by reference. Its pointers stay
    // null until the header, cart panel and grid steps have run; the widgets themselves belong to
    // the dialog.
    PosDeskFrame& desk;
    QLabel* occupiedTile = nullptr;
    QLabel* valueTile = nullptr;
    QLabel* unprintedTile = nullptr;
    QFrame* cartPanel = nullptr;
    QLineEdit* guestEdit = nullptr;
    QLineEdit* waiterEdit = nullptr;
    QComboBox* stationCombo = nullptr;
    QLineEdit* notesEdit = nullptr;
    QComboBox* filterCombo = nullptr;
    QLineEdit* searchEdit = nullptr;
    QTableWidget* grid = nullptr;
    QPushButton* addButton = nullptr;
    // Makes the width adjustment happen once, so a later refresh does not undo a size the user has
    // chosen.
    bool fitted = false;
};

namespace {

// The title row with the add button, then the three counters.
void tablesDeskHeader(PosTablesDesk& v)
{
    // The add button is only created here; openHospitalityTabsDialog connects it, since adding a
    // space needs the page and its store.
    QDialog& dialog = v.desk.dialog();
    QVBoxLayout* layout = v.desk.layout();
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(0xF2E7, QStringLiteral("#8B5CF6"), 44, &dialog));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("Tables, Hotel Rooms & Bar Tabs (KOT / BOT)"), &dialog);
    title->setObjectName(QStringLiteral("SectionTitle"));
    auto* caption = new QLabel(QStringLiteral("Assign orders to Tables, VIP Lounges, Bar Counters or Hotel Rooms · "
                                              "Print Kitchen/Bar slips · Merge or Split bills at checkout."),
                               &dialog);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(caption);
    header->addLayout(titles, 1);
    v.addButton = new QPushButton(QStringLiteral(" + Add Table / Room"), &dialog);
    v.addButton->setObjectName(QStringLiteral("TableActionBtn"));
    v.addButton->setIcon(IconFont::icon(0xF067, QColor(QStringLiteral("#8B5CF6")), 12));
    v.addButton->setMinimumHeight(36);
    v.addButton->setCursor(Qt::PointingHandCursor);
    header->addWidget(v.addButton);
    layout->addLayout(header);

    auto* kpis = new QHBoxLayout;
    kpis->setSpacing(12);
    // The three labels are kept because their figures change with each refresh, while the captions
    // stay fixed.
    v.occupiedTile = kpiTile(kpis, &dialog, QStringLiteral("OCCUPIED TABLES / ROOMS"), QStringLiteral("#8B5CF6"));
    v.valueTile = kpiTile(kpis, &dialog, QStringLiteral("RUNNING OPEN TABS VALUE"), QStringLiteral("#059669"));
    v.unprintedTile = kpiTile(kpis, &dialog, QStringLiteral("UNPRINTED KOT / BOT ITEMS"), QStringLiteral("#D97706"));
    layout->addLayout(kpis);
}

// The filter and search row, the grid of spaces and the Close row.
void tablesDeskGrid(PosTablesDesk& v)
{
    QDialog& dialog = v.desk.dialog();
    QVBoxLayout* layout = v.desk.layout();
    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    v.filterCombo = new QComboBox(&dialog);
    // The item data, not the visible text, drives shownTabs. "all" and "occupied" are handled as
    // special cases there; the other values are compared directly with a tab's space_type, so they
    // must match those addTableSpace writes.
    v.filterCombo->addItem(QStringLiteral("All Spaces (Tables, Rooms & Bar)"), QStringLiteral("all"));
    v.filterCombo->addItem(QStringLiteral("Occupied / Open Bills Only"), QStringLiteral("occupied"));
    v.filterCombo->addItem(QStringLiteral("Restaurant Tables & VIP Lounges"), QStringLiteral("table"));
    v.filterCombo->addItem(QStringLiteral("Hotel Rooms"), QStringLiteral("room"));
    v.filterCombo->addItem(QStringLiteral("Bar Counters"), QStringLiteral("bar"));
    v.searchEdit = new QLineEdit(&dialog);
    v.searchEdit->setPlaceholderText(QStringLiteral("Search Table, Room, Guest or Waiter..."));
    IconFont::attachLeadingIcon(v.searchEdit, 0xF002, QColor(QStringLiteral("#64748B")));
    filterRow->addWidget(v.filterCombo);
    filterRow->addWidget(v.searchEdit, 1);
    layout->addLayout(filterRow);

    // Column positions are fixed by number elsewhere: tablesRowCells fills 0 to 3,
    // addTablesRowActions fills 4, and fitTablesDeskToGrid leaves out column 1. Moving a column
    // means changing all of them.
    auto* grid = new QTableWidget(0, 5, &dialog);
    v.grid = grid;
    grid->setObjectName(QStringLiteral("HospitalitySpaceGrid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Space"), QStringLiteral("Status · Guest / Server"),
                                     QStringLiteral("Order & KOT Status"), QStringLiteral("Running Bill"),
                                     QStringLiteral("Actions")});
    UiKit::styleTable(grid, 52);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no horizontal bar, anything wider than the dialog would be out of reach, which is why
    // the window is fitted to the columns after the first fill.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The status text is the one that can give way (elided, whole in its tooltip); every other
    // column keeps its contents' width, so the row buttons stay in view.
    for (int c = 0; c < 5; ++c)
        grid->horizontalHeader()->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    grid->setTextElideMode(Qt::ElideRight);
    // Text has to stay on one line for the eliding above to take effect; wrapped text would need
    // taller rows.
    grid->setWordWrap(false);
    layout->addWidget(grid, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
    close->setMinimumHeight(34);
    UiKit::markReadOnlyButton(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

// Opened on its own, the desk starts wide enough for the grid's columns (the status text at
// a readable width), as far as the screen allows.
void fitTablesDeskToGrid(PosTablesDesk& v)
{
    // Leaves the size alone when UiKit reports an armed module host, and after the first
    // successful run.
    if (v.fitted || UiKit::isModuleHostArmed())
        return;
    v.fitted = true;
    QDialog& dialog = v.desk.dialog();
    QTableWidget* grid = v.grid;
    // Begins with 320 pixels for the status column, which stretches and so has no natural width to
    // measure, plus the scroll bar and both frame edges.
    int needed = 320 + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    // The cast is needed because QTableView declares sizeHintForColumn protected while the base
    // class has it public; the call still reaches the table's own version. The header's hint is
    // compared too, so a column with short contents keeps its title readable.
    for (int c : {0, 2, 3, 4})
        needed += std::max(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c),
                           grid->horizontalHeader()->sectionSizeHint(c));
    const QMargins m = v.desk.layout()->contentsMargins();
    needed += m.left() + m.right();
    // The dialog may not be tied to a screen yet, in which case the primary screen's usable area
    // is taken.
    const QRect screen = (dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // std::clamp requires a lower bound no greater than the upper one, so the upper bound is first
    // raised to the dialog's minimum. On a usable area of 1366 by 768 with a minimum of 940 by
    // 620, a needed width of 1100 stays 1100, and the wanted height of 760 is cut to 720.
    dialog.resize(std::clamp(needed, dialog.minimumWidth(), std::max(dialog.minimumWidth(), screen.width() - 32)),
                  std::clamp(760, dialog.minimumHeight(), std::max(dialog.minimumHeight(), screen.height() - 48)));
}

// Reads the items once and indexes them by id, so loading a tab of many lines does not query the
// store for each one.
QMap<QString, InventoryItem> tabsStockById(VaultDatabase* db, const QString& tenant)
{
    QMap<QString, InventoryItem> byId;
    for (const InventoryItem& item : db->getInventoryItems(tenant, false))
        byId.insert(item.id, item);
    return byId;
}

// The spaces the filter and the search text let through.
QList<HospitalityTab> shownTabs(const PosTablesDesk& v, const QList<HospitalityTab>& tabs)
{
    // Filter and search both have to let a space through. The input order is kept, and the full
    // list stays with the caller, which needs it for the counters.
    const QString filter = v.filterCombo->currentData().toString();
    const QString needle = v.searchEdit->text().trimmed().toLower();
    QList<HospitalityTab> shown;
    for (const HospitalityTab& t : tabs) {
        // Uses the same test as the counters and row buttons, so a space that has lines is listed
        // even if its status was not updated.
        if (filter == QLatin1String("occupied") && !occupied(t))
            continue;
        if (filter != QLatin1String("all") && filter != QLatin1String("occupied") && t.space_type != filter)
            continue;
        // Any one of the three names may contain the text, in upper or lower case; an empty search
        // lets every space pass.
        if (!needle.isEmpty() && !t.space_name.trimmed().toLower().contains(needle)
            && !t.guest_name.trimmed().toLower().contains(needle) && !t.waiter_name.trimmed().toLower().contains(needle))
            continue;
        shown << t;
    }
    return shown;
}

// A row's four text cells: the space, its status, the order and the running bill.
void tablesRowCells(PosTablesDesk& v, int r, const HospitalityTab& t)
{
    // Replaces the row's items on each refresh; setItem deletes the item it displaces, so nothing
    // piles up.
    QTableWidget* grid = v.grid;
    const bool busyRow = occupied(t);
    const int waiting = unprinted(t);
    const char32_t glyph = t.space_type == QLatin1String("room") ? 0xF236
        : t.space_type == QLatin1String("bar")                    ? 0xF4E3
                                                                  : 0xF2E7;
    auto* space = new QTableWidgetItem(IconFont::icon(glyph, QColor(busyRow ? "#8B5CF6" : "#64748B"), 14),
                                       QStringLiteral("  ") + t.space_name);
    // Kept in a variable because the bill cell of an occupied row uses the same bold font.
    QFont bold = space->font();
    bold.setWeight(QFont::Bold);
    space->setFont(bold);
    grid->setItem(r, 0, space);

    // An available space shows no names even if some are still stored on it, so a guest who has
    // left does not appear as present.
    QString status = busyRow ? QStringLiteral("OCCUPIED") : QStringLiteral("Available");
    if (busyRow) {
        QStringList who;
        if (!t.guest_name.isEmpty())
            who << QStringLiteral("Guest: ") + t.guest_name;
        if (!t.waiter_name.isEmpty())
            who << QStringLiteral("Server: ") + t.waiter_name;
        if (!who.isEmpty())
            status += QStringLiteral("  ·  ") + who.join(QStringLiteral(" · "));
    }
    auto* statusItem = new QTableWidgetItem(status);
    // The cell may be cut short on a narrow window, and the tooltip keeps the full text within
    // reach.
    statusItem->setToolTip(status);
    statusItem->setForeground(QColor(busyRow ? "#5B21B6" : "#64748B"));
    grid->setItem(r, 1, statusItem);

    auto* order = new QTableWidgetItem(
        busyRow ? QStringLiteral("%1 line(s) · %2")
                      .arg(t.items.size())
                      .arg(waiting == 0 ? QStringLiteral("KOT Sent ✓") : QStringLiteral("%1 Pending KOT").arg(waiting))
                : QStringLiteral("—"));
    // A waiting line makes the space occupied by itself, so testing this first loses no case:
    // amber for lines still to be printed, green when all are, and the default colour for an
    // available space.
    if (waiting > 0)
        order->setForeground(QColor("#D97706"));
    else if (busyRow)
        order->setForeground(QColor("#059669"));
    grid->setItem(r, 2, order);

    auto* bill = new QTableWidgetItem(busyRow ? v.desk.format(runningValue(t)) : QStringLiteral("—"));
    if (busyRow) {
        bill->setFont(bold);
        bill->setForeground(QColor("#059669"));
    }
    grid->setItem(r, 3, bill);
}

// The Split desk: how much of each tab line to bill now, one value a line; false when cancelled.
bool askSplitQuantities(PosTablesDesk& v, const HospitalityTab& tab, QList<double>* payNowQty)
{
    // A local dialog that exec blocks on; its table and spin boxes are destroyed with it on
    // return, so their values are copied out before that.
    QDialog ask(&v.desk.dialog());
    ask.setWindowTitle(QStringLiteral("Split Bill — ") + tab.space_name);
    ask.setMinimumSize(560, 380);
    auto* box = new QVBoxLayout(&ask);
    box->setContentsMargins(20, 18, 20, 18);
    box->setSpacing(10);
    auto* intro = new QLabel(QStringLiteral("Select quantities to bill right now (remaining items stay open on ")
                                 + tab.space_name + QStringLiteral("):"),
                             &ask);
    intro->setWordWrap(true);
    box->addWidget(intro);
    auto* table = new QTableWidget(int(tab.items.size()), 4, &ask);
    table->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("On Tab"), QStringLiteral("Unit Price"),
                                      QStringLiteral("Pay Now Qty")});
    UiKit::styleTable(table, 42);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Filled in the order of the tab's lines, which lets splitTab pair each answer with its line
    // by index.
    QList<QDoubleSpinBox*> payNow;
    for (int r = 0; r < tab.items.size(); ++r) {
        const HospitalityTabItem& item = tab.items[r];
        table->setItem(r, 0, new QTableWidgetItem(item.name));
        table->setItem(r, 1, new QTableWidgetItem(QString::number(item.qty, 'f', 0)));
        table->setItem(r, 2, new QTableWidgetItem(v.desk.format(item.unit_price)));
        auto* spin = new QDoubleSpinBox(table);
        // The upper bound is what is on the tab, so the remainder worked out by splitTab cannot
        // become negative.
        spin->setRange(0, item.qty);
        spin->setDecimals(2);
        // Starts at zero, so nothing leaves the tab unless the cashier enters it.
        spin->setValue(0);
        table->setCellWidget(r, 3, spin);
        payNow << spin;
    }
    box->addWidget(table, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Load Split Items to POS Checkout"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("PrimaryBtn"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    box->addWidget(buttons);
    if (ask.exec() != QDialog::Accepted)
        return false;
    // Values are appended, so the caller has to pass an empty list; zeros are kept, because
    // dropping them would shift every later line against its quantity.
    for (QDoubleSpinBox* spin : payNow)
        *payNowQty << spin->value();
    return true;
}

} // namespace

// Builds the desk, wires it and runs it until it closes. The view struct is a local variable that
// the handlers hold by reference, which works because run returns only when the desk is done.
void PosPage::openHospitalityTabsDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db) || !PosDeskFrame::fullAccess(db, PosDeskFrame::checkoutKey()))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT"),
                      PosDeskFrame::checkoutKey(), &PosPage::updateHospitalityBadge);
    QDialog& dialog = desk.dialog();
    dialog.setMinimumSize(940, 620);
    desk.layout()->setContentsMargins(24, 20, 24, 20);
    desk.layout()->setSpacing(14);

    PosTablesDesk v{desk};
    // These three calls set the order from top to bottom, since each one appends to the same
    // layout.
    tablesDeskHeader(v);
    buildTablesCartPanel(v);
    tablesDeskGrid(v);

    // The refresh reads controls from all three steps, so it is registered after they have been
    // created.
    desk.setRefresh([this, &v] { refreshTablesDesk(v); });
    // Connected after the combo has been filled, so adding the entries does not set off a refresh
    // for the first one.
    QObject::connect(v.filterCombo, &QComboBox::currentIndexChanged, &dialog, [&desk] { desk.refresh(); });
    QObject::connect(v.searchEdit, &QLineEdit::textChanged, &dialog, [&desk] { desk.refresh(); });
    QObject::connect(v.addButton, &QPushButton::clicked, &dialog, [this, &v] { addTableSpace(v); });
    desk.run();
}

// The active cart's panel: its summary and what a sent cart carries onto the tab.
void PosPage::buildTablesCartPanel(PosTablesDesk& v)
{
    auto* cartPanel = new QFrame(&v.desk.dialog());
    v.cartPanel = cartPanel;
    cartPanel->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(139, 92, 246, 0.09); border: 1.5px solid "
                                            "rgba(139, 92, 246, 0.35); border-radius: 10px; }"));
    auto* cartRow = new QHBoxLayout(cartPanel);
    cartRow->setContentsMargins(14, 10, 14, 10);
    cartRow->setSpacing(8);
    // Taken once while the desk is being built; the summary is not updated later, and sending the
    // cart hides the whole panel instead.
    const int lineCount = int(cartLines.size());
    // The amount's text is cut after its first space, because the currency is inserted separately:
    // "KES 1,580.00" leaves "1,580.00".
    auto* summary = new QLabel(QStringLiteral("Active Cart (%1 item%2 · %3 %4) — click 'Send Cart' on any Table / Room:")
                                   .arg(lineCount)
                                   .arg(lineCount == 1 ? QString() : QStringLiteral("s"), v.desk.currency(),
                                        v.desk.format(currentCartGrandTotal()).section(u' ', 1)),
                               cartPanel);
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: #5B21B6; border: none; "
                                          "background: transparent;"));
    cartRow->addWidget(summary, 1);
    // Prefilled from the checkout's customer, and the waiter field from the active operator. Both
    // can be edited, and sendCartToTab takes what they hold at the moment of the click.
    v.guestEdit = new QLineEdit(customerNameEdit->text().trimmed(), cartPanel);
    v.guestEdit->setPlaceholderText(QStringLiteral("Guest / Room Occupant (optional)"));
    v.guestEdit->setMinimumWidth(165);
    v.waiterEdit = new QLineEdit(db->activeOperatorDisplayName(), cartPanel);
    v.waiterEdit->setPlaceholderText(QStringLiteral("Waiter / Server"));
    v.waiterEdit->setMinimumWidth(135);
    v.stationCombo = new QComboBox(cartPanel);
    v.stationCombo->addItem(QStringLiteral("Auto Station (Kitchen/Bar)"), QStringLiteral("auto"));
    v.stationCombo->addItem(QStringLiteral("Kitchen (KOT)"), QStringLiteral("kitchen"));
    v.stationCombo->addItem(QStringLiteral("Bar Counter (BOT)"), QStringLiteral("bar"));
    v.notesEdit = new QLineEdit(cartPanel);
    v.notesEdit->setPlaceholderText(QStringLiteral("Prep notes (e.g. No chili, cold)..."));
    cartRow->addWidget(v.guestEdit);
    cartRow->addWidget(v.waiterEdit);
    cartRow->addWidget(v.stationCombo);
    cartRow->addWidget(v.notesEdit, 1);
    // The panel is built even for an empty cart and merely hidden, so its fields exist for any
    // code that reads them.
    cartPanel->setVisible(!cartLines.empty());
    v.desk.layout()->addWidget(cartPanel);
}

// Reads the tabs anew and rewrites the counters and rows. The counters cover all spaces, while the
// grid shows just those that pass the filter, so searching for one table does not change the
// totals.
void PosPage::refreshTablesDesk(PosTablesDesk& v)
{
    const QList<HospitalityTab> tabs = db->getHospitalityTabs(v.desk.tenant());
    int busy = 0, pending = 0;
    double value = 0;
    for (const HospitalityTab& t : tabs)
        if (occupied(t)) {
            ++busy;
            value += runningValue(t);
            pending += unprinted(t);
        }
    v.occupiedTile->setText(QStringLiteral("%1 / %2 Occupied").arg(busy).arg(tabs.size()));
    v.valueTile->setText(v.desk.format(value));
    v.unprintedTile->setText(pending == 0 ? QStringLiteral("All Printed ✓") : QStringLiteral("%1 new item(s)").arg(pending));

    const QList<HospitalityTab> shown = shownTabs(v, tabs);
    v.grid->setRowCount(int(shown.size()));
    // Worked out once for all rows, so each row shows the send button or none does.
    const bool cartHasLines = !cartLines.empty();
    for (int r = 0; r < shown.size(); ++r) {
        const HospitalityTab t = shown[r];
        tablesRowCells(v, r, t);
        addTablesRowActions(v, r, t, cartHasLines);
    }
    // Comes last because the column widths are measured from the cells and buttons just placed.
    fitTablesDeskToGrid(v);
}

// A row's action cell: Send Cart while the cart has lines; KOT, Merge, Split and Bill Out on an
// occupied space.
void PosPage::addTablesRowActions(PosTablesDesk& v, int r, const HospitalityTab& t, bool cartHasLines)
{
    // The dialog serves as the context of the connections below. Each handler keeps its own copy
    // of the row's tab, used for its id and name, since the list behind the grid is gone once the
    // refresh ends.
    QDialog& dialog = v.desk.dialog();
    const bool busyRow = occupied(t);
    const int waiting = unprinted(t);
    auto* cell = new QWidget(v.grid);
    auto* buttons = new QHBoxLayout(cell);
    buttons->setContentsMargins(6, 4, 8, 4);
    buttons->setSpacing(5);
    if (cartHasLines) {
        QPushButton* b = rowButton(cell, busyRow ? QStringLiteral(" + Add Cart") : QStringLiteral(" Send Cart"),
                                   "PrimaryBtn", 0, "", QStringLiteral("Append current POS cart items to ") + t.space_name);
        v.desk.restrict(b);
        QObject::connect(b, &QPushButton::clicked, &dialog, [this, &v, t] { sendCartToTab(v, t); });
    }
    if (busyRow) {
        QPushButton* k = rowButton(cell, waiting ? QStringLiteral(" KOT (%1)").arg(waiting) : QStringLiteral(" KOT"),
                                   "TableActionBtn", 0xF02F, "#D97706",
                                   QStringLiteral("Generate & open 80mm Kitchen / Bar Order Ticket (KOT / BOT) "
                                                  "thermal slip"));
        // KOT is marked as a read-only button, whereas the buttons that send, merge, split or bill
        // out go through restrict.
        UiKit::markReadOnlyButton(k);
        // The tab is read again before printing, so lines added after the grid was drawn also
        // reach the ticket.
        QObject::connect(k, &QPushButton::clicked, &dialog, [this, &v, t] {
            HospitalityTab tab;
            if (storedTab(v, t, &tab))
                printKitchenTicket(tab, v.desk);
        });
        QPushButton* m = rowButton(cell, QStringLiteral(" Merge"), "TableActionBtn", 0xF362, "#6366F1",
                                   QStringLiteral("Move or merge this open bill into another Table or Room"));
        QPushButton* s = rowButton(cell, QStringLiteral(" Split"), "TableActionBtn", 0xF0C4, "#0EA5E9",
                                   QStringLiteral("Split selected items/quantities onto POS Checkout while keeping "
                                                  "remainder open on table"));
        QPushButton* o = rowButton(cell, QStringLiteral(" Bill Out"), "PrimaryBtn", 0, "",
                                   QStringLiteral("Load full running bill to POS Checkout for Cash / M-Pesa / Split "
                                                  "/ Credit settlement"));
        for (QPushButton* b : {m, s, o})
            v.desk.restrict(b);
        QObject::connect(m, &QPushButton::clicked, &dialog, [this, &v, t] { mergeTab(v, t); });
        QObject::connect(s, &QPushButton::clicked, &dialog, [this, &v, t] { splitTab(v, t); });
        QObject::connect(o, &QPushButton::clicked, &dialog, [this, &v, t] { billOutTab(v, t); });
    }
    buttons->addStretch(1);
    v.grid->setCellWidget(r, 4, UiKit::polishTableActionCell(cell));
}

// Row actions read the tab again by id: a copy from the grid may be stale.
bool PosPage::storedTab(PosTablesDesk& v, const HospitalityTab& row, HospitalityTab* out)
{
    // On success out receives the stored tab. If the id is gone, out is left untouched and the
    // desk reports the stale record, so callers just return.
    for (const HospitalityTab& t : db->getHospitalityTabs(v.desk.tenant()))
        if (t.id == row.id) {
            *out = t;
            return true;
        }
    v.desk.staleRecord();
    return false;
}

void PosPage::sendCartToTab(PosTablesDesk& v, const HospitalityTab& row)
{
    HospitalityTab tab;
    // The store is read last, after the cheaper checks, so a stale record is reported only for an
    // action that could otherwise go ahead.
    if (!v.desk.writeAllowed() || cartLines.empty() || !storedTab(v, row, &tab))
        return;
    // Only a filled field replaces what the tab holds; adding a second round with the guest field
    // empty keeps the name already there. Phone and waiter follow the same rule.
    if (!v.guestEdit->text().trimmed().isEmpty())
        tab.guest_name = v.guestEdit->text().trimmed();
    if (!customerPhoneEdit->text().trimmed().isEmpty())
        tab.guest_phone = customerPhoneEdit->text().trimmed();
    if (!v.waiterEdit->text().trimmed().isEmpty())
        tab.waiter_name = v.waiterEdit->text().trimmed();
    const QString station = v.stationCombo->currentData().toString();
    // Each cart line becomes a new tab line, even if the item is already there, so a second round
    // keeps its own notes, station and printed state.
    for (const PosCartItem& line : cartLines) {
        HospitalityTabItem item;
        item.item_id = line.item.id;
        item.name = cartLineDisplayName(line);
        item.unit = line.item.unit.isEmpty() ? QStringLiteral("pcs") : line.item.unit;
        item.qty = line.qty;
        // The discount is folded into the price, because the line gets no separate discount here:
        // 500 less 10% is stored as 450.
        item.unit_price = cartLineUnitPrice(line) * (1 - line.discount_percent / 100);
        // Untaxed items get rate 0 whatever rate their record carries, so runningValue adds no tax
        // and cartLineFromTab can tell them apart later.
        item.tax_rate = line.item.is_taxable ? line.item.tax_rate : 0;
        item.notes = v.notesEdit->text().trimmed();
        // With "auto" each line is placed by its own item name, so one cart can feed both kitchen
        // and bar; any other choice sends every line to the same station.
        item.station = station == QLatin1String("auto") ? autoStation(line.item.name) : station;
        tab.items.append(item);
    }
    tab.status = QStringLiteral("occupied");
    // Until this succeeds the cart is untouched, so after a failed write the cashier still has the
    // order and can send it again.
    if (!db->upsertHospitalityTab(v.desk.tenant(), tab)) {
        v.desk.notSaved(QString());
        return;
    }
    // The lines now live on the tab: the cart is cleared without handing split lines back.
    splitTabId.clear();
    // Cleared together with the id before clearCart, so that returnSplitLines finds no pending
    // split for lines that have just been stored on a tab.
    splitTakenLines.clear();
    clearCart();
    v.cartPanel->hide();
    v.desk.changed(QStringLiteral("Order Sent to ") + tab.space_name,
                   QStringLiteral("Click 'KOT' on the row to print the Kitchen / Bar preparation slip."));
}

// Asks for a target space and lets the store move the lines. Available spaces are offered as well,
// so the same step serves to move a party to a free table.
void PosPage::mergeTab(PosTablesDesk& v, const HospitalityTab& row)
{
    PosDeskFrame& desk = v.desk;
    HospitalityTab source;
    // A held bill stays on its tab: moved away, it could be billed again from the other space.
    if (!desk.writeAllowed() || refuseHeldTab(v, row) || !storedTab(v, row, &source))
        return;
    QStringList choices;
    QStringList ids;
    // choices and ids grow together, one entry for each space other than the source, so a position
    // in the picker is also the position of its id.
    for (const HospitalityTab& t : db->getHospitalityTabs(desk.tenant())) {
        if (t.id == source.id)
            continue;
        choices << QStringLiteral("%1 (%2)").arg(t.space_name,
                                                 occupied(t) ? desk.format(runningValue(t)) : QStringLiteral("Available"));
        ids << t.id;
    }
    if (choices.isEmpty())
        return;
    QInputDialog picker(&desk.dialog());
    picker.setWindowTitle(QStringLiteral("Merge / Move Table or Room Bill"));
    picker.setLabelText(QStringLiteral("Move/merge all items from ") + source.space_name + QStringLiteral(" into:"));
    picker.setComboBoxItems(choices);
    picker.setComboBoxEditable(false);
    if (picker.exec() != QDialog::Accepted)
        return;
    // By position: two spaces may carry the same text.
    auto* combo = picker.findChild<QComboBox*>();
    // Should the picker's combo not be found, the text is looked up instead, which gives the first
    // entry with that text, or -1 if there is none.
    const int index = combo ? combo->currentIndex() : int(choices.indexOf(picker.textValue()));
    // Rejects -1 and anything past the end before ids is indexed.
    if (index < 0 || index >= ids.size())
        return;
    if (!db->mergeHospitalityTabs(desk.tenant(), source.id, ids[index])) {
        desk.notSaved(QString());
        return;
    }
    // The picker text ends in the bill or "Available", so it is cut at the bracket: "Table 4
    // (Available)" becomes "Table 4".
    desk.changed(QStringLiteral("Tabs Merged"),
                 source.space_name + QStringLiteral(" merged into ") + choices[index].section(QStringLiteral(" ("), 0, 0));
}

// Returns true when the action must stop, having already told the cashier why. An empty answer
// from heldCartWaitingOn means that no held cart waits on this space.
bool PosPage::refuseHeldTab(PosTablesDesk& v, const HospitalityTab& row)
{
    const QString held = heldCartWaitingOn(row.id);
    if (held.isEmpty())
        return false;
    UiKit::showToast(&v.desk.dialog(), QStringLiteral("Bill on Hold"),
                     QStringLiteral("This bill waits among the held carts (%1); recall it to settle.").arg(held), true);
    return true;
}

// Replacing the cart asks first; lines a Split took off a tab go back before any tab is read.
bool PosPage::replaceCartWithTab(PosTablesDesk& v, const HospitalityTab& row, const QString& question,
                                 HospitalityTab* tab)
{
    // Checked before the question, so the cashier is not asked to give up a cart for an action
    // that would then be refused.
    if (!v.desk.writeAllowed() || refuseHeldTab(v, row))
        return false;
    if (!cartLines.empty() && !v.desk.confirm(QStringLiteral("Replace Active Cart?"), question + row.space_name + u'?'))
        return false;
    // The pending split may belong to this very tab. With 2 of 5 sodas in the cart, the stored tab
    // holds 3; returning the lines first makes the read below see all 5.
    returnSplitLines();
    return storedTab(v, row, tab);
}

void PosPage::billOutTab(PosTablesDesk& v, const HospitalityTab& row)
{
    HospitalityTab tab;
    if (!replaceCartWithTab(v, row, QStringLiteral("Replace current POS cart with the running bill for "), &tab))
        return;
    const QMap<QString, InventoryItem> stock = tabsStockById(db, v.desk.tenant());
    std::vector<PosCartItem> lines;
    // Every line goes over with its full quantity, and the stored tab is not written here, so the
    // bill stays open on the space until checkout.
    for (const HospitalityTabItem& item : tab.items)
        lines.push_back(cartLineFromTab(item, item.qty, stock));
    loadDeskCart(std::move(lines), tab.guest_name, tab.guest_phone, QString());
    // Set once the cart is loaded, these tie it to its tab. loadedTabLines keeps the lines as they
    // were billed, apart from anything added to the tab afterwards.
    loadedTabId = tab.id;
    loadedTabLabel = tab.space_name;
    loadedTabLines = tab.items;
    rebuildCartTable();
    // Closes the desk so the cashier is back at the checkout with the loaded bill.
    v.desk.dialog().accept();
    UiKit::showToast(this, tab.space_name + QStringLiteral(" Loaded to Checkout"),
                     QStringLiteral("Complete Cash, M-Pesa, Card, Split or Credit checkout to close the table/room."),
                     false);
}

void PosPage::splitTab(PosTablesDesk& v, const HospitalityTab& row)
{
    HospitalityTab tab;
    if (!replaceCartWithTab(v, row, QStringLiteral("Replace current POS cart with the split bill for "), &tab))
        return;
    // Starts empty, as askSplitQuantities appends one value for each line of the tab.
    QList<double> payNow;
    if (!askSplitQuantities(v, tab, &payNow))
        return;

    const QMap<QString, InventoryItem> stock = tabsStockById(db, v.desk.tenant());
    // Copying the tab keeps its id, names and type, so saving the remainder updates the same
    // space; only the lines are built anew.
    HospitalityTab remainder = tab;
    remainder.items.clear();
    std::vector<PosCartItem> lines;
    QList<HospitalityTabItem> taken;
    for (int r = 0; r < tab.items.size(); ++r) {
        const HospitalityTabItem& item = tab.items[r];
        const double pay = payNow[r];
        // A line can land on both sides. Of 5 units with 2 paid now, 2 go to the cart and to taken
        // while 3 stay; with 5 paid nothing stays, and with 0 the line remains whole. The 0.005
        // margin is half the smallest step of the spin box and absorbs rounding in the
        // subtraction.
        if (pay > 0.005) {
            lines.push_back(cartLineFromTab(item, pay, stock));
            // A full copy with only the quantity changed, so notes, station and printed state come
            // back with the line if the split is returned.
            HospitalityTabItem part = item;
            part.qty = pay;
            taken << part;
        }
        if (item.qty - pay > 0.005) {
            HospitalityTabItem rest = item;
            rest.qty = item.qty - pay;
            remainder.items << rest;
        }
    }
    // All quantities left at zero: the tab has not been written and the cart has not been loaded.
    if (lines.empty())
        return;
    // When every unit was taken, the space is free for the next guests even though the bill is
    // still at the checkout.
    remainder.status = remainder.items.isEmpty() ? QStringLiteral("available") : QStringLiteral("occupied");
    // The store is written before the cart is loaded. In the other order a failed write would
    // leave the same units both on the tab and in the cart.
    if (!db->upsertHospitalityTab(v.desk.tenant(), remainder)) {
        v.desk.notSaved(QString());
        return;
    }
    loadDeskCart(std::move(lines), tab.guest_name, tab.guest_phone, QString());
    // Cleared because this cart is not the whole bill: with an id left here it would pass for a
    // Bill Out of a tab that still has lines open.
    loadedTabId.clear();
    loadedTabLines.clear();
    loadedTabLabel = tab.space_name + QStringLiteral(" (Split)");
    // Remembers where the lines came from, so returnSplitLines can put them back if this cart is
    // replaced by another tab.
    splitTabId = tab.id;
    splitTakenLines = taken;
    rebuildCartTable();
    // Needed here because the split may just have freed the space.
    updateHospitalityBadge();
    v.desk.dialog().accept();
    UiKit::showToast(this, QStringLiteral("Split Bill Loaded"),
                     QStringLiteral("Ring up partial bill now; remaining items stayed on ") + tab.space_name, false);
}

void PosPage::addTableSpace(PosTablesDesk& v)
{
    // Tested before the form opens, so nobody fills in details that could not be stored.
    if (!v.desk.writeAllowed())
        return;
    QDialog add(&v.desk.dialog());
    add.setWindowTitle(QStringLiteral("Add Custom Table, VIP Lounge, Room or Bar Tab"));
    add.setMinimumWidth(400);
    auto* box = new QVBoxLayout(&add);
    box->setContentsMargins(20, 18, 20, 18);
    box->setSpacing(10);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(&add);
    name->setPlaceholderText(QStringLiteral("e.g. Terrace Table 7, Room 205, Poolside Gazebo 1"));
    auto* type = new QComboBox(&add);
    // These data values are stored as the space_type, on which the grid's filter and the row icon
    // depend.
    type->addItem(QStringLiteral("Restaurant Table / Lounge"), QStringLiteral("table"));
    type->addItem(QStringLiteral("Hotel / Guest Room"), QStringLiteral("room"));
    type->addItem(QStringLiteral("Bar Counter / Stool"), QStringLiteral("bar"));
    form->addRow(QStringLiteral("Space Name:"), name);
    form->addRow(QStringLiteral("Space Type:"), type);
    box->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &add);
    // An empty name keeps the dialog open with what was chosen.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &add, [&add, name] {
        // The name is trimmed for the test and again when stored, so one made up of spaces counts
        // as empty.
        if (name->text().trimmed().isEmpty()) {
            UiKit::showToast(&add, QStringLiteral("Missing Details"), QStringLiteral("Enter the space name."), true);
            name->setFocus();
            return;
        }
        add.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &add, &QDialog::reject);
    box->addWidget(buttons);
    if (add.exec() != QDialog::Accepted)
        return;
    HospitalityTab tab;
    // A new id makes the upsert add a space instead of overwriting one; names are not compared, so
    // two spaces may share a name and are told apart by id.
    tab.id = VaultDatabase::newUuid();
    tab.tenant_id = v.desk.tenant();
    tab.space_name = name->text().trimmed();
    tab.space_type = type->currentData().toString();
    // Starts with no lines and not occupied, so the row offers Send Cart when the cart has lines,
    // and none of the bill actions.
    tab.status = QStringLiteral("available");
    if (!db->upsertHospitalityTab(v.desk.tenant(), tab)) {
        v.desk.notSaved(QString());
        return;
    }
    // Reads the spaces from the store again; the new one appears only if the current filter and
    // search let it through.
    v.desk.refresh();
}

} // namespace zuvenika
