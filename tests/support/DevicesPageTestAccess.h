/*
 * Wraps a devices page so that tests can run its internal steps directly and reach its widgets
 * without searching the widget tree. Calls go straight to the page and the getters hand out its
 * own pointers, so whatever a test does to a widget happens to the live page. A test normally
 * calls build() first, since no getter triggers the build itself. Two static helpers read tables:
 * one takes a column's texts, the other finds a button inside a cell.
 */
#pragma once

// The devices page's widgets and private steps, for its tests and benchmark.

#include "dialogs/displays/DisplayScreenManager.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "services/edge/CameraDevice.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SegmentedBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace zuvenika {

// Reaching private members needs the page's friendship, which goes by class name and namespace, so
// renaming or moving this class breaks the access.
class DevicesEcosystemPageTestAccess
{
public:
    // Only a reference is kept, so the page must outlive this object.
    explicit DevicesEcosystemPageTestAccess(DevicesEcosystemPage& page)
        : p(page)
    {
    }

    void build() { p.ensureBuilt(); }
    // Reads the flag without building, so a test can check that the page is still unbuilt.
    bool built() const { return p.built; }
    SegmentedBar* bar() const { return p.tabBar; }
    QStackedWidget* stack() const { return p.sectionStack; }
    DisplayScreenManager* displays() const { return p.displayManager; }
    void refreshDisplaysQueueTab() { p.refreshDisplaysQueueTab(); }
    // The row goes to the page as given, with no range check here.
    void launchFromRow(int row, bool fullScreen) { p.launchDisplayFromRow(row, fullScreen); }
    void refreshMultiTerminalTab() { p.refreshMultiTerminalTab(); }

    // These run the page's refresh steps at once, without switching tabs or waiting for a timer.
    void refreshCaptureTab() { p.refreshCaptureTab(); }
    void refreshCamerasTab() { p.refreshCamerasTab(); }
    void refreshIoTTab() { p.refreshIoTTab(); }
    void preview(const CameraDevice& camera) { p.previewCameraSnapshot(camera); }

    QLabel* pairingQr() const { return p.pairingQrLabel; }
    QLineEdit* companionLink() const { return p.companionLinkField; }
    QLineEdit* scannerField() const { return p.scannerTestField; }
    QTableWidget* captures() const { return p.capturesTable; }

    QPushButton* scanCamerasButton() const { return p.scanCamerasButton; }
    QPushButton* addCameraButton() const { return p.addCameraButton; }
    QLineEdit* anprWebhook() const { return p.anprWebhookField; }
    QTableWidget* cameras() const { return p.camerasTable; }
    QLabel* previewPicture() const { return p.previewLabel; }
    QLabel* previewCaption() const { return p.previewCaption; }

    QLabel* alertBadge() const { return p.iotAlertBadge; }
    QLineEdit* iotEndpoint() const { return p.iotEndpointField; }
    QPushButton* addSensorButton() const { return p.addSensorButton; }
    QTableWidget* sensors() const { return p.sensorsTable; }

    QLabel* activeDisplaysLabel() const { return p.activeDisplaysLabel; }
    QTableWidget* displaysTable() const { return p.displaysTable; }
    // Row 0 is the queue link and row 1 the kiosk link; any other number, even a negative one,
    // gives the board link.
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
    QLabel* lanNotice() const { return p.lanNoticeLabel; }
    QLabel* sequenceBadge() const { return p.clusterSeqBadge; }
    QLineEdit* hostEndpoint() const { return p.hostEndpointField; }
    QTableWidget* terminals() const { return p.terminalsTable; }
    QTableWidget* hosts() const { return p.hostsTable; }
    QLineEdit* hostUrl() const { return p.hostUrlField; }
    QLineEdit* lanServicePoint() const { return p.lanServicePointField; }
    QPushButton* registerButton() const { return p.registerButton; }

    // The texts of a table's column, top to bottom (empty for a cell without an item).
    static QStringList columnTexts(QTableWidget* table, int column)
    {
        // A cell without an item still adds an empty string, so index n in the result is always
        // row n of the table.
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << (table->item(r, column) ? table->item(r, column)->text() : QString());
        return out;
    }

    // The button of that text in a table cell, or null.
    static QPushButton* cellButton(QTableWidget* table, int row, int column, const QString& text)
    {
        // Null for a cell that holds only an item or nothing, and for a row or column outside the
        // table.
        QWidget* cell = table->cellWidget(row, column);
        if (!cell)
            return nullptr;
        // The search goes through all nested children but not the cell widget itself, so a button
        // set directly as the cell widget is not found. The text must match exactly, including any
        // "&" shortcut mark, and the first match wins.
        for (QPushButton* b : cell->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    DevicesEcosystemPage& p;
};

} // namespace zuvenika
