#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace zuvenika {

// One export file, whole or not at all: the bytes go to a temporary file beside the target, which
// takes the target's place only once every byte was written and flushed. Until then an earlier file
// at the path stays as it was; after a failure no temporary file is left behind.
class ExportFileWriter
{
public:
    explicit ExportFileWriter(const QString& path);

    // False when the file cannot be made: its folder is missing or cannot be written, a folder
    // stands in its place, or the file there is marked read-only for everyone (left as it is even
    // for a user the system would let replace it, as the one who marked it expects).
    bool open();
    // Appended to what goes out; written in large pieces as it gathers.
    void write(const QByteArray& bytes);
    void write(const QString& text) { write(text.toUtf8()); }
    // True only when every byte is in the file at the path.
    bool commit();

private:
    bool flushPending();

    QSaveFile file;
    QByteArray pending;
    bool failed = false;
};

} // namespace zuvenika
