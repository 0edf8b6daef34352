#pragma once

#include <QObject>

#include <cstdint>
#include <string>

class QAction;
class QToolButton;
class TForm1;
class TMatchingLines;

// The grid's fifth column "Hits": the matches in each found file, counted
// by the search's workers while the column is shown (View, "Hits column",
// off at start). Sorted by value from the header, the Sort menu's "Sort by
// hits" and its toolbar button, both shown only with the column.
class THitsColumn : public QObject
{
    Q_OBJECT

public:
    THitsColumn(TForm1 *form, TMatchingLines *view);

    QAction *HitsColumn1;
    QAction *Sortbyhits1;
    QToolButton *ToolbarButton981;

    static constexpr int kColumn = 4;
    bool Shown() const;
    // The cell text of a count (-1: not known, empty).
    static std::string CellText(int64_t hits);
    // A file the handler tested itself: counted here, as the workers count.
    std::string CountHere(const std::string &winPath);
    // Files counted here rather than by the workers, since the start.
    int CountedHere = 0;
    void Sortbyhits1Click();
    void ToolbarButton981Click();

private:
    void Show(bool on);

    TForm1 *m_form;
};
