#include "forms/Unit2.h"

#include "forms/ClassicFont.h"
#include "forms/FormFrame.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/FileProbe.h"
#include "platform/Paths.h"
#include "platform/RtfReader.h"
#include "platform/Text.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text document keeps positions in int and needs several bytes per
// character; beyond this the view could not hold the file anyway.
constexpr off_t kMaxViewedFileSize = off_t(256) * 1024 * 1024;

class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser &) = delete;
    FdCloser &operator=(const FdCloser &) = delete;

private:
    int m_fd;
};

[[noreturn]] void failedToLoad()
{
    throw EStreamError("Failed to Load Stream");
}

// The rich text control: its context menu is the viewer's popup menu.
class TRichEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;
    QMenu *PopupMenu = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (PopupMenu) {
            PopupMenu->popup(event->globalPos());
            event->accept();
        } else {
            QTextEdit::contextMenuEvent(event);
        }
    }
};

// The standard clipboard requests go to whatever text control has the focus.
template <class Request>
void SendToFocused(QWidget *window, Request request)
{
    QWidget *w = window->focusWidget();
    if (auto *te = qobject_cast<QTextEdit *>(w)) {
        request(te);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        request(pe);
    } else if (auto *le = qobject_cast<QLineEdit *>(w)) {
        request(le);
    }
}

// A document set up like the view's own: its font for plain text and tab
// stops every half inch, as in a rich edit control.
QTextDocument *NewViewDocument(const QTextEdit *view)
{
    auto *doc = new QTextDocument();
    doc->setUndoRedoEnabled(false);  // a viewer has nothing to undo; saves memory
    doc->setDefaultFont(view->font());
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(view->logicalDpiX() / 2.0);
    doc->setDefaultTextOption(option);
    return doc;
}

} // namespace

// ------------------------------------------------------------ working routines

std::string ReadViewedFile(const std::string &winPath)
{
    const std::string native = Platform::ToNative(winPath);
    struct stat st {};
    const int fd = native.empty() ? -1 : Platform::OpenRegularFile(native, st);
    if (fd < 0) {
        throw EFOpenError("Cannot open file " + winPath);
    }
    FdCloser closer(fd);
    if (st.st_size > kMaxViewedFileSize) {
        failedToLoad();
    }
    std::string bytes;
    try {
        bytes.resize(size_t(st.st_size));
        size_t have = 0;
        for (;;) {
            if (have == bytes.size()) {
                // The file may have grown since fstat; read on in steps.
                if (bytes.size() >= size_t(kMaxViewedFileSize)) {
                    char probe;
                    const ssize_t n = ::read(fd, &probe, 1);
                    if (n == 0) {
                        break;
                    }
                    if (n < 0 && errno == EINTR) {
                        continue;
                    }
                    failedToLoad();
                }
                bytes.resize(std::min(bytes.size() + 65536, size_t(kMaxViewedFileSize)));
            }
            const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                failedToLoad();
            }
            if (n == 0) {
                break;
            }
            have += size_t(n);
        }
        bytes.resize(have);
    } catch (const std::bad_alloc &) {
        failedToLoad();
    }
    return bytes;
}

QString DecodeViewedText(std::string_view bytes)
{
    const auto view = [](std::string_view b) { return QByteArrayView(b.data(), qsizetype(b.size())); };
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return QString::fromUtf8(view(bytes.substr(3)));
    }
    if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        QStringDecoder dec(bytes[0] == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return dec.decode(view(bytes.substr(2)));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(view(bytes));
    if (!utf8.hasError()) {
        return text;
    }
    // Not UTF-8: most likely the Windows code page such files were written
    // in, and every byte stays visible as one character.
    return Platform::DecodeCp1252(bytes);
}

std::vector<int> MarkOccurrences(QTextDocument &document, const QString &text)
{
    std::vector<int> positions;
    if (text.isEmpty()) {
        return positions;
    }
    // The raw text has one character per document position (block ends
    // included), so an index into it is exactly a cursor position.
    const QString shown = document.toRawText();
    const qsizetype len = text.size();
    for (qsizetype at = shown.indexOf(text, 0, Qt::CaseSensitive); at >= 0;
         at = shown.indexOf(text, at + len, Qt::CaseSensitive)) {
        positions.push_back(int(at));
    }
    if (positions.empty()) {
        return positions;
    }
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    QTextCursor cursor(&document);
    cursor.beginEditBlock();  // one change for the layout, not one per word
    for (const int pos : positions) {
        cursor.setPosition(pos);
        cursor.setPosition(pos + int(len), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(red);
    }
    cursor.endEditBlock();
    return positions;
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
    ToolbarButton971->setToolTip(QStringLiteral("Close "));
    ToolbarButton971->setStatusTip(QStringLiteral("Close "));
    Toolbar971->addWidget(ToolbarButton971);
    layout->addWidget(Dock971);

    auto *edit = new TRichEdit(this);
    RichEdit1 = edit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setUndoRedoEnabled(false);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setFont(ClassicSansPixelFont(9));
    RichEdit1->document()->setDefaultFont(RichEdit1->font());
    // Plain text is black on white, whatever the desktop's colours.
    QPalette pal = RichEdit1->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    RichEdit1->setPalette(pal);
    layout->addWidget(RichEdit1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cut1 = PopupMenu1->addAction(QStringLiteral("Cu&t"));
    Cut1->setObjectName(QStringLiteral("Cut1"));
    Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = PopupMenu1->addAction(QStringLiteral("&Copy"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = PopupMenu1->addAction(QStringLiteral("&Paste"));
    Paste1->setObjectName(QStringLiteral("Paste1"));
    Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Selectall1 = PopupMenu1->addAction(QStringLiteral("Se&lect all"));
    Selectall1->setObjectName(QStringLiteral("Selectall1"));
    edit->PopupMenu = PopupMenu1;

    connect(ToolbarButton971, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton971Click(); }));
    connect(Cut1, &QAction::triggered, this, Platform::Handler([this] { Cut1Click(); }));
    connect(Copy1, &QAction::triggered, this, Platform::Handler([this] { Copy1Click(); }));
    connect(Paste1, &QAction::triggered, this, Platform::Handler([this] { Paste1Click(); }));
    connect(Selectall1, &QAction::triggered, this,
            Platform::Handler([this] { Selectall1Click(); }));

    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, Platform::Handler([this] { SelectNextMark(); }));
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this,
            Platform::Handler([this] { SelectPreviousMark(); }));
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
    setWindowTitle(QStringLiteral("Viewer   ") + Platform::ToQString(path));

    // Load into a new document; the view keeps its content if this fails.
    const std::string bytes = ReadViewedFile(path);
    std::unique_ptr<QTextDocument> doc(NewViewDocument(RichEdit1));
    try {
        if (Platform::IsRichText(bytes)) {
            Platform::ReadRtf(bytes, *doc);
        } else {
            doc->setPlainText(DecodeViewedText(bytes));
        }
    } catch (const std::bad_alloc &) {
        failedToLoad();
    }

    const std::string findText = GetFindText ? GetFindText() : std::string();
    const QString t = Platform::ToQString(findText);
    // Marked before the document is shown, so no layout runs per mark.
    std::vector<int> marks = MarkOccurrences(*doc, t);

    // The control deletes its own first document itself; later ones are ours.
    const QPointer<QTextDocument> old = RichEdit1->document();
    doc->setParent(RichEdit1);
    RichEdit1->setDocument(doc.release());
    if (old && old->parent() == RichEdit1) {
        delete old.data();
    }
    m_marks = std::move(marks);
    m_markLength = int(t.size());

    if (!m_marks.empty()) {
        SelectMark(m_marks.front());
    } else {
        Platform::ShowErrorBox("Error", "Could not find \"" + findText + "\" in Memo1.");
    }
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
    const int from = RichEdit1->textCursor().selectionStart();
    const auto it = std::upper_bound(m_marks.begin(), m_marks.end(), from);
    if (it != m_marks.end()) {
        SelectMark(*it);
    }
}

void TForm2::SelectPreviousMark()
{
    const int from = RichEdit1->textCursor().selectionStart();
    const auto it = std::lower_bound(m_marks.begin(), m_marks.end(), from);
    if (it != m_marks.begin()) {
        SelectMark(*std::prev(it));
    }
}

void TForm2::SelectMark(int position)
{
    QTextCursor c(RichEdit1->document());
    c.setPosition(position);
    c.setPosition(position + m_markLength, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
}
