#pragma once

#include <QDir>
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
