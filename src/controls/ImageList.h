// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QVector>

// The pictures of a toolbar, stored with their form: ListImages(1) to
// ListImages(ListImagesCount()). Every picture is drawn at the list's image
// size (by default the size of the first picture added).
class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr);

    // Adds a picture at the end; returns its index (from 1).
    int addImage(const QImage& image);
    void clear();

    // Picture i, from 1. An index outside the list is a run-time error.
    const QImage& ListImages(int index) const;
    int ListImagesCount() const { return int(images_.size()); }

    // Width and height of the pictures as the toolbar draws them.
    QSize imageSize() const;
    void setImageSize(const QSize& size) { size_ = size; }
    int ImageWidth() const { return imageSize().width(); }
    int ImageHeight() const { return imageSize().height(); }

private:
    QVector<QImage> images_;
    QSize size_;
};
