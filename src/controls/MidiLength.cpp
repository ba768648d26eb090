// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace controls {
namespace {
struct Reader {
    const unsigned char* p;
    const unsigned char* end;

    bool has(std::size_t n) const { return std::size_t(end - p) >= n; }
    std::optional<std::uint32_t> be(int bytes)
    {
        if (!has(std::size_t(bytes)))
            return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | *p++;
        return v;
    }
    // Variable-length quantity: at most four bytes of seven bits.
    std::optional<std::uint32_t> vlq()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            if (p >= end)
                return std::nullopt;
            const unsigned char b = *p++;
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        return std::nullopt;
    }
    bool skip(std::size_t n)
    {
        if (!has(n))
            return false;
        p += n;
        return true;
    }
};

struct Tempo {
    std::uint64_t tick;
    std::uint32_t usPerQuarter;
};

struct Track {
    std::uint64_t endTick = 0;
    std::vector<Tempo> tempos;
};

// Walks one track's events; false when the data breaks off inside an event,
// or when it has more events than budget has left (budget is what remains).
bool readTrack(Reader r, Track& track, std::uint64_t& budget, bool& over)
{
    std::uint64_t tick = 0;
    int running = 0;
    while (r.p < r.end) {
        if (budget == 0) {
            over = true;
            return false;
        }
        --budget;
        const auto delta = r.vlq();
        if (!delta)
            return false;
        tick += *delta;
        if (!r.has(1))
            return false;
        int status = *r.p;
        if (status & 0x80)
            ++r.p;
        else if (running)
            status = running;  // running status: this byte is already data
        else
            return false;

        if (status == 0xFF) {
            const auto type = r.be(1);
            const auto len = r.vlq();
            if (!type || !len || !r.has(*len))
                return false;
            if (*type == 0x51 && *len >= 3) {
                const std::uint32_t us = (std::uint32_t(r.p[0]) << 16) | (std::uint32_t(r.p[1]) << 8) | r.p[2];
                if (us > 0)
                    track.tempos.push_back({tick, us});
            }
            r.p += *len;
            if (*type == 0x2F) {
                track.endTick = tick;
                return true;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            const auto len = r.vlq();
            if (!len || !r.skip(*len))
                return false;
            running = 0;
        } else if (status >= 0xF0) {
            const int n = (status == 0xF2) ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
            if (!r.skip(std::size_t(n)))
                return false;
            running = 0;
        } else {
            running = status;
            const int kind = status & 0xF0;
            const int n = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (!r.skip(std::size_t(n)))
                return false;
        }
        track.endTick = tick;
    }
    return true;  // no end-of-track event: the track ends with its last event
}

double ticksToMs(std::uint64_t ticks, std::vector<Tempo> tempos, int ticksPerQuarter)
{
    std::stable_sort(tempos.begin(), tempos.end(), [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
    double ms = 0;
    std::uint64_t at = 0;
    std::uint32_t us = 500000;  // 120 quarter notes a minute until a tempo says otherwise
    for (const Tempo& t : tempos) {
        if (t.tick >= ticks)
            break;
        ms += double(t.tick - at) * us / (1000.0 * ticksPerQuarter);
        at = t.tick;
        us = t.usPerQuarter;
    }
    ms += double(ticks - at) * us / (1000.0 * ticksPerQuarter);
    return ms;
}
}

MidiScan scanMidiFile(const QByteArray& data, std::uint64_t maxEvents)
{
    MidiScan scan;
    std::uint64_t budget = maxEvents;
    const auto* begin = reinterpret_cast<const unsigned char*>(data.constData());
    Reader r{begin, begin + data.size()};
    // A RIFF-wrapped file (RMID) carries the standard file in its data chunk.
    const qsizetype header = data.indexOf("MThd");
    if (header < 0 || (header > 0 && !data.startsWith("RIFF")))
        return scan;
    r.p += header + 4;
    const auto headerLen = r.be(4);
    const auto format = r.be(2);
    const auto trackCount = r.be(2);
    const auto division = r.be(2);
    if (!headerLen || *headerLen < 6 || !format || !trackCount || !division || *format > 2)
        return scan;
    if (!r.skip(*headerLen - 6))
        return scan;

    std::vector<Track> tracks;
    while (int(tracks.size()) < int(*trackCount) && r.has(8)) {
        const bool isTrack = std::equal(r.p, r.p + 4, "MTrk");
        r.p += 4;
        const auto len = r.be(4);
        if (!len)
            return scan;
        const std::size_t available = std::min<std::size_t>(*len, std::size_t(r.end - r.p));
        if (isTrack) {
            Track t;
            if (!readTrack(Reader{r.p, r.p + available}, t, budget, scan.tooManyEvents))
                return scan;
            tracks.push_back(std::move(t));
        }
        r.p += available;
    }
    if (tracks.empty())
        return scan;

    if (*division & 0x8000) {
        // SMPTE: frames per second (negative byte, 29 meaning 29.97) and ticks per frame.
        const int fps = -int(std::int8_t(*division >> 8));
        const int perFrame = int(*division & 0xFF);
        if (fps <= 0 || perFrame <= 0)
            return scan;
        const double rate = (fps == 29 ? 29.97 : fps) * perFrame;
        std::uint64_t end = 0;
        for (const Track& t : tracks)
            end = *format == 2 ? end + t.endTick : std::max(end, t.endTick);
        scan.lengthMs = double(end) * 1000.0 / rate;
        return scan;
    }

    const int perQuarter = int(*division);
    if (perQuarter <= 0)
        return scan;
    if (*format == 2) {
        // Independent sequences played one after the other, each with its own tempo.
        double ms = 0;
        for (const Track& t : tracks)
            ms += ticksToMs(t.endTick, t.tempos, perQuarter);
        scan.lengthMs = ms;
        return scan;
    }
    std::vector<Tempo> tempos;
    std::uint64_t end = 0;
    for (const Track& t : tracks) {
        tempos.insert(tempos.end(), t.tempos.begin(), t.tempos.end());
        end = std::max(end, t.endTick);
    }
    scan.lengthMs = ticksToMs(end, tempos, perQuarter);
    return scan;
}

double midiFileLengthMs(const QByteArray& data) { return scanMidiFile(data).lengthMs; }
}
