// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Audio.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

// An invisible player of WAV and MIDI files.
// FileName selects the file (a program path) without starting it; Command 5
// plays it from the start in the background and returns at once, Command 1
// stops it. Position is the playing position in milliseconds from the start
// of the file. Notify is raised once when a play ends by itself (never after
// a stop, nor for a play that a later Command replaced).
// WAV plays on a mixer channel of its own, so several players and the
// interface sounds are heard together; MIDI goes through the mixer's music
// stream, which plays one MIDI file at a time: starting one stops the other
// (without its Notify). A missing or unreadable file plays nothing and
// raises no Notify, and so does one the data-file gate refuses (not a
// regular file, beyond a WAV's or a MIDI tune's bounds, runtime/DataFile.h)
// or a tune of more events than a MIDI tune may have.
// Between plays the player holds no mixer channel, and gives its MIDI tune
// back when the output closes for quiet (loaded again on the next play), so
// an idle player never keeps the output open.
class FXSnd : public QObject, public rt::MediaStoppable, private rt::audio::Player {
    Q_OBJECT
public:
    enum : rt::Long { CommandStop = 1, CommandPlay = 5 };

    explicit FXSnd(QObject* parent = nullptr);
    ~FXSnd() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString& path);

    // The last command written (0 before any).
    rt::Long Command() const { return command_; }
    void setCommand(rt::Long command);

    rt::Long Position() const;

    // Not part of the control's members: whether a play is under way, and
    // the selected file's length in milliseconds (-1 when unknown).
    bool isPlaying() const { return playing_; }
    // Whether a MIDI tune's synthesiser is made (a play starts at once then).
    bool isTuneReady() const { return kind_ == Kind::Midi && music_; }
    rt::Long lengthMs();

    void stopMedia() override;

    struct WaveState;   // shared with the mixer's thread
    struct WaveStream;  // a plain WAV played as it goes, in the mixer's thread
    struct MusicLoad;   // a MIDI tune being made on the loading thread

Q_SIGNALS:
    void Notify();

private:
    enum class Kind { None, Wave, Midi };

    void play();
    void stop();
    void load();
    void finishedByItself(quint64 generation);
    void armMidiEnd();
    void startMidi();
    void musicLoaded(const std::shared_ptr<MusicLoad>& load);
    void freeMixerObjects();
    void releaseChannel();
    bool playStream();
    static rt::Long toLong(double ms);

    bool busy() const override { return playing_ || musicLoad_; }
    void outputClosing() override;

    QString fileName_;
    rt::Long command_ = 0;
    Kind kind_ = Kind::None;
    bool loaded_ = false;
    bool playing_ = false;
    quint64 generation_ = 0;
    int formatEpoch_ = 0;  // of the output the file was decoded for

    // WAV
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;                    // held while playing
    std::shared_ptr<WaveState> wave_;     // frame counter shared with the mixer's effect hook
    std::shared_ptr<WaveStream> stream_;  // instead of chunk_, for a plain PCM file
    Mix_Chunk* silence_ = nullptr;        // what the streaming channel loops
    std::vector<unsigned char> silenceBuffer_;

    // MIDI
    _Mix_Music* music_ = nullptr;
    QByteArray midiBytes_;                  // what music_ was made from, kept while it lives
    std::shared_ptr<MusicLoad> musicLoad_;  // while the synthesiser is made
    bool midiPending_ = false;              // played before it was ready: starts when it is
    double midiLengthMs_ = -1;
    QElapsedTimer midiClock_;
    QTimer midiEnd_;
    rt::Long stoppedPosition_ = 0;
};
