// What any device on the shop's network can send the LAN server: the bytes of one connection,
// framed as the server frames them (head, Content-Length, the limits), then read as a request
// (request line, headers, path and query, body) with the pairing key it presents. The framing must
// never take more than it was given or more than the limit, and the key must only ever come from
// the two headers.
#include "FuzzEntry.h"

#include "services/lan/LanHttpRequestReader.h"

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& input)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, input.left(200).toPercentEncoding(" /:=&?").constData());
    std::abort();
}

void checkRequest(const LanHttpRequest& r, const QByteArray& input)
{
    if (r.method != r.method.toUpper())
        fail("a method not in upper case", input);
    for (auto it = r.headers.cbegin(); it != r.headers.cend(); ++it) {
        if (it.key().isEmpty() || it.key() != it.key().toLower() || it.key() != it.key().trimmed())
            fail("a header name not trimmed and lower-cased", input);
        if (it.value() != it.value().trimmed())
            fail("a header value not trimmed", input);
    }
    const QString key = LanHttpRequestReader::presentedKey(r);
    const bool fromHeaders = r.headers.contains(QStringLiteral("x-monitor-key"))
        || r.headers.contains(QStringLiteral("authorization"));
    if (!key.isEmpty() && !fromHeaders)
        fail("a key taken from elsewhere than its two headers", input);
    if (!key.isEmpty() && key != r.headers.value(QStringLiteral("x-monitor-key"))
        && !r.headers.value(QStringLiteral("authorization")).endsWith(key))
        fail("a key that is neither header's", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const LanHttpRequestReader::Framing f = LanHttpRequestReader::frame(input);
    if (input.size() > LanHttpRequestReader::kMaxRequestBytes && f.frame != LanHttpRequestReader::Frame::TooLarge)
        fail("an over-size buffer not refused", input);
    if (f.frame == LanHttpRequestReader::Frame::Complete) {
        if (f.length <= 0 || f.length > input.size() || f.length > LanHttpRequestReader::kMaxRequestBytes)
            fail("a request length outside what was received", input);
        const QByteArray request = input.left(f.length);
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0 || headEnd > LanHttpRequestReader::kMaxHeadBytes)
            fail("a complete request without its head", input);
        checkRequest(LanHttpRequestReader::parse(request), input);
    }
    // The reader must also survive whatever half a request looks like.
    checkRequest(LanHttpRequestReader::parse(input), input);
    return 0;
}
