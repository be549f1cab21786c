// The local date the puzzle of the day is picked for.
#pragma once

#include <QDate>

namespace quilterama {

// The local date; the tests fix it with QUILTERAMA_TODAY=YYYY-MM-DD, which a date that does not
// read leaves the local date.
QDate Today();

} // namespace quilterama
