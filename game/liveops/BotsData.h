#pragma once
// Records of generated opponents as an asset reads them from JSON:
// {"listOfBots": [{"First_Name": .., "Last_Name": .., "Gender": ..,
// "Country": .., "Ages": .., "Image_URL": ..}]}.

#include <string>
#include <vector>

namespace game {

struct SingleBotData {
    std::string First_Name;
    std::string Last_Name;
    std::string Gender;
    std::string Country;
    std::string Ages;
    std::string Image_URL;
};

struct AllBotsData {
    std::vector<SingleBotData> listOfBots;
};

class BotsData {
public:
    AllBotsData allBotsData;

    // Replaces allBotsData with the records read from the text; bad JSON or
    // a member of the wrong kind keeps the records, with an error line.
    bool LoadJson(const std::string& dataAsJson);
    // Logs the JSON of allBotsData.
    void SetUpJson() const;
    // Every "s1600" in a picture link becomes "s128".
    void FixAvatarLinks();
};

} // namespace game
