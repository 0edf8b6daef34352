// The Search command: the run, the test chain per entry and the run's end.
#include "forms/Unit1.h"

#include "controls/ALed.h"
#include "controls/AdvStatusBar.h"
#include "controls/AdvStringGrid.h"
#include "forms/HitsColumn.h"
#include "forms/Unit1Controls.h"
#include "platform/Application.h"
#include "platform/Translations.h"
#include "platform/Errors.h"
#include "platform/Integers.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "text/ByteSearch.h"
#include "search/ArchiveSearch.h"
#include "search/ContentTest.h"
#include "search/DocumentReader.h"
#include "search/FilterModes.h"
#include "search/FileFind.h"
#include "search/FilterModes.h"
#include "search/MapTextfile.h"
#include "search/MemberFiles.h"
#include "platform/MemberPath.h"
#include "search/ProbeCache.h"
#include "search/SearchRun.h"
#include "search/WalkRules.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

// Opening and closing the run's bookkeeping together, also when the walk
// ends with an error.
class RunScope
{
public:
    RunScope(std::vector<char> &flags, std::function<void()> onLastEnd)
        : m_flags(flags), m_onLastEnd(std::move(onLastEnd))
    {
        m_flags.push_back(0);
    }
    ~RunScope()
    {
        m_flags.pop_back();
        if (m_flags.empty() && m_onLastEnd) {
            m_onLastEnd();
        }
    }
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;

private:
    std::vector<char> &m_flags;
    std::function<void()> m_onLastEnd;
};

} // namespace

void TForm1::Button3Click()
{
    // A regular expression that cannot be read starts nothing.
    const Text::Matcher &matcher = CurrentMatcher();
    if (!matcher.IsEmpty() && !matcher.IsValid()) {
        Platform::ShowErrorBox(Platform::FromQString(tr("Error")),
                               Platform::Fill(tr("Invalid regular expression: %1 (at offset %2)"),
                                              {matcher.ErrorMessage(), IntToStr(int64_t(matcher.ErrorOffset()))}));
        return;
    }

    if (!TakeTypedFolder()) {
        return;
    }
    RunScope run(m_runStopped, [this] {
        ShowRunning(false);
        // The helpers were started for this search; they hold memory.
        StopDocumentHelpers();
        if (m_closePending) {
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        }
    });

    NoteSearchStart();
    // One set of rules for every root of this run; a run started from
    // within it has its own and leaves this one's in place.
    struct RulesScope {
        std::shared_ptr<const WalkRules> &current;
        std::shared_ptr<const WalkRules> outer;
        ~RulesScope() { current = std::move(outer); }
    } rulesScope {m_runRules, m_runRules};
    m_runRules = CurrentWalkRules();
    SkippedFolders = 0;

    hhALed1->SetValue(false);
    hhALed2->SetValue(true);
    // The elapsed time is measured on a monotonic clock; the ticks only say
    // when to show it. A run shorter than a second shows its own zero, not
    // the time of the run before.
    AdvStatusBar1->SetPanelText(2, "00:00:00");
    Timer1->setInterval(kTickMs);
    Timer1->start();
    m_runClockStart = std::chrono::steady_clock::now();
    SearchStartTime = Now();
    SetResultCommandsEnabled(false);
    ShowRunning(true);
    SetBusyCursor(true);
    FoundCount = 0;
    FoundBytes = 0;
    CutShortCount = 0;
    UnreadableDocuments = 0;
    UnreadableList.clear();
    ShowUnreadableLink();
    AdvStringGrid1->setEnabled(false);
    ResetTable(true);
    // The figures and the sort mark of the search before describe rows that
    // are gone; the new rows come in the walk's order.
    ShowFoundSoFar();
    AdvStringGrid1->ClearSortMark();

    try {
        WalkRoots();
    } catch (...) {
        // A bound or date that cannot be read ends the walk at that entry; the
        // window still returns to idle with what was found, then the error
        // is shown.
        FinishRun();
        throw;
    }
    FinishRun();
}

void TForm1::ResetTable(bool withPlaceholder)
{
    TAdvStringGrid *grid = AdvStringGrid1;
    if (grid->RowCount() > 1) {
        grid->DeleteRows(1, grid->RowCount() - 1);
    }
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    if (withPlaceholder) {
        grid->SetCells(0, 1, "*");
    }
    grid->AssignRow(0, HeaderTexts());
}

void TForm1::WalkRoots()
{
    auto masks = [this] { return Platform::FromQString(ComboBox2->currentText()); };
    if (SearchMode == "Disk") {
        SetEdit4Text(LocationText().substr(0, 2) + "\\" + masks());
        RunRoot(Edit4Text());
    } else if (SearchMode == "Folder") {
        SetEdit4Text(LocationText() + "\\" + masks());
        RunRoot(Edit4Text());
    } else if (SearchMode == "Vise") {
        const int count = Memo1->LineCount();
        for (int i = 0; i < count; ++i) {
            // The list may have been changed meanwhile (Ok on the drive panel).
            if (CurrentRunStopped() || i >= Memo1->LineCount()) {
                break;
            }
            RunRoot(Memo1->Lines()[std::size_t(i)] + ":\\" + masks());
        }
    }
}

void TForm1::RunRoot(const std::string &searchFile)
{
    if (CurrentRunStopped()) {
        return;
    }
    FileSearch1->SetSearchFile(searchFile);
    FilterSnapshot snapshot;
    snapshot.edit1 = Edit1->text();
    snapshot.edit2 = Edit2->text();
    snapshot.label3 = Label3->text();
    snapshot.label6 = Label6->text();
    snapshot.first = DateTimePicker1->Value();
    snapshot.second = DateTimePicker2->Value();
    CurrentMatcher();
    snapshot.matcher = m_matcher;
    snapshot.documents = InsideDocuments1->isChecked();
    snapshot.archives = InsideArchives1->isChecked();
    FileSearch1->Filters = RunFilters();
    snapshot.filtered = FileSearch1->Filters.has_value();
    m_runFilters.push_back(std::move(snapshot));
    struct Pop {
        std::vector<FilterSnapshot> &v;
        ~Pop() { v.pop_back(); }
    } pop {m_runFilters};
    // The component keeps no rules past this walk: a walk it makes for
    // anything else looks everywhere.
    FileSearch1->Rules = m_runRules;
    struct Forget {
        TFileSearch *search;
        ~Forget() { search->Rules.reset(); }
    } forget {FileSearch1};
    FileSearch1->Execute();
    SkippedFolders += FileSearch1->LastCounts.skippedFolders;
}

std::shared_ptr<const WalkRules> TForm1::CurrentWalkRules() const
{
    WalkRules::Options o;
    o.skip = Platform::FromQString(Edit5->text());
    o.skipHidden = SkipHidden1->isChecked();
    o.gitignore = UseGitignore1->isChecked();
    o.oneFileSystem = OneFileSystem1->isChecked();
    o.skipNetwork = SkipNetwork1->isChecked();
    auto rules = std::make_shared<const WalkRules>(std::move(o));
    if (!rules->Any()) {
        return nullptr;
    }
    return rules;
}

std::optional<SearchFilters> TForm1::RunFilters()
{
    SearchFilters f;
    try {
        // In the handler's order: when both bounds are bad, the second one's
        // error is raised.
        f.sizeSecond = SizeBoundBytes(StrToInt(m_edit2Bytes.Of(Edit2->text())));
        f.sizeFirst = SizeBoundBytes(StrToInt(m_edit1Bytes.Of(Edit1->text())));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
    f.sizeMode = m_label3Bytes.Of(Label3->text());
    f.dateMode = m_label6Bytes.Of(Label6->text());
    f.dateFirst = DateTimePicker1->Value();
    f.dateSecond = DateTimePicker2->Value();
    f.archives = InsideArchives1->isChecked();
    if (!m_edit3Bytes.Of(Edit3->text()).empty()) {
        f.content = CurrentContentTest();
        // Counted by the workers only while the column is there to show them.
        f.countHits = HitsColumn && HitsColumn->Shown();
    }
    return f;
}

bool TForm1::FiltersAsAtRunStart()
{
    if (m_runFilters.empty() || !m_runFilters.back().filtered) {
        return false;
    }
    const FilterSnapshot &s = m_runFilters.back();
    return Edit1->text() == s.edit1 && Edit2->text() == s.edit2 && Label3->text() == s.label3
           && Label6->text() == s.label6 && DateTimePicker1->Value() == s.first
           && DateTimePicker2->Value() == s.second && InsideDocuments1->isChecked() == s.documents
           && InsideArchives1->isChecked() == s.archives
           && &CurrentMatcher() == s.matcher.get();
}

bool TForm1::TakeVerdict(const std::string &fullpath, const TSearchRec &info)
{
    const FoundEntry *found = FileSearch1->CurrentFound();
    if (!found || found->verdict == Verdict::Unjudged || !FiltersAsAtRunStart()) {
        return false;
    }
    switch (found->verdict) {
    case Verdict::Accepted:
        break;
    case Verdict::CutShort:
        ++CutShortCount;
        return true;
    case Verdict::Unreadable:
        NoteUnreadable(fullpath + info.Name, found->failure);
        return true;
    case Verdict::Rejected:
    case Verdict::Unjudged:
        return true;
    }
    const bool hits = HitsColumn && HitsColumn->Shown();
    RowBuffer.resize(hits ? 5 : 4);
    RowBuffer[0].assign(info.Name);
    RowBuffer[1].assign(fullpath).append(info.Name);
    RowBuffer[2] = IntToStr(found->size);
    if (ShowsTimeOfDay()) {
        // The time the date probe read: the entry's own record when it is
        // the regular file itself (the probe took it from there); a link's
        // record is the link's, so its target is asked.
        const bool ownRecord = (found->rec.Attr & faArchive) != 0;
        RowBuffer[3] = WithTimeOfDay(found->dateText,
                                     ownRecord ? found->rec.Time : GetFileDateTime(RowBuffer[1]));
    } else {
        RowBuffer[3].assign(found->dateText);
    }
    if (hits) {
        RowBuffer[4] = found->hits >= 0 ? THitsColumn::CellText(found->hits) : HitsColumn->CountHere(RowBuffer[1]);
    }
    AdvStringGrid1->InsertBlankRows(1, 1);
    AdvStringGrid1->AssignRow(1, RowBuffer);
    ++FoundCount;
    FoundBytes += found->size;
    ShowFoundSoFar();
    return true;
}

void TForm1::FileSearch1ArchiveFind(const std::string &fullpath, const FoundEntry &entry)
{
    // The walk's finds count only with the criteria as the run began: the
    // window has no test of its own for a member.
    if (CurrentRunStopped() || !FiltersAsAtRunStart()) {
        return;
    }
    const ArchiveFinds &finds = *entry.archive;
    for (const ArchiveFinds::Failure &failure : finds.Failures) {
        const std::string archive = fullpath + entry.rec.Name;
        NoteUnreadable(failure.Path.empty() ? archive : MemberPath {archive, failure.Path}.WinForm(), failure.Why);
    }
    CutShortCount += int(finds.CutShort);
    for (const FoundMember &m : finds.Members) {
        const MemberPath member {fullpath + entry.rec.Name, m.Path};
        const bool hits = HitsColumn && HitsColumn->Shown();
        RowBuffer.resize(hits ? 5 : 4);
        RowBuffer[0] = member.Name();
        RowBuffer[1] = member.WinForm();
        RowBuffer[2] = IntToStr(m.Size);
        RowBuffer[3] = ShowsTimeOfDay() ? WithTimeOfDay(m.DateText, UnixToDateTime(time_t(m.Mtime))) : m.DateText;
        if (hits) {
            RowBuffer[4] = m.Hits >= 0 ? THitsColumn::CellText(m.Hits) : std::string();
        }
        AdvStringGrid1->InsertBlankRows(1, 1);
        AdvStringGrid1->AssignRow(1, RowBuffer);
        ++FoundCount;
        FoundBytes += m.Size;
    }
}

void TForm1::FinishRun()
{
    TAdvStringGrid *grid = AdvStringGrid1;
    if (FoundCount != 0) {
        // The last folder the walk entered, whatever was shown meanwhile.
        AdvStatusBar1->SetPanelText(0, ShownPath(m_lastFolder));
        grid->setEnabled(true);
        SetResultCommandsEnabled(true);
    } else {
        ResetTable(false);
        AdvStatusBar1->SetPanelText(0, std::string());
    }
    if (CurrentRunStopped()) {
        AdvStatusBar1->SetPanelText(0, Platform::FromQString(tr("Search stopped")));
    }
    SetBusyCursor(false);
    std::string summary = FoundFigures();
    if (SkippedFolders > 0) {
        summary += ", " + Platform::FromQString(tr("%n folders skipped", nullptr, int(std::min<uint64_t>(SkippedFolders, INT_MAX))));
    }
    if (CutShortCount > 0) {
        // Files a runaway pattern could not judge are not listed: say so.
        summary += "   " + Platform::FromQString(tr("%n cut short", nullptr, CutShortCount));
    }
    if (UnreadableDocuments > 0) {
        summary += "   " + Platform::FromQString(UnreadableDocuments == 1
                       ? tr("%n document could not be read", nullptr, UnreadableDocuments)
                       : tr("%n documents could not be read", nullptr, UnreadableDocuments));
    }
    AdvStatusBar1->SetPanelText(1, summary);
    ShowUnreadableLink();
    Timer1->stop();
    hhALed1->SetValue(true);
    hhALed2->SetValue(false);
    RemovePlaceholder();
}

std::string TForm1::FoundFigures() const
{
    return Platform::Fill(tr("%n Items found   ( %1 ) bytes", nullptr, FoundCount), {IntToStr(FoundBytes)});
}

void TForm1::ShowFoundSoFar()
{
    AdvStatusBar1->SetPanelText(1, FoundFigures());
}

void TForm1::RemovePlaceholder()
{
    // The placeholder is the row "*" with an empty path; a found file named
    // "*" always has its path and stays.
    TAdvStringGrid *grid = AdvStringGrid1;
    const int last = grid->RowCount() - 1;
    for (int row = 0; row <= last; ++row) {
        if (grid->Cells(0, row) == "*" && grid->Cells(1, row).empty()) {
            grid->DeleteRows(row, 1);
        }
    }
}

void TForm1::FileSearch1FileFind(const std::string &fullpath, const TSearchRec &info)
{
    if (CurrentRunStopped()) {
        FileSearch1->Stop = true;  // a nested run has cleared it; Esc still holds
        return;
    }
    // The walk tested the entry already, with the criteria as they still are.
    if (TakeVerdict(fullpath, info)) {
        return;
    }
    const std::string path = fullpath + info.Name;

    const int64_t second = SizeBoundBytes(StrToInt(m_edit2Bytes.Of(Edit2->text())));
    const int64_t first = SizeBoundBytes(StrToInt(m_edit1Bytes.Of(Edit1->text())));
    if (!SizeFilterAccepts(m_label3Bytes.Of(Label3->text()), GetFileSizeBytes(path), first, second)) {
        return;
    }
    const TDateTime fileDate = m_fileDate.Of(GetFileDateText(path));
    if (!DateFilterAccepts(m_label6Bytes.Of(Label6->text()), fileDate, DateTimePicker1->Value(),
                           DateTimePicker2->Value())) {
        return;
    }
    // An empty find text asks for no content at all: every regular file that
    // passed the name, size and date tests is listed, and none is opened.
    const std::string &text = m_edit3Bytes.Of(Edit3->text());
    if (text.empty()) {
        if (!IsListableFile(path)) {
            return;
        }
    } else {
        const Text::MatchOutcome outcome = ContainsText(path, text);
        if (outcome != Text::MatchOutcome::Match) {
            CutShortCount += outcome == Text::MatchOutcome::CutShort ? 1 : 0;
            return;
        }
    }

    const int64_t size = GetFileSizeBytes(path);
    RowBuffer.clear();
    RowBuffer.push_back(info.Name);
    RowBuffer.push_back(path);
    RowBuffer.push_back(IntToStr(size));
    RowBuffer.push_back(ShowsTimeOfDay() ? WithTimeOfDay(GetFileDateText(path), GetFileDateTime(path))
                                         : GetFileDateText(path));
    if (HitsColumn && HitsColumn->Shown()) {
        RowBuffer.push_back(text.empty() ? std::string() : HitsColumn->CountHere(path));
    }
    AdvStringGrid1->InsertBlankRows(1, 1);
    AdvStringGrid1->AssignRow(1, RowBuffer);
    ++FoundCount;
    FoundBytes += size;
    ShowFoundSoFar();
}

Text::MatchOutcome TForm1::ContainsText(const std::string &path, const std::string &text)
{
    const Text::Matcher &matcher = CurrentMatcher();
    const bool documents = InsideDocuments1->isChecked();
    if (documents) {
        // While the helper reads, the window stays alive; Stop and Esc end
        // the helper at once.
        const auto keepGoing = [this] {
            Platform::ProcessMessages();
            return !CurrentRunStopped();
        };
        std::string documentText;
        switch (Documents().Read(Platform::ToNative(path), documentText, keepGoing)) {
        case DocumentReader::Outcome::Text:
            return matcher.ContainsText(documentText);
        case DocumentReader::Outcome::Unreadable:
            NoteUnreadable(path, Documents().LastFailure());
            return Text::MatchOutcome::NoMatch;
        case DocumentReader::Outcome::Stopped:
            return Text::MatchOutcome::NoMatch;
        case DocumentReader::Outcome::NotDocument:
            break;
        }
    }
    (void)text;  // the matcher holds it
    return FileMatches(path, matcher);
}

bool TForm1::DocumentTextFor(const std::string &path, std::string &text, const std::function<bool()> &keepGoing)
{
    if (!InsideDocuments1->isChecked()) {
        return false;
    }
    const bool read = Documents().Read(Platform::ToNative(path), text, keepGoing) == DocumentReader::Outcome::Text;
    if (!Searching()) {
        StopDocumentHelpers();
    }
    return read;
}

bool TForm1::MemberContentFor(const std::string &path, std::string &content,
                              const std::function<bool()> &keepGoing)
{
    MemberPath member;
    if (!MemberPath::FromRow(path, member)) {
        return false;
    }
    if (!MemberFiles::Content(member, InsideDocuments1->isChecked(), content, keepGoing)) {
        // The viewer shows this, in its words for a file it cannot open.
        throw EFOpenError(Platform::Fill(QCoreApplication::translate("TForm2", "Cannot open file %1"), {path}));
    }
    return true;
}

DocumentReader &TForm1::Documents()
{
    const size_t depth = m_runStopped.empty() ? 0 : m_runStopped.size() - 1;
    while (m_documentReaders.size() <= depth) {
        m_documentReaders.push_back(std::make_unique<DocumentReader>());
    }
    return *m_documentReaders[depth];
}

void TForm1::StopDocumentHelpers()
{
    for (const std::unique_ptr<DocumentReader> &reader : m_documentReaders) {
        reader->Stop();
    }
}

TDateTime TForm1::DateReading::Of(const std::string &dateText)
{
    const std::string &format = Platform::ShortDateFormat();
    if (!valid || dateText != text || format != this->format) {
        valid = false;
        value = StrToDate(dateText);   // may throw; then nothing is kept
        text = dateText;
        this->format = format;
        valid = true;
    }
    return value;
}

const std::string &TForm1::TextBytes::Of(const QString &now)
{
    if (!valid || now != text) {
        text = now;
        bytes = Platform::FromQString(now);
        valid = true;
        for (const FilterMode &mode : modes ? *modes : std::vector<FilterMode>{}) {
            if (now == tr(mode.caption)) {
                bytes = mode.caption;
            }
        }
    }
    return bytes;
}

void TForm1::FileSearch1ChangeFolder(const std::string &fullpath, const TSearchRec &)
{
    if (CurrentRunStopped()) {
        FileSearch1->Stop = true;
        return;
    }
    // Shown a few times a second: a walk enters thousands of folders in one.
    m_lastFolder = fullpath;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_folderShownAt >= std::chrono::milliseconds(kFolderShownMs)) {
        m_folderShownAt = now;
        AdvStatusBar1->SetPanelText(0, ShownPath(fullpath));
    }
}

void TForm1::FileSearch1Finish(QObject *)
{
    if (Timer1->isActive()) {
        // The last tick may lie up to a second back: show where the run got.
        const int64_t ms = ElapsedMs(m_runClockStart);
        if (ms >= kTickMs) {
            ShowElapsedTime(ms);
        }
    }
    Timer1->stop();
}

void TForm1::Timer1Timer()
{
    const int64_t ms = ElapsedMs(m_runClockStart);
    // A timer may fire a few milliseconds early; the tick after it comes just
    // after the next whole second of the run, so every value shown is the
    // true one and none is skipped.
    Timer1->setInterval(NextTickMs(ms));
    if (ms < kTickMs) {
        return;  // the first second is not over yet
    }
    ShowElapsedTime(ms);
}

void TForm1::ShowElapsedTime(int64_t elapsedMs)
{
    // A day or more shows only the part beyond whole days.
    const int64_t seconds = (elapsedMs / 1000) % 86400;
    AdvStatusBar1->SetPanelText(2, TimeToStr(EncodeTime(int(seconds / 3600), int(seconds / 60 % 60),
                                                         int(seconds % 60))));
}

int TForm1::NextTickMs(int64_t elapsedMs)
{
    return int(kTickMs - elapsedMs % kTickMs) + kTickSlackMs;
}

int64_t TForm1::ElapsedMs(std::chrono::steady_clock::time_point since)
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - since).count();
}

void TForm1::SetResultCommandsEnabled(bool enabled)
{
    ToolbarButton974->setEnabled(enabled);
    ToolbarButton975->setEnabled(enabled);
    ToolbarButton977->setEnabled(enabled);
    byname1->setEnabled(enabled);
    Sortbydate1->setEnabled(enabled);
    byfullpath1->setEnabled(enabled);
    ExporttoCSV1->setEnabled(enabled);
    ExporttoHTML1->setEnabled(enabled);
    Exporttotextfile1->setEnabled(enabled);
}

bool TForm1::CurrentRunStopped() const
{
    return !m_runStopped.empty() && m_runStopped.back() != 0;
}

void TForm1::StopSearch()
{
    for (char &stopped : m_runStopped) {
        stopped = 1;
    }
    if (Searching()) {
        FileSearch1->Stop = true;
    }
}

void TForm1::ShowRunning(bool running)
{
    // While a run goes on, the Begin-search button stops it; the menu offers
    // the same with its key.
    const QString hint = running ? tr("Stop search") : tr("Begin search");
    ToolbarButton971->setIcon(QIcon(running ? QStringLiteral(":/icons/stop.svg")
                                            : QStringLiteral(":/icons/binoculars.svg")));
    ToolbarButton971->setToolTip(hint);
    ToolbarButton971->setStatusTip(hint);
    ToolbarButton971->setEnabled(true);
    Stop1->setVisible(running);
    Stop1->setEnabled(running);
}

void TForm1::SetBusyCursor(bool busy)
{
    // One application-wide cursor, not a stack: a nested run's end restores
    // the default while the outer run goes on, as the outer run's start set it.
    if (busy && !m_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    } else if (!busy && m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
}
