// The census of QObjects.
#include "ObjectCensus.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <private/qhooks_p.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace quilterama::robustness {
namespace {

QMutex s_mutex;
std::unordered_set<QObject *> s_alive;

void added(QObject *object)
{
    QMutexLocker lock(&s_mutex);
    s_alive.insert(object);
}

void removed(QObject *object)
{
    QMutexLocker lock(&s_mutex);
    s_alive.erase(object);
}

bool isDesktop(const QObject *object)
{
    return object->isWidgetType()
        && static_cast<const QWidget *>(object)->windowType() == Qt::Desktop;
}

// What Qt makes for itself the first time some input or call needs it, and then keeps: input
// devices and the like below the application, the desktop widget with its window, the key
// mapper that the first key matched against a shortcut makes, and the input method that the first
// window to take the keyboard focus asks for. Every thread Qt starts makes an event dispatcher of
// its own as it starts; the pools that decode and scale pictures start their threads as many as
// were busy at once, so how many there are depends on the load of the machine and not on anything
// the program keeps.
bool isQtsOwn(const QObject *object, const std::unordered_set<const QObject *> &desktopWindows)
{
    if (qobject_cast<const QThread *>(object)
        || qobject_cast<const QAbstractEventDispatcher *>(object) || isDesktop(object)
        || desktopWindows.count(object) || object->inherits("QKeyMapper")
        || object->inherits("QInputMethod"))
        return true;
    for (const QObject *up = object->parent(); up; up = up->parent())
        if (up == QCoreApplication::instance())
            return true;
    return false;
}

} // namespace

void ObjectCensus::start()
{
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

// The objects alive that the census counts; the caller holds the lock.
std::vector<const QObject *> counted()
{
    std::unordered_set<const QObject *> desktopWindows;
    for (const QObject *object : s_alive)
        if (isDesktop(object))
            desktopWindows.insert(static_cast<const QWidget *>(object)->windowHandle());
    std::vector<const QObject *> objects;
    std::copy_if(s_alive.begin(), s_alive.end(), std::back_inserter(objects),
                 [&](const QObject *object) { return !isQtsOwn(object, desktopWindows); });
    return objects;
}

int ObjectCensus::count()
{
    QMutexLocker lock(&s_mutex);
    return int(counted().size());
}

QString ObjectCensus::describe()
{
    QMutexLocker lock(&s_mutex);
    QMap<QString, int> byClass;
    for (const QObject *object : counted())
        ++byClass[QString::fromLatin1(object->metaObject()->className())];
    QStringList classes;
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        classes.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return classes.join(QStringLiteral(", "));
}

} // namespace quilterama::robustness
