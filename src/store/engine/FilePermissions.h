#pragma once

#include <QByteArray>
#include <QString>

namespace zuvenika {

// Owner-only files and folders for everything the store keeps on disk.
class FilePermissions
{
public:
    // Creates the folder (and missing parents); the folder itself gets mode 0700.
    static bool makePrivateDir(const QString& path);
    // Writes the bytes to a new or truncated file of mode 0600 and syncs it to disk.
    static bool writePrivateFile(const QString& path, const QByteArray& bytes);
    // Creates an empty file of mode 0600 unless it exists; an existing file is set to 0600.
    static bool ensurePrivateFile(const QString& path);
    // Sets mode 0600 when the file exists; true when it does not exist.
    static bool restrictFile(const QString& path);
    // Flushes a file's contents to disk.
    static bool syncFile(const QString& path);
};

} // namespace zuvenika
