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
    m_widthFollower->Grow(ComboBox1);
    m_widthFollower->Shift(SpeedButton1);
    m_widthFollower->Grow(ComboBox2);
    m_widthFollower->Grow(Edit3);
    m_widthFollower->Shift(Panel1);
    m_widthFollower->Shift(Panel2);
    m_widthFollower->OnChange([this](int delta) {
        AdvStringGrid1->setColumnWidth(1, std::max(1, AdvStringGrid1->columnWidth(1) + delta));
    });
}

int TForm1::RoomExtra() const
{
    return m_widthFollower ? m_widthFollower->Extra() : 0;
}
