"""The puzzles' and locks' sounds: every reaction a puzzle or lock controller
raises answered by one of the shared puzzle sounds (content/audio/Puzzle*.wav,
written by tools/audio-gen), in every room, whatever its layout.

CONTROLLER_SOUNDS maps each controller a family builds to what it raises:
field(name, default, sound) is a string field naming a reaction (the value
the close-up gives the field, else its default; empty raises nothing) and
fixed(id, sound) a reaction the controller always raises. answer_rooms runs
after the placements: per room, each reaction the room's close-ups raise
gets one PlaySound entry, on the ReactionObject of the object holding the
controller (added when it has none). Reactions are heard across the level,
so a reaction answered anywhere in the room's packages is not answered
again: a room.json puzzle or lock's own "sounds" (reaction id -> sound
item) are placed first and win. Each sound is registered once in the
catalogue, "Audio/Puzzles/<Sound>", labelled with every room that plays it
and FXSounds, so each room's level loads those it needs."""

import json
import pathlib

from rooms.placement import locks_in, write

PRESS, RELEASE, TICK, ROTATE, SNAP, WRONG, RIGHT = (
    "PuzzlePress", "PuzzleRelease", "PuzzleTick", "PuzzleRotate", "PuzzleSnap", "PuzzleWrong", "PuzzleRight")
SOUNDS = [PRESS, RELEASE, TICK, ROTATE, SNAP, WRONG, RIGHT]
PACKAGES = ["ZoomZoneAssets", "InteractableAssets", "ActionListeners"]


def field(name, default, sound):
    return (name, default, sound)


def fixed(reaction, sound):
    return (None, reaction, sound)


CONTROLLER_SOUNDS = {
    "ArrowBoxMinigame": [field("releaseReaction", "kutijaPieceRelease", RELEASE)],
    "ArrowGridMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "BalanceScale": [fixed("pieceRelease_1", SNAP)],
    "BallBoxMinigame": [fixed("pieceRelease", RELEASE)],
    "BookshelfMinigame": [fixed("pieceRelease", RELEASE)],
    "ClockDigit": [fixed("keypadClick", TICK)],
    "CogsMinigame": [fixed("pieceRelease", RELEASE)],
    "CoinRings": [fixed("pieceRelease", RELEASE)],
    "ColourKeypadMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "ColourLinesMinigame": [fixed("drawLine", ROTATE)],
    "CupboardSliders": [field("releaseReaction", "pieceRelease", RELEASE)],
    "CustomDosijeA1": [fixed("DosijeClosed", RIGHT)],
    "CycleTilesMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "DiceSumMinigame": [fixed("DiceClick", TICK)],
    "DifferencesMinigame": [field("releaseReaction", "pieceRelease", RELEASE)],
    "DigitalClockMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "DisplayMinigame": [fixed("pieceRelease", RELEASE)],
    "DragLensClue": [field("pressReaction", "", PRESS)],
    "EdgeTilesBoard": [fixed("piecePress", PRESS)],
    "ElementLockbox": [fixed("field_pressed", PRESS), fixed("field_pressed_wrong", WRONG)],
    "FoxRunMinigame": [fixed("foxCoinCollected", TICK), fixed("foxStart", TICK), fixed("foxStop", WRONG)],
    "FreeCellBoard": [fixed("pieceClick", TICK), fixed("pieceRelease", RELEASE)],
    "HoldTargetDial": [fixed("pieceRelease", RELEASE), fixed("pressPiece", PRESS), fixed("releasePiece", RELEASE), fixed("resetGame", WRONG)],
    "KnittingMinigame": [fixed("piecePress", PRESS)],
    "LensRowMinigame": [fixed("LensRotate", ROTATE)],
    "LineDrawing": [fixed("drawLine", ROTATE), fixed("removeLine", RELEASE)],
    "LinkedDrawersMinigame": [fixed("DrawerClickMG", TICK)],
    "MorseLamp": [fixed("MorseCodeStarted", TICK), fixed("RedOff", TICK), fixed("RedOn", TICK), fixed("YellowOff", TICK), fixed("YellowOn", TICK)],
    "NearestPointBoard": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE)],
    "OrderedPresses": [field("pressReaction", "PiecePress", PRESS), field("releaseReaction", "PieceRelease", RELEASE)],
    "PairsMemory": [field("tapReaction", "tabletPieceRelease", RELEASE)],
    "PathMemoryGrid": [fixed("field_pressed", PRESS), fixed("field_pressed_wrong", WRONG)],
    "PatternLock": [fixed("PhoneClick", TICK)],
    "PinLockMinigame": [fixed("klipUp", TICK), fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "PushButtonKeypad": [field("releaseReaction", "", TICK)],
    "RedChipsMinigame": [fixed("pieceRelease", RELEASE)],
    "RemoteDisplays": [field("clickReaction", "piecePress", PRESS)],
    "Room_G4_MatchesMinigame": [fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "Room_G5_CandlesMinigame": [fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "Room_G5_TestTubesMinigame": [fixed("epruvetaClear", WRONG), fixed("epruvetaPour", ROTATE), fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "Room_H4_GramophoneMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "Room_H5_ColourMixerMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "Room_H5_FuseBoxMinigame": [field("releaseReaction", "PieceRelease", RELEASE)],
    "Room_I2_TherapyKnob": [fixed("pieceRelease", RELEASE)],
    "Room_I2_TherapySwitch": [fixed("pieceRelease", RELEASE)],
    "Room_I3_BoceMinigame": [fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "Room_I3_BoxMinigame": [fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "Room_I5_RemoteMinigame": [field("releaseReaction", "pieceRelease", RELEASE)],
    "Room_I5_RingTowerMinigame": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE)],
    "Room_J2_TestTubesMinigame": [fixed("ClearClick", TICK), fixed("EpruvetaPress", PRESS), fixed("EpruvetaRelease", RELEASE), fixed("wrongMix", WRONG)],
    "Room_J3_RadioMinigame": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE)],
    "Room_J4_CoinMinigame": [field("pressReaction", "piecePressCoin", PRESS), field("releaseReaction", "pieceReleaseCoin", RELEASE)],
    "Room_J4_LaserController": [fixed("pieceMove", ROTATE), fixed("pieceSelect", PRESS)],
    "Room_J4_PianoController": [fixed("piecePress", PRESS)],
    "Room_J5_DiscMinigame": [field("pressReaction", "piecePress", PRESS), field("turnedReaction", "pieceRelease", RELEASE)],
    "Room_R2_MirrorMG": [fixed("LasersDone", RIGHT)],
    "RowSwapMinigame": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE)],
    "ScalePan": [fixed("pieceRelease", RELEASE)],
    "ScrollWheel": [field("clickReaction", "keypadClick", TICK)],
    "ScrollWheelLock": [field("releaseReaction", "", RELEASE), field("pressReaction", "", PRESS)],
    "SequenceMemory": [field("releaseReaction", "pieceRelease", RELEASE), field("pulseReaction", "", TICK), field("pressReaction", "", PRESS), field("sequenceFinishReaction", "", RIGHT)],
    "SlidingBlocksBoard": [fixed("MovePiece1", ROTATE), fixed("MovePiece2", ROTATE), fixed("MovePiece3", ROTATE)],
    "SlidingBoard": [field("slideReaction", "pieceSlide", ROTATE)],
    "SlotPuzzle": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE)],
    "SnapSlotPuzzle": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE), field("lockReaction", "", SNAP)],
    "StarMapMinigame": [fixed("drawLine", ROTATE), fixed("removeLine", RELEASE)],
    "StationRadio": [field("stationReaction", "", TICK)],
    "SteppingPiecesMinigame": [field("pressReaction", "piecePress", PRESS)],
    "SwapBoardMinigame": [field("pressReaction", "piecePress", PRESS), field("releaseReaction", "pieceRelease", RELEASE), field("swapReaction", "", SNAP)],
    "TapSwapMinigame": [field("releaseReaction", "", RELEASE), field("moveReaction", "", ROTATE)],
    "TargetAngleDial": [field("pressReaction", "pressPiece", PRESS), field("releaseReaction", "releasePiece", RELEASE), field("resetReaction", "resetGame", WRONG), field("finishReaction", "", RIGHT)],
    "TilesOnTarget": [field("reactionID", "", RIGHT)],
    "TimingDial": [fixed("stopcountingMala", SNAP), fixed("stopcountingSrednja", SNAP), fixed("stopcountingVelika", SNAP)],
    "TubeRowMinigame": [fixed("pieceRelease", RELEASE)],
    "TurningDialsMinigame": [field("pressReaction", "piecePress", PRESS), field("turnedReaction", "", ROTATE)],
    "TurningTilesMinigame": [field("pressReaction", "", PRESS)],
    "TypewriterButton": [fixed("pieceRelease", RELEASE)],
    "TypewriterMinigame": [fixed("KazaljkaPress", PRESS), fixed("KazaljkaRelease", RELEASE), fixed("pieceRelease", RELEASE)],
    "VentTilesMinigame": [field("releaseReaction", "pieceRelease", RELEASE)],
    "VialRackMinigame": [fixed("piecePress", PRESS), fixed("pieceRelease", RELEASE)],
    "WindowRingsMinigame": [field("pressReaction", "", PRESS), field("releaseReaction", "", RELEASE)],
}


def raised(component):
    """(reaction id, sound) for each reaction the component raises."""
    given = component.get("fields", {}) or {}
    out = []
    for name, default, sound in CONTROLLER_SOUNDS.get(component.get("type"), []):
        reaction = given.get(name, default) if name else default
        if isinstance(reaction, str) and reaction:
            out.append((reaction, sound))
    return out


def objects(tree):
    yield tree
    for child in tree.get("children", []) or []:
        yield from objects(child)


def play_entries(reactions):
    return [{"reactionId": r, "reactionType": "PlaySound", "soundItem": s} for r, s in reactions]


def add_answers(o, reactions):
    """Appends PlaySound entries to the ReactionObject of `o`, or adds one."""
    components = o.setdefault("components", [])
    own = next((c for c in components if c.get("type") == "ReactionObject"), None)
    if own:
        own.setdefault("fields", {}).setdefault("reactionEvents", []).extend(play_entries(reactions))
    else:
        components.append({"type": "ReactionObject", "fields": {"reactionEvents": play_entries(reactions)}})


def plays(packages):
    """(reaction id, sound item) of every PlaySound entry of the packages."""
    return [(e.get("reactionId"), e.get("soundItem")) for p in packages.values() for o in objects(p)
            for c in o.get("components", []) or [] if c.get("type") == "ReactionObject"
            for e in (c.get("fields", {}) or {}).get("reactionEvents", []) or []
            if e.get("reactionType") == "PlaySound" and e.get("soundItem")]


def own_sounds(source):
    """close-up name -> its room.json "sounds", for puzzles and locks of every layout but "sounds"
    (whose layout places them itself)."""
    entries = [q for p in source["placements"] if p["layout"] not in ("sounds", "locks") for q in p.get("puzzles", [])]
    return {q["name"]: q["sounds"] for q in entries + locks_in(source) if q.get("sounds")}


def holder_of(zone):
    """The object of a close-up holding its first puzzle or lock controller."""
    return next((o for o in objects(zone)
                 if any(c.get("type") in CONTROLLER_SOUNDS for c in o.get("components", []) or [])), None)


def answer_room(source, folder):
    """Answers the room's raised reactions; returns (reaction id, sound item) of every sound the room's
    packages play and {reaction id: shared sound} of those its close-ups raise."""
    packages = {k: json.loads((folder / f"{k}.json").read_text()) for k in PACKAGES if (folder / f"{k}.json").exists()}
    zones = packages.get("ZoomZoneAssets", {}).get("children", []) or []
    own = own_sounds(source)
    for zone in zones:
        sounds, holder = own.get(zone.get("name", "").removesuffix("Zone")), holder_of(zone)
        done = {r for r, _ in plays(packages)}
        if sounds and holder:
            add_answers(holder, [(r, s) for r, s in sounds.items() if r not in done])
    done = {r for r, _ in plays(packages)}
    kinds = {}
    for zone in zones:
        for o in objects(zone):
            reactions = []
            for c in o.get("components", []) or []:
                for r, s in raised(c):
                    kinds.setdefault(r, s)
                    if r not in done:
                        done.add(r)
                        reactions.append((r, s))
            if reactions:
                add_answers(o, reactions)
    if zones:
        write(folder / "ZoomZoneAssets.json", packages["ZoomZoneAssets"])
    return plays(packages), kinds


def answer_rooms(sources, rooms):
    """Answers every room's puzzles and locks (run from the output's root, after the placements) and
    registers their sounds in content/catalogue.json. `rooms` is the play order ("A1", ...)."""
    content = pathlib.Path("content")
    played = {}
    for room in rooms:
        played[room] = answer_room(sources.get(room, {"placements": []}), content / "rooms" / room.lower())
    register(content / "catalogue.json", played)


def register(path, played):
    """Catalogue entries, each sound once, replaced where it stands and new ones last: "Audio/Puzzles/<item>"
    for the shared sounds and for every other item a room plays that no other audio entry holds (its file
    the shared sound of the reaction it first answers, else the click), labelled with the rooms that play
    it and FXSounds. An item another entry holds (a UI sound) gets the labels of the rooms that play it."""
    catalogue = json.loads(path.read_text())
    entries = catalogue["entries"]

    def generated(e):
        return e.get("type") == "audio" and e["address"].startswith("Audio/Puzzles/")

    elsewhere = {e["address"].rsplit("/", 1)[-1]: e for e in entries if e.get("type") == "audio" and not generated(e)}
    users, files = {}, {s: s for s in SOUNDS}
    for room, (plays_of_room, kinds) in played.items():
        for reaction, item in plays_of_room:
            users.setdefault(item, [])
            if f"Room {room}" not in users[item]:
                users[item].append(f"Room {room}")
            files.setdefault(item, kinds.get(reaction) or "Click")
    for item, rooms in users.items():
        if item in elsewhere:
            e = elsewhere[item]
            e["labels"] = e.get("labels", []) + [r for r in rooms if r not in e.get("labels", [])]
    wanted = [{"address": f"Audio/Puzzles/{item}", "file": f"audio/{files[item]}.wav", "type": "audio",
               "labels": ["Audio", "FXSounds"] + rooms}
              for item, rooms in users.items() if item not in elsewhere]
    by_address = {e["address"]: e for e in wanted}
    known = {e["address"] for e in entries}
    # Entries no room plays any more go; the others stay where they stand.
    placed = [by_address.get(e["address"], e) for e in entries if e["address"] in by_address or not generated(e)]
    placed += [e for e in wanted if e["address"] not in known]
    if placed != json.loads(path.read_text())["entries"]:
        catalogue["entries"] = placed
        path.write_text(json.dumps(catalogue, indent=2) + "\n")
