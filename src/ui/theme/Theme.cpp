#include "ui/theme/Theme.h"

#include "ui/forms/FormInputFilter.h"
#include "ui/theme/DarkModeContrastFilter.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/NativeHarmonizedStyle.h"
#include "ui/theme/ThemeSwitch.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>
#include <QStyleFactory>

namespace zuvenika {

bool Theme::darkMode_ = false;
bool Theme::capturedOsPalette_ = false;
QColor Theme::osAccent_ = QColor(0x1D, 0x4E, 0xD8);

namespace {

// Marks the application whose widget style and font are set (once: the looks share them).
const char* const kStyleSet = "zs_theme_style_set";

struct Token
{
    const char* name;
    const char* light;
    const char* dark;
};

// Every placeholder of the style-sheet template but the chevron path, with both modes' values.
const Token kTokens[] = {
    {"CANVAS_BG", "#F8FAFC", "#0B1120"},
    {"DIALOG_BG", "#FFFFFF", "#111827"},
    {"SURFACE_BG", "#FFFFFF", "#111827"},
    {"POPUP_BG", "#FFFFFF", "#1E293B"},
    {"SUBTLE_BG", "#F1F5F9", "#1E293B"},
    {"INPUT_BG", "#FFFFFF", "#0F172A"},
    {"BTN_BG", "#FFFFFF", "#1E293B"},
    {"SIDEBAR_BG", "#FFFFFF", "#0B1120"},
    {"SIDEBAR_BORDER", "#CBD5E1", "#1E293B"},
    {"SIDEBAR_CARD_BG", "#F8FAFC", "#152036"},
    {"SIDEBAR_CARD_BORDER", "#CBD5E1", "#263656"},
    {"SIDEBAR_TITLE_FG", "#090D16", "#F8FAFC"},
    {"SIDEBAR_ROLE_FG", "#1D4ED8", "#38BDF8"},
    {"SIDEBAR_MUTED_FG", "#334155", "#CBD5E1"},
    {"SIDEBAR_GROUP_FG", "#1D4ED8", "#7DD3FC"},
    {"SIDEBAR_BTN_BG", "#FFFFFF", "#1E293B"},
    {"BORDER", "#CBD5E1", "#28364F"},
    {"BORDER_STRONG", "#94A3B8", "#475569"},
    {"BORDER_SOFT", "#E2E8F0", "#1E293B"},
    {"TEXT_MAIN", "#090D16", "#F8FAFC"},
    {"TEXT_MUTED", "#334155", "#CBD5E1"},
    {"DISABLED_FG", "#475569", "#94A3B8"},
    {"DISABLED_TEXT", "#94A3B8", "#64748B"}, // a label or box that cannot be used now
    {"DISABLED_BTN_BG", "#E2E8F0", "#1E293B"},
    {"PRIMARY_BG", "#1D4ED8", "#2563EB"},
    {"PRIMARY_BORDER", "#1E40AF", "#1D4ED8"},
    {"PRIMARY_HOVER", "#1E40AF", "#1D4ED8"},
    {"HOVER_BG", "#EFF6FF", "#26354D"},
    {"HOVER_FG", "#1D4ED8", "#FFFFFF"},
    {"TABLE_HDR_BG", "#F1F5F9", "#1E293B"},
    {"TABLE_HDR_FG", "#0F172A", "#F8FAFC"},
    {"TABLE_ALT_BG", "#F8FAFC", "#151F32"},
    {"TABLE_SEL_BG", "#DBEAFE", "#1E3A8A"},
    {"TABLE_SEL_FG", "#090D16", "#FFFFFF"},
    {"DANGER_SOFT", "#FFF1F2", "rgba(225, 29, 72, 0.22)"},
    {"DANGER_FG", "#BE123C", "#FDA4AF"},
    {"DANGER_BORDER", "#FDA4AF", "#E11D48"},
    {"MOD_STRIP_FG", "#334155", "#E2E8F0"},
    {"MOD_STRIP_BG", "rgba(148, 163, 184, 0.14)", "rgba(148, 163, 184, 0.16)"},
    {"MOD_STRIP_BORDER", "transparent", "rgba(148, 163, 184, 0.26)"},
    {"CORE_STRIP_FG", "#1D4ED8", "#93C5FD"},
    {"CORE_STRIP_BG", "rgba(37, 99, 235, 0.10)", "rgba(59, 130, 246, 0.18)"},
    {"CORE_STRIP_BORDER", "transparent", "rgba(96, 165, 250, 0.35)"},
    {"SUCCESS_FG", "#065F46", "#6EE7B7"},
    {"SUCCESS_BG", "rgba(5, 150, 105, 0.10)", "rgba(16, 185, 129, 0.16)"},
    {"SUCCESS_BORDER", "rgba(5, 150, 105, 0.35)", "rgba(52, 211, 153, 0.40)"},
    {"SCROLL_THUMB", "rgba(71, 85, 105, 0.42)", "rgba(148, 163, 184, 0.45)"},
    {"SCROLL_HOVER", "rgba(30, 41, 59, 0.68)", "rgba(203, 213, 225, 0.72)"},
};

struct PaletteEntry
{
    QPalette::ColorRole role;
    const char* light;
    const char* dark;
};

const PaletteEntry kPalette[] = {
    {QPalette::Window, "#F8FAFC", "#0B1120"},
    {QPalette::WindowText, "#090D16", "#F8FAFC"},
    {QPalette::Base, "#FFFFFF", "#1E293B"},
    {QPalette::AlternateBase, "#F8FAFC", "#111827"},
    {QPalette::Text, "#090D16", "#F8FAFC"},
    {QPalette::Button, "#FFFFFF", "#1E293B"},
    {QPalette::ButtonText, "#090D16", "#F8FAFC"},
    {QPalette::Highlight, "#1D4ED8", "#2563EB"},
    {QPalette::HighlightedText, "#FFFFFF", "#FFFFFF"},
    {QPalette::PlaceholderText, "#475569", "#94A3B8"},
    {QPalette::ToolTipBase, "#0F172A", "#0F172A"},
    {QPalette::ToolTipText, "#FFFFFF", "#FFFFFF"},
};

QString loadTemplate()
{
    ensureResources();
    QFile f(QStringLiteral(":/theme/stylesheet.qss"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

const QString& styleTemplate()
{
    static const QString tpl = loadTemplate();
    return tpl;
}

QColor pick(bool dark, const char* light, const char* darkValue)
{
    return QColor(QString::fromLatin1(dark ? darkValue : light));
}

void drawChevron(const QString& path, bool dark)
{
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(dark ? 0xCB : 0x33, dark ? 0xD5 : 0x41, dark ? 0xE1 : 0x55), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QPointF points[] = {{5.5, 9}, {12, 15.5}, {18.5, 9}};
    p.drawPolyline(points, 3);
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    img.save(path, "PNG"); // a failed write leaves the arrow out, nothing more
}

} // namespace

QColor Theme::accentFromHighlight(const QColor& highlight)
{
    if (highlight.isValid() && highlight.hsvSaturation() >= 75 && highlight.lightness() >= 45
        && highlight.lightness() <= 165)
        return highlight.lightness() < 119 ? highlight : highlight.darker(120);
    return QColor(0x1D, 0x4E, 0xD8);
}

QColor Theme::lightIndigoFor(const QColor& accent)
{
    return accent.lightness() < 123 ? accent : accent.darker(122);
}

QPalette Theme::palette(bool dark)
{
    QPalette pal;
    for (const PaletteEntry& e : kPalette)
        pal.setColor(QPalette::All, e.role, pick(dark, e.light, e.dark));
    return pal;
}

QString Theme::comboChevronPath(bool dark)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.cache/zuvenika");
    const QString path = QDir::fromNativeSeparators(
        dir + (dark ? QStringLiteral("/zuvenika_combo_chevron_dark.png") : QStringLiteral("/zuvenika_combo_chevron_light.png")));
    if (!QFileInfo::exists(path))
        drawChevron(path, dark);
    return path;
}

QString Theme::styleSheet(bool dark)
{
    QString sheet = styleTemplate();
    for (const Token& t : kTokens) {
        sheet.replace(QLatin1Char('@') + QLatin1String(t.name) + QLatin1Char('@'),
                      QLatin1String(dark ? t.dark : t.light), Qt::CaseSensitive);
    }
    sheet.replace(QStringLiteral("@COMBO_ARROW_URL@"), comboChevronPath(dark), Qt::CaseSensitive);
    sheet.replace(QStringLiteral("@REGISTER_CELL_PAD@"), QString::number(kRegisterCellPadding), Qt::CaseSensitive);
    return sheet;
}

bool Theme::systemPrefersDark()
{
    // This Qt has no platform colour-scheme query; the palette's window colour tells.
    return QGuiApplication::palette().color(QPalette::Current, QPalette::Window).lightness() < 128;
}

QString Theme::applicationStyleSheet()
{
    static const QString both = ThemeSwitch::bothLooks(styleSheet(false), styleSheet(true));
    return both;
}

void Theme::apply(QApplication& app, bool dark)
{
    if (!capturedOsPalette_) {
        capturedOsPalette_ = true;
        osAccent_ = accentFromHighlight(QApplication::palette().color(QPalette::Current, QPalette::Highlight));
    }
    darkMode_ = dark;
    IconFont::init();

    // The widget style, the font and the sheet are the same in both looks: each is set once, since
    // setting any of them again restyles every widget of the process.
    if (!app.property(kStyleSet).toBool()) {
        app.setProperty(kStyleSet, true);
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            app.setStyle(new NativeHarmonizedStyle(fusion));
        QFont f(IconFont::uiFontFamily());
        f.setPixelSize(13);
        f.setWeight(QFont::Normal);
        f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
        f.setHintingPreference(QFont::PreferDefaultHinting);
        QApplication::setFont(f);
    }
    QApplication::setPalette(palette(dark));

    // One contrast filter and one marker of new windows for the life of the process.
    if (!app.findChild<DarkModeContrastFilter*>(QString(), Qt::FindDirectChildrenOnly))
        app.installEventFilter(new DarkModeContrastFilter(&app));
    FormInputFilter::install(app);
    ThemeSwitch::install(app);

    const QString sheet = applicationStyleSheet();
    if (app.styleSheet() != sheet) {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->setProperty(ThemeSwitch::kLookProperty, dark ? QStringLiteral("dark") : QStringLiteral("light"));
        app.setStyleSheet(sheet);
    } else {
        // What is on screen takes the look now, what is out of sight when it shows.
        ThemeSwitch::switchTo(dark);
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        adaptWidgetTree(window, dark);
}

QColor Theme::accentIndigo()
{
    return darkMode_ ? QColor(0x3B, 0x82, 0xF6) : lightIndigoFor(osAccent_);
}

QColor Theme::textPrimary()
{
    return QColor(darkMode_ ? "#F8FAFC" : "#090D16");
}

QColor Theme::textMuted()
{
    return QColor(darkMode_ ? "#CBD5E1" : "#334155");
}

QColor Theme::surfaceBg()
{
    return QColor(darkMode_ ? "#111827" : "#FFFFFF");
}

QColor Theme::subtleBg()
{
    return QColor(darkMode_ ? "#1E293B" : "#F1F5F9");
}

QColor Theme::borderColor()
{
    return QColor(darkMode_ ? "#334155" : "#CBD5E1");
}

} // namespace zuvenika
