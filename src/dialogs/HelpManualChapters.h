#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// One chapter of the built-in user guide: its title, the name of its picture in the :/help/
// resources and its text, as a few paragraphs.
struct HelpManualChapter
{
    QString title;
    QString imageName;
    QStringList paragraphs;
};

// The ten chapters of the user guide, in order.
class HelpManualChapters
{
public:
    HelpManualChapters() = delete;

    static constexpr int kCount = 10;
    // The chapter at index; an index outside 0 to 9 gives chapter 0.
    static const HelpManualChapter& chapter(int index);
};

} // namespace zuvenika
