#pragma once

#include <QImage>
#include <QString>

namespace zuvenika {

// What one credential card shows, as texts and the holder's photo.
struct CredentialCardFace
{
    QString businessName;
    QString name;
    QString position;
    QString department;
    QString employeeNumber;
    QString cardSerial;
    QString expiryDate; // "yyyy-MM-dd"
    QImage photo;       // null: the holder's initials instead
};

} // namespace zuvenika
