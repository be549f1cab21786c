// Starts Quilterama: the splash screen first, and nothing else until it has been clicked.
#include "core/ClockSeededRandom.h"
#include "shell/ScreenFlow.h"
#include "shell/toolkit/AssetPaths.h"
#include "shell/toolkit/QtSoundCues.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    using namespace quilterama;
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/shell/icon.png")));
    // The screens end the program themselves; for a moment between two screens none is shown.
    app.setQuitOnLastWindowClosed(false);

    const AssetPaths assets = AssetPaths::forThisProgram();
    ScreenFlow flow(assets, std::make_unique<QtSoundCues>(assets),
                    std::make_unique<ClockSeededRandom>());
    flow.start();
    return app.exec();
}
