// A count of every QObject alive in the process, kept through Qt's own creation and destruction
// hooks, so that a test can see objects that nothing owns any more.
#pragma once

#include <QString>

namespace quilterama::robustness {

class ObjectCensus
{
public:
    // Starts counting; objects created before are not known.
    static void start();
    // The objects alive now, leaving out threads and their event dispatchers (the pools that
    // decode pictures start as many threads as it has needed so far, which depends on how busy
    // the machine was) and what Qt makes for itself once, on first need.
    static int count();
    // The objects that count() counts, by class, for a message.
    static QString describe();
};

} // namespace quilterama::robustness
