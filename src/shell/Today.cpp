// The local date, or the tests' fixed one.
#include "shell/Today.h"

#include <QString>
#include <QtGlobal>

namespace quilterama {

QDate Today()
{
    const QDate fixed = QDate::fromString(qEnvironmentVariable("QUILTERAMA_TODAY"), Qt::ISODate);
    return fixed.isValid() ? fixed : QDate::currentDate();
}

} // namespace quilterama
