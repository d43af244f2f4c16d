// The tables desk: every service space with its running tab; the cart sent onto a space, tickets
// for the kitchen and bar, bills merged, split onto the checkout or loaded whole (Bill Out). The
// checkout clears a tab loaded by Bill Out inside the sale's own transaction.
#include "pages/pos/PosPage.h"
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

bool occupied(const HospitalityTab& tab) { return !tab.items.isEmpty() || tab.status == QLatin1String("occupied"); }

double runningValue(const HospitalityTab& tab)
{
    double sum = 0;
    for (const HospitalityTabItem& i : tab.items)
        sum += i.qty * i.unit_price * (1 + i.tax_rate / 100);
    return sum;
}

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
    if (glyph)
        b->setIcon(IconFont::icon(glyph, QColor(QLatin1String(colour)), 12));
    cell->layout()->addWidget(b);
    return b;
}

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
    PosCartItem line;
    const auto found = stock.constFind(tabItem.item_id);
    if (found != stock.constEnd()) {
        line.item = *found;
    } else {
        line.item.id = tabItem.item_id;
        line.item.name = tabItem.name;
        line.item.unit = tabItem.unit;
        line.item.track_inventory = false;
    }
    line.item.unit_price = tabItem.unit_price;
    line.item.wholesale_min_qty = 0;
    line.item.tax_rate = tabItem.tax_rate;
    line.item.is_taxable = tabItem.tax_rate > 0.001;
    line.qty = qty;
    return line;
}

void PosPage::returnSplitLines()
{
    if (splitTabId.isEmpty())
        return;
    const QString tabId = splitTabId;
    const QList<HospitalityTabItem> lines = splitTakenLines;
    splitTabId.clear();
    splitTakenLines.clear();
    if (!db)
        return;
    for (HospitalityTab tab : db->getHospitalityTabs(db->currentTenantId()))
        if (tab.id == tabId) {
            tab.items += lines;
            tab.status = QStringLiteral("occupied");
            if (db->upsertHospitalityTab(db->currentTenantId(), tab))
                updateHospitalityBadge();
            else
                UiKit::showToast(this, QStringLiteral("Not saved"),
                                 QStringLiteral("The split lines could not be put back on %1.").arg(tab.space_name), true);
            return;
        }
}

void PosPage::openHospitalityTabsDialog()
{
    ensureBuilt();
    if (!PosDeskFrame::storeReady(db) || !PosDeskFrame::fullAccess(db, PosDeskFrame::checkoutKey()))
        return;
    PosDeskFrame desk(this, db, QStringLiteral("Hotel, Restaurant & Bar — Tables, Rooms, Running Tabs & KOT / BOT"),
                      PosDeskFrame::checkoutKey(), &PosPage::updateHospitalityBadge);
    QDialog& dialog = desk.dialog();
    dialog.setMinimumSize(940, 620);
    QVBoxLayout* layout = desk.layout();
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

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
    auto* addButton = new QPushButton(QStringLiteral(" + Add Table / Room"), &dialog);
    addButton->setObjectName(QStringLiteral("TableActionBtn"));
    addButton->setIcon(IconFont::icon(0xF067, QColor(QStringLiteral("#8B5CF6")), 12));
    addButton->setMinimumHeight(36);
    addButton->setCursor(Qt::PointingHandCursor);
    header->addWidget(addButton);
    layout->addLayout(header);

    auto* kpis = new QHBoxLayout;
    kpis->setSpacing(12);
    QLabel* occupiedTile = kpiTile(kpis, &dialog, QStringLiteral("OCCUPIED TABLES / ROOMS"), QStringLiteral("#8B5CF6"));
    QLabel* valueTile = kpiTile(kpis, &dialog, QStringLiteral("RUNNING OPEN TABS VALUE"), QStringLiteral("#059669"));
    QLabel* unprintedTile = kpiTile(kpis, &dialog, QStringLiteral("UNPRINTED KOT / BOT ITEMS"), QStringLiteral("#D97706"));
    layout->addLayout(kpis);

    auto* cartPanel = new QFrame(&dialog);
    cartPanel->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(139, 92, 246, 0.09); border: 1.5px solid "
                                            "rgba(139, 92, 246, 0.35); border-radius: 10px; }"));
    auto* cartRow = new QHBoxLayout(cartPanel);
    cartRow->setContentsMargins(14, 10, 14, 10);
    cartRow->setSpacing(8);
    const int lineCount = int(cartLines.size());
    auto* summary = new QLabel(QStringLiteral("Active Cart (%1 item%2 · %3 %4) — click 'Send Cart' on any Table / Room:")
                                   .arg(lineCount)
                                   .arg(lineCount == 1 ? QString() : QStringLiteral("s"), desk.currency(),
                                        desk.format(currentCartGrandTotal()).section(u' ', 1)),
                               cartPanel);
    summary->setWordWrap(true);
    summary->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: #5B21B6; border: none; "
                                          "background: transparent;"));
    cartRow->addWidget(summary, 1);
    auto* guestEdit = new QLineEdit(customerNameEdit->text().trimmed(), cartPanel);
    guestEdit->setPlaceholderText(QStringLiteral("Guest / Room Occupant (optional)"));
    guestEdit->setMinimumWidth(165);
    auto* waiterEdit = new QLineEdit(db->activeOperatorDisplayName(), cartPanel);
    waiterEdit->setPlaceholderText(QStringLiteral("Waiter / Server"));
    waiterEdit->setMinimumWidth(135);
    auto* stationCombo = new QComboBox(cartPanel);
    stationCombo->addItem(QStringLiteral("Auto Station (Kitchen/Bar)"), QStringLiteral("auto"));
    stationCombo->addItem(QStringLiteral("Kitchen (KOT)"), QStringLiteral("kitchen"));
    stationCombo->addItem(QStringLiteral("Bar Counter (BOT)"), QStringLiteral("bar"));
    auto* notesEdit = new QLineEdit(cartPanel);
    notesEdit->setPlaceholderText(QStringLiteral("Prep notes (e.g. No chili, cold)..."));
    cartRow->addWidget(guestEdit);
    cartRow->addWidget(waiterEdit);
    cartRow->addWidget(stationCombo);
    cartRow->addWidget(notesEdit, 1);
    cartPanel->setVisible(!cartLines.empty());
    layout->addWidget(cartPanel);

    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    auto* filterCombo = new QComboBox(&dialog);
    filterCombo->addItem(QStringLiteral("All Spaces (Tables, Rooms & Bar)"), QStringLiteral("all"));
    filterCombo->addItem(QStringLiteral("Occupied / Open Bills Only"), QStringLiteral("occupied"));
    filterCombo->addItem(QStringLiteral("Restaurant Tables & VIP Lounges"), QStringLiteral("table"));
    filterCombo->addItem(QStringLiteral("Hotel Rooms"), QStringLiteral("room"));
    filterCombo->addItem(QStringLiteral("Bar Counters"), QStringLiteral("bar"));
    auto* searchEdit = new QLineEdit(&dialog);
    searchEdit->setPlaceholderText(QStringLiteral("Search Table, Room, Guest or Waiter..."));
    IconFont::attachLeadingIcon(searchEdit, 0xF002, QColor(QStringLiteral("#64748B")));
    filterRow->addWidget(filterCombo);
    filterRow->addWidget(searchEdit, 1);
    layout->addLayout(filterRow);

    auto* grid = new QTableWidget(0, 5, &dialog);
    grid->setObjectName(QStringLiteral("HospitalitySpaceGrid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Space"), QStringLiteral("Status · Guest / Server"),
                                     QStringLiteral("Order & KOT Status"), QStringLiteral("Running Bill"),
                                     QStringLiteral("Actions")});
    UiKit::styleTable(grid, 52);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The status text is the one that can give way (elided, whole in its tooltip); every other
    // column keeps its contents' width, so the row buttons stay in view.
    for (int c = 0; c < 5; ++c)
        grid->horizontalHeader()->setSectionResizeMode(c, c == 1 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    grid->setTextElideMode(Qt::ElideRight);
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

    // Opened on its own, the desk starts wide enough for the grid's columns (the status text at
    // a readable width), as far as the screen allows.
    bool fitted = false;
    auto fitToGrid = [&] {
        if (fitted || UiKit::isModuleHostArmed())
            return;
        fitted = true;
        int needed = 320 + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
        for (int c : {0, 2, 3, 4})
            needed += std::max(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c),
                               grid->horizontalHeader()->sectionSizeHint(c));
        const QMargins m = layout->contentsMargins();
        needed += m.left() + m.right();
        const QRect screen = (dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())->availableGeometry();
        dialog.resize(std::clamp(needed, dialog.minimumWidth(), std::max(dialog.minimumWidth(), screen.width() - 32)),
                      std::clamp(760, dialog.minimumHeight(), std::max(dialog.minimumHeight(), screen.height() - 48)));
    };

    // Row actions read the tab again by id: a copy from the grid may be stale.
    auto stored = [&](const HospitalityTab& row, HospitalityTab* out) {
        for (const HospitalityTab& t : db->getHospitalityTabs(desk.tenant()))
            if (t.id == row.id) {
                *out = t;
                return true;
            }
        desk.refresh();
        UiKit::showToast(&dialog, QStringLiteral("Record changed"),
                         QStringLiteral("This record changed since the list was shown; the list has been refreshed."),
                         true);
        return false;
    };
    auto stockById = [&] {
        QMap<QString, InventoryItem> byId;
        for (const InventoryItem& item : db->getInventoryItems(desk.tenant(), false))
            byId.insert(item.id, item);
        return byId;
    };

    auto sendCart = [&](const HospitalityTab& row) {
        HospitalityTab tab;
        if (!desk.writeAllowed() || cartLines.empty() || !stored(row, &tab))
            return;
        if (!guestEdit->text().trimmed().isEmpty())
            tab.guest_name = guestEdit->text().trimmed();
        if (!customerPhoneEdit->text().trimmed().isEmpty())
            tab.guest_phone = customerPhoneEdit->text().trimmed();
        if (!waiterEdit->text().trimmed().isEmpty())
            tab.waiter_name = waiterEdit->text().trimmed();
        const QString station = stationCombo->currentData().toString();
        for (const PosCartItem& line : cartLines) {
            HospitalityTabItem item;
            item.item_id = line.item.id;
            item.name = cartLineDisplayName(line);
            item.unit = line.item.unit.isEmpty() ? QStringLiteral("pcs") : line.item.unit;
            item.qty = line.qty;
            item.unit_price = cartLineUnitPrice(line) * (1 - line.discount_percent / 100);
            item.tax_rate = line.item.is_taxable ? line.item.tax_rate : 0;
            item.notes = notesEdit->text().trimmed();
            item.station = station == QLatin1String("auto") ? autoStation(line.item.name) : station;
            tab.items.append(item);
        }
        tab.status = QStringLiteral("occupied");
        if (!db->upsertHospitalityTab(desk.tenant(), tab)) {
            desk.notSaved(QString());
            return;
        }
        // The lines now live on the tab: the cart is cleared without handing split lines back.
        splitTabId.clear();
        splitTakenLines.clear();
        clearCart();
        cartPanel->hide();
        desk.changed(QStringLiteral("Order Sent to ") + tab.space_name,
                     QStringLiteral("Click 'KOT' on the row to print the Kitchen / Bar preparation slip."));
    };
    auto kot = [&](const HospitalityTab& row) {
        HospitalityTab tab;
        if (stored(row, &tab))
            printKitchenTicket(tab, desk);
    };
    auto merge = [&](const HospitalityTab& row) {
        HospitalityTab source;
        if (!desk.writeAllowed() || !stored(row, &source))
            return;
        QStringList choices;
        QStringList ids;
        for (const HospitalityTab& t : db->getHospitalityTabs(desk.tenant())) {
            if (t.id == source.id)
                continue;
            choices << QStringLiteral("%1 (%2)").arg(t.space_name,
                                                     occupied(t) ? desk.format(runningValue(t)) : QStringLiteral("Available"));
            ids << t.id;
        }
        if (choices.isEmpty())
            return;
        QInputDialog picker(&dialog);
        picker.setWindowTitle(QStringLiteral("Merge / Move Table or Room Bill"));
        picker.setLabelText(QStringLiteral("Move/merge all items from ") + source.space_name + QStringLiteral(" into:"));
        picker.setComboBoxItems(choices);
        picker.setComboBoxEditable(false);
        if (picker.exec() != QDialog::Accepted)
            return;
        // By position: two spaces may carry the same text.
        auto* combo = picker.findChild<QComboBox*>();
        const int index = combo ? combo->currentIndex() : int(choices.indexOf(picker.textValue()));
        if (index < 0 || index >= ids.size())
            return;
        if (!db->mergeHospitalityTabs(desk.tenant(), source.id, ids[index])) {
            desk.notSaved(QString());
            return;
        }
        desk.changed(QStringLiteral("Tabs Merged"),
                     source.space_name + QStringLiteral(" merged into ") + choices[index].section(QStringLiteral(" ("), 0, 0));
    };
    // Replacing the cart asks first; lines a Split took off a tab go back before any tab is read.
    auto replaceCart = [&](const HospitalityTab& row, const QString& question, HospitalityTab* tab) {
        if (!desk.writeAllowed())
            return false;
        if (!cartLines.empty() && !desk.confirm(QStringLiteral("Replace Active Cart?"), question + row.space_name + u'?'))
            return false;
        returnSplitLines();
        return stored(row, tab);
    };
    auto billOut = [&](const HospitalityTab& row) {
        HospitalityTab tab;
        if (!replaceCart(row, QStringLiteral("Replace current POS cart with the running bill for "), &tab))
            return;
        const QMap<QString, InventoryItem> stock = stockById();
        std::vector<PosCartItem> lines;
        for (const HospitalityTabItem& item : tab.items)
            lines.push_back(cartLineFromTab(item, item.qty, stock));
        loadDeskCart(std::move(lines), tab.guest_name, tab.guest_phone, QString());
        loadedTabId = tab.id;
        loadedTabLabel = tab.space_name;
        rebuildCartTable();
        dialog.accept();
        UiKit::showToast(this, tab.space_name + QStringLiteral(" Loaded to Checkout"),
                         QStringLiteral("Complete Cash, M-Pesa, Card, Split or Credit checkout to close the table/room."),
                         false);
    };
    auto split = [&](const HospitalityTab& row) {
        HospitalityTab tab;
        if (!replaceCart(row, QStringLiteral("Replace current POS cart with the split bill for "), &tab))
            return;
        QDialog ask(&dialog);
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
            table->setItem(r, 2, new QTableWidgetItem(desk.format(item.unit_price)));
            auto* spin = new QDoubleSpinBox(table);
            spin->setRange(0, item.qty);
            spin->setDecimals(2);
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
            return;

        const QMap<QString, InventoryItem> stock = stockById();
        HospitalityTab remainder = tab;
        remainder.items.clear();
        std::vector<PosCartItem> lines;
        QList<HospitalityTabItem> taken;
        for (int r = 0; r < tab.items.size(); ++r) {
            const HospitalityTabItem& item = tab.items[r];
            const double pay = payNow[r]->value();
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
        if (lines.empty())
            return;
        remainder.status = remainder.items.isEmpty() ? QStringLiteral("available") : QStringLiteral("occupied");
        if (!db->upsertHospitalityTab(desk.tenant(), remainder)) {
            desk.notSaved(QString());
            return;
        }
        loadDeskCart(std::move(lines), tab.guest_name, tab.guest_phone, QString());
        loadedTabId.clear();
        loadedTabLabel = tab.space_name + QStringLiteral(" (Split)");
        splitTabId = tab.id;
        splitTakenLines = taken;
        rebuildCartTable();
        updateHospitalityBadge();
        dialog.accept();
        UiKit::showToast(this, QStringLiteral("Split Bill Loaded"),
                         QStringLiteral("Ring up partial bill now; remaining items stayed on ") + tab.space_name, false);
    };

    desk.setRefresh([&] {
        const QList<HospitalityTab> tabs = db->getHospitalityTabs(desk.tenant());
        int busy = 0, pending = 0;
        double value = 0;
        for (const HospitalityTab& t : tabs)
            if (occupied(t)) {
                ++busy;
                value += runningValue(t);
                pending += unprinted(t);
            }
        occupiedTile->setText(QStringLiteral("%1 / %2 Occupied").arg(busy).arg(tabs.size()));
        valueTile->setText(desk.format(value));
        unprintedTile->setText(pending == 0 ? QStringLiteral("All Printed ✓") : QStringLiteral("%1 new item(s)").arg(pending));

        const QString filter = filterCombo->currentData().toString();
        const QString needle = searchEdit->text().trimmed().toLower();
        QList<HospitalityTab> shown;
        for (const HospitalityTab& t : tabs) {
            if (filter == QLatin1String("occupied") && !occupied(t))
                continue;
            if (filter != QLatin1String("all") && filter != QLatin1String("occupied") && t.space_type != filter)
                continue;
            if (!needle.isEmpty() && !t.space_name.trimmed().toLower().contains(needle)
                && !t.guest_name.trimmed().toLower().contains(needle) && !t.waiter_name.trimmed().toLower().contains(needle))
                continue;
            shown << t;
        }
        grid->setRowCount(int(shown.size()));
        const bool cartHasLines = !cartLines.empty();
        for (int r = 0; r < shown.size(); ++r) {
            const HospitalityTab t = shown[r];
            const bool busyRow = occupied(t);
            const int waiting = unprinted(t);
            const char32_t glyph = t.space_type == QLatin1String("room") ? 0xF236
                : t.space_type == QLatin1String("bar")                    ? 0xF4E3
                                                                          : 0xF2E7;
            auto* space = new QTableWidgetItem(IconFont::icon(glyph, QColor(busyRow ? "#8B5CF6" : "#64748B"), 14),
                                               QStringLiteral("  ") + t.space_name);
            QFont bold = space->font();
            bold.setWeight(QFont::Bold);
            space->setFont(bold);
            grid->setItem(r, 0, space);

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
            statusItem->setToolTip(status);
            statusItem->setForeground(QColor(busyRow ? "#5B21B6" : "#64748B"));
            grid->setItem(r, 1, statusItem);

            auto* order = new QTableWidgetItem(
                busyRow ? QStringLiteral("%1 line(s) · %2")
                              .arg(t.items.size())
                              .arg(waiting == 0 ? QStringLiteral("KOT Sent ✓") : QStringLiteral("%1 Pending KOT").arg(waiting))
                        : QStringLiteral("—"));
            if (waiting > 0)
                order->setForeground(QColor("#D97706"));
            else if (busyRow)
                order->setForeground(QColor("#059669"));
            grid->setItem(r, 2, order);

            auto* bill = new QTableWidgetItem(busyRow ? desk.format(runningValue(t)) : QStringLiteral("—"));
            if (busyRow) {
                bill->setFont(bold);
                bill->setForeground(QColor("#059669"));
            }
            grid->setItem(r, 3, bill);

            auto* cell = new QWidget(grid);
            auto* buttons = new QHBoxLayout(cell);
            buttons->setContentsMargins(6, 4, 8, 4);
            buttons->setSpacing(5);
            if (cartHasLines) {
                QPushButton* b = rowButton(cell, busyRow ? QStringLiteral(" + Add Cart") : QStringLiteral(" Send Cart"),
                                           "PrimaryBtn", 0, "", QStringLiteral("Append current POS cart items to ") + t.space_name);
                desk.restrict(b);
                QObject::connect(b, &QPushButton::clicked, &dialog, [&sendCart, t] { sendCart(t); });
            }
            if (busyRow) {
                QPushButton* k = rowButton(cell, waiting ? QStringLiteral(" KOT (%1)").arg(waiting) : QStringLiteral(" KOT"),
                                           "TableActionBtn", 0xF02F, "#D97706",
                                           QStringLiteral("Generate & open 80mm Kitchen / Bar Order Ticket (KOT / BOT) "
                                                          "thermal slip"));
                UiKit::markReadOnlyButton(k);
                QObject::connect(k, &QPushButton::clicked, &dialog, [&kot, t] { kot(t); });
                QPushButton* m = rowButton(cell, QStringLiteral(" Merge"), "TableActionBtn", 0xF362, "#6366F1",
                                           QStringLiteral("Move or merge this open bill into another Table or Room"));
                QPushButton* s = rowButton(cell, QStringLiteral(" Split"), "TableActionBtn", 0xF0C4, "#0EA5E9",
                                           QStringLiteral("Split selected items/quantities onto POS Checkout while keeping "
                                                          "remainder open on table"));
                QPushButton* o = rowButton(cell, QStringLiteral(" Bill Out"), "PrimaryBtn", 0, "",
                                           QStringLiteral("Load full running bill to POS Checkout for Cash / M-Pesa / Split "
                                                          "/ Credit settlement"));
                for (QPushButton* b : {m, s, o})
                    desk.restrict(b);
                QObject::connect(m, &QPushButton::clicked, &dialog, [&merge, t] { merge(t); });
                QObject::connect(s, &QPushButton::clicked, &dialog, [&split, t] { split(t); });
                QObject::connect(o, &QPushButton::clicked, &dialog, [&billOut, t] { billOut(t); });
            }
            buttons->addStretch(1);
            grid->setCellWidget(r, 4, UiKit::polishTableActionCell(cell));
        }
        fitToGrid();
    });
    QObject::connect(filterCombo, &QComboBox::currentIndexChanged, &dialog, [&desk] { desk.refresh(); });
    QObject::connect(searchEdit, &QLineEdit::textChanged, &dialog, [&desk] { desk.refresh(); });

    QObject::connect(addButton, &QPushButton::clicked, &dialog, [&] {
        if (!desk.writeAllowed())
            return;
        QDialog add(&dialog);
        add.setWindowTitle(QStringLiteral("Add Custom Table, VIP Lounge, Room or Bar Tab"));
        add.setMinimumWidth(400);
        auto* box = new QVBoxLayout(&add);
        box->setContentsMargins(20, 18, 20, 18);
        box->setSpacing(10);
        auto* form = new QFormLayout;
        auto* name = new QLineEdit(&add);
        name->setPlaceholderText(QStringLiteral("e.g. Terrace Table 7, Room 205, Poolside Gazebo 1"));
        auto* type = new QComboBox(&add);
        type->addItem(QStringLiteral("Restaurant Table / Lounge"), QStringLiteral("table"));
        type->addItem(QStringLiteral("Hotel / Guest Room"), QStringLiteral("room"));
        type->addItem(QStringLiteral("Bar Counter / Stool"), QStringLiteral("bar"));
        form->addRow(QStringLiteral("Space Name:"), name);
        form->addRow(QStringLiteral("Space Type:"), type);
        box->addLayout(form);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &add);
        // An empty name keeps the dialog open with what was chosen.
        QObject::connect(buttons, &QDialogButtonBox::accepted, &add, [&add, name] {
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
        tab.id = VaultDatabase::newUuid();
        tab.tenant_id = desk.tenant();
        tab.space_name = name->text().trimmed();
        tab.space_type = type->currentData().toString();
        tab.status = QStringLiteral("available");
        if (!db->upsertHospitalityTab(desk.tenant(), tab)) {
            desk.notSaved(QString());
            return;
        }
        desk.refresh();
    });
    desk.run();
}

} // namespace zuvenika
