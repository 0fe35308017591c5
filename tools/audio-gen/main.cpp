// Writes the game's generated sounds into a folder (content/audio):
//   Click.wav      a short button click, 16-bit mono at 44.1 kHz
//   Chime.wav      a two-tone chime, 24-bit stereo at 48 kHz
//   MusicLoop.ogg  a 4 s loop of chords, Ogg Vorbis stereo at 48 kHz (the menu's)
//   RoomA1Loop.ogg the same on darker chords (Room A1's music)
//   Puzzle*.wav    the puzzles' and locks' short, quiet answers (press, release, tick, rotate,
//                  snap, wrong, right), 16-bit mono at 48 kHz
// Everything is synthesised here, from fixed seeds, so a run gives the same sounds.
// All but the click are at the mixer's rate: the music is what the first room
// waits for, and resampling 4 s of it on a worker took some 50 ms of a start;
// the click, tiny, keeps the resampler in the shipped game's way.
//
//   deskbound-audio-gen content/audio

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavWriter.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::AudioSamples;

constexpr double kPi = 3.141592653589793;
constexpr int kMixerRate = engine::AudioSystem::kSampleRate;

bool writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

AudioSamples click() {
    AudioSamples s{44100, 1, {}};
    uint32_t seed = 12345;
    const int frames = 44100 * 60 / 1000;
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / s.sampleRate;
        seed = seed * 1664525u + 1013904223u;
        double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        double body = std::sin(2 * kPi * 1500 * t) * std::exp(-t * 90) + noise * std::exp(-t * 400) * 0.4;
        s.data.push_back(static_cast<float>(0.6 * body));
    }
    return s;
}

AudioSamples chime() {
    AudioSamples s{48000, 2, {}};
    const int frames = 48000 * 8 / 10;
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / s.sampleRate;
        double attack = std::min(1.0, t * 200);
        double a = std::sin(2 * kPi * 880 * t) * std::exp(-t * 4);
        double b = std::sin(2 * kPi * 1320 * t) * std::exp(-t * 6);
        s.data.push_back(static_cast<float>(0.35 * attack * (a + 0.6 * b)));
        s.data.push_back(static_cast<float>(0.35 * attack * (0.6 * a + b)));
    }
    return s;
}

// A puzzle sound: `ms` long, a tone gliding from `from` to `to` Hz that decays at `decay` per
// second, with a burst of seeded noise decaying at `noiseDecay`, under `gain`.
struct Blip {
    int ms;
    double from, to, decay;
    double noise, noiseDecay;
    double gain;
};

AudioSamples blip(const Blip& b, uint32_t seed) {
    AudioSamples s{kMixerRate, 1, {}};
    const int frames = kMixerRate * b.ms / 1000;
    const double length = b.ms / 1000.0;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / s.sampleRate;
        double hz = b.from + (b.to - b.from) * (t / length);
        phase += 2 * kPi * hz / s.sampleRate;
        seed = seed * 1664525u + 1013904223u;
        double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        double attack = std::min(1.0, t * 1000);
        double tail = std::min(1.0, (length - t) * 200); // no click at the end
        double body = std::sin(phase) * std::exp(-t * b.decay) + b.noise * noise * std::exp(-t * b.noiseDecay);
        s.data.push_back(static_cast<float>(b.gain * attack * tail * body));
    }
    return s;
}

// Two notes one after the other (the wrong answer falls, the right one rises).
AudioSamples twoNotes(double first, double second, int msEach, double gain) {
    AudioSamples s{kMixerRate, 1, {}};
    const int each = kMixerRate * msEach / 1000;
    for (int n = 0; n < 2; ++n) {
        const double hz = n == 0 ? first : second;
        for (int i = 0; i < each; ++i) {
            double t = static_cast<double>(i) / s.sampleRate;
            double attack = std::min(1.0, t * 300);
            double tail = std::min(1.0, (msEach / 1000.0 - t) * 100);
            double tone = std::sin(2 * kPi * hz * t) + 0.3 * std::sin(2 * kPi * hz * 2 * t);
            s.data.push_back(static_cast<float>(gain * attack * tail * tone * std::exp(-t * 6)));
        }
    }
    return s;
}

struct PuzzleSound {
    const char* file;
    AudioSamples (*make)();
};

const PuzzleSound kPuzzleSounds[] = {
    {"PuzzlePress.wav", [] { return blip({45, 620, 560, 70, 0.25, 500, 0.3}, 101); }},
    {"PuzzleRelease.wav", [] { return blip({70, 420, 300, 45, 0.3, 300, 0.3}, 202); }},
    {"PuzzleTick.wav", [] { return blip({25, 2400, 2200, 200, 0.5, 900, 0.22}, 303); }},
    {"PuzzleRotate.wav", [] { return blip({160, 180, 260, 12, 0.6, 14, 0.12}, 404); }},
    {"PuzzleSnap.wav", [] { return blip({60, 1100, 700, 60, 0.6, 250, 0.3}, 505); }},
    {"PuzzleWrong.wav", [] { return twoNotes(330, 247, 110, 0.18); }},
    {"PuzzleRight.wav", [] { return twoNotes(660, 990, 130, 0.18); }},
};

using Chords = double[4][3];
constexpr Chords kMenuChords = {{220.0, 277.18, 329.63}, {196.0, 246.94, 293.66}, {174.61, 220.0, 261.63},
                                {196.0, 246.94, 311.13}};
constexpr Chords kRoomA1Chords = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {146.83, 174.61, 220.0},
                                  {164.81, 207.65, 246.94}};

// Four chords of one second each; every note fades out inside its second, so the loop joins cleanly.
AudioSamples music(const Chords& chords) {
    AudioSamples s{kMixerRate, 2, {}};
    const int perChord = kMixerRate;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < perChord; ++i) {
            double t = static_cast<double>(i) / s.sampleRate;
            double envelope = std::min(1.0, t * 40) * std::min(1.0, (1.0 - t) * 8);
            double left = 0, right = 0;
            for (int n = 0; n < 3; ++n) {
                double note = std::sin(2 * kPi * chords[c][n] * t) * std::exp(-t * 1.5);
                // An arpeggio an octave up, one note every quarter second.
                double arp = (static_cast<int>(t * 4) % 3 == n) ? std::sin(2 * kPi * chords[c][n] * 2 * t) * 0.5 : 0;
                left += note * (n == 2 ? 0.7 : 1.0) + arp * 0.6;
                right += note * (n == 0 ? 0.7 : 1.0) + arp * 0.4;
            }
            s.data.push_back(static_cast<float>(0.18 * envelope * left));
            s.data.push_back(static_cast<float>(0.18 * envelope * right));
        }
    return s;
}

bool writeOgg(const fs::path& path, const AudioSamples& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, samples.channels, samples.sampleRate, 0.4f) != 0) return false;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Deskbound music loop");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20261227); // fixed serial: the same bytes each run

    std::vector<uint8_t> out;
    auto emit = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) emit(page);

    const int64_t frames = samples.frames();
    const int64_t chunk = 1024;
    for (int64_t at = 0;; at += chunk) {
        int64_t n = std::min(chunk, frames - at); // 0 or less: past the end
        if (n <= 0) {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (int64_t i = 0; i < n; ++i)
                for (int c = 0; c < samples.channels; ++c)
                    buffer[c][i] = samples.data[static_cast<size_t>((at + i) * samples.channels + c)];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) emit(page);
            }
        }
        if (n <= 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) emit(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return writeFile(path, out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: deskbound-audio-gen FOLDER\n";
        return 2;
    }
    fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    bool ok = writeFile(folder / "Click.wav", engine::WavWriter::encode(click(), engine::WavFormat::Pcm16)) &&
              writeFile(folder / "Chime.wav", engine::WavWriter::encode(chime(), engine::WavFormat::Pcm24)) &&
              writeOgg(folder / "MusicLoop.ogg", music(kMenuChords)) &&
              writeOgg(folder / "RoomA1Loop.ogg", music(kRoomA1Chords));
    for (const PuzzleSound& sound : kPuzzleSounds)
        ok = ok && writeFile(folder / sound.file, engine::WavWriter::encode(sound.make(), engine::WavFormat::Pcm16));
    if (!ok) {
        std::cerr << "deskbound-audio-gen: cannot write into " << folder << "\n";
        return 1;
    }
    std::cout << "wrote Click.wav, Chime.wav, MusicLoop.ogg, RoomA1Loop.ogg and the Puzzle*.wav sounds into " << folder << "\n";
    return 0;
}
