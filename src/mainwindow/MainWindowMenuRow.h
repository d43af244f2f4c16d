#pragma once
// One row of a menu of the window's menu bar, as the menu tables hold it: an action or a separator.

#include "mainwindow/MainWindow.h"

#include <QKeySequence>
#include <QString>

#include <functional>

namespace zuvenika {

struct MainWindow::MenuRow
{
    // An action: English label (translated when the menu is built), icon-font glyph drawn at 13 px
    // in the colour, handler, then the optional shortcut, condition, enabled flag and a text put
    // after the translated label ("..."). Shortcuts are given as keys: text would be parsed at every
    // build of the bar, at every sign-in.
    MenuRow(QString label, char32_t glyph, const char* colour, std::function<void()> onTrigger,
            QKeySequence keys = QKeySequence(), bool shown = true, bool enabled = true, QString suffix = QString())
        : label(std::move(label))
        , glyph(glyph)
        , colour(colour)
        , onTrigger(std::move(onTrigger))
        , keys(std::move(keys))
        , shown(shown)
        , enabled(enabled)
        , suffix(std::move(suffix))
    {
    }

    static MenuRow separator(bool shown = true) { return MenuRow(QString(), 0, "", nullptr, QKeySequence(), shown); }

    QString label; // empty: a separator
    char32_t glyph = 0;
    const char* colour = "";
    std::function<void()> onTrigger;
    QKeySequence keys;
    bool shown = true;
    bool enabled = true;
    QString suffix;
};

} // namespace zuvenika
