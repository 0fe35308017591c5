#pragma once
// The live-ops service's in-app messages as the game keeps them: one
// TemplateData record per message with its buttons, texts, images, rewards,
// lobby icon, schedule, caps and progress. Sorted by Order, searched by
// placement id. LoadFromJson reads the service's message array (each member
// under its field name); a message whose TemplateKey is not a known template
// kind is refused with a log line and the others still load, and a text that
// is not a JSON array is logged and leaves the templates as they were.

#include "game/ui/DialogIDs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class InAppMessageSO {
public:
    struct KeyValuePair {
        std::string Key;
        std::string Value;
        bool operator==(const KeyValuePair&) const = default;
    };
    struct Texts {
        std::string txt_key;
        std::string txt_value;
        std::vector<KeyValuePair> customFields;
        bool operator==(const Texts&) const = default;
    };
    struct Resources {
        std::string res_Key;
        int64_t res_Amount = 0;
        std::optional<int64_t> res_Expiration;
        std::string res_Body;
        std::string buttonID;
        bool operator==(const Resources&) const = default;
    };
    struct Images {
        std::string image_key;
        std::string image_path;
        std::vector<KeyValuePair> customFields;
        bool operator==(const Images&) const = default;
    };
    struct LobyIconClass {
        bool IsLobbyIconEnabled = false;
        bool IsInAppTrigger = false;
        std::string LobbyIconText;
        int LobbyIconZAxis = 0;
        std::string path;
        bool operator==(const LobyIconClass&) const = default;
    };
    struct ButtonBackgroundImage {
        bool hasImage = false;
        std::string button_path_url;
        bool operator==(const ButtonBackgroundImage&) const = default;
    };
    struct ButtonClickConfig {
        bool hasClick = false;
        std::string clickConfig;
        std::string linkConfig;
        int softBillingPrice = 0;
        bool operator==(const ButtonClickConfig&) const = default;
    };
    struct ButtonCustomFields {
        bool hasCustomFields = false;
        std::vector<KeyValuePair> customFields;
        bool operator==(const ButtonCustomFields&) const = default;
    };
    struct ButtonData {
        std::string label;
        std::string button_key;
        ButtonBackgroundImage buttonsBGData;
        ButtonClickConfig buttonsClickConfigData;
        ButtonCustomFields buttonsCustomFieldsData;
        std::string androidPackageID;
        std::string androidDiscountPackageID;
        std::string iosPackageID;
        std::string iosDiscountPackageID;
        bool operator==(const ButtonData&) const = default;
    };

    struct TemplateData {
        std::string TemplateKey;
        std::string TemplateName;
        bool templateLoaded = false;
        bool templateProcessed = false;
        int templateTexturesDownladed = 0;
        int templateTexturesForDownload = 0;
        bool templateTexturesReceived = false;
        bool templateShown = false;
        std::string Name;
        std::string Uuid;
        std::string MessageId;
        std::string FlowId;
        int Order = 0;
        int64_t SentTime = 0;
        bool IsInboxMessage = false;
        bool IsTriggeredOffline = false;
        std::string checksum;
        int64_t sequenceId = 0;
        LobyIconClass lobbyIconData;
        int PlacementID = 0;
        std::vector<ButtonData> buttonData;
        std::vector<Images> imagesData;
        std::vector<Texts> textsData;
        std::vector<Resources> resourcesData;
        std::vector<KeyValuePair> extraData;
        int64_t start_time_schedule = 0;
        std::optional<int64_t> end_time_schedule;
        bool capingTotalLimitEnabled = false;
        int cappingTotalLimit = 0;
        bool isEligibilityUsed = false;
        int eligabilityOriginal = 0;
        int eligabilityActual = 0;
        bool recurrentLimitEnabled = false;
        int recurrentAmount = 0;
        int64_t recurrentPeriod = 0;
        bool coolDownEnabled = false;
        int64_t coolDownPeriod = 0;
        bool countdownTimeVisible = false;
        int64_t end_timestamp_timer = 0;
        int timer_duration = 0;
        bool progressEnabled = false;
        float currentProgress = 0;
        float totalProgress = 0;
        int64_t views_counter = 0;
        int64_t usage_counter = 0;
        int64_t reminders_counter = 0;
        DialogIDs dialogID = DialogIDs::None;
        bool inappForDoubleRewardLevelUp = false;

        // The entry of a key; null when the message has none.
        const Texts* Text(const std::string& key) const;
        const Images* Image(const std::string& key) const;
        const ButtonData* Button(const std::string& key) const;
        bool operator==(const TemplateData&) const = default;
    };

    std::vector<TemplateData> templates;

    // The game's template store, shared by the manager and the dialogs.
    static std::shared_ptr<InAppMessageSO> Shared();

    // By Order, ascending.
    void SortTemplates();
    // The first template of that placement in list order; null when none.
    const TemplateData* GetTemplateWithPlacementID(int id) const;
    bool IsTemplateWithPlacementIDExist(int id) const;
    void Clear() { templates.clear(); }

    // Replaces the templates with the messages of `json`; false (and the
    // templates kept) when the text is not a JSON array.
    bool LoadFromJson(const std::string& json);
    // One message record; none (logged) when it is not an object or names an
    // unknown template kind.
    static std::optional<TemplateData> ReadTemplate(const std::string& json);
};

} // namespace game
