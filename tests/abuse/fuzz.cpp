// libFuzzer's way into the file readers. The environment variable READER says which: see readers.h.
#include "abuse/readers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* wanted = std::getenv("READER");
  for (const dravel::Reader& reader : dravel::readers)
    if (!wanted || reader.name == wanted) reader.read({data, data + size});
  return 0;
}
