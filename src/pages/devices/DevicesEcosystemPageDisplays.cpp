// The devices page's displays and queue tab: the desktop's screens with a customer-facing role
// each, the browser display links, and the service queue at this desk.
#include "pages/devices/DevicesEcosystemPage.h"

#include "dialogs/displays/DisplayScreenManager.h"
#include "services/edge/DisplayScreenMapping.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/QueueTicketRecord.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"
#include "ui/StatusWords.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace zuvenika {

namespace {

// One entry of the role box in the screens table. The label is what the operator reads; the key is
// carried as the item's data, compared with the mode of a stored mapping in screenRoleBox() and
// handed to launchDisplay() by launchDisplayFromRow(). Changing a key leaves mappings stored under
// the old one without a match.
struct DisplayRoleChoice
{
    const char* label;
    const char* key;
};

// The order is the order in the box. The first entry is also the fallback: a screen without a
// usable mapping shows it, and launchDisplayFromRow() takes its key when the row holds no box.
constexpr std::array<DisplayRoleChoice, 4> kDisplayRoles{{
    {"Queue & Ticketing TV", "queue_tv"},
    {"Self-Service Touch Kiosk", "kiosk_self_service"},
    {"Customer Counter Display", "customer_pos"},
    {"Workshop & Car Wash Board", "status_board"},
}};

// One browser link. The mode goes into buildDisplayUrl() and is a different word from the role key
// of a local window: the queue screen is "queue" here and "queue_tv" in kDisplayRoles.
struct DisplayLinkRow
{
    const char* label;
    const char* mode;
};

// The position of an entry ties it to its field. The arrays in buildDisplayMapperCard(),
// refreshDisplaysQueueTab() and copyDisplayLink() list queue, kiosk, board in this same order and
// hold three fields each, while the loops run to the size of this table. A new link therefore
// needs its field in all three arrays.
constexpr std::array<DisplayLinkRow, 3> kDisplayLinks{{
    {"Queue TV URL:", "queue"},
    {"Touch Kiosk URL:", "kiosk"},
    {"Workshop Board URL:", "board"},
}};

// The first text of the service point field, and the stand-by wherever a service point is blank:
// when a ticket is called and in the Now Serving label.
const QString kDefaultCounter = QStringLiteral("Counter 1");

const QString kDisplayLinkWithheld =
    QStringLiteral("Shown to a role with full access to the Multi-Terminal LAN (it carries the pairing key)");

} // namespace

// Builds the widgets and leaves them without data: the table has no rows and the link fields no
// text until refreshDisplaysQueueTab() fills them. makeDeviceCard() hands the layout to fill back
// through its last argument.
QFrame* DevicesEcosystemPage::buildDisplayMapperCard(QWidget* tab)
{
    QVBoxLayout* card = nullptr;
    QFrame* mapper = makeDeviceCard(
        QStringLiteral("Multi-Screen Display Mapper (Physical Monitors + Zero-Cable Rovez TVs)"),
        QStringLiteral("Assign each connected monitor to a dedicated role (Queue Ticketing TV, Touch Kiosk, Customer "
                       "POS Display, or Workshop Status Board), or open the LAN URL on any Rovez TV or tablet "
                       "browser."),
        tab, &card);

    auto* countRow = new QHBoxLayout;
    activeDisplaysLabel = new QLabel(QStringLiteral("0 Secondary Displays Active"), mapper);
    activeDisplaysLabel->setStyleSheet(QStringLiteral("QLabel { font-weight: 800; color: #2563EB; }"));
    countRow->addWidget(activeDisplaysLabel);
    countRow->addStretch(1);
    auto* closeAll = new QPushButton(QStringLiteral("  Close All Secondary Displays"), mapper);
    closeAll->setObjectName(QStringLiteral("DangerBtn"));
    closeAll->setIcon(IconFont::icon(0xF00D, QColor(QStringLiteral("#EF4444")), 12));
    closeAll->setCursor(Qt::PointingHandCursor);
    // The refresh comes after the closing so that the count of active windows is read again.
    connect(closeAll, &QPushButton::clicked, this, [this] {
        displayManager->closeAllDisplays();
        refreshDisplaysQueueTab();
    });
    countRow->addWidget(closeAll);
    card->addLayout(countRow);

    // Rows come from the refresh, one for each screen. Column 2 must stay the role box, as
    // launchDisplayFromRow() reads the role from that column.
    displaysTable = new QTableWidget(0, 4, mapper);
    displaysTable->setHorizontalHeaderLabels({QStringLiteral("MONITOR / DISPLAY"), QStringLiteral("RESOLUTION"),
                                              QStringLiteral("ASSIGNED DISPLAY ROLE"), QStringLiteral("LAUNCH")});
    UiKit::styleTable(displaysTable, 48);
    // Held between 120 and 170 pixels, so on a desk with many screens the table scrolls instead of
    // pushing the queue below it off the page.
    displaysTable->setMaximumHeight(170);
    displaysTable->setMinimumHeight(120);
    QHeaderView* dh = displaysTable->horizontalHeader();
    dh->setSectionResizeMode(0, QHeaderView::Stretch);
    dh->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    dh->setSectionResizeMode(2, QHeaderView::Stretch);
    dh->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    card->addWidget(displaysTable);

    auto* links = new QGridLayout;
    links->setSpacing(8);
    // Addresses of the member pointers, so that the loop sets the members themselves. Row 1 is the
    // "Touch Kiosk URL:" entry and so sets kioskUrlField.
    std::array<QLineEdit**, 3> fields{&queueUrlField, &kioskUrlField, &boardUrlField};
    for (int row = 0; row < int(kDisplayLinks.size()); ++row) {
        links->addWidget(new QLabel(QString::fromUtf8(kDisplayLinks[row].label), mapper), row, 0);
        auto* field = new QLineEdit(mapper);
        field->setReadOnly(true);
        field->setMinimumHeight(34);
        *fields[row] = field;
        links->addWidget(field, row, 1);
        auto* copy = new QPushButton(QStringLiteral("Copy"), mapper);
        copy->setCursor(Qt::PointingHandCursor);
        // Copying goes by row number and not by the field's text, since copyDisplayLink() rebuilds
        // the link before it reads it.
        connect(copy, &QPushButton::clicked, this, [this, row] { copyDisplayLink(row); });
        links->addWidget(copy, row, 2);
        // Both buttons of each link are gathered here, so the refresh can switch them off together
        // when the role may not see the pairing key.
        displayLinkButtons << copy;
        auto* open = new QPushButton(QStringLiteral("Open"), mapper);
        open->setCursor(Qt::PointingHandCursor);
        // The address is read at the click, so the button opens what the last refresh wrote. An
        // empty field gives an invalid URL and nothing opens.
        connect(open, &QPushButton::clicked, this, [this, field] {
            const QUrl url = QUrl::fromUserInput(field->text());
            if (url.isValid())
                UiKit::openExternalLink(this, url);
        });
        links->addWidget(open, row, 3);
        displayLinkButtons << open;
    }
    links->setColumnStretch(1, 1);
    card->addLayout(links);
    return mapper;
}

// Lays out the mapper card, the queue's two rows and the ticket table, then leaves the data to
// refreshDisplaysQueueTab(). ticketsTable is the last member set here, which is why the refresh
// can take it as the sign that the other widgets of the tab exist. A member widget added after it
// would break that.
QWidget* DevicesEcosystemPage::buildDisplaysQueueTab()
{
    auto* tab = new QWidget(this);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 6, 0, 0);
    v->setSpacing(14);

    v->addWidget(buildDisplayMapperCard(tab));

    // The Now Serving label and the service point, then the queue's actions: one row would not
    // fit a laptop screen whole.
    auto* queueRow = new QHBoxLayout;
    nowServingLabel = new QLabel(QStringLiteral("Now Serving: ---"), tab);
    // Ticket number and service point are stored text. Without this, QLabel would guess the format
    // and could render markup found in them.
    nowServingLabel->setTextFormat(Qt::PlainText);
    nowServingLabel->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(37,99,235,0.14); color: #1D4ED8; border-radius: 10px; padding: 7px 14px; "
        "font-size: 13.5px; font-weight: 800; }"));
    // With the Minimum policy the label's size hint is its least width, so a long ticket and
    // counter name is not squeezed by the rest of the row.
    nowServingLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    queueRow->addWidget(nowServingLabel);
    queueRow->addStretch(1);
    queueRow->addWidget(new QLabel(QStringLiteral("Service Point:"), tab));
    // Free text that callNextCustomer() reads at the click. The refresh does not write to it, so a
    // counter typed here stays in place while tickets are issued and called.
    servicePointField = new QLineEdit(kDefaultCounter, tab);
    servicePointField->setMaximumWidth(150);
    servicePointField->setMinimumWidth(150);
    servicePointField->setMinimumHeight(36);
    queueRow->addWidget(servicePointField);
    v->addLayout(queueRow);
    auto* actionRow = new QHBoxLayout;
    issueTicketButton = new QPushButton(QStringLiteral("  Issue Queue Ticket"), tab);
    issueTicketButton->setObjectName(QStringLiteral("PrimaryBtn"));
    issueTicketButton->setIcon(IconFont::icon(0xF067, Qt::white, 12));
    callNextButton = new QPushButton(QStringLiteral("  Call Next Customer"), tab);
    callNextButton->setObjectName(QStringLiteral("AccentBtn"));
    callNextButton->setIcon(IconFont::icon(0xF0F3, Qt::white, 12));
    clearCompletedButton = new QPushButton(QStringLiteral("  Clear Completed"), tab);
    for (QPushButton* b : {issueTicketButton, callNextButton, clearCompletedButton}) {
        b->setCursor(Qt::PointingHandCursor);
        actionRow->addWidget(b);
    }
    actionRow->addStretch(1);
    // The three slots test the access level themselves before they touch the queue, so they can be
    // connected without a condition here.
    connect(issueTicketButton, &QPushButton::clicked, this, &DevicesEcosystemPage::openIssueTicketModal);
    connect(callNextButton, &QPushButton::clicked, this, &DevicesEcosystemPage::callNextCustomer);
    connect(clearCompletedButton, &QPushButton::clicked, this, &DevicesEcosystemPage::clearCompletedTickets);
    v->addLayout(actionRow);

    ticketsTable = new QTableWidget(0, 6, tab);
    ticketsTable->setHorizontalHeaderLabels({QStringLiteral("TICKET #"), QStringLiteral("DEPARTMENT"),
                                             QStringLiteral("CUSTOMER"), QStringLiteral("SERVICE POINT"),
                                             QStringLiteral("STATUS"), QStringLiteral("ACTIONS")});
    UiKit::styleTable(ticketsTable, 46);
    QHeaderView* th = ticketsTable->horizontalHeader();
    for (int c = 0; c < 6; ++c)
        th->setSectionResizeMode(c, c == 2 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    ticketsTable->setMinimumHeight(260);
    v->addWidget(ticketsTable, 1);
    return tab;
}

namespace {

// The roles a screen may take, on the role of its first stored mapping when that names one.
QComboBox* screenRoleBox(const std::vector<DisplayScreenMapping>& mappings, int screen)
{
    auto* roles = new QComboBox;
    for (const DisplayRoleChoice& role : kDisplayRoles)
        roles->addItem(QString::fromUtf8(role.label), QString::fromLatin1(role.key));
    for (const DisplayScreenMapping& m : mappings) {
        if (m.screen_index != screen)
            continue;
        // The mode must equal a key to the letter: "Kiosk_Self_Service" finds nothing. findData()
        // then gives -1 and the box keeps its first entry.
        const int found = roles->findData(m.mode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
            roles->setCurrentIndex(found);
        // Outside the test on purpose of the rule "first mapping decides": a later mapping for the
        // same screen is not tried, even when the first one names no known role.
        break;
    }
    return roles;
}

} // namespace

// Rewrites the whole tab from the current state: links, window count, screens, tickets and the Now
// Serving label. The actions on this tab call it once their change is made. The role boxes are
// built anew too, so a role picked but not launched gives way to the stored mapping.
void DevicesEcosystemPage::refreshDisplaysQueueTab()
{
    if (!store || !ticketsTable)
        return;
    // Read once, so the three links of one refresh name the same port.
    const quint16 port = lanPort();
    const std::array<QLineEdit*, 3> fields{queueUrlField, kioskUrlField, boardUrlField};
    // A display's link carries the pairing key itself: only who manages the network sees it.
    const bool shown = showsPairingKey();
    for (int row = 0; row < int(kDisplayLinks.size()); ++row) {
        // Without the right the field is emptied, not just left alone. Otherwise a link written
        // for an earlier role would stay readable after a change of role. The placeholder then
        // explains the empty field.
        fields[row]->setText(
            shown ? LanSyncServer::buildDisplayUrl(core, QString::fromLatin1(kDisplayLinks[row].mode), port)
                  : QString());
        fields[row]->setPlaceholderText(shown ? QString() : kDisplayLinkWithheld);
        fields[row]->setCursorPosition(0); // the address, not the key's end, in view
    }
    for (QPushButton* b : displayLinkButtons)
        b->setEnabled(shown);
    activeDisplaysLabel->setText(
        QStringLiteral("%1 Secondary Display Window(s) Active").arg(displayManager->activeDisplayCount()));

    // Screens, each on the role of its first stored mapping when that names a role.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Fetched once for all rows; screenRoleBox() picks out the entry for its own screen.
    const std::vector<DisplayScreenMapping> mappings = EdgeEcosystemStore::getDisplayMappings(core);
    // Set to the current number of screens, so the row of an unplugged monitor goes away.
    displaysTable->setRowCount(int(screens.size()));
    for (int row = 0; row < int(screens.size()); ++row) {
        const QScreen* screen = screens.at(row);
        // People count from 1, the code from 0: row 0 reads "Screen 1: …". Name and suffix go into
        // one arg() call, so a percent sign in a screen's name is not taken for a placeholder.
        displaysTable->setItem(
            row, 0,
            readOnlyItem(QStringLiteral("Screen %1: %2%3")
                             .arg(row + 1)
                             .arg(screen->name(), screen == primary ? QStringLiteral(" (Primary)") : QString())));
        // Qt gives the geometry in logical pixels: a 3840 × 2160 panel scaled to 200 percent reads
        // 1920 × 1080.
        displaysTable->setItem(
            row, 1,
            readOnlyItem(QStringLiteral("%1 × %2").arg(screen->geometry().width()).arg(screen->geometry().height())));
        replaceCellWidget(displaysTable, row, 2, screenRoleBox(mappings, row));
        QWidget* launch = makeActionCell();
        QPushButton* windowed = addCellButton(launch, QStringLiteral("Window"), QStringLiteral("TableActionBtn"));
        QPushButton* full = addCellButton(launch, QStringLiteral("Fullscreen"), QStringLiteral("PrimaryBtn"));
        // The row is captured by value and serves as the screen index at launch, the same index
        // the mappings are matched on.
        connect(windowed, &QPushButton::clicked, this, [this, row] { launchDisplayFromRow(row, false); });
        connect(full, &QPushButton::clicked, this, [this, row] { launchDisplayFromRow(row, true); });
        replaceCellWidget(displaysTable, row, 3, UiKit::polishTableActionCell(launch));
    }

    const bool full = level(QStringLiteral("devices.displays")) == AccessLevel::FullAccess;
    const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(core);
    // Tickets that are neither called, served nor completed take the table's own text colour, so
    // they follow the theme.
    const QColor tableColour = ticketsTable->palette().color(QPalette::Text);
    ticketsTable->setRowCount(int(tickets.size()));
    for (int row = 0; row < int(tickets.size()); ++row) {
        const QueueTicketRecord& t = tickets[row];
        ticketsTable->setItem(row, 0, readOnlyItem(t.ticket_number));
        ticketsTable->setItem(row, 1, readOnlyItem(t.department));
        ticketsTable->setItem(row, 2,
                              readOnlyItem(t.customer_name.isEmpty() ? QStringLiteral("Walk-in") : t.customer_name));
        ticketsTable->setItem(row, 3, readOnlyItem(t.service_point.isEmpty() ? QStringLiteral("—") : t.service_point));
        // The wording shown comes from StatusWords, but the colour and the Complete button below
        // depend on the stored status word, so a change of wording does not affect them.
        QTableWidgetItem* status = readOnlyItem(StatusWords::of(t.status).toUpper());
        if (t.status == QLatin1String("calling") || t.status == QLatin1String("serving"))
            status->setForeground(QColor(QStringLiteral("#2563EB")));
        else if (t.status == QLatin1String("completed"))
            status->setForeground(QColor(QStringLiteral("#059669")));
        else
            status->setForeground(tableColour);
        ticketsTable->setItem(row, 4, status);
        // A waiting ticket can be completed as well, without being called first: with full access,
        // "waiting" and "calling" both get the button and "completed" does not.
        const bool canComplete = full && t.status != QLatin1String("completed");
        actionCell(ticketsTable, row, 5, canComplete ? QStringLiteral("complete") : QString(), t.id,
                   [this, canComplete](QWidget* cell) {
                       if (!canComplete)
                           return;
                       QPushButton* complete =
                           addCellButton(cell, QStringLiteral("Complete"), QStringLiteral("TableActionBtn"));
                       // The id is asked from the cell at the click. The ticket t must not be
                       // captured by reference, as it lies in a vector that ends with this
                       // refresh.
                       connect(complete, &QPushButton::clicked, this,
                               [this, cell] { completeTicket(actionTarget(cell)); });
                   });
    }

    // The ticket called last, the one the queue screens name too.
    QString nowServing = QStringLiteral("Now Serving: ---");
    // Null when no ticket qualifies, which leaves the dashes. A ticket "A-012" without a service
    // point reads "Now Serving: A-012  @  Counter 1".
    if (const QueueTicketRecord* current = ticketCalledLast(tickets))
        nowServing = QStringLiteral("Now Serving: %1  @  %2")
                         .arg(current->ticket_number,
                              current->service_point.isEmpty() ? kDefaultCounter : current->service_point);
    nowServingLabel->setText(nowServing);
}

// Launches the role shown in the row's box on the screen with the row's number. The role has to be
// read before the refresh, which puts a new box in the cell.
void DevicesEcosystemPage::launchDisplayFromRow(int row, bool fullScreen)
{
    // The cast gives null when the cell holds no combo box; the first role is used then.
    auto* roles = qobject_cast<QComboBox*>(displaysTable->cellWidget(row, 2));
    const QString mode = roles ? roles->currentData().toString() : QString::fromLatin1(kDisplayRoles[0].key);
    displayManager->launchDisplay(row, mode, fullScreen, QString(), QString());
    refreshDisplaysQueueTab();
}

// The refresh rewrites the field and so must run before the text is read. It also empties the
// field when the role has lost the right to see the key.
void DevicesEcosystemPage::copyDisplayLink(int row)
{
    refreshDisplaysQueueTab(); // the link with the key in force now, whatever the field last showed
    // Leaves before the clipboard is touched, so what the user had copied earlier is not replaced
    // by an empty text.
    if (!showsPairingKey())
        return;
    const std::array<QLineEdit*, 3> fields{queueUrlField, kioskUrlField, boardUrlField};
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(fields[row]->text(), QClipboard::Clipboard);
    UiKit::showToast(this, QString::fromUtf8(kDisplayLinks[row].label) + QStringLiteral(" Copied"),
                     QStringLiteral("Open this URL on any Rovez TV or tablet browser on the same Wi-Fi."), false);
}

// Asks for department and customer, stores the ticket while the dialog is open, then updates this
// tab and the display windows. Unlike the other queue actions it calls ensureBuilt() first, and it
// does so before it looks at store.
void DevicesEcosystemPage::openIssueTicketModal()
{
    ensureBuilt();
    if (!store)
        return;
    if (level(QStringLiteral("devices.displays")) != AccessLevel::FullAccess)
        return;
    // Lives on the stack, and its widgets are its children, so they go with it on any way out. The
    // lambda below may capture by reference because exec() does not return before the dialog has
    // closed.
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Issue Customer Queue Ticket"));
    dialog.setMinimumWidth(420);
    auto* v = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* department = new QComboBox(&dialog);
    // The departments are suggestions; any other text can be typed and is stored trimmed.
    department->setEditable(true);
    department->addItems({QStringLiteral("General Service"), QStringLiteral("Cashier & Payments"),
                          QStringLiteral("Workshop & Service Bay"), QStringLiteral("Pharmacy & Lab"),
                          QStringLiteral("Priority / Enquiries")});
    department->setCurrentIndex(0);
    form->addRow(QStringLiteral("Service Department:"), department);
    auto* customer = new QLineEdit(&dialog);
    customer->setPlaceholderText(QStringLiteral("Optional: Customer Name or Plate (e.g. KDA 482P)"));
    form->addRow(QStringLiteral("Customer / Plate:"), customer);
    v->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    auto* issue = new QPushButton(QStringLiteral("  Issue Ticket"), &dialog);
    issue->setObjectName(QStringLiteral("PrimaryBtn"));
    issue->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(issue);
    v->addLayout(buttons);
    // Declared outside the lambda because the stored ticket, with its number, is needed for the
    // message after the dialog has closed.
    QueueTicketRecord issued;
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(issue, &QPushButton::clicked, &dialog, [&] {
        // The customer may be blank; spaces alone are trimmed to nothing and the table shows
        // "Walk-in".
        issued =
            EdgeEcosystemStore::issueQueueTicket(core, department->currentText().trimmed(), customer->text().trimmed());
        dialog.accept();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshDisplaysQueueTab();
    // The table on this page and the open display windows are refreshed separately; without this
    // call the windows would not be told of the new ticket here.
    displayManager->refreshAllDisplays();
    UiKit::showToast(this, QStringLiteral("Ticket Issued: ") + issued.ticket_number,
                     issued.department + QStringLiteral(" — live on Queue Display."), false);
}

// Calls the next ticket to the service point in the field. A missing store or a lesser access
// level ends it without a message.
void DevicesEcosystemPage::callNextCustomer()
{
    if (!store || level(QStringLiteral("devices.displays")) != AccessLevel::FullAccess)
        return;
    QString servicePoint = servicePointField->text().trimmed();
    if (servicePoint.isEmpty())
        servicePoint = kDefaultCounter;
    QueueTicketRecord called;
    // A false result is reported as an empty queue, and nothing is refreshed. The ticket in called
    // is read only after success.
    if (!EdgeEcosystemStore::callNextQueueTicket(core, servicePoint, QString(), &called)) {
        UiKit::showToast(this, QStringLiteral("Queue Empty"), QStringLiteral("No waiting tickets to call."), true);
        return;
    }
    refreshDisplaysQueueTab();
    displayManager->refreshAllDisplays();
    UiKit::showToast(this, QStringLiteral("Calling ") + called.ticket_number,
                     QStringLiteral("Assigned to ") + servicePoint + QStringLiteral(" — customer displays updated."),
                     false);
}

// Reached from the Complete button of a ticket's row. The access level is tested again here
// because the button was made at the last refresh and the role may have changed since.
void DevicesEcosystemPage::completeTicket(const QString& ticketId)
{
    if (!store || level(QStringLiteral("devices.displays")) != AccessLevel::FullAccess)
        return;
    EdgeEcosystemStore::updateQueueTicketStatus(core, ticketId, QStringLiteral("completed"), QString());
    refreshDisplaysQueueTab();
    displayManager->refreshAllDisplays();
}

// Acts on the whole queue and not on a selected row. Table and display windows are refreshed
// afterwards, as for the other queue actions.
void DevicesEcosystemPage::clearCompletedTickets()
{
    if (!store || level(QStringLiteral("devices.displays")) != AccessLevel::FullAccess)
        return;
    EdgeEcosystemStore::clearCompletedQueueTickets(core);
    refreshDisplaysQueueTab();
    displayManager->refreshAllDisplays();
}

} // namespace zuvenika
