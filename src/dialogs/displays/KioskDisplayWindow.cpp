// The self-service kiosk: department tickets at a touch, and the job card and car-wash look-up.
#include "dialogs/displays/KioskDisplayWindow.h"

#include "dialogs/displays/DisplayBeep.h"
#include "dialogs/displays/DisplayKit.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "ui/theme/IconFont.h"

#include <QBoxLayout>
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zuvenika {

namespace {

struct KioskService
{
    const char* name; // also the department the ticket is for
    const char* description;
    // The start and end colours of the button's diagonal gradient.
    const char* from;
    const char* to;
    char32_t glyph;
};

// The order here is the order on screen, two to a row. Changing a name also changes the department
// under which new tickets are issued.
const KioskService kServices[] = {
    {"General Service", "Counter assistance, sales & orders", "#1E3A8A", "#2563EB", 0xF562},
    {"Cashier & Payments", "Fast checkout, M-Pesa & receipting", "#065F46", "#059669", 0xF788},
    {"Workshop & Service Bay", "Vehicle repair, car wash & job cards", "#92400E", "#D97706", 0xF013},
    {"Priority / Enquiries", "Accounts, pharmacy, lab & collection", "#5B21B6", "#7C3AED", 0xF4FC},
};

// Shorter queries would match half the workshop.
constexpr int kShortestQuery = 4;

// Hands back the label it was given, so a label can be made, centred and added to a layout in one
// expression.
QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

KioskDisplayWindow::KioskDisplayWindow(VaultDatabase* db_, const QString& title, QWidget* parent)
    : QWidget(parent)
    , db(db_)
{
    QVBoxLayout* root =
        DisplayKit::dressWindow(this, title.isEmpty() ? QStringLiteral("Zuvenika Rovez — Self-Service Kiosk") : title,
                                QStringLiteral("#0B1220"), 1080, 740);
    // Kept only by the timer's callback below. The label and the timer are both children of this
    // window, so the captured pointer lasts as long as the callback can run.
    QLabel* clock = nullptr;
    // A given title is used twice, as the window's title and as the subtitle in the header;
    // without one, each has its own default.
    root->addWidget(buildDisplayHeader(
        db, title.isEmpty() ? QStringLiteral("Touch Self-Service Ticketing & Status Kiosk") : title, &clock, this));
    // No data to redraw here: the clock only.
    DisplayKit::startRefreshTimer(this, 1000, [clock] {
        clock->setText(DisplayKit::clockText());
    })->setObjectName(QStringLiteral("DisplayClockTimer"));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(42, 28, 42, 28);
    body->setSpacing(18);
    body->addWidget(centred(DisplayKit::label(QStringLiteral("Touch a Service Below to Get Your Queue Ticket"),
                                              QStringLiteral("#F8FAFC"), 26, 900, this)));

    nameField = new QLineEdit(this);
    nameField->setObjectName(QStringLiteral("KioskNameField"));
    nameField->setPlaceholderText(
        QStringLiteral("Optional: Enter your Name, Phone, or Vehicle Plate (e.g. KDA 482P)..."));
    nameField->setMinimumHeight(48);
    // 720 px rather than 640: the hint in this font needs about 680 to show whole.
    nameField->setMaximumWidth(720);
    nameField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nameField->setAlignment(Qt::AlignCenter);
    nameField->setStyleSheet(
        QStringLiteral("QLineEdit#KioskNameField { background: #131E33; color: #FFFFFF; border: 1.5px solid #334155;"
                       " border-radius: 14px; font-size: 16px; font-weight: 600; padding: 0px 14px; }"));
    // Centred, as wide as it may be.
    auto* nameRow = new QHBoxLayout;
    nameRow->addStretch(1);
    nameRow->addWidget(nameField, 8);
    nameRow->addStretch(1);
    body->addLayout(nameRow);

    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    buildServiceButtons(grid);
    body->addLayout(grid, 1);
    body->addWidget(buildStatusBar());

    // Empty until the first look-up. It wraps because a result joins several stored texts and may
    // be wider than the window.
    resultLabel = DisplayKit::label(QString(), QStringLiteral("#34D399"), 15, 800, this);
    resultLabel->setObjectName(QStringLiteral("KioskResultLabel"));
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->setWordWrap(true);
    body->addWidget(resultLabel);
    root->addLayout(body, 1);
}

void KioskDisplayWindow::buildServiceButtons(QGridLayout* grid)
{
    int n = 0;
    for (const KioskService& s : kServices) {
        const QString name = QString::fromUtf8(s.name);
        // "&&": a lone ampersand would mark a shortcut letter rather than show.
        QString text = QStringLiteral("  %1\n%2").arg(name, QString::fromUtf8(s.description));
        // replace() changes the button's text only; name keeps its single ampersand.
        auto* button = new QPushButton(text.replace(u'&', QStringLiteral("&&")), this);
        button->setObjectName(QStringLiteral("KioskServiceButton"));
        button->setIcon(IconFont::icon(s.glyph, QColor(Qt::white), 24));
        button->setIconSize(QSize(26, 26));
        button->setMinimumHeight(118);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setStyleSheet(
            QStringLiteral("QPushButton#KioskServiceButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:1,"
                           " stop:0 %1, stop:1 %2); color: #FFFFFF; border: none; border-radius: 20px;"
                           " font-size: 18px; font-weight: 800; padding: 10px 18px; }"
                           " QPushButton#KioskServiceButton:hover { border: 2px solid #FFFFFF; }")
                .arg(QLatin1String(s.from), QLatin1String(s.to)));
        // The plain name is captured, so the ticket goes to "Cashier & Payments" and not to the
        // doubled form made for the button.
        connect(button, &QPushButton::clicked, this, [this, name] { issueDepartmentTicket(name); });
        // Fills two columns row by row: the third service (n = 2) goes to row 1, column 0, the
        // fourth to row 1, column 1.
        grid->addWidget(button, n / 2, n % 2);
        ++n;
    }
}

QWidget* KioskDisplayWindow::buildStatusBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("KioskStatusBar"));
    bar->setStyleSheet(QStringLiteral(
        "QFrame#KioskStatusBar { background: #131E33; border: 1.5px solid #24324B; border-radius: 16px; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(12);
    row->addWidget(
        DisplayKit::label(QStringLiteral("Check Service / Plate Status:"), QStringLiteral("#93C5FD"), 14, 800, bar));
    queryField = new QLineEdit(bar);
    queryField->setObjectName(QStringLiteral("KioskQueryField"));
    queryField->setPlaceholderText(QStringLiteral("Enter Job # (JOB-0001) or Vehicle Plate (KDA 482P)..."));
    queryField->setMinimumHeight(40);
    queryField->setStyleSheet(
        QStringLiteral("QLineEdit#KioskQueryField { background: #0B1220; color: #FFFFFF; border: 1px solid #334155;"
                       " border-radius: 10px; font-size: 14px; padding: 0px 10px; }"));
    // Enter in the field and the button below run the same look-up, so either works on a touch
    // keyboard.
    connect(queryField, &QLineEdit::returnPressed, this, &KioskDisplayWindow::lookupStatus);
    row->addWidget(queryField, 1);
    auto* check = new QPushButton(QStringLiteral("  Check Status"), bar);
    check->setObjectName(QStringLiteral("KioskCheckButton"));
    check->setIcon(IconFont::icon(0xF002, QColor(Qt::white), 13));
    check->setMinimumHeight(40);
    check->setCursor(Qt::PointingHandCursor);
    check->setStyleSheet(QStringLiteral("QPushButton#KioskCheckButton { background: #2563EB; color: #FFFFFF;"
                                        " font-weight: bold; border: none; border-radius: 10px; padding: 0px 16px; }"));
    connect(check, &QPushButton::clicked, this, &KioskDisplayWindow::lookupStatus);
    row->addWidget(check);
    return bar;
}

void KioskDisplayWindow::issueDepartmentTicket(const QString& department)
{
    if (!db)
        return;
    // The name is optional: an empty field issues a ticket with an empty customer name, and the
    // dialog then shows the department alone.
    const QueueTicketRecord ticket = EdgeEcosystemStore::issueQueueTicket(db, department, nameField->text().trimmed());
    // Read after the ticket has been issued, so that the count can take it in. A missing or
    // non-numeric value reads as 0, which the std::max() below turns into position 1.
    const int waiting = EdgeEcosystemStore::queueStateToJson(db).value(QLatin1String("waiting_count")).toInt();
    // Cleared before the dialog opens, so the next customer's ticket does not carry this one's
    // name or plate.
    nameField->clear();
    DisplayBeep::sound();
    // Must come before the dialog, which blocks until it is closed: the manager redraws the open
    // displays on this signal, and they would otherwise learn of the ticket only after the
    // customer had left.
    emit ticketIssued(ticket.ticket_number, ticket.department);
    // Has to stay the last step. The kiosk may be deleted while the dialog is open, so no member
    // may be touched after this call returns.
    showTicketDialog(ticket, std::max(waiting, 1));
}

// Shows the ticket and returns only when the dialog has been closed, by its button, by the timer
// or together with the kiosk. The position is the number the caller worked out and is not updated
// while the dialog is open.
void KioskDisplayWindow::showTicketDialog(const QueueTicketRecord& ticket, int queuePosition)
{
    // On the heap and guarded: the kiosk may be closed (and deleted, with its dialog) by the
    // display manager while the dialog waits.
    QPointer<QDialog> dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("KioskTicketDialog"));
    dialog->setWindowTitle(QStringLiteral("Your Queue Ticket"));
    dialog->setFixedSize(460, 340);
    dialog->setStyleSheet(QStringLiteral("QDialog#KioskTicketDialog { background: #FFFFFF; border-radius: 20px; }"));
    auto* column = new QVBoxLayout(dialog.data());
    column->setContentsMargins(28, 26, 28, 24);
    column->setSpacing(10);
    column->addWidget(centred(
        DisplayKit::label(QStringLiteral("YOUR QUEUE TICKET"), QStringLiteral("#64748B"), 14, 800, dialog.data(), 2)));
    QLabel* number =
        centred(DisplayKit::label(ticket.ticket_number, QStringLiteral("#1D4ED8"), 76, 900, dialog.data()));
    number->setObjectName(QStringLiteral("KioskTicketNumber"));
    column->addWidget(number);
    // With a customer name the line reads department, dot, name; without one the separator is left
    // out too.
    QLabel* who = centred(DisplayKit::label(ticket.customer_name.isEmpty()
                                                ? ticket.department
                                                : ticket.department + QStringLiteral("  ·  ") + ticket.customer_name,
                                            QStringLiteral("#0F172A"), 17, 800, dialog.data()));
    who->setObjectName(QStringLiteral("KioskTicketDepartment"));
    who->setWordWrap(true);
    column->addWidget(who);
    QLabel* position = centred(
        DisplayKit::label(QStringLiteral("Queue Position #%1 — Please watch the Service Screen").arg(queuePosition),
                          QStringLiteral("#059669"), 14, 700, dialog.data()));
    position->setObjectName(QStringLiteral("KioskTicketPosition"));
    position->setWordWrap(true);
    column->addWidget(position);
    column->addStretch(1);
    auto* done = new QPushButton(QStringLiteral("Done"), dialog.data());
    done->setObjectName(QStringLiteral("KioskTicketDone"));
    done->setMinimumHeight(44);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(QStringLiteral("QPushButton#KioskTicketDone { background: #1D4ED8; color: #FFFFFF;"
                                       " border: none; border-radius: 12px; font-size: 16px; font-weight: 800; }"));
    connect(done, &QPushButton::clicked, dialog.data(), &QDialog::accept);
    column->addWidget(done);

    // Closes the dialog for a customer who walks away without touching the button, so that the
    // kiosk is free for the next one. As a child of the dialog the timer ends with it if the
    // button comes first.
    auto* closeTimer = new QTimer(dialog.data());
    closeTimer->setObjectName(QStringLiteral("KioskTicketCloseTimer"));
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(ticketDialogMs);
    connect(closeTimer, &QTimer::timeout, dialog.data(), &QDialog::accept);
    // Started before exec(), which does not return until the dialog closes; the timer fires inside
    // the event loop that exec() runs.
    closeTimer->start();
    dialog->exec();
    // If the kiosk took the dialog with it, the guarded pointer is null by now and the delete does
    // nothing. Otherwise this frees the dialog at once instead of leaving it until the kiosk
    // closes.
    delete dialog.data();
}

void KioskDisplayWindow::showLookupResult(const QString& text, bool found)
{
    // Setting a sheet replaces the one the label was made with, so each variant repeats the
    // colour, size, weight and transparent background. Green at 16 px marks a match, amber at 15
    // px a miss.
    resultLabel->setStyleSheet(found ? QStringLiteral("QLabel { color: #34D399; font-size: 16px; font-weight: 800;"
                                                      " background: transparent; }")
                                     : QStringLiteral("QLabel { color: #FBBF24; font-size: 15px; font-weight: 700;"
                                                      " background: transparent; }"));
    resultLabel->setText(text);
}

// Looks through the job cards first and the car-wash tickets second, and shows the first match
// only: a plate found in both lists gives the job card.
void KioskDisplayWindow::lookupStatus()
{
    if (!db || !queryField || !resultLabel)
        return;
    // Both sides are put in upper case, so "kda 482p" finds KDA 482P. Only the outer spaces are
    // trimmed; a space inside the query has to match as well.
    const QString query = queryField->text().trimmed().toUpper();
    if (query.isEmpty())
        return;
    const QString noMatch = QStringLiteral("No matching active Job Card or Vehicle Plate found for \"%1\".").arg(query);
    // "482" is refused without reading the store and gets the same answer as a search that found
    // nothing; "482P" is long enough to be searched.
    if (query.size() < kShortestQuery) {
        showLookupResult(noMatch, false);
        return;
    }
    const QString tenantId = db->currentTenantId();
    for (const ServiceJobCard& card : db->getServiceJobCards(tenantId)) {
        // Any part of the number or plate will do: "0001" finds JOB-0001, and also a plate that
        // contains those digits.
        if (card.job_number.toUpper().contains(query) || card.serial_or_plate.toUpper().contains(query)) {
            // All four values are filled in by one arg() call, so a percent sign followed by a
            // digit in a stored text is not taken for a further place.
            showLookupResult(
                QStringLiteral("✓ Job %1 (%2 · %3) — Current Status: %4")
                    .arg(card.job_number, card.asset_description, card.serial_or_plate, card.status.toUpper()),
                true);
            return;
        }
    }
    for (const CarWashBayQueueTicket& t : db->getCarWashBayTickets(tenantId)) {
        if (t.ticket_number.toUpper().contains(query) || t.vehicle_plate_number.toUpper().contains(query)) {
            // A ticket found by its number is still announced by its vehicle's plate.
            showLookupResult(QStringLiteral("✓ Car Wash %1 (%2 · %3) — Status: %4")
                                 .arg(t.vehicle_plate_number, t.bay_label, t.package_title, t.status.toUpper()),
                             true);
            return;
        }
    }
    // Reached only when neither list had a match; each match above returns as soon as it has been
    // shown.
    showLookupResult(noMatch, false);
}

} // namespace zuvenika
