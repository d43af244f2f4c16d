#include "services/edge/EdgeEcosystemStore.h"

#include "services/edge/EdgeList.h"
#include "services/edge/EdgeStoreLock.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace zuvenika {

namespace {

const EdgeList<CaptureEventRecord> kCaptureList("edge_recent_captures", captureEventFromJson, captureEventToJson,
                                                &CaptureEventRecord::id);

constexpr int kCaptureJpegQuality = 75;
constexpr int kNarrowestCaptureImage = 64;

// The first `limit` characters of a text, never ending on half of a character pair.
QString cutText(const QString& text, int limit)
{
    if (text.size() <= limit)
        return text;
    const int end = text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.left(end);
}

// Base64 of the image as JPEG (transparency on white), or empty when it cannot be written.
QByteArray jpegBase64(const QImage& image)
{
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !opaque.save(&buffer, "JPEG", kCaptureJpegQuality))
        return QByteArray();
    return jpeg.toBase64();
}

// Whether every chunk of a PNG file fits in the file. The PNG library sets aside (and fills) the
// length a chunk claims, up to 2 GB, before it reads the chunk, so a picture of a few hundred
// bytes could take gigabytes of memory; a file whose chunk claims more than it holds is damaged
// and is not decoded. Other files pass.
bool pngChunksFit(const QByteArray& file)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!file.startsWith(signature))
        return true;
    for (qsizetype at = signature.size(); at + 8 <= file.size();) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
        const qsizetype room = file.size() - at - 12; // after the length, type and checksum
        if (room < 0 || length > quint64(room))
            return false;
        if (file.mid(at + 4, 4) == "IEND")
            return true;
        at += 12 + qsizetype(length);
    }
    return true;
}

// The image text as stored. Up to the bound it is kept as it came. A longer one is never cut (a
// cut picture is no picture): it is decoded and written again as JPEG, at half the width each
// time until its Base64 fits, the last try 64 pixels wide; one that cannot be decoded or does not
// fit even then is not stored.
QString storedImage(const QString& text)
{
    const int limit = EdgeEcosystemStore::kMaxCaptureImageText;
    if (text.size() <= limit)
        return text;
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QImage image;
    if (!decoded || !pngChunksFit(*decoded) || !image.loadFromData(*decoded))
        return QString();
    for (int width = image.width();; width = std::max(kNarrowestCaptureImage, width / 2)) {
        const QImage scaled = width == image.width() ? image : image.scaledToWidth(width, Qt::SmoothTransformation);
        if (scaled.isNull())
            return QString();
        const QByteArray base64 = jpegBase64(scaled);
        if (base64.isEmpty())
            return QString();
        if (base64.size() <= limit)
            return QString::fromLatin1(base64);
        if (width <= kNarrowestCaptureImage)
            return QString();
    }
}

} // namespace

std::vector<CaptureEventRecord> EdgeEcosystemStore::getRecentCaptures(VaultCore* db)
{
    return kCaptureList.load(db);
}

void EdgeEcosystemStore::appendCaptureEvent(VaultCore* db, const CaptureEventRecord& event)
{
    if (!EdgeList<CaptureEventRecord>::usable(db))
        return;
    // The stored copy is made before the lock: fitting a large image is the slow part.
    CaptureEventRecord stored = event;
    stored.raw_text = cutText(event.raw_text, kMaxCaptureRawText);
    stored.image_base64 = storedImage(event.image_base64);

    EdgeStoreLock lock;
    std::vector<CaptureEventRecord> captures = kCaptureList.loadForChange(db);
    captures.insert(captures.begin(), std::move(stored));
    if (captures.size() > std::size_t(kMaxRecentCaptures))
        captures.resize(std::size_t(kMaxRecentCaptures));
    kCaptureList.save(db, captures);
}

} // namespace zuvenika
