"""The puzzle row: triggers on the row at y 1.9, above the code locks' row,
3.5 apart and centred. Each puzzle is a mini-game of any family whose finish
completes a task, but a clue (family "clue"): a close-up and a trigger with
no mark and no task, never finished."""

from rooms.objects import Ids
from rooms.placement import family_builder, place_puzzles, puzzle_task, puzzle_trigger, puzzles_of, zone


def is_minigame(p):
    return p["kind"] != "clue"


def close_up(p, base):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    if not is_minigame(p):
        components = []
    return zone(p["name"], components + [{"type": controller, "fields": fields}], children, body)


def place(room, placement, source):
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], close_up, puzzle_trigger,
                  lambda p: [puzzle_task(p)] if is_minigame(p) else [])
