#pragma once

#include <csignal>
#include <sys/resource.h>

namespace zuvenika::test {

// While it lives, a file this process writes cannot grow past `bytes`: a write beyond fails as on a
// full disk (the signal such a write raises is ignored, so the call itself reports the failure).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit narrowed = before;
        narrowed.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &narrowed);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*handler)(int) = nullptr;
};

} // namespace zuvenika::test
