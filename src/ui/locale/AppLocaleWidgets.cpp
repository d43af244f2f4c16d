// The widget half of AppLocale: the core library links no widgets, so the walk lives here.
#include "core/AppLocale.h"

#include "ui/locale/WidgetTreeTranslator.h"

namespace zuvenika {

void AppLocale::translateWidgetTree(QWidget* root, const QString& languageCode,
                                    const QHash<QString, QHash<QString, QString>>* ownTexts)
{
    if (!root)
        return;
    const QString code = languageCode.trimmed().toLower();
    WidgetTreeTranslator::translate(root, code, languageByCode(code).rightToLeft, ownTexts);
}

} // namespace zuvenika
