#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// One input gathered from a module dialog's entry form, with the label it will carry in the
// record form popup. The widget is not owned.
struct FormFieldEntry
{
    QString label;
    QWidget* widget = nullptr;
    bool wide = false;
};

} // namespace zuvenika
