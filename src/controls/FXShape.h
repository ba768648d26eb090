// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/HotSpotMap.h"
#include "controls/LabelFont.h"
#include "controls/LitSprite.h"
#include "runtime/Form.h"
#include "runtime/Keyboard.h"
#include "runtime/Types.h"

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

// A rectangular picture area that can carry a caption and numbered hot spots.
// It plays three roles on the screens:
//  - a hot-spot layer over a picture: setHotSpotFile() gives it its map; its
//    `Picture` is then the highlight image from which the lit hot spot is drawn
//    (clipped to the spot's polygons). Without a highlight picture the lit spot
//    is drawn as a tinted fill with an outline. The layer paints nothing else,
//    so the form's picture shows through it;
//  - a button (setAppearance(Appearance::Button)): a rounded, softly shaded
//    button whose look follows `ButtonLook` (0 raised, 1 pressed, 2 already used)
//    and `Held`;
//  - a picture or caption box (Appearance::Plain or Appearance::Box).
//
// Events are signals named after the event; X and Y are twips from the
// control's top left corner, Button 1 left / 2 right / 4 middle, Shift 1 Shift /
// 2 Ctrl / 4 Alt. A click delivers MouseDown, MouseUp, then Click (released over
// the control). The release goes to the control that was pressed.
class FXShape : public QWidget, public rt::MediaStoppable, public rt::keys::Target {
    Q_OBJECT
public:
    enum class Appearance {
        Plain,   // picture and caption only, no background of its own
        Box,     // a rounded panel behind the caption (headings, text boxes)
        Button,  // a push button drawn after ButtonLook
    };

    // The numbers the screens write, by name (the numbers stay valid).
    enum : rt::Integer {  // PictureEffect
        PictureEffectNone = 0,
        PictureEffectWipe = 3,
        PictureEffectDissolve = 36,
        PictureEffectFadeThroughWhite = 69,
    };
    enum : rt::Long {  // HotSpotEffect
        HotSpotEffectPlain = 0,
        HotSpotEffectGlow = 20,
    };
    enum : rt::Integer {  // ButtonLook
        ButtonLookRaised = 0,
        ButtonLookPressed = 1,
        ButtonLookUsed = 2,
    };

    explicit FXShape(QWidget* parent = nullptr);
    ~FXShape() override;

    // Design settings.
    void setAppearance(Appearance appearance);
    Appearance appearance() const { return appearance_; }
    // Element index of a control array, -1 when not in one.
    void setIndex(int index) { index_ = index; }
    int Index() const { return index_; }
    // Caption colours and alignment; colours as 0x00BBGGRR. The caption is
    // centred by default and wraps in the control's width.
    void setForeColor(rt::Long colour);
    rt::Long ForeColor() const { return foreColor_; }
    void setBackColor(rt::Long colour);  // the Box panel's colour
    rt::Long BackColor() const { return backColor_; }
    void setCaptionAlignment(Qt::Alignment alignment);
    // The caption's font (Arial 8.25 points by default): Font().setSize(12).
    controls::FontRef Font();
    void setFont(const controls::FontSpec& settings);
    void setFont(const QFont& font) { setFont(controls::FontSpec::fromFont(font)); }

    // Caption: a text; a number is shown as its decimal text (1, 2.5, -3) and
    // read back as that text.
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaption(const char* caption) { setCaption(QString::fromUtf8(caption)); }
    void setCaption(int number);
    void setCaption(double number);
    // The caption's numeric value, read as a number is read from text: the
    // leading number, 0 when the caption does not start with one ("3 / 10" → 3).
    double CaptionValue() const;

    bool Enabled() const { return isEnabled(); }
    // Its own visibility flag (true also while its form is hidden).
    bool Visible() const { return !isHidden(); }
    void Refresh();

    // Picture: the picture shown in the area (scaled to fit, kept in
    // proportion, centred), or the highlight image of a hot-spot layer. An
    // empty image clears. A change is shown with the current PictureEffect.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);

    // The effect of the next Picture change: 0 at once (no Notify); 3 a wipe
    // from left to right; 36 a dissolve whose length follows
    // PictureEffectParam (4 ms a unit, 200 → 0.8 s; 0 → 0.8 s); 69 a fade
    // through the new picture; any other value a cross-fade. Notify is raised
    // once when the transition has finished. A screen that waits for Notify
    // after its very first picture sets a non-zero effect at design time.
    rt::Integer PictureEffect() const { return pictureEffect_; }
    void setPictureEffect(rt::Integer effect) { pictureEffect_ = effect; }
    rt::Integer PictureEffectParam() const { return pictureEffectParam_; }
    void setPictureEffectParam(rt::Integer param) { pictureEffectParam_ = param; }
    // Whether a picture transition is running.
    bool transitionRunning() const;
    // Unloading the form ends a running transition silently.
    void stopMedia() override;

    // Hot spots. setHotSpotFile reads a ".hsp" map (see HotSpotMap.h); a
    // missing or bad file is a run-time error. The map's pixel size is the
    // layer's own coordinate system, stretched to the control's size.
    QString HotSpotFile() const { return hotSpotFile_; }
    void setHotSpotFile(const QString& path);
    void setHotSpotMap(const controls::HotSpotMap& map);  // the same from a parsed map
    const controls::HotSpotMap& hotSpotMap() const { return map_; }
    // The hot spot under the pointer at the last mouse event, -1 when none or
    // outside the layer. Valid inside the mouse events.
    rt::Integer HotSpotHit() const { return hotSpotHit_; }
    // The hot spot at a point of the control (pixels), -1 when none.
    int hotSpotAt(QPointF pixel) const;
    // The lit hot spot: any value is kept and read back; only 0..count-1 lights
    // one. Starts at -1 (nothing lit).
    rt::Integer HotSpotLit() const { return hotSpotLit_; }
    void setHotSpotLit(rt::Integer index);
    // How the lit spot is drawn: 20 glowing (a bright halo around its outline),
    // 0 and others a plain highlight.
    rt::Long HotSpotEffect() const { return hotSpotEffect_; }
    void setHotSpotEffect(rt::Long effect);
    // A design setting: the spots lit with these effects (in this order) are
    // drawn ahead, on a thread of their own, from the layer's first paint at
    // a scale of 1.5 or more, so that lighting one the first time only copies
    // it. At a scale of 1 a spot is drawn at once when first lit.
    void setLitAhead(std::vector<rt::Long> effects);
    // How many spots drawn ahead wait to be lit (for the tests and benchmarks).
    int litSpotsReadyAhead() const;
    // Whether the drawing ahead has nothing more to do (or never started).
    bool litAheadFinished() const;
    // Lets go of the lit spots drawn, and of those drawn ahead (the thread
    // stops), for a layer that stays out of sight a while: at a large scale
    // they are many megabytes. The spot lit now is kept, so that the next
    // paint shows it at once; the others are drawn again when lit, and the
    // drawing ahead starts again with the next paint.
    void releaseLitSpots();
    // For a layer out of sight a while: lets go of its picture (a few
    // megabytes at a large scale), keeping what was drawn from it. Given
    // back with restorePicture, the very picture read again, the spots
    // drawn from it stay good; given back with setPicture, or of another
    // size, it is a new picture.
    void releasePicture();
    void restorePicture(const QImage& picture);

    // Button: true from a mouse press on the control until its MouseUp
    // handlers have returned.
    bool ButtonDown() const { return buttonDown_; }
    rt::Integer ButtonLook() const { return buttonLook_; }
    void setButtonLook(rt::Integer look);
    bool Held() const { return held_; }
    void setHeld(bool held);

    // The keyboard (runtime/Keyboard.h): a button, or a picture made a
    // target, is one item; a hot-spot layer one item per spot. A focused spot
    // gets the pointer's move over it (the screen lights it, with its
    // sound), and a frame of its own where the screen lights nothing; Enter
    // is a press and release over it.
    bool keyTarget(const QWidget* self) const override;
    int keyItems(const QWidget* self) const override;
    QRect keyRect(const QWidget* self, int item) const override;
    bool keyDrawsFocus(const QWidget* self, int item) const override;
    void keyFocus(QWidget* self, int item, bool in) override;
    void keyActivate(QWidget* self, int item) override;
    int keyAccessibleChild(const QWidget* self, int item) const override;
    // Where spot i lies in the control's pixels, and the point the keyboard
    // takes as its centre.
    QRect hotSpotRect(int index) const;
    QPointF hotSpotCentre(int index) const;
    bool isHotSpotLayer() const { return hasMap_; }

Q_SIGNALS:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Notify();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Transition;
    void fontChanged();
    void contentChanged();  // caption, font or colours changed
    void tick();
    void finishTransition();
    QImage renderContent(const QImage& picture) const;
    void paintContent(QPainter& p, const QImage& picture) const;
    void paintHotSpot(QPainter& p, const QImage& highlight) const;
    using LitSprite = controls::litspot::Sprite;
    controls::litspot::Scene litScene(const QImage& highlight) const;
    void keepSpritesFor(const QImage& highlight) const;  // forgets the spots drawn for another picture or size
    void startLitAhead() const;
    void paintButton(QPainter& p) const;
    void paintBox(QPainter& p) const;
    void paintCaption(QPainter& p) const;
    void paintTransition(QPainter& p) const;
    QTransform mapToLayer() const;  // control pixels → map pixels
    void updateHit(QPointF pixel);
    QColor captionColour() const;

    Appearance appearance_ = Appearance::Plain;
    int index_ = -1;
    rt::Long foreColor_ = 0;
    bool foreColorSet_ = false;  // buttons draw yellow captions unless told otherwise
    rt::Long backColor_ = rt::rgb(255, 255, 255);
    Qt::Alignment captionAlignment_ = Qt::AlignCenter;
    controls::FontSpec fontSpec_;
    QString caption_;

    QImage picture_;
    rt::Integer pictureEffect_ = 0;
    rt::Integer pictureEffectParam_ = 0;
    std::unique_ptr<Transition> transition_;
    QTimer ticker_;

    QString hotSpotFile_;
    controls::HotSpotMap map_;
    bool hasMap_ = false;
    struct SpriteKey {
        qint64 picture = 0;
        QSize size;
        double deviceRatio = 1;
        bool operator==(const SpriteKey&) const = default;
    };
    mutable SpriteKey spritesKey_;
    qint64 releasedPicture_ = 0;  // the picture let go, by its key, while it is let go
    QSize releasedSize_;
    mutable std::map<rt::Long, std::vector<LitSprite>> sprites_;  // by effect, each spot as drawn when first lit
    std::vector<rt::Long> litAhead_;                              // the effects drawn ahead, in turn
    mutable std::unique_ptr<controls::litspot::Ahead> ahead_;     // for spritesKey_
    mutable bool aheadStarted_ = false;                           // for spritesKey_
    rt::Integer hotSpotHit_ = -1;
    rt::Integer hotSpotLit_ = -1;
    rt::Long hotSpotEffect_ = 0;

    bool buttonDown_ = false;
    int keyFocus_ = -1;  // the item the keyboard is on, -1 none
    rt::Integer buttonLook_ = 0;
    bool held_ = false;
};
