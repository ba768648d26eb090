#pragma once
#include "runtime/Form.h"

// The main menu.
class frmSommaire : public rt::Form {
    Q_OBJECT
public:
    frmSommaire();

protected:
    void Form_Load() override;
};
