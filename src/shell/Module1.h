// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

// The program's shared services: the application folder, the interface sound
// bank and the shared texts (the entry routine is the program's, app/Demarrer.h).
namespace Module1 {
// The folder of the executable without a trailing separator; every data path
// is Chemin followed by a relative path beginning with a backslash.
extern QString Chemin;

// Slots 1 to N of a module-level array; index 0 and anything past N are a
// programming error (a run-time error "indice hors limites").
template <class T, int N> class Slots {
public:
    T& operator()(int i);
    const T& operator()(int i) const { return const_cast<Slots*>(this)->operator()(i); }
    void clear() { items_.fill(T()); }

private:
    std::array<T, N + 1> items_{};
};

// The interface sound bank: entry n holds "\Media\son<n>.wav" byte for byte.
// Filled once when the main menu loads, never changed afterwards (the audio
// thread reads it while a sound plays).
extern Slots<QByteArray, 6> Sons;

// Texts read by the screens from their data files, slots 1 to 15.
extern Slots<QString, 15> Textes;

// Plays interface sound n (1 to 6) and returns at once; a new sound cuts off
// the one still playing. Reads no disk.
void JouerSon(int n);

// Tests watch the interface sounds played: observer(n) runs after sound n
// was started. Empty removes it.
void setSonObserver(std::function<void(int)> observer);

// Exactly the bytes of the file at path (a program path), a sound of the
// bank: a file beyond a WAV's bounds (runtime/DataFile.h) is a run-time error.
QByteArray LireFichier(const QString& path);
}
