#pragma once
// A written workbook read back by the tests' own means: its parts by entry name as the hand-made
// archive reader finds them, and a worksheet's cells as the toolkit's XML reader finds them.

#include "ZipDissection.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace zuvenika::test {

// Each part's bytes by entry name, as the test's own reader finds them.
inline QMap<QString, QByteArray> partsOf(const QByteArray& archive)
{
    QMap<QString, QByteArray> parts;
    for (const ZipDissection::Local& l : ZipDissection(archive).locals)
        parts.insert(QString::fromUtf8(l.name), l.data);
    return parts;
}

// A worksheet's rows as "ref=text" cells joined by "|", read with the toolkit's XML reader; rows
// whose `r` is not their place are marked.
inline QStringList worksheetLines(const QByteArray& xml)
{
    QStringList lines;
    QStringList cells;
    QString ref;
    QString text;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"row") {
            cells.clear();
            if (r.attributes().value(QLatin1String("r")).toInt() != lines.size() + 1)
                cells << QStringLiteral("(row out of place)");
        } else if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value(QLatin1String("r")).toString();
            text.clear();
        } else if (r.isCharacters()) {
            text += r.text();
        } else if (r.isEndElement() && r.name() == u"c") {
            cells << ref + QLatin1Char('=') + text;
        } else if (r.isEndElement() && r.name() == u"row") {
            lines << cells.join(QLatin1Char('|'));
        }
    }
    if (r.hasError())
        lines << QStringLiteral("XML error: ") + r.errorString();
    return lines;
}

// The same without the references: the texts of a row joined by "|".
inline QStringList worksheetTexts(const QByteArray& xml)
{
    QStringList out;
    for (const QString& line : worksheetLines(xml)) {
        QStringList texts;
        for (const QString& cell : line.split(QLatin1Char('|')))
            texts << cell.mid(cell.indexOf(QLatin1Char('=')) + 1);
        out << texts.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace zuvenika::test
