// loudness RATE: reads one channel of 32-bit float samples and prints how loud they are, in LUFS.
#include "loudness.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: loudness RATE < SAMPLES\n", stderr);
    return 2;
  }
  std::vector<float> samples;
  float buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, sizeof(float), 4096, stdin)) > 0;)
    samples.insert(samples.end(), buffer, buffer + read);
  std::printf("%.2f\n", dravel::cook::loudness(samples, std::atof(argv[1])));
}
