#pragma once
// Reading and writing the fields of item documents: a field is overwritten
// only when the document holds its key with a value of the right kind
// (a wrong kind is logged and skipped), and reward lists are arrays of
// {"itemType", "amount", "probability"} with the types as integers.

#include "game/economy/RewardableItem.h"

#include "engine/core/FieldCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace game::item_json {

// The object of `text`, or nullopt (logged under `what`).
std::optional<engine::Json> parseObject(const std::string& text, const std::string& what);

void read(const engine::Json& doc, const char* key, std::string& field);
void read(const engine::Json& doc, const char* key, int& field);
void read(const engine::Json& doc, const char* key, bool& field);
void read(const engine::Json& doc, const char* key, float& field);
template <class E>
void readEnum(const engine::Json& doc, const char* key, E& field) {
    int value = static_cast<int>(field);
    read(doc, key, value);
    field = static_cast<E>(value);
}
void read(const engine::Json& doc, const char* key, std::vector<RewardableItem::Reward>& field);

engine::Json rewards(const std::vector<RewardableItem::Reward>& list);

} // namespace game::item_json
