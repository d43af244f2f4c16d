// Checking out the oldest open folio of 10,000, its receipt saved, against the bare write of the
// same folios' value at the same size, the two in turn: the rewrite of the value is what the change
// costs; the operation must add little to it. The same on 100 folios is printed for the growth.
#include "FolioBench.h"

#include <QCoreApplication>

int zuvenika_bench_industry_update_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    using zuvenika::bench::FolioBench;
    return FolioBench::compare("checkoutHotelGuestFolio (oldest open folio, receipt saved)", "industry_update_vs_bare_write", &FolioBench::checkoutOldestOnce, true, 1.5);
}
