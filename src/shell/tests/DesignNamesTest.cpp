// Every screen and each of its controls and timers keeps its design name as its object name,
// every element of a control array its array's.
#include "support/ProgramFolder.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"

#include "board/BoardPicture.h"
#include "board/BoardScreen.h"
#include "chooser/ChooserScreen.h"
#include "shell/SplashScreen.h"
#include "shell/WinDialog.h"
#include "toolkit/Control.h"
#include "toolkit/Timer.h"

#include <QMap>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;

namespace {

using Names = QMap<QString, int>;

// The screen's own name first, then how many of its controls and timers carry each name.
Names DesignNamesOn(const Form &screen)
{
    // The prefix keeps the screen's own entry apart from a control that might carry the same name.
    Names names{{QStringLiteral("screen ") + screen.objectName(), 1}};
    // Controls are children of the screen's client area, while timers hang on the screen itself,
    // hence the two searches. Both take direct children only, so a control nested inside another
    // is not counted. The ++ starts a new name at 0, and the elements of a control array add up
    // under one name.
    for (const Control *control :
         screen.client()->findChildren<Control *>(Qt::FindDirectChildrenOnly))
        ++names[control->objectName()];
    for (const Timer *timer : screen.findChildren<Timer *>(Qt::FindDirectChildrenOnly))
        ++names[timer->objectName()];
    return names;
}

} // namespace

// Each test builds one screen, calls load() and compares the whole map of names, so a missing,
// extra or renamed control fails. Changing a screen's controls means changing its table here too.
class DesignNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void splashScreen()
    {
        SplashScreen splash(sounds, assets, player);
        splash.load();
        QCOMPARE(DesignNamesOn(splash),
                 (Names{{"screen Form1", 1},
                        {"Image1", 1},
                        {"Label1", 1},
                        {"Label2", 5},
                        {"Shape1", 1},
                        {"Shape2", 1}}));
    }

    void chooserScreen()
    {
        // Declared before the chooser so that it is destroyed after it, as the screen may still
        // refer to it.
        GameSettings settings;
        ChooserScreen chooser(settings, sounds, assets, player);
        chooser.load();
        QCOMPARE(DesignNamesOn(chooser),
                 (Names{{"screen Form2", 1},
                        {"Command1", 2},
                        {"Command2", 2},
                        {"Command3", 5},
                        {"Image1", 9},
                        {"Label1", 2},
                        {"Label2", 1},
                        {"Label3", 1}}));
    }

    // The default 3 x 2 board, with its arrays loaded for every line and tile.
    void boardScreen()
    {
        GameSettings settings;
        ScriptedRandom random;
        // The random source is scripted to a fixed value, so that loading the board does not vary
        // from run to run.
        random.thenAlways(kNoMoveDraw);
        // 60 x 40 divides evenly over the default board: 3 columns and 2 rows give tiles of 20 x
        // 20.
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        folder.savePicture(QStringLiteral("faro.bmp"), picture);
        BoardScreen board(settings, sounds, assets, player, random);
        // The board gets its picture before load(), cut for the same column and row counts that
        // its settings hold.
        board.setChosenPicture(LoadBoardPicture(folder.picture(QStringLiteral("faro.bmp")),
                                                settings.ColumnCount, settings.RowCount));
        board.load();
        // The counts depend on the board's size: six Picture1 are the 3 x 2 tiles, and the arrays
        // of three and two match its columns and rows. Another default size would change them.
        QCOMPARE(DesignNamesOn(board),
                 (Names{{"screen Form3", 1},
                        {"Command1", 3},
                        {"Command2", 2},
                        {"Command3", 2},
                        {"Command4", 3},
                        {"Command5", 1},
                        {"Command6", 1},
                        {"Command8", 1},
                        {"Command9", 1},
                        {"Picture1", 6},
                        {"Picture2", 1},
                        {"Picture3", 1},
                        {"Timer1", 1},
                        {"Timer2", 1}}));
    }

    void winDialog()
    {
        // A default score is enough, as only the names are compared and not the texts shown.
        WinDialog dialog(sounds, assets, player, WinScore{});
        dialog.load();
        QCOMPARE(DesignNamesOn(dialog),
                 (Names{{"screen Form4", 1},
                        {"Command1", 2},
                        {"Label1", 1},
                        {"Label2", 1},
                        {"Shape1", 1},
                        {"Shape2", 1}}));
    }

private:
    // Has to stay the first member: assets and player are initialised from it, and members are
    // built in the order of their declaration. It is also destroyed last, after everything that
    // came from it.
    ProgramFolder folder;
    // The screens keep references to them.
    AssetPaths assets = folder.assets();
    PlayerFiles player = folder.player();
    SilentSoundCues sounds;
};

QTEST_MAIN(DesignNamesTest)
#include "DesignNamesTest.moc"
