"""Stacked rows: triggers on rows of three at y 4.1 (2.2 above the puzzle
row), further rows 2.2 below; each puzzle a mini-game whose finish
completes a task. The puzzle's object takes the close-up's first id (its
idBase + 1000 * k), so that the family's own calls can name it."""

from rooms.objects import Ids
from rooms.placement import family_builder, place_puzzles, puzzle_trigger, puzzles_of, zone

TRIGGER_ROW = 2.2  # above the puzzle row
ROW_LENGTH = 3  # triggers a row; a room with more puts the rest on rows below
ROW_STEP = 2.2


def close_up(p, base):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    z = zone(p["name"], [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}},
                         {"type": controller, "fields": fields}], children, body)
    z["children"][0]["children"][1]["id"] = base  # the puzzle object, for calls from its own data
    return z


def trigger(p, k, count):
    row, column = divmod(k, ROW_LENGTH)
    objects = puzzle_trigger(p, column, min(ROW_LENGTH, count - row * ROW_LENGTH))
    for o in objects:
        o["position"][1] = round(o["position"][1] + TRIGGER_ROW - ROW_STEP * row, 2)
    return objects


def place(room, placement, source):
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], close_up, trigger)
