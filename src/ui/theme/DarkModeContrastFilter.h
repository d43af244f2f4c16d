#pragma once

#include <QObject>

namespace zuvenika {

// Application-wide filter of the dark look: a widget whose style changes is adapted at once, and a
// window or label that shows is adapted with everything inside it. It never consumes an event,
// holds no state, and does nothing in the light look.
class DarkModeContrastFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zuvenika
