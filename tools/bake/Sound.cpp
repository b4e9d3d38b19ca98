/*
 * Turns the sound statements of a script into sample buffers and writes them out as files.
 * readVoice parses a tone into a Voice, and addVoice synthesizes it and adds it to a shared mono
 * float buffer. renderEffect places tones at the times they give, while renderMusic derives one
 * voice per note from its part and wraps the tails round so the piece can loop. Both call settle
 * once everything is mixed, and writeSounds encodes effects as WAV and music as MP3.
 */
#include "Sound.h"

#include "Output.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>

namespace bake {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Times are in seconds, frequencies in hertz. The pitch runs from f0 to f1 over the duration, and
// a negative release asks addVoice to work one out.
struct Voice {
    std::string wave = "sine";
    double f0 = 440, f1 = 440, start = 0, duration = 0.1, volume = 0.5;
    double attack = 0.004, release = -1, vibratoRate = 0, vibratoDepth = 0;
    int seed = 1;
};

// A small xorshift generator. The same seed gives the same samples, so a sound comes out alike on
// each run.
struct Noise {
    std::uint32_t s;
    explicit Noise(int seed) : s(static_cast<std::uint32_t>(seed) * 747796405u + 2891336453u) {}
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits are scaled to the range from -1 up to just below 1.
        return (s & 0xffffff) / double(0x800000) - 1.0;
    }
};

// Adds one voice into the buffer, wrapping past the end when `wrap` is set.
void addVoice(std::vector<float>& out, const Voice& v, int rate, bool wrap) {
    int first = static_cast<int>(std::lround(v.start * rate));
    int length = std::max(1, static_cast<int>(std::lround(v.duration * rate)));
    // Without a release given, the fade takes 35% of the duration: 0.035 s for a 0.1 s tone. The
    // lower limits on release and attack also keep the envelope from dividing by zero.
    double release = v.release < 0 ? v.duration * 0.35 : v.release;
    release = std::max(release, 0.006);
    double attack = std::max(v.attack, 0.002);
    double phase = 0;
    Noise noise(v.seed);
    // A plucked string: a burst of noise recirculating through a delay line that softens as it goes.
    std::vector<double> string;
    std::size_t pos = 0;
    if (v.wave == "pluck") {
        // The length of the delay line sets the pitch: at 22050 samples a second and f0 = 441 it
        // holds 50 samples. It is fixed here, so f1 and vibrato do not affect a pluck. Two entries
        // are the least that gives each sample a neighbour to be averaged with.
        string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(rate / v.f0)));
        for (double& s : string)
            s = noise.next();
    }
    double low = 0;
    for (int i = 0; i < length; ++i) {
        double t = double(i) / rate, u = double(i) / length;
        // The glide is even in musical intervals, not in hertz: from 440 to 880 the midpoint is
        // about 622, half an octave up. This needs both frequencies above zero, which readVoice
        // checks.
        double f = v.f0 * std::pow(v.f1 / v.f0, u);
        if (v.vibratoRate > 0)
            f *= 1 + v.vibratoDepth * std::sin(kTau * v.vibratoRate * t);
        // Phase is summed sample by sample, so a changing frequency bends the wave without a jump.
        // Taking off the whole part keeps it within 0 to 1, as the square, triangle and saw shapes
        // expect.
        phase += f / rate;
        phase -= std::floor(phase);
        double s = 0;
        if (v.wave == "sine")
            s = std::sin(kTau * phase);
        else if (v.wave == "square")
            s = phase < 0.5 ? 0.6 : -0.6;
        else if (v.wave == "triangle")
            s = 4 * std::abs(phase - 0.5) - 1;
        else if (v.wave == "saw")
            s = 0.7 * (2 * phase - 1);
        else if (v.wave == "noise") {
            // Noise pitched by a one-pole low pass: f0 sets the brightness.
            double k = std::clamp(f * kTau / rate, 0.0, 1.0);
            // low carries over from sample to sample. The clamp holds k at 1 at most, where the
            // filter passes the noise straight through; a larger k would overshoot.
            low += k * (noise.next() - low);
            s = low * 1.5;
        } else if (v.wave == "flute")
            s = std::sin(kTau * phase) + 0.25 * std::sin(2 * kTau * phase) + 0.08 * noise.next();
        else if (v.wave == "bell")
            s = std::sin(kTau * phase + 1.2 * std::exp(-6 * t) * std::sin(kTau * phase * 3.5));
        else if (v.wave == "pluck") {
            std::size_t next = (pos + 1) % string.size();
            s = string[pos];
            // Averaging with the next sample wears down the high tones first, and the factor 0.996
            // makes the whole string die away.
            string[pos] = 0.996 * 0.5 * (string[pos] + string[next]);
            pos = next;
        } else
            throw std::runtime_error("unknown wave " + v.wave);
        // Two straight ramps are multiplied, one up from the start and one down to the end. If
        // attack and release together are longer than the tone, they overlap and full volume is
        // never reached.
        double env = std::min(1.0, t / attack) * std::min(1.0, (v.duration - t) / release);
        if (v.wave == "pluck" || v.wave == "bell")
            env *= std::exp(-3.0 * t / std::max(0.05, v.duration));
        // In a buffer of 1000 samples, sample 1010 lands on 10 when wrapping; otherwise it is
        // dropped by the range test below.
        int k = first + i;
        if (wrap)
            k %= static_cast<int>(out.size());
        if (k >= 0 && k < static_cast<int>(out.size()))
            out[static_cast<std::size_t>(k)] += static_cast<float>(s * env * v.volume);
    }
}

// from is the index of the wave name; the five numbers and then the options follow it.
Voice readVoice(const Line& line, std::size_t from) {
    const auto& w = line.words;
    const Place& at = line.place;
    if (w.size() < from + 6)
        at.fail("expected 'tone WAVE F0 F1 START DURATION VOLUME [attack=S] [release=S] [vibrato=HZ:DEPTH] [seed=N]'");
    Voice v;
    v.wave = w[from];
    // A new wave has to be added both here and in addVoice's chain. Here an unknown name is
    // reported with its line, while addVoice can only throw without a place.
    static const char* waves[] = {"sine", "square", "triangle", "saw", "noise", "flute", "bell", "pluck"};
    if (std::find(std::begin(waves), std::end(waves), v.wave) == std::end(waves))
        at.fail("unknown wave '" + v.wave + "'");
    v.f0 = evaluateReal(at, w[from + 1]);
    v.f1 = evaluateReal(at, w[from + 2]);
    v.start = evaluateReal(at, w[from + 3]);
    v.duration = evaluateReal(at, w[from + 4]);
    v.volume = evaluateReal(at, w[from + 5]);
    if (v.f0 <= 0 || v.f1 <= 0 || v.duration <= 0 || v.start < 0 || v.volume < 0 || v.volume > 1)
        at.fail("frequencies and duration must be positive, volume within 0..1");
    for (std::size_t k = from + 6; k < w.size(); ++k) {
        auto eq = w[k].find('=');
        // A word without '=' becomes the key as a whole, with an empty value. The test is needed
        // because npos + 1 wraps to 0 and would take the whole word as the value.
        std::string key = w[k].substr(0, eq), value = eq == std::string::npos ? "" : w[k].substr(eq + 1);
        if (key == "attack")
            v.attack = evaluateReal(at, value);
        else if (key == "release")
            v.release = evaluateReal(at, value);
        else if (key == "seed")
            v.seed = evaluate(at, value);
        else if (key == "vibrato" && value.find(':') != std::string::npos) {
            // "vibrato=6:0.01" swings the pitch six times a second by 1% each way, so 440 Hz moves
            // between 435.6 and 444.4.
            v.vibratoRate = evaluateReal(at, value.substr(0, value.find(':')));
            v.vibratoDepth = evaluateReal(at, value.substr(value.find(':') + 1));
        } else
            at.fail("unknown option '" + w[k] + "'");
    }
    return v;
}

// Keeps the loudest moment just under full scale, so nothing clips.
void settle(std::vector<float>& samples, double peakWanted) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // Samples are only ever turned down: a peak of 1.78 with 0.89 wanted halves them all, while a
    // quieter sound keeps its level. Silence has a peak of 0 and never reaches the division.
    if (peak > peakWanted)
        for (float& s : samples)
            s = static_cast<float>(s * peakWanted / peak);
}

double noteFrequency(const Place& at, const std::string& note) {
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto s = steps.find(note.empty() ? ' ' : note[0]);
    if (s == steps.end() || note.size() < 2)
        at.fail("'" + note + "' is not a note such as C4 or F#5");
    int semitone = s->second;
    std::size_t k = 1;
    if (note[k] == '#')
        ++semitone, ++k;
    else if (note[k] == 'b')
        --semitone, ++k;
    // Exactly one digit must be left. The length is tested first, so "F#" fails without reading
    // past its end.
    if (k + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[k])))
        at.fail("'" + note + "' is not a note such as C4 or F#5");
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz. A flat C4 becomes 59,
    // the same as B3.
    int midi = 12 * (note[k] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace

std::vector<float> renderEffect(const SoundSource& source, int rate) {
    std::vector<Voice> voices;
    double length = 0;
    for (const Line& line : source.body) {
        if (line.words[0] == "tone")
            voices.push_back(readVoice(line, 1));
        else if (line.words[0] == "length" && line.words.size() == 2)
            length = evaluateReal(line.place, line.words[1]);
        else
            line.place.fail("expected 'tone ...' or 'length SECONDS'");
    }
    if (voices.empty())
        throw SourceError(source.name, 0, "a sound needs at least one tone");
    // The length statement is a minimum: a tone that ends later extends the sound, and a longer
    // length leaves silence at the end.
    for (auto& v : voices)
        length = std::max(length, v.start + v.duration);
    std::vector<float> out(static_cast<std::size_t>(std::ceil(length * rate)) + 1, 0.f);
    for (auto& v : voices)
        addVoice(out, v, rate, false);
    settle(out, 0.89);
    return out;
}

std::vector<float> renderMusic(const SoundSource& source, int rate) {
    // tempo BPM: the length of one step, a quaver.
    // part WAVE VOLUME [options]: the notes lines that follow belong to it; '-' holds, '.' rests.
    double stepSeconds = 0.25;
    struct Part {
        Voice shape;
        std::vector<std::pair<Place, std::string>> steps;
    };
    std::vector<Part> parts;
    for (const Line& line : source.body) {
        const auto& w = line.words;
        if (w[0] == "tempo" && w.size() == 2) {
            double bpm = evaluateReal(line.place, w[1]);
            if (bpm <= 0)
                line.place.fail("tempo must be positive");
            // A step is half a beat: 120 beats a minute give 0.25 s. Notes are placed only after
            // all lines are read, so the last tempo holds for the whole piece.
            stepSeconds = 30.0 / bpm;
        } else if (w[0] == "part" && w.size() >= 3) {
            // A made-up tone line lets readVoice check the wave, volume and options of a part. The
            // frequencies, start and duration in it are fillers that each note replaces below.
            std::vector<std::string> fake{"tone", w[1], "440", "440", "0", "1", w[2]};
            fake.insert(fake.end(), w.begin() + 3, w.end());
            parts.push_back({readVoice({line.place, fake}, 1), {}});
        } else if (w[0] == "notes") {
            if (parts.empty())
                line.place.fail("'notes' before any 'part'");
            for (std::size_t k = 1; k < w.size(); ++k)
                parts.back().steps.emplace_back(line.place, w[k]);
        } else {
            line.place.fail("expected 'tempo BPM', 'part WAVE VOLUME' or 'notes ...'");
        }
    }
    // The longest part sets the length of the piece; a shorter one is silent after its last step
    // and is not repeated.
    std::size_t longest = 0;
    for (auto& p : parts)
        longest = std::max(longest, p.steps.size());
    if (longest == 0)
        throw SourceError(source.name, 0, "the music has no notes");
    std::vector<float> out(static_cast<std::size_t>(std::lround(longest * stepSeconds * rate)), 0.f);
    int seed = 1;
    for (auto& p : parts)
        for (std::size_t k = 0; k < p.steps.size(); ++k) {
            const auto& [place, token] = p.steps[k];
            // A '-' was already counted by the note it prolongs. After a rest or at the start
            // there is nothing to prolong, and it stays silent.
            if (token == "-" || token == ".")
                continue;
            std::size_t hold = 1;
            while (k + hold < p.steps.size() && p.steps[k + hold].second == "-")
                ++hold;
            Voice v = p.shape;
            v.f0 = v.f1 = noteFrequency(place, token);
            v.start = k * stepSeconds;
            // "C4 - - E4" holds C4 for three steps, 0.75 s at tempo 120. The extra 0.02 s overlaps
            // the next note, and a pluck rings on for two steps more. On the last steps this tail
            // wraps to the start of the buffer.
            v.duration = hold * stepSeconds + (v.wave == "pluck" ? stepSeconds * 2 : 0.02);
            v.seed = seed++;
            addVoice(out, v, rate, true);
        }
    settle(out, 0.8);
    return out;
}

std::string encodeWav(const std::vector<float>& samples, int rate) {
    std::string b;
    // Bytes are written lowest first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint16_t v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>(v >> 8);
    };
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    b += "RIFF";
    // The RIFF size counts what follows it: 36 bytes of header and the samples. For 100 samples
    // data is 200 and the field 236.
    u32(36 + data);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    b += "data";
    u32(data);
    for (float s : samples)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
    return b;
}

std::string encodeMp3(const std::vector<float>& samples, int rate) {
    lame_global_flags* lame = lame_init();
    if (!lame)
        throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    // The settings take effect here, so they must all be made before this call and encoding must
    // come after it. From lame_init on, each way out has to close the encoder once.
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder refused its settings");
    }
    std::vector<short> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767));
    // LAME's worst case for one call is 1.25 bytes a sample plus 7200; the second 7200 leaves room
    // for the flush, which writes into the same buffer behind the first n bytes.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + std::size_t{7200} * 2);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                               static_cast<int>(buffer.size()));
    if (n < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder failed");
    }
    // The encoder holds back samples until a frame is full, so without the flush the end of the
    // music would be lost. Closing before m is tested covers both outcomes.
    int m = lame_encode_flush(lame, buffer.data() + n, static_cast<int>(buffer.size()) - n);
    lame_close(lame);
    if (m < 0)
        throw std::runtime_error("the MP3 encoder failed to finish");
    return std::string(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n + m));
}

void writeSounds(const Script& script, const std::filesystem::path& root) {
    for (const SoundSource& s : script.sounds()) {
        // The renderer and the encoder must be given the same rate, or the file would play at the
        // wrong speed and pitch.
        if (s.music)
            writeIfChanged(root / s.name, encodeMp3(renderMusic(s, 44100), 44100));
        else
            writeIfChanged(root / s.name, encodeWav(renderEffect(s, 22050), 22050));
    }
}

} // namespace bake
