// The memory a backup's build takes as the business grows: the peak above the start when a
// tenant of 1,000,000 documents is written to a backup file, against the same for a tenant of
// 10,000 (BackupBench's tenants otherwise alike), each build in a process of its own, the two
// in turn.
#include "BackupMemoryBench.h"

using namespace zuvenika::bench;

int zuvenika_bench_backup_build_memory_main(int argc, char** argv)
{
    return BackupMemoryBench::run(argc, argv, BackupMemoryBench::Step::Build, "backup_build_memory_1m_vs_10k");
}
