// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <functional>

namespace controls {
// The font settings of a text control, kept as the layouts give them (a
// family and a size in points) and turned into a QFont with rt::layoutFont,
// so that Arial is drawn with its metric-compatible face at 96 dpi.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QFont toFont() const;
    // The settings of a QFont (its family, size, weight and slant).
    static FontSpec fromFont(const QFont& font);
};

// What `Font` of a control returns: a handle on the control's font, as in
// `FXMode->Font().setSize(12)`. Every change redraws the control at once.
class FontRef {
public:
    FontRef(FontSpec& settings, std::function<void()> changed) : settings_(settings), changed_(std::move(changed)) { }

    double Size() const { return settings_.size; }
    void setSize(double points)
    {
        settings_.size = points;
        changed_();
    }
    bool Bold() const { return settings_.bold; }
    void setBold(bool bold)
    {
        settings_.bold = bold;
        changed_();
    }
    bool Italic() const { return settings_.italic; }
    void setItalic(bool italic)
    {
        settings_.italic = italic;
        changed_();
    }
    QString Name() const { return settings_.name; }
    void setName(const QString& name)
    {
        settings_.name = name;
        changed_();
    }

private:
    FontSpec& settings_;
    std::function<void()> changed_;
};
}
