#pragma once

#include <QString>
#include <QStringList>

namespace zuvenika {

// The three font families report pages are set in: of each list of wanted families, the first the
// system's font database offers, else the list's last entry. Chosen on first use and kept for the
// life of the process, so every page of every report is set alike.
struct ReportFaces
{
    QString serif;
    QString sans;
    QString mono;

    static const ReportFaces& process();

    static const QStringList& serifWanted();
    static const QStringList& sansWanted();
    static const QStringList& monoWanted();
    // The first of `wanted` that `offered` holds (compared without regard to case), else the last
    // of `wanted`.
    static QString firstOffered(const QStringList& wanted, const QStringList& offered);
};

} // namespace zuvenika
