/*
 * Parses the service's messages into TemplateData records and answers lookups on them. Both entry
 * points, LoadFromJson for an array and ReadTemplate for one message, go through readTemplate,
 * which copies the fields with templateFrom and then accepts the record if TemplateKinds knows its
 * key. The lookups return pointers into the vectors searched, so they hold only until those
 * vectors change.
 */
#include "game/liveops/templates/InAppMessageSO.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "game/liveops/templates/TemplateJson.h"
#include "game/liveops/templates/TemplateKinds.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

using Json = nlohmann::json;
constexpr const char* kTag = "LiveOpsTemplates";

using template_json::read;

// Appends one element per object in the array and keeps their order. A missing or non-array member
// adds nothing, and entries that are not objects are dropped: an object, a 5 and another object
// give two elements.
template <class T, class F>
void readList(const Json& o, const char* key, std::vector<T>& out, F each) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    for (const Json& e : *it)
        if (e.is_object()) out.push_back(each(e));
}

// Gives the nested object, or a shared empty one when it is missing or of another type, so callers
// can read from the result without a test. The reference points into the parsed document, which
// must outlive it.
const Json& member(const Json& o, const char* key) {
    static const Json empty = Json::object();
    auto it = o.find(key);
    return it != o.end() && it->is_object() ? *it : empty;
}

InAppMessageSO::KeyValuePair pair(const Json& e) {
    InAppMessageSO::KeyValuePair p;
    read(e, "Key", p.Key);
    read(e, "Value", p.Value);
    return p;
}

// Copies fields and judges nothing; readTemplate does the refusing. The dialog id and the progress
// flags, such as templateProcessed and templateShown, are not taken from the JSON and keep their
// defaults here.
InAppMessageSO::TemplateData templateFrom(const Json& o) {
    using T = InAppMessageSO;
    T::TemplateData t;
    read(o, "TemplateKey", t.TemplateKey);
    read(o, "TemplateName", t.TemplateName);
    read(o, "Name", t.Name);
    read(o, "Uuid", t.Uuid);
    read(o, "MessageId", t.MessageId);
    read(o, "FlowId", t.FlowId);
    read(o, "Order", t.Order);
    read(o, "SentTime", t.SentTime);
    read(o, "IsInboxMessage", t.IsInboxMessage);
    read(o, "IsTriggeredOffline", t.IsTriggeredOffline);
    read(o, "checksum", t.checksum);
    read(o, "sequenceId", t.sequenceId);
    const Json& icon = member(o, "lobbyIconData");
    read(icon, "IsLobbyIconEnabled", t.lobbyIconData.IsLobbyIconEnabled);
    read(icon, "IsInAppTrigger", t.lobbyIconData.IsInAppTrigger);
    read(icon, "LobbyIconText", t.lobbyIconData.LobbyIconText);
    read(icon, "LobbyIconZAxis", t.lobbyIconData.LobbyIconZAxis);
    read(icon, "path", t.lobbyIconData.path);
    read(o, "PlacementID", t.PlacementID);
    readList(o, "buttonData", t.buttonData, [](const Json& e) {
        T::ButtonData b;
        read(e, "label", b.label);
        read(e, "button_key", b.button_key);
        // The background, click and custom-field groups are nested objects in the JSON, and each
        // is read through member, so a button lacking one of them is still kept.
        const Json& bg = member(e, "buttonsBGData");
        read(bg, "hasImage", b.buttonsBGData.hasImage);
        read(bg, "button_path_url", b.buttonsBGData.button_path_url);
        const Json& click = member(e, "buttonsClickConfigData");
        read(click, "hasClick", b.buttonsClickConfigData.hasClick);
        read(click, "clickConfig", b.buttonsClickConfigData.clickConfig);
        read(click, "linkConfig", b.buttonsClickConfigData.linkConfig);
        read(click, "softBillingPrice", b.buttonsClickConfigData.softBillingPrice);
        const Json& custom = member(e, "buttonsCustomFieldsData");
        read(custom, "hasCustomFields", b.buttonsCustomFieldsData.hasCustomFields);
        readList(custom, "customFields", b.buttonsCustomFieldsData.customFields, pair);
        read(e, "androidPackageID", b.androidPackageID);
        read(e, "androidDiscountPackageID", b.androidDiscountPackageID);
        read(e, "iosPackageID", b.iosPackageID);
        read(e, "iosDiscountPackageID", b.iosDiscountPackageID);
        return b;
    });
    readList(o, "imagesData", t.imagesData, [](const Json& e) {
        T::Images i;
        read(e, "image_key", i.image_key);
        read(e, "image_path", i.image_path);
        readList(e, "customFields", i.customFields, pair);
        return i;
    });
    readList(o, "textsData", t.textsData, [](const Json& e) {
        T::Texts x;
        read(e, "txt_key", x.txt_key);
        read(e, "txt_value", x.txt_value);
        readList(e, "customFields", x.customFields, pair);
        return x;
    });
    // The buttonID ties a reward to a button; it is stored as given, without checking that such a
    // button exists.
    readList(o, "resourcesData", t.resourcesData, [](const Json& e) {
        T::Resources r;
        read(e, "res_Key", r.res_Key);
        read(e, "res_Amount", r.res_Amount);
        read(e, "res_Expiration", r.res_Expiration);
        read(e, "res_Body", r.res_Body);
        read(e, "buttonID", r.buttonID);
        return r;
    });
    readList(o, "extraData", t.extraData, pair);
    read(o, "start_time_schedule", t.start_time_schedule);
    read(o, "end_time_schedule", t.end_time_schedule);
    read(o, "capingTotalLimitEnabled", t.capingTotalLimitEnabled);
    read(o, "cappingTotalLimit", t.cappingTotalLimit);
    read(o, "isEligibilityUsed", t.isEligibilityUsed);
    read(o, "eligabilityOriginal", t.eligabilityOriginal);
    read(o, "eligabilityActual", t.eligabilityActual);
    read(o, "recurrentLimitEnabled", t.recurrentLimitEnabled);
    read(o, "recurrentAmount", t.recurrentAmount);
    read(o, "recurrentPeriod", t.recurrentPeriod);
    read(o, "coolDownEnabled", t.coolDownEnabled);
    read(o, "coolDownPeriod", t.coolDownPeriod);
    read(o, "countdownTimeVisible", t.countdownTimeVisible);
    read(o, "end_timestamp_timer", t.end_timestamp_timer);
    read(o, "timer_duration", t.timer_duration);
    read(o, "progressEnabled", t.progressEnabled);
    read(o, "currentProgress", t.currentProgress);
    read(o, "totalProgress", t.totalProgress);
    read(o, "views_counter", t.views_counter);
    read(o, "usage_counter", t.usage_counter);
    read(o, "reminders_counter", t.reminders_counter);
    read(o, "inappForDoubleRewardLevelUp", t.inappForDoubleRewardLevelUp);
    return t;
}

// Linear search on the string field that the caller names, so one function serves texts, images
// and buttons. With duplicate keys the first in message order wins; no match gives null.
template <class T>
const T* byKey(const std::vector<T>& list, const std::string& key, std::string T::*field) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.*field == key; });
    return it == list.end() ? nullptr : &*it;
}

std::optional<InAppMessageSO::TemplateData> readTemplate(const Json& o) {
    if (!o.is_object()) {
        engine::Log::warning(kTag, "a live-ops message that is not a JSON object is skipped");
        return std::nullopt;
    }
    InAppMessageSO::TemplateData t = templateFrom(o);
    // The template key decides which dialog shows the message, so a record without a known kind
    // could not be given a dialog id and is refused.
    const std::optional<DialogIDs> dialog = TemplateKinds::DialogFor(t.TemplateKey);
    if (!dialog) {
        // The key is cut to 64 characters to keep a long one from filling the log.
        engine::Log::warning(kTag, "message " + t.MessageId + ": unknown template kind \"" + t.TemplateKey.substr(0, 64) +
                                       "\"; refused");
        return std::nullopt;
    }
    // Set after the kind is accepted, so a record returned from here has both a dialog id and
    // templateLoaded true.
    t.dialogID = *dialog;
    t.templateLoaded = true;
    return t;
}

} // namespace

const InAppMessageSO::Texts* InAppMessageSO::TemplateData::Text(const std::string& key) const {
    return byKey(textsData, key, &Texts::txt_key);
}
const InAppMessageSO::Images* InAppMessageSO::TemplateData::Image(const std::string& key) const {
    return byKey(imagesData, key, &Images::image_key);
}
const InAppMessageSO::ButtonData* InAppMessageSO::TemplateData::Button(const std::string& key) const {
    return byKey(buttonData, key, &ButtonData::button_key);
}

// The store is created on the first call and kept in templatesStatics, so later calls share it for
// as long as that pointer stays set. Callers become co-owners of it.
std::shared_ptr<InAppMessageSO> InAppMessageSO::Shared() {
    if (!templatesStatics.inAppMessages) templatesStatics.inAppMessages = std::make_shared<InAppMessageSO>();
    return templatesStatics.inAppMessages;
}

// Records with equal Order may end up in either sequence. Sorting moves the records within the
// vector, so a pointer taken earlier may afterwards refer to a different message.
void InAppMessageSO::SortTemplates() {
    std::sort(templates.begin(), templates.end(), [](const TemplateData& a, const TemplateData& b) { return a.Order < b.Order; });
}

// List order decides between templates sharing a placement: with Orders 5 and 2 in that sequence,
// the one with 5 is returned before SortTemplates and the one with 2 after it.
const InAppMessageSO::TemplateData* InAppMessageSO::GetTemplateWithPlacementID(int id) const {
    auto it = std::find_if(templates.begin(), templates.end(), [id](const TemplateData& t) { return t.PlacementID == id; });
    return it == templates.end() ? nullptr : &*it;
}

bool InAppMessageSO::IsTemplateWithPlacementIDExist(int id) const { return GetTemplateWithPlacementID(id) != nullptr; }

// Parses one message without touching the stored templates; the caller decides what to do with the
// result.
std::optional<InAppMessageSO::TemplateData> InAppMessageSO::ReadTemplate(const std::string& json) {
    engine::JsonText::Result<Json> read = engine::JsonText::read<Json>(json, "a live-ops message");
    if (!read.json) {
        engine::Log::warning(kTag, read.error + "; skipped");
        return std::nullopt;
    }
    return readTemplate(*read.json);
}

bool InAppMessageSO::LoadFromJson(const std::string& json) {
    engine::JsonText::Result<Json> read = engine::JsonText::read<Json>(json, "the live-ops messages");
    if (!read.json || !read.json->is_array()) {
        engine::Log::error(kTag, (read.json ? "the live-ops messages are not a JSON array" : read.error) +
                                     "; nothing loaded, the templates are kept");
        return false;
    }
    const Json& parsed = *read.json;
    // Collected aside, so the present templates stay untouched until the whole array has been
    // read.
    std::vector<TemplateData> loaded;
    for (const Json& message : parsed)
        if (std::optional<TemplateData> t = readTemplate(message)) loaded.push_back(std::move(*t));
    // Replaces the list instead of merging, so pointers into the old one become invalid and flags
    // such as templateShown start again from their defaults. The new list has the array's order
    // and is not sorted here. An empty array, or one whose messages are all refused, leaves no
    // templates and still returns true.
    templates = std::move(loaded);
    return true;
}

} // namespace game
