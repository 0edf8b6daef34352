#include "forms/Unit2.h"

#include "controls/TextView.h"
#include "forms/ClassicFont.h"
#include "forms/FormFrame.h"
#include "forms/ViewerFindBar.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Translations.h"
#include "platform/Errors.h"
#include "platform/FileDescriptor.h"
#include "platform/FileProbe.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "text/ViewedContent.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QTextEdit>
#include <QMetaObject>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace {

// A text document keeps positions in int and needs several bytes per
// character; beyond this the view could not hold the file anyway.
constexpr off_t kMaxViewedFileSize = off_t(256) * 1024 * 1024;
// Bytes read between two questions to the caller: a few milliseconds' work.
constexpr size_t kReadStep = size_t(4) << 20;
// What is read past the size fstat gave, at a time, to see whether the file grew.
constexpr size_t kGrowthProbe = 65536;

[[noreturn]] void failedToLoad()
{
    throw EStreamError(Platform::FromQString(QCoreApplication::translate("TForm2", "Failed to Load Stream")));
}

// The text view: its context menu is the viewer's popup menu.
class TRichEdit : public TextView
{
public:
    using TextView::TextView;
    QMenu *PopupMenu = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (PopupMenu) {
            PopupMenu->popup(event->globalPos());
            event->accept();
        } else {
            TextView::contextMenuEvent(event);
        }
    }
};

// The standard clipboard requests go to whatever text control has the focus.
template <class Request>
void SendToFocused(QWidget *window, Request request)
{
    QWidget *w = window->focusWidget();
    if (auto *tv = qobject_cast<TextView *>(w)) {
        request(tv);
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        request(te);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        request(pe);
    } else if (auto *le = qobject_cast<QLineEdit *>(w)) {
        request(le);
    }
}

} // namespace

// ------------------------------------------------------------ working routines

std::string ReadViewedFile(const std::string &winPath, const std::function<bool()> &keepGoing,
                           bool *stopped)
{
    if (stopped) {
        *stopped = false;
    }
    const std::string native = Platform::ToNative(winPath);
    struct stat st {};
    const Platform::FileDescriptor fd(native.empty() ? -1 : Platform::OpenRegularFile(native, st));
    if (!fd.IsOpen()) {
        throw EFOpenError(Platform::Fill(QCoreApplication::translate("TForm2", "Cannot open file %1"), {winPath}));
    }
    if (st.st_size > kMaxViewedFileSize) {
        failedToLoad();
    }
    std::string bytes;
    try {
        // Read in steps, so a caller can keep its window alive on big files;
        // the string grows a step at a time, as filling it with zeros at
        // once touches all its memory in one go.
        const size_t size = size_t(st.st_size);
        bytes.reserve(size);
        size_t have = 0;
        bool failed = false;
        while (have < size) {
            if (have > 0 && keepGoing && !keepGoing()) {
                if (stopped) {
                    *stopped = true;
                }
                bytes.resize(have);
                return bytes;
            }
            const size_t step = std::min(kReadStep, size - have);
            bytes.resize(have + step);
            const size_t got = Platform::ReadFully(fd.Get(), bytes.data() + have, step, -1, &failed);
            have += got;
            if (failed) {
                failedToLoad();
            }
            if (got < step) {
                break;  // the file shrank since fstat
            }
        }
        bytes.resize(have);
        if (have == size) {
            // The file may have grown since fstat: what follows is read into
            // a small buffer first, so a file read whole is never copied into
            // a string of twice its size just to find its end.
            const size_t room = size_t(kMaxViewedFileSize) - std::min(have, size_t(kMaxViewedFileSize));
            std::string more(std::min(kGrowthProbe, room + 1), '\0');
            for (size_t got = more.size(); got == more.size();) {
                got = Platform::ReadFully(fd.Get(), more.data(), more.size(), -1, &failed);
                if (failed || bytes.size() + got > size_t(kMaxViewedFileSize)) {
                    failedToLoad();  // unreadable, or grew past what the view can hold
                }
                bytes.append(more.data(), got);
            }
        }
    } catch (const std::bad_alloc &) {
        failedToLoad();
    }
    return bytes;
}

// ---------------------------------------------------------------------- window

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    const FormFrame frame = SetUpFormFrame(this, QStringLiteral("Form2"), QStringLiteral("Form2"),
                                           QPoint(12, 26), QSize(750, 563));
    QVBoxLayout *layout = frame.Layout;
    RxGradientCaption1 = frame.Caption;

    Dock971 = new QWidget(this);
    Dock971->setObjectName(QStringLiteral("Dock971"));
    Dock971->setFixedHeight(26);
    auto *dockLayout = TightLayout<QHBoxLayout>(Dock971);
    Toolbar971 = new QToolBar(Dock971);
    Toolbar971->setObjectName(QStringLiteral("Toolbar971"));
    Toolbar971->setFixedSize(36, 26);
    Toolbar971->setMovable(false);
    Toolbar971->setFloatable(false);
    Toolbar971->setIconSize(QSize(16, 16));
    Toolbar971->setContentsMargins(0, 0, 0, 0);
    dockLayout->addWidget(Toolbar971);
    dockLayout->addStretch(1);

    ToolbarButton971 = new QToolButton(Toolbar971);
    ToolbarButton971->setObjectName(QStringLiteral("ToolbarButton971"));
    ToolbarButton971->setFixedSize(23, 22);
    ToolbarButton971->setAutoRaise(true);
    QIcon exitIcon;
    exitIcon.addFile(QStringLiteral(":/icons/exit.svg"), QSize(), QIcon::Normal);
    exitIcon.addFile(QStringLiteral(":/icons/exit_disabled.svg"), QSize(), QIcon::Disabled);
    ToolbarButton971->setIcon(exitIcon);
    ToolbarButton971->setToolTip(tr("Close "));
    ToolbarButton971->setStatusTip(tr("Close "));
    Toolbar971->addWidget(ToolbarButton971);
    layout->addWidget(Dock971);

    auto *edit = new TRichEdit(this);
    RichEdit1 = edit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(ClassicSansPixelFont(9));
    // Plain text in the window-text colour on the window colour: black on
    // white on a light desktop, light on dark on a dark one.
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Text, ColorToQColor(clWindowText));
    pal.setColor(QPalette::Base, ColorToQColor(clWindow));
    RichEdit1->setPalette(pal);
    layout->addWidget(RichEdit1, 1);

    ViewerFind1 = new QAction(tr("&Find..."), this);
    ViewerFind1->setObjectName(QStringLiteral("ViewerFind1"));
    ViewerFind1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    addAction(ViewerFind1);
    LineNumbers1 = new QAction(tr("Line &numbers"), this);
    LineNumbers1->setObjectName(QStringLiteral("LineNumbers1"));
    LineNumbers1->setCheckable(true);
    LineNumbers1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    LineNumbers1->setToolTip(tr("Line numbers (Ctrl+L)"));
    addAction(LineNumbers1);
    ViewerFindBar1 = new TViewerFindBar(LineNumbers1, this);
    ViewerFindBar1->hide();
    layout->addWidget(ViewerFindBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cut1 = PopupMenu1->addAction(tr("Cu&t"));
    Cut1->setObjectName(QStringLiteral("Cut1"));
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = PopupMenu1->addAction(tr("&Copy"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = PopupMenu1->addAction(tr("&Paste"));
    Paste1->setObjectName(QStringLiteral("Paste1"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Selectall1 = PopupMenu1->addAction(tr("Se&lect all"));
    Selectall1->setObjectName(QStringLiteral("Selectall1"));
    edit->PopupMenu = PopupMenu1;

    connect(ToolbarButton971, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton971Click(); }));
    connect(Cut1, &QAction::triggered, this, Platform::Handler([this] { Cut1Click(); }));
    connect(Copy1, &QAction::triggered, this, Platform::Handler([this] { Copy1Click(); }));
    connect(Paste1, &QAction::triggered, this, Platform::Handler([this] { Paste1Click(); }));
    connect(Selectall1, &QAction::triggered, this,
            Platform::Handler([this] { Selectall1Click(); }));

    connect(ViewerFind1, &QAction::triggered, this, Platform::Handler([this] { ViewerFind1Click(); }));
    connect(LineNumbers1, &QAction::triggered, this, Platform::Handler([this] { LineNumbers1Click(); }));
    connect(ViewerFindBar1, &TViewerFindBar::FindRequested, this,
            [this](bool forward) { Platform::RunHandler([this, forward] { FindFromBar(forward); }); });
    connect(ViewerFindBar1, &TViewerFindBar::OptionsChanged, this,
            Platform::Handler([this] { FindFromBar(true); }));
    connect(ViewerFindBar1, &TViewerFindBar::CloseRequested, this, [this] {
        ViewerFindBar1->hide();
        RichEdit1->setFocus();
    });

    // With the find bar open, F3 and Shift+F3 go through its text's matches.
    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, Platform::Handler([this] {
                if (ViewerFindBar1->isVisible()) {
                    FindFromBar(true);
                } else {
                    SelectNextMark();
                }
            }));
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, Platform::Handler([this] {
                if (ViewerFindBar1->isVisible()) {
                    FindFromBar(false);
                } else {
                    SelectPreviousMark();
                }
            }));
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return;  // restored from minimised: the content stays
    }
    RichEdit1->setFocus();
    // Filled once the window is on screen, so the error boxes have a parent
    // to sit on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) {
                Platform::RunHandler([this] { FormActivate(); });
            }
        },
        Qt::QueuedConnection);
}

void TForm2::FormActivate()
{
    const std::string path = GetSelectedPath ? GetSelectedPath() : std::string();
    const int firstMark = FirstMark;
    FirstMark = 0;
    setWindowTitle(tr("Viewer   ") + Platform::ToQString(GetShownPath ? GetShownPath(path) : path));
    const std::string findText = GetFindText ? GetFindText() : std::string();
    const Text::MatchOptions options = GetMatchOptions ? GetMatchOptions() : Text::MatchOptions();
    if (!LoadMarked(path, findText, options)) {
        return;
    }
    // An open find bar shows what the marks are of.
    ViewerFindBar1->ViewerFindText1->setText(Platform::ToQString(findText));
    ViewerFindBar1->SetOptions(options);
    if (!RichEdit1->MarkStarts().empty()) {
        const size_t first = size_t(std::max(firstMark, 0));
        SelectMark(first < RichEdit1->MarkStarts().size() ? first : 0);
    } else {
        ShowMatchStatus();
        if (!findText.empty()) {
            // After a name-only search there is nothing to find: the file is
            // shown as it is.
            Platform::ShowErrorBox(Platform::FromQString(tr("Error")),
                                   Platform::Fill(tr("Could not find \"%1\" in Memo1."), {findText}));
        }
    }
}

bool TForm2::LoadMarked(const std::string &path, const std::string &findText, const Text::MatchOptions &options)
{
    // A big file loads in steps between which the window stays alive, so it
    // can be closed; closing it stops the load and keeps the old content.
    // Showing another file while this one loads stops this load too.
    const bool shown = isVisible();
    const unsigned load = ++m_load;
    const std::function<bool()> keepGoing = [this, shown, load] {
        if (!shown) {
            return true;
        }
        QCoreApplication::processEvents();
        return isVisible() && m_load == load;
    };

    // Built apart from the view; the view keeps its content if this fails.
    bool stopped = false;
    std::string bytes;
    // A member of an archive: what the search tested of it (its bytes, or a
    // document's text).
    const bool member = GetMemberContent && GetMemberContent(path, bytes, keepGoing);
    if (!member) {
        bytes = ReadViewedFile(path, keepGoing, &stopped);
    }
    if (stopped) {
        return false;
    }
    // Searched inside documents: the text the search found is shown,
    // marked where it was found.
    std::string documentText;
    if (!member && GetDocumentText && GetDocumentText(path, documentText, keepGoing)) {
        bytes = std::move(documentText);
    }
    const Text::Matcher matcher(findText, options);
    Text::ViewedContent content;
    try {
        if (!Text::BuildViewedContent(std::move(bytes), matcher, keepGoing, content)) {
            return false;
        }
    } catch (const std::bad_alloc &) {
        failedToLoad();
    }
    RichEdit1->SetContent(std::move(content.Content), std::move(content.Pieces));
    RichEdit1->SetMarks(std::move(content.Starts), std::move(content.Ends), content.Length,
                        ReadableOn(ColorToQColor(clRed), RichEdit1->palette().color(QPalette::Base)));
    m_path = path;
    m_markedText = findText;
    m_markedOptions = options;
    m_markError = !matcher.IsEmpty() && !matcher.IsValid() ? Platform::ToQString(matcher.ErrorMessage()) : QString();
    return true;
}

const std::vector<int> &TForm2::MarkedPositions() const
{
    return RichEdit1->MarkStarts();
}

void TForm2::ToolbarButton971Click()
{
    close();
}

void TForm2::Cut1Click()
{
    SendToFocused(this, [](auto *w) { w->cut(); });
}

void TForm2::Copy1Click()
{
    SendToFocused(this, [](auto *w) { w->copy(); });
}

void TForm2::Paste1Click()
{
    SendToFocused(this, [](auto *w) { w->paste(); });
}

void TForm2::Selectall1Click()
{
    RichEdit1->selectAll();
}

void TForm2::SelectNextMark()
{
    const std::vector<int> &marks = MarkedPositions();
    const auto it = std::upper_bound(marks.begin(), marks.end(), RichEdit1->SelectionStart());
    if (it != marks.end()) {
        SelectMark(size_t(it - marks.begin()));
    }
}

void TForm2::SelectPreviousMark()
{
    const std::vector<int> &marks = MarkedPositions();
    const auto it = std::lower_bound(marks.begin(), marks.end(), RichEdit1->SelectionStart());
    if (it != marks.begin()) {
        SelectMark(size_t(it - marks.begin()) - 1);
    }
}

void TForm2::SelectMark(size_t index)
{
    RichEdit1->Select(MarkedPositions()[index], RichEdit1->MarkEnd(index));
    RichEdit1->ensureCursorVisible();
    ShowMatchStatus();
}
