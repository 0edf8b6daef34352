#pragma once

#include "platform/DateTime.h"
#include "platform/DirList.h"
#include "search/SearchEngine.h"
#include "text/Matcher.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class SearchSettings;
class TextHistory;
class WalkRules;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

class DocumentReader;
struct FilterMode;
class TAdvStatusBar;
class TAdvStringGrid;
class TDateTimePicker;
class TFileSearch;
class ThhALed;
class THitsColumn;
class TMatchingLines;
class TMemo;
class TRxGradientCaption;
class TSaveDialog;
class TUnreadableForm;
class TUpDown;
class WidthFollower;

// The main window: criteria panel, results grid, status bar with the two
// lights, menus and toolbar. Controls and handlers are public so the other
// windows and the tests can reach them by their names.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ------------------------------------------------------------ state
    std::string SearchMode;
    std::string AllDrivesList;
    std::string SelectedPath;
    std::string SelectedName;
    std::vector<std::string> RowBuffer;
    TDateTime SearchStartTime = 0;
    int FoundCount = 0;
    int64_t FoundBytes = 0;
    // Files of the last run whose content test a runaway pattern cut short.
    int CutShortCount = 0;
    // Folders of the last run the walk rules left out or did not enter.
    uint64_t SkippedFolders = 0;

    // ------------------------------------------------------ components
    TFileSearch *FileSearch1;
    QTimer *Timer1;
    std::unique_ptr<TSaveDialog> SaveDialog1;

    // ---------------------------------------------- title bar and menu
    TRxGradientCaption *RxGradientCaption1;
    QMenuBar *MainMenu1;
    QMenu *Search1;
    QAction *Search2;
    QAction *N5;
    // How the find text is looked for (checkable; also buttons in Edit3).
    QAction *MatchCase1;
    QAction *WholeWord1;
    QAction *RegularExpression1;
    QAction *AnyEncoding1;
    // Shown in the Search menu only while a search runs ("Stop", Esc).
    QAction *Stop1;
    // Checked: documents (PDF, office, EPUB, RTF, gzip) are searched in
    // their text rather than their bytes. Off at start.
    QAction *InsideDocuments1;
    QAction *InsideArchives1;
    // Where not to look: the four rules and the skip box's preset.
    QAction *N6;
    QAction *SkipHidden1;
    QAction *UseGitignore1;
    QAction *OneFileSystem1;
    QAction *SkipNetwork1;
    QAction *SkipPreset1;
    // How the results read (Unit1View).
    QAction *N7 = nullptr;
    QAction *NativePaths1 = nullptr;
    QAction *HumanSizes1 = nullptr;
    QAction *DateAndTime1 = nullptr;
    QAction *N3;
    QAction *Close1;
    QMenu *Sort1;
    QAction *byname1;
    QAction *byfullpath1;
    QAction *Sortbydate1;
    QMenu *Export1;
    QAction *Exporttotextfile1;
    QAction *ExporttoHTML1;
    QAction *ExporttoCSV1;
    QMenu *Help1;
    QAction *Help2;
    QAction *N4;
    QAction *About1;
    // Ctrl+B: the folder picker, for a keyboard user (the folder button
    // takes no focus).
    QAction *SelectFolder1;

    // ---------------------------------------------------------- toolbar
    QWidget *Dock971;
    QWidget *Toolbar971;
    QToolButton *ToolbarButton971;
    QFrame *ToolbarSep971;
    QToolButton *ToolbarButton974;
    QToolButton *ToolbarButton975;
    QToolButton *ToolbarButton977;
    QFrame *ToolbarSep972;
    QToolButton *ToolbarButton976;
    QToolButton *ToolbarButton978;
    QFrame *ToolbarSep973;
    QToolButton *ToolbarButton979;

    // --------------------------------------------------- criteria panel
    QFrame *Panel4;
    QLabel *Label1;
    QComboBox *ComboBox1;
    QToolButton *SpeedButton1;
    QLabel *Label2;
    QComboBox *ComboBox2;
    QLabel *Label5;
    QLineEdit *Edit3;
    QLabel *Label8;
    QLineEdit *Edit5;
    QFrame *Panel1;
    QPushButton *BitBtn1;
    QLabel *Label3;
    QLineEdit *Edit1;
    TUpDown *UpDown1;
    QLabel *Label4;
    QLineEdit *Edit2;
    TUpDown *UpDown2;
    QLabel *Label7;
    QFrame *Panel2;
    QPushButton *BitBtn2;
    QLabel *Label6;
    TDateTimePicker *DateTimePicker1;
    TDateTimePicker *DateTimePicker2;

    // ------------------------------------------------------ results grid
    TAdvStringGrid *AdvStringGrid1;
    QMenu *PopupMenu1;
    QAction *Open1;
    QAction *N1;
    QAction *Copyfile1;
    QAction *N2;
    QAction *View1;
    QAction *OpenFolder1;
    QAction *CopyPath1;

    // -------------------------------------------------------- status bar
    TAdvStatusBar *AdvStatusBar1;
    QWidget *Panel5;
    ThhALed *hhALed1;
    ThhALed *hhALed2;

    // ------------------------------------------------------- drive panel
    QWidget *Panel3;
    QGroupBox *GroupBox1;
    QListWidget *CheckListBox1;
    QPushButton *Button4;

    // --------------------------------------------- hidden working controls
    QPushButton *Button1;
    QPushButton *Button3;
    TMemo *Memo1;
    TMemo *Memo3;
    QLineEdit *Edit4;
    QComboBox *DriveComboBox1;

    // The matching-lines pane below the grid, its View menu and button.
    TMatchingLines *MatchingLines = nullptr;
    // The grid's Hits column and its commands (View menu).
    THitsColumn *HitsColumn = nullptr;

    // ---------------------------------------------------------- handlers
    void FormCreate();
    void Button1Click();
    void ShowHint(QObject *Sender);

    void ToolbarButton971Click();
    void Search2Click();
    void Stop1Click();
    void Close1Click();
    void ToolbarButton979Click();
    void byname1Click();
    void byfullpath1Click();
    void Sortbydate1Click();
    void Help2Click();
    void ToolbarButton976Click();
    void About1Click();
    void ToolbarButton978Click();

    // The search run.
    void Button3Click();
    void FileSearch1FileFind(const std::string &fullpath, const TSearchRec &info);
    void FileSearch1ArchiveFind(const std::string &fullpath, const FoundEntry &entry);
    void FileSearch1ChangeFolder(const std::string &fullpath, const TSearchRec &info);
    void FileSearch1Finish(QObject *Sender);
    void Timer1Timer();
    void SetResultCommandsEnabled(bool enabled);

    // The criteria panel.
    void ComboBox1Click();
    void SpeedButton1Click();
    void Button2Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // The results grid and its commands.
    void AdvStringGrid1ClickCell(QObject *Sender, int ARow, int ACol);
    void AdvStringGrid1RightClickCell(QObject *Sender, int ARow, int ACol);
    // A double click on a data row opens its file, as Open does.
    void AdvStringGrid1DblClickCell(QObject *Sender, int ARow, int ACol);
    void Open1Click();
    void Copyfile1Click();
    void View1Click();
    void ToolbarButton974Click();
    void ToolbarButton975Click();
    void ToolbarButton977Click();
    void Exporttotextfile1Click();
    void ExporttoHTML1Click();
    void ExporttoCSV1Click();
    // Shows the selected file in the desktop's file manager.
    void OpenFolder1Click();
    // The selected file's native path and file:// URI to the clipboard.
    void CopyPath1Click();

    // ------------------------------------------------- the last search
    // Restores the last search from the user's settings file (a missing or
    // broken one changes nothing) and from then on keeps the recent texts
    // and saves the search when one starts and when the window closes.
    // `file` is the user's settings file unless a test names another.
    void RememberSearches(const QString &file = QString());
    bool Remembering() const { return !m_settingsFile.isEmpty(); }
    // What would be saved now; and putting saved settings in place. A
    // remembered folder or drive that is gone leaves the location as it is.
    SearchSettings CurrentSettings() const;
    void ApplySettings(const SearchSettings &settings);
    // Writes the settings file (when remembering); a failure is one line on
    // stderr.
    void SaveSettings();
    // At the start of a search: the masks and find texts go first in their
    // recent lists, and the search is saved.
    void NoteSearchStart();
    QStringList MaskHistory() const { return m_maskHistory; }
    QStringList FindHistory() const;
    TextHistory *Edit3History() const { return m_edit3History; }
    QStringList SkipHistory() const;
    TextHistory *Edit5History() const { return m_edit5History; }
    // The walk rules the criteria and commands give now.
    std::shared_ptr<const WalkRules> CurrentWalkRules() const;

    // ----------------------------------------------------------- helpers
    // Makes a folder (Windows form) the location, exactly as a choice with
    // the folder button does: one trailing "\" dropped, Memo1 cleared,
    // SearchMode "Folder".
    void SetFolderLocation(std::string folder);
    // At the start of a search: a typed or pasted location that is none of
    // the list's entries and names an existing folder below a drive's root
    // is taken as that folder (a native path in Windows form). A path form
    // that names no folder is reported ("The folder ... does not exist.")
    // and false returned: no search then. Anything else stays as it is.
    bool TakeTypedFolder();
    // Shows the elapsed whole seconds of a run in status panel 2.
    void ShowElapsedTime(int64_t elapsedMs);
    // Timer1's interval; and the wait from an elapsed time to the tick just
    // after the next whole second.
    static constexpr int kTickMs = 1000;
    static constexpr int kTickSlackMs = 2;
    // How often panel 0 may show the folder being searched.
    static constexpr int kFolderShownMs = 200;
    static int NextTickMs(int64_t elapsedMs);
    static int64_t ElapsedMs(std::chrono::steady_clock::time_point since);
    void SetRunClockStart(std::chrono::steady_clock::time_point start) { m_runClockStart = start; }

    // The location box's text as bytes (a picked folder keeps the bytes the
    // file system gave; typed text is converted from what was typed).
    // A Windows-form path as the window shows and writes it: native while
    // NativePaths1 is on.
    std::string ShownPath(const std::string &winPath) const;
    // DateAndTime1 is on: the Date cells of the rows found get the time of
    // day after the date (WithTimeOfDay).
    bool ShowsTimeOfDay() const;
    static std::string WithTimeOfDay(const std::string &dateText, TDateTime when);

    // The designed outer size; wider, the boxes and Fullpath grow (Unit1Room).
    static constexpr int kDesignedWidth = 674;
    static constexpr int kDesignedHeight = 513;
    // The width the window has beyond kDesignedWidth, as the controls follow it.
    int RoomExtra() const;

    std::string LocationText() const;
    void SetLocationText(const std::string &text);
    std::string Edit4Text() const;
    void SetEdit4Text(const std::string &text);

    // The application's current hint; panel 0 follows its changes.
    const std::string &ApplicationHint() const { return m_applicationHint; }
    void SetApplicationHint(const std::string &hint);
    std::function<void(QObject *sender)> OnHint;

    // The options of the four match commands as they stand.
    Text::MatchOptions CurrentMatchOptions() const;
    // The matcher for the find text and options as they stand now; rebuilt
    // only when one of them changed.
    const Text::Matcher &CurrentMatcher();
    // The content test of a run with that matcher and the "inside documents"
    // state as they stand now, shared with the threads that test ahead of
    // the walk; rebuilt only when one of them changed.
    std::shared_ptr<const ContentTest> CurrentContentTest();
    // Documents whose text could not be read during the last run (helper
    // crashed or hit a limit, encrypted, damaged); they are not listed.
    int UnreadableDocuments = 0;
    // Those documents, each with why, in the order met; the status text
    // that counts them opens their list (TUnreadableForm).
    std::vector<UnreadableDocument> UnreadableList;
    void NoteUnreadable(const std::string &path, ReadFailure why);
    // Panel 1 lists them in its tooltip and opens the list on a click.
    void ShowUnreadableLink();
    void ShowUnreadableDocuments();
    void UnreadablePanelClicked(int index);
    QPointer<TUnreadableForm> UnreadableForm1;
    // The content test of one entry: the document's text when searching
    // inside documents and the file is one, else its bytes.
    Text::MatchOutcome ContainsText(const std::string &path, const std::string &text);
    // The text the viewer shows for a file: true, with the text, when
    // searching inside documents and the file is a document that reads.
    bool DocumentTextFor(const std::string &path, std::string &text, const std::function<bool()> &keepGoing);
    // A member row's content for the viewer (MemberFiles.h); false for a
    // file's row. A member the archive no longer holds cannot be opened.
    bool MemberContentFor(const std::string &path, std::string &content, const std::function<bool()> &keepGoing);
    // The reader for the current run's nesting depth (a search started
    // while another reads a document has its own helper).
    DocumentReader &Documents();
    // Ends every extraction helper.
    void StopDocumentHelpers();
    // The walk's verdict on the entry being reported stands while the
    // criteria are still those it was made with.
    bool FiltersAsAtRunStart();

    // True while a search run (or a nested one) is under way.
    bool Searching() const { return !m_runStopped.empty(); }
    // Esc: ends the walk of every running search at its next test.
    void StopSearch();
    // A close was asked for during a run; the window closes when it ends.
    bool ClosePending() const { return m_closePending; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildMenus(QWidget *menuHost);
    void UseTheRoom();
    void BuildToolbar(QWidget *client);
    void BuildCriteriaPanel(QWidget *client);
    void BuildGrid(QWidget *client);
    void BuildStatusBar(QWidget *client);
    void BuildDrivePanel(QWidget *client);
    void BuildHiddenControls(QWidget *client);
    void BuildMatchOptions();
    void BuildViewOptions();
    void ShowPathsAsChosen();
    void ConnectHandlers();
    // Names for assistive tools, label buddies and the Tab order.
    void NameControls();
    void SetMaskEntries(const QStringList &history);
    bool RestoreLocation(const SearchSettings &settings);
    void RestoreWindowPlace(const SearchSettings &settings);

    void InitCriteria();       // the location box, drive panel and pickers at start
    void FillDriveComboBox();  // the hidden drive list
    std::vector<std::string> HeaderTexts() const;
    void ResetTable(bool withPlaceholder);
    void WalkRoots();
    void RunRoot(const std::string &searchFile);
    // The tests as the criteria stand now, for the walk to apply ahead of
    // the handler; none when a bound cannot be read (the handler then
    // raises the error at the first entry).
    std::optional<SearchFilters> RunFilters();
    // Takes the walk's verdict on an entry: true when it had one.
    bool TakeVerdict(const std::string &fullpath, const TSearchRec &info);
    void FinishRun();
    // "n Items found   ( b ) bytes": the running figures while rows arrive,
    // and the start of the summary at the end.
    std::string FoundFigures() const;
    void ShowFoundSoFar();
    bool CurrentRunStopped() const;
    void RemovePlaceholder();
    // The Begin-search button is the Stop button while any search runs.
    void ShowRunning(bool running);
    void SetBusyCursor(bool busy);
    void ExportWith(const std::vector<std::pair<std::string, std::string>> &filter,
                    const std::string &offeredName, const std::string &defaultExt,
                    const std::function<void(const std::string &path)> &writer);

    bool IsLocationBox(QObject *object) const;
    void DeliverWithoutChoice(QWidget *target, QEvent *event);
    void HoverChanged(QWidget *widget);
    void UpdateHintFromHover();
    static std::string HintOf(QWidget *widget);

    // The bytes of a control's text, converted again only when it changed:
    // the test chain reads five texts for every entry of a walk.
    struct TextBytes {
        QString text;
        std::string bytes;
        bool valid = false;
        // A mode label's: its shown caption, translated, stands for the
        // mode's own caption, which the search reads.
        const std::vector<FilterMode> *modes = nullptr;
        const std::string &Of(const QString &now);
    };
    TextBytes m_edit1Bytes, m_edit2Bytes, m_label3Bytes, m_label6Bytes, m_edit3Bytes;
    // A file's date text read back as a date, read again only when the text
    // (or the date format) differs from the last one.
    struct DateReading {
        std::string text, format;
        TDateTime value = 0;
        bool valid = false;
        TDateTime Of(const std::string &dateText);
    };
    DateReading m_fileDate;
    // The criteria a walk's filters were made from, one per walk running,
    // innermost last.
    struct FilterSnapshot {
        QString edit1, edit2, label3, label6;
        TDateTime first = 0, second = 0;
        std::shared_ptr<const Text::Matcher> matcher;
        bool documents = false;
        bool archives = false;
        bool filtered = false;
    };
    std::vector<FilterSnapshot> m_runFilters;
    // The folder a walk entered last, and when panel 0 last showed one.
    std::string m_lastFolder;
    std::chrono::steady_clock::time_point m_folderShownAt;
    std::shared_ptr<const Text::Matcher> m_matcher;
    std::shared_ptr<const ContentTest> m_contentTest;
    std::string m_contentTestFolder;

    struct ShadowText {
        std::string bytes;
        QString shown;
    };
    ShadowText m_location;
    ShadowText m_edit4;

    QString m_settingsFile;
    WidthFollower *m_widthFollower = nullptr;
    QStringList m_definedMasks;
    QStringList m_maskHistory;
    TextHistory *m_edit3History = nullptr;
    TextHistory *m_edit5History = nullptr;
    // The walk rules of the run going on, made once at its start for every
    // root it walks.
    std::shared_ptr<const WalkRules> m_runRules;

    std::string m_applicationHint;
    QPointer<QWidget> m_hoverWidget;
    bool m_hintUpdateQueued = false;
    int m_menusOpen = 0;

    std::vector<std::unique_ptr<DocumentReader>> m_documentReaders;

    std::chrono::steady_clock::time_point m_runClockStart;
    std::vector<char> m_runStopped;  // one flag per running search, innermost last
    bool m_closePending = false;
    bool m_busyCursor = false;
    bool m_deliveringLocationEvent = false;
    bool DeferPaint();
    std::chrono::steady_clock::time_point m_lastRunPaint;
    bool m_paintDeferred = false;
};

// The entries of the hidden drive list: one per drive present in letter
// order ("c: [label]", "a:", "x: //server/share"), lower case.
std::vector<std::string> DriveListEntries();
// The Windows-form folder a typed location names: a Windows-form path below
// a drive's root ("c:\docs", "c:/docs/"), or a native one ("/home/me/docs",
// "~/docs"), of an existing folder, without trailing separators and with
// "\" throughout. Empty for anything else (a bare drive, a file, nothing).
std::string TypedFolderPath(const std::string &typed);
// A typed location in a path form: it holds "/" or a backslash, or begins
// with "~" or a drive letter and a colon.
bool IsTypedPathForm(const std::string &typed);
// True when the typed path form names an existing folder, a drive's root
// ("t:" or "t:" and a backslash) included.
bool TypedPathNamesFolder(const std::string &typed);
// The values the Size and Date columns sort by: the byte count of a size
// text, the day of a date text in the short date format. False for a text
// that says neither.
bool SizeCellValue(std::string_view text, double &value);
bool DateCellValue(std::string_view text, double &value);
// The location box entry a search starts from: C:'s drive entry; without
// one, the second entry (or the only one); -1 for an empty box.
int StartEntry(const QComboBox &box);
// "A:\", "C:\", ... for every set bit of the logical-drive mask.
std::vector<std::string> ListLogicalDrives();
