#pragma once
// Checks the report tests share: an ageing schedule (its rows, its total row and its four tiles),
// and a report exported as PDF and read back with its page 1 kept as an image to look at.

#include "OutputReaders.h"

#include "services/reports/TypesetReportEngine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace zuvenika::test {

// The one table of an ageing report: the party rows, then the total row (caption, billed, settled,
// three empty cells, outstanding); the tiles count the rows, then show settled, outstanding and
// overdue, the last two in alert when not zero. totals: billed, settled, outstanding, overdue.
inline void compareAgeingSchedule(const TypesetDocument& d, const QList<QStringList>& rows, const QStringList& totals,
                                  const QString& totalCaption)
{
    QCOMPARE(d.tables.size(), 1);
    const ReportTable& t = d.tables.at(0);
    QCOMPARE(t.rows.size(), rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(t.rows.at(i).cells, rows.at(i));
    QCOMPARE(t.rows.last().style, ReportRowStyle::GrandTotal);
    QCOMPARE(t.rows.last().cells, QStringList({totalCaption, totals.at(0), totals.at(1), "", "", "", totals.at(2)}));
    QCOMPARE(d.tiles.size(), 4);
    QCOMPARE(d.tiles.at(0).valueText, QString::number(rows.size()));
    QCOMPARE(d.tiles.at(1).valueText, "KES " + totals.at(1));
    QCOMPARE(d.tiles.at(2).valueText, totals.at(2));
    QCOMPARE(d.tiles.at(2).alert, totals.at(2) != QLatin1String("KES 0.00"));
    QCOMPARE(d.tiles.at(3).valueText, totals.at(3));
    QCOMPARE(d.tiles.at(3).alert, totals.at(3) != QLatin1String("KES 0.00"));
}

// Exports the report as <name>.pdf, checks its page count and that its text carries every one of
// texts; page 1 goes to ZUVENIKA_SHOTS_OUT as <name>-page1.png when that is set.
inline void comparePdfReadBack(const TypesetDocument& d, const QString& name, const QStringList& texts)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(name + ".pdf");
    QVERIFY(TypesetReportEngine::exportPdf(pdf, d));
    QCOMPARE(pdfPages(pdf), d.pageCount);
    const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        QVERIFY(pdfPageImage(pdf, 1, 110).save(QDir(out).filePath(name + "-page1.png")));
    }
    const QString text = pdfText(pdf);
    for (const QString& wanted : texts)
        QVERIFY2(text.contains(wanted), qPrintable(wanted + " missing from: " + text));
}

} // namespace zuvenika::test
