/*
 * Keeps a pane below the grid filled with the matching lines of the highlighted file. Changes of
 * row, grid content, search text or options queue a Refresh, which compares a key of its inputs
 * and, if it differs, stops the older work and starts a Job on a thread. The thread puts rows into
 * the Job under its mutex; a timer on the window's side moves them into the list through TakeRows.
 * Stopped jobs stay in m_jobs until ReapJobs joins them, so a Job outlives its thread. Members
 * outside Job are used by the window's thread alone.
 */
#include "forms/MatchingLines.h"

#include "controls/AdvStringGrid.h"
#include "controls/AdvStringGridModel.h"
#include "controls/MatchList.h"
#include "controls/MatchListModel.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "search/DocumentReader.h"
#include "search/MatchListLines.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

TMatchingLines::TMatchingLines(TForm1 *form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("MatchingLines"));

    // The View menu, before Help.
    ViewMenu1 = new QMenu(QCoreApplication::translate("TForm1", "&View"), form->MainMenu1);
    ViewMenu1->setObjectName(QStringLiteral("ViewMenu1"));
    ViewMenu1->menuAction()->setObjectName(QStringLiteral("ViewMenu1"));
    ViewMenu1->menuAction()->setStatusTip(QCoreApplication::translate("TForm1", "View"));
    ViewMenu1->setStyle(form->Help1->style());
    // The menu is inserted before Help's own action, which must therefore already be in the menu
    // bar.
    form->MainMenu1->insertMenu(form->Help1->menuAction(), ViewMenu1);

    MatchingLines1 = new QAction(QCoreApplication::translate("TForm1", "&Matching lines"), form);
    MatchingLines1->setObjectName(QStringLiteral("MatchingLines1"));
    MatchingLines1->setStatusTip(QCoreApplication::translate("TForm1", "Show the matching lines of the highlighted file"));
    MatchingLines1->setCheckable(true);
    MatchingLines1->setChecked(false);
    ViewMenu1->addAction(MatchingLines1);

    ContextLines1 = ViewMenu1->addMenu(QCoreApplication::translate("TForm1", "&Context lines"));
    ContextLines1->setObjectName(QStringLiteral("ContextLines1"));
    ContextLines1->menuAction()->setObjectName(QStringLiteral("ContextLines1"));
    ContextLines1->menuAction()->setStatusTip(QCoreApplication::translate("TForm1", "Lines shown above and below each matching line"));
    ContextGroup = new QActionGroup(this);
    ContextGroup->setExclusive(true);
    for (int lines = 0; lines <= MatchListLines::kMaxContext; ++lines) {
        QAction *action = ContextLines1->addAction(QStringLiteral("&%1").arg(lines));
        action->setObjectName(QStringLiteral("ContextLines%1").arg(lines));
        action->setStatusTip(QCoreApplication::translate("TForm1", "Lines shown above and below each matching line"));
        action->setCheckable(true);
        action->setData(lines);
        // The tick is set before the group is connected, and the group's triggered signal answers
        // only to the user. SetContext can thus tick an action itself without being called again.
        action->setChecked(lines == m_context);
        ContextGroup->addAction(action);
    }
    connect(ContextGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { SetContext(action->data().toInt()); });

    // Menu highlights are hints, as in the other menus.
    for (QMenu *menu : {ViewMenu1, ContextLines1}) {
        connect(menu, &QMenu::hovered, form, [form](QAction *action) {
            form->SetApplicationHint(Platform::FromQString(action->statusTip()));
        });
    }
    connect(ViewMenu1, &QMenu::aboutToHide, form, [form] { form->SetApplicationHint(std::string()); });

    // Its toolbar button, on a toolbar of its own beside the first.
    Toolbar972 = new QFrame(form->Dock971);
    Toolbar972->setObjectName(QStringLiteral("Toolbar972"));
    Toolbar972->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // right() is the last pixel inside the first toolbar, so adding 3 leaves a gap of 2: a toolbar
    // from 0 to 99 puts this one at 102.
    Toolbar972->setGeometry(form->Toolbar971->geometry().right() + 3, 0, 31, 26);
    ToolbarButton980 = new QToolButton(Toolbar972);
    ToolbarButton980->setObjectName(QStringLiteral("ToolbarButton980"));
    ToolbarButton980->setAutoRaise(true);
    ToolbarButton980->setFocusPolicy(Qt::NoFocus);
    ToolbarButton980->setIcon(QIcon(QStringLiteral(":/icons/matching_lines.svg")));
    ToolbarButton980->setIconSize(QSize(16, 16));
    ToolbarButton980->setToolTip(QCoreApplication::translate("TForm1", "Matching lines"));
    ToolbarButton980->setStatusTip(QCoreApplication::translate("TForm1", "Show the matching lines of the highlighted file"));
    ToolbarButton980->setGeometry(4, 2, 23, 22);
    // Pressed while the pane shows; it and the menu command are one switch.
    ToolbarButton980->setCheckable(true);
    // The two connections do not chase each other: setChecked with the state already held emits
    // nothing.
    connect(ToolbarButton980, &QToolButton::toggled, MatchingLines1, &QAction::setChecked);
    connect(MatchingLines1, &QAction::toggled, ToolbarButton980, &QToolButton::setChecked);
    Toolbar972->show();

    // The pane, below the grid.
    MatchList1 = new TMatchList(form->AdvStringGrid1->parentWidget());
    MatchList1->setObjectName(QStringLiteral("MatchList1"));
    MatchList1->setAccessibleName(QCoreApplication::translate("TForm1", "Matching lines"));
    MatchList1->setStatusTip(QCoreApplication::translate("TForm1", "Matching lines"));
    MatchList1->setMinimumHeight(60);
    MatchList1->setFixedHeight(150);
    MatchList1->hide();
    // The pane goes into the row after the grid. Under a layout that is no box layout it is not
    // placed by any layout.
    if (auto *layout = qobject_cast<QBoxLayout *>(form->AdvStringGrid1->parentWidget()->layout())) {
        layout->insertWidget(layout->indexOf(form->AdvStringGrid1) + 1, MatchList1);
    }
    MatchList1->OnOpenRow = [this](int row) { Platform::RunHandler([&] { OpenRow(row); }); };

    m_queued = new QTimer(this);
    m_queued->setSingleShot(true);
    // With an interval of 0 the timer fires once control is back in the event loop. A burst of
    // signals, such as many inserted rows, restarts it and ends in one Refresh.
    m_queued->setInterval(0);
    connect(m_queued, &QTimer::timeout, this, [this] { Refresh(); });
    // Often enough that the first lines show at once, seldom enough to cost
    // nothing while the rows come.
    m_take = new QTimer(this);
    m_take->setInterval(5);
    connect(m_take, &QTimer::timeout, this, [this] { TakeRows(); });

    connect(MatchingLines1, &QAction::toggled, this, [this](bool on) { ShowPane(on); });
    // The connections go to the model and selection model the grid has now. Setting another model
    // on the grid would give it a new selection model, and the pane would no longer follow the
    // highlight.
    TAdvStringGrid *grid = form->AdvStringGrid1;
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { QueueRefresh(); });
    connect(grid->model(), &QAbstractItemModel::modelReset, this, [this] { QueueRefresh(); });
    connect(grid->model(), &QAbstractItemModel::rowsInserted, this, [this] { QueueRefresh(); });
    connect(grid->model(), &QAbstractItemModel::rowsRemoved, this, [this] { QueueRefresh(); });
    connect(grid->model(), &QAbstractItemModel::layoutChanged, this, [this] { QueueRefresh(); });
    connect(grid->model(), &QAbstractItemModel::dataChanged, this, [this] { QueueRefresh(); });
    // The lines are those of the text and options as they stand, as the
    // viewer would show them now.
    connect(form->Edit3, &QLineEdit::textChanged, this, [this] { QueueRefresh(); });
    for (QAction *option : {form->MatchCase1, form->WholeWord1, form->RegularExpression1, form->AnyEncoding1,
                            form->InsideDocuments1}) {
        connect(option, &QAction::toggled, this, [this] { QueueRefresh(); });
    }
}

// The stop flags are all set before the first join, so the threads wind down side by side instead
// of one after another. A std::thread destroyed unjoined would end the program.
TMatchingLines::~TMatchingLines()
{
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->stop.store(true);
    }
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->thread.join();
    }
}

// Takes a number from outside the menu too and clamps it, so -1 becomes 0. With the pane hidden
// the value is only kept, and the next showing uses it.
void TMatchingLines::SetContext(int lines)
{
    lines = std::clamp(lines, 0, MatchListLines::kMaxContext);
    m_context = lines;
    for (QAction *action : ContextGroup->actions()) {
        if (action->data().toInt() == lines && !action->isChecked()) {
            // The group is exclusive, so ticking this action unticks the one before.
            action->setChecked(true);
        }
    }
    QueueRefresh();
}

void TMatchingLines::ShowPane(bool on)
{
    MatchList1->setVisible(on);
    if (on) {
        // The action is already checked when toggled arrives, so Refresh passes its own test of
        // the tick.
        Refresh(true);
    } else {
        // Hidden, the pane does no work.
        StopJobs();
        // An empty key equals none that Refresh builds, since those contain separators.
        m_key.clear();
        m_path.clear();
        MatchList1->ListModel()->Clear();
    }
}

void TMatchingLines::QueueRefresh()
{
    if (MatchingLines1->isChecked()) {
        m_queued->start();
    }
}

std::string TMatchingLines::HighlightedPath() const
{
    TAdvStringGrid *grid = m_form->AdvStringGrid1;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    // The view's row may differ from the grid's, so it is mapped before the cells are read. Fixed
    // rows and rows past the end count as no file.
    const int row = grid->GridModel()->GridRowOfView(current.row());
    if (row < grid->FixedRows() || row >= grid->RowCount()) {
        return {};
    }
    const std::string path = grid->Cells(1, row);
    // Only a found file's path (a drive-rooted Windows-form path).
    return path.size() >= 3 && path[1] == ':' ? path : std::string();
}

// Brings the pane in line with the inputs of this moment. An unchanged key leaves the list and a
// running job alone, so a signal that altered nothing relevant costs no new reading; force skips
// that comparison. An empty path or search text leaves an empty list that counts as complete.
void TMatchingLines::Refresh(bool force)
{
    m_queued->stop();
    if (!MatchingLines1->isChecked()) {
        return;
    }
    const std::string path = HighlightedPath();
    const std::string findText = Platform::FromQString(m_form->Edit3->text());
    const Text::MatchOptions options = m_form->CurrentMatchOptions();
    const bool documents = m_form->InsideDocuments1->isChecked();
    std::string key = path;
    // The zero byte keeps the parts apart: path "C:\ab" with text "c" would otherwise give the
    // same key as "C:\a" with "bc".
    key += '\0';
    key += findText;
    key += '\0';
    key += char('0' + m_context);
    // The five options become one character, a bit for each: MatchCase and RegularExpression give
    // 1 + 4 = 5, all five give 31. A new option that affects the lines needs a bit here, or
    // changing it would not refresh the pane.
    key += char('0' + int(options.MatchCase) + 2 * int(options.WholeWord) + 4 * int(options.RegularExpression)
                + 8 * int(options.AnyEncoding) + 16 * int(documents));
    if (!force && key == m_key) {
        return;
    }
    // This clears m_current before the list is emptied, so rows still waiting in the old job
    // cannot land among the new file's.
    StopJobs();
    m_key = key;
    m_path = path;
    m_complete = false;
    MatchList1->ListModel()->Clear();
    if (path.empty() || findText.empty()) {
        m_complete = true;
        return;
    }
    const std::string native = Platform::ToNative(path);
    auto matcher = std::make_shared<const Text::Matcher>(findText, options);
    auto job = std::make_unique<Job>();
    // The thread works with this plain pointer. Moving the unique_ptr into m_jobs later does not
    // move the Job itself, so the pointer stays good.
    Job *const raw = job.get();
    const int context = m_context;
    try {
        // Everything the thread needs from the window is captured by value, so later edits of the
        // text or options do not reach a running job.
        raw->thread = std::thread([raw, native, matcher, documents, context] {
            // Relaxed order is enough here, because the flag only asks for an end and hands over
            // no data.
            const std::function<bool()> keepGoing = [raw] { return !raw->stop.load(std::memory_order_relaxed); };
            std::unique_ptr<DocumentReader> reader;
            try {
                if (documents) {
                    reader = std::make_unique<DocumentReader>();
                }
                MatchListLines::BuildForFile(native, *matcher, reader.get(), context, keepGoing,
                                             [raw](MatchListLines::Rows &&rows) {
                                                 const std::lock_guard<std::mutex> lock(raw->mutex);
                                                 raw->rows.insert(raw->rows.end(),
                                                                  std::make_move_iterator(rows.begin()),
                                                                  std::make_move_iterator(rows.end()));
                                             });
            } catch (const std::exception &) {
                // Out of memory or a helper that could not start: the pane
                // shows what it has.
            }
            // Outside the inner try, so the reader is stopped after an exception as well.
            if (reader) {
                reader->Stop();
            }
            {
                // Set under the same lock as the rows: whoever sees finished also finds the last
                // rows there.
                const std::lock_guard<std::mutex> lock(raw->mutex);
                raw->finished = true;
            }
            // The thread's last step. A join after seeing done waits only for the thread to
            // return.
            raw->done.store(true);
        });
    } catch (const std::system_error &) {
        m_complete = true;
        return;   // no thread to be had: the pane stays empty
    }
    m_current = raw;
    m_take->start();
    m_jobs.push_back(std::move(job));
}

void TMatchingLines::TakeRows()
{
    if (!m_current) {
        m_take->stop();
        return;
    }
    std::vector<Text::ShownMatchLine> rows;
    bool finished = false;
    {
        // Only the swap is done under the lock, so the thread is not held up while the list takes
        // the rows.
        const std::lock_guard<std::mutex> lock(m_current->mutex);
        rows.swap(m_current->rows);
        finished = m_current->finished;
    }
    MatchList1->ListModel()->Append(std::move(rows));
    if (finished) {
        m_complete = true;
        // Cleared before ReapJobs, which may delete this very job. If the thread has set finished
        // but not yet done, the job stays for a later call.
        m_current = nullptr;
        m_take->stop();
        ReapJobs();
    }
}

// Asks the jobs to end without waiting for them, unless ReapJobs finds more than four. Rows not
// yet taken are dropped with their job.
void TMatchingLines::StopJobs()
{
    m_current = nullptr;
    m_take->stop();
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->stop.store(true);
    }
    ReapJobs();
}

void TMatchingLines::ReapJobs()
{
    // A stopped job ends at its next question; until then the window goes
    // on, and it is joined here once it has ended (or when too many wait).
    const bool all = m_jobs.size() > 4;
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (all || (*it)->done.load()) {
            (*it)->thread.join();
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
}

void TMatchingLines::OpenRow(int row)
{
    TMatchListModel *model = MatchList1->ListModel();
    if (row < 0 || row >= model->Count() || m_path.empty()) {
        return;
    }
    // A row with a negative Occurrence has no match to open at, so it does nothing.
    const int occurrence = model->Row(row).Occurrence;
    if (occurrence < 0) {
        return;
    }
    // The viewer shows the selected file: the pane's file is the one it
    // opens, as a click on its row would select it.
    m_form->SelectedPath = m_path;
    // The name is what follows the last backslash: "C:\docs\a.txt" gives "a.txt".
    const std::size_t slash = m_path.find_last_of('\\');
    m_form->SelectedName = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    // Set before View1Click, so the viewer has its starting mark when it opens.
    Form2->FirstMark = occurrence;
    m_form->View1Click();
}
