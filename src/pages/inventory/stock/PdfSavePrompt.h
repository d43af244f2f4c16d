#pragma once

#include <QString>

class QWidget;

namespace zuvenika {

// Asks where a PDF the stock dialogs write goes: the save-file dialog in the documents folder with
// the proposed file name. Empty when cancelled or no path was given.
class PdfSavePrompt
{
public:
    static QString ask(QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
};

} // namespace zuvenika
