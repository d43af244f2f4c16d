#include "core/AppLocale.h"

#include "core/TranslationDictionary.h"

namespace zuvenika {

QString AppLocale::trText(const QString& text, const QString& languageCode)
{
    return TranslationDictionary::translate(text, languageCode);
}

} // namespace zuvenika
