/*
 * Steps a number in an edit box, holds a date together with its time of day, and shows byte
 * strings in a read-only text view. The spinner writes its clamped position into the associated
 * box and reads the box back before a step, so typed text and arrow clicks share one number. The
 * picker recomputes a stored value when its date changes, so reading it costs nothing. The memo's
 * byte lines are the data, and its visible text is rebuilt from them after a change. Free
 * functions convert between dates and day counts, measure the room for text in an edit, and fetch
 * a combo entry's bytes.
 */
#include "forms/Unit1Controls.h"

#include "controls/FitFont.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- TUpDown

TUpDown::TUpDown(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    // Without focus of their own, the arrows leave the keyboard in the number box. Auto-repeat
    // emits clicked again while an arrow is held, so holding it keeps calling Step.
    for (QToolButton *button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRaise(false);
        button->setIconSize(QSize(7, 5));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(QLineEdit *edit)
{
    // Null detaches the spinner. The box's present text is neither read nor replaced here.
    if (m_associate) {
        m_associate->removeEventFilter(this);
    }
    m_associate = edit;
    if (m_associate) {
        m_associate->installEventFilter(this);
        // The font is fitted to the range as it stands at this call, so Min and Max have to be set
        // first; changing them later does not refit it.
        FitLineEditFont(m_associate, {QString::number(Min), QString::number(Max)});
    }
}

void TUpDown::SetPosition(int value)
{
    // Needs Min <= Max, as std::clamp does. With the range 0 to 100, 150 is stored and shown as
    // 100.
    m_position = std::clamp(value, Min, Max);
    if (m_associate) {
        m_associate->setText(QString::number(m_position));
    }
}

void TUpDown::Step(int direction)
{
    if (!isEnabled()) {
        return;
    }
    // The box may have been typed into since the last step: start from it.
    if (m_associate) {
        bool ok = false;
        // Empty, non-numeric or too large text leaves ok false, and the step goes on from the last
        // position. A typed 250 with Max 100 counts as 100, so a step down by 1 gives 99.
        const int typed = m_associate->text().trimmed().toInt(&ok);
        if (ok) {
            m_position = std::clamp(typed, Min, Max);
        }
    }
    // The sum is made in 64 bits so that a position near the int limits cannot overflow before it
    // is clamped; the result then fits an int again.
    const int64_t next = int64_t(m_position) + int64_t(direction) * Increment;
    SetPosition(int(std::clamp<int64_t>(next, Min, Max)));
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down are consumed so the box does not handle them as well. Other keys pass through,
    // which keeps typing possible.
    if (watched == m_associate && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

// -------------------------------------------------------- TDateTimePicker

QDate DateTimeToQDate(TDateTime value)
{
    // Day 0 is 30 December 1899, so 2.75 becomes 1 January 1900. Floor, unlike a plain cast, also
    // puts negative values on the right day: -0.25 belongs to day -1.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(value)));
}

TDateTime QDateToDateTime(const QDate &date)
{
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date));
}

TDateTimePicker::TDateTimePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    // A four-digit year has to fit the narrow box beside the drop-down button.
    setStyleSheet(QStringLiteral("QDateTimeEdit { padding: 0px; }"
                                 " QDateTimeEdit::drop-down { width: 11px; }"));
    m_baseFont = font();
    m_baseFont.setPixelSize(10);
    setFont(m_baseFont);
    setDisplayFormat(QtDateFormat(Platform::ShortDateFormat()));
    // The value is read for every entry a search tests: kept, not worked out
    // from the edit's date each time. Every change of the date comes here.
    connect(this, &QDateTimeEdit::dateChanged, this, [this](QDate) { KeepValue(); });
    setDate(QDate::currentDate());
    KeepValue();
}

void TDateTimePicker::KeepValue()
{
    m_value = QDateToDateTime(date()) + m_timeOfDay;
}

void TDateTimePicker::resizeEvent(QResizeEvent *event)
{
    QDateTimeEdit::resizeEvent(event);
    // The widest date of the format (two-digit day and month) fits the box.
    const QString widest = QDate(2000, 12, 28).toString(displayFormat());
    // Fitting starts from the base font, not the current one, so a box that was narrow and grows
    // gets its larger text back.
    const QFont fitted = FitFont(m_baseFont, {widest}, LineEditTextWidth(lineEdit()));
    if (fitted != font()) {
        setFont(fitted);
    }
}

int LineEditTextWidth(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kEditMargin = 2;   // what QLineEdit keeps free at either side
    // A contents width of 50 without text margins leaves 46 for the text.
    return contents.width() - margins.left() - margins.right() - 2 * kEditMargin;
}

void FitLineEditFont(QLineEdit *edit, const QStringList &texts)
{
    edit->setFont(FitFont(edit->font(), texts, LineEditTextWidth(edit)));
}

TDateTime TDateTimePicker::Value() const
{
    return m_value;
}

void TDateTimePicker::SetValue(TDateTime value)
{
    const double day = std::floor(value);
    // The time of day is stored before setDate, because dateChanged runs KeepValue, which reads
    // it. For 45000.5 the day is 45000 and the time 0.5.
    m_timeOfDay = value - day;
    setDate(DateTimeToQDate(day));
    // dateChanged stays silent when the day is the same, so this call is what takes over a change
    // of time alone.
    KeepValue();
}

void TDateTimePicker::SetDate(TDateTime day)
{
    // The fraction of the argument is dropped: a picker holding 40000.25 that is given 40010.9
    // ends at 40010.25.
    setDate(DateTimeToQDate(day));
    KeepValue();
}

// Letters outside a conversion are gathered and quoted, since Qt would read a bare d or M as a
// date section; "%d de %B" becomes "dd 'de' MMMM". Other characters are copied as they are,
// including a lone % at the end.
QString TDateTimePicker::QtDateFormat(const std::string &format)
{
    QString out;
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            out += QLatin1Char('\'') + QString(literal).replace(QLatin1String("'"), QLatin1String("''"))
                   + QLatin1Char('\'');
            literal.clear();
        }
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
                literal += QLatin1Char(c);
            } else {
                flushLiteral();
                out += QLatin1Char(c);
            }
            continue;
        }
        char conv = format[++i];
        // Modifiers (%Ey, %Od, %-d) change nothing that a picker shows.
        if ((conv == 'E' || conv == 'O' || conv == '-' || conv == '_' || conv == '0')
            && i + 1 < format.size()) {
            // A modifier that ends the format has nothing after it, stays in conv and reaches the
            // ISO default.
            conv = format[++i];
        }
        const char *token = nullptr;
        switch (conv) {
        case 'd': token = "dd"; break;
        case 'e': token = "d"; break;
        case 'm': token = "MM"; break;
        case 'y': token = "yy"; break;
        case 'Y': token = "yyyy"; break;
        case 'b':
        case 'h': token = "MMM"; break;
        case 'B': token = "MMMM"; break;
        case 'a': token = "ddd"; break;
        case 'A': token = "dddd"; break;
        case 'D': token = "MM/dd/yy"; break;
        case 'F': token = "yyyy-MM-dd"; break;
        case '%':
            flushLiteral();
            out += QLatin1Char('%');
            // Continues the for loop, not the switch: there is no token to append.
            continue;
        default:
            // A date format we cannot show section by section: ISO is unambiguous.
            return QStringLiteral("yyyy-MM-dd");
        }
        flushLiteral();
        out += QLatin1String(token);
    }
    flushLiteral();
    return out.isEmpty() ? QStringLiteral("yyyy-MM-dd") : out;
}

// ------------------------------------------------------------------ TMemo

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void TMemo::Clear()
{
    m_lines.clear();
    Show();
}

void TMemo::Add(const std::string &line)
{
    m_lines.push_back(line);
    Show();
}

void TMemo::SetLines(const std::vector<std::string> &lines)
{
    m_lines = lines;
    Show();
}

void TMemo::Show()
{
    QStringList shown;
    for (const std::string &line : m_lines) {
        shown << Platform::ToQString(line);
    }
    setPlainText(shown.join(QLatin1Char('\n')));
}

std::string ItemBytes(const QComboBox *box, int index)
{
    // Null means no data was stored with the entry, as for typed text. Testing isNull rather than
    // isEmpty keeps stored empty bytes from being replaced by the display text.
    const QByteArray bytes = box->itemData(index).toByteArray();
    if (bytes.isNull()) {
        return Platform::FromQString(box->itemText(index));
    }
    return std::string(bytes.constData(), size_t(bytes.size()));
}
