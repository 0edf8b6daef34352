#pragma once

#include "platform/DateTime.h"

#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QComboBox;

class QLineEdit;
class QToolButton;

// Small stand-ins for the classic controls the main window is drawn with.

// A spinner beside a number box: steps the number in the box between Min and
// Max, writing plain digits. The box keeps accepting typed text; a step starts
// from the number the box holds when it holds one.
class TUpDown : public QWidget
{
    Q_OBJECT

public:
    explicit TUpDown(QWidget *parent = nullptr);

    void SetAssociate(QLineEdit *edit);
    QLineEdit *Associate() const { return m_associate; }
    int Min = 0;
    int Max = 100;
    int Increment = 1;
    int Position() const { return m_position; }
    void SetPosition(int value);
    // One click of the up (+1) or down (-1) arrow.
    void Step(int direction);

    QToolButton *UpButton() const { return m_up; }
    QToolButton *DownButton() const { return m_down; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_associate = nullptr;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_position = 0;
};

// A date picker with a drop-down calendar that shows the locale's short date.
// Its value is a full date-time: changing the date, by the program or by the
// user, keeps the time of day.
class TDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    TDateTime Value() const;
    void SetValue(TDateTime value);
    // Takes the day of `day`, keeps the time of day.
    void SetDate(TDateTime day);

    // strftime-style date format ("%m/%d/%y") to a QDateTimeEdit display format.
    static QString QtDateFormat(const std::string &strftimeFormat);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void KeepValue();

    TDateTime m_timeOfDay = 0;
    TDateTime m_value = 0;
    QFont m_baseFont;
};

// A hidden multi-line text used as a list of short byte strings.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    const std::vector<std::string> &Lines() const { return m_lines; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    void Clear();
    void Add(const std::string &line);
    void SetLines(const std::vector<std::string> &lines);

private:
    void Show();
    std::vector<std::string> m_lines;
};

// The room a line edit's text has, and a font for it in which every one of
// `texts` fits that room (the edit's own font where they do).
int LineEditTextWidth(const QLineEdit *edit);
void FitLineEditFont(QLineEdit *edit, const QStringList &texts);

// QDate <-> day count.
QDate DateTimeToQDate(TDateTime value);
TDateTime QDateToDateTime(const QDate &date);

// The bytes of a combo box entry: kept as its data when it was added (a name
// need not be valid UTF-8), else its typed text.
std::string ItemBytes(const QComboBox *box, int index);
