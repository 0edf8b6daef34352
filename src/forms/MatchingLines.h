#pragma once

#include "text/ShownMatchLine.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QTimer;
class QToolButton;
class TForm1;
class TMatchList;

// The matching-lines pane of the main window: below the grid, it shows the
// lines of the highlighted file that hold a match, as the viewer shows and
// marks them, with context lines. Shown and hidden by the View menu's
// "Matching lines" (and a toolbar button); hidden at start. The lines are
// made on a thread of their own and arrive in batches, so a big file never
// holds up the window; a newer row stops the work for the older one.
class TMatchingLines : public QObject
{
    Q_OBJECT

public:
    explicit TMatchingLines(TForm1 *form);
    ~TMatchingLines() override;

    QMenu *ViewMenu1;
    QAction *MatchingLines1;
    QMenu *ContextLines1;
    QActionGroup *ContextGroup;
    QFrame *Toolbar972;
    QToolButton *ToolbarButton980;
    TMatchList *MatchList1;

    static constexpr int kDefaultContext = 2;
    int Context() const { return m_context; }
    void SetContext(int lines);

    // The path whose lines the pane shows (Windows form; empty: none).
    const std::string &ShownPath() const { return m_path; }
    // True once every row of the shown file is in the list.
    bool Complete() const { return m_complete; }
    // Shows the lines of the highlighted row now (normally queued after a move).
    void Refresh(bool force = false);
    // Enter or a double click on a row: the viewer opens at its occurrence.
    void OpenRow(int row);

private:
    // One file's rows in the making. The thread leaves them under the lock;
    // the window takes them on its own timer, so nothing of Qt is called
    // from the thread.
    struct Job {
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        std::mutex mutex;
        std::vector<Text::ShownMatchLine> rows;   // made, not yet taken
        bool finished = false;
        std::thread thread;
    };

    void ShowPane(bool on);
    void QueueRefresh();
    void StopJobs();
    void ReapJobs();
    // Takes the current job's new rows into the list.
    void TakeRows();
    std::string HighlightedPath() const;

    TForm1 *m_form;
    QTimer *m_queued;
    QTimer *m_take;
    Job *m_current = nullptr;
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::string m_path;
    std::string m_key;   // what the shown rows were made from
    bool m_complete = false;
    int m_context = kDefaultContext;
};
