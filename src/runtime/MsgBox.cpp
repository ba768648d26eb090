// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace rt {
namespace {
MsgBoxResponder& responder()
{
    static MsgBoxResponder r;
    return r;
}

// Over the middle of its window, wherever the window manager would put it.
void execCentred(QMessageBox& box, const QWidget* parent)
{
    if (parent) {
        box.adjustSize();
        QRect r(QPoint(), box.size());
        r.moveCenter(parent->frameGeometry().center());
        box.move(r.topLeft());
    }
    box.exec();
}
}

void setMsgBoxResponder(MsgBoxResponder r) { responder() = std::move(r); }

int MsgBox(const QString& prompt, int flags, const QString& title, QWidget* owner)
{
    QWidget* parent = owner ? owner->window() : QApplication::activeWindow();
    MsgBoxRequest request{prompt, flags, title.isEmpty() ? QStringLiteral("Orbalis") : title, parent};
    if (responder())
        return responder()(request);

    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    switch (flags & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    const bool yesNo = (flags & 0x7) == vbYesNo;
    if (yesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
        QPushButton* def = (flags & vbDefaultButton2) ? no : yes;
        box.setDefaultButton(def);
        box.setEscapeButton(no);
        execCentred(box, parent);
        return box.clickedButton() == yes ? vbYes : vbNo;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    execCentred(box, parent);
    return vbOK;
}
}
