// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Types.h"

#include <QAbstractButton>
#include <QImage>

// A check box drawn as a picture toggle button: one picture while off (Value
// 0), the other while on (Value 1). A click or the space bar turns it over and
// then raises Click; writing Value from the program raises nothing.
class BoutonBascule : public QAbstractButton {
    Q_OBJECT
public:
    BoutonBascule(const QImage& eteint, const QImage& allume, QWidget* parent = nullptr);

    rt::Integer Value() const { return isChecked() ? 1 : 0; }
    void setValue(rt::Integer value);

    // The picture for each state (design settings).
    const QImage& image(bool allume) const { return allume ? allume_ : eteint_; }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    QImage eteint_;
    QImage allume_;
};
