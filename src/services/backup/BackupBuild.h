#pragma once

#include "services/backup/BackupSpool.h"
#include "services/backup/SealedBackupWriter.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace zuvenika {

class VaultCore;
struct BackupBuildTimes;

// One backup being made, in two steps. read() takes the signed-in tenant's business from the
// store (the lists one after the other, each checked against the rows its reader selects, then
// the header, the family stores and the settings) and keeps each member's JSON text in a working
// copy on disk as it is read. write() then gives the backup's bytes piece by piece: the members
// in the order of their keys as one compact JSON object, compressed at level 9 and sealed as
// they go. Neither step holds more than one record, a few compression blocks and a fixed buffer,
// however large the business.
class BackupBuild
{
public:
    using Sink = std::function<bool(QByteArrayView)>;

    BackupBuild(VaultCore& store, BackupBuildTimes* times);

    bool read(QString* error);
    // The JSON text whole (for callers that want the text itself).
    bool json(QByteArray* out, QString* error) const;
    // The key and the head of the envelope; false with the text when there is no key.
    bool prepareSeal(const QString& passphrase, QString* error);
    // The sealed backup into sink. False with the text; *sinkFailed tells whether sink refused.
    bool write(const Sink& sink, QString* error, bool* sinkFailed);

private:
    class Reading;

    bool spoolFailed(QString* error) const;
    // The JSON text in key order, in pieces; false when sink refused one or the working copy
    // could not be read (*readFailed).
    bool compose(const Sink& sink, bool* readFailed) const;
    qint64 jsonLength() const;

    VaultCore& store;
    BackupBuildTimes* times;
    BackupSpool spool;
    SealedBackupWriter sealer;
};

} // namespace zuvenika
