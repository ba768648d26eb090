// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QString>
#include <functional>

class BoutonBascule;
class FXLabel;
class FXShape;
class FXSnd;
class FXTimer;
class QScrollBar;

// The European anthem: a text about it on the left, the words on the right.
// While the music plays the words show one part at a time, changed when the
// music reaches the start of the next section; stopped or ended, the whole
// text comes back and can be scrolled.
class frmMusic : public rt::Form {
    Q_OBJECT
public:
    frmMusic();

    // Where the music's sections start (ms), and the part of the words
    // (a slot of Textes) shown from there. A part is put up when a tick of
    // Timer1 falls strictly inside its window, or when the music has gone
    // past the whole window since the previous tick.
    struct Fenetre {
        rt::Long debut;
        rt::Long fin;
        int partie;
    };
    static constexpr Fenetre kFenetres[3] = {{42400, 42600, 2}, {85000, 85200, 3}, {127300, 127400, 1}};

    FXLabel* FXLBeethoven;  // the text about the anthem
    FXLabel* FXLabel3;      // the title
    BoutonBascule* Check1;  // play / stop
    FXShape* FXShape1;      // ">>"
    FXLabel* FXLabel1;      // the words
    QScrollBar* VScroll1;
    FXTimer* Timer1;  // follows the music, every 100 ms
    FXSnd* FXSnd1;

    // The heading and the three parts, as shown when the music is not playing.
    const QString& TexteComplet() const { return texteComplet_; }

    // Where Timer1 reads the playing position: FXSnd1's Position unless a
    // test gives its own.
    void setLecturePosition(std::function<rt::Long()> lecture) { lecturePosition_ = std::move(lecture); }

    void Check1_Click();
    void Timer1_Timer();
    void FXSnd1_Notify();
    void VScroll1_Change();
    void FXShape1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    rt::Long position() const;

    QString texteComplet_;
    std::function<rt::Long()> lecturePosition_;
    rt::Long positionPrecedente_ = 0;  // at the previous tick of this play
};
