// How loud a sound is to the ear over its whole length, in LUFS: the treble lifted a little and the deep bass
// dropped, as the ear hears them, and its silences left out of the average.
#pragma once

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

// Of one channel of samples at that rate. Nothing to measure gives -70.
inline double loudness(std::span<const float> samples, double rate) {
  const auto tangent = [&](double frequency) { return std::tan(std::numbers::pi * frequency / rate); };
  const double k1 = tangent(1681.974450955533), q1 = 0.7071752369554196;
  const double shelf = std::pow(10.0, 3.999843853973347 / 20), band = std::pow(shelf, 0.4996667741545416);
  const double n1 = 1 + k1 / q1 + k1 * k1;
  Biquad treble((shelf + band * k1 / q1 + k1 * k1) / n1, 2 * (k1 * k1 - shelf) / n1,
                (shelf - band * k1 / q1 + k1 * k1) / n1, 2 * (k1 * k1 - 1) / n1,
                (1 - k1 / q1 + k1 * k1) / n1);
  const double k2 = tangent(38.13547087602444), q2 = 0.5003270373238773;
  const double n2 = 1 + k2 / q2 + k2 * k2;
  Biquad bass(1, -2, 1, 2 * (k2 * k2 - 1) / n2, (1 - k2 / q2 + k2 * k2) / n2);

  std::vector<double> energy;
  energy.reserve(samples.size());
  for (const float sample : samples) {
    const double heard = bass(treble(sample));
    energy.push_back(heard * heard);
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

} // namespace dravel::cook
