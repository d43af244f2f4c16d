/*
 * Reads plates, identity documents and receipts out of raw text with regular expressions, and
 * wraps the outcome in a capture event. buildCaptureEvent is the widest entry: it normalises the
 * capture type, sends the trimmed text to the matching parser and then lays the caller's fields on
 * top. Identity text is tried as JSON, then as a machine-readable zone, then as free text, and the
 * first form that fits decides the result alone. Apart from the JSON form, a field that was not
 * found is left out rather than stored empty.
 */
#include "services/edge/RovezCaptureParser.h"

#include "core/Clock.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The plate patterns, tried in this order: Kenya, Uganda and Rwanda; Kenyan government and
// diplomatic series; Tanzania; any other letters-digits-letters plate. Compiled once.
const QRegularExpression* platePatterns()
{
    // The letters are upper case only, so the text must be upper-cased first. Order outranks
    // position in the text: in "PO 1234 KDA 482P" the first pattern finds KDA 482P, although the
    // last one alone would have stopped at PO 1234.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\\b(K[A-Z]{2}|U[A-Z]{2}|R[A-Z]{2})\\s*-?\\s*(\\d{3})\\s*([A-Z])\\b")),
        QRegularExpression(QStringLiteral("\\b(GK|KA|KB|KC|KD|KE|KF|KG)\\s*-?\\s*([A-Z]?\\d{3,4})\\s*([A-Z]?)\\b")),
        QRegularExpression(QStringLiteral("\\b(T)\\s*-?\\s*(\\d{3})\\s*([A-Z]{3})\\b")),
        QRegularExpression(QStringLiteral("\\b([A-Z]{2,3})\\s*-?\\s*(\\d{3,4})\\s*([A-Z]{0,2})\\b")),
    };
    return patterns;
}
// Must equal the number of patterns above: platePatterns returns a bare pointer, and this is the
// only bound of the loop over it.
constexpr int kPlatePatternCount = 4;

// The first match of a pattern compiled for this call.
QRegularExpressionMatch firstMatch(const QString& pattern, const QString& text, bool caseInsensitive = false)
{
    const QRegularExpression re(pattern, caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                         : QRegularExpression::NoPatternOption);
    return re.match(text);
}

QStringList linesOf(const QString& text)
{
    // A run of line ends is one separator, so "\r\n" and empty lines yield no entries; a line of
    // spaces still does.
    return text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
}

// Year first with - or /, or year last with a dot allowed too. Only the shape is checked, so
// 45/13/1990 passes, and callers keep the text as written.
const QString kDatePattern =
    QStringLiteral("\\b(\\d{4}[-/]\\d{2}[-/]\\d{2}|\\d{2}[./-]\\d{2}[./-]\\d{4})\\b");

// The first of the keys whose value is a text, else empty.
QString firstTextOf(const QJsonObject& obj, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QJsonValue v = obj.value(QLatin1String(key));
        // A number or null under an earlier key is passed over, but an empty text counts as found
        // and ends the search.
        if (v.isString())
            return v.toString();
    }
    return QString();
}

// Structured input: the six fields from the keys a scanning app sends. Empty when the text is no
// JSON object naming a person or a number.
QJsonObject structuredIdentity(const QString& text)
{
    if (!text.startsWith(u'{'))
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QJsonObject();
    const QJsonObject in = doc.object();
    // The presence of a key is enough here, whatever its type. An object with only "passport" does
    // not qualify and goes on to the other readings.
    if (!in.contains(QLatin1String("full_name")) && !in.contains(QLatin1String("name"))
        && !in.contains(QLatin1String("id_number")))
        return QJsonObject();
    // All six keys are set even when their texts are empty, so the result is never an empty
    // object, which is how parseIdentityDocument tells success from failure.
    return QJsonObject{
        {QLatin1String("full_name"), firstTextOf(in, {"full_name", "name"})},
        {QLatin1String("id_number"), firstTextOf(in, {"id_number", "passport"})},
        {QLatin1String("date_of_birth"), firstTextOf(in, {"date_of_birth", "dob"})},
        {QLatin1String("gender"), firstTextOf(in, {"gender", "sex"})},
        {QLatin1String("phone"), firstTextOf(in, {"phone"})},
        {QLatin1String("document_type"), in.value(QLatin1String("document_type")).isString()
                                             ? in.value(QLatin1String("document_type")).toString()
                                             : QStringLiteral("National ID")},
    };
}

// A machine-readable zone from its header line on: document type, nationality and name from the
// header; number, birth date and sex from the line after it. Check digits are not read.
QJsonObject machineReadableZone(const QString& header, const QString& next, bool hasNext)
{
    QJsonObject out;
    out.insert(QLatin1String("document_type"),
               header.startsWith(u'P') ? QStringLiteral("Passport (MRZ)") : QStringLiteral("National ID (MRZ)"));
    if (header.size() > 4) {
        out.insert(QLatin1String("nationality"), header.mid(2, 3));
        // For "P<KENDOE<<JANE<MARY" the nationality is KEN and the rest splits into DOE and
        // JANE<MARY, giving "JANE MARY DOE". Without a second part, value(1) is empty and the
        // surname stands alone.
        const QStringList parts = header.mid(5).split(QStringLiteral("<<"), Qt::SkipEmptyParts);
        if (!parts.isEmpty()) {
            const QString surname = QString(parts.at(0)).replace(u'<', u' ').trimmed();
            const QString given = QString(parts.value(1)).replace(u'<', u' ').simplified();
            const QString name = given.isEmpty() ? surname : given + u' ' + surname;
            out.insert(QLatin1String("full_name"), name.trimmed());
        }
    }
    if (!hasNext)
        return out;
    const QString line = next.trimmed().toUpper();
    if (line.size() >= 9)
        out.insert(QLatin1String("id_number"), line.left(9).remove(u'<').trimmed());
    // Position 20 is read below, so 21 characters are needed; a shorter line of at least nine
    // still gives its number.
    if (line.size() >= 21) {
        const QString birth = line.mid(13, 6);
        static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
        if (sixDigits.match(birth).hasMatch()) {
            const int yy = birth.left(2).toInt();
            // Two-digit years below 27 fall in the 2000s, the others in the 1900s: 26 becomes
            // 2026, 27 becomes 1927.
            const int year = yy < 27 ? 2000 + yy : 1900 + yy;
            out.insert(QLatin1String("date_of_birth"),
                       QStringLiteral("%1-%2-%3").arg(year).arg(birth.mid(2, 2), birth.mid(4, 2)));
        }
        // Any other character, such as the filler <, leaves gender out.
        const QChar sex = line.at(20);
        if (sex == u'F')
            out.insert(QLatin1String("gender"), QStringLiteral("Female"));
        else if (sex == u'M')
            out.insert(QLatin1String("gender"), QStringLiteral("Male"));
    }
    return out;
}

// Free text: what the labels and shapes of an identity card, a licence or a typed note give.
QJsonObject freeTextIdentity(const QString& text, const QStringList& lines)
{
    QJsonObject out;
    out.insert(QLatin1String("document_type"), QStringLiteral("National ID / License"));

    // A labelled number wins: "ID NO: 12345678" gives 12345678. Without a label, a free-standing
    // run of seven to nine digits is taken; the word boundaries keep out a ten-digit phone number
    // such as 0712345678.
    const QRegularExpressionMatch labelled = firstMatch(
        QStringLiteral("(?:ID(?:\\s*NO\\.?|\\s*NUMBER)?|SERIAL|PASSPORT|DL)\\s*[:#-]?\\s*([A-Z0-9]{6,12})"), text, true);
    if (labelled.hasMatch()) {
        out.insert(QLatin1String("id_number"), labelled.captured(1).toUpper());
    } else {
        const QRegularExpressionMatch digits = firstMatch(QStringLiteral("\\b(\\d{7,9})\\b"), text);
        if (digits.hasMatch())
            out.insert(QLatin1String("id_number"), digits.captured(1));
    }

    const QRegularExpressionMatch name = firstMatch(
        QStringLiteral("(?:FULL\\s*NAMES?|NAME|HOLDER)\\s*[:#-]\\s*([A-Za-z][A-Za-z\\s'.-]{2,60})"), text, true);
    if (name.hasMatch()) {
        // The name pattern's \s also matches line ends, so the capture can run into the next line;
        // cutting at the first break, comma or bar keeps only the name's own part.
        static const QRegularExpression cut(QStringLiteral("[\\r\\n,|]"));
        out.insert(QLatin1String("full_name"), name.captured(1).section(cut, 0, 0).simplified());
    } else {
        static const QRegularExpression nameLine(QStringLiteral("^[A-Za-z\\s'.-]+$"));
        for (const QString& raw : lines) {
            const QString line = raw.simplified();
            // Without a label, the first line of at least five characters, made of letters and
            // name punctuation with a space inside, is taken, unless it is one of the card
            // headings tested below.
            if (line.size() <= 4 || !line.contains(u' ') || !nameLine.match(line).hasMatch())
                continue;
            if (line.contains(QLatin1String("REPUBLIC"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("KENYA"), Qt::CaseInsensitive)
                || line.contains(QLatin1String("IDENTITY"), Qt::CaseInsensitive))
                continue;
            out.insert(QLatin1String("full_name"), line);
            break;
        }
    }

    const QRegularExpressionMatch date = firstMatch(kDatePattern, text);
    if (date.hasMatch()) {
        out.insert(QLatin1String("date_of_birth"), date.captured(1));
        out.insert(QLatin1String("dob"), date.captured(1));
    }

    // Only spaces are removed and the prefix stays as typed: "+254 712345678" becomes
    // +254712345678, while 0712345678 is unchanged.
    const QRegularExpressionMatch phone =
        firstMatch(QStringLiteral("(\\+?254\\s?7\\d{8}|\\+?254\\s?1\\d{8}|07\\d{8}|01\\d{8})"), text);
    if (phone.hasMatch()) {
        static const QRegularExpression space(QStringLiteral("\\s"));
        out.insert(QLatin1String("phone"), phone.captured(1).remove(space));
    }

    // The word boundary keeps MALE from matching inside FEMALE; where both words stand, this first
    // test decides.
    if (firstMatch(QStringLiteral("\\bFEMALE\\b|\\bSEX\\s*[:]\\s*F\\b"), text, true).hasMatch())
        out.insert(QLatin1String("gender"), QStringLiteral("Female"));
    else if (firstMatch(QStringLiteral("\\bMALE\\b|\\bSEX\\s*[:]\\s*M\\b"), text, true).hasMatch())
        out.insert(QLatin1String("gender"), QStringLiteral("Male"));
    return out;
}

} // namespace

QString RovezCaptureParser::extractVehiclePlate(const QString& text)
{
    const QString upper = text.toUpper().trimmed();
    if (upper.isEmpty())
        return QString();
    const QRegularExpression* patterns = platePatterns();
    for (int i = 0; i < kPlatePatternCount; ++i) {
        const QRegularExpressionMatch m = patterns[i].match(upper);
        if (!m.hasMatch())
            continue;
        const QString first = m.captured(1).trimmed();
        const QString second = m.captured(2).trimmed();
        const QString third = m.captured(3).trimmed();
        // Only the third pattern captures a lone T, so "t123abc" becomes "T 123 ABC"; the other
        // patterns join digits and suffix, turning "kda-482p" into "KDA 482P".
        if (first == QLatin1String("T") && third.size() == 3)
            return QStringLiteral("T %1 %2").arg(second, third);
        return (first + u' ' + second + third).trimmed();
    }
    return QString();
}

QJsonObject RovezCaptureParser::parseIdentityDocument(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QJsonObject();
    const QJsonObject structured = structuredIdentity(trimmed);
    if (!structured.isEmpty())
        return structured;
    const QStringList lines = linesOf(trimmed);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed().toUpper();
        // The << is required as well, so that a printed heading such as "IDENTITY CARD" is not
        // taken for a zone.
        const bool header = (line.startsWith(QLatin1String("P<")) || line.startsWith(QLatin1String("ID"))
                             || line.startsWith(QLatin1String("I<")))
            && line.contains(QLatin1String("<<"));
        // value(i + 1) is an empty text past the last line; the flag tells the callee that no
        // second line exists.
        if (header)
            return machineReadableZone(line, lines.value(i + 1), i + 1 < lines.size());
    }
    return freeTextIdentity(trimmed, lines);
}

QJsonObject RovezCaptureParser::parseReceiptOrBill(const QString& text)
{
    const QString trimmed = text.trimmed();
    QJsonObject out;
    if (trimmed.isEmpty())
        return out;
    // The trimmed text is not empty, so a first line exists; it is taken as the vendor and cut to
    // 80 characters.
    out.insert(QLatin1String("vendor"), linesOf(trimmed).value(0).simplified().left(80));

    const QString upper = trimmed.toUpper();
    const QRegularExpressionMatch ref = firstMatch(QStringLiteral("\\b([A-Z]{2}[A-Z0-9]{8})\\b"), upper);
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // A plain ten-letter word such as RESTAURANT also fits the shape, so a digit is demanded too.
    if (ref.hasMatch() && ref.captured(1).contains(digit))
        out.insert(QLatin1String("mpesa_ref"), ref.captured(1));
    const QRegularExpressionMatch pin = firstMatch(QStringLiteral("\\b([PA]\\d{9}[A-Z])\\b"), upper);
    if (pin.hasMatch())
        out.insert(QLatin1String("kra_pin"), pin.captured(1));

    const QRegularExpression amount(
        QStringLiteral("(?:GRAND\\s*TOTAL|TOTAL|AMOUNT|KES|KSH|USD)\\s*[:.]?\\s*([0-9][0-9,]*(?:\\.\\d{1,2})?)"),
        QRegularExpression::CaseInsensitiveOption);
    double total = 0;
    for (QRegularExpressionMatchIterator it = amount.globalMatch(trimmed); it.hasNext();) {
        bool ok = false;
        const double value = it.next().captured(1).remove(u',').toDouble(&ok);
        if (ok && std::isfinite(value))
            total = std::max(total, value);
    }
    // Zero means that no amount was found or that all were zero; either way the key is left out.
    if (total > 0)
        out.insert(QLatin1String("total"), total);

    const QRegularExpressionMatch date = firstMatch(kDatePattern, trimmed);
    if (date.hasMatch())
        out.insert(QLatin1String("date"), date.captured(1));
    return out;
}

CaptureEventRecord RovezCaptureParser::buildCaptureEvent(const QString& captureType, const QString& rawText,
                                                         const QJsonObject& fields, const QString& imageBase64,
                                                         const QString& sourceDevice)
{
    CaptureEventRecord event;
    event.id = VaultCore::newUuid();
    // Normalised before the branches below compare it, so " Plate " is handled as plate. An
    // unknown type is stored too, with nothing parsed from its text.
    event.capture_type = captureType.trimmed().toLower();
    event.raw_text = rawText.trimmed();
    event.image_base64 = imageBase64;
    event.source_device = sourceDevice.isEmpty() ? QStringLiteral("Phone Companion") : sourceDevice;
    event.created_at = Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));

    const QString& type = event.capture_type;
    if (type == QLatin1String("plate")) {
        const QString plate = extractVehiclePlate(event.raw_text);
        // When no pattern fits, the whole text in upper case stands in, so a plate event has its
        // plate key even then.
        event.parsed_fields.insert(QLatin1String("plate"), plate.isEmpty() ? event.raw_text.toUpper() : plate);
    } else if (type == QLatin1String("id_card")) {
        event.parsed_fields = parseIdentityDocument(event.raw_text);
    } else if (type == QLatin1String("receipt")) {
        event.parsed_fields = parseReceiptOrBill(event.raw_text);
    } else if (type == QLatin1String("barcode")) {
        event.parsed_fields.insert(QLatin1String("barcode"), event.raw_text);
    }

    // The caller's fields win where they hold something: a text that is not blank, or a number.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QJsonValue v = it.value();
        // Booleans, nulls, arrays and objects are skipped. A number wins even when it is 0, and a
        // text is stored untrimmed.
        if ((v.isString() && !v.toString().trimmed().isEmpty()) || v.isDouble())
            event.parsed_fields.insert(it.key(), v);
    }
    return event;
}

} // namespace zuvenika
