/*
 * Holds an amount as the text of a line edit and keeps no number beside it, so reading the value
 * parses the text afresh. The validator, the parser and the formatter share one English locale.
 * Leaving the box or finishing the edit rewrites the text with two decimals, while the prefix is
 * painted into a left text margin and is not part of the text.
 */
#include "ui/forms/OptionalAmountEdit.h"

#include "ui/forms/LineEditRoom.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QLocale>
#include <QPainter>

namespace zuvenika {

namespace {

// How far a line edit sets its text in from its text room.
constexpr int kTextInset = 2;

const QLocale& amountLocale()
{
    static const QLocale english(QLocale::English);
    return english;
}

} // namespace

OptionalAmountEdit::OptionalAmountEdit(double top, QWidget* parent)
    : QLineEdit(parent)
{
    auto* validator = new QDoubleValidator(0, top, 2, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(amountLocale());
    setValidator(validator);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &OptionalAmountEdit::valueChanged);
    connect(this, &QLineEdit::editingFinished, this, &OptionalAmountEdit::tidy);
}

bool OptionalAmountEdit::hasValue() const
{
    bool ok = false;
    amountLocale().toDouble(text().trimmed(), &ok);
    return ok;
}

double OptionalAmountEdit::value() const
{
    bool ok = false;
    const double amount = amountLocale().toDouble(text().trimmed(), &ok);
    return ok ? amount : 0.0;
}

void OptionalAmountEdit::setValue(double amount)
{
    setText(amountLocale().toString(amount, 'f', 2));
}

void OptionalAmountEdit::setPrefix(const QString& prefix)
{
    shownPrefix = prefix;
    QMargins margins = textMargins();
    margins.setLeft(prefix.isEmpty() ? 0 : fontMetrics().horizontalAdvance(prefix) + kTextInset);
    setTextMargins(margins);
    update();
}

void OptionalAmountEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The prefix's room follows the font the style sheet gives.
    if (event->type() == QEvent::FontChange && !shownPrefix.isEmpty())
        setPrefix(shownPrefix);
}

// Rewrites "1234.5" as "1,234.50"; text that does not parse, an empty box included, stays as it
// is. A second run finds the same text, so textChanged stays quiet.
void OptionalAmountEdit::tidy()
{
    if (hasValue())
        setValue(value());
}

// QLineEdit holds editingFinished back while its validator does not accept the text, so the box is
// tidied here as well.
void OptionalAmountEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    tidy();
}

void OptionalAmountEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (shownPrefix.isEmpty())
        return;
    // In the room the margin keeps before the figure, set in as the figure is, in its colour.
    const QRect text = LineEditRoom::textRect(this);
    QPainter p(this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // A prefix 20 pixels wide has a margin of 22: it starts 20 pixels before the text room and
    // ends where that begins.
    p.drawText(QRect(text.left() - textMargins().left() + kTextInset, text.top(), textMargins().left(), text.height()),
               Qt::AlignLeft | Qt::AlignVCenter, shownPrefix);
}

} // namespace zuvenika
