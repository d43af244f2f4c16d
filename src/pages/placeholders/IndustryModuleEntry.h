#pragma once

#include <QString>

#include <functional>

namespace zuvenika {

// Stands in for one registered industry module until the industry module hub is built.
struct IndustryModuleEntry
{
    QString id; // host page key, "_" and the dialog's method name
    QString code;
    QString title;
    QString sector;
    QString hostPage; // "pos", "inventory" or "documents"
    QString accent;
    QString searchText;
    std::function<void()> launcher;
};

} // namespace zuvenika
