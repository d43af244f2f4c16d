#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

namespace zuvenika {

// Keeps a top-level window inside the available area of the screen it opens on (the screen less
// the desktop's panels): its first size and its minimum are the wanted ones clamped to that area,
// and it is placed inside it. Once the window shows with its frame, a frame that reaches outside
// the area is brought inside too.
class ScreenFit : public QObject
{
public:
    // The available area of the window's screen (the primary screen's when it has none yet).
    static QRect availableArea(const QWidget* window);
    // The wanted size, no larger than that area.
    static QSize within(const QWidget* window, const QSize& wanted);
    // Sets the window's minimum and first geometry as above, before it shows.
    static void firstGeometry(QWidget* window, const QSize& wanted, const QSize& minimum);
    // The geometry inside the frame of a window of the wanted size whose frame adds `frame`: as
    // large as wanted where the area allows, frame included, and centred in the area.
    static QRect placed(const QSize& wanted, const QMargins& frame, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenFit(QWidget* window);
    void fitFrame();

    QWidget* window = nullptr;
};

} // namespace zuvenika
