// setSecret per call against a bare SQLite insert of one row (same durability settings).
#include "SettingsBench.h"

#include <QCoreApplication>

#include <cstdio>

int zuvenika_bench_settings_write_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto r = zuvenika::bench::SettingsBench::run(true, 2000);
    std::printf("setSecret: %.2f us per call; bare insert: %.2f us per call\n", r.storeUs, r.bareUs);
    std::printf("ratio settings_write = %.2f (target <= 3)\n", r.storeUs / r.bareUs);
    return 0;
}
