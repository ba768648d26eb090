// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"
#include "runtime/Types.h"

class FXLabel;
class Label;
class FXTimer;
class QPushButton;
class QScrollBar;

// The about box: the credits that play their opening animation and then
// scroll by themselves, a switch to scrolling by hand, the two links and "&OK".
class frmAbout : public rt::Form {
    Q_OBJECT
public:
    frmAbout();

    // Link colours (0x00BBGGRR).
    static constexpr rt::Long kJaune = rt::rgb(255, 255, 0);          // design colour
    static constexpr rt::Long kOrangeClair = rt::rgb(255, 192, 128);  // after the pointer crossed the window
    static constexpr rt::Long kJauneClair = rt::rgb(255, 255, 128);   // under the pointer
    static constexpr rt::Long kVertClair = rt::rgb(128, 255, 128);    // after a click

    // The addresses the links open.
    static QString adresseCourriel();
    static QString adresseSite();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;

private:
    friend class TestAbout;  // drives the handlers one by one
    friend class TestSommaire;

    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Label1_MouseMove(int Button, int Shift, float X, float Y);
    void Label4_MouseMove(int Button, int Shift, float X, float Y);
    void Label1_Click();
    void Label4_Click();
    void FXLabel1_Notify();
    void FXTimer1_Timer();
    void VScroll1_Change();
    void Command1_Click();
    void cmdExit_Click();

    // The design, top to bottom (the order of creation is the order of drawing).
    void creerGenerique();  // the credits, their scroll bar and timer, "Défilement manuel"
    void creerLiens();      // the two invitations and the two links
    void creerPied();       // the licence, the motto and "OK"

    FXLabel* FXLabel1;  // the credits
    QScrollBar* VScroll1;
    FXTimer* FXTimer1;
    QPushButton* Command1;
    Label* Label2;
    Label* Label5;
    Label* Label4;  // the web page
    Label* Label1;  // the e-mail address
    Label* Label3;
    FXLabel* FXLabel2;
    QPushButton* cmdExit;

    rt::Integer Pas = 1;
    rt::Integer Etape = 0;
    bool Survol = false;
    bool defilementManuel = false;  // Command1 switched the credits to the scroll bar
};
