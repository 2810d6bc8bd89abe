// Warnings are always printed. The debug log is quiet unless someone asked for it.
#pragma once

#include <ostream>
#include <string_view>

namespace dravel {

class Log {
public:
  explicit Log(std::ostream& warnings) : warnings_(warnings) {}

  void sendDebugTo(std::ostream& stream) { debug_ = &stream; }

  void warn(std::string_view message) const { warnings_ << message << '\n'; }
  void debugPrint(std::string_view message) const {
    if (debug_) *debug_ << message << '\n';
  }

private:
  std::ostream& warnings_;
  std::ostream* debug_ = nullptr;
};

} // namespace dravel
