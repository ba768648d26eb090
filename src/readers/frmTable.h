// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class FXLabel;
class FXShape;
class ImageList;
class QScrollBar;
class Toolbar;
class ToolbarButton;

// The table of the fifteen states: a state's food picture on the left and,
// on the right, its heading and text read from the data file, with a scroll bar.
class frmTable : public rt::Form {
    Q_OBJECT
public:
    frmTable();

    Toolbar* Bouton;
    ImageList* ImageList1;
    FXLabel* FXLabel1;     // heading and text
    QScrollBar* VScroll1;  // moves the text up
    FXShape* ImageTable;   // the state's picture

    void Bouton_ButtonClick(ToolbarButton* Button);
    void VScroll1_Change();
    void ImageTable_Notify();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
