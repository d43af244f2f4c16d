/*
 * Copies the build's contact settings into a MakerContact and derives the support chat link from
 * its phone number.
 */
#include "ui/legal/MakerContact.h"

#include "BuildConfig.h"

#include <QUrl>

namespace zuvenika {

MakerContact MakerContact::fromBuild()
{
    // companyName is not assigned below, so it keeps the default from its declaration.
    MakerContact m;
    m.website = QString::fromUtf8(build::maker::website);
    m.productUrl = QString::fromUtf8(build::maker::productUrl);
    m.phone = QString::fromUtf8(build::maker::phone);
    m.supportEmail = QString::fromUtf8(build::maker::supportEmail);
    m.legalEmail = QString::fromUtf8(build::maker::legalEmail);
    m.location = QString::fromUtf8(build::maker::location);
    m.notice = QString::fromUtf8(build::maker::notice);
    return m;
}

QString MakerContact::phoneDigits() const
{
    // Drops the plus sign, spaces and brackets: "+12 (34) 5" gives "12345", and an empty phone
    // gives an empty string.
    QString out;
    for (QChar c : phone)
        if (c.isDigit())
            out.append(c);
    return out;
}

QUrl MakerContact::supportChatUrl() const
{
    // The greeting is already percent-encoded, as strict parsing does not repair a malformed link.
    return QUrl(QStringLiteral("https://wa.me/") + phoneDigits()
                    + QStringLiteral("?text=Hello%2C%20I%20need%20support%20with%20Zuvenika%20Rovez"),
                QUrl::StrictMode);
}

} // namespace zuvenika
