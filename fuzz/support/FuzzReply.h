#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace zuvenika::fuzz {

// One HTTP answer made of a fuzz input. An input that starts with three digits and a newline
// ("401\n{...}") answers with that status and the rest as body; "000\n" stands for a request that
// got no answer at all (connection refused). Any other input is the body of a 200 answer.
struct FuzzReply
{
    int status = 200;
    QByteArray body;

    static FuzzReply from(const uint8_t* data, size_t size);
};

} // namespace zuvenika::fuzz
