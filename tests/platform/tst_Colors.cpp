// Colour values: literal 0x00BBGGRR colours and system colours taken from the
// application palette at the moment they are used.

#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

// Literal colours must convert the same way whatever the palette is, while system colours follow
// it. The palette is set for the whole application and is not put back afterwards, so
// systemColours and resolvedWhenUsed each set the one they need before they compare.
class tst_Colors : public QObject
{
    Q_OBJECT

private slots:
    void literal_data();
    void literal();
    void systemColours_data();
    void systemColours();
    void resolvedWhenUsed();
    void unknownSystemIndexIsBlack();

private:
    static QPalette Distinct();
};

void tst_Colors::literal_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red in the low byte") << clRed << QColor(255, 0, 0);
    QTest::newRow("lime") << clLime << QColor(0, 255, 0);
    QTest::newRow("blue in the third byte") << clBlue << QColor(0, 0, 255);
    QTest::newRow("maroon") << clMaroon << QColor(128, 0, 0);
    QTest::newRow("navy") << clNavy << QColor(0, 0, 128);
    QTest::newRow("silver") << clSilver << QColor(192, 192, 192);
    // Three different bytes reveal a swapped order: 0x56 in the low byte is red, 0x34 green and
    // 0x12 blue.
    QTest::newRow("mixed") << TColor(0x00123456) << QColor(0x56, 0x34, 0x12);
    QTest::newRow("black") << clBlack << QColor(0, 0, 0);
    QTest::newRow("white") << clWhite << QColor(255, 255, 255);
}

void tst_Colors::literal()
{
    QFETCH(TColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(ColorToQColor(color), expected);
    // A literal colour is already in its final form, so ColorToRGB must hand it back unchanged.
    QCOMPARE(ColorToRGB(color), color);
}

QPalette tst_Colors::Distinct()
{
    // Every role its own colour, so each mapping can be told apart.
    QPalette pal;
    const QPalette::ColorRole roles[] = {
        QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight,
        QPalette::Dark, QPalette::Mid, QPalette::Text, QPalette::BrightText,
        QPalette::ButtonText, QPalette::Base, QPalette::Window, QPalette::Shadow,
        QPalette::Highlight, QPalette::HighlightedText, QPalette::Link,
        QPalette::ToolTipBase, QPalette::ToolTipText};
    // Counting from 1 gives WindowText (1, 2, 3), Button (2, 4, 6) and so on up to ToolTipText
    // (17, 34, 51), so every channel stays within 255.
    int i = 1;
    for (QPalette::ColorRole role : roles) {
        pal.setColor(QPalette::All, role, QColor(i, 2 * i, 3 * i));
        ++i;
    }
    // Has to follow the loop, because QPalette::All also writes the Disabled group and would
    // overwrite this colour.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 201, 202));
    return pal;
}

void tst_Colors::systemColours_data()
{
    QTest::addColumn<TColor>("color");
    // The role travels as an int so that -1 can mark the one row that is not looked up in the
    // Active group.
    QTest::addColumn<int>("role");
    QTest::newRow("button face") << clBtnFace << int(QPalette::Button);
    QTest::newRow("window") << clWindow << int(QPalette::Base);
    QTest::newRow("window text") << clWindowText << int(QPalette::WindowText);
    QTest::newRow("button text") << clBtnText << int(QPalette::ButtonText);
    QTest::newRow("button highlight") << clBtnHighlight << int(QPalette::Light);
    QTest::newRow("button shadow") << clBtnShadow << int(QPalette::Dark);
    QTest::newRow("3D dark shadow") << cl3DDkShadow << int(QPalette::Shadow);
    QTest::newRow("3D light") << cl3DLight << int(QPalette::Midlight);
    // Several system colours share a role: this one and clHighlight both use Highlight, and
    // clActiveBorder and clScrollBar both use Window.
    QTest::newRow("active caption") << clActiveCaption << int(QPalette::Highlight);
    QTest::newRow("caption text") << clCaptionText << int(QPalette::HighlightedText);
    QTest::newRow("inactive caption") << clInactiveCaption << int(QPalette::Mid);
    QTest::newRow("inactive caption text") << clInactiveCaptionText << int(QPalette::Light);
    QTest::newRow("active border") << clActiveBorder << int(QPalette::Window);
    QTest::newRow("scroll bar") << clScrollBar << int(QPalette::Window);
    QTest::newRow("highlight") << clHighlight << int(QPalette::Highlight);
    QTest::newRow("highlight text") << clHighlightText << int(QPalette::HighlightedText);
    QTest::newRow("info background") << clInfoBk << int(QPalette::ToolTipBase);
    QTest::newRow("info text") << clInfoText << int(QPalette::ToolTipText);
    // Grey text is the Disabled variant of WindowText, not a role of its own, hence the -1.
    QTest::newRow("grey text") << clGrayText << -1;
}

void tst_Colors::systemColours()
{
    QFETCH(TColor, color);
    QFETCH(int, role);
    const QPalette pal = Distinct();
    QApplication::setPalette(pal);
    const QColor expected = role < 0 ? pal.color(QPalette::Disabled, QPalette::WindowText)
                                     : pal.color(QPalette::Active, QPalette::ColorRole(role));
    QCOMPARE(ColorToQColor(color), expected);
    const TColor rgb = ColorToRGB(color);
    QVERIFY(rgb >= 0);
    // Rebuilds the 0x00BBGGRR value by hand; << binds tighter than |. For clBtnFace the palette
    // gives (2, 4, 6), which makes 0x060402.
    QCOMPARE(rgb, TColor(expected.red() | expected.green() << 8 | expected.blue() << 16));
}

void tst_Colors::resolvedWhenUsed()
{
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(pal);
    // (10, 20, 30) is 0A, 14, 1E in hex, and with blue in the highest of the three bytes that
    // reads 0x1E140A.
    QCOMPARE(ColorToRGB(clBtnFace), TColor(0x1E140A));
    pal.setColor(QPalette::Button, QColor(40, 50, 60));
    QApplication::setPalette(pal);
    // The same constant now gives another value, which would fail if the first lookup had been
    // remembered.
    QCOMPARE(ColorToRGB(clBtnFace), TColor(0x3C3228));
}

void tst_Colors::unknownSystemIndexIsBlack()
{
    // Indexes 0xFF and 0x19 have no palette role behind them; both conversions must answer black
    // instead of failing or returning the raw value.
    QCOMPARE(ColorToQColor(TColor(0x800000FF)), QColor(0, 0, 0));
    QCOMPARE(ColorToRGB(TColor(0x80000019)), clBlack);
}

// This main creates a QApplication, which the palette calls above need.
QTEST_MAIN(tst_Colors)
#include "tst_Colors.moc"
