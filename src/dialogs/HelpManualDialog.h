#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QTextBrowser;

namespace zuvenika {

// The illustrated user guide: the ten chapters in a list, the chosen chapter's text and, when
// the resources hold one, its picture (":/help/" and the chapter's image name).
class HelpManualDialog : public QDialog
{
    Q_OBJECT
public:
    // Opens the guide modally over parent on the chapter with that index (0 to 9; any other opens 0).
    static void open(QWidget* parent, int chapterIndex);

    HelpManualDialog(QWidget* parent, int chapterIndex);

    int currentChapter() const { return chapter; }
    void showChapter(int index);
    // The resource path of a chapter's picture, whether or not the resources hold it.
    static QString imagePath(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePicture();

    int chapter = -1;
    QListWidget* chapterList = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* pictureLabel = nullptr;
    QTextBrowser* textView = nullptr;
};

} // namespace zuvenika
