#pragma once

namespace zuvenika::bench {

// How much memory a backup's build or restore takes as the business grows: the peak resident
// memory above the start, on a tenant of BackupBench::documentCount() documents (1,000,000; a
// tenth in a sanitizer build) and on one of 10,000, the two measured in turn for
// ZUVENIKA_BACKUP_MEMORY_ROUNDS rounds (3). Each measurement runs in a child process of its own
// (this program again, with "--child"), so that memory the allocator kept from one cannot hide the
// next one's. The build writes the backup file through exportBackupFile; the restore reads that
// file through restoreBackupFile into an empty store; the upload is the cloud and backups page's
// silent upload, to a peer in the parent process that reads the request and keeps nothing of it.
class BackupMemoryBench
{
public:
    enum class Step { Build, Restore, Upload };

    static int run(int argc, char** argv, Step step, const char* ratioName);
};

} // namespace zuvenika::bench
