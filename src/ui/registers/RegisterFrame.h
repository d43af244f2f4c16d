#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// How one register dialog is laid out, as data: the frame every register shares (window, header,
// record table, "Close") is built from it by RegisterDialog; only a register's form and actions
// are written by hand.
struct RegisterFrame
{
    enum class Header : unsigned char {
        TitleRow,  // a styled title label, a stretch and room for header buttons; the text below
        CardTitle, // one guide label (object name CardTitle)
        Badge,     // a glyph badge beside a SectionTitle title over a Caption text
    };

    QString title;
    int minWidth = 900;
    int minHeight = 600;
    int left = 24, top = 20, right = 24, bottom = 20, spacing = 12;
    int rowHeight = 44;

    Header header = Header::CardTitle;
    QString headerText;      // the title row's label, the guide label or the badge's title
    QString headerStyle;     // TitleRow: the label's style sheet
    QString captionText;     // TitleRow: the PageSubtitle text below the row; Badge: the caption
    char32_t badgeGlyph = 0; // Badge only
    QString accent = QStringLiteral("#4F46E5");

    QStringList columns;
    int stretchColumn = 1;
    bool horizontalScroll = false; // most registers have none
    // Rows grow to fit their texts (at least rowHeight), each as it comes into view; off, every
    // row keeps rowHeight and a long text is elided.
    bool fittedRows = true;

    // The right every write of the register checks when it runs; below full access the register
    // opens view-only.
    QString writeKey = QStringLiteral("inventory.stock_adjust");
};

} // namespace zuvenika
