// The statistics screen of one grid and level: its figures, a chart of the last times with their
// averages, the last solves to replay, and the history's export.
#pragma once

#include "core/Records.h"
#include "core/SolveHistory.h"
#include "media/LanguageFile.h"
#include "shell/SolveHistoryFile.h"
#include "toolkit/Form.h"

#include <QFileDialog>
#include <QFutureWatcher>
#include <QPointer>

#include <vector>

class QListWidget;

namespace quilterama {

class AssetPaths;
class Label;
class PlayerFiles;
class SolveBook;
class StatisticsChart;

class StatisticsScreen : public Form
{
    Q_OBJECT

public:
    // The solves listed to replay, the last first.
    static constexpr int kListedSolves = 100;

    StatisticsScreen(const AssetPaths &assets, const PlayerFiles &player, SolveBook &book,
                     const RecordBoard &board);

    // The history has been read and its figures shown.
    bool historyShown() const { return m_shown; }
    const std::vector<Label *> &figureValues() const { return m_values; }
    const StatisticsChart &chart() const { return *m_chart; }
    QListWidget &solveList() const { return *m_solveList; }
    // The line under the chart: the reading, the export, what was passed over.
    const Label &statusLine() const { return *m_status; }
    // The export's file dialog while it is open, or null.
    QFileDialog *exportDialog() const { return m_exportDialog; }
    // The export under way has been written or has failed.
    bool exporting() const { return m_export.isRunning(); }

signals:
    // Escape: back to the screen the player came from.
    void backRequested();
    // Enter or a double click on a listed solve.
    void replayRequested(const HistoryEntry &solve);

protected:
    void onLoad() override;

private:
    void designFigures();
    void designKeys();
    void historyRead();
    void showFigures(const std::vector<Solve> &solves);
    void listSolves(const std::vector<HistoryEntry> &entries);
    void openExport();
    void exportChosen(const QString &path);
    void exportDone();
    void replayCurrent();

    const AssetPaths &m_assets;
    const PlayerFiles &m_player;
    SolveBook &m_book;
    const RecordBoard m_board;
    LanguageTexts m_texts;
    Label *const m_title;
    std::vector<Label *> m_names;
    std::vector<Label *> m_values;
    StatisticsChart *const m_chart;
    QListWidget *const m_solveList;
    Label *const m_status;
    Label *const m_keys;
    QFutureWatcher<SolveHistoryFile::Reading> m_reading;
    QFutureWatcher<SolveHistoryFile::Export> m_export;
    QPointer<QFileDialog> m_exportDialog;
    QString m_exportPath;
    // The listed solves, in the list's order.
    std::vector<HistoryEntry> m_listed;
    bool m_shown = false;
};

} // namespace quilterama
