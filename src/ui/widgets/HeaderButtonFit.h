#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QEvent;
class QPushButton;
class QWidget;

namespace zuvenika {

// Some buttons of a page header (UiKit::makePageHeader) or of a toolbar show their glyph alone
// while the bar is narrower than its layout asks for with every word, and take their words back
// once it is wide enough again; a folded button's tool tip names it. The words are measured in the
// fonts the style gives the bar, so from its first showing on: measured while the page was being
// built, before the style, they came out narrower than the bar draws them, and the buttons kept
// their words squeezed cut. Buttons shown or hidden later (a role's rights) count from then on.
class HeaderButtonFit : public QObject
{
public:
    // For a bar whose layout holds all its widgets; `folding` are the buttons in it that may drop
    // their words. The fit lives as long as the bar.
    static HeaderButtonFit* attach(QWidget* bar, const QList<QPushButton*>& folding);

    // Whether the folding buttons show their glyph alone now.
    bool folded() const { return isFolded; }
    // The bar's width with every word of the buttons shown now; 0 before it first showed.
    int fullWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeaderButtonFit(QWidget* bar, const QList<QPushButton*>& folding);

    struct Folding
    {
        QPushButton* button = nullptr;
        // While folded: the words it had (perhaps translated since it was made) and their width.
        QString text;
        int width = 0;
        QString ownTip; // the tool tip it had before it folded
        QString foldedTip; // the one given it while folded; empty when its own names it
    };

    // The glyph's width alone is each folding button's least, so the bar never holds its page
    // wider than the room it has.
    void keepGlyphWidths();
    void fit();
    void fold(bool glyphsOnly);

    QWidget* bar = nullptr;
    QList<Folding> folding;
    bool measured = false; // in the style's fonts
    bool isFolded = false;
};

} // namespace zuvenika
