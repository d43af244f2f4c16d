#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QTableWidget;
class QTimer;

namespace zuvenika {

class VaultDatabase;

// The wall screen of the service queue: the ticket now serving (the one called last) with its
// service point and department, the waiting tickets in queue order and a welcome line. It redraws
// every 1.5 s and when the display manager asks; a new ticket called sounds the beep once (not the
// first one shown after opening). A top-level window that deletes itself when closed; with a null
// store only the clock runs.
class QueueDisplayWindow : public QWidget
{
    Q_OBJECT
public:
    QueueDisplayWindow(VaultDatabase* db, const QString& title, const QString& footerText, QWidget* parent = nullptr);

    void refreshDisplay();
    // How many times it has redrawn, by its timer or when asked.
    int refreshCount() const { return refreshes; }

private:
    void buildNowServingPanel(QWidget* parent, QBoxLayout* row);
    void buildWaitingPanel(QWidget* parent, QBoxLayout* row);

    VaultDatabase* db;
    QString title;
    QString footerText;
    QLabel* clockLabel = nullptr;
    QLabel* ticketLabel = nullptr;
    QLabel* servicePointPill = nullptr;
    QLabel* detailLabel = nullptr;
    QLabel* waitingCountPill = nullptr;
    QLabel* footerLabel = nullptr;
    QTableWidget* waitingTable = nullptr;
    QString lastTicketNumber;
    QTimer* refreshTimer = nullptr;
    int refreshes = 0;
};

} // namespace zuvenika
