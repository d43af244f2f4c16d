/*
 * Builds one style sheet out of two looks and moves live widgets from one look to the other
 * through a property that the sheet's selectors test. Switching restyles visible windows at once
 * and puts a flag on hidden ones; the application's event filter later sees a flagged widget's
 * Show event, removes the flag and restyles it then. Both paths keep their state on the widgets
 * themselves, as two dynamic properties. Flagged widgets depend on install() having been called.
 */
#include "ui/theme/ThemeSwitch.h"

#include "ui/theme/DarkModeAdaptation.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace zuvenika {

namespace {

const char* const kSetAside = "zs_restyle_set_aside";
// Has to match kLookProperty and lookName(true) letter for letter, or the dark rules would select
// no widget.
const QString kDarkAttribute = QStringLiteral("[zsLook=\"dark\"]");

QLatin1String lookName(bool dark)
{
    return dark ? QLatin1String("dark") : QLatin1String("light");
}

// Calls visit(index, character) for each character of the text that stands outside brackets,
// parentheses and quotes.
template <typename Visit>
void eachTopLevelCharacter(QStringView text, Visit&& visit)
{
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[' || c == u'(') {
            ++depth;
        } else if (c == u']' || c == u')') {
            --depth;
        } else if (depth == 0) {
            visit(i, c);
        }
    }
}

// The text's parts between commas that stand outside brackets, parentheses and quotes.
QStringList topLevelParts(QStringView text)
{
    // For example A, B[t="x,y"], gives A and B[t="x,y"]: the quoted comma is not visited, and the
    // empty part after the last comma is dropped.
    QStringList parts;
    qsizetype from = 0;
    eachTopLevelCharacter(text, [&](qsizetype i, QChar c) {
        if (c == u',') {
            parts << text.mid(from, i - from).trimmed().toString();
            from = i + 1;
        }
    });
    parts << text.mid(from).trimmed().toString();
    parts.removeAll(QString());
    return parts;
}

// The selector for a widget marked dark: the mark joins its last compound, before any
// pseudo-state or sub-control.
QString scopedToDark(const QString& selector)
{
    // In "QFrame:hover QLabel:disabled" the blank moves compound to 13 and forgets the first
    // colon, so pseudo ends at 19 and the mark goes between QLabel and :disabled. Without a colon
    // in the last compound pseudo stays -1 and the mark goes at the end.
    qsizetype compound = 0;
    qsizetype pseudo = -1;
    eachTopLevelCharacter(selector, [&](qsizetype i, QChar c) {
        if (c.isSpace() || c == u'>' || c == u'+' || c == u'~') {
            compound = i + 1;
            pseudo = -1;
        } else if (c == u':' && pseudo < 0) {
            pseudo = i;
        }
    });
    QString scoped = selector;
    scoped.insert(pseudo >= compound ? pseudo : selector.size(), kDarkAttribute);
    return scoped;
}

// Marks the widget with the look; true when its mark changed.
bool mark(QWidget* w, QLatin1String look)
{
    // A widget without a mark reads as an empty string, which differs from both looks.
    if (w->property(ThemeSwitch::kLookProperty).toString() == look)
        return false;
    w->setProperty(ThemeSwitch::kLookProperty, look);
    return true;
}

// bothLooks() finds rules by bare braces and commas, so one inside a comment would split a rule in
// the wrong place. An unclosed comment drops the rest of the sheet.
QString withoutComments(const QString& sheet)
{
    QString out;
    out.reserve(sheet.size());
    qsizetype at = 0;
    while (at < sheet.size()) {
        const qsizetype open = sheet.indexOf(QLatin1String("/*"), at);
        if (open < 0) {
            out += QStringView(sheet).mid(at);
            break;
        }
        out += QStringView(sheet).mid(at, open - at);
        const qsizetype close = sheet.indexOf(QLatin1String("*/"), open + 2);
        if (close < 0)
            break;
        at = close + 2;
    }
    return out;
}

// Out of sight until it is shown on its own: a page of a stacked widget that is not the one it
// shows.
bool hiddenStackPage(const QWidget* w)
{
    const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
    // A child of the stack that is not one of its pages has index -1 and is treated as an ordinary
    // child.
    return stack && stack->currentWidget() != w && stack->indexOf(const_cast<QWidget*>(w)) >= 0;
}

} // namespace

QString ThemeSwitch::bothLooks(const QString& lightSheet, const QString& darkSheet)
{
    // The light rules stay unnarrowed, so a property set by them alone still holds on a widget
    // marked dark.
    QString out = lightSheet;
    out += QStringLiteral("\n/* The dark look: every rule again, for widgets marked dark. */\n");
    const QString dark = withoutComments(darkSheet);
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = dark.indexOf(u'{', at);
        if (open < 0)
            break;
        // A rule runs to the first closing brace, so its body must hold no braces of its own.
        const qsizetype close = dark.indexOf(u'}', open);
        if (close < 0)
            break;
        QStringList selectors;
        for (const QString& s : topLevelParts(QStringView(dark).mid(at, open - at)))
            selectors << scopedToDark(s);
        if (!selectors.isEmpty()) {
            out += selectors.join(QStringLiteral(", "));
            out += u' ';
            out += QStringView(dark).mid(open, close - open + 1);
            out += u'\n';
        }
        at = close + 1;
    }
    return out;
}

ThemeSwitch* ThemeSwitch::instance()
{
    static ThemeSwitch* one = nullptr;
    if (!one && qApp) {
        one = new ThemeSwitch(qApp);
        // The application owns the object; forgetting the pointer when it is destroyed lets a
        // later application object get a new one.
        QObject::connect(one, &QObject::destroyed, [] { one = nullptr; });
    }
    return one;
}

void ThemeSwitch::install(QApplication& app)
{
    if (!app.property("zs_theme_switch_installed").toBool()) {
        app.setProperty("zs_theme_switch_installed", true);
        app.installEventFilter(instance());
    }
}

// The argument has to agree with Theme::isDark(), because widgets restyled later, or first
// polished later, read the look from there.
void ThemeSwitch::switchTo(bool dark)
{
    ThemeSwitch* self = instance();
    if (!self)
        return;
    const QLatin1String look = lookName(dark);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->property(kLookProperty).toString() == look || isSetAside(window))
            continue;
        if (!window->testAttribute(Qt::WA_WState_Polished))
            continue; // it is marked as it is first polished
        if (window->isVisible())
            self->polishShown(window, dark);
        else
            setAside(window);
    }
}

bool ThemeSwitch::isSetAside(const QWidget* widget)
{
    return widget && widget->property(kSetAside).toBool();
}

// Goes into child windows too, unlike polishShown().
void ThemeSwitch::adaptShownTree(QWidget* root, bool dark)
{
    if (!root || isSetAside(root))
        return;
    adaptStyleSheetForTheme(root, dark);
    for (QObject* child : root->children())
        if (child->isWidgetType())
            adaptShownTree(static_cast<QWidget*>(child), dark);
}

void ThemeSwitch::setAside(QWidget* widget)
{
    if (isSetAside(widget))
        return;
    widget->setProperty(kSetAside, true);
}

void ThemeSwitch::polishShown(QWidget* w, bool dark)
{
    // The mark and the inline sheet come before polish(), which matches the rules against the
    // widget as it stands at that moment; setting the property alone restyles nothing.
    mark(w, lookName(dark));
    adaptStyleSheetForTheme(w, dark);
    w->style()->polish(w);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(w, &change);
    for (QObject* child : w->children()) {
        if (!child->isWidgetType())
            continue;
        auto* c = static_cast<QWidget*>(child);
        // A child window is among topLevelWidgets(), so switchTo() judges it by its own
        // visibility.
        if (c->isWindow() || isSetAside(c))
            continue;
        if (hiddenStackPage(c)) {
            // A page not yet polished needs no flag, as its Polish event will mark it.
            if (c->testAttribute(Qt::WA_WState_Polished))
                setAside(c);
            continue;
        }
        polishShown(c, dark);
    }
    w->update();
}

bool ThemeSwitch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // As a filter on the application this sees events of all kinds, so the cheap type test comes
    // first. Returning false lets the event go on to its receiver.
    if ((type != QEvent::Polish && type != QEvent::Show) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::Polish) {
        // Before the style polishes a widget, the widget has the look of the moment.
        mark(widget, lookName(Theme::isDark()));
        return false;
    }
    if (isSetAside(widget)) {
        // An invalid QVariant removes the property, so later Show events pass through until a
        // switch sets the widget aside again.
        widget->setProperty(kSetAside, QVariant());
        polishShown(widget, Theme::isDark());
    }
    return false;
}

} // namespace zuvenika
