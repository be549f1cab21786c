// Thousands of random clicks, drags, key presses and close requests on whatever screen is up,
// through the window system's queue, over many runs of the program. After every action the board
// is whole and standing on its slots; after every run nothing it made is left alive.
// QUILTERAMA_SOAK_SEED replays a run; QUILTERAMA_SOAK_ACTIONS sets its length.
#include "BadFolders.h"
#include "Driving.h"
#include "MessageWatch.h"
#include "ObjectCensus.h"
#include "PictureFixtures.h"
#include "support/ProgramFolder.h"

#include "board/BoardLayout.h"
#include "board/BoardScreen.h"
#include "board/KeyHelp.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/Program.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <random>

#include <unistd.h>

using namespace quilterama;
using namespace quilterama::robustness;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultActions = 3000;
#else
constexpr int kDefaultActions = 6000;
#endif

// Enough runs of the program to see whether anything grows from one to the next.
constexpr int kGames = 8;
// A player's pace, scaled down with the board's two timers: a shuffle comes some four actions
// after a build, the win dialog some eight after the solving shift, as at the designed one and
// two seconds for a player who clicks every quarter of a second.
constexpr int kPaceMs = 2;
constexpr int kShuffleDelayMs = 4 * kPaceMs;
constexpr int kWinDialogDelayMs = 8 * kPaceMs;

// The shuffle's draws from the run's own seed, so a failing run can be replayed.
class SeededDraws : public RandomSource
{
public:
    explicit SeededDraws(std::uint32_t seed)
        : m_engine(seed)
    { }
    void reseedFromClock() override { }
    float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_engine); }

private:
    std::mt19937 m_engine;
};

std::uint32_t SeedFromEnvironment()
{
    bool given = false;
    const std::uint32_t seed = qEnvironmentVariable("QUILTERAMA_SOAK_SEED").toUInt(&given);
    return given ? seed : std::random_device()();
}

int ActionsFromEnvironment()
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("QUILTERAMA_SOAK_ACTIONS", &given);
    return given && actions > 0 ? actions : kDefaultActions;
}

qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Runs what the window system has queued and every timer that is due, as the event loop would
// between two of the player's actions.
void Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

using Queue = QWindowSystemInterface;

// The screens of a run that are loaded and shown.
QList<Form *> ShownScreens(const ScreenFlow &flow)
{
    QList<Form *> shown;
    for (Form *form : std::initializer_list<Form *>{flow.splash(), flow.chooser(), flow.board(),
                                                    flow.winDialog()})
        if (form && form->isVisible() && form->windowHandle())
            shown.append(form);
    return shown;
}

// One run of the program, driven by random input.
class RandomPlayer
{
public:
    RandomPlayer(const ProgramFolder &folder, std::mt19937 &random)
        : m_random(random)
        , m_flow(folder.assets(), folder.player(), std::make_unique<SilentSoundCues>(),
                 std::make_unique<SeededDraws>(random()))
    {
        m_flow.start();
    }

    const ScreenFlow &flow() const { return m_flow; }

    // A few actions queued together, as a quick player makes them, then handled.
    void act()
    {
        const int burst = chance(0.2) ? 2 + int(m_random() % 3) : 1;
        for (int i = 0; i < burst; ++i)
            queueOneAction();
        QAbstractEventDispatcher::instance()->wakeUp();
        Settle();
        speedUpNewBoard();
        QTest::qWait(kPaceMs);
    }

    // What the last actions did, for a failure message.
    QString lastActions() const { return m_log.join(QStringLiteral("; ")); }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    template<class T>
    const T &pick(const QList<T> &from)
    {
        return from.at(qsizetype(m_random() % std::uint32_t(from.size())));
    }

    void note(const QString &action)
    {
        m_log.append(action);
        if (m_log.size() > 12)
            m_log.removeFirst();
    }

    void queueOneAction()
    {
        const QList<Form *> shown = ShownScreens(m_flow);
        if (shown.isEmpty())
            return;
        Form *active = Form::activeScreen();
        if (!active || !shown.contains(active))
            active = shown.first();
        const double kind = std::uniform_real_distribution<double>(0, 1)(m_random);
        if (kind < 0.50)
            queueClick(*active, randomPoint(*active));
        else if (kind < 0.60)
            queueClickAgain(*active);
        else if (kind < 0.66)
            queueActivationAndClick(*pick(shown));
        else if (kind < 0.76)
            queueDrag(*active);
        else if (kind < 0.99)
            queueKey(*active);
        else
            queueClose(*pick(shown));
    }

    QPoint randomPoint(const Form &form)
    {
        return {int(m_random() % std::uint32_t(form.width())),
                int(m_random() % std::uint32_t(form.height()))};
    }

    void queueClick(Form &form, QPoint at)
    {
        QWindow *window = form.windowHandle();
        const QPointF local(at);
        const QPointF global = window->mapToGlobal(local);
        Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
            window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
            window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        m_lastClickOn = &form;
        m_lastClick = at;
        note(QStringLiteral("click %1 at %2,%3")
                 .arg(form.metaObject()->className())
                 .arg(at.x())
                 .arg(at.y()));
    }

    // A player clicks the same place again often (an arrow twice, a double click): on a board
    // two rows high, the same up arrow twice brings its column back, and may win the game.
    void queueClickAgain(Form &form)
    {
        queueClick(form, m_lastClickOn == &form ? m_lastClick : randomPoint(form));
    }

    // A click on a screen behind the active one brings it to the front first, as a window
    // manager does.
    void queueActivationAndClick(Form &form)
    {
        Queue::handleWindowActivated<Queue::AsynchronousDelivery>(form.windowHandle(),
                                                                  Qt::MouseFocusReason);
        note(QStringLiteral("activate %1").arg(form.metaObject()->className()));
        queueClick(form, randomPoint(form));
    }

    // The board's keys, its shifts and undo most often, and keys that mean nothing there. Its
    // exit key is left to the exit button, which random clicks find often enough.
    void queueKey(Form &form)
    {
        using Key = std::pair<int, Qt::KeyboardModifiers>;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers control = Qt::ControlModifier;
        static const QList<Key> keys{
            {Qt::Key_Space, none},  {Qt::Key_Return, none}, {Qt::Key_Tab, none},
            {Qt::Key_Escape, none}, {Qt::Key_Left, none},   {Qt::Key_Right, none},
            {Qt::Key_Up, none},     {Qt::Key_Down, none},   {Qt::Key_Left, shift},
            {Qt::Key_Right, shift}, {Qt::Key_Up, shift},    {Qt::Key_Down, shift},
            {Qt::Key_Left, shift},  {Qt::Key_Up, shift},    {Qt::Key_Z, control},
            {Qt::Key_Z, control},   {Qt::Key_Z, control},   {Qt::Key_Z, control | shift},
            {Qt::Key_Y, control},   {Qt::Key_B, none},      {Qt::Key_F2, none},
            {Qt::Key_N, control},   {Qt::Key_F1, none},     {Qt::Key_Backspace, none},
            {Qt::Key_O, control},   {Qt::Key_PageUp, none}, {Qt::Key_PageDown, none},
            {Qt::Key_2, none},      {Qt::Key_5, none},
        };
        const auto &[key, modifiers] = pick(keys);
        // The key goes where the window system sends it: to the key help while it is open.
        const KeyHelpWindow *help = m_flow.board() ? m_flow.board()->keyHelp() : nullptr;
        QWindow *window = help && help->windowHandle() ? help->windowHandle() : form.windowHandle();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window, type, key, modifiers);
        note(QStringLiteral("key %1 to %2")
                 .arg(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(),
                      help ? QStringLiteral("the key help") : form.metaObject()->className()));
    }

    // A press, a few moves of the pointer and a release: short like a click, or along a line
    // and across the board, as a player drags a tile.
    void queueDrag(Form &form)
    {
        QWindow *window = form.windowHandle();
        const QPoint from = randomPoint(form);
        const int moves = 1 + int(m_random() % 4);
        const int reach = 2 + int(m_random() % 600);
        const bool across = chance(0.5);
        const int sign = chance(0.5) ? 1 : -1;
        QPoint at = from;
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            Queue::handleMouseEvent<Queue::AsynchronousDelivery>(window, QPointF(at),
                                                                 window->mapToGlobal(QPointF(at)),
                                                                 buttons, Qt::LeftButton, type);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        for (int k = 1; k <= moves; ++k) {
            const int along = sign * reach * k / moves;
            const int wobble = int(m_random() % 9) - 4;
            at = from + (across ? QPoint(along, wobble) : QPoint(wobble, along));
            send(QEvent::MouseMove, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        m_lastClickOn = &form;
        m_lastClick = from;
        note(QStringLiteral("drag %1 from %2,%3 to %4,%5")
                 .arg(form.metaObject()->className())
                 .arg(from.x())
                 .arg(from.y())
                 .arg(at.x())
                 .arg(at.y()));
    }

    void queueClose(Form &form)
    {
        Queue::handleCloseEvent<Queue::AsynchronousDelivery>(form.windowHandle());
        note(QStringLiteral("close %1").arg(form.metaObject()->className()));
    }

    void speedUpNewBoard()
    {
        BoardScreen *board = m_flow.board();
        if (!board || board == m_spedUp)
            return;
        m_spedUp = board;
        board->setSlideDuration(kFastSlide);
        board->shuffleTimer()->setInterval(kShuffleDelayMs);
        board->winTimer()->setInterval(kWinDialogDelayMs);
    }

    std::mt19937 &m_random;
    ScreenFlow m_flow;
    QPointer<BoardScreen> m_spedUp;
    QPointer<Form> m_lastClickOn;
    QPoint m_lastClick;
    QStringList m_log;
};

template<class T>
int DirectChildren(const QWidget &parent)
{
    return int(parent.findChildren<T *>(QString(), Qt::FindDirectChildrenOnly).size());
}

// The board that exists is whole: its grid a permutation of the built area, exactly the controls
// that area needs loaded, and every tile standing on the slot the grid gives it.
QString BoardFault(BoardScreen &board)
{
    const int columns = board.upArrows().count();
    const int rows = board.leftArrows().count();
    if (board.downArrows().count() != columns || board.rightArrows().count() != rows || rows < 2
        || rows > columns || columns > 7)
        return QStringLiteral("arrow strips of %1, %2, %3 and %4")
            .arg(columns)
            .arg(rows)
            .arg(board.rightArrows().count())
            .arg(board.downArrows().count());
    if (board.tiles().count() != columns * rows
        || DirectChildren<PictureBox>(*board.client()) != columns * rows + 2
        || DirectChildren<CommandButton>(*board.client()) != 2 * (columns + rows) + 4)
        return QStringLiteral("%1 tiles and %2 buttons on a board of %3 x %4")
            .arg(DirectChildren<PictureBox>(*board.client()))
            .arg(DirectChildren<CommandButton>(*board.client()))
            .arg(columns)
            .arg(rows);
    std::vector<bool> seen(std::size_t(columns * rows), false);
    const BoardLayout layout = LayOutBoard(ScreenWidth(), ScreenHeight(), columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int k = board.slotGrid().at(x, y);
            if (k < 0 || k >= columns * rows || seen[std::size_t(k)])
                return QStringLiteral("slot %1,%2 holds tile %3 again").arg(x).arg(y).arg(k);
            seen[std::size_t(k)] = true;
            const PictureBox &tile = board.tiles()(k);
            const QPoint pixels(PixelPosition(layout.slotLeft(x)),
                                PixelPosition(layout.slotTop(y)));
            if (tile.Left() != layout.slotLeft(x) || tile.Top() != layout.slotTop(y)
                || tile.Width() != layout.tile || tile.pos() != pixels)
                return QStringLiteral("tile %1 at %2,%3 twips is off slot %4,%5")
                    .arg(k)
                    .arg(tile.Left())
                    .arg(tile.Top())
                    .arg(x)
                    .arg(y);
        }
    }
    return {};
}

// The chooser shows one page of its list whole: frame s the picture at the page offset + s, and no
// empty frame before one that shows a picture, while the background prepares the pages beside.
QString ChooserFault(ChooserScreen &chooser, const ProgramFolder &folder)
{
    bool emptySeen = false;
    for (int s = 0; s < 9; ++s) {
        const QImage &pixels = chooser.thumbnails()(s).Picture().pixels();
        if (pixels.isNull()) {
            emptySeen = true;
            continue;
        }
        if (emptySeen)
            return QStringLiteral("a hole before frame %1 of page %2")
                .arg(s)
                .arg(chooser.pageOffset());
        const QString name = chooser.pictureFiles().List(chooser.pageOffset() + s);
        const QColor shown = pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
        const auto own
            = std::find_if(folder.pictures().begin(), folder.pictures().end(),
                           [&](const ProgramFolder::Picture &p) { return p.name == name; });
        if (own == folder.pictures().end()
            || std::max({std::abs(own->colour.red() - shown.red()),
                         std::abs(own->colour.green() - shown.green()),
                         std::abs(own->colour.blue() - shown.blue())})
                > 40)
            return QStringLiteral("frame %1 of page %2 does not show %3")
                .arg(s)
                .arg(chooser.pageOffset())
                .arg(name);
    }
    return {};
}

QString Fault(const ScreenFlow &flow, const ProgramFolder &folder)
{
    if (ChooserScreen *chooser = flow.chooser(); chooser && chooser->isVisible()) {
        if (const QString fault = ChooserFault(*chooser, folder); !fault.isEmpty())
            return fault;
    }
    if (!flow.settings().holdsInvariant())
        return QStringLiteral("settings out of their bounds");
    BoardScreen *board = flow.board();
    if (!board)
        return {};
    if (!board->isIdle())
        return QStringLiteral("a slide still running between actions");
    return BoardFault(*board);
}

// Widgets alive, leaving out the desktop widget that Qt makes on first need.
int LiveWidgets()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return int(std::count_if(widgets.begin(), widgets.end(), [](const QWidget *widget) {
        return widget->windowType() != Qt::Desktop;
    }));
}

// What is left of the program after a run: objects, widgets and memory.
struct Remains
{
    int objects;
    QString objectClasses;
    int widgets;
    qint64 resident;
};

Remains RemainsNow()
{
    return {ObjectCensus::count(), ObjectCensus::describe(), LiveWidgets(), ResidentBytes()};
}

// One short run through every screen, with a key on most, before anything is counted: what Qt
// makes for itself on first need (picture plugins, the input method, the accessibility cache)
// then exists before the first count, however soon a random run ends.
void WarmUp(const ProgramFolder &folder)
{
    ScreenFlow flow(folder.assets(), folder.player(), std::make_unique<SilentSoundCues>(),
                    NoMoveDraws());
    flow.start();
    ClickAt(*flow.splash(), kSplashPicture);
    ChooserScreen &chooser = *flow.chooser();
    QTest::keyClick(&chooser, Qt::Key_Tab);
    ClickCentre(chooser.thumbnails()(0));
    BoardScreen &board = *flow.board();
    board.setSlideDuration(kFastSlide);
    QTest::keyClick(&board, Qt::Key_Tab);
    ClickCentre(board.upArrows()(0));
    ClickCentre(board.upArrows()(0));
    QTRY_VERIFY(flow.winDialog());
    QTest::keyClick(flow.winDialog(), Qt::Key_Tab);
    ClickAt(*flow.winDialog(), kNewGame);
    chooser.close();
    // As after each action of a run: the screens unloaded go when the event loop next runs.
    QTest::qWait(kPaceMs);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ObjectCensus::start();
        WatchMessages();
        setEndProgramHandler([this] { m_ended = true; });
        // Idle decoder threads would otherwise come and go between two counts.
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
    }

    void randomInputKeepsEveryInvariant()
    {
        const std::uint32_t seed = SeedFromEnvironment();
        const int actions = ActionsFromEnvironment();
        std::printf("soak: %d actions, seed %u (replay with QUILTERAMA_SOAK_SEED=%u)\n", actions,
                    seed, seed);
        std::fflush(stdout);
        std::mt19937 random(seed);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        AddGoodPictures(folder);
        AddOddNames(folder);
        AddCutOff(folder);
        // Three pages, so that paging either way meets pages made ready in the background; more
        // than the palette tells apart, but each frame is checked against its own file.
        for (int k = 0; k < 15; ++k) {
            const QColor colour = QColor::fromHsv(k * 24, 200, 200);
            folder.addPicture(QStringLiteral("foto %1.jpg").arg(k),
                              Encoded(FlatPicture(QSize(320, 240), colour), "JPEG"), colour,
                              QSize(320, 240));
        }

        WarmUp(folder);
        if (QTest::currentTestFailed())
            return;
        Settle();
        const Remains warm = RemainsNow();

        QList<Remains> remains;
        int done = 0;
        for (int game = 0; done < actions; ++game) {
            // Each run may take its share of the actions left, so there are at least kGames of
            // them; most end sooner, at the exit button or a closed chooser.
            const int cap = std::max(1, (actions - done) / std::max(1, kGames - game));
            m_ended = false;
            {
                RandomPlayer player(folder, random);
                for (int n = 0; n < cap && !m_ended; ++n, ++done) {
                    player.act();
                    const QString fault = Fault(player.flow(), folder);
                    QVERIFY2(fault.isEmpty(),
                             qPrintable(QStringLiteral("seed %1, action %2: %3 after %4")
                                            .arg(seed)
                                            .arg(done)
                                            .arg(fault, player.lastActions())));
                }
            }
            Settle();
            remains.append(RemainsNow());
        }
        std::printf("soak: %d runs of the program\n", int(remains.size()));
        QVERIFY(remains.size() >= 3);
        for (qsizetype game = 0; game < remains.size(); ++game) {
            const Remains &left = remains.at(game);
            QVERIFY2(left.objects == warm.objects && left.widgets == warm.widgets,
                     qPrintable(QStringLiteral("run %1 left %2 objects and %3 widgets, the warm-up "
                                               "%4 and %5 (seed %6)\nrun: %7\nwarm-up: %8")
                                    .arg(game + 1)
                                    .arg(left.objects)
                                    .arg(left.widgets)
                                    .arg(warm.objects)
                                    .arg(warm.widgets)
                                    .arg(seed)
                                    .arg(left.objectClasses, warm.objectClasses)));
        }
        checkResidentMemory(remains);
        const QStringList alarming = TakeAlarmingMessages();
        QVERIFY2(alarming.isEmpty(), qPrintable(alarming.join(u'\n')));
    }

private:
    // The address sanitizer keeps freed memory in quarantine, so there the resident size only
    // grows; its leak check at exit stands in for this one.
    static void checkResidentMemory(const QList<Remains> &remains)
    {
#if defined(__SANITIZE_ADDRESS__)
        Q_UNUSED(remains);
#else
        const qint64 growth = remains.last().resident - remains.at(2).resident;
        QVERIFY2(
            growth < 30 << 20,
            qPrintable(
                QStringLiteral("%1 MB more from the third run to the last").arg(growth >> 20)));
#endif
    }

    bool m_ended = false;
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
