#pragma once

#include <QString>

namespace zuvenika {

// Opens a file this program has just written (a PDF slip) with the desktop's default application
// for it. Kept apart from the link opener, which refuses local files by design.
class WrittenFileOpener
{
public:
    WrittenFileOpener() = delete;
    // False when the path names no file or the desktop did not take it.
    static bool open(const QString& path);
};

} // namespace zuvenika
