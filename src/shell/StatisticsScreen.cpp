// The statistics screen.
#include "shell/StatisticsScreen.h"

#include "core/GameSettings.h"
#include "core/SolveStatistics.h"
#include "media/LanguageChoice.h"
#include "shell/SolveBook.h"
#include "shell/StatisticsChart.h"
#include "shell/StatisticsFigures.h"
#include "toolkit/Colours.h"
#include "toolkit/Label.h"
#include "toolkit/Twips.h"

#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QShortcut>
#include <QtConcurrent>

namespace quilterama {
namespace {

// Shows one board's solves as figures, a chart and a list, and offers a replay or an export of
// them. The constructor lays out empty controls and connects the keys and the two future watchers.
// onLoad fills in the fixed texts and starts the reading on a worker thread; when it ends,
// historyRead brings the records into line and fills the rest on the GUI thread. An export runs
// the same way through its own watcher and ends in exportDone. The status line is shared by
// reading, replay and export, so the latest message replaces the one before.
constexpr int kWidth = 10800;
constexpr int kHeight = 8400;
constexpr int kMargin = 240;
constexpr int kFiguresTop = 720;
constexpr int kFigureHeight = 330;
constexpr int kNameWidth = 2700;
constexpr int kValueWidth = 2700;
// 240 + 2700 + 2700 + 180 = 5820, which leaves the list 10800 - 240 - 5820 = 4740 wide.
constexpr int kListLeft = kMargin + kNameWidth + kValueWidth + 180;
// Must match the number of figures StatisticsFigures returns: showFigures indexes its list,
// m_names and m_values up to this.
constexpr int kFigureCount = 11;
// 720 + 11 * 330 + 120 = 4470, so another figure row pushes the chart and the lines under it down
// by 330.
constexpr int kChartTop = kFiguresTop + kFigureCount * kFigureHeight + 120;
constexpr int kChartHeight = 2700;
// 4470 + 2700 + 60 = 7230; the keys' line, 360 lower, ends at 7920 of the form's 8400.
constexpr int kStatusTop = kChartTop + kChartHeight + 60;

} // namespace

StatisticsScreen::StatisticsScreen(const AssetPaths &assets, const PlayerFiles &player,
                                   SolveBook &book, const RecordBoard &board)
    : Form(Frame::FixedSingle, kWidth, kHeight, colour::White)
    , m_assets(assets)
    , m_player(player)
    , m_book(book)
    , m_board(board)
    , m_title(new Label(client(), Qt::AlignHCenter))
    , m_chart(new StatisticsChart(client()))
    , m_solveList(new QListWidget(client()))
    , m_status(new Label(client()))
    , m_keys(new Label(client()))
{
    setObjectName(QStringLiteral("StatisticsScreen"));
    m_title->Move(kMargin, 180, kWidth - 2 * kMargin, 450);
    m_title->setFontSize(16);
    m_title->setForeColor(0x000000C0);
    designFigures();
    // The chart and the list are plain Qt widgets without the labels' Move, so their design units
    // are turned into pixels first.
    m_chart->setGeometry(PixelRect(kMargin, kChartTop, kWidth - 2 * kMargin, kChartHeight));
    m_solveList->setGeometry(PixelRect(kListLeft, kFiguresTop, kWidth - kMargin - kListLeft,
                                       kFigureCount * kFigureHeight));
    m_status->Move(kMargin, kStatusTop, kWidth - 2 * kMargin, 330);
    m_keys->Move(kMargin, kStatusTop + 360, kWidth - 2 * kMargin, 330);
    for (Label *line : {m_status, m_keys})
        line->setFontSize(10);
    designKeys();
    // Connected before a future is set on either watcher, so that a worker that ends at once is
    // not missed.
    connect(&m_reading, &QFutureWatcherBase::finished, this, &StatisticsScreen::historyRead);
    connect(&m_export, &QFutureWatcherBase::finished, this, &StatisticsScreen::exportDone);
}

void StatisticsScreen::designFigures()
{
    for (int i = 0; i < kFigureCount; ++i) {
        const int top = kFiguresTop + i * kFigureHeight;
        auto *name = new Label(client());
        auto *value = new Label(client());
        name->Move(kMargin, top, kNameWidth, kFigureHeight);
        value->Move(kMargin + kNameWidth, top, kValueWidth, kFigureHeight);
        for (Label *label : {name, value})
            label->setFontSize(10);
        // Both lists grow together, so index i is the same row in each.
        m_names.push_back(name);
        m_values.push_back(value);
    }
}

void StatisticsScreen::designKeys()
{
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &StatisticsScreen::backRequested);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this), &QShortcut::activated, this,
            &StatisticsScreen::openExport);
    // Return is the main key and Enter the keypad's; Qt tells them apart, so each needs its
    // shortcut.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, m_solveList);
        // The keys replay only while the list itself has the focus, not from elsewhere on the
        // screen.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &StatisticsScreen::replayCurrent);
    }
    connect(m_solveList, &QListWidget::itemActivated, this, &StatisticsScreen::replayCurrent);
}

// The history is read on a worker thread: tens of milliseconds for a long one, more on a slow
// disk, that the screen must not stand still for.
void StatisticsScreen::onLoad()
{
    Centre();
    m_texts = ReadLanguageFile(ChosenLanguageFile(m_assets, m_player));
    // Levels count from 0 in the code and from 1 in the title. A number of shuffle moves that
    // matches no level is titled as level 1.
    const int level = LevelOfShuffleMoves(m_board.shuffleMoves).value_or(0) + 1;
    m_title->setCaption(m_texts.withValues(
        LanguageLine::StatisticsTitle,
        {QString::number(m_board.columns), QString::number(m_board.rows), QString::number(level)}));
    m_title->setAccessibleName(m_title->Caption());
    m_keys->setCaption(m_texts[LanguageLine::StatisticsKeys]);
    m_keys->setAccessibleName(m_keys->Caption());
    m_status->setCaption(m_texts[LanguageLine::ReadingHistory]);
    m_status->setAccessibleName(m_status->Caption());
    m_solveList->setAccessibleDescription(m_texts[LanguageLine::ReplayDescription]);
    // The worker gets its own copy of the history file object, so it touches neither the screen
    // nor the book.
    m_reading.setFuture(QtConcurrent::run([history = m_book.history()] { return history.read(); }));
}

void StatisticsScreen::historyRead()
{
    // Taken, not copied: ten thousand solves' move logs are half a million moves.
    const SolveHistoryFile::Reading reading = m_reading.future().takeResult();
    // The records are raised here on the GUI thread, which is why the worker only reads.
    m_book.agree(reading);
    const std::vector<Solve> solves = SolvesOf(reading.history.entries);
    showFigures(solves);
    // Has to come before the status is chosen, which looks at m_listed.
    listSolves(reading.history.entries);
    const int passedOver = reading.history.broken + reading.history.foreign;
    QString status;
    // A file that could not be read also leaves the list empty, so the problem is tested first;
    // otherwise it would be reported as no solves.
    if (!reading.problem.isEmpty())
        status = m_texts[LanguageLine::HistoryUnreadable];
    else if (m_listed.empty())
        status = m_texts[LanguageLine::NoSolves];
    // Added after either message or standing alone. With solves listed and no lines passed over,
    // the status ends empty, which clears the reading notice.
    if (passedOver > 0)
        status += (status.isEmpty() ? QString() : QStringLiteral(" "))
            + m_texts.withNumber(LanguageLine::HistoryLeftOut, passedOver);
    m_status->setCaption(status);
    m_status->setAccessibleName(status);
    m_shown = true;
}

void StatisticsScreen::showFigures(const std::vector<Solve> &solves)
{
    const QList<FigureText> figures = StatisticsFigures(m_texts, StatisticsOf(solves, m_board));
    for (int i = 0; i < kFigureCount; ++i) {
        m_names[i]->setCaption(figures[i].name);
        m_values[i]->setCaption(figures[i].value);
        // Name and value get the same full text, so a screen reader on either label says both.
        m_names[i]->setAccessibleName(figures[i].accessibleName);
        m_values[i]->setAccessibleName(figures[i].accessibleName);
    }
    // The times of the board's whole history go in; ChartOf cuts them to the last 100 after using
    // the earlier ones for the averages.
    const std::vector<std::chrono::milliseconds> times = CountedTimes(solves, m_board);
    m_chart->setSeries(ChartOf(times, StatisticsChart::kShownSolves));
    m_chart->setAccessibleName(
        m_texts.withNumber(LanguageLine::ChartName, int(m_chart->series().times.size())));
}

void StatisticsScreen::listSolves(const std::vector<HistoryEntry> &entries)
{
    m_listed.clear();
    m_solveList->clear();
    // Lines are appended as games are solved, so walking backwards lists the newest first. The
    // limit counts solves of this board, not entries passed on the way.
    for (auto entry = entries.rbegin();
         entry != entries.rend() && int(m_listed.size()) < kListedSolves; ++entry) {
        if (entry->solve.board != m_board)
            continue;
        // Kept in step with the list widget: row i shows m_listed[i], which replayCurrent relies
        // on.
        m_listed.push_back(*entry);
        m_solveList->addItem(SolveListing(m_texts, *entry));
    }
    if (!m_listed.empty())
        m_solveList->setCurrentRow(0);
}

void StatisticsScreen::replayCurrent()
{
    // The row is -1 when nothing is selected, as in an empty list.
    const int row = m_solveList->currentRow();
    if (row < 0 || row >= int(m_listed.size()))
        return;
    m_status->setCaption(m_texts[LanguageLine::ReplayLooking]);
    m_status->setAccessibleName(m_status->Caption());
    emit replayRequested(m_listed[std::size_t(row)]);
}

// The platform's own dialog where there is one, opened without a loop of its own: the screen
// goes on drawing, and the choice comes back as a signal.
void StatisticsScreen::openExport()
{
    // One export at a time: there is one watcher and one remembered path, so the key does nothing
    // while the dialog is open or an export runs.
    if (m_exportDialog || m_export.isRunning())
        return;
    m_exportDialog = new QFileDialog(this, m_texts[LanguageLine::ExportTitle],
                                     QDir::home().filePath(QStringLiteral("quilterama.csv")),
                                     QStringLiteral("CSV (*.csv)"));
    m_exportDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_exportDialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "solves" becomes "solves.csv".
    m_exportDialog->setDefaultSuffix(QStringLiteral("csv"));
    // A cancelled dialog does not send this signal, so nothing is exported and the status stays as
    // it was.
    connect(m_exportDialog, &QFileDialog::fileSelected, this, &StatisticsScreen::exportChosen);
    m_exportDialog->open();
}

// An export reads the whole history: on a worker thread, as the reading does.
void StatisticsScreen::exportChosen(const QString &path)
{
    // Kept for exportDone, as the export's result does not carry the path; the worker has a copy
    // of its own.
    m_exportPath = path;
    m_export.setFuture(
        QtConcurrent::run([history = m_book.history(), path] { return history.exportTo(path); }));
}

void StatisticsScreen::exportDone()
{
    const SolveHistoryFile::Export result = m_export.result();
    // A failed export names the reason in place of the path and the count.
    const QString line = result.written
        ? m_texts.withValues(
            LanguageLine::ExportDone,
            {QDir::toNativeSeparators(m_exportPath), QString::number(result.solves)})
        : m_texts.withValues(LanguageLine::ExportFailed, {result.problem});
    m_status->setCaption(line);
    m_status->setAccessibleName(line);
}

} // namespace quilterama
