// A window that uses its room: wider than designed, the three text boxes
// and the Fullpath column take the extra width and what sits right of them
// moves along; at the designed size every control is where it was
// designed.
#include "forms/Unit1.h"

#include "controls/AdvStringGrid.h"
#include "controls/WidthFollower.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

void TForm1::UseTheRoom()
{
    m_widthFollower = new WidthFollower(this, kDesignedWidth);
    const QWidget *const boxes[] = {ComboBox1, ComboBox2, Edit3};
    for (const QWidget *box : boxes) {
        m_widthFollower->Grow(const_cast<QWidget *>(box));
    }
    // Whatever the criteria panel holds to the right of a box, in its row,
    // moves along with the box's right edge (the folder button, the filter
    // rows, and any control put there later); what is left of the boxes
    // stays.
    for (QWidget *child : Panel4->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = child->geometry();
        const bool follows = std::any_of(std::begin(boxes), std::end(boxes), [&](const QWidget *box) {
            const QRect b = box->geometry();
            return child != box && r.left() > b.right() && r.top() <= b.bottom() && b.top() <= r.bottom();
        });
        if (follows) {
            m_widthFollower->Shift(child);
        }
    }
    m_widthFollower->OnChange([this](int delta) {
        AdvStringGrid1->setColumnWidth(1, std::max(1, AdvStringGrid1->columnWidth(1) + delta));
    });
}

int TForm1::RoomExtra() const
{
    return m_widthFollower ? m_widthFollower->Extra() : 0;
}
