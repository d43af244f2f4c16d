// getSecret per call against a bare SQLite select of one row.
#include "SettingsBench.h"

#include <QCoreApplication>

#include <cstdio>

int zuvenika_bench_settings_read_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto r = zuvenika::bench::SettingsBench::run(false, 20000);
    std::printf("getSecret: %.2f us per call; bare select: %.2f us per call\n", r.storeUs, r.bareUs);
    std::printf("ratio settings_read = %.2f (target <= 3)\n", r.storeUs / r.bareUs);
    return 0;
}
