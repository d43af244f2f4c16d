#pragma once

#include <QString>

class QUrl;

namespace zuvenika {

// Who makes the program and how to reach them; the values are settings of the build.
struct MakerContact {
    QString companyName = QStringLiteral("Quellaro Code Solutions");
    QString website;
    QString productUrl;
    QString phone;
    QString supportEmail;
    QString legalEmail;
    QString location;
    QString notice;

    static MakerContact fromBuild();
    // The phone number as digits only, for click-to-chat links.
    QString phoneDigits() const;
    // WhatsApp's click-to-chat link to the support number, with the greeting filled in.
    QUrl supportChatUrl() const;
};

} // namespace zuvenika
