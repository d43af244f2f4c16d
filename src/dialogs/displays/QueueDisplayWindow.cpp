// The service queue's wall screen: now serving, the waiting list and the welcome footer.
#include "dialogs/displays/QueueDisplayWindow.h"

#include "dialogs/displays/DisplayBeep.h"
#include "dialogs/displays/DisplayKit.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "store/VaultDatabase.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace zuvenika {

// Builds the widgets once; later refreshes change only texts and table rows. The order matters:
// refreshDisplay writes to the clock, ticket, service point, detail and waiting widgets without
// testing them for null, so the header and both panels must exist before it first runs. An empty
// title gives two different defaults, one for dressWindow and one for the header.
QueueDisplayWindow::QueueDisplayWindow(VaultDatabase* db_, const QString& title_, const QString& footerText_,
                                       QWidget* parent)
    : QWidget(parent)
    , db(db_)
    , title(title_)
    , footerText(footerText_)
{
    QVBoxLayout* root = DisplayKit::dressWindow(
        this, title.isEmpty() ? QStringLiteral("Zuvenika Rovez — Service Queue Display") : title,
        QStringLiteral("#070D19"), 1180, 720);
    root->addWidget(buildDisplayHeader(
        db, title.isEmpty() ? QStringLiteral("Live Service Queue & Customer Ticketing Display") : title, &clockLabel,
        this));

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(28, 24, 28, 20);
    middle->setSpacing(24);
    buildNowServingPanel(this, middle);
    buildWaitingPanel(this, middle);
    // Stretch 1 gives the two panels the spare height; the header and the footer are added without
    // a stretch and keep to the height they need.
    root->addLayout(middle, 1);

    auto* footer = new QFrame(this);
    footer->setObjectName(QStringLiteral("QueueFooter"));
    // The selector names the frame because QLabel is itself a QFrame: a plain QFrame rule would
    // draw the top border on the footer's label as well.
    footer->setStyleSheet(
        QStringLiteral("QFrame#QueueFooter { background: #0F172A; border: none; border-top: 1.5px solid #1E293B; }"));
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(28, 12, 28, 12);
    footerLabel = DisplayKit::label(footerText.isEmpty() ? QStringLiteral(
                                        "Welcome! Please watch this display for your Ticket Number and Service Point.")
                                                         : footerText,
                                    QStringLiteral("#CBD5E1"), 15, 600, footer);
    footerLabel->setObjectName(QStringLiteral("QueueFooterText"));
    footerRow->addWidget(footerLabel);
    root->addWidget(footer);

    // The timer's callback runs from the event loop, so it cannot interrupt the constructor. The
    // direct call after it fills the window at once instead of leaving the placeholders up until
    // the first tick.
    refreshTimer = DisplayKit::startRefreshTimer(this, 1500, [this] { refreshDisplay(); });
    refreshDisplay();
}

// Creates ticketLabel, servicePointPill and detailLabel, which refreshDisplay rewrites on each
// pass. The texts given here are the idle state, and with a null store they are what stays on
// screen.
void QueueDisplayWindow::buildNowServingPanel(QWidget* parent, QBoxLayout* row)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("NowServingPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#NowServingPanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                                        " stop:0 #1E3A8A, stop:1 #1D4ED8); border-radius: 26px;"
                                        " border: 2px solid #3B82F6; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(34, 34, 34, 34);
    column->setSpacing(14);
    // This stretch and the equal one after the last widget keep the texts centred vertically
    // however tall the panel grows.
    column->addStretch(1);
    QLabel* heading = DisplayKit::label(QStringLiteral("NOW SERVING"), QStringLiteral("#BFDBFE"), 22, 800, panel, 3);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    ticketLabel = DisplayKit::label(QStringLiteral("---"), QStringLiteral("#FFFFFF"), 112, 900, panel);
    ticketLabel->setObjectName(QStringLiteral("QueueTicketNumber"));
    ticketLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(ticketLabel);

    servicePointPill = new QLabel(panel);
    servicePointPill->setObjectName(QStringLiteral("QueueServicePoint"));
    // Service points come from the ticket records, so plain text makes the label show characters
    // such as < or & as they are instead of reading them as markup.
    servicePointPill->setTextFormat(Qt::PlainText);
    servicePointPill->setText(QStringLiteral("Ready for Next Customer"));
    servicePointPill->setAlignment(Qt::AlignCenter);
    servicePointPill->setStyleSheet(
        QStringLiteral("QLabel#QueueServicePoint { color: #FFFFFF; background: rgba(255,255,255,0.18); font-size: 30px;"
                       " font-weight: 800; border-radius: 22px; padding: 12px 26px; border: none; }"));
    column->addWidget(servicePointPill, 0, Qt::AlignHCenter);

    detailLabel = DisplayKit::label(QString(), QStringLiteral("#DBEAFE"), 19, 700, panel);
    detailLabel->setObjectName(QStringLiteral("QueueTicketDetail"));
    detailLabel->setAlignment(Qt::AlignCenter);
    detailLabel->setWordWrap(true);
    column->addWidget(detailLabel);
    column->addStretch(1);
    // Stretch 5 here against 4 for the waiting panel: of 1100 pixels to share, this one gets about
    // 611 and the other about 489, as long as their contents allow it.
    row->addWidget(panel, 5);
}

// Creates waitingCountPill and waitingTable. refreshDisplay fills the table by column number, so
// the order of the headers here and the setItem calls there must change together.
void QueueDisplayWindow::buildWaitingPanel(QWidget* parent, QBoxLayout* row)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("NextInQueuePanel"));
    panel->setStyleSheet(QStringLiteral(
        "QFrame#NextInQueuePanel { background: #0F172A; border: 1.5px solid #1E293B; border-radius: 24px; }"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(22, 20, 22, 20);
    column->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->addWidget(DisplayKit::label(QStringLiteral("Next In Queue"), QStringLiteral("#F8FAFC"), 21, 800, panel));
    heading->addStretch(1);
    waitingCountPill = new QLabel(QStringLiteral("0 Waiting"), panel);
    waitingCountPill->setObjectName(QStringLiteral("QueueWaitingCount"));
    waitingCountPill->setTextFormat(Qt::PlainText);
    waitingCountPill->setStyleSheet(QStringLiteral(
        "QLabel#QueueWaitingCount { color: #34D399; background: rgba(16,185,129,0.18); border-radius: 12px;"
        " font-size: 14px; font-weight: 800; padding: 6px 12px; border: none; }"));
    heading->addWidget(waitingCountPill);
    column->addLayout(heading);

    waitingTable = DisplayKit::table(
        {QStringLiteral("POS"), QStringLiteral("TICKET"), QStringLiteral("SERVICE"), QStringLiteral("CUSTOMER")},
        QStringLiteral("background: #0B1220; gridline-color: #162136; font-size: 16px; font-weight: bold;"
                       " border: none;"),
        48, panel);
    waitingTable->setObjectName(QStringLiteral("QueueWaitingTable"));
    QHeaderView* h = waitingTable->horizontalHeader();
    // Position and ticket number take the width of their text, so they are not cut short; service
    // and customer share what is left.
    h->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(2, QHeaderView::Stretch);
    h->setSectionResizeMode(3, QHeaderView::Stretch);
    column->addWidget(waitingTable, 1);
    row->addWidget(panel, 4);
}

// Recomputes the whole screen from the store on each call. Nothing is carried over between calls
// except lastTicketNumber, which decides the beep, and the count of refreshes.
void QueueDisplayWindow::refreshDisplay()
{
    // Counted before the store is tested, so the count and the clock advance with a null store
    // too.
    ++refreshes;
    clockLabel->setText(DisplayKit::clockText());
    if (!db)
        return;
    const std::vector<QueueTicketRecord> tickets = EdgeEcosystemStore::getQueueTickets(db);
    // These pointers lead into tickets, which is const and lives until the end of this call; they
    // must not be kept longer.
    std::vector<const QueueTicketRecord*> waiting;
    for (const QueueTicketRecord& t : tickets)
        if (t.status == QLatin1String("waiting"))
            waiting.push_back(&t);

    // The beep needs an earlier number that differs from this one. Opening on A1 is silent as
    // lastTicketNumber is empty, a change to A2 sounds, and the next redraw with A2 is silent
    // again.
    if (const QueueTicketRecord* current = ticketCalledLast(tickets)) {
        if (!lastTicketNumber.isEmpty() && lastTicketNumber != current->ticket_number)
            DisplayBeep::sound();
        lastTicketNumber = current->ticket_number;
        ticketLabel->setText(current->ticket_number);
        servicePointPill->setText(current->service_point.isEmpty() ? QStringLiteral("Counter 1")
                                                                   : current->service_point);
        // The customer's name is optional: with one the line reads "Repairs  ·  Jane", without it
        // just "Repairs", so no separator is left dangling.
        detailLabel->setText(current->customer_name.isEmpty()
                                 ? current->department
                                 : current->department + QStringLiteral("  ·  ") + current->customer_name);
    } else {
        // lastTicketNumber stays: the same ticket called again after a pause is not news.
        ticketLabel->setText(QStringLiteral("---"));
        servicePointPill->setText(QStringLiteral("Ready for Next Customer"));
        detailLabel->clear();
    }

    waitingCountPill->setText(QStringLiteral("%1 Waiting").arg(waiting.size()));
    // Setting the row count first drops the rows of tickets that no longer wait and makes room for
    // new ones; setItem then replaces the items in the rows that stay, and the table deletes the
    // old ones.
    waitingTable->setRowCount(int(waiting.size()));
    for (int r = 0; r < int(waiting.size()); ++r) {
        const QueueTicketRecord& t = *waiting[r];
        // The position is the place in this filtered list, not a stored number: row 0 shows #1,
        // and when that ticket is called the next one moves up to #1.
        waitingTable->setItem(r, 0, DisplayKit::item(QStringLiteral("#%1").arg(r + 1), QStringLiteral("#38BDF8")));
        waitingTable->setItem(r, 1, DisplayKit::item(t.ticket_number, QStringLiteral("#FFFFFF")));
        waitingTable->setItem(r, 2, DisplayKit::item(t.department));
        waitingTable->setItem(
            r, 3, DisplayKit::item(t.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : t.customer_name));
    }
}

} // namespace zuvenika
