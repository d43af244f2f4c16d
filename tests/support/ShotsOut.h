#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace zuvenika::test {

// A shown window as the user sees it: from the screen under a real display (Xvfb), else the
// widget's own drawing (offscreen).
inline QImage grabAsShown(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return window->screen()->grabWindow(window->winId()).toImage();
    return window->grab().toImage();
}

// The text of the first shown button or list box of the window that is narrower than its own
// size hint, or of a label lower than its text needs (cut short); empty when everything shows whole.
inline QString firstCutControl(const QWidget* window)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (!label->text().isEmpty() && label->height() < needed)
                return label->text();
            continue;
        }
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w);
        if (control && w->width() < w->sizeHint().width()) {
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                return b->text();
            return static_cast<const QComboBox*>(w)->currentText();
        }
    }
    return QString();
}

// Saves the shot as <fileName> in the folder ZUVENIKA_SHOTS_OUT names; true when that is not
// set (nothing asked for) or the file was written.
inline bool saveShotIfAsked(const QImage& shot, const QString& fileName)
{
    const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
    if (out.isEmpty())
        return true;
    QDir().mkpath(out);
    return shot.save(QDir(out).filePath(fileName));
}

} // namespace zuvenika::test
