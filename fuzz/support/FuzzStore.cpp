#include "FuzzStore.h"

#include <QDate>
#include <QTime>

#include <cstdio>
#include <cstdlib>

namespace zuvenika::fuzz {

FuzzStore::FuzzStore()
    : fixture(QDateTime(QDate(2026, 3, 15), QTime(9, 15, 2), Qt::UTC))
{
    QString error;
    if (!fixture.openAs(kTenant, &error)) {
        std::fprintf(stderr, "fuzz: the store did not open: %s\n", qPrintable(error));
        std::abort();
    }
}

} // namespace zuvenika::fuzz
