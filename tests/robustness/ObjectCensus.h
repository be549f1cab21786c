// A count of every QObject alive in the process, kept through Qt's own creation and destruction
// hooks, so that a test can see objects that nothing owns any more.
#pragma once

namespace quilterama::robustness {

class ObjectCensus
{
public:
    // Starts counting; objects created before are not known.
    static void start();
    // The objects alive now, leaving out threads and their event dispatchers (the pools that
    // decode and scale pictures keep as many as they have needed so far) and what Qt makes for
    // itself once, on first need.
    static int count();
};

} // namespace quilterama::robustness
