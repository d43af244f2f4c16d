#pragma once

// The devices page's widgets and private steps, for its tests and benchmark.

#include "dialogs/displays/DisplayScreenManager.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SegmentedBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace zuvenika {

class DevicesEcosystemPageTestAccess
{
public:
    explicit DevicesEcosystemPageTestAccess(DevicesEcosystemPage& page)
        : p(page)
    {
    }

    void build() { p.ensureBuilt(); }
    bool built() const { return p.built; }
    SegmentedBar* bar() const { return p.tabBar; }
    QStackedWidget* stack() const { return p.sectionStack; }
    DisplayScreenManager* displays() const { return p.displayManager; }
    void refreshDisplaysQueueTab() { p.refreshDisplaysQueueTab(); }
    void launchFromRow(int row, bool fullScreen) { p.launchDisplayFromRow(row, fullScreen); }
    void refreshMultiTerminalTab() { p.refreshMultiTerminalTab(); }

    QLabel* activeDisplaysLabel() const { return p.activeDisplaysLabel; }
    QTableWidget* displaysTable() const { return p.displaysTable; }
    QLineEdit* linkField(int row) const
    {
        return row == 0 ? p.queueUrlField : row == 1 ? p.kioskUrlField : p.boardUrlField;
    }
    QLabel* nowServing() const { return p.nowServingLabel; }
    QLineEdit* servicePoint() const { return p.servicePointField; }
    QPushButton* issueButton() const { return p.issueTicketButton; }
    QPushButton* callNextButton() const { return p.callNextButton; }
    QPushButton* clearCompletedButton() const { return p.clearCompletedButton; }
    QTableWidget* tickets() const { return p.ticketsTable; }

    ModernToggle* hostToggle() const { return p.hostModeToggle; }
    QLabel* hostStatus() const { return p.hostStatusLabel; }
    QLabel* sequenceBadge() const { return p.clusterSeqBadge; }
    QLineEdit* hostEndpoint() const { return p.hostEndpointField; }
    QTableWidget* terminals() const { return p.terminalsTable; }
    QTableWidget* hosts() const { return p.hostsTable; }
    QLineEdit* hostUrl() const { return p.hostUrlField; }
    QLineEdit* lanServicePoint() const { return p.lanServicePointField; }
    QPushButton* registerButton() const { return p.registerButton; }

    // The button of that text in a table cell, or null.
    static QPushButton* cellButton(QTableWidget* table, int row, int column, const QString& text)
    {
        QWidget* cell = table->cellWidget(row, column);
        if (!cell)
            return nullptr;
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    DevicesEcosystemPage& p;
};

} // namespace zuvenika
