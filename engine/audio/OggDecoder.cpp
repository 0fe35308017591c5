/*
 * Decodes a whole Ogg Vorbis stream held in memory into interleaved floats. libvorbisfile pulls
 * its input through three callbacks that treat a byte span with a cursor as a seekable file.
 * decode() checks the format first, then appends block after block until the stream ends, and
 * clears the library's state on each way out once the stream has opened.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {

namespace {

struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

size_t readBytes(void* ptr, size_t size, size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    size_t wanted = size * count;
    // The cursor never passes the end, because seekBytes() refuses such targets, so this
    // subtraction cannot wrap. At the end n is 0, which the library takes as end of data.
    size_t n = std::min(wanted, r->bytes.size() - r->at);
    std::memcpy(ptr, r->bytes.data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                                                   : static_cast<ogg_int64_t>(r->bytes.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes.size())) return -1;
    r->at = static_cast<size_t>(to);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

} // namespace

bool OggDecoder::decode(std::span<const uint8_t> bytes, AudioSamples& out, std::string& error) {
    Reader reader{bytes};
    OggVorbis_File file;
    // There is no close callback, since the bytes belong to the caller.
    ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        error = "unsupported channel count";
        return false;
    }
    if (info->rate < AudioSamples::kMinSampleRate || info->rate > AudioSamples::kMaxSampleRate) {
        // The message is built before ov_clear() because info points into the state that call
        // frees.
        error = "unsupported sample rate " + std::to_string(info->rate);
        ov_clear(&file);
        return false;
    }
    out.sampleRate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.data.clear();
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long frames = ov_read_float(&file, &pcm, 4096, &section);
        // A hole is a gap in the data, not the end: decoding goes on with what follows it.
        if (frames == OV_HOLE) continue;
        if (frames < 0) {
            ov_clear(&file);
            error = "corrupt Ogg Vorbis stream";
            return false;
        }
        if (frames == 0) break;
        // A chained stream may change format between links; one clip has one.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != out.channels || now->rate != out.sampleRate) {
            ov_clear(&file);
            error = "chained Ogg Vorbis stream changes format";
            return false;
        }
        // The library gives one array per channel; this weaves them, so stereo comes out as L0 R0
        // L1 R1.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < out.channels; ++c) out.data.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    if (out.data.empty()) {
        error = "Ogg Vorbis stream without samples";
        return false;
    }
    return true;
}

} // namespace engine
