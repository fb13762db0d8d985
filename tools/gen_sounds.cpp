// Writes the game's sound effects and music loops as mono 16-bit WAV files at 22050 Hz.
// Everything is synthesised here (sine and triangle tones, filtered noise, soft envelopes),
// so the output is the same on every run. Usage: gen_sounds <output folder>
// (scripts/gen-sounds builds and runs it into content/sounds).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double Triangle(double phase) {  // phase in cycles
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

// Attack then exponential decay: rises over `attack` seconds, then falls by e every `decay` seconds.
double Pluck(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Raised-cosine window over [0, length]: silent at both ends.
double Bell(double t, double length) {
    if (t <= 0.0 || t >= length) return 0.0;
    return 0.5 - 0.5 * std::cos(kTwoPi * t / length);
}

// Short fade at both ends so no clip starts or stops with a click.
void Edges(Buffer& b, double seconds = 0.004) {
    const std::size_t n = std::min(Samples(seconds), b.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void Normalise(Buffer& b, double peak) {
    double m = 0.0;
    for (double s : b) m = std::max(m, std::abs(s));
    if (m > 0.0)
        for (double& s : b) s *= peak / m;
}

// Deterministic white noise in [-1, 1].
class Noise {
public:
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

// A tone whose frequency follows freq(t) (Hz), shaped by amp(t); phase is integrated so sweeps stay smooth.
Buffer Sweep(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
             bool triangle = false) {
    Buffer b(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += freq(t) / kRate;
        const double w = triangle ? Triangle(phase) : std::sin(kTwoPi * phase);
        b[i] = w * amp(t);
    }
    return b;
}

void MixInto(Buffer& into, const Buffer& from, std::size_t at, double gain = 1.0) {
    for (std::size_t i = 0; i < from.size() && at + i < into.size(); ++i) into[at + i] += gain * from[i];
}

// --- sound effects -------------------------------------------------------------------------

Buffer Tap() {  // a soft wooden-ish knock: low sine blip with a quick fall
    return Sweep(
        0.14, [](double t) { return 660.0 - 900.0 * t; }, [](double t) { return Pluck(t, 0.004, 0.035); });
}

Buffer Pop() {  // a bubble: pitch jumps upward while it fades
    return Sweep(
        0.16, [](double t) { return 320.0 + 5200.0 * t; }, [](double t) { return Pluck(t, 0.003, 0.04); });
}

Buffer Click() {  // tiny bright tick of a triangle tone
    return Sweep(
        0.05, [](double) { return 1760.0; }, [](double t) { return Pluck(t, 0.001, 0.008); }, true);
}

Buffer Drop() {  // something lands: a falling tone with a soft low thump under it
    Buffer b = Sweep(
        0.34, [](double t) { return 720.0 * std::exp(-5.0 * t) + 110.0; },
        [](double t) { return Pluck(t, 0.006, 0.09); });
    MixInto(b,
            Sweep(
                0.2, [](double t) { return 95.0 - 120.0 * t; }, [](double t) { return Pluck(t - 0.05, 0.004, 0.05); }),
            0, 0.8);
    return b;
}

// Filtered noise shaped by amp(t); `corner` (Hz) sets how dark it sounds, and may move with t.
Buffer NoiseBurst(double seconds, const std::function<double(double)>& corner,
                  const std::function<double(double)>& amp) {
    Buffer b(Samples(seconds));
    Noise noise;
    double low = 0.0, low2 = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double a = 1.0 - std::exp(-kTwoPi * corner(t) / kRate);
        low += a * (noise.Next() - low);
        low2 += a * (low - low2);
        b[i] = low2 * amp(t);
    }
    return b;
}

Buffer Whoosh() {  // air moving past: noise through a low-pass whose corner sweeps up and down
    return NoiseBurst(
        0.5, [](double t) { return 300.0 + 2200.0 * Bell(t, 0.5); }, [](double t) { return Bell(t, 0.5); });
}

Buffer Chime(const std::vector<int>& notes, double spacing, double ring) {  // music-box pings
    const double seconds = spacing * static_cast<double>(notes.size() - 1) + ring;
    Buffer b(Samples(seconds));
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const double f = Hz(notes[k]);
        const double start = spacing * static_cast<double>(k);
        Buffer ping = Sweep(
            seconds - start, [f](double) { return f; }, [ring](double t) { return Pluck(t, 0.003, ring / 4.0); });
        Buffer over = Sweep(
            seconds - start, [f](double) { return 2.0 * f; },
            [ring](double t) { return Pluck(t, 0.002, ring / 10.0); });
        MixInto(b, ping, Samples(start));
        MixInto(b, over, Samples(start), 0.25);
    }
    return b;
}

Buffer Sparkle() { return Chime({84, 88, 91, 96}, 0.07, 0.6); }  // C6 E6 G6 C7, quick
Buffer Ding() { return Chime({79, 84}, 0.12, 0.9); }             // G5 then C6: "well done"

Buffer Boing() {  // a spring: a low tone wobbling in pitch as it settles
    return Sweep(
        0.5, [](double t) { return 220.0 + 90.0 * std::exp(-6.0 * t) * std::sin(kTwoPi * 11.0 * t); },
        [](double t) { return Pluck(t, 0.005, 0.16); }, true);
}

Buffer Gulp() {  // something swallowed: two quick bubbles falling in pitch, the second lower
    Buffer b(Samples(0.32));
    for (int k = 0; k < 2; ++k) {
        const double top = k == 0 ? 520.0 : 380.0;
        MixInto(b,
                Sweep(
                    0.14, [top](double t) { return top - 1900.0 * t; }, [](double t) { return Pluck(t, 0.004, 0.04); }),
                Samples(0.13 * k));
    }
    return b;
}

// --- animals and instruments of the barn, bedroom and music cottage --------------------------

// A voice with a few harmonics and a vibrato: freq(t) in Hz, amp(t) the envelope, `bright` the
// weight of the upper harmonics (0: a plain sine).
Buffer Voice(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
             double bright, double vibratoHz = 5.5, double vibratoDepth = 0.02) {
    Buffer b(Samples(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += freq(t) * (1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t)) / kRate;
        double w = std::sin(kTwoPi * phase);
        for (int h = 2; h <= 5; ++h) w += bright / h * std::sin(kTwoPi * h * phase);
        b[i] = w * amp(t);
    }
    return b;
}

Buffer Moo() {  // a long low call that rises a little and sinks
    return Voice(
        0.9, [](double t) { return 120.0 + 40.0 * Bell(t, 0.9); },
        [](double t) { return std::min(1.0, t / 0.12) * Bell(t, 1.1) * 1.2; }, 0.8, 4.0, 0.015);
}

Buffer Oink() {  // two short nasal grunts
    Buffer b(Samples(0.42));
    for (int k = 0; k < 2; ++k)
        MixInto(b,
                Voice(
                    0.16, [](double t) { return 260.0 - 300.0 * t; }, [](double t) { return Bell(t, 0.16); }, 1.4, 30.0,
                    0.08),
                Samples(0.2 * k));
    return b;
}

Buffer Baa() {  // a bleat: a trembling mid tone
    return Voice(
        0.6, [](double t) { return 420.0 - 60.0 * t; },
        [](double t) { return Bell(t, 0.6) * (0.7 + 0.3 * std::sin(kTwoPi * 9.0 * t)); }, 0.9, 9.0, 0.04);
}

Buffer Cluck() {  // three quick high clucks, the last one longer
    Buffer b(Samples(0.5));
    const double lengths[3] = {0.06, 0.06, 0.14};
    for (int k = 0; k < 3; ++k) {
        const double len = lengths[k];
        MixInto(b,
                Voice(
                    len, [len](double t) { return 900.0 - 1800.0 * t / len * 0.3; },
                    [len](double t) { return Bell(t, len); }, 1.0, 0.0, 0.0),
                Samples(0.12 * k));
    }
    return b;
}

Buffer Neigh() {  // a whinny: up quickly, then down with a fast tremble
    return Voice(
        0.8, [](double t) { return t < 0.15 ? 500.0 + 3000.0 * t : 950.0 - 500.0 * (t - 0.15); },
        [](double t) { return Bell(t, 0.8); }, 0.7, 14.0, 0.06);
}

// A plucked string (a delay line with a soft low-pass), `seconds` long.
Buffer PluckString(double hz, double seconds) {
    Buffer b(Samples(seconds));
    std::vector<double> line(static_cast<std::size_t>(kRate / hz));
    Noise noise;
    for (double& s : line) s = noise.Next();
    std::size_t at = 0;
    for (double& s : b) {
        const std::size_t next = (at + 1) % line.size();
        s = line[at];
        line[at] = 0.498 * (line[at] + line[next]);
        at = next;
    }
    return b;
}

Buffer Strum() {  // a guitar chord, G major, strummed down
    Buffer b(Samples(1.2));
    const int notes[4] = {55, 59, 62, 67};
    for (int k = 0; k < 4; ++k) MixInto(b, PluckString(Hz(notes[k]), 1.2 - 0.03 * k), Samples(0.03 * k));
    return b;
}

Buffer Piano() {  // three rising notes with a hammer-like attack
    Buffer b(Samples(1.0));
    const int notes[3] = {60, 64, 67};
    for (int k = 0; k < 3; ++k) {
        const double f = Hz(notes[k]);
        MixInto(b,
                Voice(
                    1.0 - 0.15 * k, [f](double) { return f; }, [](double t) { return Pluck(t, 0.004, 0.3); }, 0.5, 0.0,
                    0.0),
                Samples(0.15 * k));
    }
    return b;
}

Buffer Drum() {  // a round drum: a falling low tone with a short burst of noise
    Buffer b = Sweep(
        0.45, [](double t) { return 55.0 + 90.0 * std::exp(-18.0 * t); },
        [](double t) { return Pluck(t, 0.002, 0.12); });
    Noise noise;
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] += 0.3 * noise.Next() * Pluck(static_cast<double>(i) / kRate, 0.001, 0.02);
    return b;
}

Buffer Horn() {  // a little fanfare: two short notes and a long one
    Buffer b(Samples(0.9));
    const double starts[3] = {0.0, 0.14, 0.28}, lengths[3] = {0.12, 0.12, 0.6};
    const int notes[3] = {67, 67, 72};
    for (int k = 0; k < 3; ++k) {
        const double f = Hz(notes[k]), len = lengths[k];
        MixInto(
            b,
            Voice(
                len, [f](double) { return f; },
                [len](double t) { return std::min(1.0, t / 0.02) * Bell(t + len * 0.1, len * 1.2); }, 1.2, 5.0, 0.01),
            Samples(starts[k]));
    }
    return b;
}

// --- sounds of the garden, the art cottage, the pumpkin house and the snowy yard ----------------

Buffer Splash() {  // water poured out: a bright noise gush with a few falling droplet blips in it
    Buffer b = NoiseBurst(
        0.6, [](double t) { return 2600.0 - 1800.0 * t; }, [](double t) { return Pluck(t, 0.02, 0.18); });
    const double at[] = {0.05, 0.14, 0.22, 0.31};
    for (double s : at)
        MixInto(b,
                Sweep(
                    0.08, [](double t) { return 1400.0 - 6000.0 * t; }, [](double t) { return Pluck(t, 0.002, 0.02); }),
                Samples(s), 0.5);
    return b;
}

Buffer Squish() {  // a soft wet smear of paint: dark noise swelling and fading
    return NoiseBurst(
        0.25, [](double t) { return 500.0 + 1600.0 * Bell(t, 0.25); }, [](double t) { return Bell(t, 0.25); });
}

Buffer Stamp() {  // a rubber stamp pressed down: a dull thud and a tiny click
    Buffer b = Sweep(
        0.18, [](double t) { return 180.0 - 300.0 * t; }, [](double t) { return Pluck(t, 0.003, 0.04); });
    MixInto(b, Click(), 0, 0.3);
    return b;
}

Buffer Munch() {  // the compost heap swallows: three quick low crunches
    Buffer b(Samples(0.45));
    for (int k = 0; k < 3; ++k)
        MixInto(b,
                NoiseBurst(
                    0.1, [](double) { return 900.0; }, [](double t) { return Pluck(t, 0.004, 0.025); }),
                Samples(0.13 * k));
    MixInto(b,
            Sweep(
                0.4, [](double t) { return 160.0 - 150.0 * t; }, [](double t) { return Pluck(t, 0.01, 0.12); }),
            0, 0.6);
    return b;
}

Buffer Crunch() {  // boots in snow: a short soft crunch
    return NoiseBurst(
        0.22, [](double t) { return 1800.0 - 4000.0 * t; }, [](double t) { return Pluck(t, 0.01, 0.05); });
}

Buffer PowerUp() {  // lights coming on: a rising hum that opens into a chord
    Buffer b = Sweep(
        0.7, [](double t) { return 110.0 + 330.0 * t; }, [](double t) { return Bell(t, 0.7); }, true);
    MixInto(b, Chime({72, 76, 79, 84}, 0.09, 0.7), Samples(0.45), 0.8);
    return b;
}

// --- music ------------------------------------------------------------------------------------

struct Note {
    double beat;    // start, in beats from the loop's start
    double length;  // in beats
    int midi;       // pitch; 0 is a rest
};

// Adds notes into a loop of `loopBeats` beats; a note's tail that runs past the end wraps to the
// start, so the loop joins without a gap or a click.
void RenderVoice(Buffer& loop, double bpm, const std::vector<Note>& notes, double gain,
                 const std::function<double(double phase, double t, double held)>& voice) {
    const double beatSeconds = 60.0 / bpm;
    for (const Note& n : notes) {
        if (n.midi == 0) continue;
        const double f = Hz(n.midi);
        const std::size_t start = Samples(n.beat * beatSeconds);
        const double held = n.length * beatSeconds;
        const std::size_t length = Samples(held + 1.2);
        for (std::size_t i = 0; i < length; ++i) {
            const double t = static_cast<double>(i) / kRate;
            loop[(start + i) % loop.size()] += gain * voice(f * t, t, held);
        }
    }
}

// Soft lead: triangle with a slow attack and a gentle release after the note is let go.
double Lead(double phase, double t, double held) {
    double env = std::min(1.0, t / 0.03) * std::exp(-t / 1.4);
    if (t > held) env *= std::exp(-(t - held) / 0.08);
    return 0.8 * Triangle(phase) * env + 0.2 * std::sin(kTwoPi * phase) * env;
}

// Music box: sine with a faint octave, struck and left to ring.
double MusicBox(double phase, double t, double) {
    const double env = Pluck(t, 0.002, 0.35);
    return (std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * 2.0 * phase)) * env;
}

// Round bass: pure sine, short release.
double Bass(double phase, double t, double held) {
    double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.9);
    if (t > held) env *= std::exp(-(t - held) / 0.05);
    return std::sin(kTwoPi * phase) * env;
}

// Chord pad: three quiet sines held for the bar, swelling in and out.
std::vector<Note> Pad(const std::vector<std::vector<int>>& chords, double beatsPerChord) {
    std::vector<Note> out;
    for (std::size_t c = 0; c < chords.size(); ++c)
        for (int m : chords[c]) out.push_back({static_cast<double>(c) * beatsPerChord, beatsPerChord, m});
    return out;
}

double PadVoice(double phase, double t, double held) {
    double env = std::min(1.0, t / 0.25);
    if (t > held) env *= std::exp(-(t - held) / 0.15);
    return std::sin(kTwoPi * phase) * env;
}

// Menu: a slow lullaby in C major, 4 bars of 4 at 96 beats a minute (10 s). C, Am, F, G.
Buffer MenuLoop() {
    const double bpm = 96.0;
    const double beats = 16.0;
    Buffer loop(Samples(beats * 60.0 / bpm));
    const std::vector<Note> melody = {
        {0, 1, 72}, {1, 1, 76}, {2, 1.5, 79},  {3.5, 0.5, 76},  {4, 1, 76},  {5, 1, 72},  {6, 2, 69},
        {8, 1, 69}, {9, 1, 72}, {10, 1.5, 77}, {11.5, 0.5, 76}, {12, 1, 74}, {13, 1, 71}, {14, 2, 67},
    };
    const std::vector<Note> box = {
        {0.5, 0.5, 84}, {2.5, 0.5, 88},  {4.5, 0.5, 84},  {6.5, 0.5, 81},
        {8.5, 0.5, 81}, {10.5, 0.5, 89}, {12.5, 0.5, 86}, {14.5, 0.5, 83},
    };
    const std::vector<Note> bass = {
        {0, 2, 48}, {2, 2, 55}, {4, 2, 45}, {6, 2, 52}, {8, 2, 41}, {10, 2, 48}, {12, 2, 43}, {14, 2, 50},
    };
    RenderVoice(loop, bpm, melody, 0.5, Lead);
    RenderVoice(loop, bpm, box, 0.12, MusicBox);
    RenderVoice(loop, bpm, bass, 0.35, Bass);
    RenderVoice(loop, bpm, Pad({{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 4.0), 0.06, PadVoice);
    return loop;
}

// Rooms: a bouncy tune in G major, 8 bars of 4 at 120 beats a minute (16 s). G, Em, C, D twice.
Buffer GameLoop() {
    const double bpm = 120.0;
    const double beats = 32.0;
    Buffer loop(Samples(beats * 60.0 / bpm));
    const std::vector<Note> melody = {
        {0, 0.5, 67},    {0.5, 0.5, 71},  {1, 1, 74},      {2, 0.5, 71},    {2.5, 0.5, 74},  {3, 1, 79},
        {4, 0.5, 76},    {4.5, 0.5, 74},  {5, 1, 71},      {6, 2, 67},      {8, 0.5, 72},    {8.5, 0.5, 76},
        {9, 1, 79},      {10, 0.5, 76},   {10.5, 0.5, 72}, {11, 1, 76},     {12, 1, 74},     {13, 0.5, 72},
        {13.5, 0.5, 71}, {14, 2, 69},     {16, 0.5, 67},   {16.5, 0.5, 71}, {17, 1, 74},     {18, 0.5, 71},
        {18.5, 0.5, 74}, {19, 1, 79},     {20, 0.5, 81},   {20.5, 0.5, 79}, {21, 1, 76},     {22, 2, 71},
        {24, 0.5, 72},   {24.5, 0.5, 71}, {25, 1, 69},     {26, 0.5, 72},   {26.5, 0.5, 71}, {27, 1, 69},
        {28, 1, 66},     {29, 1, 69},     {30, 2, 67},
    };
    std::vector<Note> bass;
    const int roots[8] = {43, 40, 36, 38, 43, 40, 36, 38};
    for (int bar = 0; bar < 8; ++bar) {
        bass.push_back({bar * 4.0, 1.0, roots[bar]});
        bass.push_back({bar * 4.0 + 2.0, 1.0, roots[bar] + 7});
    }
    std::vector<Note> box;
    const int tops[8] = {86, 83, 84, 81, 86, 83, 84, 78};
    for (int bar = 0; bar < 8; ++bar) box.push_back({bar * 4.0 + 1.5, 0.5, tops[bar]});
    RenderVoice(loop, bpm, melody, 0.45, Lead);
    RenderVoice(loop, bpm, box, 0.1, MusicBox);
    RenderVoice(loop, bpm, bass, 0.35, Bass);
    const std::vector<std::vector<int>> chords = {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57}};
    std::vector<Note> pad = Pad(chords, 4.0);
    for (const Note& n : Pad(chords, 4.0)) pad.push_back({n.beat + 16.0, n.length, n.midi});
    RenderVoice(loop, bpm, pad, 0.05, PadVoice);
    return loop;
}

// --- output -----------------------------------------------------------------------------------

void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::string& path, const Buffer& b) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint32_t bytes = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (double s : b) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Item {
        const char* name;
        Buffer (*make)();
        double peak;  // loudness of the loudest sample, 0..1
        bool isLoop;  // loops keep their ends as they are (they join seamlessly)
    };
    const Item items[] = {
        {"tap", Tap, 0.55, false},
        {"pop", Pop, 0.5, false},
        {"click", Click, 0.4, false},
        {"drop", Drop, 0.55, false},
        {"whoosh", Whoosh, 0.45, false},
        {"sparkle", Sparkle, 0.45, false},
        {"ding", Ding, 0.45, false},
        {"boing", Boing, 0.5, false},
        {"gulp", Gulp, 0.5, false},
        {"moo", Moo, 0.5, false},
        {"oink", Oink, 0.5, false},
        {"baa", Baa, 0.45, false},
        {"cluck", Cluck, 0.45, false},
        {"neigh", Neigh, 0.45, false},
        {"strum", Strum, 0.5, false},
        {"piano", Piano, 0.5, false},
        {"drum", Drum, 0.6, false},
        {"horn", Horn, 0.45, false},
        {"splash", Splash, 0.45, false},
        {"squish", Squish, 0.4, false},
        {"stamp", Stamp, 0.5, false},
        {"munch", Munch, 0.5, false},
        {"crunch", Crunch, 0.4, false},
        {"power_up", PowerUp, 0.45, false},
        {"background_menu", MenuLoop, 0.5, true},
        {"background", GameLoop, 0.5, true},
    };
    for (const Item& it : items) {
        Buffer b = it.make();
        Normalise(b, it.peak);
        if (!it.isLoop) Edges(b);
        const std::string path = dir + "/" + it.name + ".wav";
        if (!WriteWav(path, b)) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %.2f s\n", path.c_str(), static_cast<double>(b.size()) / kRate);
    }
    return 0;
}
