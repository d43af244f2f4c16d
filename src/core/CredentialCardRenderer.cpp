#include "core/CredentialCardRenderer.h"

#include <QRandomGenerator>

namespace zuvenika {

QString CredentialCardRenderer::generateCardSerial()
{
    const quint32 random = QRandomGenerator::system()->bounded(0x1000000u); // six hex digits
    return QStringLiteral("ZSN-%1-%2")
        .arg(Clock::today().year() % 100, 2, 10, QLatin1Char('0'))
        .arg(random, 6, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace zuvenika
