#pragma once

#include <QFontMetrics>
#include <QPointer>
#include <QString>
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
    // A Windows-form path too long for the panel is shortened in its middle
    // ("C:\home\…\deep\folder\") instead of being cut at the end.
    void SetPanelElidesPath(int index, bool elide);
    // The text as the panel draws it, where, and in which font: the bar's,
    // or a narrower one where the text would not fit in it.
    QString ShownPanelText(int index) const;
    QRect PanelTextRect(int index) const;
    QFont PanelFont(int index) const;
    // A panel with a tooltip of its own shows it instead of the bar's, is
    // points at with a hand, and a click on it is told (PanelClicked).
    // An empty text makes it an ordinary panel again.
    void SetPanelToolTip(int index, const QString &tip);
    QString PanelToolTip(int index) const;
    // The panel at a point of the bar; -1 between panels and past them.
    int PanelAt(const QPoint &point) const;
    void SetRightWidget(QWidget *widget);
    QWidget *RightWidget() const { return m_right; }

    QSize sizeHint() const override;

    // The drive and first folder, "…", and as many of the last components as
    // fit; Qt's middle elision when not even that fits. A native path keeps
    // its first folder the same way. A text that fits, or is no path with a
    // drive nor a native one, comes back as it is.
    static QString ElidePath(const QString &path, const QFontMetrics &metrics, int width);

signals:
    void PanelClicked(int index);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Panel {
        int Width = 0;
        std::string Text;
        bool ElidesPath = false;
        QString ToolTip;
    };
    void PlaceRightWidget();

    std::vector<Panel> m_panels;
    QPointer<QWidget> m_right;
};
