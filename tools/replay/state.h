// The fields of a replay's state, and how they are printed.
#pragma once

#include "replay/replay.h"

namespace dravel {

bool isField(std::string_view name);
std::optional<double> numberIn(const FieldValue& value);
std::string toJson(const FieldValue& value);

} // namespace dravel
