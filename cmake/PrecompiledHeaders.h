#pragma once
// Headers precompiled for the layer libraries when DESKBOUND_PCH is on: the
// JSON library (FieldCodec.h brings it to most sources) and the standard
// headers nearly every source includes. Only outside headers belong here, so
// a source that forgets an include of its own still fails in the builds
// without precompiled headers.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>
