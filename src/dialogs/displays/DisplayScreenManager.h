#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace zuvenika {

class VaultDatabase;

// Opens the customer-facing windows on a screen of this desktop (the queue display, the kiosk,
// the status board, the customer counter display), keeps track of them, redraws them together and
// closes them together. The windows are top-level and delete themselves when closed; the manager
// only keeps guarded pointers to them, in launch order, emptied only by closeAllDisplays. A ticket
// issued at a kiosk redraws every open window and raises queueChanged().
class DisplayScreenManager : public QObject
{
    Q_OBJECT
public:
    DisplayScreenManager(VaultDatabase* db, QObject* parent = nullptr);
    ~DisplayScreenManager() override;

    // mode, compared exactly: "kiosk_self_service" or "kiosk", "status_board" or "board",
    // "customer_pos"; anything else opens a queue display. A screen index outside the desktop's
    // screens opens on the primary screen. Empty title and extra leave each window's own texts.
    QWidget* launchDisplay(int screenIndex, const QString& mode, bool fullScreen, const QString& title,
                           const QString& extra);
    void refreshAllDisplays();
    void closeAllDisplays();
    // The windows that still exist and are shown.
    int activeDisplayCount() const;

    // Where a windowed display goes on a screen's available area: 80 px less than the area, at
    // most 1160 x 720, centred on it.
    static QRect windowedGeometry(const QRect& available);

signals:
    void queueChanged();

private:
    friend class DisplayScreenManagerTestAccess;
    void onKioskTicketIssued();

    VaultDatabase* db;
    QList<QPointer<QWidget>> openDisplays;
};

} // namespace zuvenika
