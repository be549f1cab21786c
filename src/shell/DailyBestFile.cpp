// The day's best games in the settings file, checked as the records are.
#include "shell/DailyBestFile.h"

#include "shell/RecordsFile.h"

#include <QByteArray>

#include <utility>

namespace quilterama {
namespace {

// Each day's best game has a settings group named by its ISO date, handled with the same functions
// as the records. Reading parses that group, and entering a game compares and writes it within one
// update.
QByteArray GroupOf(QDate day)
{
    return QByteArrayLiteral("daily-") + day.toString(Qt::ISODate).toLatin1();
}

} // namespace

DailyBestFile::DailyBestFile(QString settingsFile)
    : m_file(std::move(settingsFile))
{ }

Record DailyBestFile::read(QDate day) const
{
    return ReadRecordGroup(m_file.read().text, GroupOf(day));
}

bool DailyBestFile::enter(QDate day, const GameResult &result)
{
    bool best = false;
    // The comparison uses the very text that is then changed. The callback sets best, so the
    // answer holds even when it returns false.
    m_file.update([&](SettingsText &text) {
        const RecordOutcome outcome = EnterResult(ReadRecordGroup(text, GroupOf(day)), result);
        best = outcome.newRecord();
        if (!best || !outcome.record.moves || !outcome.record.time)
            return false;
        WriteRecordGroup(text, GroupOf(day), outcome.record);
        return true;
    });
    return best;
}

} // namespace quilterama
