#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace zuvenika {

class VaultDatabase;
struct QueueTicketRecord;

// The self-service touch screen: four service buttons each issue a queue ticket for their
// department (with the optional name typed above them) and show it in a ticket dialog that closes
// by itself; a status line looks up a job card, then a car-wash ticket, by number or plate. It has
// no data refresh, only a clock. A top-level window that deletes itself when closed; without a
// store the buttons and the look-up do nothing.
class KioskDisplayWindow : public QWidget
{
    Q_OBJECT
public:
    KioskDisplayWindow(VaultDatabase* db, const QString& title, QWidget* parent = nullptr);

    // Issues a ticket for the department, beeps, emits ticketIssued and shows the ticket dialog
    // until it is closed (Done, or by itself after ticketDialogCloseMs()).
    void issueDepartmentTicket(const QString& department);
    // Looks the status query up; a query shorter than 4 characters is not searched.
    void lookupStatus();

    // How long the ticket dialog stays open by itself (6 s).
    int ticketDialogCloseMs() const { return ticketDialogMs; }
    void setTicketDialogCloseMs(int ms) { ticketDialogMs = ms; }

signals:
    void ticketIssued(const QString& ticketNumber, const QString& department);

private:
    void buildServiceButtons(QGridLayout* grid);
    QWidget* buildStatusBar();
    void showTicketDialog(const QueueTicketRecord& ticket, int queuePosition);
    void showLookupResult(const QString& text, bool found);

    VaultDatabase* db;
    QLineEdit* nameField = nullptr;
    QLineEdit* queryField = nullptr;
    QLabel* resultLabel = nullptr;
    int ticketDialogMs = 6000;
};

} // namespace zuvenika
