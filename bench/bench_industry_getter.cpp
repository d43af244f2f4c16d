// Reading 10,000 folios right after the cache was dropped against reading 100: decrypting and
// parsing the value grows with it, and the reader must add nothing per record beyond that.
#include "FolioBench.h"

#include <QCoreApplication>

int zuvenika_bench_industry_getter_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FolioBench;
    return FolioBench::compare("getHotelRoomFolios (cache dropped)", "industry_getter_cold_10000_vs_100", &FolioBench::coldGetterOnce, false, 150);
}
