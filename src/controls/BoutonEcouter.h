// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class FXLabel;
class QScrollBar;

// The speaker button beside a text: "Écouter" reads the text shown aloud
// from its start, and the word being said is marked in its label. Pressed
// again, it stops; so does a click or a key anywhere else in its window
// but on the text being read (the child chose something else), its window
// hidden or closed, or the
// text it reads changed under it. Reachable by Tab, pressed by Space or
// Enter. Where the machine has no voice it is never shown.
class BoutonEcouter : public QAbstractButton {
    Q_OBJECT
public:
    // One piece of what is read: a few words said before it and not shown
    // ("Réponse 1 : "), then its text, which is shown in label from
    // characters labelStart on, its words marked there. A piece shown in
    // another control (a box, a plain label) gives it as zone: the whole
    // control is marked while the piece is read.
    struct Morceau {
        QString avant;
        QString texte;
        FXLabel* label = nullptr;
        int labelStart = 0;
        QWidget* zone = nullptr;
    };
    using Source = std::function<QVector<Morceau>()>;

    explicit BoutonEcouter(QWidget* parent);
    // At (x, y) pixels of its parent, reading label.
    BoutonEcouter(QWidget* parent, int x, int y, FXLabel* label = nullptr);
    ~BoutonEcouter() override;

    // What a press reads, asked at the press.
    void setSource(Source source);
    // Reads a label's caption, marking the words in it.
    void lire(FXLabel* label);

    // The scroll bar that scrolls the label read, one unit a pixel: while it
    // is enabled, the text is scrolled so that the word being said stays in view.
    void suivreAvec(QScrollBar* bar);

    bool reading() const;
    void stopReading();

    // What the last press gave the voice, pieces joined (for tests).
    const QString& texteLu() const { return composed_; }
    // The control marked as the one being read, or none.
    QWidget* zoneMarquee() const;

    void setVisible(bool visible) override;
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Segment {
        int start, length;
        QPointer<FXLabel> label;
        int labelStart;
        QString texte;  // as it was shown at the press
        QPointer<QWidget> zone;
    };
    void marquerZone(QWidget* zone);
    void pressed();
    void onWord(int start, int length);
    void onFinished();
    void clearMarks();
    bool textChanged() const;
    bool beingRead(const QWidget* w) const;
    void garderEnVue(FXLabel* label);

    Source source_;
    QString composed_;
    QVector<Segment> segments_;
    QImage rest_, active_;
    QPointer<QWidget> marque_;  // drawn over the zone being read
    QPointer<QWidget> zoneMarquee_;
    QPointer<QScrollBar> defilement_;
    bool filtering_ = false;
};
