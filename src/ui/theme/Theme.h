#pragma once

#include <QColor>
#include <QString>

class QApplication;
class QPalette;
class QWidget;

namespace zuvenika {

// The light and dark looks of the whole application: the widget style, the UI font, the palette
// and the style sheet, filled from one template (":/theme/stylesheet.qss") whose @TOKEN@
// placeholders take each mode's values; the application's sheet holds both looks and a window's
// mark chooses (ThemeSwitch.h). Widgets pick their look by object name (Card, PrimaryBtn, ...).
class Theme
{
public:
    static void apply(QApplication& app, bool dark);
    // The side padding of a register table's cells and column titles (less than other tables: on
    // a laptop's screen every column shows its title). The style sheet gives it to every table
    // whose "registerTable" property is set before it is first shown.
    static constexpr int kRegisterCellPadding = 10;
    // One look's sheet, filled from the template.
    static QString styleSheet(bool dark);
    // The application's sheet: both looks, the dark one scoped to windows marked dark (see
    // ThemeSwitch.h). Set once; a change of look marks the windows instead.
    static QString applicationStyleSheet();
    static QPalette palette(bool dark);

    static bool isDark() { return darkMode_; }
    static bool systemPrefersDark();
    static QColor osAccentColor() { return osAccent_; }

    static QColor accentIndigo();
    static QColor textPrimary();
    static QColor textMuted();
    static QColor surfaceBg();
    static QColor subtleBg();
    static QColor borderColor();

    // The accent kept from a platform highlight colour: strong, mid-light colours are kept (or
    // darkened when light); grey, very dark or very light ones give the fixed blue.
    static QColor accentFromHighlight(const QColor& highlight);
    // The light-mode indigo for a captured accent.
    static QColor lightIndigoFor(const QColor& accent);

    // Inline colours of root and everything inside it follow the mode (the pages' own colours
    // come back in light mode); see DarkModeAdaptation.h.
    static void adaptWidgetTree(QWidget* root, bool dark);
    // For pages that colour text with a stored accent: unchanged in light mode, readable in dark.
    static QString readableAccent(const QString& colour);

    // Where the combo chevron image of a mode is kept (per-user cache folder); drawn when missing.
    static QString comboChevronPath(bool dark);

    // Mode of the last apply(); read directly by widgets that paint themselves.
    static bool darkMode_;

private:
    static bool capturedOsPalette_;
    static QColor osAccent_;
};

} // namespace zuvenika
