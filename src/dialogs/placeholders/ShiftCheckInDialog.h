#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace zuvenika {

class SyncEngine;
class VaultDatabase;

// Stands in for the shift check-in dialog until it is built: exec() is recorded in
// PlaceholderCalls and returns at once, without showing anything and without recording a shift,
// with the outcome a test set (Rejected, no sign-out, no Y report unless set). A test may act as
// the user inside the run (whileRunning), for instance clocking in.
class ShiftCheckInDialog : public QDialog
{
    Q_OBJECT
public:
    ShiftCheckInDialog(VaultDatabase* store, SyncEngine* syncEngine, bool mandatory, QWidget* parent = nullptr);

    int exec() override;

    // After the run: the user chose "Sign Out"; the shift whose Y report the user asked for.
    bool signOutRequested() const { return signOut; }
    QString requestedYReportShiftId() const { return yReportShiftId; }

    static int nextResult;
    static bool nextSignOut;
    static QString nextYReportShiftId;
    // Called inside exec(), as the user's doings while it shows (none unless set).
    static std::function<void()> whileRunning;

private:
    VaultDatabase* store = nullptr;
    bool mandatory = false;
    bool signOut = false;
    QString yReportShiftId;
};

} // namespace zuvenika
