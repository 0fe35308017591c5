#!/usr/bin/env python3
"""Writes the code locks of the rooms from the table LOCKS below.

Each lock becomes one close-up in its room's ZoomZoneAssets package (a zone
object "<Lock>Zone" whose inactive child "<Lock>CloseUp" holds the lock), a
trigger in InteractableAssets that opens it (with a mark shown once the lock
is open), and a task of the room's "Locks" collection that the lock's finish
completes; once every lock of the room is open, "RoomSolved" finishes the
level. Art is placeholder sprites.

Only the lock's own objects are replaced: other children of the packages,
other tasks and other names of the level asset are kept, so the packages may
be edited by hand and the script run again. Object ids of a room's close-ups
come from the lock's place in the table (1000 apart). Run from the
repository root after tools/generate_room_content.py; every room here must be
in that script's AUTHORED_PACKAGES.
"""

import colorsys
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generate_room_content import AUTHORED_PACKAGES  # noqa: E402

PLACEHOLDER = "Sprites/Placeholder"
FACE_SETS = {
    "digits": [str(d) for d in range(10)],
    "letters": [chr(ord("A") + k) for k in range(26)],
    "symbols": ["Star", "Moon", "Sun", "Heart", "Club", "Spade", "Drop", "Leaf"],
    "colours": ["Red", "Orange", "Yellow", "Green", "Blue", "Violet"],
}


def wheel_lock(room, name, trigger, faces, code, start=None, wheel=None, lock=None, hint=True,
               finish_objects=False, step_buttons=False, arrow_keys=False, scene=None):
    """A scroll-wheel lock: one wheel per code position, each finishing on its
    code face (a face index, or a letter of a word for letter faces).
    `wheel` and `lock` hold the fields of its variation points; with
    `finish_objects` a solved-state light is shown at the finish. In a
    two-scene room `scene` ("Scene_1" or "Scene_2") is the view its trigger
    stands in."""
    if isinstance(code, str):
        code = [FACE_SETS[faces].index(c) for c in code]
    return dict(kind="wheels", room=room, name=name, trigger=trigger, faces=faces, code=code,
                start=start or [0] * len(code), wheel=wheel or {}, lock=lock or {}, hint=hint,
                finish_objects=finish_objects, step_buttons=step_buttons, arrow_keys=arrow_keys, scene=scene)


def keypad(room, name, trigger, code, keys="digits", code_two=None, keypad=None, positions=None,
           clear=True, clear_button=False, red_light=True, green_light=False, pressed_look=True, hint=True):
    """A push-button keypad with one key per value of `keys` (and a clear
    key), a display of `positions` positions (the code's length; none for a
    sliding window) and the code (values, or a word for letter keys)."""
    if isinstance(code, str):
        code = [FACE_SETS[keys].index(c) for c in code]
    fields = keypad or {}
    if positions is None:
        positions = 0 if fields.get("slidingWindow") else len(code) * (2 if code_two else 1)
    return dict(kind="keypad", room=room, name=name, trigger=trigger, keys=keys, code=code,
                code_two=code_two, fields=fields, positions=positions, clear=clear, clear_button=clear_button,
                red_light=red_light, green_light=green_light, pressed_look=pressed_look, hint=hint)


HORIZONTAL = {"horizontal": True, "swappedAnchors": True}
BY_SIDE = {**HORIZONTAL, "tapBySide": True, "offsetForClick": 0}
VERTICAL_LOCK = {"parkAtEnable": True}
SILENT_KEYPAD = {"keySound": False, "wrongSound": False, "winSound": False}

LOCKS = [
    # Rooms A and B.
    wheel_lock("A4", "SinkKeypad", "Sink", "digits", [1, 9, 4]),
    wheel_lock("A5", "LockerLock", "Locker", "digits", [3, 0, 7, 2], start=[1, 1, 1, 1]),
    wheel_lock("B1", "SymbolBox", "Box", "symbols", [2, 5, 0, 6]),
    wheel_lock("B2", "ArrowBox", "Box", "symbols", [4, 1, 6], hint=False, arrow_keys=True,
               wheel={**BY_SIDE, "hintMarks": False, "hintGuard": False},
               lock={"releaseReaction": "pieceRelease", "releaseReactionOnWheels": True, "distinctFaces": True}),
    wheel_lock("B4", "LetterLocker", "Wardrobe", "letters", "BOOK"),
    # Rooms C and D.
    wheel_lock("C1", "ClockKeypad", "Clock", "digits", [1, 0, 1, 5], wheel=HORIZONTAL,
               lock={"releaseReaction": "ClockKEypadTempNumRelease", "releaseReactionOnWheels": True}),
    wheel_lock("C2", "LockerKeypad", "Locker", "letters", "LAMP"),
    wheel_lock("C3", "KeypadBox", "Box", "letters", "GIFT"),
    wheel_lock("C4", "DollKeypad", "Doll", "letters", "DOLL"),
    wheel_lock("C5", "KeypadBox", "Box", "letters", "CODE",
               lock={"releaseReaction": "keypadPieceRelease", "releaseReactionOnWheels": True}),
    wheel_lock("D1", "BoxLock", "Box", "letters", "MOON", finish_objects=True),
    wheel_lock("D2", "LockerLock", "Locker", "letters", "STAR", finish_objects=True),
    wheel_lock("D2", "NotebookPadlock", "Notebook", "symbols", [3, 7, 1]),
    wheel_lock("D4", "VanityCase", "Case", "symbols", [0, 4, 2, 6]),
    wheel_lock("D4", "WalletLock", "Wallet", "digits", [2, 0, 2, 4], wheel=HORIZONTAL),
    # Rooms D5 to G.
    wheel_lock("D5", "CupboardKeypad", "Cupboard", "digits", [5, 1, 8, 3]),
    wheel_lock("D5", "SinkBoxLock", "SinkBox", "digits", [9, 2, 6]),
    wheel_lock("E3", "LowerLocker", "LowerDoor", "digits", [4, 4, 1, 7]),
    wheel_lock("E3", "UpperLocker", "UpperDoor", "letters", "WORD", wheel=BY_SIDE),
    wheel_lock("E5", "DoorKeypad", "Door", "digits", [6, 2, 9, 0]),
    wheel_lock("F4", "ColourBox", "Box", "colours", [3, 0, 5, 1], step_buttons=True),
    wheel_lock("F4", "CaseLock", "Case", "digits", [8, 1, 5]),
    wheel_lock("G1", "CupboardKeypad", "Cupboard", "letters", "SAFE", wheel={"clickSound": True}),
    # Rooms H to K.
    wheel_lock("H3", "SecondSafe", "Painting", "digits", [0, 3, 6, 9],
               lock={"releaseReaction": "PieceRelease", "releaseReactionOnWheels": True}),
    wheel_lock("H4", "TableKeypad", "Table", "digits", [2, 4, 8],
               lock={"releaseReaction": "PieceRelease", "releaseReactionOnWheels": True}),
    wheel_lock("H5", "BoxKeypad", "Box", "digits", [5, 5, 2, 0],
               lock={"releaseReaction": "PieceRelease", "releaseReactionOnWheels": True}),
    wheel_lock("I2", "DrawerKeypad", "Drawer", "symbols", [1, 3, 5, 7], lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("I4", "BoxKeypad", "Box", "digits", [7, 0, 7]),
    wheel_lock("I5", "SecondSafe", "Wardrobe", "digits", [8, 6, 4, 2], lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("I5", "SafeLock", "Safe", "digits", [3, 9, 3], wheel=HORIZONTAL,
               lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("I5", "TransitionDoor", "Door", "symbols", [6, 1, 4, 0], lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("J5", "PrinterLock", "Printer", "digits", [1, 1, 3, 8], finish_objects=True,
               lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("K5", "SecondSafe", "Painting", "symbols", [2, 6, 4]),
    # Rooms L to N.
    wheel_lock("L1", "SafeLock", "Safe", "digits", [9, 0, 1, 9]),
    wheel_lock("M1", "VerticalLock", "Cabinet", "digits", [2, 7, 5, 3], finish_objects=True, wheel=VERTICAL_LOCK,
               lock={"pressReaction": "pieceRelease"}),
    wheel_lock("M2", "FirstLockbox", "Shelf", "symbols", [5, 2, 7]),
    wheel_lock("M2", "SecondLockbox", "Desk", "digits", [4, 6, 1]),
    wheel_lock("M4", "VerticalLock", "Cabinet", "digits", [3, 1, 8, 0], finish_objects=True, wheel=VERTICAL_LOCK,
               lock={"pressReaction": "pieceRelease"}),
    wheel_lock("M4", "TransitionDoor", "Door", "digits", [6, 6, 0, 2]),
    wheel_lock("M5", "ColourLock", "Panel", "colours", [1, 4, 2, 5]),
    wheel_lock("M5", "TransitionDoor", "Door", "digits", [7, 5, 3, 1]),
    wheel_lock("N4", "Lockbox", "Crate", "symbols", [0, 7, 3, 5],
               lock={"releaseReaction": "pieceRelease", "releaseReactionOnWheels": True}),
    # Rooms O and P.
    wheel_lock("O2", "Lockbox", "Crate", "symbols", [4, 2, 6, 1],
               lock={"releaseReaction": "pieceRelease", "releaseReactionOnWheels": True}, scene="Scene_1"),
    wheel_lock("O3", "VerticalLock", "Cabinet", "digits", [8, 3, 2, 6], finish_objects=True, wheel=VERTICAL_LOCK,
               lock={"releaseReaction": "pieceRelease", "releaseReactionOnWheels": True}),
    wheel_lock("O4", "VerticalLock", "Cabinet", "digits", [1, 5, 9, 4], finish_objects=True, wheel=VERTICAL_LOCK,
               lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("O5", "VerticalLock", "Cabinet", "digits", [0, 2, 4, 8], finish_objects=True, wheel=VERTICAL_LOCK,
               lock={"releaseReaction": "pieceRelease"}),
    wheel_lock("P4", "CupboardKeypad", "Cupboard", "digits", [3, 3, 7, 1]),
    wheel_lock("P4", "SafeLock", "Safe", "digits", [2, 9, 4, 0, 6]),
    wheel_lock("P5", "SuitcaseLock", "Suitcase", "symbols", [1, 6, 3], lock={"releaseReaction": "releasePiece"}),
    wheel_lock("P5", "FirstSafe", "Bookcase", "digits", [5, 0, 8, 2], lock={"releaseReaction": "releasePiece"}),
    # The preset variant: taps step back slowly and unqueued, no reactions, no hint guard.
    wheel_lock("J3", "PresetLock", "Chest", "digits", [1, 5, 9], start=[3, 3, 3],
               wheel={"tapDirection": -1, "stepSeconds": 0.2, "tapQueue": False, "dragThreshold": False,
                      "clickReaction": "", "hintGuard": False, "crossAtZero": False},
               lock={"blockBackButton": False}),
    # Push-button keypads.
    keypad("G1", "PrinterKeypad", "Printer", [4, 0, 1, 2, 7], clear_button=True, green_light=True,
           keypad={"winSound": False}),
    keypad("G3", "DoubleKeypad", "Terminal", [1, 2, 3, 4], code_two=[9, 8, 7, 6], red_light=False, hint=False,
           keypad={"hintSteps": False, "winSound": False}),
    keypad("H3", "RemoteKeypad", "Remote", [7, 3, 3, 1], clear=False, red_light=False),
    keypad("H3", "SafeKeypad", "Safe", [2, 8, 0, 4, 6], keypad={**SILENT_KEYPAD, "releaseReaction": "PieceRelease"}),
    keypad("H3", "TransitionDoorKeypad", "Door", [1, 9, 7, 5]),
    keypad("I3", "TransitionDoorKeypad", "Door", [3, 1, 4, 1, 5],
           keypad={**SILENT_KEYPAD, "releaseReaction": "pieceRelease"}),
    keypad("I3", "Padlock", "Chest", [2, 7, 1, 8, 2], clear=False, red_light=False,
           keypad={**SILENT_KEYPAD, "slidingWindow": True}),
    keypad("L4", "LetterSafe", "Cabinet", "ROSE", keys="letters", pressed_look=False,
           keypad={"wrongSound": False, "winSound": False, "releaseReaction": "PieceRelease"}),
    keypad("L4", "SafeKeypad", "Safe", [6, 0, 3, 9, 1], pressed_look=False,
           keypad={"wrongSound": False, "winSound": False, "releaseReaction": "PieceRelease"}),
    keypad("P4", "LaptopKeypad", "Laptop", [4, 0, 4], positions=4, red_light=False, hint=False,
           keypad={"rightAligned": True, "hintSteps": False}),
]


class Ids:
    """Object ids of one close-up, from its base on."""

    def __init__(self, base):
        self.next = base

    def take(self):
        self.next += 1
        return self.next


def ref(object_id, component=None):
    return {"ref": object_id, **({"component": component} if component else {})}


def sprite(colour, **extra):
    return {"type": "SpriteRenderer", "fields": {"sprite": PLACEHOLDER, "color": colour, **extra}}


def tint(k, count, value=0.9):
    r, g, b = colorsys.hsv_to_rgb(k / max(count, 1), 0.55, value)
    return [round(r, 2), round(g, 2), round(b, 2), 1]


def art(name, colour, position, scale, object_id=None, active=None):
    o = {"name": name}
    if object_id is not None:
        o["id"] = object_id
    if active is not None:
        o["active"] = active
    o.update({"position": position, "scale": scale, "components": [sprite(colour)]})
    return o


def build_wheel(lock, k, ids):
    faces = FACE_SETS[lock["faces"]]
    horizontal = lock["wheel"].get("horizontal", False)
    count = len(lock["code"])
    spread = round((k - (count - 1) / 2) * 1.4, 2)
    position = [0, -spread, -0.1] if horizontal else [spread, 0, -0.1]
    wheel_id = ids.take()
    start_id, end_id, hide_id = ids.take(), ids.take(), ids.take()
    if lock["wheel"].get("swappedAnchors"):
        anchors = [{"name": "Start", "id": start_id, "position": [0, 40, 0]},
                   {"name": "End", "id": end_id, "position": [0, 0, 0]},
                   {"name": "Hide", "id": hide_id, "position": [1, 0, 0]}]
    else:
        anchors = [{"name": "Start", "id": start_id, "position": [0, -1, 0]},
                   {"name": "End", "id": end_id, "position": [0, 0, 0]},
                   {"name": "Hide", "id": hide_id, "position": [0, 40, 0]}]
    face_objects = []
    for f, face in enumerate(faces):
        face_objects.append(art(face, tint(f, len(faces)), [0, 0, 0], [0.8, 0.8], object_id=ids.take()))
    fields = {"ID": k, "currentIndex": lock["start"][k], "finishIndex": lock["code"][k],
              "faces": [ref(o["id"]) for o in face_objects], "startPos": ref(start_id), "endPos": ref(end_id),
              "hidePos": ref(hide_id), **lock["wheel"]}
    return {"name": f"{lock['name']}Wheel{k}", "id": wheel_id, "position": position,
            "components": [{"type": "BoxCollider2D", "fields": {"size": [2.4, 1] if horizontal else [1, 2.4]}},
                           {"type": "ScrollWheel", "fields": fields}],
            "children": anchors + face_objects}


def build_button(lock, wheel, k, up, ids, by_side=False):
    """A step button beside wheel `k` (above or below it; by side: left or right)."""
    button_id, normal_id, pressed_id = ids.take(), ids.take(), ids.take()
    x, y = wheel["position"][0], wheel["position"][1]
    if by_side:
        position, name = [round(x - 1.8 if up else x + 1.8, 2), y, -0.1], f"{lock['name']}Wheel{k}{'Left' if up else 'Right'}"
    else:
        position, name = [x, y + 1.7 if up else y - 1.7, -0.1], f"{lock['name']}Wheel{k}{'Up' if up else 'Down'}"
    fields = {"up": up, "wheel": ref(wheel["id"], "ScrollWheel"), "button": ref(normal_id),
              "pressButton": ref(pressed_id)}
    if by_side:
        fields["bySide"] = True
    return {"name": name, "id": button_id, "position": position,
            "components": [{"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}},
                           {"type": "WheelStepButton", "fields": fields}],
            "children": [art("Normal", [0.7, 0.7, 0.75, 1], [0, 0, 0], [0.7, 0.7], object_id=normal_id),
                         art("Pressed", [0.4, 0.9, 0.4, 1], [0, 0, 0], [0.7, 0.7], object_id=pressed_id,
                             active=False)]}


def build_wheel_lock(lock, ids):
    wheels = [build_wheel(lock, k, ids) for k in range(len(lock["code"]))]
    children = list(wheels)
    for k, wheel in enumerate(wheels):
        if lock["step_buttons"]:
            children += [build_button(lock, wheel, k, True, ids), build_button(lock, wheel, k, False, ids)]
        if lock["arrow_keys"]:
            children += [build_button(lock, wheel, k, True, ids, by_side=True),
                         build_button(lock, wheel, k, False, ids, by_side=True)]
    fields = {"wheels": [ref(w["id"], "ScrollWheel") for w in wheels], **lock["lock"]}
    if lock["finish_objects"]:
        light_id = ids.take()
        children.append(art(f"{lock['name']}Light", [0.3, 0.9, 0.3, 1], [0, 2.2, -0.1], [0.4, 0.4],
                            object_id=light_id, active=False))
        fields["finishObjects"] = [ref(light_id)]
    slots = [{"position": ref(w["id"])} for w in wheels] if lock["hint"] else []
    return fields, slots, children, [5.6, 4.4]


KEY_COLUMNS = {"digits": 3, "letters": 7}


def build_keypad(lock, ids):
    values = list(range(len(FACE_SETS[lock["keys"]])))
    if lock["keys"] == "digits":
        values = values[1:] + values[:1]  # 1 to 9, then 0
    labels = FACE_SETS[lock["keys"]]
    columns = KEY_COLUMNS[lock["keys"]]
    keys = [(f"{lock['name']}Key{labels[v]}", v, False) for v in values]
    if lock["clear"]:
        keys.append((f"{lock['name']}KeyClear", -1, False))
    if lock["clear_button"]:
        keys.append((f"{lock['name']}KeyCancel", -1, True))
    if lock["code_two"]:
        keys += [(f"{lock['name']}KeyLineOne", -2, False), (f"{lock['name']}KeyLineTwo", -3, False)]
    children, key_objects = [], []
    rows = (len(keys) + columns - 1) // columns
    for n, (name, value, clear_button) in enumerate(keys):
        row, column = divmod(n, columns)
        key_id = ids.take()
        fields = {"BtnIndex": value}
        if clear_button:
            fields["clearBtn"] = True
        key_children = [art("Art", [0.8, 0.8, 0.8, 1], [0, 0, 0], [0.8, 0.8])]
        if lock["pressed_look"]:
            lit_id = ids.take()
            fields["correct"] = ref(lit_id)
            key_children.append(art("Lit", [0.4, 0.9, 0.4, 1], [0, 0, 0], [0.8, 0.8], object_id=lit_id,
                                    active=False))
        key = {"name": name, "id": key_id,
               "position": [round((column - (columns - 1) / 2) * 0.9, 2), round(1.2 - row * 0.9, 2), -0.1],
               "components": [{"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8]}},
                              {"type": "PushButtonKey", "fields": fields}],
               "children": key_children}
        key_objects.append(key)
    displays = []
    for p in range(lock["positions"]):
        display_id = ids.take()
        segments = [art(f"{lock['name']}Display{p}Shows{labels[v]}", [0.2, 0.9, 0.3, 1], [0, 0, 0], [0.5, 0.7],
                        object_id=ids.take(), active=False) for v in range(len(labels))]
        # each line on a row of its own, its position 0 (the newest value) on the right
        per_line = lock["positions"] // (2 if lock["code_two"] else 1)
        line, q = divmod(p, per_line)
        x = round(((per_line - 1) / 2 - q) * 0.7, 2)
        displays.append({"name": f"{lock['name']}Display{p}", "id": display_id,
                         "position": [x, round(2.3 + 0.9 * line, 2), -0.1],
                         "components": [{"type": "KeypadDisplay",
                                         "fields": {"displayPieces": [ref(s["id"]) for s in segments]}}],
                         "children": segments})
    fields = {"wholeKeypad": [ref(k["id"], "PushButtonKey") for k in key_objects],
              "displayPieces": [ref(d["id"], "KeypadDisplay") for d in displays], "wantedList": lock["code"]}
    if lock["code_two"]:
        fields["wantedListTwo"] = lock["code_two"]
        up_id, down_id = ids.take(), ids.take()
        children += [art(f"{lock['name']}LineOneChosen", [0.9, 0.8, 0.2, 1], [-2.6, 2.3, -0.1], [0.3, 0.3],
                         object_id=up_id),
                     art(f"{lock['name']}LineTwoChosen", [0.9, 0.8, 0.2, 1], [-2.6, 3.2, -0.1], [0.3, 0.3],
                         object_id=down_id, active=False)]
        fields.update({"upSelectSprite": ref(up_id), "downSelectSprite": ref(down_id)})
    if lock["red_light"]:
        red_id = ids.take()
        children.append(art(f"{lock['name']}RedLight", [1, 0.1, 0.1, 1], [2.6, 3.0, -0.1], [0.3, 0.3],
                            object_id=red_id, active=False))
        fields.update({"keypadRedLightSpriteRenderer": ref(red_id, "SpriteRenderer"), "redLightObject": ref(red_id)})
    if lock["green_light"]:
        green_id = ids.take()
        children.append(art(f"{lock['name']}GreenLight", [0.2, 1, 0.2, 1], [-2.6, 3.0, -0.1], [0.3, 0.3],
                            object_id=green_id, active=False))
        fields["greenLight"] = ref(green_id)
    fields.update(lock["fields"])
    by_value = {}
    for key, (_, value, _) in zip(key_objects, keys):
        by_value.setdefault(value, key["id"])
    slots = [{"position": ref(by_value[v])} for v in lock["code"]] if lock["hint"] else []
    width = max(columns * 0.9 + 1, lock["positions"] * 0.7 + 1.2)
    return fields, slots, children + displays + key_objects, [width, rows * 0.9 + 2.6]


def close_up(lock, base):
    ids = Ids(base)
    if lock["kind"] == "wheels":
        fields, slots, children, body = build_wheel_lock(lock, ids)
        controller = "ScrollWheelLock"
    else:
        fields, slots, children, body = build_keypad(lock, ids)
        controller = "PushButtonKeypad"
    minigame = {"isInScene": True, "registerOnEnable": True, "keypadSlots": slots, "keypadHint": bool(slots)}
    return zone(lock["name"], [{"type": "MinigameObject", "fields": minigame}, {"type": controller, "fields": fields}],
                children, body)


def zone(name, components, children, body):
    """A close-up "<name>Zone" opened by id `name`: a dimmed backdrop and the
    object `name` (an interactable with `components`) on a body of size
    `body` under its `children`."""
    return {
        "name": f"{name}Zone",
        "components": [{"type": "InteractableCollection", "fields": {"interactableName": f"{name}CloseUp"}},
                       {"type": "ZoomZoneClickObject", "fields": {"zoomZoneId": name, "noFrame": True}}],
        "children": [{
            "name": f"{name}CloseUp", "active": False,
            "children": [
                {"name": "Dim", "position": [0, 0, 0.2], "scale": [60, 30],
                 "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprites/White",
                                                                      "color": [0, 0, 0, 0.6]}}]},
                {"name": name, "position": [0, 0, -0.1],
                 "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                                *components],
                 "children": [art("Body", [0.4, 0.4, 0.45, 1], [0, 0, 0.05], body)] + children},
            ]}],
    }


def trigger(lock, k, count):
    x = round((k - (count - 1) / 2) * 3.5, 2)
    name = lock["trigger"]
    collection = {"interactableName": name}
    if lock.get("scene"):
        collection["sceneID"] = lock["scene"]
    return [
        {"name": name, "position": [x, -1.5, 0], "scale": [2, 1.6],
         "components": [{"type": "InteractableCollection", "fields": collection},
                        {"type": "ZoomZoneClickObject", "fields": {"zoomZoneId": lock["name"]}},
                        {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}],
         "children": [{"name": name, "components": [sprite(tint(k, count, 0.6))]}]},
        {"name": f"{name}Open", "position": [x, -0.4, -0.1], "scale": [2, 0.4], "active": False,
         "components": [sprite([0.3, 0.8, 0.3, 1]),
                        {"type": "ReactionObject", "fields": {"reactionEvents": [
                            {"reactionId": f"{lock['name']}Opened", "reactionType": "Toggle",
                             "toogleSelf": True}]}}]},
    ]


def task(lock):
    return {"taskName": f"Open the {spaced(lock['name'])}", "zoomZone": lock["name"],
            "reactionID": f"{lock['name']}Opened",
            "conditions": [{"conditionEvent": "CompleteMiniGame", "interactableNames": [lock["name"]]}]}


def spaced(name):
    return "".join(" " + c.lower() if c.isupper() and i else c.lower() for i, c in enumerate(name))


def put(children, objects):
    """Replaces the children named as `objects` in place, appending the others."""
    for o in objects:
        for i, c in enumerate(children):
            if c.get("name") == o["name"]:
                children[i] = o
                break
        else:
            children.append(o)


def scene_children(children, scene):
    """The children of the root of `scene` in a two-scene room ("Scenes"), or
    the room's own children when there is none (or no scene is asked for)."""
    roots = next((c for c in children if c.get("name") == "Scenes"), {}).get("children", [])
    for root in roots:
        fields = next((c.get("fields", {}) for c in root.get("components", [])
                       if c.get("type") == "MultipleScenesController_SingleScene"), {})
        if scene and fields.get("sceneID") == scene:
            return root.setdefault("children", [])
    return children


def add_names(level, key, names):
    level.setdefault(key, [])
    level[key] += [n for n in names if n not in level[key]]


def load(path, name):
    return json.loads(path.read_text()) if path.exists() else {"name": name}


def write(path, value):
    path.write_text(dumps(value) + "\n")


def dumps(value, indent=0, width=110):
    """JSON with small arrays and objects on one line, the rest one entry a line."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width).lstrip() for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def place_in_room(room, items, close_ups, triggers, tasks, collection_of):
    """Writes `items` (locks or puzzles, each with a "trigger" and a "name")
    into Room `room`'s packages: their close-ups and their triggers (lists of
    room objects), replaced in place; the mini-game hub and the room's finish;
    their names in the level asset; and `tasks` into the collection that
    `collection_of(level)` returns."""
    names = [n for item in items for n in (item["trigger"], item["name"])]
    if len(set(names)) != len(names):
        sys.exit(f"{room}: a trigger or close-up name is used twice: {names}")
    missing = [kind for kind in ("ZoomZoneAssets", "InteractableAssets", "ActionListeners", "Level")
               if (room, kind) not in AUTHORED_PACKAGES]
    if missing:
        sys.exit(f"{room}: add {', '.join(missing)} to AUTHORED_PACKAGES in tools/generate_room_content.py")
    content = pathlib.Path("content")
    folder = content / "rooms" / room.lower()
    zones = load(folder / "ZoomZoneAssets.json", f"Room {room} ZoomZoneAssets")
    put(zones.setdefault("children", []), close_ups)
    write(folder / "ZoomZoneAssets.json", zones)

    room_objects = load(folder / "InteractableAssets.json", f"Room {room} InteractableAssets")
    children = room_objects.setdefault("children", [])
    for item, objects in zip(items, triggers):
        put(scene_children(children, item.get("scene")), objects)
    if not any(c.get("name") == "Minigames" for c in children):
        children.append({"name": "Minigames", "components": [{"type": "MinigameController"}]})
    write(folder / "InteractableAssets.json", room_objects)

    listeners = load(folder / "ActionListeners.json", f"Room {room} ActionListeners")
    put(listeners.setdefault("children", []), [{"name": "RoomReactions", "components": [
        {"type": "ReactionObject", "fields": {"reactionEvents": [
            {"reactionId": "RoomSolved", "reactionType": "FinishLevel", "delay": 1.0}]}}]}])
    write(folder / "ActionListeners.json", listeners)

    level_path = content / "levels" / f"Room{room}.json"
    level = json.loads(level_path.read_text())
    add_names(level, "interactablesNames",
              [n for item in items for n in (item["trigger"], item["name"], item["name"] + "CloseUp")])
    add_names(level, "zoomZoneNames", [item["name"] for item in items])
    if tasks:
        add_names(level, "reactionIds", [t["reactionID"] for t in tasks] + ["RoomSolved"])
        collection = collection_of(level)["tasks"]
        for t in tasks:
            collection[:] = [t if old.get("taskName") == t["taskName"] else old for old in collection]
            if t not in collection:
                collection.append(t)
    write(level_path, level)


def locks_collection(level):
    collections = level.setdefault("taskCollection", [])
    collection = next((c for c in collections if c.get("taskCollectionName") == "Locks"), None)
    if collection is None:
        collection = {"taskCollectionName": "Locks", "reactionID": "RoomSolved", "hintGroup": 0, "tasks": []}
        collections.append(collection)
    return collection


def main():
    rooms = {}
    for lock in LOCKS:
        rooms.setdefault(lock["room"], []).append(lock)
    for room, locks in rooms.items():
        place_in_room(room, locks, [close_up(lock, 1000 * (k + 1)) for k, lock in enumerate(locks)],
                      [trigger(lock, k, len(locks)) for k, lock in enumerate(locks)],
                      [task(lock) for lock in locks], locks_collection)


if __name__ == "__main__":
    main()
