#pragma once
// The promoted apps, in display order. The remote document "cross_promo"
// ({"timeLimit": n, "crossDatas": [{...}]}) overwrites the members it holds;
// a list it holds replaces the whole list. OpenLink opens the store page of
// the entry's package when the package name is valid, and asks for no
// app-open advert on the way back.

#include <string>
#include <vector>

namespace game {

class CrossPromoItem {
public:
    struct CrossData {
        std::string gameNameAndroid, gameNameIos, gameNameSteam;
        std::string iconUrl;
        std::string packageName;
        std::string linkUrl_appstore, urlScheme, steamLink;
        std::string fileName;
        bool preRegister = false;

        const std::string& GetName() const { return gameNameAndroid; }
        // False (and a log line) when the package name is not a valid id.
        bool OpenLink() const;
    };

    int timeLimit = 24;
    std::vector<CrossData> crossDatas;

    bool LoadFromJson(const std::string& json);
    std::string GetJson() const;
};

} // namespace game
