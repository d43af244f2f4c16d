#include "core/CsvField.h"

#include <QRegularExpression>

namespace zuvenika {

bool CsvField::isSignedNumber(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d+)?%?$"));
    return number.match(value).hasMatch();
}

QString CsvField::escape(const QString& value)
{
    QString out = value;
    if (!out.isEmpty()) {
        const QChar first = out.front();
        const bool formula = first == u'=' || first == u'@' || first == u'\t' || first == u'\r'
            || ((first == u'+' || first == u'-') && !isSignedNumber(out));
        if (formula)
            out.prepend(u'\'');
    }
    const bool enclose = out.contains(u',') || out.contains(u'"') || out.contains(u'\n') || out.contains(u'\r');
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    if (enclose)
        out = u'"' + out + u'"';
    return out;
}

QString CsvField::line(const QStringList& values)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString& v : values)
        escaped << escape(v);
    return escaped.join(u',') + u'\n';
}

} // namespace zuvenika
