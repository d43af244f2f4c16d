#pragma once

#include "services/BusinessModuleShortcut.h"

#include <QList>
#include <QString>

namespace zuvenika {

// A bundle of business modules that one kind of business needs on top of the core workspace.
struct BusinessModulePack
{
    QString id;
    QString title;
    QString shortTitle;  // where space is short, such as the sidebar
    QString audienceTag;
    QString description;
    QString accentColor; // #RRGGBB
    char32_t iconGlyph = 0;
    bool isCore = false; // the "general" pack alone
    QList<BusinessModuleShortcut> modules;
};

} // namespace zuvenika
