// The memory a restore takes as the business grows: the peak above the start when the backup
// file of a tenant of 1,000,000 documents is restored into an empty store, against the same for
// a tenant of 10,000 (BackupBench's tenants otherwise alike), each restore in a process of its
// own, the two in turn.
#include "BackupMemoryBench.h"

using namespace zuvenika::bench;

int zuvenika_bench_backup_restore_memory_main(int argc, char** argv)
{
    return BackupMemoryBench::run(argc, argv, BackupMemoryBench::Step::Restore, "backup_restore_memory_1m_vs_10k");
}
