#include "services/quickbooks/ExportFileWriter.h"

#include <QFileInfo>

namespace zuvenika {

namespace {

constexpr qsizetype kWritePiece = 1 << 20;

bool markedReadOnly(const QFileInfo& target)
{
    return target.exists() && !target.isDir()
        && !(target.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

} // namespace

ExportFileWriter::ExportFileWriter(const QString& path)
    : file(path)
{
}

bool ExportFileWriter::open()
{
    if (markedReadOnly(QFileInfo(file.fileName())))
        return false;
    // Unbuffered, so a short write (a full disk) shows in what write returns: a buffered file
    // writes at its flush inside commit, which does not tell a short write from a whole one.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void ExportFileWriter::write(const QByteArray& bytes)
{
    pending += bytes;
    if (pending.size() >= kWritePiece)
        flushPending();
}

bool ExportFileWriter::flushPending()
{
    if (!failed && !pending.isEmpty() && file.write(pending) != pending.size())
        failed = true;
    pending.clear();
    return !failed;
}

bool ExportFileWriter::commit()
{
    if (!file.isOpen())
        return false;
    if (!flushPending()) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    }
    return file.commit();
}

} // namespace zuvenika
