// Checking a guest in onto 10,000 stored folios against onto 100: the whole list is rewritten, so
// the cost may grow with it, but only by what encrypting and storing the value takes.
#include "FolioBench.h"

#include <QCoreApplication>

int zuvenika_bench_industry_create_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FolioBench;
    return FolioBench::compare("checkInHotelGuestFolio (new guest)", "industry_create_10000_vs_100", &FolioBench::checkInOnce, false, 40);
}
