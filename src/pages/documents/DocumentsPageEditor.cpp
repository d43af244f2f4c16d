// The document editor as the page opens it: its right, the type it starts on, and what follows a
// stored document (the outbox push, automatic fiscal signing, the confirmation).
#include "pages/documents/DocumentsPage.h"
#include "store/documents/FinancialDocument.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/documents/DocumentEditorDialog.h"
#include "services/fiscal/FiscalConfig.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/widgets/SegmentedBar.h"

namespace zuvenika {

namespace {

// The type a new document takes from the segment on show.
QString typeOfSegment(int segment)
{
    static const char* const types[] = {"invoice", "invoice", "receipt", "purchase_order",
                                        "quote",   "delivery_note", "credit_note", "invoice"};
    return QString::fromLatin1(segment >= 0 && segment < 8 ? types[segment] : types[0]);
}

} // namespace

void DocumentsPage::openNewDocumentDialog(const QString& docType)
{
    if (!db || !core->isOpen())
        return;
    if (core->activePermissions().effectiveLevel(QStringLiteral("documents.invoices")) < AccessLevel::FullAccess) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role can view documents and print PDFs, but cannot create new "
                                        "documents."),
                         true);
        return;
    }
    const QString working = docType.isEmpty() ? typeOfSegment(segmentBar ? segmentBar->currentIndex() : 0) : docType;
    DocumentEditorDialog editor(db, working, !docType.isEmpty(), this);
    if (editor.exec() != QDialog::Accepted)
        return;
    const FinancialDocument& stored = editor.savedDocument();
    if (syncEngine)
        syncEngine->pushOutboxFast();
    // Signing runs in the background; the editor does not wait for its answer.
    if (fiscalManager && FiscalDeviceManager::shouldAutoSignOnCheckout(stored, fiscalManager->loadConfig()))
        fiscalManager->signDocument(stored, QString(), false, {});
    UiKit::showToast(this, QStringLiteral("Document created"), stored.doc_number + QStringLiteral(" saved to archive"));
}

} // namespace zuvenika
