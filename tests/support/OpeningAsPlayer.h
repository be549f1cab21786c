// Files opened as a player's account opens them, even when the tests run as root.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace quilterama::testing {

// While it lives, this thread's files are opened as a player's account opens them. Root opens
// files whatever their permissions, so as root the thread's file-system user becomes nobody.
class OpeningAsPlayer
{
public:
    OpeningAsPlayer()
        : m_asRoot(geteuid() == 0)
    {
        if (m_asRoot)
            setfsuid(kNobody);
    }
    ~OpeningAsPlayer()
    {
        if (m_asRoot)
            setfsuid(0);
    }
    OpeningAsPlayer(const OpeningAsPlayer &) = delete;
    OpeningAsPlayer &operator=(const OpeningAsPlayer &) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_asRoot;
};

} // namespace quilterama::testing
