// The documents page's registers: recurring schedules, project billing and the supplier RFQ
// matrix, each a dialog of its own in registers/. They change the store, whose change signal
// refreshes the page.
#include "pages/documents/DocumentsPage.h"

#include "pages/documents/registers/ProjectContractsDialog.h"
#include "pages/documents/registers/RecurringInvoicesDialog.h"
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "ui/FileQuestion.h"

#include <QFileDialog>

namespace zuvenika {

void DocumentsPage::openRecurringInvoicesDialog()
{
    if (db)
        RecurringInvoicesDialog::run(*db, this);
}

void DocumentsPage::openProjectContractsDialog()
{
    if (db)
        ProjectContractsDialog::run(*db, this, [this] { openTenderBondGuaranteesDialog(); });
}

void DocumentsPage::openSupplierRfqMatrixDialog()
{
    if (!db)
        return;
    SupplierRfqMatrixDialog::run(*db, this, [this](QWidget* over, const QString& caption, const QString& proposed) {
        if (savePathPrompt)
            return savePathPrompt(caption, proposed);
        return FileQuestion::save(over, caption, proposed, QStringLiteral("PDF Document (*.pdf)"));
    });
}

} // namespace zuvenika
