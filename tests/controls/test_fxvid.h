// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the small AVI clips the video tests play: MJPEG (or MPEG-4, the
// program's own kind) pictures of a known colour per half of the clip (with a
// white square crossing it, so motion shows) and, if asked, a PCM sound track
// of a 440 Hz tone.
#include <QColor>
#include <QString>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

namespace testclip {
struct ClipSettings {
    int width = 160;
    int height = 120;
    int fps = 10;
    int frames = 20;  // 2 s
    bool sound = true;
    QColor first = QColor(200, 30, 30);   // first half of the frames
    QColor second = QColor(30, 60, 200);  // second half
    AVCodecID codec = AV_CODEC_ID_MJPEG;
    const char* fourcc = nullptr;  // the picture stream's tag, when not the muxer's own
    int bFrames = 0;               // MPEG-4 only: pictures stored out of their order
};

inline void rgbToYuv(const QColor& c, int& y, int& u, int& v)
{
    y = int(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue());
    u = int(128 - 0.168736 * c.red() - 0.331264 * c.green() + 0.5 * c.blue());
    v = int(128 + 0.5 * c.red() - 0.418688 * c.green() - 0.081312 * c.blue());
}

inline bool encodeAll(AVCodecContext* enc, AVFrame* frame, AVStream* st, AVFormatContext* oc)
{
    if (avcodec_send_frame(enc, frame) < 0)
        return false;
    AVPacket* pkt = av_packet_alloc();
    while (avcodec_receive_packet(enc, pkt) == 0) {
        av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
        pkt->stream_index = st->index;
        av_interleaved_write_frame(oc, pkt);
    }
    av_packet_free(&pkt);
    return true;
}

inline bool write(const QString& path, const ClipSettings& clip = {})
{
    const QByteArray file = path.toLocal8Bit();
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "avi", file.constData()) < 0)
        return false;

    const AVCodec* vcodec = avcodec_find_encoder(clip.codec);
    AVStream* vs = avformat_new_stream(oc, nullptr);
    AVCodecContext* venc = avcodec_alloc_context3(vcodec);
    venc->width = clip.width;
    venc->height = clip.height;
    venc->time_base = AVRational{1, clip.fps};
    if (clip.codec == AV_CODEC_ID_MJPEG) {
        venc->pix_fmt = AV_PIX_FMT_YUVJ420P;
        venc->color_range = AVCOL_RANGE_JPEG;
    } else {
        venc->pix_fmt = AV_PIX_FMT_YUV420P;
        venc->max_b_frames = clip.bFrames;
        venc->gop_size = 12;
        venc->bit_rate = 400000;
    }
    if (avcodec_open2(venc, vcodec, nullptr) < 0)
        return false;
    avcodec_parameters_from_context(vs->codecpar, venc);
    if (clip.fourcc)
        vs->codecpar->codec_tag = MKTAG(clip.fourcc[0], clip.fourcc[1], clip.fourcc[2], clip.fourcc[3]);
    vs->time_base = venc->time_base;

    AVStream* as = nullptr;
    AVCodecContext* aenc = nullptr;
    if (clip.sound) {
        const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        as = avformat_new_stream(oc, nullptr);
        aenc = avcodec_alloc_context3(acodec);
        aenc->sample_rate = 22050;
        aenc->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&aenc->ch_layout, 1);
        aenc->time_base = AVRational{1, aenc->sample_rate};
        if (avcodec_open2(aenc, acodec, nullptr) < 0)
            return false;
        avcodec_parameters_from_context(as->codecpar, aenc);
        as->time_base = aenc->time_base;
    }
    if (avio_open(&oc->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(oc, nullptr) < 0)
        return false;

    AVFrame* vf = av_frame_alloc();
    vf->format = venc->pix_fmt;
    vf->width = clip.width;
    vf->height = clip.height;
    av_frame_get_buffer(vf, 0);
    const int samplesPerFrame = 22050 / clip.fps;
    AVFrame* af = nullptr;
    if (aenc) {
        af = av_frame_alloc();
        af->format = AV_SAMPLE_FMT_S16;
        av_channel_layout_copy(&af->ch_layout, &aenc->ch_layout);
        af->sample_rate = 22050;
        af->nb_samples = samplesPerFrame;
        av_frame_get_buffer(af, 0);
    }
    for (int i = 0; i < clip.frames; ++i) {
        av_frame_make_writable(vf);
        int y, u, v, wy, wu, wv;
        rgbToYuv(i < clip.frames / 2 ? clip.first : clip.second, y, u, v);
        rgbToYuv(Qt::white, wy, wu, wv);
        if (clip.codec != AV_CODEC_ID_MJPEG) {
            // MPEG-4 pictures are in the video range: 16-235, 16-240.
            auto range = [](int& luma, int& cb, int& cr) {
                luma = 16 + luma * 219 / 255;
                cb = 128 + (cb - 128) * 224 / 255;
                cr = 128 + (cr - 128) * 224 / 255;
            };
            range(y, u, v);
            range(wy, wu, wv);
        }
        const int side = clip.height / 4;
        const int sx = (clip.width - side) * i / std::max(1, clip.frames - 1);
        const int sy = (clip.height - side) / 2;
        for (int r = 0; r < clip.height; ++r)
            for (int c = 0; c < clip.width; ++c) {
                const bool square = c >= sx && c < sx + side && r >= sy && r < sy + side;
                vf->data[0][r * vf->linesize[0] + c] = uint8_t(square ? wy : y);
                if (r % 2 == 0 && c % 2 == 0) {
                    vf->data[1][(r / 2) * vf->linesize[1] + c / 2] = uint8_t(square ? wu : u);
                    vf->data[2][(r / 2) * vf->linesize[2] + c / 2] = uint8_t(square ? wv : v);
                }
            }
        vf->pts = i;
        encodeAll(venc, vf, vs, oc);
        if (af) {
            av_frame_make_writable(af);
            auto* s = reinterpret_cast<int16_t*>(af->data[0]);
            for (int k = 0; k < samplesPerFrame; ++k)
                s[k] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i * samplesPerFrame + k) / 22050));
            af->pts = int64_t(i) * samplesPerFrame;
            encodeAll(aenc, af, as, oc);
        }
    }
    encodeAll(venc, nullptr, vs, oc);
    if (aenc)
        encodeAll(aenc, nullptr, as, oc);
    av_write_trailer(oc);
    avio_closep(&oc->pb);
    av_frame_free(&vf);
    av_frame_free(&af);
    avcodec_free_context(&venc);
    avcodec_free_context(&aenc);
    avformat_free_context(oc);
    return true;
}
}
