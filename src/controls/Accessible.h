// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>

class QObject;

// The program's own controls as a screen reader sees them (Qt's
// accessibility): their French names and roles, each hot spot a child of its
// layer and each toolbar button a child of its bar, the texts shown as static
// text with their current content, and the keyboard's focus on any of them.
namespace controls {
// Installed once; the controls' constructors call it.
void installAccessibility();

// A caption as a name: line breaks made spaces, spaces at the ends removed.
QString accessibleText(const QString& caption);

// Tells screen readers that the control's text changed.
void announceTextChange(QObject* control);
}
