// A status bar panel with a tooltip of its own: shown instead of the bar's,
// pointed at with a hand, and a click on it told.
#include "controls/AdvStatusBar.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

class tst_StatusBarLinks : public QObject
{
    Q_OBJECT

private slots:
    void panelTipAndClick();
};

void tst_StatusBarLinks::panelTipAndClick()
{
    TAdvStatusBar bar;
    bar.AddPanel(100);
    bar.AddPanel(100);
    bar.AddPanel(100);
    bar.setToolTip(QStringLiteral("Status bar"));
    bar.resize(400, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy clicked(&bar, &TAdvStatusBar::PanelClicked);

    // No panel of its own yet: a click is no link's.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.PanelRect(1).center());
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!bar.hasMouseTracking());

    bar.SetPanelToolTip(1, QStringLiteral("the list"));
    QVERIFY(bar.hasMouseTracking());
    QCOMPARE(bar.PanelAt(bar.PanelRect(1).center()), 1);
    QCOMPARE(bar.PanelAt(QPoint(-5, 5)), -1);

    QHelpEvent onLink(QEvent::ToolTip, bar.PanelRect(1).center(), bar.mapToGlobal(bar.PanelRect(1).center()));
    QApplication::sendEvent(&bar, &onLink);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("the list"));
    QToolTip::hideText();
    QHelpEvent elsewhere(QEvent::ToolTip, bar.PanelRect(0).center(), bar.mapToGlobal(bar.PanelRect(0).center()));
    QApplication::sendEvent(&bar, &elsewhere);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Status bar"));
    QToolTip::hideText();

    QTest::mouseMove(&bar, bar.PanelRect(1).center());
    QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&bar, bar.PanelRect(2).center());
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.PanelRect(0).center());
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.PanelRect(1).center());
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.PanelRect(1).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);

    // An empty tip makes it an ordinary panel again.
    bar.SetPanelToolTip(1, QString());
    QVERIFY(!bar.hasMouseTracking());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.PanelRect(1).center());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_StatusBarLinks)
#include "tst_StatusBarLinks.moc"
