/*
 * Runs the board of tables, rooms and bar counters whose open bills are kept as tabs in the store.
 * fill() reads the tabs, updates the counters and builds the rows, and actions() gives a row its
 * buttons. A button handler works from a fresh copy of the tab, found by id, because the row holds
 * only a snapshot. Sending a cart moves its lines onto a tab; billing out or splitting brings
 * lines back to the checkout cart and records in the sale's tab link where they came from. Those
 * two replace the cart, so they first pass the shared checks in replaceCartWith().
 */
#include "pages/pos/desks/PosTablesDesk.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/pos/PosDeskTitles.h"
#include "pages/pos/PosPage.h"
#include "pages/pos/PosTabLink.h"
#include "pages/pos/desks/KitchenTicket.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/sales/CartLine.h"
#include "ui/UiKit.h"
#include "ui/forms/LineEditRoom.h"
#include "ui/registers/RegisterFormDialog.h"
#include "ui/tables/MeasuredHeaderView.h"
#include "ui/theme/IconFont.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zuvenika {

namespace {

// The second text is what fill() compares. "all" and "occupied" have their own handling there; any
// other value must equal a space_type exactly, or the filter shows no rows.
constexpr RegisterChoice kSpaceFilters[] = {
    {"All Spaces (Tables, Rooms & Bar)", "all"},
    {"Occupied / Open Bills Only", "occupied"},
    {"Restaurant Tables & VIP Lounges", "table"},
    {"Hotel Rooms", "room"},
    {"Bar Counters", "bar"},
};
// "auto" is never stored on a line: sendCart() turns it into "kitchen" or "bar" by the item's
// name. The other two values are stored as they are.
constexpr RegisterChoice kTicketStations[] = {
    {"Auto Station (Kitchen/Bar)", "auto"}, {"Kitchen (KOT)", "kitchen"}, {"Bar Counter (BOT)", "bar"}};
// addSpace() stores the second text as the space's type. The filter list and the icon choice in
// describeSpace() use the same words, so a new type needs an entry in the filters and, unless the
// table icon suits it, a case there.
constexpr RegisterChoice kSpaceTypes[] = {
    {"Restaurant Table / Lounge", "table"}, {"Hotel / Guest Room", "room"}, {"Bar Counter / Stool", "bar"}};

constexpr RegisterAction kTablesAdd[] = {{.text = " Add Table / Room",
                                          .glyph = 0xF067,
                                          .glyphColour = "#8B5CF6",
                                          .look = RegisterAction::Look::TableAction,
                                          .minHeight = 36}};
constexpr RegisterAction kTabSend{.text = " Send Cart", .height = 30};
constexpr RegisterAction kTabTicket{.text = " KOT",
                                    .glyph = 0xF02F,
                                    .glyphColour = "#D97706",
                                    .look = RegisterAction::Look::TableAction,
                                    .writes = false,
                                    .height = 30,
                                    .tip = "Generate & open 80mm Kitchen / Bar Order Ticket (KOT / BOT) thermal slip"};
constexpr RegisterAction kTabMerge{.text = " Merge",
                                   .glyph = 0xF362,
                                   .glyphColour = "#6366F1",
                                   .look = RegisterAction::Look::TableAction,
                                   .height = 30,
                                   .tip = "Move or merge this open bill into another Table or Room"};
constexpr RegisterAction kTabSplit{
    .text = " Split",
    .glyph = 0xF0C4,
    .glyphColour = "#0EA5E9",
    .look = RegisterAction::Look::TableAction,
    .height = 30,
    .tip = "Split selected items/quantities onto POS Checkout while keeping remainder open on "
           "table"};
constexpr RegisterAction kTabBillOut{.text = " Bill Out",
                                     .height = 30,
                                     .tip = "Load full running bill to POS Checkout for Cash / M-Pesa / Split / Credit "
                                            "settlement"};

// The counters, the cart's panel (while the cart has lines), then the filter and the search.
enum class TablesField : int { Tiles, Cart, Filter, Search };
// The row numbers stack the form: counters, then the cart panel, then the filter and the search
// side by side. The entries follow the order of TablesField, through which the constructor fetches
// them.
constexpr RegisterField kTablesFields[] = {
    {.kind = RegisterField::Kind::Slot, .row = 0},
    {.kind = RegisterField::Kind::Slot, .row = 1},
    {.kind = RegisterField::Kind::Choice, .label = "Spaces Shown:", .row = 2, .choices = kSpaceFilters, .spacing = 8},
    {.kind = RegisterField::Kind::Text,
     .text = "Search Table, Room, Guest or Waiter...",
     .row = 2,
     .stretch = 1,
     .glyph = 0xF002,
     .glyphColour = "#64748B"},
};

// The status text is the one that can give way (elided, whole in its tooltip); every other column
// keeps its contents' width, so the row buttons stay in view.
constexpr RegisterColumn kTablesColumns[] = {
    {"Space"},   {"Status · Guest / Server", RegisterColumn::Fit::Stretch}, {"Order & KOT Status"}, {"Running Bill"},
    {"Actions"},
};

constexpr RegisterFrame kTablesFrame{
    .title = pos_row_titles::openHospitalityTabsDialog,
    .minimum = {940, 620},
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Tables, Hotel Rooms & Bar Tabs (KOT / BOT)",
    .captionText = "Assign orders to Tables, VIP Lounges, Bar Counters or Hotel Rooms · Print Kitchen/Bar slips · "
                   "Merge or Split bills at checkout.",
    .badgeGlyph = 0xF2E7,
    .badgeSize = 44,
    .badgeOnTop = false,
    .accent = "#8B5CF6",
    .headerActions = kTablesAdd,
    .form = {.panel = RegisterForm::Panel::Plain, .fields = kTablesFields},
    .formFirst = true,
    .columns = kTablesColumns,
    .rowHeight = 52,
    .fittedRows = false,
    .wrapText = false,
    .closeMinHeight = 34,
    .tableName = "HospitalitySpaceGrid",
    .writeKey = "pos.checkout",
};

// In the order of kSpaceFields below; addSpace() reads the dialog's widgets through these names.
enum class SpaceField : int { Name, Type };
constexpr RegisterField kSpaceFields[] = {
    {.kind = RegisterField::Kind::Text,
     .text = "e.g. Terrace Table 7, Room 205, Poolside Gazebo 1",
     .label = "Space Name:"},
    {.kind = RegisterField::Kind::Choice, .label = "Space Type:", .choices = kSpaceTypes},
};
constexpr RegisterSheet kSpaceSheet{
    .title = "Add Custom Table, VIP Lounge, Room or Bar Tab",
    .minWidth = 400,
    .spacing = 10,
    .form = {.panel = RegisterForm::Panel::FormRows, .fields = kSpaceFields},
};

// Lines count even when the status says otherwise, and a space marked occupied counts even without
// lines. The counters, the filter and the row buttons share this one test, so they agree on what
// is busy.
bool occupied(const HospitalityTab& tab)
{
    return !tab.items.isEmpty() || tab.status == QLatin1String("occupied");
}

// Tax is added line by line, on top of the stored unit price: 2 × 300 at 16% is 696. Discounts
// need no step here, because sendCart() has already taken them off the price.
double runningValue(const HospitalityTab& tab)
{
    double sum = 0;
    for (const HospitalityTabItem& i : tab.items)
        sum += i.qty * i.unit_price * (1 + i.tax_rate / 100);
    return sum;
}

// Counts lines, not quantities: one unsent line of six sodas adds 1.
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
    // The words must be lower case, because the name is lowered before the test: "Iced TEA"
    // becomes "iced tea" and goes to the bar, while "Pilau" matches nothing and goes to the
    // kitchen. A match inside a longer word counts too, so a short new entry reaches further than
    // it looks.
    static const std::array<const char*, 15> drinks{"soda",   "juice",  "water",     "beer",     "wine",
                                                    "whisky", "gin",    "vodka",     "cocktail", "drink",
                                                    "tea",    "coffee", "milkshake", "cider",    "tusker"};
    const QString name = itemName.toLower();
    for (const char* d : drinks)
        if (name.contains(QLatin1String(d)))
            return QStringLiteral("bar");
    return QStringLiteral("kitchen");
}

// Builds one counter and returns only its value label, which fill() rewrites. The tile belongs to
// the parent widget, and the equal stretch of 1 gives tiles in the same row the same share of the
// width.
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

// Read once for a whole bill, so that turning its lines into cart lines needs no store query per
// line.
QMap<QString, InventoryItem> stockById(VaultDatabase& db, const QString& tenant)
{
    QMap<QString, InventoryItem> byId;
    for (const InventoryItem& item : db.getInventoryItems(tenant, false))
        byId.insert(item.id, item);
    return byId;
}

// A tab line as a cart line: the stock item when it still exists, else one made from the line
// without stock tracking; the price and tax are the tab's, never a wholesale price.
PosCartItem cartLineFromTab(const HospitalityTabItem& tabItem, double qty, const QMap<QString, InventoryItem>& stock)
{
    PosCartItem line;
    const auto found = stock.constFind(tabItem.item_id);
    line.item = found != stock.constEnd() ? *found : unstockedCartItem(tabItem.item_id, tabItem.name, tabItem.unit);
    line.item.unit_price = tabItem.unit_price;
    // A zero minimum keeps the cart from swapping the tab's agreed price for a wholesale one at
    // larger quantities.
    line.item.wholesale_min_qty = 0;
    line.item.tax_rate = tabItem.tax_rate;
    // The reverse of sendCart(), which stores a rate of 0 for an untaxed item. The line's discount
    // is not set here: a 1,000 item sent at 10% off is on the tab as 900 and comes back priced
    // 900.
    line.item.is_taxable = tabItem.tax_rate > 0.001;
    line.qty = qty;
    return line;
}

// The label of a held cart that came from this tab, empty when none waits.
QString heldCartWaitingOn(VaultDatabase& db, const QString& tabId)
{
    // A held cart without a tab link yields an empty id, which would match an empty tabId; the
    // guard keeps the two from being paired.
    if (tabId.isEmpty())
        return QString();
    for (const ParkedCartSummary& parked : db.getParkedPosCarts(db.currentTenantId()))
        if (PosTabLink::ofCart(parked.cart_json).value(u"id").toString() == tabId)
            return parked.label;
    return QString();
}

// A row's four text cells: the space, its status, the order and the running bill.
void describeSpace(const HospitalityTab& t, const QString& bill, RegisterRow& row)
{
    // Works only from the tab it is given. The bill arrives already formatted, because the
    // currency belongs to the desk's shell, which this free function does not have.
    const bool busy = occupied(t);
    const int waiting = unprinted(t);
    const char32_t glyph = t.space_type == QLatin1String("room") ? 0xF236
        : t.space_type == QLatin1String("bar")                   ? 0xF4E3
                                                                 : 0xF2E7;
    row.setRecordNumber(QStringLiteral("  ") + t.space_name);
    row.setIcon(0, IconFont::icon(glyph, QColor(busy ? "#8B5CF6" : "#64748B"), 14));
    QString status = busy ? QStringLiteral("OCCUPIED") : QStringLiteral("Available");
    if (busy) {
        QStringList who;
        if (!t.guest_name.isEmpty())
            who << QStringLiteral("Guest: ") + t.guest_name;
        if (!t.waiter_name.isEmpty())
            who << QStringLiteral("Server: ") + t.waiter_name;
        if (!who.isEmpty())
            status += QStringLiteral("  ·  ") + who.join(QStringLiteral(" · "));
    }
    row.setColouredCell(1, status, busy ? QStringLiteral("#5B21B6") : QStringLiteral("#64748B"));
    // The status column is the one that may be cut short, so its whole text is repeated in the
    // tooltip.
    row.setToolTip(1, status);
    const QString order = busy
        ? QStringLiteral("%1 line(s) · %2")
              .arg(t.items.size())
              .arg(waiting == 0 ? QStringLiteral("KOT Sent ✓") : QStringLiteral("%1 Pending KOT").arg(waiting))
        : QStringLiteral("—");
    // Unsent lines are tested first. They can only exist on a space with lines, which is occupied,
    // so amber never appears on a free one; green is left for occupied spaces with nothing
    // waiting.
    if (waiting > 0)
        row.setColouredCell(2, order, QStringLiteral("#D97706"));
    else if (busy)
        row.setColouredCell(2, order, QStringLiteral("#059669"));
    else
        row.setCell(2, order);
    if (busy)
        row.setStatusCell(3, bill, QStringLiteral("#059669"));
    else
        row.setCell(3, QStringLiteral("—"));
}

} // namespace

void PosTablesDesk::open(PosPage& page)
{
    // Checked before the desk is built, so a role without full checkout access gets no window at
    // all.
    if (PosSaleAccess(page).store().activePermissions().effectiveLevel(QStringLiteral("pos.checkout"))
        != AccessLevel::FullAccess)
        return;
    PosTablesDesk desk(page);
    desk.shell.run();
}

PosTablesDesk::PosTablesDesk(PosPage& page)
    : PosDesk(page, kTablesFrame)
{
    // The form's slots and widgets are taken first, because fill() writes to the counters and
    // reads the filter and the search box. The refill function is handed over last, when they are
    // all in place.
    const RegisterFormFields& form = shell.fields();
    buildTiles(form.slot(TablesField::Tiles));
    buildCartPanel(form.slot(TablesField::Cart));
    filterCombo = form.list(TablesField::Filter);
    searchEdit = form.edit(TablesField::Search);
    form.orderTabs();
    QObject::connect(filterCombo, &QComboBox::currentIndexChanged, &shell, [this] { shell.refill(); });
    QObject::connect(searchEdit, &QLineEdit::textChanged, &shell, [this] { shell.refill(); });
    QObject::connect(shell.headerButton(), &QPushButton::clicked, &shell, [this] { addSpace(); });
    // Runs when the shell reports a change, keeping the page's badge in step with the tabs.
    shell.setOnChanged([&page] { page.updateHospitalityBadge(); });
    shell.setRefill([this] { fill(); });
}

void PosTablesDesk::buildTiles(QBoxLayout* slot)
{
    auto* kpis = new QHBoxLayout;
    kpis->setSpacing(12);
    occupiedTile = kpiTile(kpis, &shell, QStringLiteral("OCCUPIED TABLES / ROOMS"), QStringLiteral("#8B5CF6"));
    valueTile = kpiTile(kpis, &shell, QStringLiteral("RUNNING OPEN TABS VALUE"), QStringLiteral("#059669"));
    unprintedTile = kpiTile(kpis, &shell, QStringLiteral("UNPRINTED KOT / BOT ITEMS"), QStringLiteral("#D97706"));
    slot->addLayout(kpis);
}

// The active cart's panel: its summary and what a sent cart carries onto the tab.
void PosTablesDesk::buildCartPanel(QBoxLayout* slot)
{
    cartPanel = new QFrame(&shell);
    cartPanel->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(139, 92, 246, 0.09); border: 1.5px solid "
                                            "rgba(139, 92, 246, 0.35); border-radius: 10px; }"));
    auto* cartRow = new QHBoxLayout(cartPanel);
    cartRow->setContentsMargins(14, 10, 14, 10);
    cartRow->setSpacing(8);
    // The count and the total are written once, when the desk is built. They do not go stale after
    // a send, because sendCart() empties the cart and hides this panel.
    const int lineCount = int(sale.lines().size());
    auto* summary = new QLabel(
        QStringLiteral("Active Cart (%1 item%2 · %3) — click 'Send Cart' on any Table / Room:")
            .arg(lineCount)
            .arg(lineCount == 1 ? QString() : QStringLiteral("s"), shell.money(sale.grandTotal())),
        cartPanel);
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: #5B21B6; border: none; "
                                          "background: transparent;"));
    cartRow->addWidget(summary, 1);
    // Starts from the sale's customer. The box can be emptied: sendCart() then leaves the guest
    // name already on the tab as it is.
    guestEdit = new QLineEdit(sale.customerName().trimmed(), cartPanel);
    // Hints short enough to show whole beside the summary; the tips say what each box is for.
    guestEdit->setPlaceholderText(QStringLiteral("Guest / room (optional)"));
    guestEdit->setToolTip(QStringLiteral("Guest / Room Occupant (optional)"));
    guestEdit->setMinimumWidth(165);
    LineEditRoom::holdHintWhole(guestEdit);
    waiterEdit = new QLineEdit(shell.store().activeOperatorDisplayName(), cartPanel);
    waiterEdit->setPlaceholderText(QStringLiteral("Waiter / Server"));
    waiterEdit->setMinimumWidth(135);
    // The combo's data, not its text, is read when the cart is sent.
    stationCombo = RegisterDialog::choiceBox(kTicketStations, cartPanel);
    stationCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    notesEdit = new QLineEdit(cartPanel);
    notesEdit->setPlaceholderText(QStringLiteral("Prep notes"));
    notesEdit->setToolTip(QStringLiteral("Prep notes (e.g. No chili, cold)"));
    LineEditRoom::holdHintWhole(notesEdit);
    cartRow->addWidget(guestEdit);
    cartRow->addWidget(waiterEdit);
    cartRow->addWidget(stationCombo);
    cartRow->addWidget(notesEdit, 1);
    // Hidden rather than left out when the cart is empty, so the edits and the combo exist in
    // either case.
    cartPanel->setVisible(!sale.lines().empty());
    slot->addWidget(cartPanel);
}

void PosTablesDesk::fill()
{
    const QList<HospitalityTab> tabs = shell.store().getHospitalityTabs(shell.tenant());
    int busy = 0, pending = 0;
    double value = 0;
    // The counters cover the whole list, before the filter and the search are applied, so
    // narrowing the view does not change the figures. Value and unsent lines are summed over
    // occupied spaces only.
    for (const HospitalityTab& t : tabs)
        if (occupied(t)) {
            ++busy;
            value += runningValue(t);
            pending += unprinted(t);
        }
    occupiedTile->setText(QStringLiteral("%1 / %2 Occupied").arg(busy).arg(tabs.size()));
    valueTile->setText(shell.money(value));
    unprintedTile->setText(pending == 0 ? QStringLiteral("All Printed ✓")
                                        : QStringLiteral("%1 new item(s)").arg(pending));

    // The spaces the filter and the search text let through.
    const QString filter = filterCombo->currentData().toString();
    const QString needle = searchEdit->text().trimmed().toLower();
    std::vector<HospitalityTab> shown;
    for (const HospitalityTab& t : tabs) {
        // "occupied" filters by state, through the same test as the counters, not by the type of
        // space.
        if (filter == QLatin1String("occupied") && !occupied(t))
            continue;
        // What remains is a type of space, compared as stored.
        if (filter != QLatin1String("all") && filter != QLatin1String("occupied") && t.space_type != filter)
            continue;
        // The text may sit anywhere in the space, guest or waiter name, in any case; one match is
        // enough. It applies on top of the filter, so a row must pass both.
        if (!needle.isEmpty() && !t.space_name.trimmed().toLower().contains(needle)
            && !t.guest_name.trimmed().toLower().contains(needle)
            && !t.waiter_name.trimmed().toLower().contains(needle))
            continue;
        shown.push_back(t);
    }
    const bool cartHasLines = !sale.lines().empty();
    // The widget function takes its own copy of the tab, so it does not depend on the reference
    // passed to the row builder still being valid when the buttons are made.
    shell.setRecords(std::move(shown), [this, cartHasLines](const HospitalityTab& t, RegisterRow& row) {
        describeSpace(t, shell.money(runningValue(t)), row);
        row.setWidget(4, [this, t, cartHasLines] { return actions(t, cartHasLines); });
    });
    // Last, since the measuring needs the rows that have just been set.
    fitToGrid();
}

// Opened on its own, the desk starts wide enough for the grid's columns (the status text at a
// readable width), as far as the screen allows: so the spaces are measured whole, buttons and all.
void PosTablesDesk::fitToGrid()
{
    // Sizes the window once only, so later refills do not undo a size the user has chosen. Inside
    // the module host the desk leaves its size alone.
    if (fitted || UiKit::isModuleHostArmed())
        return;
    fitted = true;
    // While this is set, gridLacksRoomFor() answers no, so the buttons keep their words. Without
    // it they could shrink to fit the window whose width is being worked out. It must be cleared
    // straight after, or narrow grids would never get the short buttons.
    measuringGrid = true; // the buttons with their words, for the width they need
    shell.prepareAllRows();
    measuringGrid = false;
    QTableView* grid = shell.table();
    // 320 px is the width allowed for the status column, which is left out of the loop below
    // because its text can be elided. The scroll bar and both frame edges take their share as
    // well.
    int needed = 320 + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    // The wider of contents and heading counts for the other four columns. The cast is needed
    // because QTableView declares sizeHintForColumn() protected while the base class has it
    // public; the call is virtual, so the table's own version still runs.
    for (int c : {0, 2, 3, 4})
        needed += std::max(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c),
                           grid->horizontalHeader()->sectionSizeHint(c));
    const QMargins m = shell.layout()->contentsMargins();
    needed += m.left() + m.right();
    const QRect screen = (shell.screen() ? shell.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // std::clamp needs an upper bound no lower than the lower one, hence the inner std::max. With
    // a minimum width of 940, a 1366 px screen allows 1334, so a need of 1,500 becomes 1,334; a
    // 900 px screen would allow 868, and the bound is raised to 940.
    shell.resize(std::clamp(needed, shell.minimumWidth(), std::max(shell.minimumWidth(), screen.width() - 32)),
                 std::clamp(760, shell.minimumHeight(), std::max(shell.minimumHeight(), screen.height() - 48)));
}

// A row's action cell: Send Cart while the cart has lines; KOT, Merge, Split and Bill Out on an
// occupied space.
QWidget* PosTablesDesk::actions(const HospitalityTab& t, bool cartHasLines)
{
    // Builds the cell anew for the row. The handlers capture the tab by value and use it mainly
    // for its id, reading the stored record again before they act.
    const bool busy = occupied(t);
    const int waiting = unprinted(t);
    auto* cell = new QWidget;
    auto* buttons = new QHBoxLayout(cell);
    buttons->setContentsMargins(6, 4, 8, 4);
    buttons->setSpacing(5);
    if (cartHasLines) {
        QPushButton* send = shell.makeButton(kTabSend, cell, [this, t] { sendCart(t); });
        // Sending to a busy space adds to its bill instead of opening one, and the wording says
        // so.
        if (busy)
            send->setText(QStringLiteral(" + Add Cart"));
        send->setToolTip(QStringLiteral("Append current POS cart items to ") + t.space_name);
        shell.restrict(send);
        buttons->addWidget(send);
    }
    if (busy) {
        // The ticket is printed from the stored tab, not the row's copy, so lines added since the
        // row was drawn are on it.
        QPushButton* ticket = shell.makeButton(kTabTicket, cell, [this, t] {
            HospitalityTab tab;
            if (stored(t, &tab))
                printTicket(tab);
        });
        if (waiting)
            ticket->setText(QStringLiteral(" KOT (%1)").arg(waiting));
        QPushButton* merging = shell.makeButton(kTabMerge, cell, [this, t] { merge(t); });
        QPushButton* splitting = shell.makeButton(kTabSplit, cell, [this, t] { split(t); });
        // Bill Out is created inside this list and has no name of its own; the shortening below
        // therefore leaves it out, and it keeps its words.
        for (QPushButton* b : {ticket, merging, splitting, shell.makeButton(kTabBillOut, cell, [this, t] { billOut(t); })})
            buttons->addWidget(b);
        // Where the grid lacks the room for the buttons' words (the window's module view on a
        // laptop), the ticket, merge and split buttons show their glyphs, their tips saying what
        // they do: the status title and Bill Out stay in view.
        if (gridLacksRoomFor(cell))
            for (QPushButton* b : {ticket, merging, splitting}) {
                // The name for assistive tools is taken before the text goes. A ticket button
                // reading " KOT (3)" is then left with " 3" beside its glyph, so the number still
                // waiting stays visible.
                b->setAccessibleName(b->text().trimmed());
                b->setText(b == ticket && waiting ? QStringLiteral(" %1").arg(waiting) : QString());
            }
    }
    buttons->addStretch(1);
    return UiKit::polishTableActionCell(cell);
}

bool PosTablesDesk::gridLacksRoomFor(QWidget* cell) const
{
    // fitToGrid() wants the full width of the worded buttons, so no shortening while it measures.
    if (measuringGrid)
        return false;
    QTableView* grid = shell.table();
    QHeaderView* header = grid->horizontalHeader();
    const auto* titles = qobject_cast<const MeasuredHeaderView*>(header);
    // The status column counts at the least width its title needs, not its present one, because it
    // is the column that gives way. With another kind of header the ordinary section hint stands
    // in.
    int used = titles ? titles->twoLineWidth(1) : header->sectionSizeHint(1); // the status, on two lines
    for (int c : {0, 2, 3})
        used += header->sectionSize(c);
    // Style sheet fonts and padding enter the size hints only once the widgets are polished, and a
    // new cell has not been shown yet. Skipping this could make the buttons measure narrower than
    // they are drawn.
    cell->ensurePolished();
    for (QWidget* child : cell->findChildren<QWidget*>())
        child->ensurePolished();
    // The actions column is not in the sum, since the cell's own hint takes its place. For
    // example, 440 for the three fixed columns, 160 for the status and 420 for the buttons make
    // 1,020, which does not fit a 980 px viewport.
    return used + cell->sizeHint().width() > grid->viewport()->width();
}

// Finds the row's tab again by id in a fresh read. When it is gone, the shell announces the stale
// record, out is left untouched and the caller only has to stop.
bool PosTablesDesk::stored(const HospitalityTab& row, HospitalityTab* out)
{
    for (const HospitalityTab& t : shell.store().getHospitalityTabs(shell.tenant()))
        if (t.id == row.id) {
            *out = t;
            return true;
        }
    shell.staleRecord();
    return false;
}

void PosTablesDesk::sendCart(const HospitalityTab& row)
{
    HospitalityTab tab;
    // The lookup comes last, so its stale-record notice appears only when a send was possible at
    // all. The fresh copy matters because the tab is written back whole: saving the row's snapshot
    // would drop lines added since.
    if (!shell.mayWrite() || sale.lines().empty() || !stored(row, &tab))
        return;
    // Guest, phone and waiter replace the tab's values only when they are not blank, so a second
    // round sent without them keeps what the first one recorded.
    if (!guestEdit->text().trimmed().isEmpty())
        tab.guest_name = guestEdit->text().trimmed();
    if (!sale.customerPhone().trimmed().isEmpty())
        tab.guest_phone = sale.customerPhone().trimmed();
    if (!waiterEdit->text().trimmed().isEmpty())
        tab.waiter_name = waiterEdit->text().trimmed();
    const QString station = stationCombo->currentData().toString();
    for (const PosCartItem& line : sale.lines()) {
        HospitalityTabItem item;
        item.item_id = line.item.id;
        item.name = cartLineDisplayName(line);
        item.unit = line.item.unit.isEmpty() ? QStringLiteral("pcs") : line.item.unit;
        item.qty = line.qty;
        // The discount is folded into the price, as the tab line gets no discount of its own here:
        // 1,000 at 10% off is stored as 900.
        item.unit_price = cartLineUnitPrice(line) * (1 - line.discount_percent / 100);
        // An untaxed item may still carry a rate; storing 0 keeps runningValue() from adding tax
        // to it.
        item.tax_rate = line.item.is_taxable ? line.item.tax_rate : 0;
        item.notes = notesEdit->text().trimmed();
        // The station is chosen line by line under "auto", so one cart can serve both kitchen and
        // bar. A fixed choice applies to the whole cart, as do the prep notes.
        item.station = station == QLatin1String("auto") ? autoStation(line.item.name) : station;
        // Appended as a line of its own even if the item is already on the tab, so the sent marks
        // of earlier lines stay true.
        tab.items.append(item);
    }
    tab.status = QStringLiteral("occupied");
    // Saved before the cart is cleared: if the write fails, the order is still in the cart and can
    // be sent again.
    if (!shell.store().upsertHospitalityTab(shell.tenant(), tab)) {
        shell.notSaved(QString());
        return;
    }
    sale.clearToTab();
    cartPanel->hide();
    shell.changed(QStringLiteral("Order Sent to ") + tab.space_name,
                  QStringLiteral("Click 'KOT' on the row to print the Kitchen / Bar preparation slip."));
}

void PosTablesDesk::merge(const HospitalityTab& row)
{
    HospitalityTab source;
    // A held bill stays on its tab: moved away, it could be billed again from the other space. So does
    // one in the cart now, loaded or split off: its sale settles that tab.
    if (!shell.mayWrite() || refuseHeld(row) || refuseInCart(row) || !stored(row, &source))
        return;
    // Filled in step, so a position in the shown texts is the position of the tab's id.
    QStringList choices;
    QStringList ids;
    for (const HospitalityTab& t : shell.store().getHospitalityTabs(shell.tenant())) {
        if (t.id == source.id)
            continue;
        choices << QStringLiteral("%1 (%2)").arg(
            t.space_name, occupied(t) ? shell.money(runningValue(t)) : QStringLiteral("Available"));
        ids << t.id;
    }
    // With no other space there is nowhere to move the bill, and no dialog opens.
    if (choices.isEmpty())
        return;
    QInputDialog picker(&shell);
    picker.setWindowTitle(QStringLiteral("Merge / Move Table or Room Bill"));
    picker.setLabelText(QStringLiteral("Move/merge all items from ") + source.space_name + QStringLiteral(" into:"));
    picker.setComboBoxItems(choices);
    picker.setComboBoxEditable(false);
    if (picker.exec() != QDialog::Accepted)
        return;
    // By position: two spaces may carry the same text.
    auto* combo = picker.findChild<QComboBox*>();
    // The combo inside the input dialog gives the position. If it cannot be found, the first entry
    // with the chosen text is used instead.
    const int index = combo ? combo->currentIndex() : int(choices.indexOf(picker.textValue()));
    if (index < 0 || index >= ids.size())
        return;
    if (!shell.store().mergeHospitalityTabs(shell.tenant(), source.id, ids[index])) {
        shell.notSaved(QString());
        return;
    }
    // The message takes the text before the first " (", so "Room 205 (Available)" is reported as
    // "Room 205".
    shell.changed(QStringLiteral("Tabs Merged"),
                  source.space_name + QStringLiteral(" merged into ")
                      + choices[index].section(QStringLiteral(" ("), 0, 0));
}

// Returns true when the action must stop, having already told the user where the bill is; callers
// add no message of their own. Merging, billing out and splitting go through it.
bool PosTablesDesk::refuseHeld(const HospitalityTab& row)
{
    const QString held = heldCartWaitingOn(shell.store(), row.id);
    if (held.isEmpty())
        return false;
    shell.warn(QStringLiteral("Bill on Hold"),
               QStringLiteral("This bill waits among the held carts (%1); recall it to settle.").arg(held));
    return true;
}

bool PosTablesDesk::refuseInCart(const HospitalityTab& row)
{
    const PosTabLink& link = sale.tabLink();
    // Either link counts: the whole bill loaded by billOut(), or a part taken off by split().
    if (link.loadedId != row.id && link.splitId != row.id)
        return false;
    shell.warn(QStringLiteral("Bill in the Cart"),
               QStringLiteral("This bill is in the cart now; complete or clear that sale before moving it."));
    return true;
}

// The common gate of billOut() and split(). True means the cart may be replaced and tab holds the
// stored record; on false the caller must leave without touching the cart.
bool PosTablesDesk::replaceCartWith(const HospitalityTab& row, const QString& question, HospitalityTab* tab)
{
    if (!shell.mayWrite() || refuseHeld(row))
        return false;
    // An empty cart has nothing to lose, so the question is skipped.
    if (!sale.lines().empty()
        && !shell.confirm(QStringLiteral("Replace Active Cart?"), question + row.space_name + u'?'))
        return false;
    // Must come before the tab is read. Lines an earlier split left in the cart are dealt with
    // first, so whatever this call changes in the store is already in the copy handed on.
    sale.returnSplitLines();
    return stored(row, tab);
}

void PosTablesDesk::billOut(const HospitalityTab& row)
{
    HospitalityTab tab;
    if (!replaceCartWith(row, QStringLiteral("Replace current POS cart with the running bill for "), &tab))
        return;
    const QMap<QString, InventoryItem> stock = stockById(shell.store(), shell.tenant());
    std::vector<PosCartItem> lines;
    for (const HospitalityTabItem& item : tab.items)
        lines.push_back(cartLineFromTab(item, item.qty, stock));
    // The stored tab is not changed here: the bill stays open on its space while the cart holds a
    // copy.
    sale.load(std::move(lines), tab.guest_name, tab.guest_phone, QString());
    PosTabLink& link = sale.tabLink();
    // Ties the sale to its tab. refuseInCart() checks loadedId, so the bill cannot be moved to
    // another space while it is being paid; loadedLines keeps the lines as they were at this
    // moment.
    link.loadedId = tab.id;
    link.label = tab.space_name;
    link.loadedLines = tab.items;
    PosPage& page = sale.page();
    page.rebuildCartTable();
    page.persistCartDraftNow(); // the draft carries the tab, so a restart still settles it
    deskHandsOver(shell, tab.space_name + QStringLiteral(" Loaded to Checkout"),
                  QStringLiteral("Complete Cash, M-Pesa, Card, Split or Credit checkout to close the table/room."));
}

void PosTablesDesk::split(const HospitalityTab& row)
{
    HospitalityTab tab;
    if (!replaceCartWith(row, QStringLiteral("Replace current POS cart with the split bill for "), &tab))
        return;
    // One quantity per tab line, in the tab's order, which the loop below relies on when it
    // indexes both lists together.
    QList<double> payNow;
    if (!askSplit(tab, &payNow))
        return;
    const QMap<QString, InventoryItem> stock = stockById(shell.store(), shell.tenant());
    // Keeps the tab's id, names and type; only the lines are rebuilt, so saving it updates the
    // same space.
    HospitalityTab remainder = tab;
    remainder.items.clear();
    std::vector<PosCartItem> lines;
    QList<HospitalityTabItem> taken;
    for (int r = 0; r < tab.items.size(); ++r) {
        const HospitalityTabItem& item = tab.items[r];
        const double pay = payNow[r];
        // Half of the box's smallest step, 0.01, so a rounding residue makes no line on either
        // side. Of 5 on the tab, paying 2 puts 2 in the cart and leaves 3; paying 5 leaves no line
        // behind.
        if (pay > 0.005) {
            lines.push_back(cartLineFromTab(item, pay, stock));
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
    // Accepting with zeros throughout ends here, before the tab is written.
    if (lines.empty())
        return;
    // When everything was taken, the space becomes free at once, before the sale is completed.
    remainder.status = remainder.items.isEmpty() ? QStringLiteral("available") : QStringLiteral("occupied");
    // The reduced tab is saved before the cart is loaded. The other way round, a failed write
    // would leave the same lines both in the cart and on the tab.
    if (!shell.store().upsertHospitalityTab(shell.tenant(), remainder)) {
        shell.notSaved(QString());
        return;
    }
    sale.load(std::move(lines), tab.guest_name, tab.guest_phone, QString());
    PosTabLink& link = sale.tabLink();
    // The cart holds a part, not the whole tab, so no loaded bill may stay linked; splitId names
    // the source instead.
    link.forgetLoaded();
    link.label = tab.space_name + QStringLiteral(" (Split)");
    link.splitId = tab.id;
    // The lines with the quantities that left the tab, not those it had before.
    link.splitLines = taken;
    PosPage& page = sale.page();
    page.rebuildCartTable();
    page.persistCartDraftNow();
    // Needed here and not in billOut(), because a split has already changed the stored tab.
    page.updateHospitalityBadge();
    deskHandsOver(shell, QStringLiteral("Split Bill Loaded"),
                  QStringLiteral("Ring up partial bill now; remaining items stayed on ") + tab.space_name);
}

// Fills payNowQty only when the user accepts, with one value per tab line in order; on cancel it
// returns false and the list stays as it was.
bool PosTablesDesk::askSplit(const HospitalityTab& tab, QList<double>* payNowQty)
{
    QDialog ask(&shell);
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
    QList<QDoubleSpinBox*> payNow;
    for (int r = 0; r < tab.items.size(); ++r) {
        const HospitalityTabItem& item = tab.items[r];
        table->setItem(r, 0, new QTableWidgetItem(item.name));
        table->setItem(r, 1, new QTableWidgetItem(QString::number(item.qty, 'f', 0)));
        table->setItem(r, 2, new QTableWidgetItem(shell.money(item.unit_price)));
        auto* spin = new TypedNumberBox(table);
        // The cap is what is on the tab, so a split cannot take more than the line holds and the
        // remainder never goes negative.
        spin->setRange(0, item.qty);
        spin->setDecimals(2);
        // Starts at nothing, so the cashier picks what is paid now and untouched lines stay on the
        // tab.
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
    // Read before returning: the boxes belong to the dialog, which is destroyed when this method
    // ends.
    for (QDoubleSpinBox* spin : payNow)
        *payNowQty << spin->value();
    return true;
}

void PosTablesDesk::addSpace()
{
    if (!shell.mayWrite())
        return;
    RegisterFormDialog add(kSpaceSheet, &shell, shell.currency());
    QLineEdit* name = add.fields().edit(SpaceField::Name);
    // An empty name keeps the dialog open with what was chosen.
    add.setCheck([&add, name] {
        // The trimmed text is tested, so a name of spaces is refused as well; the same trimming is
        // applied when the name is stored.
        if (!name->text().trimmed().isEmpty())
            return true;
        UiKit::showToast(&add, QStringLiteral("Missing Details"), QStringLiteral("Enter the space name."), true);
        name->setFocus();
        return false;
    });
    if (add.exec() != QDialog::Accepted)
        return;
    HospitalityTab tab;
    // The id is made here, before the save, and is what stored() and the cart's tab link later
    // find the space by. Names need not be unique.
    tab.id = VaultDatabase::newUuid();
    tab.tenant_id = shell.tenant();
    tab.space_name = name->text().trimmed();
    // Stores the short value such as "room", not the label shown in the list.
    tab.space_type = add.fields().list(SpaceField::Type)->currentData().toString();
    tab.status = QStringLiteral("available");
    if (!shell.store().upsertHospitalityTab(shell.tenant(), tab)) {
        shell.notSaved(QString());
        return;
    }
    shell.refill();
}

// The ticket is written first; the lines are marked sent only once the file exists.
void PosTablesDesk::printTicket(const HospitalityTab& tab)
{
    const QString path = RegisterDialog::askSavePath(
        &shell, QStringLiteral("Save / Print Kitchen & Bar Ticket (KOT / BOT)"),
        KitchenTicket::suggestedPath(tab.space_name), QStringLiteral("PDF Files (*.pdf)"));
    // An empty path means the user cancelled: nothing is written and the lines still count as
    // waiting.
    if (path.isEmpty())
        return;
    if (!KitchenTicket::write(tab, QString(), shell.businessName(), path)) {
        shell.warn(QStringLiteral("File not saved"), path);
        return;
    }
    // A negative result is the failure; zero passes, so printing again with nothing new to mark
    // still succeeds. If marking fails, the file stays on disk but is not opened.
    if (shell.store().markHospitalityTabKotPrinted(shell.tenant(), tab.id, QString()) < 0) {
        shell.notSaved(QString());
        return;
    }
    shell.changed(QStringLiteral("KOT / BOT Ticket Ready"),
                  QStringLiteral("Saved & marked items as sent to kitchen/bar."));
    // Opened last, after the rows and the badge have been told of the change.
    WrittenFileOpener::open(path);
}

} // namespace zuvenika
