"""Code locks: scroll-wheel locks ("wheels": one wheel per code position,
each finishing on its code face) and push-button keypads ("keypad": one key
per value, a display, the code). A lock's fields in room.json:

- wheels: faces (digits, letters, symbols or colours), code (face indices),
  start (each wheel's first face), wheel and lock (fields of ScrollWheel and
  ScrollWheelLock), hint (keypad hint on the wheels), finish_objects (a light
  shown at the finish), step_buttons (up and down buttons), arrow_keys (left
  and right buttons), scene (the view of a two-scene room its trigger stands
  in, or null).
- keypad: keys (digits or letters), code (values), code_two (a second line),
  fields (fields of PushButtonKeypad), positions (display positions),
  clear, clear_button, red_light, green_light, pressed_look, hint.

A field left out takes its default (WHEEL_DEFAULTS, KEYPAD_DEFAULTS,
with_defaults()); a code of letter faces or keys may be a word ("BOOK").
"""

from rooms.objects import Ids, art, ref, spaced, tint
from rooms.parts import answer, call
from rooms.placement import place_in_room, trigger, zone

FACE_SETS = {
    "digits": [str(d) for d in range(10)],
    "letters": [chr(ord("A") + k) for k in range(26)],
    "symbols": ["Star", "Moon", "Sun", "Heart", "Club", "Spade", "Drop", "Leaf"],
    "colours": ["Red", "Orange", "Yellow", "Green", "Blue", "Violet"],
}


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
    if lock["family"] == "wheels":
        fields, slots, children, body = build_wheel_lock(lock, ids)
        controller = "ScrollWheelLock"
    else:
        fields, slots, children, body = build_keypad(lock, ids)
        controller = "PushButtonKeypad"
    minigame = {"isInScene": True, "registerOnEnable": True, "keypadSlots": slots, "keypadHint": bool(slots)}
    components = [{"type": "MinigameObject", "fields": minigame}, {"type": controller, "fields": fields}]
    if not hint_mode(lock):
        return zone(lock["name"], components, children, body)
    # the hint asked for inside the lock first puts the lock in its hint mode
    lock_id = ids.take()
    components.append({"type": "ReactionObject", "fields": {"reactionEvents": [
        answer(hint_reaction(lock), [call(lock_id, controller, "ActivateHint")], "BeforeHint")]}})
    return zone(lock["name"], components, children, body, object_id=lock_id)


def hint_mode(lock):
    """A sliding-window keypad judges the last presses, whatever came before: its hint
    starts it over in a mode that takes only the code's next key."""
    return lock["family"] == "keypad" and lock["hint"] and bool(lock["fields"].get("slidingWindow"))


def hint_reaction(lock):
    return f"{lock['name']}HintAsked"


def task(lock):
    condition = {"conditionEvent": "CompleteMiniGame", "interactableNames": [lock["name"]]}
    if hint_mode(lock):
        condition["reactionID"] = hint_reaction(lock)
    return {"taskName": f"Open the {spaced(lock['name'])}", "zoomZone": lock["name"],
            "reactionID": f"{lock['name']}Opened", "conditions": [condition]}


def locks_collection(level):
    collections = level.setdefault("taskCollection", [])
    collection = next((c for c in collections if c.get("taskCollectionName") == "Locks"), None)
    if collection is None:
        collection = {"taskCollectionName": "Locks", "reactionID": "RoomSolved", "hintGroup": 0, "tasks": []}
        collections.append(collection)
    return collection


WHEEL_DEFAULTS = {"wheel": {}, "lock": {}, "hint": True, "finish_objects": False, "step_buttons": False,
                  "arrow_keys": False, "scene": None}
KEYPAD_DEFAULTS = {"keys": "digits", "code_two": None, "fields": {}, "clear": True, "clear_button": False,
                   "red_light": True, "green_light": False, "pressed_look": True, "hint": True}


def with_defaults(lock):
    """The lock's entry with the fields it leaves out: a code given as a word (letter faces or
    keys) becomes face indices; wheels start on face 0; a keypad's display has a position for
    each value of its code (of both lines), none for a sliding window."""
    defaults = WHEEL_DEFAULTS if lock["family"] == "wheels" else KEYPAD_DEFAULTS
    lock = {**defaults, **lock}
    faces = FACE_SETS[lock["faces"] if lock["family"] == "wheels" else lock["keys"]]
    if isinstance(lock["code"], str):
        lock["code"] = [faces.index(c) for c in lock["code"]]
    if lock["family"] == "wheels":
        lock.setdefault("start", [0] * len(lock["code"]))
    elif "positions" not in lock:
        lock["positions"] = 0 if lock["fields"].get("slidingWindow") else \
            len(lock["code"]) * (2 if lock["code_two"] else 1)
    return lock


def place(room, placement, source):
    """Places the room's code locks, lock k's close-up ids from idBase * (k + 1)."""
    items = [with_defaults(lock) for lock in placement["locks"]]
    place_in_room(room, items, [close_up(lock, placement["idBase"] * (k + 1)) for k, lock in enumerate(items)],
                  [trigger(lock, k, len(items)) for k, lock in enumerate(items)],
                  [task(lock) for lock in items], locks_collection)
