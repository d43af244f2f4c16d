#pragma once

#include "core/Clock.h"
#include "core/CredentialCardFace.h"
#include "core/CredentialOptions.h"
#include "core/CredentialTheme.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace zuvenika {

// Staff and customer credential cards: the card identity (serials, issue and expiry dates), the
// theme presets, the painting of one card and the passport photo it carries. Works on any record
// with the card members (card_serial, card_version, join_date, card_expiry_date, and for the face
// name, position, department, employee_id, photo_base64), so it needs no knowledge of the store.
class CredentialCardRenderer
{
public:
    static constexpr int kCardValidityYears = 2;
    // ID-1 (bank card) size, in millimetres, landscape.
    static constexpr double kCardWidthMm = 85.6;
    static constexpr double kCardHeightMm = 54.0;
    static constexpr int kThemeCount = 18;
    // The passport photo as stored: 4:5 portrait.
    static constexpr int kPhotoWidth = 400;
    static constexpr int kPhotoHeight = 500;

    // "ZSN-" + two-digit year + "-" + six random upper-case hexadecimal digits.
    static QString generateCardSerial();

    // Fills what the record lacks, in place: a serial, a version of at least 1, today as the join
    // (issue) date and an expiry date two years on ("yyyy-MM-dd").
    template <typename CardHolder>
    static void ensureCredentialDefaults(CardHolder& member)
    {
        if (member.card_serial.trimmed().isEmpty())
            member.card_serial = generateCardSerial();
        if (member.card_version < 1)
            member.card_version = 1;
        const QDate today = Clock::today();
        if (member.join_date.trimmed().isEmpty())
            member.join_date = today.toString(QStringLiteral("yyyy-MM-dd"));
        if (member.card_expiry_date.trimmed().isEmpty())
            member.card_expiry_date = today.addYears(kCardValidityYears).toString(QStringLiteral("yyyy-MM-dd"));
    }

    // The face of a member's card: its texts and decoded photo.
    template <typename CardHolder>
    static CredentialCardFace faceOf(const CardHolder& member, const QString& businessName)
    {
        CredentialCardFace face;
        face.businessName = businessName.trimmed();
        face.name = member.name.trimmed();
        face.position = member.position.trimmed();
        face.department = member.department.trimmed();
        face.employeeNumber = member.employee_id.trimmed();
        face.cardSerial = member.card_serial.trimmed();
        face.expiryDate = member.card_expiry_date.trimmed();
        face.photo = decodePassportPhoto(member.photo_base64);
        return face;
    }

    // The preset at index; an index outside 0 to 17 gives preset 0.
    static const CredentialTheme& theme(int index);
    static QStringList themeNames();
    // The kind's name as a picker shows it ("Staff ID Card", "Event Badge", "Business Card").
    static QString typeName(CredentialType type);

    // One card in rect (its height sets the scale; the card is drawn at rect's size): business
    // name, photo, name, position and department, employee number, card serial, expiry date and
    // a QR code of the serial, arranged by the options' kind in the options' theme. Nothing for
    // an empty rect. The painter's state is restored afterwards.
    static void paintCard(QPainter& painter, const QRectF& rect, const CredentialCardFace& face,
                          const CredentialOptions& options);
    // The card as a transparent-cornered image width pixels wide, in the card's proportions.
    static QImage renderPreview(const CredentialCardFace& face, const CredentialOptions& options, int width);

    // The image held as Base64 text (a data: URL is cut after its first comma); a null image when
    // the text is blank or does not decode.
    static QImage decodePassportPhoto(const QString& text);
    // The image cropped to a centred 4:5 portrait, scaled smoothly to 400 x 500, as Base64 JPEG
    // text (quality 88); empty for a null image.
    static QString encodePassportPhoto(const QImage& image);
};

} // namespace zuvenika
