#pragma once

#include <unistd.h>

// Runs a stretch of a test as the unprivileged user "nobody" when the tests run
// as root, so that file permissions refuse what they refuse a person. Outside
// root it changes nothing: permissions already bite.
class AsNobody final {
public:
    AsNobody()
    {
        if (::geteuid() != 0)
            return;
        // The saved ids stay root, so the destructor can come back.
        m_switched = ::setresgid(nobody, nobody, 0) == 0 && ::setresuid(nobody, nobody, 0) == 0;
    }
    ~AsNobody()
    {
        if (m_switched) {
            [[maybe_unused]] const int u = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    bool m_switched = false;
};
