// loudness RATE [CHANNELS]: reads 32-bit float samples, one channel or that many interleaved, and prints how
// loud they are, in LUFS. Given the channels, it also tells their true peak.
#include "loudness.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: loudness RATE [CHANNELS] < SAMPLES\n", stderr);
    return 2;
  }
  const int channels = argc == 3 ? std::atoi(argv[2]) : 1;
  std::vector<float> samples;
  float buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, sizeof(float), 4096, stdin)) > 0;)
    samples.insert(samples.end(), buffer, buffer + read);
  const double lufs = dravel::cook::loudness(samples, std::atof(argv[1]), channels);
  if (argc == 2) {
    std::printf("%.2f\n", lufs);
  } else {
    const double peak = 20 * std::log10(std::max(dravel::cook::truePeak(samples, channels), 1e-10F));
    std::printf("%.1f LUFS, true peak %.1f dBTP\n", lufs, peak);
  }
}
