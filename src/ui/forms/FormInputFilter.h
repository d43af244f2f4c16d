#pragma once

#include <QObject>

class QApplication;

namespace zuvenika {

// How every form's inputs behave, for the life of the process (one filter on the application):
// - a mouse wheel changes a drop-down or a number box only while it has the focus; over one that
//   does not, the wheel scrolls the form around it, and a wheel never gives such a box the focus;
// - a line edit too narrow for its hint (which it shortens with "…") shows the whole hint as its
//   tool tip, and a list box too narrow for its choice the whole choice, unless either has a tool
//   tip of its own.
class FormInputFilter : public QObject
{
    Q_OBJECT
public:
    // Installs the filter once; a second call does nothing.
    static void install(QApplication& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace zuvenika
