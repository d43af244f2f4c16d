#pragma once

#include <QString>

namespace zuvenika {

// One interface language of the pickers.
struct LanguageOption
{
    QString code;               // lower-case ISO 639-1, the value of "app_language"
    QString nativeName;         // in the language's own script
    QString englishDescription; // English name with the region it is meant for
    bool rightToLeft = false;
};

} // namespace zuvenika
