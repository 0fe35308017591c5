/*
 * Builds one pending opponent at a time and holds it until the caller confirms that it was added.
 * The constructor copies the built-in names and links into the instance, and ReturnBotData draws
 * from those copies to fill a row. That row stays in botLOUser, so repeated calls return the same
 * opponent until BotAdded clears it and lowers botcount. The caller sets botcount before the first
 * draw, since it picks the score band, and calls BotAdded once per row added.
 */
#include "game/liveops/LiveEventOpponents.h"

namespace game {

namespace {

// The list is built on the first call and then shared, so returning a reference is valid for the
// whole run. Names are drawn by index, so a name listed twice has two chances of being picked.
const std::vector<std::string>& nicknames() {
    static const std::vector<std::string> list{
        "AncientJaguar", "SwiftApe", "SolarComet", "ViralSentinel", "IronMeteor", "OnyxFireStarter", "DiamondEngine",
        "TurboSamurai", "BronzeBison", "BlazingApe", "GoldenLynx", "AstralAnchor", "ObsidianBeacon", "AstralDragon",
        "IronBear", "ObsidianRanger", "NovaOgre", "ViciousRailgun", "JadeApe", "RustyTiger", "StoneViper", "AtomicSpecter",
        "StormRanger", "RiotMinotaur", "MagneticNinja", "WildGoblin", "SavageBear", "CrystalHammer", "GoldenViper",
        "NeonTitan", "LiquidStormBringer", "BronzeBadger", "CopperScorpion", "SilverSentinel", "RiotWyvern", "ViralSunSeeker",
        "SilverScorpion", "FuriousTiger", "SavagePhoenix", "AtomicAxe", "RubyRocket", "MightyCyclops", "BraveRailgun",
        "SonicPrince", "WildApe", "LaserComet", "PlasmaMonarch", "RiotCyclops", "SilentSpecter", "GoldenSamurai",
        "ShadowCondor", "MightyViper", "BlazingHunter", "LiquidWarden", "MagneticCyclops", "ViciousPrince", "AtomicNomad",
        "SteelSamurai", "MagneticRailgun", "PhantomCyclops", "ThunderBadger", "SilentHammer", "IronCentaur", "InfectedOrder",
        "EmeraldYeti", "EmeraldJaguar", "BronzeScorpion", "OnyxApe", "SonicSaber", "RiotRocket", "ScarletWyvern",
        "GrimBaron", "HyperViper", "SteelSpecter", "NovaRanger", "RiotPanther", "RustyGolem", "FuriousNightOwl",
        "BraveYeti", "AstralGoblin", "RazorAnchor", "EmeraldTroll", "EmberLantern", "LuckyBlade", "WildWarden",
        "DiamondIronFist", "GoldenLance", "PrimalWarden", "FrozenFalcon", "FuriousWizard", "GoldenMinotaur", "ViciousAnchor",
        "FireTroll", "CrimsonSentinel", "ExplosiveRaven", "MysticSaber", "GoldenJaguar", "MagneticApe", "LaserNomad",
        "LiquidWizard", "ObsidianNinja", "ShadowGoblin", "ObsidianRocket", "OnyxTiger", "OnyxWolf", "RogueWizard",
        "FirePrince", "EmberNinja", "VenomTroll", "CopperNomad", "ShadowFalcon", "LightningPhoenix", "StoneBaron",
        "RubySpecter", "FeralOgre", "SteelMinotaur", "DiamondGladiator", "HiddenViper", "BronzeGriffin", "JadePirate",
        "ViciousRailgun", "OnyxGriffin", "LuckyNinja", "ViciousEagle", "FireCobra", "FrostCentaur", "ObsidianMantis",
        "StormTitan", "CobaltShark", "HyperHornet", "RadiantNinja", "FireDragon", "LunarWyvern", "SonicRailgun",
        "RadiantHydra", "LaserLynx", "StormApe", "ViralRocket", "CobaltSpecter", "SilentHydra", "OnyxGolem", "LiquidBlade",
        "GrimHydra", "ToxicTiger", "FireLance", "EmberSaber", "RadiantWyvern", "BronzeMantis", "PrimalSaber",
        "LiquidBeacon", "ElectricBison", "PlasmaScorpion", "AncientRanger", "JadeSaber", "ViciousDeathRay", "ScarletEngine",
        "FrozenBaron", "JadeCannon", "GoldenHydra", "RubyWarden", "SavageLance", "AncientRhino", "ViralMonarch",
        "SteelAnchor", "EmberAnchor", "SilentWarden", "CrystalComet", "CopperRocket", "EmeraldDeathRay", "VenomEagle",
        "NovaGolem", "RadiantLance", "SilentWarHound", "ExplosiveHunter", "ExplosiveMinotaur", "FeralTroll", "PrimalKraken",
        "MightyStarCluster", "MoltenWolf", "RiotHunter", "DiamondShark", "MoltenNinja", "ObsidianHydra", "ToxicApe",
        "ToxicViper", "MightyFox", "StormFireStarter", "SavageEagle", "BraveBadger", "CrimsonJaguar", "EmeraldEagle",
        "LightningGoblin", "FeralStarCluster", "FrozenSunSeeker", "ObsidianEngine", "ChromeKraken", "ChromeGriffin",
        "HyperApe", "FireFalcon", "CrystalApe", "ChromeRocket", "RazorLantern", "MysticCobra", "LaserBadger",
        "HiddenSpartan", "StoneWyvern", "FireLynx", "WildGolem", "LiquidCondor", "SteelSpartan", "RazorHydra",
        "WickedBear", "PrimalLantern", "EmeraldWarden", "StoneMinotaur", "LightningOrder", "PlasmaGolem", "MagneticTroll",
        "MysticNightOwl", "JadeHydra", "RazorLynx", "GoldenMeteor", "SonicMinotaur", "ChromeSpartan", "FireBeacon",
        "RustyOgre", "SonicNinja", "NovaCannon", "SilverMeteor", "JadeShark", "RogueCobra", "MoltenNomad", "MightyGolem",
        "ToxicRhino", "ViciousSentinel", "ScarletSpartan", "ShadowSpecter", "LunarSaber", "FrostBlade", "RadiantApe",
        "ViralBadger", "FireGriffin", "GoldenSpartan", "FrozenLynx", "AstralSentinel", "MagneticCentaur", "AtomicRaven",
        "LightningBeacon", "LiquidHunter", "FrozenStormBringer", "NeonShark", "PlasmaMeteor", "EmeraldTiger",
        "HiddenDragon", "IronRailgun", "SilverFalcon", "FrozenMonarch", "ToxicSpecter", "HiddenKraken", "SavageJester",
        "MoltenWizard", "DiamondBadger", "CrystalGolem", "AstralCentaur", "InfectedBeacon", "CrystalGladiator",
        "CobaltHornet", "LuckySamurai", "PrimalHunter", "AtomicPhoenix", "ScarletSpecter", "SapphireIronFist",
        "ThunderComet", "PhantomHawk", "FuriousShark", "ObsidianPrince", "ThunderYeti", "OnyxRhino", "PlasmaBaron",
        "BronzeSunSeeker", "ScarletApe", "NovaSamurai", "MysticBeacon", "MightySpecter", "ViralHawk", "JadeMinotaur",
        "EmberWizard", "StormNomad", "RadiantGriffin", "PlasmaMinotaur", "DiamondPanther", "SilverTiger", "OnyxMeteor",
        "ObsidianGolem", "LightningBaron", "PlasmaRocket", "CobaltComet", "InfectedGladiator", "GrimWizard", "EmberRhino",
        "WickedBear", "FuriousSentinel", "CrystalWarden", "AtomicRailgun", "DiamondDeathRay", "SapphireBison",
        "FrozenOrder", "ViralGoblin", "HyperEagle", "NeonRailgun", "OnyxRanger", "RubyFireStarter", "SolarKnight",
        "CrimsonOrder", "FuriousSpecter", "MoltenTroll", "JadeComet", "HyperBison", "LunarWarden", "SteelComet",
        "AstralGriffin", "BlazingGriffin", "BraveBeacon", "LaserEagle", "MoltenBear", "CosmicDragon", "LunarRocket",
        "RogueKnight", "LaserSamurai", "MightyJaguar", "DiamondTitan", "PlasmaBlade", "IronShark", "StoneLance",
        "RogueGoblin", "JadePanther", "ViciousBear", "LaserBaron", "HiddenGoblin", "LunarTroll", "MoltenLynx",
        "NovaApe", "NeonLance", "BlazingRailgun", "PrimalMonarch", "HyperBear", "ToxicFalcon", "RubyWizard", "PrimalBear",
        "PhantomBadger", "CrystalNomad", "PrimalCobra", "AncientTiger", "MagneticPirate", "NeonMonarch", "CopperMonarch",
        "InfectedNomad", "VenomBaron", "MightyWyvern", "ObsidianOrder", "SolarMinotaur", "ViralCyclops", "WildIronFist",
        "AstralHawk", "ScarletPanther", "MoltenSpecter", "LunarCannon", "SilverHunter",
    };
    return list;
}

// The numbers run from 01 to 41 and must match the picture names on the host, so a change in the
// range needs matching pictures there.
std::vector<std::string> avatarLinks() {
    std::vector<std::string> links;
    for (int i = 1; i <= 41; ++i) {
        // Pads to two digits: 7 becomes "07" and gives "opponent-07.png", while 41 stays as it is.
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        links.push_back("https://static.deskbound.example/avatars/opponent-" + n + ".png");
    }
    return links;
}

// A uniform integer from `low` to `high`, both included.
int between(engine::Random& random, int low, int high) { return random.range(low, high + 1); }

} // namespace

// Both lists are copied into public members, so changing them on one instance leaves the built-in
// names and other instances untouched.
LiveEventOpponents::LiveEventOpponents() : botNicknames(nicknames()), botAvatarURLs(avatarLinks()) {}

// The draws run in a fixed order: score, nickname, suffix roll, suffix number, avatar. Adding,
// removing or reordering a draw changes which opponents a given seed produces.
LeaderboardPerson LiveEventOpponents::ReturnBotData() {
    // A retry before BotAdded gets the same name, score and picture, and uses up no random
    // numbers. A change of botcount in between has no effect on the pending opponent.
    if (botLOUser) return *botLOUser;
    // Stays 5 for the last opponent (botcount 1) and for counts outside 2 to 5; no random number
    // is drawn for the score then.
    int score = 5;
    // Neighbouring bands overlap by 100 points, so an opponent added later can still outscore an
    // earlier one: with 5 left the score may be 410, with 4 left 480.
    switch (botcount) {
    case 2: score = between(random, 100, 299); break;
    case 3: score = between(random, 200, 399); break;
    case 4: score = between(random, 300, 499); break;
    case 5: score = between(random, 400, 599); break;
    default: break;
    }
    // An empty list is checked first because there would be no index to draw; the fixed name keeps
    // the row usable.
    std::string name = botNicknames.empty() ? "Opponent" : botNicknames[random.below(botNicknames.size())];
    // One roll of 0 to 99 picks the name's form: 0 to 9 (10%) appends a number directly, as in
    // "IronBear512"; 10 to 29 (20%) appends one after a space, as in "IronBear 42"; the other 70%
    // keep the plain nickname.
    const int r = between(random, 0, 99);
    if (r <= 9) name += std::to_string(between(random, 10, 998));
    else if (r <= 29) name += " " + std::to_string(between(random, 1, 99));
    // Fields not set below keep their defaults, so playfabID is empty and position is 0 in the
    // returned row.
    LeaderboardPerson bot;
    bot.displayName = name;
    bot.statValue = score;
    // With no links the location stays empty, which the row type defines as having no picture.
    if (!botAvatarURLs.empty()) bot.avatarLocation = botAvatarURLs[random.below(botAvatarURLs.size())];
    bot.isBot = true;
    // Kept as a copy, so edits the caller makes to the returned row don't reach the pending one.
    botLOUser = bot;
    return bot;
}

// Call this only after the row has really gone into the table; calling it earlier would make a
// retry produce a different opponent.
void LiveEventOpponents::BotAdded() {
    botLOUser.reset();
    // The lower count moves the next draw to the next band: starting from 5, the opponents score
    // in the 400, 300, 200 and 100 bands, and the fifth gets 5.
    --botcount;
}

} // namespace game
