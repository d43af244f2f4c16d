#pragma once

#include "store/staff/AttendanceRecord.h"

#include <QDialog>
#include <QList>
#include <QString>

class QDoubleSpinBox;
class QFrame;
class QVBoxLayout;
class QPushButton;

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// The daily shift check-in of the operator at the counter: who operates, the opening float,
// "Clock In" (or "Clock Out" while a shift is open), "Sign Out", and the operator's five newest
// closed shifts, each with "Y Report". The main window reads after the run whether the user
// signed out and which shift's Y report was asked for.
//
// In mandatory mode (the start-up check-in) Escape and the window's close are refused, and so is
// "Y Report" before clocking in: the dialog ends only by clocking in or signing out.
class ShiftCheckInDialog : public QDialog
{
    Q_OBJECT
public:
    // The sync engine may be absent; with one, a change of shift is pushed at once.
    ShiftCheckInDialog(VaultDatabase* store, SyncEngine* syncEngine, bool mandatory, QWidget* parent = nullptr);

    // After the run: the user chose "Sign Out"; the shift whose Y report the user asked for.
    bool signOutRequested() const { return signOut; }
    QString requestedYReportShiftId() const { return yReportShiftId; }

    bool isMandatory() const { return mandatory; }
    // The closed shifts listed, newest first (at most five).
    QList<AttendanceRecord> recentShifts() const { return closedShifts; }

public slots:
    void reject() override;

private:
    // Who operates, the open shift, the last float and the operator's recent closed shifts.
    void readSession(QString* currency, QString* roleName, double* lastFloat);
    // The operator, date, status and opening float; the sign-out, close and clock buttons.
    QFrame* buildStatusCard(const QString& currency, const QString& roleName, double lastFloat, bool onShift);
    QPushButton* buildButtons(QVBoxLayout* layout, bool onShift);
    void clockInOrOut();
    void askForYReport(const QString& shiftId);
    void leave();
    QWidget* buildShiftList();

    VaultDatabase* store = nullptr;
    SyncEngine* sync = nullptr;
    bool mandatory = false;
    bool signOut = false;
    bool leaving = false;
    QString yReportShiftId;
    QString operatorId;
    QString operatorName;
    AttendanceRecord openShift; // id empty when none is open
    QList<AttendanceRecord> closedShifts;
    QDoubleSpinBox* floatSpin = nullptr;
    QList<QPushButton*> yReportButtons;
};

} // namespace zuvenika
