#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zuvenika {

// The frame the point-of-sale tender dialogs share: the modal window with its column, the header
// (an icon badge beside a title and a word-wrapped lead line) and the panel stating the amount.
class TenderDialogParts
{
public:
    // Title, modality, the minimum width (480 px unless given) and the column's margins
    // (24, 22, 24, 20); marks the dialog as a payment form ("zs_payment_dialog"), which capture
    // autofill never writes into.
    static QVBoxLayout* frame(QDialog* dialog, const QString& windowTitle, int spacing, int minimumWidth = 480);
    // Grows the shown dialog when a wrapped text now needs more lines than its height holds
    // (a window's own size does not follow the height its texts need for their width).
    static void fitHeight(QDialog* dialog);
    // Adds the header to the column; the title label is returned for its style.
    static QLabel* addHeader(QVBoxLayout* column, QDialog* dialog, char32_t glyph, const QString& colour,
                             const QString& title, const QString& lead);
    // A "SubtlePanel": the caption at the left (role "Eyebrow", or captionStyle when given), the
    // amount at the right.
    static QFrame* addAmountPanel(QVBoxLayout* column, QDialog* dialog, const QString& caption,
                                  const QString& amountText, const QString& amountStyle,
                                  const QString& amountObjectName, const QString& captionStyle = QString());
    // A standard OK / Cancel box whose OK button (role "PrimaryBtn", returned) reads okText; Cancel
    // rejects, OK is left to the caller (the box's accepted()).
    static QDialogButtonBox* okCancelBox(QDialog* dialog, const QString& okText, QPushButton** okButton);
    // Asks over the dialog before an unlikely figure (a scan's digits read as cash or a quantity)
    // is taken; No is the default, so a stray Enter keeps the dialog as it was. True for Yes.
    static bool unlikelyFigureTaken(QDialog* dialog, const QString& title, const QString& text);
};

} // namespace zuvenika
