/*
 * Answers exec() with the static nextResult right after recording the call, and stores the same
 * value in the dialog so that result() agrees with it.
 */
#include "dialogs/placeholders/QuickBooksImportDialog.h"

#include "services/placeholders/PlaceholderCalls.h"

namespace zuvenika {

int QuickBooksImportDialog::nextResult = QDialog::Rejected;

QuickBooksImportDialog::QuickBooksImportDialog(VaultDatabase*, SyncEngine*, QWidget* parent)
    : QDialog(parent)
{
}

int QuickBooksImportDialog::exec()
{
    PlaceholderCalls::record(QStringLiteral("QuickBooksImportDialog::exec()"));
    setResult(nextResult);
    return nextResult;
}

} // namespace zuvenika
