#include "services/ServiceOriginOverride.h"

#include "BuildConfig.h"
#include "core/NetworkGate.h"

#include <QDebug>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace zuvenika {

bool ServiceOriginOverride::practiceRun()
{
    return !cloudBaseUrl().isEmpty();
}

QString ServiceOriginOverride::practiceTitleSuffix()
{
    return practiceRun() ? QStringLiteral(" \u2014 Practice (cloud on this computer)") : QString();
}

QString ServiceOriginOverride::practiceCodeNote()
{
    return QStringLiteral("This is the practice cloud on this computer: it sends no e-mail. The code is printed in the "
                          "terminal where scripts/practice.sh runs.");
}

QString ServiceOriginOverride::practiceRunNote()
{
    return QStringLiteral("This is a practice run: it talks to the practice cloud on this computer. The business and "
                          "what it syncs stay here, nothing is e-mailed, and the codes are printed in the terminal "
                          "where scripts/practice.sh runs.");
}

QString ServiceOriginOverride::loopbackOrigin(const QString& value, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QString();
    };
    QString text = value.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return refuse(QStringLiteral("it is not an http or https address"));
    if (!NetworkGate::isLoopbackHost(url.host()))
        return refuse(
            QStringLiteral("it is not an address on this computer (only localhost, 127.0.0.0/8 and ::1 are taken)"));
    if (!url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        return refuse(QStringLiteral("an origin is a scheme, a host and a port only"));
    return url.toString(QUrl::FullyEncoded);
}

QString ServiceOriginOverride::fromEnvironment(const char* variable, const char* service)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.trimmed().isEmpty())
        return QString();
    QString why;
    const QString origin = loopbackOrigin(value, &why);
    if (origin.isEmpty()) {
        // Said once for each value, not at every request.
        static QMutex mutex;
        static QSet<QString> told;
        const QMutexLocker lock(&mutex);
        const QString key = QString::fromLatin1(variable) + u'=' + value;
        if (!told.contains(key)) {
            told.insert(key);
            // A password in the value is never repeated.
            const QUrl url(value.trimmed());
            const QString shown = url.userInfo().isEmpty() ? value.trimmed() : url.toDisplayString(QUrl::RemoveUserInfo);
            qWarning().noquote() << QStringLiteral("%1=%2 is ignored: %3; the usual %4 address is used.")
                                        .arg(QString::fromLatin1(variable), shown, why, QString::fromLatin1(service));
        }
    }
    return origin;
}

QString ServiceOriginOverride::cloudBaseUrl()
{
    const QString origin = fromEnvironment(kCloudVariable, "cloud");
    return origin.isEmpty() ? QString() : origin + QString::fromLatin1(build::cloudApiPath);
}

QString ServiceOriginOverride::registrationCodeBaseUrl()
{
    return fromEnvironment(kRegistrationCodeVariable, "registration-code service");
}

} // namespace zuvenika
