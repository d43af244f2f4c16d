/*
 * Copies an outcome preset in static members into the dialog when exec() runs, so that
 * signOutRequested() and requestedYReportShiftId() can report it afterwards.
 */
#include "dialogs/placeholders/ShiftCheckInDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int ShiftCheckInDialog::nextResult = QDialog::Rejected;
bool ShiftCheckInDialog::nextSignOut = false;
QString ShiftCheckInDialog::nextYReportShiftId;
std::function<void()> ShiftCheckInDialog::whileRunning;

ShiftCheckInDialog::ShiftCheckInDialog(VaultDatabase* store, SyncEngine*, bool mandatory, QWidget* parent)
    : QDialog(parent)
    , store(store)
    , mandatory(mandatory)
{
}

int ShiftCheckInDialog::exec()
{
    PlaceholderCalls::record(
        QStringLiteral("ShiftCheckInDialog::exec(%1)").arg(mandatory ? "mandatory" : "optional"));
    if (whileRunning)
        whileRunning();
    // Read after the hook, so values that whileRunning sets still count for this run.
    signOut = nextSignOut;
    yReportShiftId = nextYReportShiftId;
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika
