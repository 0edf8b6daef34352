/*
 * Builds the main window of the file-search program and ties its commands, hints, painting and
 * closing together. The constructor creates the controls from top to bottom, connects them, and
 * then runs FormCreate, which clicks a hidden button to bring the window to its idle state. Menu
 * items and keys mostly work by clicking the control that owns the command. An application-wide
 * event filter feeds the hint line, catches Esc during a run and guards the location box. A search
 * runs inside the window's own call stack, so repaints are rationed meanwhile and closing waits
 * until the walk has unwound. Paths put into edit boxes keep their original bytes beside the shown
 * text.
 */
#include "forms/Unit1.h"

#include "controls/ALed.h"
#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "controls/FitFont.h"
#include "controls/GridDrag.h"
#include "controls/RxGradientCaption.h"
#include "forms/ClassicFont.h"
#include "forms/FormFrame.h"
#include "forms/Forms.h"
#include "forms/HitsColumn.h"
#include "forms/MatchingLines.h"
#include "forms/Unit1Controls.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/SaveDialog.h"
#include "platform/Text.h"
#include "search/DocumentReader.h"
#include "search/FileFind.h"
#include "search/FilterModes.h"
#include "search/WalkRules.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kCaption = "Travilo V1.0";
// Used twice: as the x position of Edit1 and in the width limit for Label3's font, so moving the
// box also refits the label.
constexpr int kSizeBoundLeft = 147;   // Edit1, right of the size mode label
// Only marked for translation here, since a constant cannot call tr(); FormCreate translates it
// when it puts it on the status bar.
const char *const kBanner = QT_TRANSLATE_NOOP("TForm1", "Travilo V1.0  -  finds files by name, size, date and contents");

// `text` is looked up in the "TForm1" context, the one tr() uses inside the class, so callers pass
// literals wrapped in QT_TR_NOOP. The label is placed by hand and not by a layout, which is why it
// has to be sized to its text here. A later change of font needs another adjustSize().
QLabel *MakeLabel(QWidget *parent, const char *name, const char *text, int x, int y)
{
    auto *label = new QLabel(QCoreApplication::translate("TForm1", text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QIcon Picture(const char *name, const char *disabledName = nullptr)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)), QSize(), QIcon::Normal);
    // Without a picture of its own for the disabled state, Qt derives a greyed one from the normal
    // picture.
    if (disabledName) {
        icon.addFile(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(disabledName)), QSize(),
                     QIcon::Disabled);
    }
    return icon;
}

// Highlights disabled menu items too, so their hints show as for any item.
class MenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The test is made on the top-level window, so a list or button inside a drop-down counts as well
// as the drop-down itself. The event filter uses it to keep menus, combo lists and tool tips from
// changing the hovered control.
bool IsPopupWindow(QWidget *widget)
{
    const Qt::WindowType type = widget->window()->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

// The order of the steps matters. ConnectHandlers and NameControls need the controls to exist, the
// event filter reads ComboBox1, and FormCreate clicks Button1, which does nothing before its
// handler is connected.
TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setFont(ClassicSansPixelFont(11));

    FileSearch1 = new TFileSearch(this);
    FileSearch1->setObjectName(QStringLiteral("FileSearch1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    // Qt's default coarse timer may miss its interval by about five percent; the precise type
    // keeps the ticks even.
    Timer1->setTimerType(Qt::PreciseTimer);
    SaveDialog1 = std::make_unique<TSaveDialog>(this);

    // Title bar and menu bar sit together above the client area.
    auto *menuHost = new QWidget(this);
    menuHost->setObjectName(QStringLiteral("MenuHost"));
    auto *menuLayout = TightLayout<QVBoxLayout>(menuHost);
    RxGradientCaption1 = new TRxGradientCaption(this);
    RxGradientCaption1->setObjectName(QStringLiteral("RxGradientCaption1"));
    menuLayout->addWidget(RxGradientCaption1);
    BuildMenus(menuHost);
    menuLayout->addWidget(MainMenu1);
    // The caption and the menu bar share the main window's menu slot. QMainWindow::menuBar() must
    // not be called on this form: it finds no QMenuBar in that slot and would put a new one in
    // place of this host.
    setMenuWidget(menuHost);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto *clientLayout = TightLayout<QVBoxLayout>(client);
    BuildToolbar(client);
    clientLayout->addWidget(Dock971);
    BuildCriteriaPanel(client);
    BuildMatchOptions();
    BuildViewOptions();
    clientLayout->addWidget(Panel4);
    BuildGrid(client);
    // The grid alone has a stretch factor, so it takes the height left over by the toolbar (26),
    // the criteria panel (119) and the status bar.
    clientLayout->addWidget(AdvStringGrid1, 1);
    BuildStatusBar(client);
    clientLayout->addWidget(AdvStatusBar1);
    BuildHiddenControls(client);
    // Built last and added to no layout, because the drive panel floats over the other controls.
    BuildDrivePanel(client);
    setCentralWidget(client);

    // The frame the system would draw: the caption is our own, the border too.
    setContentsMargins(4, 4, 4, 4);
    move(124, 60);
    resize(kDesignedWidth, kDesignedHeight);
    UseTheRoom();

    ConnectHandlers();
    NameControls();
    // Comes before HitsColumn, which is handed the pointer.
    MatchingLines = new TMatchingLines(this);
    HitsColumn = new THitsColumn(this, MatchingLines);
    // Installed on the application and not on the form, because Enter, Leave and key events go to
    // the child widgets. The filter therefore also sees events of other windows and has to check
    // for itself which window a key belongs to.
    qApp->installEventFilter(this);

    FormCreate();
}

TForm1::~TForm1()
{
    // Taken off before the child widgets are destroyed, so the events their destruction causes no
    // longer come through here.
    qApp->removeEventFilter(this);
    // The override cursor belongs to the whole application, so one still set here would outlast
    // the window if it were not taken back.
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
    }
}

// ------------------------------------------------------------------ layout

void TForm1::BuildMenus(QWidget *menuHost)
{
    MainMenu1 = new QMenuBar(menuHost);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window, under the drawn caption, on desktops that would otherwise
    // move it into a global menu.
    MainMenu1->setNativeMenuBar(false);

    // The object name goes to the menu and to its action alike. The hint is stored on the action,
    // which is where the aboutToShow handler in ConnectHandlers reads it.
    auto addMenu = [this](const char *name, const char *caption, const char *hint) {
        QMenu *menu = MainMenu1->addMenu(tr(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setStatusTip(tr(hint));
        return menu;
    };
    auto addItem = [](QMenu *menu, const char *name, const char *caption, const char *hint) {
        QAction *action = menu->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setStatusTip(tr(hint));
        return action;
    };
    auto addSeparator = [](QMenu *menu, const char *name) {
        QAction *action = menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    auto *menuStyle = new MenuStyle;
    // setStyle() does not take ownership, so the one style shared by the four menus is given to
    // the window, which deletes it.
    menuStyle->setParent(this);
    auto addMenuStyled = [&](const char *name, const char *caption, const char *hint) {
        QMenu *menu = addMenu(name, caption, hint);
        menu->setStyle(menuStyle);
        return menu;
    };

    Search1 = addMenuStyled("Search1", QT_TR_NOOP("Se&arch"), QT_TR_NOOP("Search"));
    Search2 = addItem(Search1, "Search2", QT_TR_NOOP("&Search"), QT_TR_NOOP("Begin search"));
    // The key is shown, not bound: Esc already stops a run wherever the
    // focus is in this window.
    Stop1 = addItem(Search1, "Stop1", QT_TR_NOOP("S&top\tEsc"), QT_TR_NOOP("Stop search"));
    Stop1->setVisible(false);
    Stop1->setEnabled(false);
    InsideDocuments1 = addItem(Search1, "InsideDocuments1", QT_TR_NOOP("Inside &documents"),
                               QT_TR_NOOP("Search the text inside PDF, office documents, EPUB, RTF and gzip files"));
    InsideDocuments1->setCheckable(true);
    InsideDocuments1->setChecked(false);
    InsideArchives1 = addItem(Search1, "InsideArchives1", QT_TR_NOOP("Inside &archives"),
                              QT_TR_NOOP("Search the files inside zip, tar and 7z archives and compressed files as files"));
    InsideArchives1->setCheckable(true);
    InsideArchives1->setChecked(false);
    N6 = addSeparator(Search1, "N6");
    SkipHidden1 = addItem(Search1, "SkipHidden1", QT_TR_NOOP("Skip &hidden files and folders"),
                          QT_TR_NOOP("Leave out files and folders whose names begin with a dot"));
    UseGitignore1 = addItem(Search1, "UseGitignore1", QT_TR_NOOP("Honour .&gitignore"),
                            QT_TR_NOOP("Leave out what the .gitignore, .ignore and .git/info/exclude files ignore"));
    OneFileSystem1 = addItem(Search1, "OneFileSystem1", QT_TR_NOOP("Stay on one &file system"),
                             QT_TR_NOOP("Enter no folder on another file system than the search's start"));
    SkipNetwork1 = addItem(Search1, "SkipNetwork1", QT_TR_NOOP("Skip &network folders"),
                           QT_TR_NOOP("Enter no network file system beneath the search's start"));
    // These four are on/off states that the search can be run with. SkipPreset1 below is left out
    // of the loop because it is a one-time command that fills the skip box and has no state to
    // show.
    for (QAction *rule : {SkipHidden1, UseGitignore1, OneFileSystem1, SkipNetwork1}) {
        rule->setCheckable(true);
        rule->setChecked(false);
    }
    SkipPreset1 = addItem(Search1, "SkipPreset1", QT_TR_NOOP("Skip the &usual folders"),
                          QT_TR_NOOP("Fill the skip box with the usual version-control, build and cache folders"));
    N3 = addSeparator(Search1, "N3");
    Close1 = addItem(Search1, "Close1", QT_TR_NOOP("Close"), QT_TR_NOOP("Close program"));
    Close1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    Close1->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as to the menu, so the shortcut does not hang on the menu alone.
    // Help2 is treated the same way below.
    addAction(Close1);

    Sort1 = addMenuStyled("Sort1", QT_TR_NOOP("S&ort"), QT_TR_NOOP("Sort"));
    byname1 = addItem(Sort1, "byname1", QT_TR_NOOP("Sort by &name"), QT_TR_NOOP("Sort by name"));
    byfullpath1 = addItem(Sort1, "byfullpath1", QT_TR_NOOP("Sort by &fullpath"), QT_TR_NOOP("Sort by fullpath"));
    Sortbydate1 = addItem(Sort1, "Sortbydate1", QT_TR_NOOP("Sort by &date"), QT_TR_NOOP("Sort by date"));

    Export1 = addMenuStyled("Export1", QT_TR_NOOP("&Export"), QT_TR_NOOP("Export"));
    Exporttotextfile1 = addItem(Export1, "Exporttotextfile1", QT_TR_NOOP("Export to &text file"), QT_TR_NOOP("Export to text file"));
    ExporttoHTML1 = addItem(Export1, "ExporttoHTML1", QT_TR_NOOP("Export to &HTML"), QT_TR_NOOP("Export to HTML"));
    ExporttoCSV1 = addItem(Export1, "ExporttoCSV1", QT_TR_NOOP("Export to Excel Comma Separated &Value File"),
                           QT_TR_NOOP("Export to Excel Comma Separated &Value File"));

    Help1 = addMenuStyled("Help1", QT_TR_NOOP("&Help"), QT_TR_NOOP("Help"));
    Help2 = addItem(Help1, "Help2", QT_TR_NOOP("He&lp"), QT_TR_NOOP("Help"));
    N4 = addSeparator(Help1, "N4");
    About1 = addItem(Help1, "About1", QT_TR_NOOP("&About"), QT_TR_NOOP("About program"));
    Help2->setShortcut(QKeySequence(Qt::Key_F1));
    Help2->setShortcutContext(Qt::WindowShortcut);
    addAction(Help2);

    // No menu holds the folder picker; its key lives on the window.
    SelectFolder1 = new QAction(tr("Select folder"), this);
    SelectFolder1->setObjectName(QStringLiteral("SelectFolder1"));
    SelectFolder1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    SelectFolder1->setShortcutContext(Qt::WindowShortcut);
    // An action's key fires only through a widget that holds the action, and for this one the
    // window is the only holder.
    addAction(SelectFolder1);
}

void TForm1::BuildToolbar(QWidget *client)
{
    Dock971 = new QWidget(client);
    Dock971->setObjectName(QStringLiteral("Dock971"));
    Dock971->setFixedHeight(26);
    Toolbar971 = new QFrame(Dock971);
    Toolbar971->setObjectName(QStringLiteral("Toolbar971"));
    static_cast<QFrame *>(Toolbar971)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Toolbar971->setGeometry(0, 0, 192, 26);

    // The grip a docked toolbar shows at its left end.
    auto *grip = new QFrame(Toolbar971);
    grip->setObjectName(QStringLiteral("Toolbar971Grip"));
    grip->setFrameStyle(QFrame::VLine | QFrame::Raised);
    grip->setGeometry(4, 3, 5, 20);

    int x = 11;
    auto addButton = [&](const char *name, const char *hint, QIcon icon) {
        auto *button = new QToolButton(Toolbar971);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        // A click on the toolbar leaves the focus where it was, so the box being edited gets no
        // focus-out event from it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
        button->setToolTip(tr(hint));
        button->setStatusTip(tr(hint));
        button->setGeometry(x, 2, 23, 22);
        x += 23;
        return button;
    };
    auto addSeparator = [&](const char *name) {
        auto *sep = new QFrame(Toolbar971);
        sep->setObjectName(QString::fromLatin1(name));
        sep->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        sep->setGeometry(x + 2, 3, 2, 20);
        x += 6;
        return sep;
    };

    ToolbarButton971 = addButton("ToolbarButton971", QT_TR_NOOP("Begin search"), Picture("binoculars"));
    ToolbarSep971 = addSeparator("ToolbarSep971");
    ToolbarButton974 = addButton("ToolbarButton974", QT_TR_NOOP("Sort by file name"), Picture("sort_name"));
    ToolbarButton975 = addButton("ToolbarButton975", QT_TR_NOOP("Sort by full path name"),
                                 Picture("folder_tree", "folder_tree_disabled"));
    ToolbarButton977 = addButton("ToolbarButton977", QT_TR_NOOP("Sort by date"), Picture("calendar"));
    ToolbarSep972 = addSeparator("ToolbarSep972");
    ToolbarButton976 = addButton("ToolbarButton976", QT_TR_NOOP("Help"), Picture("help"));
    ToolbarButton978 = addButton("ToolbarButton978", QT_TR_NOOP("Info"), Picture("info", "info_disabled"));
    ToolbarSep973 = addSeparator("ToolbarSep973");
    ToolbarButton979 = addButton("ToolbarButton979", QT_TR_NOOP("Close program"), Picture("exit", "exit_disabled"));
}

void TForm1::BuildCriteriaPanel(QWidget *client)
{
    Panel4 = new QFrame(client);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel4->setFixedHeight(119);

    Label1 = MakeLabel(Panel4, "Label1", QT_TR_NOOP("Search from"), 16, 16);
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // Typed text stays as typed: no completion, and Enter adds no entry.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(84, 16, 309, 21);
    ComboBox1->setStatusTip(tr("Search from"));

    SpeedButton1 = new QToolButton(Panel4);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setIcon(Picture("open_folder"));
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setGeometry(400, 16, 25, 25);
    SpeedButton1->setStatusTip(tr("Select folder"));
    SpeedButton1->setToolTip(tr("Select folder"));

    Label2 = MakeLabel(Panel4, "Label2", QT_TR_NOOP("Search for"), 16, 48);
    ComboBox2 = new QComboBox(Panel4);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setCompleter(nullptr);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setGeometry(84, 48, 185, 21);
    ComboBox2->setStatusTip(tr("Search for"));
    for (const char *mask : {"*.txt", "*.html", "*.htm", "*.bat", "*.sys", "*.diz", "*.eml", "*.pas",
                             "*.h", "*.ini", "*.pif", "*.log", "*.m3u"}) {
        ComboBox2->addItem(QString::fromLatin1(mask));
    }

    Label5 = MakeLabel(Panel4, "Label5", QT_TR_NOOP("Find in file"), 16, 88);
    Edit3 = new QLineEdit(QStringLiteral("search"), Panel4);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(84, 80, 181, 21);
    Edit3->setStatusTip(tr("Find in file"));
    Edit3->setPlaceholderText(tr("empty: any file"));

    // Right of the folder button, where the row has room: nothing else
    // moves.
    Label8 = MakeLabel(Panel4, "Label8", QT_TR_NOOP("Skip"), 436, 20);
    Edit5 = new QLineEdit(Panel4);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setGeometry(466, 16, 119, 21);
    Edit5->setStatusTip(tr("Skip folders"));
    Edit5->setPlaceholderText(tr("folders to skip"));

    // Size filter row.
    Panel1 = new QFrame(Panel4);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(280, 48, 305, 29);
    BitBtn1 = new QPushButton(tr("Size is"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(2, 2, 65, 25);
    BitBtn1->setStatusTip(tr("Change data for size filter"));
    BitBtn1->setToolTip(tr("Change data for size filter"));
    Label3 = MakeLabel(Panel1, "Label3", SizeModes().front().caption, 72, 8);
    // 9 pt as designed; the stand-in for the designed face is wider, so a
    // narrower one is taken where the longest mode would reach the bound box.
    QStringList sizeCaptions;
    // The captions of all modes are measured, not just the one shown first, so the chosen font
    // suits whichever of them the label shows.
    for (const FilterMode &mode : SizeModes()) {
        sizeCaptions << tr(mode.caption);
    }
    // The label starts at x 72 and the bound box at 147; with a gap of 3 that leaves 147 - 72 - 3
    // = 72 pixels for the longest caption.
    Label3->setFont(FitFont(ClassicSansPixelFont(12), sizeCaptions, kSizeBoundLeft - 72 - 3));
    // Keeps a pointer to the mode table, so SizeModes() has to return a reference to a lasting
    // object. The same holds for DateModes() and m_label6Bytes below.
    m_label3Bytes.modes = &SizeModes();
    Label3->setAutoFillBackground(true);
    {
        QPalette pal = Label3->palette();
        pal.setColor(QPalette::Window, ColorToQColor(clBtnHighlight));
        // The background is replaced first, and the text colour is then chosen against that new
        // background, because the theme's own text colour was meant for another one.
        pal.setColor(QPalette::WindowText, ReadableText(pal.color(QPalette::WindowText), ColorToQColor(clBtnHighlight)));
        Label3->setPalette(pal);
    }
    // MakeLabel sized the label before its font was changed, so it is sized again.
    Label3->adjustSize();
    Edit1 = new QLineEdit(QStringLiteral("0"), Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(kSizeBoundLeft, 3, 33, 21);
    UpDown1 = new TUpDown(Panel1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(180, 3, 15, 21);
    Label4 = MakeLabel(Panel1, "Label4", QT_TR_NOOP("kb"), 198, 8);
    Edit2 = new QLineEdit(QStringLiteral("0"), Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(224, 4, 33, 21);
    UpDown2 = new TUpDown(Panel1);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setGeometry(257, 4, 15, 21);
    Label7 = MakeLabel(Panel1, "Label7", QT_TR_NOOP("kb"), 274, 8);
    // Both bounds run from 0 to 10000 in steps of 1, in the unit of the "kb" labels beside them.
    for (TUpDown *upDown : {UpDown1, UpDown2}) {
        upDown->Min = 0;
        upDown->Max = 10000;
        upDown->Increment = 1;
    }
    UpDown1->SetAssociate(Edit1);
    UpDown2->SetAssociate(Edit2);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, UpDown1, Edit2, UpDown2}) {
        w->setEnabled(false);
    }

    // Date filter row.
    Panel2 = new QFrame(Panel4);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(280, 80, 305, 29);
    BitBtn2 = new QPushButton(tr("Date is"), Panel2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(2, 2, 65, 25);
    BitBtn2->setStatusTip(tr("Change data for date filter"));
    BitBtn2->setToolTip(tr("Change data for date filter"));
    Label6 = MakeLabel(Panel2, "Label6", DateModes().front().caption, 72, 8);
    m_label6Bytes.modes = &DateModes();
    Label6->setAutoFillBackground(true);
    {
        QPalette pal = Label6->palette();
        pal.setColor(QPalette::Window, ColorToQColor(clBtnHighlight));
        pal.setColor(QPalette::WindowText, ReadableText(pal.color(QPalette::WindowText), ColorToQColor(clBtnHighlight)));
        Label6->setPalette(pal);
    }
    DateTimePicker1 = new TDateTimePicker(Panel2);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setGeometry(147, 2, 78, 23);
    // Today's date plus a fixed time of day. The second picker gets a time 20 seconds later, so
    // the two start out in ascending order.
    DateTimePicker1->SetValue(Date() + EncodeTime(14, 26, 25));
    DateTimePicker1->setEnabled(false);
    DateTimePicker2 = new TDateTimePicker(Panel2);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setGeometry(227, 2, 78, 23);
    DateTimePicker2->SetValue(Date() + EncodeTime(14, 26, 45));
    DateTimePicker2->setEnabled(false);
}

void TForm1::BuildGrid(QWidget *client)
{
    AdvStringGrid1 = new TAdvStringGrid(client);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Open1 = PopupMenu1->addAction(tr("Open"));
    Open1->setObjectName(QStringLiteral("Open1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Copyfile1 = PopupMenu1->addAction(tr("Copy file"));
    Copyfile1->setObjectName(QStringLiteral("Copyfile1"));
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    View1 = PopupMenu1->addAction(tr("View"));
    View1->setObjectName(QStringLiteral("View1"));
    // Beside their kin: the folder after Open, the path after Copy file.
    OpenFolder1 = new QAction(tr("Open containing &folder"), PopupMenu1);
    OpenFolder1->setObjectName(QStringLiteral("OpenFolder1"));
    // insertAction() places an action before the given one, so naming the separators puts the new
    // entries at the end of their groups. The menu reads Open, Open containing folder, separator,
    // Copy file, Copy path, separator, View.
    PopupMenu1->insertAction(N1, OpenFolder1);
    CopyPath1 = new QAction(tr("Copy &path"), PopupMenu1);
    CopyPath1->setObjectName(QStringLiteral("CopyPath1"));
    PopupMenu1->insertAction(N2, CopyPath1);
    AdvStringGrid1->SetPopupMenu(PopupMenu1);
    // Rows can be dragged out to other programs (owned by the grid).
    new GridDrag(AdvStringGrid1);
    // Sizes and dates sort by what they say, not by their digits.
    AdvStringGrid1->SetColumnValue(2, SizeCellValue);
    // The column numbers follow the order of Memo3's lines: 0 file, 1 full path, 2 size, 3 date.
    // If that order changes, these two calls have to change with it.
    AdvStringGrid1->SetColumnValue(3, DateCellValue);
}

void TForm1::BuildStatusBar(QWidget *client)
{
    AdvStatusBar1 = new TAdvStatusBar(client);
    AdvStatusBar1->setObjectName(QStringLiteral("AdvStatusBar1"));
    AdvStatusBar1->setStatusTip(tr("Status bar"));
    AdvStatusBar1->setToolTip(tr("Status bar"));
    // Panels are addressed by their place in this list. Panel 0 carries the banner, the hints and
    // the searched folder, and panel 2 the clock that Button1Click sets to zero, so a new panel
    // put in front would shift those indexes.
    for (int width : {350, 200, 60, 50}) {
        AdvStatusBar1->AddPanel(width);
    }
    // The folder being searched: a long path keeps its drive and its last
    // folders.
    AdvStatusBar1->SetPanelElidesPath(0, true);

    Panel5 = new QWidget(AdvStatusBar1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedSize(40, 19);
    hhALed1 = new ThhALed(Panel5);
    hhALed1->setObjectName(QStringLiteral("hhALed1"));
    hhALed2 = new ThhALed(Panel5);
    hhALed2->setObjectName(QStringLiteral("hhALed2"));
    hhALed1->SetTrueColor(clGreen);
    hhALed2->SetTrueColor(clRed);
    // The lamps are 16 wide and 18 apart: the green one at 3, the red one at 21, ending at 37
    // inside the panel's 40 pixels.
    int x = 3;
    for (ThhALed *led : {hhALed1, hhALed2}) {
        led->SetBlink(false);
        led->setFixedSize(16, 16);
        led->move(x, 1);
        led->setStatusTip(tr("Status Indicators"));
        led->setToolTip(tr("Status Indicators"));
        x += 18;
    }
    AdvStatusBar1->SetRightWidget(Panel5);
}

void TForm1::BuildDrivePanel(QWidget *client)
{
    // The panel keeps fixed coordinates over the other controls. It fills its own background so
    // that what lies beneath does not show through, and it is raised above its siblings before it
    // is hidden, so a later show() finds it on top.
    Panel3 = new QWidget(client);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);
    Panel3->setGeometry(112, 150, 249, 145);
    GroupBox1 = new QGroupBox(tr("Drive for search"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 249, 145);
    CheckListBox1 = new QListWidget(GroupBox1);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setGeometry(24, 27, 121, 97);
    CheckListBox1->setUniformItemSizes(true);
    Button4 = new QPushButton(tr("Ok"), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(155, 63, 75, 25);
    Panel3->raise();
    Panel3->hide();
}

void TForm1::BuildHiddenControls(QWidget *client)
{
    // These controls are not for the eye but still do work. Button1 and Button3 are command points
    // that other code clicks, which works on a hidden button but not on a disabled one.
    Button1 = new QPushButton(QStringLiteral("Button1"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    Button3 = new QPushButton(tr("Search"), client);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->hide();
    Memo1 = new TMemo(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Memo3 = new TMemo(client);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    // These four lines are the grid's column titles; HeaderTexts() reads them back from here for
    // row 0.
    Memo3->SetLines({Platform::FromQString(tr("File")), Platform::FromQString(tr("Fullpath")),
                     Platform::FromQString(tr("Size")), Platform::FromQString(tr("Date"))});
    Memo3->hide();
    Edit4 = new QLineEdit(client);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->hide();
    DriveComboBox1 = new QComboBox(client);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->hide();
    FillDriveComboBox();
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Platform::Handler([this] { Button1Click(); }));
    connect(Button3, &QPushButton::clicked, this, Platform::Handler([this] { Button3Click(); }));

    // Routing: every other way of giving a command clicks the control that owns it.
    connect(ToolbarButton971, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton971Click(); }));
    connect(Search2, &QAction::triggered, this, Platform::Handler([this] { Search2Click(); }));
    connect(Stop1, &QAction::triggered, this, Platform::Handler([this] { Stop1Click(); }));
    connect(SelectFolder1, &QAction::triggered, this, Platform::Handler([this] {
        // The key obeys the state of the button: while the folder button is disabled, Ctrl+B does
        // nothing.
        if (SpeedButton1->isEnabled()) {
            SpeedButton1->click();
        }
    }));
    connect(Close1, &QAction::triggered, this, Platform::Handler([this] { Close1Click(); }));
    connect(ToolbarButton979, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton979Click(); }));
    connect(byname1, &QAction::triggered, this, Platform::Handler([this] { byname1Click(); }));
    connect(byfullpath1, &QAction::triggered, this,
            Platform::Handler([this] { byfullpath1Click(); }));
    connect(Sortbydate1, &QAction::triggered, this,
            Platform::Handler([this] { Sortbydate1Click(); }));
    connect(Help2, &QAction::triggered, this, Platform::Handler([this] { Help2Click(); }));
    connect(ToolbarButton976, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton976Click(); }));
    connect(About1, &QAction::triggered, this, Platform::Handler([this] { About1Click(); }));
    connect(ToolbarButton978, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton978Click(); }));

    // Results.
    connect(ToolbarButton974, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton974Click(); }));
    connect(ToolbarButton975, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton975Click(); }));
    connect(ToolbarButton977, &QToolButton::clicked, this,
            Platform::Handler([this] { ToolbarButton977Click(); }));
    connect(Exporttotextfile1, &QAction::triggered, this,
            Platform::Handler([this] { Exporttotextfile1Click(); }));
    connect(ExporttoHTML1, &QAction::triggered, this,
            Platform::Handler([this] { ExporttoHTML1Click(); }));
    connect(ExporttoCSV1, &QAction::triggered, this,
            Platform::Handler([this] { ExporttoCSV1Click(); }));
    connect(Open1, &QAction::triggered, this, Platform::Handler([this] { Open1Click(); }));
    connect(Copyfile1, &QAction::triggered, this, Platform::Handler([this] { Copyfile1Click(); }));
    connect(View1, &QAction::triggered, this, Platform::Handler([this] { View1Click(); }));
    connect(OpenFolder1, &QAction::triggered, this, Platform::Handler([this] { OpenFolder1Click(); }));
    connect(CopyPath1, &QAction::triggered, this, Platform::Handler([this] { CopyPath1Click(); }));
    AdvStringGrid1->OnClickCell = [this](QObject *sender, int row, int col) {
        Platform::RunHandler([&] { AdvStringGrid1ClickCell(sender, row, col); });
    };
    AdvStringGrid1->OnRightClickCell = [this](QObject *sender, int row, int col) {
        Platform::RunHandler([&] { AdvStringGrid1RightClickCell(sender, row, col); });
    };
    AdvStringGrid1->OnDblClickCell = [this](QObject *sender, int row, int col) {
        Platform::RunHandler([&] { AdvStringGrid1DblClickCell(sender, row, col); });
    };

    // Criteria panel.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Platform::RunHandler([&] {
            // The box shows the chosen entry; take its bytes, not the shown text.
            SetLocationText(ItemBytes(ComboBox1, index));
            // Runs after the bytes are stored, so LocationText() already gives the chosen entry to
            // whatever asks for it from here on.
            ComboBox1Click();
        });
    });
    connect(SpeedButton1, &QToolButton::clicked, this,
            Platform::Handler([this] { SpeedButton1Click(); }));
    // Button4 is the drive panel's Ok button; its handler goes by the name Button2Click.
    connect(Button4, &QPushButton::clicked, this, Platform::Handler([this] { Button2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, Platform::Handler([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Platform::Handler([this] { BitBtn2Click(); }));

    // Enter in the location, masks or find-text box starts a search, as the
    // Begin-search button does (and only while that button is usable).
    // Queued: the search runs after the key press has been handled.
    auto enterStartsSearch = [this] {
        QTimer::singleShot(0, this, [this] {
            // The state is checked when the queued call runs, not at the key press, because it may
            // have changed in between. The Searching() test is needed as well: during a run this
            // button means Stop, so a click from Enter would end the search instead of starting
            // one.
            if (ToolbarButton971->isEnabled() && !Searching()) {
                ToolbarButton971->click();
            }
        });
    };
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, enterStartsSearch);
    connect(ComboBox2->lineEdit(), &QLineEdit::returnPressed, this, enterStartsSearch);
    connect(Edit3, &QLineEdit::returnPressed, this, enterStartsSearch);
    connect(Edit5, &QLineEdit::returnPressed, this, enterStartsSearch);
    connect(SkipPreset1, &QAction::triggered, this, Platform::Handler([this] {
        // Replaces whatever was typed in the skip box; the usual folders are not added to it.
        Edit5->setText(QString::fromLatin1(WalkRules::kPresetSkip));
    }));

    // The search component and the timer.
    FileSearch1->OnFileFind = [this](const std::string &fullpath, TSearchRec info) {
        FileSearch1FileFind(fullpath, info);
    };
    FileSearch1->OnChangeFolder = [this](const std::string &fullpath, TSearchRec info) {
        FileSearch1ChangeFolder(fullpath, info);
    };
    // Unlike the handlers of the controls, the callbacks given to FileSearch1 are not wrapped in
    // Platform::RunHandler, so an exception that leaves one of them passes into the search
    // component that called it.
    FileSearch1->OnFinish = [this](QObject *sender) { FileSearch1Finish(sender); };
    FileSearch1->OnArchiveFind = [this](const std::string &fullpath, const FoundEntry &entry) {
        FileSearch1ArchiveFind(fullpath, entry);
    };
    connect(Timer1, &QTimer::timeout, this, Platform::Handler([this] { Timer1Timer(); }));

    // Menu highlights are hints too.
    for (QMenu *menu : {Search1, Sort1, Export1, Help1}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            // A count and not a flag: when the pointer moves from one menu to the next, the
            // closing of the first must not make it look as if no menu were open, whichever signal
            // comes first.
            ++m_menusOpen;
            SetApplicationHint(Platform::FromQString(menu->menuAction()->statusTip()));
        });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // Held at zero, since a hide without its show would otherwise leave -1. The next
            // opened menu would then bring the count to 0, and UpdateHintFromHover would overwrite
            // that menu's hint.
            m_menusOpen = std::max(0, m_menusOpen - 1);
            SetApplicationHint(std::string());
        });
        connect(menu, &QMenu::hovered, this, [this](QAction *action) {
            SetApplicationHint(Platform::FromQString(action->statusTip()));
        });
    }
}

// ------------------------------------------------------------ start-up

void TForm1::FormCreate()
{
    RowBuffer.clear();
    // click() runs Button1Click before it returns, so the headers, lamps and criteria are set when
    // the next line is reached.
    Button1->click();
    OnHint = [this](QObject *sender) { ShowHint(sender); };
    // Written straight to the panel without touching m_applicationHint, so the banner stays until
    // a hint arrives that differs from the stored one.
    AdvStatusBar1->SetPanelText(0, Platform::FromQString(tr(kBanner)));
}

void TForm1::Button1Click()
{
    // Row 0 of the grid is the header row. The rest of this method sets the idle look: clock at
    // zero, green lamp lit, red lamp dark, result commands and grid disabled.
    AdvStringGrid1->AssignRow(0, HeaderTexts());
    AdvStatusBar1->SetPanelText(2, "00:00:00");
    hhALed1->SetValue(true);
    hhALed2->SetValue(false);
    SetResultCommandsEnabled(false);
    InitCriteria();
    AdvStringGrid1->setEnabled(false);
}

std::vector<std::string> TForm1::HeaderTexts() const
{
    std::vector<std::string> texts = Memo3->Lines();
    // The extra title goes last, so the indexes of the four fixed columns stay the same whether
    // the hits column is shown or not. The null test covers a call made before the constructor has
    // created HitsColumn.
    if (HitsColumn && HitsColumn->Shown()) {
        texts.emplace_back(Platform::FromQString(tr("Hits")));
    }
    return texts;
}

// -------------------------------------------------------------- routing

void TForm1::ToolbarButton971Click()
{
    if (Searching()) {
        StopSearch();  // the button is the Stop button meanwhile
        return;
    }
    Button3->click();
}

void TForm1::Search2Click()
{
    // No Searching() test here as in ToolbarButton971Click: the menu has a separate Stop item, so
    // this one means only "search".
    Button3->click();
}

void TForm1::Stop1Click()
{
    StopSearch();
}

void TForm1::Close1Click()
{
    close();
}

void TForm1::ToolbarButton979Click()
{
    close();
}

void TForm1::byname1Click()
{
    // click() does nothing on a disabled button, so the menu item follows the state of its toolbar
    // button. The other two sort items work in the same way.
    ToolbarButton974->click();
}

void TForm1::byfullpath1Click()
{
    ToolbarButton975->click();
}

void TForm1::Sortbydate1Click()
{
    ToolbarButton977->click();
}

void TForm1::Help2Click()
{
    // exec() keeps this handler waiting in a nested event loop until the dialog closes; timers and
    // queued calls of the main window go on running meanwhile.
    Form4->exec();
}

void TForm1::ToolbarButton976Click()
{
    Form4->exec();
}

void TForm1::About1Click()
{
    Form3->exec();
}

void TForm1::ToolbarButton978Click()
{
    Form3->exec();
}

// ---------------------------------------------------------------- hints

void TForm1::ShowHint(QObject *)
{
    AdvStatusBar1->SetPanelText(0, m_applicationHint);
}

void TForm1::SetApplicationHint(const std::string &hint)
{
    // An unchanged hint does not rewrite panel 0, so text put there by other means, such as the
    // banner, is left standing.
    if (hint == m_applicationHint) {
        return;
    }
    m_applicationHint = hint;
    // OnHint is empty until FormCreate sets it; a hint that comes earlier is stored but not shown.
    if (OnHint) {
        OnHint(this);
    }
}

// Takes the status tip of the nearest widget on the way up to the window, so parts inside a
// control inherit its hint: the line edit within ComboBox1 has no tip of its own and gives "Search
// from". The window's own tip is still looked at before the climb ends. A null widget, meaning
// nothing is hovered, gives an empty hint.
std::string TForm1::HintOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->statusTip().isEmpty()) {
            return Platform::FromQString(w->statusTip());
        }
        if (w->isWindow()) {
            break;
        }
    }
    return std::string();
}

void TForm1::HoverChanged(QWidget *widget)
{
    m_hoverWidget = widget;
    // Brought up to date once the pending input is handled, so passing over
    // a row of controls rewrites panel 0 once, not once per control.
    if (!m_hintUpdateQueued) {
        m_hintUpdateQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the update, so a hover change from here on queues a new one. The
            // update reads m_hoverWidget at this moment and so shows the last control entered, not
            // the one that queued it.
            m_hintUpdateQueued = false;
            UpdateHintFromHover();
        });
    }
}

void TForm1::UpdateHintFromHover()
{
    if (m_menusOpen > 0) {
        return;  // the highlighted menu item's hint holds
    }
    SetApplicationHint(HintOf(m_hoverWidget));
}

bool TForm1::event(QEvent *event)
{
    // Qt's own status tips would bypass the hint logic above.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    // UpdateRequest is the event on which Qt paints the window's pending changes. Swallowing it
    // loses nothing: the dirty areas stay marked until a later request is let through. Searching()
    // has to be tested first, because DeferPaint() records times and may start a timer.
    if (event->type() == QEvent::UpdateRequest && Searching() && DeferPaint()) {
        return true;
    }
    return QMainWindow::event(event);
}

// During a run the walk lets the window process its messages every 10 ms;
// painting the grid and the status bar that often would cost the search a
// third of its time. The window is painted at most every 50 ms meanwhile;
// a deferred paint is asked for again when its time has come.
bool TForm1::DeferPaint()
{
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, so a correction of the clock
    // cannot hold back painting.
    const auto now = steady_clock::now();
    const auto since = now - m_lastRunPaint;
    constexpr auto interval = milliseconds(50);
    if (since >= interval) {
        m_lastRunPaint = now;
        return false;
    }
    // One timer is enough for a burst of requests; those that come while it is pending are simply
    // swallowed.
    if (!m_paintDeferred) {
        m_paintDeferred = true;
        // The cast drops fractions, and the extra millisecond makes up for that. With 20.4 ms
        // gone, 29.6 ms remain, which is cut to 29 and raised to 30, so the repeated request comes
        // after the 50 ms are over and is not deferred again.
        const int wait = int(duration_cast<milliseconds>(interval - since).count()) + 1;
        QTimer::singleShot(wait, this, [this] {
            m_paintDeferred = false;
            // The posted request comes back through event(). If the run has ended by then,
            // Searching() is false and it paints at once, so the last changes of a run still reach
            // the screen. The low priority lets waiting input go first, and the event queue
            // deletes the event.
            QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        });
    }
    return true;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!IsPopupWindow(widget)) {
                HoverChanged(widget);
            }
        }
        break;
    case QEvent::Leave:
        if (watched->isWidgetType() && watched == m_hoverWidget.data()) {
            auto *widget = static_cast<QWidget *>(watched);
            // When the pointer moves from a child onto its parent, Qt sends no new Enter to the
            // parent, which it regards as entered all along. The parent is therefore taken as
            // hovered here; on leaving a window nothing is.
            HoverChanged(widget->isWindow() ? nullptr : widget->parentWidget());
        }
        break;
    case QEvent::KeyPress:
        // The application filter also sees non-widget objects such as the native window, so
        // isWidgetType() has to come before the cast. The window test leaves Esc alone in dialogs
        // and popups, where it has its own meaning.
        if (Searching() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
            && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            StopSearch();
            return true;
        }
        if (IsLocationBox(watched)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // returnPressed still starts a search; only the choice is kept off.
                DeliverWithoutChoice(static_cast<QWidget *>(watched), event);
                return true;
            }
        }
        break;
    case QEvent::FocusOut:
        if (IsLocationBox(watched)) {
            DeliverWithoutChoice(static_cast<QWidget *>(watched), event);
            // The event has already been delivered by DeliverWithoutChoice; returning false would
            // have Qt deliver it a second time.
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The line edit of the location box reports Enter and focus loss to the box,
// which then takes a typed text that equals an entry as a choice of that
// entry. Only a choice from the list is a choice here.
bool TForm1::IsLocationBox(QObject *object) const
{
    // The flag is set while DeliverWithoutChoice sends the event on. That send passes through the
    // same application filter again, and without the flag it would be caught here once more and
    // recurse without end.
    return !m_deliveringLocationEvent && (object == ComboBox1 || object == ComboBox1->lineEdit());
}

void TForm1::DeliverWithoutChoice(QWidget *target, QEvent *event)
{
    // Text and index are noted before delivery, since the box may change both while it handles the
    // event.
    const QString text = ComboBox1->lineEdit()->text();
    const int index = ComboBox1->currentIndex();
    {
        // Blocks the box's signals, so no activated() reaches the handler in ConnectHandlers. The
        // line edit is a separate object and stays unblocked, which is why its returnPressed still
        // gets through.
        const QSignalBlocker blocker(ComboBox1);
        m_deliveringLocationEvent = true;
        QCoreApplication::sendEvent(target, event);
        m_deliveringLocationEvent = false;
    }
    if (ComboBox1->currentIndex() != index || ComboBox1->lineEdit()->text() != text) {
        const QSignalBlocker blocker(ComboBox1);
        // The index goes first, because setting it replaces the edit text with that entry's; the
        // typed text is then put back. If entry 0 was current and the user typed the text of entry
        // 2, Enter moves the box to 2, and these lines return it to 0 with the typed text still
        // showing.
        ComboBox1->setCurrentIndex(index);
        ComboBox1->setEditText(text);
    }
}

// -------------------------------------------------------------- closing

void TForm1::closeEvent(QCloseEvent *event)
{
    if (Searching()) {
        // The walk runs inside this call stack: it is stopped, as Esc stops
        // it, and the window goes as soon as it has unwound (a user who
        // closes the window does not wait for a long search to end).
        m_closePending = true;
        StopSearch();
        event->ignore();
        return;
    }
    // Saved while the controls still hold their values. A close asked for during a run returns
    // above without saving, so the settings are written by the later close that is let through.
    SaveSettings();
    QMainWindow::closeEvent(event);
}

// ------------------------------------------------------ shadow texts

namespace {

// A path need not survive the trip through QString, for instance when it is not valid UTF-8. While
// the box still shows exactly what was put there, the original bytes are returned; once the user
// has edited it, the new text is converted. The comparison is by text alone, so typing the shown
// text again also gives the original bytes.
std::string ShadowGet(const std::string &bytes, const QString &shown, const QString &current)
{
    return current == shown ? bytes : Platform::FromQString(current);
}

} // namespace

std::string TForm1::LocationText() const
{
    // Text put into the box by other means than SetLocationText no longer matches the stored copy
    // and is converted from what is shown.
    return ShadowGet(m_location.bytes, m_location.shown, ComboBox1->currentText());
}

void TForm1::SetLocationText(const std::string &text)
{
    m_location.bytes = text;
    m_location.shown = Platform::ToQString(text);
    // Comes last: setEditText() emits its change signal at once, and a handler that calls
    // LocationText() then needs bytes and shown text that already belong together.
    ComboBox1->setEditText(m_location.shown);
}

std::string TForm1::Edit4Text() const
{
    return ShadowGet(m_edit4.bytes, m_edit4.shown, Edit4->text());
}

// Edit4 holds a path in the same paired form as the location box. Calling Edit4->setText()
// directly would leave the old bytes behind, and they would come back if the box later showed the
// old text again.
void TForm1::SetEdit4Text(const std::string &text)
{
    m_edit4.bytes = text;
    m_edit4.shown = Platform::ToQString(text);
    Edit4->setText(m_edit4.shown);
}
