"""The side row: triggers at y 3.0, the first at x 4.5 and the second at
x -4.5, beside the rows of the room's other triggers (scale 2 x 1.2, the
solved mark 0.9 above); each puzzle a mini-game whose finish completes a
task."""

from rooms.placement import family_close_up, place_puzzles, puzzle_trigger, puzzles_of

TRIGGER_ROW = 3.0
TRIGGER_XS = [4.5, -4.5]


def trigger(p, k, count):
    body, mark = puzzle_trigger(p, k, count)
    body["position"][:2], body["scale"] = [TRIGGER_XS[k], TRIGGER_ROW], [2, 1.2]
    mark["position"][:2] = [TRIGGER_XS[k], round(TRIGGER_ROW + 0.9, 2)]
    return [body, mark]


def place(room, placement, source):
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], family_close_up, trigger)
