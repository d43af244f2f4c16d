#pragma once

#include <QString>

namespace zuvenika {

struct VaultHealthStatus
{
    bool integrity_ok = false;
    QString integrity_findings; // what the check reported: "ok", or its problems joined with "; "
    QString journal_mode = QStringLiteral("wal");
    QString cipher = QStringLiteral("AES-256-GCM (OpenSSL EVP AEAD)");
    qint64 database_bytes = 0;
    qint64 wal_bytes = 0;
    int snapshot_count = 0;
    QString last_snapshot_at;
    QString database_path;
};

} // namespace zuvenika
