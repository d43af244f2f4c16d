#pragma once

namespace zuvenika {

// Where a build spent its time, in milliseconds (for the benchmark).
struct BackupBuildTimes
{
    double reads = 0;
    double json = 0;
    double compression = 0;
    double sealing = 0;
};

} // namespace zuvenika
