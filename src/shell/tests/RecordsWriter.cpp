// A second program for the records test: enters games on 3 x 2 at the easiest level, each two
// moves better than the last, reading the record back after each and failing on any it did not
// expect.
#include "shell/RecordsFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace quilterama;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString file = arguments.at(1);
    const int firstMoves = arguments.at(2).toInt();
    const int games = arguments.at(3).toInt();
    const RecordBoard board{3, 2, 4};
    RecordsFile run(file);
    for (int game = 0; game < games; ++game) {
        const int moves = firstMoves - 2 * game;
        run.enter(board, {moves, std::chrono::milliseconds(moves * 1000), 0});
        // The other program may have done better meanwhile, never worse.
        const Record kept = RecordsFile(file).read(board);
        if (!kept.moves || *kept.moves > moves || *kept.time != std::chrono::seconds(*kept.moves)) {
            std::fprintf(stderr, "game %d of %d moves: the file holds %d\n", game, moves,
                         kept.moves.value_or(-1));
            return 1;
        }
    }
    return 0;
}
