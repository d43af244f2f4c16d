// A date typed into a form, in whatever a user or a pasted text gives: a text read as a date must
// name a real day, and that day written back in each of the forms the reader names reads again as
// the same day, so a saved date is never another than the one shown.
#include "FuzzEntry.h"

#include "core/ShopDateText.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

namespace {

[[noreturn]] void fail(const char* what, const QString& text)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, qPrintable(text.left(200)));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate date = ShopDateText::read(text);
    if (date.isNull())
        return 0;
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        fail("a date outside the calendar", text);
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    const QString iso = QStringLiteral("%1-%2-%3").arg(year).arg(date.month(), 2, 10, QLatin1Char('0')).arg(date.day(), 2, 10, QLatin1Char('0'));
    const QString slashed = QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(year);
    const QString words = QStringLiteral("%1 %2 %3")
                              .arg(date.day())
                              .arg(QLocale(QLocale::English, QLocale::UnitedKingdom).monthName(date.month()))
                              .arg(year);
    for (const QString& form : {iso, slashed, words})
        if (ShopDateText::read(form) != date)
            fail("a date that does not read back in each form", text + QStringLiteral(" -> ") + form);
    return 0;
}
