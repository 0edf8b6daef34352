#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

class QTimer;

enum TLEDStyle : uint8_t { LEDSmall, LEDLarge, LEDSqSmall, LEDSqLarge, LEDVertical, LEDHorizontal };

// A small indicator lamp. The two pictures (lamp on, lamp off) are prepared
// whenever the shape, frame or a colour changes, so painting and blinking only
// copy one of them.
class ThhALed : public QWidget
{
    Q_OBJECT

public:
    explicit ThhALed(QWidget *owner = nullptr);
    ~ThhALed() override;

    bool Value() const { return FValue; }
    void SetValue(bool value);
    bool Blink() const { return FBlink; }
    void SetBlink(bool value);
    TColor TrueColor() const { return FTrueColor; }
    void SetTrueColor(TColor value);
    TColor FalseColor() const { return FFalseColor; }
    void SetFalseColor(TColor value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor value);
    bool Bordered() const { return FBordered; }
    void SetBordered(bool value);
    TLEDStyle LEDStyle() const { return FLEDStyle; }
    void SetLEDStyle(TLEDStyle value);
    int Interval() const { return FInterval; }
    void SetInterval(int value);

    std::function<void(QObject *sender)> OnTimer;
    std::function<void(QObject *sender)> OnMouseEnter;
    std::function<void(QObject *sender)> OnMouseLeave;
    std::function<void(QObject *sender)> OnClick;

    // Which picture is on the screen: 0 the on picture, 1 the off picture.
    int Shown() const { return FShown; }
    QImage OnPicture() const { return FOnPicture.toImage(); }
    QImage OffPicture() const { return FOffPicture.toImage(); }
    // The blink timer exists only while the lamp blinks.
    QTimer *BlinkTimer() const { return FBlinkTimer; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QSize StyleSize(TLEDStyle style);
    // Resource name of a style's picture, framed or not ("BSM", "NSM", ...).
    static const char *ResourceName(TLEDStyle style, bool bordered);
    // Recolours the 4-connected area of `target` that holds `start`; nothing
    // when the start pixel has another colour.
    static void FloodFillSurface(QImage &image, QPoint start, QRgb target, QRgb fill);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void BuildBitmaps();
    void FreeBitmaps();
    void ShowOn();
    void ShowOff();
    void StartBlink();
    void StopBlink();
    void BlinkTimerTick();
    void SetColor(TColor &field, TColor value);
    void StartTimerAtInterval();

    QPixmap FOnPicture;
    QPixmap FOffPicture;
    QTimer *FBlinkTimer = nullptr; // child of the LED
    TColor FTrueColor = clLime;
    TColor FFalseColor = clSilver;
    TColor FBorderColor = clBtnFace;
    bool FBordered = true;
    bool FBlink = true;
    TLEDStyle FLEDStyle = LEDSmall;
    int FInterval = 1000;
    bool FValue = false;
    uint8_t FShown = 1;
    bool FInTick = false;
    bool FPressed = false;
};
