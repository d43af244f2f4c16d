#include "dialogs/pos/TenderDialogParts.h"

#include "ui/theme/IconFont.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

QVBoxLayout* TenderDialogParts::frame(QDialog* dialog, const QString& windowTitle, int spacing, int minimumWidth)
{
    dialog->setWindowTitle(windowTitle);
    dialog->setModal(true);
    // A payment form: capture autofill never writes into it.
    dialog->setProperty("zs_payment_dialog", true);
    auto* column = new QVBoxLayout(dialog);
    // The width is held by the layout, not set on the dialog: a minimum width set on the dialog
    // would override the layout's and let a row of buttons be cut short.
    column->setContentsMargins(24, 22, 24, 20);
    column->addStrut(minimumWidth - 48);
    column->setSpacing(spacing);
    return column;
}

void TenderDialogParts::fitHeight(QDialog* dialog)
{
    QLayout* layout = dialog->layout();
    if (!layout || !layout->hasHeightForWidth())
        return;
    layout->activate();
    const int needed = layout->totalHeightForWidth(dialog->width());
    if (needed > dialog->height())
        dialog->resize(dialog->width(), needed);
}

QLabel* TenderDialogParts::addHeader(QVBoxLayout* column, QDialog* dialog, char32_t glyph, const QString& colour,
                                     const QString& title, const QString& lead)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(glyph, colour, 42, dialog), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* titleLabel = new QLabel(title, dialog);
    auto* leadLabel = new QLabel(lead, dialog);
    leadLabel->setObjectName(QStringLiteral("Muted"));
    leadLabel->setWordWrap(true);
    titles->addWidget(titleLabel);
    titles->addWidget(leadLabel);
    header->addLayout(titles, 1);
    column->addLayout(header);
    return titleLabel;
}

QFrame* TenderDialogParts::addAmountPanel(QVBoxLayout* column, QDialog* dialog, const QString& caption,
                                          const QString& amountText, const QString& amountStyle,
                                          const QString& amountObjectName, const QString& captionStyle)
{
    auto* panel = new QFrame(dialog);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 12, 16, 12);
    auto* captionLabel = new QLabel(caption, panel);
    if (captionStyle.isEmpty())
        captionLabel->setObjectName(QStringLiteral("Eyebrow"));
    else
        captionLabel->setStyleSheet(captionStyle);
    auto* amountLabel = new QLabel(amountText, panel);
    amountLabel->setObjectName(amountObjectName);
    amountLabel->setStyleSheet(amountStyle);
    row->addWidget(captionLabel);
    row->addStretch(1);
    row->addWidget(amountLabel);
    column->addWidget(panel);
    return panel;
}

QDialogButtonBox* TenderDialogParts::okCancelBox(QDialog* dialog, const QString& okText, QPushButton** okButton)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Cancel, dialog);
    // Named before the box lays it out (which polishes it), so the role's style applies.
    auto* ok = new QPushButton(okText);
    ok->setObjectName(QStringLiteral("PrimaryBtn"));
    box->addButton(ok, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (okButton)
        *okButton = ok;
    return box;
}

bool TenderDialogParts::unlikelyFigureTaken(QDialog* dialog, const QString& title, const QString& text)
{
    QMessageBox ask(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, dialog);
    ask.setObjectName(QStringLiteral("UnlikelyFigureQuestion"));
    ask.setDefaultButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

} // namespace zuvenika
