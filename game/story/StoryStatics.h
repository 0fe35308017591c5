#pragma once
// The story subsystem's process-wide values: every mutable static of its classes is a
// field here, which the classes name through static references (`Class::name`), and its
// switches in `Constants` (through StoryConstants). Main thread only; resetGameState
// puts each back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <string>

namespace game {

class StoryController;
class StorySystemController;
class ComicController;
class CatController;
class EvidenceDialog;
class EvidenceShowcase;
class EnvelopeCollectedInfo;
class StoryDialog;
class StoryJson;
class DodCatStoryDialog;
class DiaryController;

struct StoryStatics {
    bool noComic = true;
    bool storyEnabled = true;
    bool storyEnabledOnRemote = true;
    bool storyDialogsEnabled = true;
    bool newStoryActive = true;
    bool newStoryUser = true;
    bool storyDisabledByUser = false;
    bool evidenceDialogFromHeader = false;
    bool evidenceDialogFromGameplay = false;
    bool storyfromevidence = false;
    bool onCloseStoryShowEvidenceInfo = false;
    engine::Handle<StoryController> storyController;
    engine::Handle<StorySystemController> storySystemController;
    engine::Handle<ComicController> comicController;
    engine::Handle<CatController> catController; // the pet cat
    engine::Handle<DiaryController> diaryController; // set once the diary has first been opened
    int storySkippedForLevel = -1; // the started index whose story the player skipped
    // The story core: whether the first room's story was told, and its dialogs.
    bool tutorialStoryRead = false; // the first room's story has been told
    engine::Handle<EvidenceDialog> evidenceDialog;
    engine::Handle<EvidenceShowcase> evidenceShowcase;
    engine::Handle<EnvelopeCollectedInfo> envelopeCollectedInfo;
    engine::Handle<StoryDialog> storyDialog;
    // The girl-and-cat dialogues: the script in use, the dialog, and what it plays when shown.
    engine::Handle<StoryJson> storyJson;
    engine::Handle<DodCatStoryDialog> dodCatStoryDialog;
    bool dodCatIsTutorial = false;
    std::string dodCatGroupToShow = "Linear";
    std::string dodCatTitleToShow = "1";

    bool operator==(const StoryStatics&) const = default;
};

inline StateOwner<StoryStatics> storyStatics{"story"};

// The story switches under the names `Constants` gives them
// (Constants derives from this).
struct StoryConstants {
    static inline bool& noComic = storyStatics.noComic;
    static inline bool& storyEnabled = storyStatics.storyEnabled;
    static inline bool& storyEnabledOnRemote = storyStatics.storyEnabledOnRemote;
    static inline bool& storyDialogsEnabled = storyStatics.storyDialogsEnabled;
    static inline bool& newStoryActive = storyStatics.newStoryActive;
    static inline bool& newStoryUser = storyStatics.newStoryUser;
    static inline bool& storyDisabledByUser = storyStatics.storyDisabledByUser;
    static inline bool& evidenceDialogFromHeader = storyStatics.evidenceDialogFromHeader;
    static inline bool& evidenceDialogFromGameplay = storyStatics.evidenceDialogFromGameplay;
    static inline bool& storyfromevidence = storyStatics.storyfromevidence;
    static inline bool& onCloseStoryShowEvidenceInfo = storyStatics.onCloseStoryShowEvidenceInfo;
};

} // namespace game
