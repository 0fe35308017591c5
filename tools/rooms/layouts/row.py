"""A row of its own: each puzzle is a mini-game of any family, its trigger on
the row at y "triggerRow" of the placement (3.5 apart, centred; scale 2 x
1.2), its solved mark 0.9 above, and its finish completes a task."""

from rooms.placement import family_close_up, place_puzzles, puzzles_of, row_trigger


def place(room, placement, source):
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], family_close_up,
                  row_trigger(placement["triggerRow"]))
