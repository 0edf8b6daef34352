#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

// The status bar: 19 pixels high, sunken panels from left to right, each as
// wide as set (the last one reaches to the right-hand widget or the bar's
// end), and an optional widget aligned right (e.g. a box of lights). Panel
// texts are 8-bit and only turned into QString to be drawn. A tooltip is the
// bar's ordinary toolTip.
class TAdvStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit TAdvStatusBar(QWidget *parent = nullptr);

    void AddPanel(int width);
    int PanelCount() const { return int(m_panels.size()); }
    void SetPanelText(int index, const std::string &text);   // ignored out of range
    std::string PanelText(int index) const;                  // "" out of range
    QRect PanelRect(int index) const;                        // where the panel is drawn
    void SetRightWidget(QWidget *widget);
    QWidget *RightWidget() const { return m_right; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Panel {
        int Width = 0;
        std::string Text;
    };
    void PlaceRightWidget();

    std::vector<Panel> m_panels;
    QPointer<QWidget> m_right;
};
