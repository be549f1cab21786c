// The session's locale set for a test's while, so that the language file chosen for it is known.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quilterama::testing {

// Sets LC_ALL, which comes before every other locale variable, and puts back what was there.
class SessionLocale
{
public:
    explicit SessionLocale(const QByteArray &locale)
        : m_wasSet(qEnvironmentVariableIsSet("LC_ALL"))
        , m_before(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", locale);
    }

    ~SessionLocale()
    {
        if (m_wasSet)
            qputenv("LC_ALL", m_before);
        else
            qunsetenv("LC_ALL");
    }

    SessionLocale(const SessionLocale &) = delete;
    SessionLocale &operator=(const SessionLocale &) = delete;

private:
    bool m_wasSet;
    QByteArray m_before;
};

} // namespace quilterama::testing
