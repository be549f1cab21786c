// What a screen reader finds on every screen of a game: the accessibility tree of each screen
// walked from its window, with no control that takes a click or the focus left without a name;
// and the tooltips of the buttons that show a symbol or a number.
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SessionLocale.h"
#include "support/SoundCueDoubles.h"

#include "shell/ScreenFlow.h"
#include "toolkit/Program.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

bool IsInteractive(QAccessibleInterface *node)
{
    const QAccessibleActionInterface *actions = node->actionInterface();
    const bool presses
        = actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    return presses || node->state().focusable;
}

// The names of the shown controls below a node, and those of them that take input but are
// nameless, by class.
struct Walk
{
    QStringList names;
    QStringList nameless;

    void visit(QAccessibleInterface *node)
    {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child || child->state().invisible)
                continue;
            const QString name = child->text(QAccessible::Name);
            if (!name.isEmpty())
                names.append(name);
            else if (IsInteractive(child))
                nameless.append(QString::fromLatin1(child->object()->metaObject()->className()));
            visit(child);
        }
    }
};

Walk WalkScreen(Form &screen)
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&screen);
    if (!window)
        qFatal("no accessible interface for a screen");
    Walk walk;
    walk.visit(window);
    return walk;
}

// A program at its start, over a folder with a few pictures.
struct Program
{
    explicit Program(ProgramFolder::Content content = ProgramFolder::Content::Empty)
        : folder(content)
    {
        for (const char *name : {"faro.bmp", "globos.bmp", "mosaico.bmp"}) {
            QImage picture(60, 40, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            folder.savePicture(QString::fromLatin1(name), picture);
        }
        // Every turn of a shuffle makes no move, so a new board stays solved.
        auto noMoves = std::make_unique<ScriptedRandom>();
        noMoves->thenAlways(kNoMoveDraw);
        flow
            = std::make_unique<ScreenFlow>(folder.assets(), folder.player(),
                                           std::make_unique<SilentSoundCues>(), std::move(noMoves));
        flow->start();
    }

    ProgramFolder folder;
    std::unique_ptr<ScreenFlow> flow;
};

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setEndProgramHandler([] {});
    }
    void cleanup() { setEndProgramHandler({}); }

    void everyScreenNamesEveryControlThatTakesInput()
    {
        Program program;
        Walk splash = WalkScreen(*program.flow->splash());
        QCOMPARE(splash.nameless, QStringList());
        QVERIFY(splash.names.contains(QStringLiteral("Start")));

        ClickAt(*program.flow->splash(), kSplashPicture);
        ChooserScreen &chooser = *program.flow->chooser();
        Walk browser = WalkScreen(chooser);
        QCOMPARE(browser.nameless, QStringList());
        for (const char *name : {"Columns: 3", "Rows: 2", "faro.bmp", "globos.bmp", "mosaico.bmp",
                                 "Next page", "Difficulty 1", "Difficulty 5"})
            QVERIFY2(browser.names.contains(QString::fromLatin1(name)), name);
        // The back button is disabled, not hidden: it is named too.
        QVERIFY(browser.names.contains(QStringLiteral("Previous page")));

        // Boards of the smallest size, the start size and the largest.
        for (const auto &[columns, rows] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{7, 7}}) {
            while (program.flow->settings().ColumnCount != columns)
                QTest::mouseClick(&chooser.sizeButtons()(0), Qt::LeftButton);
            while (program.flow->settings().RowCount != rows)
                QTest::mouseClick(&chooser.sizeButtons()(1), Qt::LeftButton);
            ClickAt(chooser, kFirstThumbnail);
            BoardScreen &board = *program.flow->board();
            QTRY_VERIFY(!board.shuffleTimer()->Enabled());
            const Walk walk = WalkScreen(board);
            QCOMPARE(walk.nameless, QStringList());
            for (const char *name : {"Shuffle", "Show borders", "Change picture", "Exit"})
                QVERIFY2(walk.names.contains(QString::fromLatin1(name)), name);
            QCOMPARE(walk.names.filter(QStringLiteral("Shift column")).size(), 2 * columns);
            QCOMPARE(walk.names.filter(QStringLiteral("Shift row")).size(), 2 * rows);
            QVERIFY(walk.names.contains(QStringLiteral("Shift column %1 up").arg(columns)));
            QVERIFY(walk.names.contains(QStringLiteral("Shift row %1 right").arg(rows)));
            QCOMPARE(walk.names.filter(QStringLiteral("Tile")).size(), columns * rows);
            QTest::mouseClick(board.changePictureButton(), Qt::LeftButton);
        }
        const Walk again = WalkScreen(chooser);
        QVERIFY(again.names.contains(QStringLiteral("Columns: 7")));
        QVERIFY(again.names.contains(QStringLiteral("Rows: 7")));

        // Two of the 7 x 7 board's columns shifted up twice each leave it solved.
        ClickAt(chooser, kFirstThumbnail);
        BoardScreen &board = *program.flow->board();
        board.setSlideDuration({});
        QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(&board.upArrows()(0), Qt::LeftButton);
        QTRY_VERIFY(program.flow->winDialog());
        const Walk dialog = WalkScreen(*program.flow->winDialog());
        QCOMPARE(dialog.nameless, QStringList());
        QVERIFY(dialog.names.contains(QStringLiteral("New game")));
        QVERIFY(dialog.names.contains(QStringLiteral("Exit")));
    }

    void namesAreInTheLanguageOfTheFile_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QStringList>("splash");
        QTest::addColumn<QStringList>("chooser");
        QTest::addColumn<QStringList>("board");
        QTest::newRow("the shipped Spanish file")
            << true << QStringList{QStringLiteral("Empezar")}
            << QStringList{QStringLiteral("Columnas: 3"), QStringLiteral("Muy fácil"),
                           QStringLiteral("Página siguiente")}
            << QStringList{QStringLiteral("Mover la columna 2 hacia arriba"),
                           QStringLiteral("Mover la fila 1 a la derecha"),
                           QStringLiteral("Mezclar"), QStringLiteral("Pieza 6 de 6, en su sitio")};
        // Eight lines: the captions in Spanish, every other name in English.
        QTest::newRow("an eight-line file")
            << false << QStringList{QStringLiteral("Start")}
            << QStringList{QStringLiteral("Columns: 3"), QStringLiteral("Muy fácil"),
                           QStringLiteral("Next page")}
            << QStringList{QStringLiteral("Shift column 2 up"), QStringLiteral("Shift row 1 right"),
                           QStringLiteral("Shuffle"), QStringLiteral("Tile 6 of 6, in place")};
    }

    void namesAreInTheLanguageOfTheFile()
    {
        QFETCH(bool, shipped);
        QFETCH(QStringList, splash);
        QFETCH(QStringList, chooser);
        QFETCH(QStringList, board);
        Program program(shipped ? ProgramFolder::Content::Shipped : ProgramFolder::Content::Empty);
        if (!shipped)
            program.folder.writeLanguageFile(SampleLanguageFile());
        const auto has = [](const Walk &walk, const QStringList &names) {
            for (const QString &name : names) {
                if (!walk.names.contains(name))
                    return false;
            }
            return true;
        };
        QVERIFY(has(WalkScreen(*program.flow->splash()), splash));
        ClickAt(*program.flow->splash(), kSplashPicture);
        QVERIFY(has(WalkScreen(*program.flow->chooser()), chooser));
        ClickAt(*program.flow->chooser(), kFirstThumbnail);
        QVERIFY(has(WalkScreen(*program.flow->board()), board));
    }

    // The board's corner buttons, the paging buttons and the size selectors show what they do and
    // their keys when the pointer rests on them, in the language of the file.
    void buttonsOfSymbolsOrNumbersHaveTooltips()
    {
        const SessionLocale spanish("es_ES.UTF-8");
        Program program(ProgramFolder::Content::Shipped);
        ClickAt(*program.flow->splash(), kSplashPicture);
        ChooserScreen &chooser = *program.flow->chooser();
        const QList<std::pair<QWidget *, QString>> chooserTips{
            {&chooser.sizeButtons()(0),
             u"Más columnas: clic o Intro; menos: clic derecho, Mayús+clic o menos; 2 a 7: ese "
             u"número"_s},
            {&chooser.sizeButtons()(1),
             u"Más filas: clic o Intro; menos: clic derecho, Mayús+clic o menos"_s},
            {chooser.previousPageButton(), u"Página anterior (Re Pág)"_s},
            {chooser.nextPageButton(), u"Página siguiente (Av Pág)"_s},
        };
        for (const auto &[button, tip] : chooserTips)
            QCOMPARE(button->toolTip(), tip);

        ClickAt(chooser, kFirstThumbnail);
        BoardScreen &board = *program.flow->board();
        const QList<std::pair<QWidget *, QString>> boardTips{
            {board.shuffleButton(),
             u"Mezclar el tablero (Ctrl+N o F2)\nLa misma mezcla otra vez: R; su código: Ctrl+C; "
             u"un código copiado: Ctrl+V"_s},
            {board.bordersButton(),
             u"Mostrar u ocultar los bordes de las piezas (B)\n"
             u"Mostrar u ocultar los números de las piezas (N)"_s},
            {board.changePictureButton(), u"Elegir otra imagen (Ctrl+O o Retroceso)"_s},
            {board.exitButton(), u"Salir del juego (Ctrl+Q)"_s},
        };
        for (const auto &[button, tip] : boardTips)
            QCOMPARE(button->toolTip(), tip);

        // A resting pointer shows it.
        QWidget *button = board.bordersButton();
        QHelpEvent rest(QEvent::ToolTip, button->rect().center(),
                        button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), boardTips.at(1).second);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
