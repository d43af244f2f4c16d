// What a phone, a camera or a scanner can send as a capture, parsed and stored as the LAN route
// and the main window do: a capture request's JSON body (type, text, fields, image, device), an
// image file ("IMG\n" and its bytes, sent as Base64 over the stored bound, so it is decoded and
// made smaller), or a bare text, built as every kind of capture. The events are stored among the
// recent captures and read back; the parse and the stored form must keep their shapes.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/RovezCaptureParser.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzStore> harness;

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, qPrintable(detail.left(200)));
    std::abort();
}

void checkPlate(const QString& plate)
{
    static const QRegularExpression normalForm(QStringLiteral("^[A-Z0-9]+(?: [A-Z0-9]+){1,2}$"));
    if (!plate.isEmpty() && !normalForm.match(plate).hasMatch())
        fail("a plate out of its normal form", plate);
}

void checkParsed(const CaptureEventRecord& event)
{
    if (event.capture_type != event.capture_type.trimmed().toLower())
        fail("a capture type not trimmed and in lower case", event.capture_type);
    const QJsonValue total = event.parsed_fields.value(QLatin1String("total"));
    if (event.capture_type == QLatin1String("receipt") && !total.isUndefined()
        && (!total.isDouble() || !std::isfinite(total.toDouble()) || total.toDouble() < 0))
        fail("a receipt total that is no amount", event.raw_text);
    if (event.parsed_fields.value(QLatin1String("vendor")).toString().size() > 80)
        fail("a vendor over 80 characters", event.raw_text);
    if (event.capture_type == QLatin1String("id_card") && !event.raw_text.isEmpty()
        && !event.parsed_fields.contains(QLatin1String("document_type")))
        fail("an identity document without its type", event.raw_text);
}

void storeAndReadBack(VaultCore& db, const CaptureEventRecord& event)
{
    EdgeEcosystemStore::appendCaptureEvent(&db, event);
    const std::vector<CaptureEventRecord> stored = EdgeEcosystemStore::getRecentCaptures(&db);
    if (event.id.isEmpty())
        return;
    if (stored.empty() || stored.front().id != event.id)
        fail("a capture that was not stored as the newest", event.raw_text);
    if (stored.size() > std::size_t(EdgeEcosystemStore::kMaxRecentCaptures))
        fail("more captures than the bound", QString::number(stored.size()));
    const CaptureEventRecord& back = stored.front();
    if (back.raw_text.size() > EdgeEcosystemStore::kMaxCaptureRawText
        || back.image_base64.size() > EdgeEcosystemStore::kMaxCaptureImageText)
        fail("a stored capture over its bounds", back.raw_text);
    const bool textKept = event.raw_text.left(back.raw_text.size()) == back.raw_text
        && back.raw_text.size() >= std::min(event.raw_text.size(), qsizetype(EdgeEcosystemStore::kMaxCaptureRawText - 1));
    // Compared as written: a large whole number reads back as an integer of the same value.
    const auto json = [](const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
    if (!textKept || json(back.parsed_fields) != json(event.parsed_fields))
        fail("a stored capture that differs from the event", back.raw_text);
    if (event.image_base64.size() <= EdgeEcosystemStore::kMaxCaptureImageText && back.image_base64 != event.image_base64)
        fail("an image within the bound not stored whole", back.image_base64);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VaultCore& db = harness.next().db();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(input);

    if (input.startsWith("IMG\n")) {
        // Trailing zero bytes, which decoders pass over, take its Base64 over the bound.
        QByteArray file = input.mid(4);
        const qsizetype overTheBound = EdgeEcosystemStore::kMaxCaptureImageText / 4 * 3 + 3;
        if (file.size() < overTheBound)
            file.append(overTheBound - file.size(), '\0');
        const CaptureEventRecord event = RovezCaptureParser::buildCaptureEvent(
            QStringLiteral("plate"), QString(), QJsonObject(), QString::fromLatin1(file.toBase64()), QString());
        storeAndReadBack(db, event);
        return 0;
    }

    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (doc.isObject()) {
        const QJsonObject body = doc.object();
        const CaptureEventRecord event = RovezCaptureParser::buildCaptureEvent(
            body.value(QLatin1String("capture_type")).toString(QStringLiteral("plate")),
            body.value(QLatin1String("raw_text")).toString(), body.value(QLatin1String("fields")).toObject(),
            body.value(QLatin1String("image_base64")).toString(),
            body.value(QLatin1String("source_device")).toString(QStringLiteral("Phone Companion (127.0.0.1)")));
        checkParsed(event);
        if (event.capture_type == QLatin1String("plate") && !body.value(QLatin1String("fields")).toObject().contains("plate"))
            checkPlate(RovezCaptureParser::extractVehiclePlate(event.raw_text));
        storeAndReadBack(db, event);
        return 0;
    }

    // Every kind parses the text; one of them, by the input's length, is stored (storing is the
    // slow part, and the same for every kind).
    checkPlate(RovezCaptureParser::extractVehiclePlate(text));
    const char* const types[] = {"plate", "id_card", "receipt", "barcode", "meter"};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        const CaptureEventRecord event = RovezCaptureParser::buildCaptureEvent(
            QLatin1String(types[i]), text, QJsonObject(), QString(), QStringLiteral("USB/Bluetooth Scanner"));
        checkParsed(event);
        if (i == size % std::size(types))
            storeAndReadBack(db, event);
    }
    return 0;
}
