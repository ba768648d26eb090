// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ImageList.h"

#include "runtime/RuntimeError.h"

ImageList::ImageList(QObject* parent) : QObject(parent) { }

int ImageList::addImage(const QImage& image)
{
    images_.push_back(image);
    return int(images_.size());
}

void ImageList::clear() { images_.clear(); }

const QImage& ImageList::ListImages(int index) const
{
    if (index < 1 || index > images_.size())
        rt::fail(rt::ErrorKind::OutOfRange, QString(),
                 QStringLiteral("image %1 hors de la liste (%2 images)").arg(index).arg(images_.size()));
    return images_[index - 1];
}

QSize ImageList::imageSize() const
{
    if (size_.isValid())
        return size_;
    for (const QImage& image : images_)
        if (!image.isNull())
            return image.size();
    return QSize(16, 16);
}
