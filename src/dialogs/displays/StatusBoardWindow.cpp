// The workshop and car-wash wall board.
#include "dialogs/displays/StatusBoardWindow.h"

#include "dialogs/displays/DisplayKit.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace zuvenika {

// Both tables must exist before the first refreshBoard, which fills them without testing for null.
// They reach jobCardTable and carWashTable through the out parameter of buildBoardPanel, so the
// object names can be set only after those two calls.
StatusBoardWindow::StatusBoardWindow(VaultDatabase* db_, const QString& title, QWidget* parent)
    : QWidget(parent)
    , db(db_)
{
    QVBoxLayout* root = DisplayKit::dressWindow(
        this, title.isEmpty() ? QStringLiteral("Zuvenika Rovez — Workshop & Bay Status Board") : title,
        QStringLiteral("#070D19"), 1180, 720);
    root->addWidget(buildDisplayHeader(
        db, title.isEmpty() ? QStringLiteral("Live Workshop Job Cards & Car Wash Bays Status Board") : title,
        &clockLabel, this));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 20, 24, 24);
    row->setSpacing(20);
    // Both panels get stretch 1 and so share the width evenly, whichever table has more rows.
    row->addWidget(buildBoardPanel(this, QStringLiteral("Repair & Service Job Cards"),
                                   {QStringLiteral("JOB #"), QStringLiteral("PLATE / ASSET"),
                                    QStringLiteral("TECHNICIAN"), QStringLiteral("STATUS")},
                                   &jobCardTable),
                   1);
    row->addWidget(buildBoardPanel(this, QStringLiteral("Car Wash Bay Queue"),
                                   {QStringLiteral("BAY"), QStringLiteral("PLATE"), QStringLiteral("PACKAGE"),
                                    QStringLiteral("STATUS")},
                                   &carWashTable),
                   1);
    jobCardTable->setObjectName(QStringLiteral("BoardJobCardTable"));
    carWashTable->setObjectName(QStringLiteral("BoardCarWashTable"));
    root->addLayout(row, 1);

    // The direct call fills the board at once, without waiting 2.5 s for the first tick; it comes
    // last because it needs the finished widgets.
    refreshTimer = DisplayKit::startRefreshTimer(this, 2500, [this] { refreshBoard(); });
    refreshBoard();
}

// The two panels differ only in title and headers. tableOut must not be null: it is written
// without a test, and the table belongs to the panel's widgets, so the caller only borrows the
// pointer.
QWidget* StatusBoardWindow::buildBoardPanel(QWidget* window, const QString& panelTitle, const QStringList& headers,
                                            QTableWidget** tableOut)
{
    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("BoardPanel"));
    panel->setStyleSheet(
        QStringLiteral("QFrame#BoardPanel { background: #0F172A; border: 1.5px solid #1E293B; border-radius: 20px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(10);
    column->addWidget(DisplayKit::label(panelTitle, QStringLiteral("#93C5FD"), 19, 800, panel));
    QTableWidget* table = DisplayKit::table(
        headers,
        QStringLiteral("background: #0B1220; border: 1px solid #1E293B; border-radius: 12px; font-size: 14px;"
                       " font-weight: bold; gridline-color: #1E293B;"),
        44, panel);
    // This overload sets the mode of every column, so it has to come before the exception for the
    // last one; the other way round it would undo it. With four headers the exception falls on
    // column 3, the status.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A status is one word, which cannot break: its column takes the room it needs.
    table->horizontalHeader()->setSectionResizeMode(int(headers.size()) - 1, QHeaderView::ResizeToContents);
    column->addWidget(table, 1);
    *tableOut = table;
    return panel;
}

// Counts the refresh and moves the clock even with a null store. The test for null here is the
// only one, and the two fill methods below rely on it.
void StatusBoardWindow::refreshBoard()
{
    ++refreshes;
    clockLabel->setText(DisplayKit::clockText());
    if (!db)
        return;
    // The tenant is read afresh on each pass and handed to both fills, so both tables show the
    // same tenant and follow a change of tenant at the next redraw.
    const QString tenantId = db->currentTenantId();
    fillJobCards(tenantId);
    fillCarWashTickets(tenantId);
}

// Shows the job cards in the order the store returns them, one row each, with the collected ones
// left out.
void StatusBoardWindow::fillJobCards(const QString& tenantId)
{
    std::vector<ServiceJobCard> cards = db->getServiceJobCards(tenantId);
    // The cards are a local copy, so this changes nothing in the store. It comes before the row
    // count is taken: of 8 cards with 3 collected, the table gets 5 rows and no gaps.
    std::erase_if(cards, [](const ServiceJobCard& c) { return c.status == QLatin1String("collected"); });
    jobCardTable->setRowCount(int(cards.size()));
    for (int r = 0; r < int(cards.size()); ++r) {
        const ServiceJobCard& c = cards[size_t(r)];
        jobCardTable->setItem(r, 0, DisplayKit::item(c.job_number));
        // The plate or serial number goes first when there is one, as "ABC 12 · Blue van"; without
        // it the description stands alone, with no leading separator.
        jobCardTable->setItem(r, 1,
                              DisplayKit::item(c.serial_or_plate.isEmpty()
                                                   ? c.asset_description
                                                   : c.serial_or_plate + QStringLiteral(" · ") + c.asset_description));
        jobCardTable->setItem(r, 2,
                              DisplayKit::item(c.technician_name.isEmpty() ? QStringLiteral("—") : c.technician_name));
        // Only the shown text is in capitals; the colour is chosen from the stored status, so
        // "ready" appears as READY in green and other statuses are blue.
        jobCardTable->setItem(r, 3,
                              DisplayKit::item(c.status.toUpper(),
                                               c.status == QLatin1String("ready") ? QStringLiteral("#34D399")
                                                                                  : QStringLiteral("#60A5FA")));
    }
}

// Works like fillJobCards but without a filter, so the row count equals the number of tickets
// returned.
void StatusBoardWindow::fillCarWashTickets(const QString& tenantId)
{
    // Every ticket stays, the settled ones too.
    const std::vector<CarWashBayQueueTicket> tickets = db->getCarWashBayTickets(tenantId);
    carWashTable->setRowCount(int(tickets.size()));
    for (int r = 0; r < int(tickets.size()); ++r) {
        const CarWashBayQueueTicket& t = tickets[size_t(r)];
        carWashTable->setItem(r, 0, DisplayKit::item(t.bay_label));
        carWashTable->setItem(r, 1, DisplayKit::item(t.vehicle_plate_number));
        carWashTable->setItem(r, 2, DisplayKit::item(t.package_title));
        // Green marks a completed ticket and amber any other status; the comparison uses the
        // stored spelling, not the capitals shown.
        carWashTable->setItem(r, 3,
                              DisplayKit::item(t.status.toUpper(),
                                               t.status == QLatin1String(kCarWashBayQueueTicketCompleted)
                                                   ? QStringLiteral("#34D399")
                                                   : QStringLiteral("#FBBF24")));
    }
}

} // namespace zuvenika
