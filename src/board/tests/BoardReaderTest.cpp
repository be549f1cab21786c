// What the board offers a screen reader and a player who tells tiles apart by number: the focus
// on the cursor's tile, the tiles' names and news, and the numbers drawn on the tiles.
#include "BoardFixture.h"

#include "media/SettingsFile.h"
#include "media/SettingsText.h"
#include "toolkit/Colours.h"

#include <QApplication>

using namespace quilterama;
using namespace Qt::StringLiterals;
using namespace quilterama::testing;

namespace {

void Press(QWidget &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QueueKey(&window, key, modifiers);
    Settle();
}

int ColourDistance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue());
}

} // namespace

class BoardReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_pictures.isValid());
        m_gradient
            = SavePicture(m_pictures, QStringLiteral("gradient.png"), GradientPicture({400, 200}));
        QImage red(QSize(300, 200), QImage::Format_RGB32);
        red.fill(QColor(200, 0, 0));
        m_red = SavePicture(m_pictures, QStringLiteral("red.png"), red);
    }

    // The focus stands on the tile under the cursor, whose name says its place and the news of
    // the last shift or hint; the keys do what they did, Space showing the picture.
    void theFocusFollowsTheCursorAndTellsTheNews()
    {
        Board fixture(3, 2);
        BoardScreen &board = fixture.showUnshuffled(m_gradient);
        const ControlArray<PictureBox> &tiles = board.tiles();
        QCOMPARE(QApplication::focusWidget(), &tiles(0));
        QCOMPARE(tiles(0).accessibleName(), u"Tile 1 of 6, in place"_s);

        Press(board, Qt::Key_Right);
        Press(board, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), &tiles(1));
        Press(board, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &tiles(1));

        // Row 1 right: tile 1 now stands under the cursor, tile 2 one slot on.
        Press(board, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(board.slotGrid(), Shifted({{Shift::Direction::RowRight, 0}}, 3, 2));
        QCOMPARE(QApplication::focusWidget(), &tiles(0));
        QCOMPARE(tiles(0).accessibleName(), u"Row 1 shifted right. Tile 1 of 6, out of place"_s);
        QCOMPARE(tiles(1).accessibleName(), u"Tile 2 of 6, out of place"_s);
        QCOMPARE(tiles(3).accessibleName(), u"Tile 4 of 6, in place"_s);

        Press(board, Qt::Key_H);
        QCOMPARE(tiles(0).accessibleName(), u"Hint: Shift row 1 left. Tile 1 of 6, out of place"_s);
        // Space shows the picture and presses nothing.
        Press(board, Qt::Key_Space);
        QVERIFY(board.preview()->Visible());
        QCOMPARE(board.result().moves, 1);
        Press(board, Qt::Key_Space);

        Press(board, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(board.slotGrid(), Solved(3, 2));
        QCOMPARE(QApplication::focusWidget(), &tiles(1));
        QCOMPARE(tiles(1).accessibleName(),
                 u"Solved: the picture is whole. Tile 2 of 6, in place"_s);
        // Moving the cursor ends the news.
        Press(board, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), &tiles(4));
        QCOMPARE(tiles(1).accessibleName(), u"Tile 2 of 6, in place"_s);
    }

    // N draws each tile's home number on a plate of the window's colour in its corner, and the
    // choice outlives the board.
    void numbersShowOnTheTilesAndAreRemembered()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QColor picture(200, 0, 0);
        const QPoint inCorner(8, 8);
        {
            Board fixture(3, 2);
            fixture.player = PlayerFiles(config.path(), QString());
            BoardScreen &board = fixture.showUnshuffled(m_red);
            QVERIFY(!board.numbersShown());
            const QImage plain = board.tiles()(4).grab().toImage();
            QCOMPARE(QColor(plain.pixel(inCorner)), picture);

            Press(board, Qt::Key_N);
            QVERIFY(board.numbersShown());
            QCOMPARE(board.tiles()(4).CornerMark(), u"5"_s);
            const QImage numbered = board.tiles()(4).grab().toImage();
            const QColor window = DesignColour(colour::SystemWindow);
            const QColor text = DesignColour(colour::SystemWindowText);
            // In the corner, a plate of the window's colour with a digit of the text's colour,
            // neither of them the picture's.
            const int corner = numbered.height() / 4;
            int plate = 0;
            int digit = 0;
            for (int y = 0; y < corner; ++y) {
                for (int x = 0; x < corner; ++x) {
                    plate += ColourDistance(numbered.pixel(x, y), window) < 60 ? 1 : 0;
                    digit += ColourDistance(numbered.pixel(x, y), text) < 60 ? 1 : 0;
                }
            }
            QVERIFY2(plate > corner * corner / 3, qPrintable(QString::number(plate)));
            QVERIFY2(digit > corner, qPrintable(QString::number(digit)));
            const QPoint far(numbered.width() - 4, numbered.height() - 4);
            QCOMPARE(QColor(numbered.pixel(far)), picture);
        }
        const QByteArray saved
            = PlayerFiles(config.path(), QString()).settings().read().text.bytes();
        QVERIFY2(saved.contains("tile-numbers=1"), saved.constData());
        {
            Board fixture(3, 2);
            fixture.player = PlayerFiles(config.path(), QString());
            BoardScreen &board = fixture.showUnshuffled(m_red);
            QVERIFY(board.numbersShown());
            QCOMPARE(board.tiles()(0).CornerMark(), u"1"_s);
            Press(board, Qt::Key_N);
            QCOMPARE(board.tiles()(0).CornerMark(), QString());
        }
        Board fixture(3, 2);
        fixture.player = PlayerFiles(config.path(), QString());
        QVERIFY(!fixture.showUnshuffled(m_red).numbersShown());
    }

private:
    QTemporaryDir m_pictures;
    QString m_gradient;
    QString m_red;
};

QTEST_MAIN(BoardReaderTest)
#include "BoardReaderTest.moc"
