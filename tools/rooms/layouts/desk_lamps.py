"""Writes the desk buttons, the headphone cable and the sliders of room S2 from the table PUZZLES
below.

Each puzzle becomes a close-up of the room, a trigger that opens it and, for the headphones and
the sliders, a task that its finish completes, as in tools/emit_room_puzzles.py, whose helpers
place them; the tasks join the room's collection that finishes the room. The desk has no solved
state: it gets no task (a skip finishes it), its buttons light the room's desk lamps through the
reactions they fire, and its trigger's mark shows once a button is pressed. Only these puzzles' own objects and tasks are
replaced, so this script and the other room emitters run in any order, again and again. Object
ids of the close-ups here start at 180000, 1000 apart; the triggers stand on a row of their own at
y 4.6, free in room S2. Art is placeholder sprites. Run from the repository root.
"""

import pathlib
import sys

from rooms.placement import puzzles_of
from rooms.objects import art, ref, sprite, tint
from rooms.layouts.puzzle_row import collider, lamp_switch, minigame_close_up, place_puzzles, puzzle  # noqa: E402
from rooms.layouts.puzzle_row import trigger as puzzle_trigger  # noqa: E402


BUTTON_REACTION = "DeskButtonPressed_{}_{}"
CLICK = "ButtonRegular"


def play_on(reaction_id):
    return {"reactionId": reaction_id, "reactionType": "PlaySound", "soundItem": CLICK}


def reactions(name, events):
    return {"name": name, "components": [{"type": "ReactionObject", "fields": {"reactionEvents": events}}]}


def build_desk(p, ids):
    n = p["data"]["buttons"]
    buttons, screens = [], []
    for k in range(n):
        x = round((k - (n - 1) / 2) * 2.0, 2)
        screen_id = ids.take()
        screens.append(art(f"{p['name']}Frame{k}", [0.12, 0.12, 0.15, 1], [x, 1.0, -0.05], [1.7, 1.3]))
        screens.append(art(f"{p['name']}Screen{k}", tint(k, n), [x, 1.0, -0.1], [1.5, 1.1], object_id=screen_id,
                           active=False))
        buttons.append({"name": f"{p['name']}Button{k}", "id": ids.take(), "position": [x, -1.0, -0.1],
                        "scale": [1.2, 0.8],
                        "components": [sprite(tint(k, n, 0.6)), collider([1, 1]),
                                       {"type": "Room_S2_DeskButton", "fields": {"ID": k}}],
                        "children": [art("Mark", [0.95, 0.95, 0.95, 1], [0, 0, -0.01], [0.25, 0.25])]})
        buttons[-1]["toTurnOn"] = screen_id
    fields = {"allButtons": [{"toTurnOn": [ref(b.pop("toTurnOn"))]} for b in buttons]}
    clicks = reactions(f"{p['name']}Clicks", [play_on(BUTTON_REACTION.format(k, "active")) for k in range(n)])
    return "Room_S2_DeskController", fields, screens + buttons + [clicks], [n * 2.0 + 0.6, 4.2]


def cable_piece(p, n, count, plug, y, object_id):
    """A plug or a socket of pair n, in the pair's colour with n + 1 dots for its number."""
    kind = "Plug" if plug else "Socket"
    dots = [art(f"Dot{d}", [0.1, 0.1, 0.1, 1], [round((d - n / 2) * 0.22, 2), 0, -0.01], [0.14, 0.14])
            for d in range(n + 1)]
    return {"name": f"{p['name']}{kind}{n}", "id": object_id, "position": [-2.0 if plug else 2.0, y, -0.1],
            "scale": [1.1, 0.8],
            "components": [sprite(tint(n, count)), collider([1, 1]),
                           {"type": "Room_S2_HeadphoneCable", "fields": {"main": plug, "ID": n}}],
            "children": dots}


def build_headphones(p, ids):
    d = p["data"]
    count = len(d["plugs"])
    rows = [round(1.5 - 1.0 * k, 2) for k in range(count)]
    plugs = [cable_piece(p, n, count, True, rows[k], ids.take()) for k, n in enumerate(d["plugs"])]
    sockets = [cable_piece(p, n, count, False, rows[k], ids.take()) for k, n in enumerate(d["sockets"])]
    cables, events = [], []
    for n in range(count):
        a = plugs[d["plugs"].index(n)]["position"]
        b = sockets[d["sockets"].index(n)]["position"]
        cable_id = ids.take()
        cables.append({"name": f"{p['name']}Cable{n}", "id": cable_id, "active": False, "position": [0, 0, -0.08],
                       "components": [{"type": "LineRenderer", "fields": {
                           "width": 0.08, "color": tint(n, count), "useWorldSpace": False, "order": 3,
                           "points": [[a[0] + 0.55, a[1], 0], [b[0] - 0.55, b[1], 0]]}}]})
        done = f"HeadphonesSlot_{n}_done"
        events += [lamp_switch(done, cable_id, True), play_on(done)]
    fields = {"allSlots": [False] * count}
    return "Room_S2_HeadphonesController", fields, cables + plugs + sockets + [reactions("HeadphonesCables", events)], \
        [6, count * 1.0 + 1]


def slider(name, object_id, x, y, target, reach, size, colour, main=False, children=()):
    """A piece that moves along x only: its box pins y at `y` (relative to the controller)."""
    return {"name": name, "id": object_id, "position": [x, y, -0.1],
            "components": [collider(size),
                           {"type": "Room_S2_SlidersMainPiece", "fields": {
                               "mainPiece": main, "clampXMin": reach, "clampXMax": reach,
                               "clampYMin": -y, "clampYMax": y, "targetX": target}}],
            "children": [art("Knob", colour, [0, 0, 0], size)] + list(children)}


def groove(name, y, reach):
    return art(name, [0.2, 0.2, 0.24, 1], [0, y, -0.05], [reach * 2 + 0.6, 0.15])


def target_mark(piece, x, y):
    """The mark of `piece`'s target, named after it."""
    return art(f"{piece}Target", [0.95, 0.9, 0.3, 0.7], [x, y, -0.06], [0.12, 0.6])


def build_sliders(p, ids):
    d = p["data"]
    ys = [1.6, 0.6]
    parts, pieces = [], []
    for k, (x, target, reach) in enumerate(d["rows"]):
        parts += [groove(f"SlidersGroove{k}", ys[k], reach), target_mark(f"{p['name']}Slider{k}", target, ys[k])]
        pieces.append(slider(f"{p['name']}Slider{k}", ids.take(), x, ys[k], target, reach, [0.5, 0.7], tint(k, 4)))
    carriage_y, carried_y = -1.3, 0.55
    cx, ctarget, creach = d["carriage"]
    sx, starget, sreach = d["carried"]
    carried = slider(f"{p['name']}Slider{len(d['rows'])}", ids.take(), sx, carried_y, starget, sreach, [0.4, 0.4],
                     tint(2, 4))
    # the carried slider's box is around the controller, where it rides on the carriage
    at = round(carriage_y + carried_y, 3)
    carried["components"][1]["fields"].update({"clampYMin": -at, "clampYMax": at})
    carriage = slider(f"{p['name']}Carriage", ids.take(), cx, carriage_y, ctarget, creach, [1.6, 0.5], tint(3, 4),
                      main=True, children=[art("Rail", [0.2, 0.2, 0.24, 1], [0, carried_y, 0.01], [1.6, 0.1]),
                                           target_mark(carried["name"], starget, carried_y), carried])
    parts += [groove("SlidersCarriageGroove", carriage_y, creach),
              target_mark(f"{p['name']}Carriage", ctarget, carriage_y - 0.45)]
    pieces.append(carriage)
    fields = {"allSliders": [ref(o["id"], "Room_S2_SlidersMainPiece") for o in pieces + [carried]]}
    return "Room_S2_SlidersController", fields, parts + pieces, [6.4, 4.8]


DESIGNS = {"desk": build_desk, "headphones": build_headphones, "sliders": build_sliders}

ID_BASE = 180000
TRIGGER_ROW = 4.6


def desk_lamps(p, k, x):
    """The room's lamps that the desk's buttons light, one lit at a time."""
    lamps = []
    for j in range(p["data"]["buttons"]):
        lit_id = ID_BASE + 1000 * k + 900 + j
        lamps.append({"name": f"DeskLamp{j}", "position": [round(x + (j - 1) * 0.7, 2), round(TRIGGER_ROW + 0.95, 2), -0.1],
                      "children": [art(f"DeskLamp{j}Off", [0.3, 0.3, 0.3, 1], [0, 0, 0], [0.5, 0.5]),
                                   art(f"DeskLamp{j}Lit", tint(j, p["data"]["buttons"]), [0, 0, -0.01], [0.5, 0.5],
                                       object_id=lit_id, active=False)],
                      "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
                          lamp_switch(BUTTON_REACTION.format(j, "active"), lit_id, True),
                          lamp_switch(BUTTON_REACTION.format(j, "disable"), lit_id, False)]}}]})
    return lamps


def trigger(p, k, count):
    """On a row of its own at y 4.6. The desk's mark shows once a button is pressed (the desk is on),
    beside its lamps."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = TRIGGER_ROW, [2, 1.2]
    mark["position"][1] = round(TRIGGER_ROW + 0.9, 2)
    if p["kind"] != "desk":
        return [body, mark]
    mark["id"] = ID_BASE + 1000 * k + 950
    mark["position"][1] = round(TRIGGER_ROW - 0.9, 2)
    mark["components"][1]["fields"]["reactionEvents"] = [
        lamp_switch(BUTTON_REACTION.format(j, "active"), mark["id"], True) for j in range(p["data"]["buttons"])]
    return [body, mark] + desk_lamps(p, k, body["position"][0])


def has_task(p):
    return p["kind"] != "desk"


def place(room, placement, source):
    place_puzzles(puzzles_of(room, placement), placement["idBase"], minigame_close_up(DESIGNS), trigger, has_task)
