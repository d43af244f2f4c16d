#pragma once

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;

namespace zuvenika {

// Pictures of styled push buttons for a table to paint: a real button of the look asked for is
// made once (never shown), sized, put in its hovered or pressed state and rendered; the picture
// and the button's size are kept by the caller's key for that look, as the visible rows of a
// table show the same few buttons over and over.
class PaintedButtonStamps
{
public:
    using Make = std::function<std::unique_ptr<QPushButton>()>;

    explicit PaintedButtonStamps(int looks = 256);

    // The size kept for the look, else what measure gives (and is kept).
    QSize size(const QString& look, const std::function<QSize()>& measure);
    QPixmap stamp(const QString& look, const Make& make, const QSize& size, bool hovered, bool pressed,
                  qreal pixelRatio);

private:
    QCache<QString, QPixmap> pixmaps;
    QCache<QString, QSize> sizes;
};

} // namespace zuvenika
