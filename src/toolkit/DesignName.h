// The design's name of a screen or control, kept as its Qt object name so that it can still be
// found in the running program.
#pragma once

#include <QString>

namespace quilterama {

template<class T>
T *DesignNamed(T *object, const char *designName)
{
    object->setObjectName(QString::fromLatin1(designName));
    return object;
}

} // namespace quilterama
