// Makes writes of more than a number of bytes fail for as long as it lives, as a full disk
// would: the tests of atomic file replacement use it.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

struct FileSizeLimit
{
    rlimit saved{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The write fails with an error instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
};

} // namespace testing_support
