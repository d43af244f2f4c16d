// The memory a cloud upload takes as the business grows: the peak above the start of the cloud
// and backups page's upload of a tenant of 1,000,000 documents (the build of its backup and the
// sending of the request, to its handled reply), against the same for a tenant of 10,000
// (BackupBench's tenants otherwise alike), each upload in a process of its own, the two in turn.
// The peer reads each request in the parent process and keeps nothing of it.
#include "BackupMemoryBench.h"

using namespace zuvenika::bench;

int zuvenika_bench_cloud_upload_memory_main(int argc, char** argv)
{
    return BackupMemoryBench::run(argc, argv, BackupMemoryBench::Step::Upload, "cloud_upload_memory_1m_vs_10k");
}
