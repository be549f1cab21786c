// The kept game's file from any bytes, read as the game reads it at the start: never a crash or a
// hang. A file that reads is the game ReadGame takes from it, and stays as it was; a file that
// does not read is set aside with every byte, and the game's name is free for a new game.
#include "core/GameText.h"
#include "shell/KeptGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <variant>

namespace {

QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The warning of a file set aside, once an input, would drown the fuzzer's own output.
void Quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quilterama;
    using Kind = KeptGame::Reading::Kind;
    static const QTemporaryDir home;
    qInstallMessageHandler(Quiet);
    const QString folder = home.filePath(QStringLiteral("state"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(folder + QStringLiteral("/game.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();

    KeptGame kept(folder);
    const KeptGame::Reading reading = kept.read();
    const auto game = ReadGame(std::string_view(bytes.constData(), bytes.size()));
    switch (reading.kind) {
    case Kind::Game:
    case Kind::PictureGone:
        if (!std::holds_alternative<SavedGame>(game)
            || !(std::get<SavedGame>(game).game == reading.saved->game)
            || Content(kept.file()) != bytes)
            std::abort();
        break;
    case Kind::Unreadable:
        if (std::holds_alternative<SavedGame>(game) || QFile::exists(kept.file())
            || Content(reading.setAsideAs) != bytes)
            std::abort();
        break;
    case Kind::None:
        std::abort();
    }
    return 0;
}
