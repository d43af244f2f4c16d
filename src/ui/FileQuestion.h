#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// The file dialogs of the pages and their dialogs: the toolkit's own (not the desktop's),
// run modally on the parent, so every platform shows the same titles and filters.
class FileQuestion
{
public:
    FileQuestion() = delete;

    // The chosen path, or empty when the user cancelled.
    static QString open(QWidget* parent, const QString& title, const QString& filters);
    static QString save(QWidget* parent, const QString& title, const QString& proposedName, const QString& filters);
    // A file name built from a record's text: characters that cannot stand in a file name
    // (/ \ : * ? " < > | and control characters) become "_".
    static QString safeFileName(const QString& text);
};

} // namespace zuvenika
