#pragma once

// A disk that fills up after a few kilobytes, for the current process: writes to regular files
// past the limit fail with EFBIG (SIGXFSZ ignored) as they would with ENOSPC. /dev/full fails
// every write. Neither exists on Windows; the tests skip there.

#include <QString>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

namespace obrix::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

} // namespace obrix::testing
#endif
