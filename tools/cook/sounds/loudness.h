// How loud a sound is to the ear over its whole length, in LUFS: the treble lifted a little and the deep bass
// dropped, as the ear hears them, and its silences left out of the average.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace dravel::cook {

class Biquad {
public:
  Biquad(double b0, double b1, double b2, double a1, double a2)
      : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double operator()(double in) {
    const double out = b0_ * in + z1_;
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return out;
  }

private:
  double b0_, b1_, b2_, a1_, a2_, z1_ = 0, z2_ = 0;
};

// Of samples at that rate, with that many channels interleaved, whose loudness adds up. Nothing to measure
// gives -70.
inline double loudness(std::span<const float> samples, double rate, int channels = 1) {
  const auto tangent = [&](double frequency) { return std::tan(std::numbers::pi * frequency / rate); };
  const double k1 = tangent(1681.974450955533), q1 = 0.7071752369554196;
  const double shelf = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(shelf, 0.4996667741545416);
  const double n1 = 1 + k1 / q1 + k1 * k1;
  const Biquad treble((shelf + band * k1 / q1 + k1 * k1) / n1, 2 * (k1 * k1 - shelf) / n1,
                      (shelf - band * k1 / q1 + k1 * k1) / n1, 2 * (k1 * k1 - 1) / n1,
                      (1 - k1 / q1 + k1 * k1) / n1);
  const double k2 = tangent(38.13547087602444), q2 = 0.5003270373238773;
  const double n2 = 1 + k2 / q2 + k2 * k2;
  const Biquad bass(1, -2, 1, 2 * (k2 * k2 - 1) / n2, (1 - k2 / q2 + k2 * k2) / n2);

  const auto sides = static_cast<std::size_t>(channels);
  std::vector<std::pair<Biquad, Biquad>> ears(sides, {treble, bass});
  std::vector<double> energy;
  energy.reserve(samples.size() / sides);
  for (std::size_t at = 0; at + sides <= samples.size(); at += sides) {
    double sum = 0;
    for (std::size_t side = 0; side < sides; ++side) {
      const double heard = ears[side].second(ears[side].first(samples[at + side]));
      sum += heard * heard;
    }
    energy.push_back(sum);
  }
  // Blocks of 400 ms, a quarter of that apart.
  const auto block = static_cast<std::size_t>(0.4 * rate), step = block / 4;
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= energy.size(); at += step) {
    double sum = 0;
    for (std::size_t i = at; i < at + block; ++i) sum += energy[i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  const auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); };
  const auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double z : blocks)
      if (lufs(z) > gate) sum += z, ++count;
    return count ? sum / count : 0.0;
  };
  const double ungated = meanAbove(-70);
  if (ungated == 0) return -70;
  return lufs(meanAbove(lufs(ungated) - 10));
}

// The highest that the wave between the samples reaches, found by reading it at four times their rate.
inline float truePeak(std::span<const float> samples, int channels) {
  constexpr int taps = 12, phases = 4;
  std::array<std::array<float, taps>, phases> kernel{};
  for (int phase = 0; phase < phases; ++phase) {
    for (int tap = 0; tap < taps; ++tap) {
      const double x = tap - taps / 2 + 1 - static_cast<double>(phase) / phases;
      const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (taps / 2.0));
      kernel[phase][tap] = static_cast<float>(sinc * window);
    }
  }
  const auto sides = static_cast<std::size_t>(channels);
  const std::size_t frames = samples.size() / sides;
  float peak = 0;
  for (std::size_t side = 0; side < sides; ++side) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      peak = std::max(peak, std::abs(samples[frame * sides + side]));
      if (frame + taps / 2 >= frames || frame + 1 < taps / 2) continue;
      for (int phase = 1; phase < phases; ++phase) {
        float between = 0;
        for (int tap = 0; tap < taps; ++tap)
          between += kernel[phase][tap] * samples[(frame + tap + 1 - taps / 2) * sides + side];
        peak = std::max(peak, std::abs(between));
      }
    }
  }
  return peak;
}

} // namespace dravel::cook
