#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vb::test {

// While it lives, file modes bind this process even when it runs as root (as CI does): the
// capabilities that override them are taken out of the effective set and put back at the end.
// A read-only file then really is read-only for the code under test.
class NoFileOverride {
public:
    NoFileOverride() {
        _header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &_header, _saved) != 0) return;
        __user_cap_data_struct reduced[2] = {_saved[0], _saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        _changed = ::syscall(SYS_capset, &_header, reduced) == 0;
    }
    ~NoFileOverride() {
        if (_changed) (void)::syscall(SYS_capset, &_header, _saved);
    }
    NoFileOverride(const NoFileOverride&) = delete;
    NoFileOverride& operator=(const NoFileOverride&) = delete;

private:
    __user_cap_header_struct _header{};
    __user_cap_data_struct _saved[2]{};
    bool _changed = false;
};

}  // namespace vb::test
