// The dark-mode adaptation of inline colours: the colour rule, the sheet rewrite, one widget's pass
// and the pass over a widget tree.
#include "ui/theme/DarkModeAdaptation.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemeSwitch.h"

#include <QColor>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zuvenika {

namespace {

const char kOrigQss[] = "zs_orig_qss";
const char kLastQss[] = "zs_last_adapted_qss";
const char kOrigHtml[] = "zs_orig_html";
const char kLastHtml[] = "zs_last_adapted_html";

const QRegularExpression& backgroundPattern()
{
    static const QRegularExpression re(QStringLiteral("background(?:-color)?\\s*:\\s*(#[0-9a-fA-F]{3,6}|white)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& textColourPattern()
{
    // The look-behind keeps "background-color" and "border-color" out.
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9_-])color\\s*:\\s*(#[0-9a-fA-F]{3,6})\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

double luminance(const QColor& c)
{
    return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue();
}

void setPropertyIfChanged(QWidget* widget, const char* name, const QString& value)
{
    const QVariant current = widget->property(name);
    if (!current.isValid() || current.toString() != value)
        widget->setProperty(name, value);
}

// One adaptable text of a widget (its sheet or a label's rich text): records the page's own text
// when the page set a new one since the last pass, then leaves the right text for the mode.
template <typename Setter>
void adaptText(QWidget* widget, const QString& current, const char* origName, const char* lastName, bool dark,
               Setter set)
{
    const QVariant orig = widget->property(origName);
    QString own = orig.toString();
    if (!orig.isValid() || current != widget->property(lastName).toString()) {
        own = current;
        widget->setProperty(origName, own);
    }
    const QString result = dark ? rewriteColorsForDarkMode(own) : own;
    // The property is written first, so the style change that setting the text raises finds it
    // equal to the last result and starts no second pass.
    setPropertyIfChanged(widget, lastName, result);
    if (result != current)
        set(result);
}

} // namespace

QString readableOnDark(const QString& colour)
{
    const QColor c(colour);
    if (!c.isValid())
        return colour;
    const double lum = luminance(c);
    if (lum >= 145.0)
        return colour;
    double s = c.hslSaturationF();
    if (s < 0.22)
        return lum < 72.0 ? QStringLiteral("#F1F5F9") : QStringLiteral("#CBD5E1");
    const double h = c.hslHueF();
    s = std::clamp(s, 0.58, 0.92);
    const double floor = (h >= 0.52 && h <= 0.84) ? 0.76 : 0.70;
    const double l = std::max(static_cast<double>(c.lightnessF()), floor);
    return QColor::fromHslF(h, s, l).name(QColor::HexRgb).toUpper();
}

QString rewriteColorsForDarkMode(const QString& sheet)
{
    if (sheet.isEmpty())
        return sheet;
    for (auto it = backgroundPattern().globalMatch(sheet); it.hasNext();) {
        const QString background = it.next().captured(1);
        if (background.compare(QLatin1String("white"), Qt::CaseInsensitive) == 0)
            return sheet;
        const QColor c(background);
        if (c.isValid() && luminance(c) >= 180.0)
            return sheet; // its own light background: its text colours already fit it
    }
    QString out;
    qsizetype copied = 0;
    for (auto it = textColourPattern().globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString captured = m.captured(1);
        const QString readable = readableOnDark(captured);
        if (readable.compare(captured, Qt::CaseInsensitive) == 0)
            continue;
        if (out.isEmpty())
            out.reserve(sheet.size() + 16);
        out += QStringView(sheet).mid(copied, m.capturedStart(1) - copied);
        out += readable;
        copied = m.capturedEnd(1);
    }
    if (copied == 0)
        return sheet;
    out += QStringView(sheet).mid(copied);
    return out;
}

void adaptStyleSheetForTheme(QWidget* widget, bool dark)
{
    if (!widget)
        return;
    const QString sheet = widget->styleSheet();
    if (!sheet.isEmpty())
        adaptText(widget, sheet, kOrigQss, kLastQss, dark, [widget](const QString& s) { widget->setStyleSheet(s); });

    auto* label = qobject_cast<QLabel*>(widget);
    if (!label)
        return;
    const QString text = label->text();
    if (text.isEmpty() || !text.contains(u'<') || !text.contains(QLatin1String("color:"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("<html"), Qt::CaseInsensitive))
        return;
    adaptText(label, text, kOrigHtml, kLastHtml, dark, [label](const QString& t) { label->setText(t); });
}

void Theme::adaptWidgetTree(QWidget* root, bool dark)
{
    // Pages waiting for their look follow it when they show.
    ThemeSwitch::adaptShownTree(root, dark);
}

QString Theme::readableAccent(const QString& colour)
{
    return darkMode_ ? readableOnDark(colour) : colour;
}

} // namespace zuvenika
