// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace rt {
// Message box flags and answers, combined as the screens write them:
// MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, title).
enum MsgBoxFlags : int {
    vbOKOnly = 0,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
};
enum MsgBoxResult : int { vbOK = 1, vbYes = 6, vbNo = 7 };

// Shows a modal box; line feeds in the prompt break lines. An empty title
// gives the program's title, "Orbalis". Buttons read « OK », « Oui », « Non ».
// The box is centred on the window of `owner`; without one, on the active
// window (which may be another window than the one the box belongs to).
int MsgBox(const QString& prompt, int flags = vbOKOnly, const QString& title = {}, QWidget* owner = nullptr);

// What a box asked, for tests that answer boxes without a person.
struct MsgBoxRequest {
    QString prompt;
    int flags = 0;
    QString title;             // as shown, default applied
    QWidget* owner = nullptr;  // the window the box is centred on, if any
};
using MsgBoxResponder = std::function<int(const MsgBoxRequest&)>;
// While set, no window appears: the responder gives the answer.
void setMsgBoxResponder(MsgBoxResponder responder);
}
