/*
 * Picks the report font families by matching ordered wish lists against the fonts Qt reports.
 * process() does this once, and needs the Qt GUI application to exist by then.
 */
#include "services/reports/ReportFaces.h"

#include <QFontDatabase>
#include <QSet>

namespace zuvenika {

const QStringList& ReportFaces::serifWanted()
{
    static const QStringList families{"Latin Modern Roman", "CMU Serif",       "Liberation Serif", "Georgia",
                                      "DejaVu Serif",       "Times New Roman", "Noto Serif",       "Serif"};
    return families;
}

const QStringList& ReportFaces::sansWanted()
{
    static const QStringList families{"Inter", "Liberation Sans", "Segoe UI", "DejaVu Sans", "Sans Serif"};
    return families;
}

const QStringList& ReportFaces::monoWanted()
{
    static const QStringList families{"JetBrains Mono", "Liberation Mono", "DejaVu Sans Mono", "Consolas", "Monospace"};
    return families;
}

QString ReportFaces::firstOffered(const QStringList& wanted, const QStringList& offered)
{
    // Folded names serve only for matching; the result keeps the wanted spelling, so an offered
    // "georgia" yields "Georgia".
    QSet<QString> folded;
    for (const QString& family : offered)
        folded.insert(family.toCaseFolded());
    for (const QString& family : wanted)
        if (folded.contains(family.toCaseFolded()))
            return family;
    // The last name is returned even though it was not offered. The empty check is needed because
    // last() requires a non-empty list.
    return wanted.isEmpty() ? QString() : wanted.last();
}

const ReportFaces& ReportFaces::process()
{
    // A local static is initialised once, even with several threads; fonts installed later are not
    // considered.
    static const ReportFaces faces = [] {
        const QStringList offered = QFontDatabase::families();
        return ReportFaces{.serif = firstOffered(serifWanted(), offered),
                           .sans = firstOffered(sansWanted(), offered),
                           .mono = firstOffered(monoWanted(), offered)};
    }();
    return faces;
}

} // namespace zuvenika
