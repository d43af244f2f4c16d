/*
 * Refreshes the documents page once an invoice is issued, reached through a plain QWidget pointer.
 */
#include "pages/documents/industry/CertifyInvoiceRegister.h"

#include "pages/documents/DocumentsPage.h"

namespace zuvenika::certify {

void refreshPage(QWidget* page)
{
    // The cast is unchecked, so the widget must be a DocumentsPage.
    static_cast<DocumentsPage*>(page)->refresh();
}

} // namespace zuvenika::certify
