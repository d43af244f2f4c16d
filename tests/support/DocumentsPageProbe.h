#pragma once
// What the window's tests read of the documents page: whether a preset filter was applied (and
// which), and the type the document editor opened on.

#include "pages/documents/DocumentsPage.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QString>

namespace zuvenika::test {

// Puts the page's filters where no preset leaves them (a quotation filter, the paid status and a
// search text), so that a later preset shows.
inline void stirDocumentFilters(DocumentsPage* page)
{
    page->applyPresetFilter(QStringLiteral("quote"), QStringLiteral("paid"));
    page->findChild<QLineEdit*>(QStringLiteral("DocumentSearch"))->setText(QStringLiteral("stirred"));
}

// "DocumentsPage filters(<type key>, <status key>)" once a preset was applied since the stir (it
// clears the search), else empty.
inline QString documentFilters(const DocumentsPage* page)
{
    const auto* search = page->findChild<QLineEdit*>(QStringLiteral("DocumentSearch"));
    if (!search || !search->text().isEmpty())
        return QString();
    return QStringLiteral("DocumentsPage filters(%1, %2)")
        .arg(page->findChild<QComboBox*>(QStringLiteral("DocumentTypeFilter"))->currentData().toString(),
             page->findChild<QComboBox*>(QStringLiteral("DocumentStatusFilter"))->currentData().toString());
}

// The type the document editor shows, "" for any other dialog.
inline QString editorType(const QDialog* dialog)
{
    const auto* box = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("DocumentTypeBox")) : nullptr;
    return box ? box->currentData().toString() : QString();
}

} // namespace zuvenika::test
