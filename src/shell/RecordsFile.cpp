// The records' groups in the settings file: reading them with every check, writing them whole.
#include "shell/RecordsFile.h"

#include <QByteArray>

#include <optional>
#include <utility>

namespace quilterama {
namespace {

using std::chrono::milliseconds;

constexpr QByteArrayView kMovesKey = "moves";
constexpr QByteArrayView kTimeKey = "milliseconds";
constexpr QByteArrayView kCheckKey = "check";

QByteArray GroupOf(const RecordBoard &board)
{
    return QStringLiteral("record-%1x%2-%3")
        .arg(board.columns)
        .arg(board.rows)
        .arg(board.shuffleMoves)
        .toLatin1();
}

// A check that a truncated value, or a value typed in by hand, matches only by rare chance.
qint64 CheckOf(const QByteArray &group, long long moves, long long time)
{
    const QByteArray text
        = group + ' ' + QByteArray::number(moves) + ' ' + QByteArray::number(time);
    return qChecksum(text);
}

Record ReadGroup(const SettingsText &text, const RecordBoard &board)
{
    return ReadRecordGroup(text, GroupOf(board));
}

void WriteGroup(SettingsText &text, const RecordBoard &board, const Record &record)
{
    WriteRecordGroup(text, GroupOf(board), record);
}

} // namespace

Record ReadRecordGroup(const SettingsText &text, const QByteArray &group)
{
    const std::optional<qint64> moves = text.number(group, kMovesKey);
    const std::optional<qint64> time = text.number(group, kTimeKey);
    const std::optional<qint64> check = text.number(group, kCheckKey);
    if (!moves || !time || !IsRecordMoves(*moves) || !IsRecordTime(*time)
        || check != CheckOf(group, *moves, *time))
        return {};
    return {int(*moves), milliseconds(*time)};
}

void WriteRecordGroup(SettingsText &text, const QByteArray &group, const Record &record)
{
    text.setNumber(group, kMovesKey, *record.moves);
    text.setNumber(group, kTimeKey, record.time->count());
    text.setNumber(group, kCheckKey, CheckOf(group, *record.moves, record.time->count()));
}

RecordsFile::RecordsFile(QString settingsFile)
    : m_file(std::move(settingsFile))
{ }

Record RecordsFile::read(const RecordBoard &board) const
{
    return ReadGroup(m_file.read().text, board);
}

RecordOutcome RecordsFile::enter(const RecordBoard &board, const GameResult &result)
{
    Record &thisRun = m_thisRun[board];
    std::optional<RecordOutcome> outcome;
    m_file.update([&](SettingsText &text) {
        outcome = EnterResult(Best(ReadGroup(text, board), thisRun), result);
        if (!outcome->newRecord() || !outcome->record.moves || !outcome->record.time)
            return false;
        WriteGroup(text, board, outcome->record);
        return true;
    });
    // No file to read: no name for it, or one that can be neither used nor set aside.
    if (!outcome)
        outcome = EnterResult(thisRun, result);
    thisRun = outcome->record;
    return *outcome;
}

void RecordsFile::agree(const RecordBoard &board, const Record &history)
{
    Record &thisRun = m_thisRun[board];
    thisRun = Best(thisRun, history);
    m_file.update([&](SettingsText &text) {
        const Record kept = ReadGroup(text, board);
        const Record best = Best(kept, history);
        if (best == kept || !best.moves || !best.time)
            return false;
        WriteGroup(text, board, best);
        return true;
    });
}

} // namespace quilterama
