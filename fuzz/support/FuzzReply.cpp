/*
 * Splits a fuzz input into an HTTP status and a body.
 */
#include "FuzzReply.h"

namespace zuvenika::fuzz {

FuzzReply FuzzReply::from(const uint8_t* data, size_t size)
{
    FuzzReply reply;
    const char* text = reinterpret_cast<const char*>(data);
    const auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The size is tested first, so a short input is never read past its end.
    if (size >= 4 && digit(0) && digit(1) && digit(2) && text[3] == '\n') {
        // "404\n" gives 4 * 100 + 0 * 10 + 4 = 404 and an empty body.
        reply.status = (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
        reply.body = QByteArray(text + 4, qsizetype(size - 4));
    } else {
        reply.body = QByteArray(text, qsizetype(size));
    }
    return reply;
}

} // namespace zuvenika::fuzz
