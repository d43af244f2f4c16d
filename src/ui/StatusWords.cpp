#include "ui/StatusWords.h"

#include <QRegularExpression>
#include <QStringList>

namespace zuvenika {

QString StatusWords::of(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed != trimmed.toLower())
        return code;
    static const QStringList small{QStringLiteral("a"),  QStringLiteral("an"), QStringLiteral("and"),
                                   QStringLiteral("at"), QStringLiteral("by"), QStringLiteral("for"),
                                   QStringLiteral("in"), QStringLiteral("of"), QStringLiteral("on"),
                                   QStringLiteral("or"), QStringLiteral("to"), QStringLiteral("the")};
    QStringList words = trimmed.split(QRegularExpression(QStringLiteral("[_\\s]+")), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        QString& word = words[i];
        if (i > 0 && small.contains(word))
            continue;
        word[0] = word[0].toUpper();
    }
    return words.join(u' ');
}

} // namespace zuvenika
