#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

namespace zuvenika {

// Where the next module dialog is to be embedded. Held only through guarded pointers: the main
// window may tear the view down while a dialog waits in its nested event loop.
struct ArmedModuleHost
{
    QPointer<QWidget> container;
    QPointer<QBoxLayout> layout;
    std::function<void(QDialog*)> onShown;
    std::function<void()> onDismissed;
    bool viewOnly = false;

    bool armed() const { return container && layout; }
};

} // namespace zuvenika
