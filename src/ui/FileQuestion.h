#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zuvenika {

// The file dialogs of the pages and their dialogs: the toolkit's own (not the desktop's), run
// modally on the parent, so every platform shows the same titles and filters. Each starts in the
// folder a file was last chosen in during this run, or at first in the person's documents folder
// (the home folder where there is none), never in the program's working folder.
class FileQuestion
{
public:
    FileQuestion() = delete;

    // The chosen path, or empty when the user cancelled.
    static QString open(QWidget* parent, const QString& title, const QString& filters);
    // Several files at once; empty when the user cancelled.
    static QStringList openMany(QWidget* parent, const QString& title, const QString& filters);
    // proposedName: a file name (put in the start folder) or a whole path. defaultSuffix: added to
    // a name typed without one ("bkp").
    static QString save(QWidget* parent, const QString& title, const QString& proposedName, const QString& filters,
                        const QString& defaultSuffix = QString());
    // A folder; start: where to begin (the start folder when empty).
    static QString folder(QWidget* parent, const QString& title, const QString& start = QString());

    // Where the next dialog starts, and the proposal placed there (a whole path is kept).
    static QString startFolder();
    static QString inStartFolder(const QString& proposedName);
    // The next dialog starts in the folder of this chosen file (or in this chosen folder).
    static void remember(const QString& chosen, bool isFolder = false);

    // A file name built from a record's text: characters that cannot stand in a file name
    // (/ \ : * ? " < > | and control characters) become "_".
    static QString safeFileName(const QString& text);
};

} // namespace zuvenika
