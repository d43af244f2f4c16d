#pragma once

#include "TempStore.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace zuvenika::test {

// What the tests of the books exports share: a throwaway store and an output folder per test, and
// for the whole test class the clock fixed at 20 May 2026, 09:00 UTC and this computer's zone
// three hours ahead of UTC (Africa/Nairobi), whatever zone the run was given.
class ExportFixture
{
public:
    void startClass();
    void endClass();
    bool startTest();
    void endTest();

    VaultCore& db() { return store->store(); }
    TempStore& temp() { return *store; }
    QString folder() const { return dir->path(); }
    QString path(const QString& name) const;
    // Moves the store to a tenant of its own without any record, not even the default chart.
    bool useEmptyTenant(const QString& tenantId);

    static QByteArray bytesAt(const QString& path);
    static bool putBytes(const QString& path, const QByteArray& bytes);

    // Runs an export to `target` (a name in the folder) set up as `setUp` says ("" as it is,
    // "read-only" an earlier file marked read-only, "folder" a folder in its place, "write fails"
    // every write beyond 1,024 bytes failing as on a full disk) with `earlier` at the path first
    // when not empty. The export must fail with `message` and the path, leave the folder's entries
    // as they were, the earlier bytes as they were and no "missing" folder made; then, where the
    // way can be cleared, succeed over the earlier file with its text beginning with `starts`.
    // Empty when all held, else what did not.
    using Export = std::function<bool(const QString& path, QString* error)>;
    QString wholeOrNothingFault(const QString& target, const QByteArray& earlier, const QString& setUp,
                                const QString& message, const QByteArray& starts, const Export& exportTo);

private:
    std::unique_ptr<TempStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray zoneBefore;
};

} // namespace zuvenika::test
