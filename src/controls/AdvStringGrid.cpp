/*
 * Puts a table view with its own header, delegate and input handling on top of a row model, with
 * grid row 0 drawn as the horizontal header. Cell, row and sort calls go on to the model, whose
 * signals bring the view up to date; presses and keys come back as handler calls, with view rows
 * first turned into grid rows by the model. Column widths live both in the header's sections and
 * in m_colWidths: they are copied out before a model reset or a column count change and put back
 * after it. The sort settings are kept here and pushed to the model as one mark, which the header
 * reads back while painting.
 */
#include "controls/AdvStringGrid.h"

#include "controls/AdvStringGridModel.h"
#include "controls/GridExport.h"
#include "platform/Application.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <cstdlib>

namespace {

// In pixels; the header takes the same height through its sizeHint, so it looks like one more row
// of the grid.
constexpr int kRowHeight = 15;
// Indexed by column in pixels. The constructor copies them and then reads one per column, so there
// must be at least as many as the model has at the start.
constexpr int kColWidths[] = {100, 346, 64, 113};
// A column shown beyond the four (the window's Hits) starts this wide.
constexpr int kExtraColWidth = 48;

// The horizontal header shows grid row 0. Its mouse handling is the grid's
// (click events, header-click sort, popup), not Qt's section selection, and
// it draws the sort mark right after the text of the sort column's cell.
class TAdvGridHeader : public QHeaderView
{
public:
    explicit TAdvGridHeader(TAdvStringGrid *grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
        setSectionsClickable(false);
        setSectionsMovable(false);
        setHighlightSections(false);
        setStretchLastSection(false);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Under this policy Qt delivers right presses and releases to the mouse handlers, which
        // the popup on release depends on.
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

    // The section whose right border lies under x (within the grip margin),
    // as Qt's own resizing finds it; -1 elsewhere.
    int BorderAt(int x) const
    {
        const int visual = visualIndexAt(x);
        if (visual < 0) {
            return -1;
        }
        const int logical = logicalIndex(visual);
        const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
        const int left = sectionViewportPosition(logical);
        // With a grip of 4, column 0 at 0 to 100 and column 1 at 100 to 446, x = 102 lies in
        // column 1 but gives column 0, x = 443 gives column 1 and x = 200 gives -1.
        if (x < left + grip) {
            // A hidden section has no border on screen, so the search goes on to the nearest
            // visible one on the left. The first visible column has no border before it.
            for (int v = visual - 1; v >= 0; --v) {
                if (!isSectionHidden(logicalIndex(v))) {
                    return logicalIndex(v);
                }
            }
            return -1;
        }
        return x > left + sectionSize(logical) - grip ? logical : -1;
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(kRowHeight);
        return s;
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        if (!model()) {
            return;
        }
        // 0 stands for no mark, which is what the model answers for all sections but the marked
        // one.
        const int mark = model()->headerData(logicalIndex, Qt::Horizontal, TAdvStringGridModel::SortMarkRole).toInt();
        if (mark == 0) {
            return;
        }
        const QString text = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const int w = 7;
        const int h = 4;
        // The text starts at the margin, so a section at 100 with a margin of 4 and a text 30
        // pixels wide gets its mark at 138.
        const int x = rect.left() + margin + fontMetrics().horizontalAdvance(text) + 4;
        const int y = rect.top() + (rect.height() - h) / 2;
        QPainterPath triangle;
        if (mark == 1) {   // ascending: point up
            triangle.moveTo(x, y + h);
            triangle.lineTo(x + w, y + h);
            triangle.lineTo(x + w / 2.0, y);
        } else {           // descending: point down
            triangle.moveTo(x, y);
            triangle.lineTo(x + w, y);
            triangle.lineTo(x + w / 2.0, y + h);
        }
        triangle.closeSubpath();
        painter->save();
        // In a narrow column the mark would otherwise be painted over the next section.
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillPath(triangle, palette().buttonText());
        painter->restore();
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // A press on a border resizes its column; that is no click on a cell.
        if (event->button() == Qt::LeftButton && BorderAt(event->position().toPoint().x()) >= 0) {
            // Remembered for the release, which then ends Qt's drag instead of sorting the column.
            m_resizing = true;
            QHeaderView::mousePressEvent(event);
            return;
        }
        // -1 to the right of the last column, where a press raises nothing.
        const int col = logicalIndexAt(event->position().toPoint());
        if (col >= 0) {
            m_grid->HeaderPressed(event->button(), col);
        }
        event->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        // The second press of a double click is a press like the first.
        mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Qt's own handling: the resize under way, or the resize cursor over
        // a border.
        QHeaderView::mouseMoveEvent(event);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Only the left release clears the flag, so a right release in the middle of a drag
        // neither opens the menu nor sorts.
        if (m_resizing) {
            QHeaderView::mouseReleaseEvent(event);
            if (event->button() == Qt::LeftButton) {
                m_resizing = false;
            }
            return;
        }
        const QPoint pos = event->position().toPoint();
        event->accept();
        // The widget that took the press also gets the release when the pointer has left it;
        // letting go outside counts as no click.
        if (!viewport()->rect().contains(pos)) {
            return;
        }
        if (event->button() == Qt::LeftButton) {
            // The column under the release is the one sorted, whichever column the press hit. The
            // press has raised its click on row 0 before this.
            const int col = logicalIndexAt(pos);
            if (col >= 0) {
                Platform::RunHandler([&] { m_grid->HeaderClickSort(col); });
            }
        } else if (event->button() == Qt::RightButton) {
            m_grid->OpenPopup(event->globalPosition().toPoint());
        }
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        event->accept();   // the menu opens on the right release instead
    }

private:
    // Not owned: the grid is this header's Qt parent.
    TAdvStringGrid *m_grid;
    bool m_resizing = false;
};

// Draws the Fullpath column elided in the middle, so a long path keeps its
// drive and its file name; the other columns are cut at their right edge.
class TAdvGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The column is fixed by number, so moving the path to another model column needs a change
        // here too.
        option->textElideMode = index.column() == 1 ? Qt::ElideMiddle : Qt::ElideNone;
    }
};

// The hourglass for as long as a writer runs, also when it throws.
class WaitCursor
{
public:
    WaitCursor()
    {
        // Without a GUI application there is no cursor to set, and m_set then stops the destructor
        // from restoring one.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~WaitCursor()
    {
        if (m_set) {
            // Qt keeps override cursors on a stack, so each one set must be restored exactly once.
            QGuiApplication::restoreOverrideCursor();
        }
    }
    // A copy would restore the same cursor a second time.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set = false;
};

} // namespace

// The model is a child of the grid and goes with it. The model must be in place before the widths
// are set, as they apply to its columns, and m_colWidths must be filled before the reset handlers
// below can run, as they index it by column.
TAdvStringGrid::TAdvStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TAdvStringGridModel(this))
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(7);
    setFont(f);

    setHorizontalHeader(new TAdvGridHeader(this));
    setModel(m_model);
    setItemDelegate(new TAdvGridDelegate(this));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);

    QHeaderView *vh = verticalHeader();
    vh->hide();
    // Lowers the style's minimum, which could otherwise stand in the way of rows this low.
    vh->setMinimumSectionSize(1);
    vh->setSectionResizeMode(QHeaderView::Fixed);
    vh->setDefaultSectionSize(kRowHeight);

    QHeaderView *hh = horizontalHeader();
    hh->setMinimumSectionSize(1);
    // The columns start at their designed widths; the user may drag them.
    hh->setSectionResizeMode(QHeaderView::Interactive);
    m_colWidths.assign(std::begin(kColWidths), std::end(kColWidths));
    for (int c = 0; c < ColCount(); ++c) {
        setColumnWidth(c, m_colWidths[c]);
    }

    // A disabled grid (during a search, or with nothing found) only stops
    // taking input; it keeps its look rather than greying out.
    QPalette pal = palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
                                           QPalette::Window, QPalette::Button, QPalette::Highlight,
                                           QPalette::HighlightedText}) {
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    }
    setPalette(pal);

    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Widths the user has dragged are known only to the header, so they are read while its old
        // sections still exist.
        for (int c = 0; c < ColCount(); ++c) {
            m_colWidths[c] = columnWidth(c);
        }
    });
    // Connected after setModel, so the header's own reset handling runs first and the widths are
    // put back on the new sections.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { UpdateHeaderVisibility(); });
    UpdateHeaderVisibility();
    UpdateSortMark();
}

TAdvStringGrid::~TAdvStringGrid() = default;

// ---------------------------------------------------------------- cells and rows

std::string TAdvStringGrid::Cells(int col, int row) const
{
    // The model answers with a view of its text; the copy stays valid when the row is changed or
    // deleted later.
    return std::string(m_model->CellView(col, row));
}

void TAdvStringGrid::SetCells(int col, int row, const std::string &text)
{
    m_model->SetCell(col, row, text);
}

void TAdvStringGrid::AssignRow(int row, const std::vector<std::string> &texts)
{
    m_model->AssignRow(row, texts);
}

int TAdvStringGrid::ColCount() const
{
    return m_model->ColCount();
}

void TAdvStringGrid::SetColCount(int n)
{
    // Saves the dragged widths before the model adds or drops sections. Going from 4 to 5 columns
    // saves four widths, appends 48 for the new column and applies all five. m_colWidths never
    // shrinks, so a column taken away and shown again returns at the width it had.
    for (int c = 0; c < ColCount(); ++c) {
        m_colWidths[std::size_t(c)] = columnWidth(c);
    }
    m_model->SetColCount(n);
    // Asks for ColCount() rather than using n, because the model clamps n to its own limits.
    if (int(m_colWidths.size()) < ColCount()) {
        m_colWidths.resize(std::size_t(ColCount()), kExtraColWidth);
    }
    for (int c = 0; c < ColCount(); ++c) {
        setColumnWidth(c, m_colWidths[std::size_t(c)]);
    }
    UpdateSortMark();
}

std::vector<int> TAdvStringGrid::ColWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < ColCount(); ++c) {
        widths.push_back(columnWidth(c));
    }
    return widths;
}

void TAdvStringGrid::SetColWidths(const std::vector<int> &widths)
{
    // Widths beyond the last column are ignored, and columns without one keep theirs: a list of
    // two sets columns 0 and 1.
    for (int c = 0; c < ColCount() && c < int(widths.size()); ++c) {
        m_colWidths[c] = widths[c];
        setColumnWidth(c, widths[c]);
    }
}

int TAdvStringGrid::RowCount() const
{
    return m_model->RowCount();
}

void TAdvStringGrid::SetRowCount(int n)
{
    m_model->SetRowCount(n);
}

int TAdvStringGrid::FixedRows() const
{
    return m_model->FixedRows();
}

void TAdvStringGrid::SetFixedRows(int n)
{
    m_model->SetFixedRows(n);
}

void TAdvStringGrid::InsertBlankRows(int row, int count)
{
    m_model->InsertBlankRows(row, count);
}

void TAdvStringGrid::DeleteRows(int row, int count)
{
    m_model->DeleteRows(row, count);
}

void TAdvStringGrid::UpdateHeaderVisibility()
{
    // The model resets when its fixed rows go from none to some or back, so this slot sees each
    // change of the header's presence.
    horizontalHeader()->setVisible(m_model->HeaderShown());
    // A model reset rebuilds the header's sections at their default size;
    // they get back the widths they had.
    for (int c = 0; c < ColCount(); ++c) {
        if (columnWidth(c) != m_colWidths[c]) {
            setColumnWidth(c, m_colWidths[c]);
        }
    }
}

// ---------------------------------------------------------------- sorting

void TAdvStringGrid::SetSortDirection(TSortDirection d)
{
    // Changes the setting and the mark; the rows keep their order until a sort is asked for.
    m_sortDirection = d;
    UpdateSortMark();
}

void TAdvStringGrid::SetSortColumn(int col)
{
    // Not checked against the column count: a number that matches no section simply leaves the
    // header without a mark.
    m_sortColumn = col;
    UpdateSortMark();
}

void TAdvStringGrid::SetSortShow(bool show)
{
    // Also switches the header-click sort, which does nothing while this is false.
    m_sortShow = show;
    UpdateSortMark();
}

void TAdvStringGrid::ClearSortMark()
{
    m_sortMarkShown = false;
    // No section has number -1, so the mark vanishes while the settings survive for the next
    // UpdateSortMark.
    m_model->SetSortMark(-1, m_sortDirection == sdAscending ? 1 : 2);
}

void TAdvStringGrid::UpdateSortMark()
{
    m_sortMarkShown = m_sortShow;
    // Column 2 descending becomes the pair (2, 2); with m_sortShow off it becomes (-1, 2), which
    // marks nothing.
    m_model->SetSortMark(m_sortShow ? m_sortColumn : -1, m_sortDirection == sdAscending ? 1 : 2);
}

void TAdvStringGrid::SortRowsByColumn(int col)
{
    if (RowCount() < 2) {
        return;
    }
    // With col as its own last tie column no other column is compared, so rows equal in col are
    // left to the stability of the sort.
    m_model->SortRows(col, m_sortDirection == sdAscending, col);
}

// With max(col, 2) as the last tie column, a click on column 0 compares 0, 1 and 2, one on column
// 1 compares 1 and 2, and a click on column 2 or beyond compares that column alone.
void TAdvStringGrid::HeaderClickSort(int col)
{
    // Leaves before any setting is touched, so the mark does not flip over a grid with nothing to
    // sort.
    if (!m_sortShow || col < 0 || col >= ColCount() || RowCount() - FixedRows() < 2) {
        return;
    }
    // From column 0 ascending, a click on 0 gives 0 descending, and a click on 2 after that gives
    // 2 ascending.
    if (col == m_sortColumn) {
        m_sortDirection = m_sortDirection == sdAscending ? sdDescending : sdAscending;
    } else {
        m_sortDirection = sdAscending;
        m_sortColumn = col;
    }
    UpdateSortMark();
    // Ties go by the next columns to the right, but never past Size.
    m_model->SortRows(col, m_sortDirection == sdAscending, std::max(col, 2));
}

void TAdvStringGrid::SetColumnValue(int col, std::function<bool(std::string_view text, double &value)> valueOf)
{
    // Takes effect at the next sort; rows already in place are not sorted again.
    m_model->SetColumnValue(col, std::move(valueOf));
}

void TAdvStringGrid::SetColumnShown(int col, std::function<std::string(std::string_view text)> shownOf)
{
    m_model->SetColumnShown(col, std::move(shownOf));
}

// ---------------------------------------------------------------- export

void TAdvStringGrid::ExportAsText(const std::string &path)
{
    WaitCursor wait;
    GridExport::WriteText(*m_model, path);
}

void TAdvStringGrid::ExportAsHtml(const std::string &path)
{
    GridExport::WriteHtml(*m_model, path);
}

void TAdvStringGrid::ExportAsCsv(const std::string &path)
{
    GridExport::WriteCsv(*m_model, path);
}

// ---------------------------------------------------------------- mouse

void TAdvStringGrid::SetPopupMenu(QMenu *menu)
{
    // Held in a QPointer and not owned: a menu deleted elsewhere turns to null here, and OpenPopup
    // then does nothing.
    m_popup = menu;
}

void TAdvStringGrid::OpenPopup(const QPoint &globalPos)
{
    if (m_popup && isEnabled()) {
        // popup() returns at once, so the mouse or key handler that called it finishes while the
        // menu is still open.
        m_popup->popup(globalPos);
    }
}

void TAdvStringGrid::FireClick(Qt::MouseButton button, int row, int col)
{
    // Anything but the left button counts as right, so callers must filter out other buttons
    // first. Handlers take the row before the column, the reverse of Cells(col, row).
    const auto &handler = button == Qt::LeftButton ? OnClickCell : OnRightClickCell;
    if (handler) {
        Platform::RunHandler([&] { handler(this, row, col); });
    }
}

void TAdvStringGrid::HeaderPressed(Qt::MouseButton button, int col)
{
    if (button == Qt::LeftButton || button == Qt::RightButton) {
        // The header is grid row 0, and that is the row its handlers get.
        FireClick(button, 0, col);
    }
}

// Shared by the plain press and the second press of a double click. Qt handles a left press first,
// so the highlighted cell has already moved when the click handler runs.
void TAdvStringGrid::CellPressed(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) {
        // Moves the highlighted cell; the right button leaves it.
        QTableView::mousePressEvent(event);
    } else {
        event->accept();
    }
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        // View rows leave out the header and rows not yet announced, so the handler must get the
        // grid row: with one header row and nothing pending, view row 0 is grid row 1.
        FireClick(button, m_model->GridRowOfView(index.row()), index.column());
    }
}

void TAdvStringGrid::mousePressEvent(QMouseEvent *event)
{
    CellPressed(event);
}

void TAdvStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends the second press only as this event, so it has to raise its click here: a left
    // double click raises OnClickCell twice and OnDblClickCell once.
    CellPressed(event);
    if (event->button() != Qt::LeftButton || !OnDblClickCell) {
        return;
    }
    // Looked up afresh, because the click handler has run in between and may have changed the
    // rows.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        const int row = m_model->GridRowOfView(index.row());
        Platform::RunHandler([&] { OnDblClickCell(this, row, index.column()); });
    }
}

void TAdvStringGrid::KeyboardPopup()
{
    // While the menu is open, a repeated key raises no further click.
    if (!isEnabled() || (m_popup && m_popup->isVisible())) {
        return;
    }
    QModelIndex index = currentIndex();
    // With nothing highlighted, the first cell of the first view row stands in and becomes the
    // highlighted one below.
    if (!index.isValid() && m_model->rowCount() > 0) {
        index = m_model->index(0, 0);
    }
    // The place for a grid without data rows: the menu still opens, at the top left corner, but no
    // click is raised.
    QPoint at = viewport()->rect().topLeft();
    if (index.isValid()) {
        // Must come before visualRect, which answers for the present scroll position.
        scrollTo(index);
        setCurrentIndex(index);
        // As with the mouse, the click comes before the menu, so a handler can still prepare the
        // menu for this cell.
        FireClick(Qt::RightButton, m_model->GridRowOfView(index.row()), index.column());
        // Beside the cell: below its left part, as far in as a pointer would be.
        const QRect cell = visualRect(index);
        // A cell 346 wide gives left + 20; one only 10 wide gives left + 10, which is still at the
        // cell.
        at = QPoint(cell.left() + std::min(cell.width(), 20), cell.bottom());
    }
    OpenPopup(viewport()->mapToGlobal(at));
}

void TAdvStringGrid::KeyboardOpen()
{
    if (!isEnabled()) {
        return;
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid()) {
        return;
    }
    const int row = m_model->GridRowOfView(index.row());
    // Fixed rows below the header are view rows too and can be highlighted, but they are not
    // opened.
    if (row < FixedRows()) {
        return;
    }
    // Both handlers get the row number read before the first one ran, even if that one changes the
    // rows.
    FireClick(Qt::LeftButton, row, index.column());
    if (OnDblClickCell) {
        Platform::RunHandler([&] { OnDblClickCell(this, row, index.column()); });
    }
}

QString TAdvStringGrid::CellToolTip(const QModelIndex &index) const
{
    if (!index.isValid()) {
        return {};
    }
    // The text as displayed, after any SetColumnShown function, since that is what may be cut.
    const QString text = m_model->data(index, Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return {};
    }
    // Measured as the style lays the text out when it draws the cell.
    QStyleOptionViewItem option;
    // The view's option knows nothing of the cell, and the delegate that normally fills it in is
    // not asked, so rectangle, index and text are set by hand.
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    QStyle *st = style();
    const QRect textRect = st->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = st->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // The margin is kept free on both sides: a text rectangle of 100 with a focus margin of 2
    // leaves 100 - 2 * 3 = 94, so a text 95 wide gets a tooltip and one 94 wide does not.
    const int room = textRect.width() - 2 * margin;
    return option.fontMetrics.horizontalAdvance(text) > room ? text : QString();
}

bool TAdvStringGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip = CellToolTip(index);
        if (tip.isEmpty()) {
            // Takes away a tooltip still standing from another cell.
            QToolTip::hideText();
            event->ignore();
        } else {
            // Given the cell's rectangle, Qt hides the tooltip once the pointer leaves the cell.
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TAdvStringGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter on the number pad carries KeypadModifier, so that one is masked out; with Shift, Ctrl
    // or Alt the key goes on to Qt.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter) {
        event->accept();
        KeyboardOpen();
        return;
    }
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    // The menu keys are handled as keys because contextMenuEvent below opens nothing.
    if (menuKey || shiftF10) {
        event->accept();
        KeyboardPopup();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TAdvStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Only moves with the left button down reach Qt's drag handling; a drag with the right button
    // leaves the highlighted cell alone.
    if (event->buttons() & Qt::LeftButton) {
        QTableView::mouseMoveEvent(event);
    } else {
        event->accept();
    }
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        // Letting go outside the grid's viewport opens no menu.
        if (viewport()->rect().contains(event->position().toPoint())) {
            OpenPopup(event->globalPosition().toPoint());
        }
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void TAdvStringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();   // the menu opens on the right release instead
}
