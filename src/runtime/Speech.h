// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/SpeechText.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

// The voice that reads the program's texts aloud, in French, on the machine.
//
// The synthesiser library is opened at the first reading, not before: the
// start and the menu carry none of it. It makes the samples on a thread of
// its own; they play through the program's audio output on a mixer channel
// of their own, over the interface sounds and the music, and a tune playing
// meanwhile is turned down until the voice has finished. Its reports of the
// words it says are turned into the playing time, so that the word being
// heard can be shown.
namespace rt::speech {
// Whether the synthesiser and its French voice are on this machine, by
// their files: nothing is loaded. A speaker button is shown only then.
bool available();

// Tests: another library name or voice (a missing one plays the machine
// without them); empty strings give the usual ones back. The library loaded
// by an earlier reading stays.
void setEngineForTests(const QString& library, const QString& voice);

class Voice : public QObject {
    Q_OBJECT
public:
    static Voice& instance();

    // Reads text (as shown) from its start, for owner; cuts off whatever the
    // voice was saying. Returns false when the voice cannot be had (no
    // library, no French voice, no audio): then nothing plays and available()
    // reads false from here on.
    bool speak(const QString& shown, const QObject* owner);
    // Stops the voice at once; nothing when it reads for another owner (a
    // window going away stops only what it started).
    void stop(const QObject* owner = nullptr);

    bool speaking() const { return speaking_; }
    const QObject* owner() const { return owner_; }
    const SpokenText& spoken() const { return spoken_; }

    // Milliseconds of voice the output has taken since the reading began.
    qint64 playedMs() const;
    // Nanoseconds (steady clock) of the reading's start and of its first
    // samples given to the mixer, 0 before; for the benchmark.
    qint64 startedAtNs() const;
    qint64 firstSamplesAtNs() const;
    // Words said so far of the reading, and their number all told once the
    // synthesis is over (-1 before).
    int wordsReported() const;
    // Milliseconds of voice the synthesiser has made for the reading.
    qint64 synthesisedMs() const;
    bool synthesisDone() const;

    struct Shared;

Q_SIGNALS:
    // The word being heard, as a span of the shown text.
    void word(int start, int length);
    // The reading ended by itself or was stopped.
    void finished();

private:
    Voice();
    void poll();
    void end();

    std::shared_ptr<Shared> shared_;
    SpokenText spoken_;
    QString shown_;
    const QObject* owner_ = nullptr;
    bool speaking_ = false;
    int lastWord_ = -1;
    std::pair<int, int> lastSpan_{-1, 0};
    QTimer poll_;
};
}
