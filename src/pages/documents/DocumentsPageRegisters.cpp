// The documents page's registers, defined from their rows in DocumentsRegisterList.h: recurring
// schedules, project billing and the supplier RFQ matrix, each a register of its own in
// registers/, and the industry registers and desks of industry/, descriptions run by the dialog
// builder, each under its row's title. They change the store, whose change signal refreshes the page.
#include "pages/documents/DocumentsPage.h"

#include "pages/documents/registers/ProjectContractsDialog.h"
#include "pages/documents/registers/RecurringInvoicesDialog.h"
#include "pages/documents/registers/SupplierRfqMatrixDialog.h"
#include "pages/industry/RegisterRun.h"
#include "ui/FileQuestion.h"

namespace zuvenika {

// clang-format off
#define ZUVENIKA_DOCUMENTS_RUN(opener, description, key, sector, code, title) \
    ZUVENIKA_REGISTER_RUN_DECLARE(description);
#define ZUVENIKA_DOCUMENTS_SKIP(...)
ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_DOCUMENTS_RUN, ZUVENIKA_DOCUMENTS_SKIP, ZUVENIKA_DOCUMENTS_SKIP)
#undef ZUVENIKA_DOCUMENTS_RUN
#undef ZUVENIKA_DOCUMENTS_SKIP
// clang-format on

// The runners of the page's own registers; a member's is beside its description.
ZUVENIKA_REGISTER_RUN(kProjectContractsRegister);
ZUVENIKA_REGISTER_RUN(kRecurringInvoicesRegister);
ZUVENIKA_REGISTER_RUN(kSupplierRfqMatrixRegister);

// clang-format off
#define ZUVENIKA_DOCUMENTS_REGISTER(opener, description, key, sector, code, title) \
    void DocumentsPage::opener() { if (db) runs::description(db, this, title); }
#define ZUVENIKA_DOCUMENTS_CLASS(opener, Dialog, key, sector, code, title) \
    void DocumentsPage::opener() { if (db) Dialog::run(*db, this); }
#define ZUVENIKA_DOCUMENTS_OWN(opener, key, sector, code, title)
ZUVENIKA_DOCUMENTS_REGISTERS(ZUVENIKA_DOCUMENTS_REGISTER, ZUVENIKA_DOCUMENTS_CLASS, ZUVENIKA_DOCUMENTS_OWN)
#undef ZUVENIKA_DOCUMENTS_REGISTER
#undef ZUVENIKA_DOCUMENTS_CLASS
#undef ZUVENIKA_DOCUMENTS_OWN
// clang-format on

QString DocumentsPage::askRegisterPdfPath(QWidget* over, const QString& caption, const QString& proposedName)
{
    if (savePathPrompt)
        return savePathPrompt(caption, proposedName);
    return FileQuestion::save(over, caption, proposedName, QStringLiteral("PDF Document (*.pdf)"));
}

} // namespace zuvenika
