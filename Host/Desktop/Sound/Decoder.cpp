/*
 * Decodes a sound file held in memory to 16-bit stereo at SAMPLE_RATE. Reader serves the bytes to
 * libavformat, which splits them into packets; the codec turns packets into frames, and Resampler
 * converts and collects these. Codec and resampler both hold data back, so at the end they are
 * drained in that order. Where a check fails on the way, the result is empty, not partial.
 */
#include "Decoder.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include "Host/Shared/Owned.h"

namespace host {
namespace {

/// Lets libav read a file that is in memory.
class Reader {
public:
    explicit Reader(const std::string& file) : file(file) {
        constexpr int BUFFER_SIZE = 4096;
        auto* buffer = static_cast<uint8_t*>(av_malloc(BUFFER_SIZE));
        io = avio_alloc_context(buffer, BUFFER_SIZE, 0, this, read, nullptr, seek);
    }
    // The context keeps this object's address for its callbacks and is freed by the destructor, so
    // a copy would free it twice.
    Reader(const Reader&) = delete;
    ~Reader() {
        // libavformat may have replaced the buffer, so the one to free is whichever the context
        // holds now.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }

    AVIOContext* io;

private:
    static int read(void* self, uint8_t* buffer, int size) {
        auto& reader = *static_cast<Reader*>(self);
        // A seek can leave the position past the end, where copy would throw. Near the end copy
        // gives less than asked: at 8192 of 10000 bytes, a request for 4096 yields 1808.
        if (reader.position >= reader.file.size()) return AVERROR_EOF;
        const size_t count = reader.file.copy(reinterpret_cast<char*>(buffer), size, reader.position);
        reader.position += count;
        return int(count);
    }
    static int64_t seek(void* self, int64_t offset, int whence) {
        auto& reader = *static_cast<Reader*>(self);
        // This asks for the size and must not move the position.
        if (whence == AVSEEK_SIZE) return int64_t(reader.file.size());
        if (whence != SEEK_SET) return -1;
        reader.position = offset;
        return offset;
    }

    const std::string& file;
    size_t position = 0;
};

/// Collects frames of any rate and layout as `Samples`.
class Resampler {
public:
    bool add(AVFrame& frame) {
        // The input format is known only once a frame has arrived, so the first one sets up the
        // converter.
        if (!context) {
            AVChannelLayout stereo;
            av_channel_layout_default(&stereo, SAMPLES_PER_FRAME);
            SwrContext* made = nullptr;
            swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SAMPLE_RATE, &frame.ch_layout,
                                AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
            context.reset(made);
            // Left alone, it would spread one channel over two at 3 dB less.
            constexpr double MONO_TO_BOTH[] = {1, 1};
            channels = frame.ch_layout.nb_channels;
            // Has to come before swr_init, which settles the mixing. A mono sample of 1000 then
            // gives 1000 on both sides, not about 707.
            if (made && channels == 1) swr_set_matrix(made, MONO_TO_BOTH, 1);
            if (!made || swr_init(made) < 0) return false;
        }
        // The converter reads as many channels as it was set up for, so a frame with another count
        // is refused.
        return frame.ch_layout.nb_channels == channels &&
               convert(const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    }
    // Null input drains what the converter holds back. The samples are moved out, so this ends the
    // collecting.
    Samples finish() { return context && convert(nullptr, 0) ? std::move(samples) : Samples(); }
    void expect(size_t frames) { samples.reserve(frames * SAMPLES_PER_FRAME); }

private:
    bool convert(const uint8_t** input, int frames) {
        const size_t before = samples.size();
        // An upper limit, so the vector is first grown and then cut to what was written: from 2000
        // values, room for 1200 frames makes 4400, and 1152 written leave 4304.
        const int room = swr_get_out_samples(context.get(), frames);
        samples.resize(before + size_t(room) * SAMPLES_PER_FRAME);
        auto* output = reinterpret_cast<uint8_t*>(samples.data() + before);
        const int written = swr_convert(context.get(), &output, room, input, frames);
        samples.resize(before + size_t(std::max(written, 0)) * SAMPLES_PER_FRAME);
        return written >= 0;
    }

    Owned<SwrContext, swr_free> context;
    int channels = 0;
    Samples samples;
};

}  // namespace

Samples decodeSound(const std::string& file) {
    av_log_set_level(AV_LOG_QUIET);
    const Reader reader(file);
    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = reader.io;
    // On failure this frees the context itself, so ownership is taken only afterwards.
    if (avformat_open_input(&opened, nullptr, nullptr, nullptr) < 0) return {};
    const Owned<AVFormatContext, avformat_close_input> format(opened);
    if (format->nb_streams == 0 || format->streams[0]->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) return {};

    const AVStream& stream = *format->streams[0];
    const Owned<AVCodecContext, avcodec_free_context> codec(
        avcodec_alloc_context3(avcodec_find_decoder(stream.codecpar->codec_id)));
    codec->pkt_timebase = stream.time_base;
    if (avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0) return {};
    if (avcodec_open2(codec.get(), nullptr, nullptr) < 0) return {};

    constexpr int64_t LONGEST_EXPECTED = 600 * SAMPLE_RATE;
    Resampler resampler;
    // Only reserves memory. An unknown duration is a huge negative number and becomes 0, and an
    // absurdly long one is held to 600 seconds.
    resampler.expect(
        std::clamp<int64_t>(av_rescale_q(stream.duration, stream.time_base, {1, SAMPLE_RATE}), 0, LONGEST_EXPECTED));
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    // The pass after the last packet sends null, which makes the codec release its remaining
    // frames. The unref stands in the loop header so that skipped packets are released too.
    for (bool more = true; more; av_packet_unref(packet.get())) {
        more = av_read_frame(format.get(), packet.get()) >= 0;
        if (more && packet->stream_index != stream.index) continue;
        if (avcodec_send_packet(codec.get(), more ? packet.get() : nullptr) < 0) return {};
        // Takes out every frame that is ready, so that the codec has room for the next packet.
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
            if (!resampler.add(*frame)) return {};
        }
    }
    return resampler.finish();
}

}  // namespace host
