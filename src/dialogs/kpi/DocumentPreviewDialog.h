#pragma once

#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QDialog>
#include <QString>

class QBoxLayout;

namespace zuvenika {

class VaultDatabase;

// One document as it prints: a header naming it with its customer, payment and time and a pill
// for its payment state, the renderer's page on white paper (white in the dark theme too), and
// Save PDF, Print and Close. What the paper shows, the PDF and the print job are made from the
// same inputs, read once when the dialog opens (business profile, footer text, receipt layout,
// powered-by line), so the three agree; later changes of the document or the settings reach the
// next opening only. Nothing is written back to the store.
class DocumentPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    // store must be open enough to read the settings; a closed one gives their defaults.
    DocumentPreviewDialog(VaultDatabase* store, const FinancialDocument& doc, QWidget* parent = nullptr);

    // The PDF through the one PDF writer: asks for the file, then "PDF saved" or "Could not save
    // PDF" (an earlier file at the path stays as it was).
    void savePdf();
    void print();

    // "Document.pdf" when the document has no number.
    QString proposedFileName() const;
    // The page shown on the paper.
    const QString& pageHtml() const { return html; }

private:
    void buildHeader(QBoxLayout* root);

    struct Rendering
    {
        FinancialDocument doc;
        TenantConfig tenant;
        QString footer;
        bool receiptLayout = false;
        bool poweredBy = true;
        QString paper; // always empty: the layout flag decides
    };
    Rendering inputs;
    QString html;
};

} // namespace zuvenika
