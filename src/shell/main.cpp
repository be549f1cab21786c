// Starts Quilterama: the splash screen first, and nothing else until it has been clicked.
#include "core/ClockSeededRandom.h"
#include "shell/ScreenFlow.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/Picture.h"
#include "toolkit/QtSoundCues.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <malloc.h>

int main(int argc, char *argv[])
{
    using namespace quilterama;
    // Picture buffers always come from mmap and go straight back when freed. Otherwise glibc
    // raises this threshold after the first large free and keeps later buffers in its heap, and
    // each rebuilt board leaves its predecessor's decoding space resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication app(argc, argv);
    app.setWindowIcon(
        QIcon(QPixmap::fromImage(LoadBuiltInPicture(QStringLiteral(":/shell/icon.png")).pixels())));
    // The screens end the program themselves; for a moment between two screens none is shown.
    app.setQuitOnLastWindowClosed(false);

    const AssetPaths assets = AssetPaths::forThisProgram();
    ScreenFlow flow(assets, std::make_unique<QtSoundCues>(assets),
                    std::make_unique<ClockSeededRandom>());
    flow.start();
    return app.exec();
}
