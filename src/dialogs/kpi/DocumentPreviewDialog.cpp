#include "dialogs/kpi/DocumentPreviewDialog.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/VaultDatabase.h"
#include "store/documents/DocumentBalance.h"
#include "store/settings/SettingKeys.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/theme/IconFont.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

struct PaymentPill
{
    const char* text;
    const char* colour;
    const char* background;
    char32_t glyph;
};

PaymentPill paymentPillFor(const FinancialDocument& doc)
{
    if (doc.status == QLatin1String("paid") || doc.doc_type == QLatin1String("receipt"))
        return {"Paid", "#059669", "rgba(16, 185, 129, 0.16)", 0xF00C};
    if (doc.status == QLatin1String("void"))
        return {"Cancelled", "#DC2626", "rgba(245, 158, 11, 0.16)", 0xF017};
    // As the body says PARTIAL: part of it is paid.
    if (doc.status == QLatin1String("partial"))
        return {"Part Paid", "#0284C7", "rgba(14, 165, 233, 0.16)", 0xF017};
    return {"Unpaid", "#D97706", "rgba(245, 158, 11, 0.16)", 0xF017};
}

QString previewCaption(const FinancialDocument& doc)
{
    const QDateTime at = QDateTime::fromString(doc.created_at, Qt::ISODateWithMs);
    // The C locale's names: English day and month abbreviations whatever the user's language.
    const QString when =
        at.isValid() ? at.toLocalTime().toString(QStringLiteral("ddd, dd MMM yyyy · HH:mm")) : QString();
    return QStringLiteral("%1  ·  %2  ·  %3")
        .arg(doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name,
             doc.payment_method.isEmpty() ? QStringLiteral("Cash") : doc.payment_method, when);
}

QPushButton* previewButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

DocumentPreviewDialog::DocumentPreviewDialog(VaultDatabase* store, const FinancialDocument& doc, QWidget* parent)
    : QDialog(parent)
{
    inputs.doc = doc;
    if (store) {
        inputs.tenant = store->tenantConfig();
        inputs.footer = store->getSecret(SettingKeys::receiptFooter, QStringLiteral("Thank you for your business!"));
    } else {
        inputs.footer = QStringLiteral("Thank you for your business!");
    }
    inputs.receiptLayout = doc.doc_type == QLatin1String("receipt");
    inputs.poweredBy = PdfReceiptPrinter::shouldShowPoweredByFooter(store);
    html = PdfReceiptPrinter::buildHtml(inputs.doc, inputs.tenant, inputs.footer, inputs.receiptLayout,
                                        inputs.poweredBy, inputs.paper);

    setWindowTitle(QStringLiteral("%1 — %2").arg(typeKeyHeading(doc.doc_type), doc.doc_number));
    resize(720, 680);
    setMinimumSize(560, 480);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 18, 20, 16);
    root->setSpacing(14);
    buildHeader(root);

    auto* paper = new QFrame(this);
    paper->setObjectName(QStringLiteral("KpiPreviewPaper"));
    paper->setStyleSheet(QStringLiteral(
        "#KpiPreviewPaper { background-color: #FFFFFF; border: 1px solid #CBD5E1; border-radius: 12px; }"));
    auto* paperLayout = new QVBoxLayout(paper);
    paperLayout->setContentsMargins(6, 6, 6, 6);
    auto* browser = new QTextBrowser(paper);
    browser->setObjectName(QStringLiteral("KpiPreviewBrowser"));
    browser->setFrameShape(QFrame::NoFrame);
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    browser->setReadOnly(true);
    browser->setStyleSheet(
        QStringLiteral("QTextBrowser { background-color: #FFFFFF; color: #0F172A; border: none; padding: 8px; }"));
    browser->setHtml(html);
    paperLayout->addWidget(browser, 1);
    root->addWidget(paper, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    QPushButton* save = previewButton(QStringLiteral("  Save PDF"), this);
    save->setIcon(IconFont::icon(0xF1C1, QColor(QStringLiteral("#EF4444")), 14));
    QPushButton* printButton = previewButton(QStringLiteral("  Print"), this);
    printButton->setObjectName(QStringLiteral("PrimaryBtn"));
    printButton->setIcon(IconFont::icon(0xF02F, QColor(Qt::white), 14));
    QPushButton* close = previewButton(QStringLiteral("Close"), this);
    connect(save, &QPushButton::clicked, this, &DocumentPreviewDialog::savePdf);
    connect(printButton, &QPushButton::clicked, this, &DocumentPreviewDialog::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(save);
    buttons->addWidget(printButton);
    buttons->addWidget(close);
    root->addLayout(buttons);
}

void DocumentPreviewDialog::buildHeader(QBoxLayout* root)
{
    const FinancialDocument& doc = inputs.doc;
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(0xF543, QStringLiteral("#4F46E5"), 40, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(QStringLiteral("%1 · %2").arg(typeKeyHeading(doc.doc_type), doc.doc_number), this);
    title->setObjectName(QStringLiteral("SectionTitle"));
    title->setTextFormat(Qt::PlainText);
    auto* caption = new QLabel(previewCaption(doc), this);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true); // a long customer name and method take a second line, never a cut
    texts->addWidget(title);
    texts->addWidget(caption);
    header->addLayout(texts, 1);
    const PaymentPill pill = paymentPillFor(doc);
    QWidget* chip = IconFont::makePillChip(QString::fromUtf8(pill.text), QString::fromLatin1(pill.colour),
                                           QString::fromLatin1(pill.background), pill.glyph, this);
    chip->setObjectName(QStringLiteral("KpiPreviewPill"));
    header->addWidget(chip, 0, Qt::AlignVCenter);
    root->addLayout(header);
}

QString DocumentPreviewDialog::proposedFileName() const
{
    return (inputs.doc.doc_number.isEmpty() ? QStringLiteral("Document") : inputs.doc.doc_number)
        + QStringLiteral(".pdf");
}

void DocumentPreviewDialog::savePdf()
{
    const QString path = RegisterDialog::askSavePath(this, QStringLiteral("Save Document as PDF"), proposedFileName(),
                                                     QStringLiteral("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (PdfReceiptPrinter::exportToPdf(inputs.doc, inputs.tenant, inputs.footer, inputs.receiptLayout, path,
                                       inputs.poweredBy, inputs.paper))
        UiKit::showToast(this, QStringLiteral("PDF saved"), path);
    else
        UiKit::showToast(this, QStringLiteral("Could not save PDF"),
                         QStringLiteral("Check write permissions for the selected folder."), true);
}

void DocumentPreviewDialog::print()
{
    PdfReceiptPrinter::printDocumentDialog(this, inputs.doc, inputs.tenant, inputs.footer, inputs.receiptLayout,
                                           inputs.poweredBy, inputs.paper);
}

} // namespace zuvenika
