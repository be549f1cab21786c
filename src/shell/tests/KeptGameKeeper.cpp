// A second copy of the game for the kept game's tests, in one of three ways:
//   claim FOLDER PICTURE: says whether it holds the lock and, when it does not, that it reads no
//       game and keeps none;
//   hold FOLDER: takes the lock and holds it until its standard input closes;
//   write FOLDER PICTURE: keeps games of 1, 2, 3, ... moves on the picture as fast as it can,
//       saying "writing" once the first is written, until it is killed.
#include "KeptGames.h"

#include "media/PictureDigest.h"
#include "shell/KeptGame.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>

using namespace quilterama;
using namespace quilterama::testing;

namespace {

GamePicture PictureAt(const QString &path)
{
    return {path.toStdString(), PictureDigest(path).value_or(QByteArray()).toHex().toStdString()};
}

int Claim(KeptGame &kept, const QString &picture)
{
    std::printf("%s\n", kept.owned() ? "owned" : "not owned");
    if (!kept.owned() && kept.read().kind == KeptGame::Reading::Kind::None) {
        kept.keep(GameOfMoves(1), PictureAt(picture), KeptAt(1));
        kept.end();
    }
    return 0;
}

int Hold(const KeptGame &kept)
{
    std::printf("%s\n", kept.owned() ? "owned" : "not owned");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) { }
    return 0;
}

[[noreturn]] void Write(KeptGame &kept, const QString &picture)
{
    const GamePicture keptPicture = PictureAt(picture);
    BoardGame game = GameOfMoves(1);
    kept.keep(game, keptPicture, KeptAt(1));
    kept.waitUntilWritten();
    std::printf("writing\n");
    std::fflush(stdout);
    for (int moves = 2;; ++moves) {
        const Shift shift{moves % 2 == 1 ? Shift::Direction::RowRight : Shift::Direction::RowLeft,
                          0};
        game.play(PlayerMove::single(shift), std::chrono::milliseconds(100 * (moves - 1)));
        kept.keep(game, keptPicture, KeptAt(moves));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString &way = arguments.at(1);
    KeptGame kept(arguments.at(2));
    if (way == QStringLiteral("claim") && arguments.size() == 4)
        return Claim(kept, arguments.at(3));
    if (way == QStringLiteral("hold"))
        return Hold(kept);
    if (way == QStringLiteral("write") && arguments.size() == 4)
        Write(kept, arguments.at(3));
    return 2;
}
