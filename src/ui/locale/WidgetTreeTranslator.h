#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace zuvenika {

// Rewrites the texts of a widget tree built in English into another language, and back. The
// English source of every text it touches is kept on the widget, so each pass starts from it; a
// text the program set after the last pass is taken as the new source.
class WidgetTreeTranslator {
public:
    // `languageCode` is used trimmed and lower-cased; `rightToLeft` sets the tree's direction;
    // `ownTexts`, when given, is looked up after the shared dictionary.
    static void translate(QWidget* root, const QString& languageCode, bool rightToLeft,
                          const QHash<QString, QHash<QString, QString>>* ownTexts = nullptr);
};

} // namespace zuvenika
