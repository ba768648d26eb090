// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Module1.h"

#include "runtime/Audio.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"

namespace Module1 {
QString Chemin;
Slots<QByteArray, 6> Sons;
Slots<QString, 15> Textes;

template <class T, int N> T& Slots<T, N>::operator()(int i)
{
    if (i < 1 || i > N)
        rt::fail(rt::ErrorKind::OutOfRange, {}, QString::number(i));
    return items_[std::size_t(i)];
}
template class Slots<QByteArray, 6>;
template class Slots<QString, 15>;

namespace {
std::function<void(int)>& sonObserver()
{
    static std::function<void(int)> observer;
    return observer;
}
}

void setSonObserver(std::function<void(int)> observer) { sonObserver() = std::move(observer); }

void JouerSon(int n)
{
    rt::audio::playInterfaceImage(Sons(n));
    if (sonObserver())
        sonObserver()(n);
}

// The program reads only its interface sounds whole: they are held to a WAV's bounds.
QByteArray LireFichier(const QString& path) { return rt::readFileBytes(path, rt::FileKind::Wave); }
}
