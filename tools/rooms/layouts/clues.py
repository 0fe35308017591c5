"""The clue row: triggers on the row at y -3.7 (scale 2 x 1.2, the solved
mark 0.9 above). Puzzles of the families in CLUES are clue devices: a
close-up without the mini-game hub's marker and a trigger with no mark and
no task; the others are mini-games whose finish completes a task."""

from rooms.objects import Ids
from rooms.placement import family_builder, place_puzzles, puzzle_task, puzzles_of, row_trigger, zone

CLUES = {"geiger", "remote_clue", "glasses", "magnifier"}  # families that show a clue and never finish
TRIGGER_ROW = -3.7


def is_minigame(p):
    return p["kind"] not in CLUES


def close_up(p, base):
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], (components if is_minigame(p) else []) + [{"type": controller, "fields": fields}],
                children, body)


def trigger(p, k, count):
    body, mark = row_trigger(TRIGGER_ROW)(p, k, count)
    return [body, mark] if is_minigame(p) else [body]


def place(room, placement, source):
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], close_up, trigger,
                  lambda p: [puzzle_task(p)] if is_minigame(p) else [])
