#pragma once

#include <QString>

namespace zuvenika {

// One business module of a pack; the main window launches it by key.
struct BusinessModuleShortcut
{
    QString key;         // unique across the catalogue
    QString title;
    QString description;
    char32_t iconGlyph = 0; // code point in the solid icon font
    QString hostPage;    // "pos", "inventory" or "documents"
};

} // namespace zuvenika
