#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTimer;

namespace zuvenika {

class VaultDatabase;

// The workshop's wall board: side by side, the repair and service job cards not yet collected and
// the car-wash bay tickets, newest first, each with its status in colour. It redraws every 2.5 s
// and when the display manager asks. A top-level window that deletes itself when closed; with a
// null store both tables stay empty.
class StatusBoardWindow : public QWidget
{
    Q_OBJECT
public:
    StatusBoardWindow(VaultDatabase* db, const QString& title, QWidget* parent = nullptr);

    void refreshBoard();
    // How many times it has redrawn, by its timer or when asked.
    int refreshCount() const { return refreshes; }

private:
    // One titled panel holding a table of the headers' columns, handed back through tableOut.
    QWidget* buildBoardPanel(QWidget* window, const QString& panelTitle, const QStringList& headers,
                             QTableWidget** tableOut);
    void fillJobCards(const QString& tenantId);
    void fillCarWashTickets(const QString& tenantId);

    VaultDatabase* db;
    QLabel* clockLabel = nullptr;
    QTableWidget* jobCardTable = nullptr;
    QTableWidget* carWashTable = nullptr;
    QTimer* refreshTimer = nullptr;
    int refreshes = 0;
};

} // namespace zuvenika
