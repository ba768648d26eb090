// SPDX-License-Identifier: GPL-2.0-or-later
// The clip decoder on the codec libraries, built as the module orbalis_clip.
#include "controls/ClipDecoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace controls {
namespace {
struct InputDeleter {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Input = std::unique_ptr<AVFormatContext, InputDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;

// What a clip of ours can be at most. A damaged header beyond these would
// cost minutes and gigabytes to play: such a clip is refused.
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxChannels = 8;
constexpr int kMaxPictureSide = 4096;

bool saneStreams(const AVFormatContext* c)
{
    for (unsigned i = 0; i < c->nb_streams; ++i) {
        const AVCodecParameters* p = c->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_AUDIO &&
            (p->sample_rate < kMinSampleRate || p->sample_rate > kMaxSampleRate || p->ch_layout.nb_channels < 1 ||
             p->ch_layout.nb_channels > kMaxChannels))
            return false;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO &&
            (p->width < 1 || p->height < 1 || p->width > kMaxPictureSide || p->height > kMaxPictureSide))
            return false;
    }
    return true;
}

Input openInput(const QByteArray& path)
{
    AVFormatContext* c = nullptr;
    if (avformat_open_input(&c, path.constData(), nullptr, nullptr) < 0)
        return nullptr;
    Input input(c);
    if (avformat_find_stream_info(c, nullptr) < 0 || !saneStreams(c))
        return nullptr;
    return input;
}

Codec openDecoder(AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    Codec ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0)
        return nullptr;
    ctx->thread_count = 1;
    if (avcodec_open2(ctx.get(), codec, nullptr) < 0)
        return nullptr;
    return ctx;
}
}

namespace {
class CodecClip final : public ClipDecoder {
public:
    explicit CodecClip(Input input) : input_(std::move(input)) { }
    const char* engine() const override { return "codec libraries"; }
    bool hasSoundTrack() const override;
    bool decodeSound(int rate, std::size_t maxBytes, std::vector<std::uint8_t>& pcm,
                     const std::function<bool()>& stop) override;
    double decodeFrames(const std::function<bool(const QImage& frame, double ms)>& onFrame) override;

private:
    Input input_;
};

bool CodecClip::hasSoundTrack() const
{
    return av_find_best_stream(input_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

bool CodecClip::decodeSound(int rate, std::size_t maxBytes, std::vector<std::uint8_t>& pcm,
                            const std::function<bool()>& stop)
{
    AVFormatContext* input = input_.get();
    const int index = av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0)
        return false;
    Codec dec = openDecoder(input->streams[index]);
    if (!dec)
        return false;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, 2);
    SwrContext* swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &dec->ch_layout, dec->sample_fmt,
                            dec->sample_rate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        swr_free(&swr);
        return false;
    }
    const std::size_t before = pcm.size();
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    bool full = false;
    auto drain = [&] {
        while (!full && avcodec_receive_frame(dec.get(), frame.get()) == 0) {
            if (frame->sample_rate != dec->sample_rate || frame->ch_layout.nb_channels != dec->ch_layout.nb_channels) {
                full = true;  // parameters changing mid-stream: a damaged track ends here
                return;
            }
            const int room = swr_get_out_samples(swr, frame->nb_samples);
            if (room < 0 || pcm.size() - before + std::size_t(room) * 4 > maxBytes) {
                full = true;
                return;
            }
            const std::size_t at = pcm.size();
            pcm.resize(at + std::size_t(room) * 4);
            std::uint8_t* out = pcm.data() + at;
            const int got =
                swr_convert(swr, &out, room, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            pcm.resize(at + std::size_t(std::max(got, 0)) * 4);
        }
    };
    while (!full && !stop() && av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(dec.get(), packet.get()) >= 0)
            drain();
        av_packet_unref(packet.get());
    }
    if (!full && !stop()) {
        avcodec_send_packet(dec.get(), nullptr);
        drain();
    }
    swr_free(&swr);
    return pcm.size() > before;
}

double CodecClip::decodeFrames(const std::function<bool(const QImage& frame, double ms)>& onFrame)
{
    AVFormatContext* input = input_.get();
    const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return 0;
    AVStream* stream = input->streams[index];
    Codec dec = openDecoder(stream);
    if (!dec)
        return 0;
    const double msPerTick = 1000.0 * av_q2d(stream->time_base);
    const double start = stream->start_time == AV_NOPTS_VALUE ? 0.0 : double(stream->start_time) * msPerTick;
    const AVRational rate = av_guess_frame_rate(input, stream, nullptr);
    const double frameMs = rate.num > 0 && rate.den > 0 ? 1000.0 * rate.den / rate.num : 40.0;
    SwsContext* sws = nullptr;
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    double nextMs = 0;
    auto drain = [&]() -> bool {
        while (avcodec_receive_frame(dec.get(), frame.get()) == 0) {
            const int64_t pts = frame->best_effort_timestamp;
            const double ms = pts == AV_NOPTS_VALUE ? nextMs : double(pts) * msPerTick - start;
            nextMs = ms + frameMs;
            if (frame->width < 1 || frame->height < 1 || frame->width > kMaxPictureSide ||
                frame->height > kMaxPictureSide)
                continue;
            sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                       frame->height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!sws)
                continue;
            QImage image(frame->width, frame->height, QImage::Format_RGB32);
            std::uint8_t* dst[1] = {image.bits()};
            const int stride[1] = {int(image.bytesPerLine())};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
            if (!onFrame(image, ms))
                return false;
        }
        return true;
    };
    bool going = true;
    while (going && av_read_frame(input, packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(dec.get(), packet.get()) >= 0)
            going = drain();
        av_packet_unref(packet.get());
    }
    if (going) {
        avcodec_send_packet(dec.get(), nullptr);
        going = drain();
    }
    sws_freeContext(sws);
    return going ? nextMs : -1;
}
}
}

extern "C" __attribute__((visibility("default"))) controls::ClipDecoder* orbalisOpenClip(const char* nativePath)
{
    // A damaged clip is shown as far as it decodes, without messages.
    av_log_set_level(AV_LOG_FATAL);
    controls::Input input = controls::openInput(QByteArray(nativePath));
    if (!input)
        return nullptr;
    return new controls::CodecClip(std::move(input));
}
