// Generates every asset of the game below the folder given on the command line (the repository
// root).
#include "ButtonSymbols.h"
#include "DesignedPictures.h"
#include "OutputTree.h"
#include "PlayPictures.h"
#include "Sounds.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quilterama_artgen OUTPUT-ROOT\n");
        return 2;
    }
    try {
        const OutputTree out(arguments.at(1));
        writeSounds(out);
        writeButtonSymbols(out);
        writeDesignedPictures(out);
        writePlayPictures(out);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quilterama_artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
