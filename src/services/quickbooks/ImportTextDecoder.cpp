/*
 * Turns a file's raw bytes into text by trying the readings that can be checked first and falling
 * back to single-byte ones. A declared charset is looked up only once UTF-8 has failed, so a file
 * that declares 1252 but holds valid UTF-8 is read as UTF-8. The single-byte and named readings
 * hand back their text with a tally of what they could not read, from which decode builds one
 * warning. Nothing is kept between calls.
 */
#include "services/quickbooks/ImportTextDecoder.h"

#include <QStringDecoder>

#include <cctype>
#include <utility>

namespace zuvenika {

namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the charset has no character (0x81, 0x8D, 0x8F, 0x90, 0x9D).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Only the first bytes hold a declaration.
constexpr qsizetype kDeclarationBytes = 4096;

struct Decoded
{
    QString text;
    qsizetype unreadable = 0;
    qsizetype firstAt = -1; // byte offset of the first byte that could not be read
};

// One byte gives one character, so an index in the text is also the byte offset. With latin1 the
// bytes 0x80 to 0x9F keep their own value and none counts as unreadable; otherwise 0x80 takes
// entry 0, U+20AC, while 0x81 finds 0 and becomes U+FFFD.
Decoded fromCp1252(const QByteArray& bytes, bool latin1)
{
    Decoded d;
    d.text.resize(bytes.size());
    QChar* out = d.text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast 0x80 would be negative and miss the range
        // check.
        const auto b = static_cast<unsigned char>(bytes.at(i));
        char16_t c = b;
        if (!latin1 && b >= 0x80 && b <= 0x9F) {
            c = kCp1252High[b - 0x80];
            if (c == 0) {
                c = 0xFFFD;
                if (d.unreadable++ == 0)
                    d.firstAt = i;
            }
        }
        out[i] = QChar(c);
    }
    return d;
}

Decoded withDecoder(const QByteArray& bytes, QStringDecoder decoder)
{
    Decoded d;
    // The assignment to a QString is what runs the decoder, so hasError has to be asked after it.
    d.text = decoder(bytes);
    if (decoder.hasError()) {
        // The decoder does not say where: the replacement characters it wrote are counted instead.
        for (const QChar c : std::as_const(d.text))
            d.unreadable += c == QChar(0xFFFD) ? 1 : 0;
    }
    return d;
}

// Writes text even when the answer is false, so it is to be used only on true. Empty input counts
// as valid.
bool isValidUtf8(const QByteArray& bytes, QString* text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    *text = utf8(bytes); // the decoder drops a leading byte-order mark
    return !utf8.hasError();
}

// The token after the key (letters, digits, "-", "_", ".", ":"), upper case.
QString tokenAfter(const QByteArray& head, qsizetype at)
{
    // Line breaks are not skipped, so a key with nothing after it on its line gives an empty
    // token.
    while (at < head.size() && (head.at(at) == ' ' || head.at(at) == '"' || head.at(at) == '\''))
        ++at;
    qsizetype end = at;
    while (end < head.size()) {
        const char c = head.at(end);
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':'))
            break;
        ++end;
    }
    return QString::fromLatin1(head.mid(at, end - at)).toUpper();
}

} // namespace

QString ImportTextDecoder::declaredCharset(const QByteArray& bytes)
{
    // Upper case here makes both searches, and the comparisons in decode, independent of the
    // file's case.
    const QByteArray head = bytes.left(kDeclarationBytes).toUpper();
    // OFX 1: "CHARSET:1252" in the header lines ("NONE" declares nothing).
    if (const qsizetype at = head.indexOf("CHARSET:"); at >= 0) {
        const QString name = tokenAfter(head, at + 8);
        if (!name.isEmpty() && name != QLatin1String("NONE"))
            return name;
    }
    // XML: <?xml version="1.0" encoding="windows-1252"?>
    if (const qsizetype xml = head.indexOf("<?XML"); xml >= 0) {
        const qsizetype close = head.indexOf("?>", xml);
        const qsizetype at = head.indexOf("ENCODING=", xml);
        // An "encoding=" beyond the closing "?>" belongs to the document's content and is ignored.
        // When the close lies outside the bytes searched, the match is accepted.
        if (at >= 0 && (close < 0 || at < close))
            return tokenAfter(head, at + 9);
    }
    return QString();
}

QString ImportTextDecoder::decode(const QByteArray& bytes, const QString& fileName, QStringList& warnings)
{
    // Must precede the UTF-8 test: 0xFF and 0xFE never occur in UTF-8, so such a file would fail
    // it and be read as single bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const Decoded d = withDecoder(bytes, QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                                          : QStringDecoder::Utf16BE));
        QString text = d.text;
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    QString utf8;
    if (isValidUtf8(bytes, &utf8))
        return utf8;

    const QString declared = declaredCharset(bytes);
    // Names the charset really used in the warning below; it stands for both no declaration and an
    // unknown one.
    QString charset = QStringLiteral("Windows-1252");
    Decoded d;
    if (declared.isEmpty() || declared == QLatin1String("1252") || declared == QLatin1String("WINDOWS-1252")
        || declared == QLatin1String("CP1252")) {
        d = fromCp1252(bytes, false);
    } else if (declared == QLatin1String("ISO-8859-1") || declared == QLatin1String("8859-1")
               || declared == QLatin1String("LATIN1") || declared == QLatin1String("ISO8859-1")) {
        charset = QStringLiteral("ISO-8859-1");
        // A file that declares UTF-8 but is not valid also gets past here, to the named decoder.
        d = fromCp1252(bytes, true);
    } else if (QStringDecoder named(declared.toLatin1().constData()); named.isValid()) {
        charset = declared;
        d = withDecoder(bytes, std::move(named));
    } else {
        // A charset this program does not know: the commonest of such files is read instead, and said.
        d = fromCp1252(bytes, false);
        warnings.append(QStringLiteral("%1: the charset %2 it declares is not known; it was read as Windows-1252.")
                            .arg(fileName, declared));
    }
    if (d.unreadable > 0) {
        // The arguments are filled in together, so a "%2" within a file name stays as it is.
        QString text = QStringLiteral("%1: %2 could not be read as %3 and became \u201C\uFFFD\u201D")
                           .arg(fileName,
                                d.unreadable == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(d.unreadable),
                                charset);
        // Offsets count from 0 and the message from 1; withDecoder leaves -1, and the position is
        // then omitted.
        if (d.firstAt >= 0)
            text += QStringLiteral(" (the first is byte %1 of the file)").arg(d.firstAt + 1);
        warnings.append(text + u'.');
    }
    return d.text;
}

} // namespace zuvenika
