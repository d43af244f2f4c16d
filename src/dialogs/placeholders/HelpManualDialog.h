#pragma once

#include <QDialog>

namespace zuvenika {

// Stands in for the illustrated user guide until it is built: open() is recorded in
// PlaceholderCalls and shows nothing.
class HelpManualDialog : public QDialog
{
    Q_OBJECT
public:
    // chapterIndex 0 to 9.
    static void open(QWidget* parent, int chapterIndex);
};

} // namespace zuvenika
