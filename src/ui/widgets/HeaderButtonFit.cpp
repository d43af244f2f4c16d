#include "ui/widgets/HeaderButtonFit.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace zuvenika {

namespace {

// A button's words as a tool tip names it: without the blanks before them, the "..." after them
// and the mnemonic's "&" ("&&" is one "&").
QString plainWords(const QString& text)
{
    QString t = text.trimmed();
    while (t.endsWith(u'.') || t.endsWith(QChar(0x2026)))
        t.chop(1);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'&') {
            out += t[i];
        } else if (i + 1 < t.size() && t[i + 1] == u'&') {
            out += u'&';
            ++i;
        }
    }
    return out;
}

} // namespace

HeaderButtonFit* HeaderButtonFit::attach(QWidget* bar, const QList<QPushButton*>& folding)
{
    return new HeaderButtonFit(bar, folding);
}

HeaderButtonFit::HeaderButtonFit(QWidget* bar_, const QList<QPushButton*>& buttons)
    : QObject(bar_)
    , bar(bar_)
{
    for (QPushButton* b : buttons)
        folding.append({b, QString(), 0, QString(), QString()});
    keepGlyphWidths();
    bar->installEventFilter(this);
}

void HeaderButtonFit::keepGlyphWidths()
{
    for (const Folding& f : std::as_const(folding)) {
        const QString words = f.button->text();
        f.button->setText(QString());
        f.button->setMinimumWidth(f.button->sizeHint().width());
        f.button->setText(words);
    }
}

int HeaderButtonFit::fullWidth() const
{
    if (!measured || !bar->layout())
        return 0;
    // What the bar's layout asks for with every word: short of it, the layout squeezes the texts
    // and the buttons alike, and a button with its words cut shows neither word nor glyph whole.
    int width = bar->layout()->sizeHint().width();
    if (isFolded)
        for (const Folding& f : folding)
            if (!f.button->isHidden())
                width += f.width - f.button->sizeHint().width();
    return width;
}

void HeaderButtonFit::fit()
{
    if (!measured) {
        if (!bar->isVisible())
            return;
        bar->ensurePolished();
        keepGlyphWidths(); // again, in the style's fonts
        measured = true;
    }
    fold(bar->width() < fullWidth());
}

void HeaderButtonFit::fold(bool glyphsOnly)
{
    if (glyphsOnly == isFolded)
        return;
    isFolded = glyphsOnly;
    for (Folding& f : folding) {
        QPushButton* b = f.button;
        if (glyphsOnly) {
            f.text = b->text();
            f.width = b->sizeHint().width();
            f.ownTip = b->toolTip();
            const QString words = plainWords(f.text);
            if (f.ownTip.contains(words, Qt::CaseInsensitive))
                f.foldedTip.clear();
            else
                f.foldedTip = f.ownTip.isEmpty() ? words : words + QStringLiteral(": ") + f.ownTip;
            b->setText(QString());
            if (!f.foldedTip.isEmpty())
                b->setToolTip(f.foldedTip);
        } else {
            b->setText(f.text);
            // A tip the page gave the button meanwhile stays.
            if (!f.foldedTip.isEmpty() && b->toolTip() == f.foldedTip)
                b->setToolTip(f.ownTip);
            f.foldedTip.clear();
        }
    }
}

bool HeaderButtonFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::LayoutRequest: // a button shown, hidden or given other words (a role's rights)
        if (watched == bar)
            fit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
