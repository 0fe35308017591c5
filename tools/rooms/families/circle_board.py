"""The "circle_board" puzzle family: a close-up of `SlidingBoard`, the
circular sliding board.

Eight cells stand in a ring round an empty middle (a 3 x 3 square without
its centre), numbered clockwise from the top left; seven numbered pieces and
one gap sit on them. A pressed piece dragged one cell along the ring steps
into the gap; the board is solved when ring cell k holds piece k (k 0 to 6)
and the gap is on cell 7. Pieces pass one another only through the gap, so
their order round the ring never changes: the start must be the solved ring
turned (and not the solved ring itself).

params:
- start: eight entries, the piece on each ring cell (0 to 6) or -1 for the gap.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import PUZZLE_LAYER, collider, two_pictures

STEP = 1.5
RING = [(-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0)]
PIECES = len(RING) - 1


def check(name, start):
    """Exits naming the fault when `start` is no turn of the solved ring."""
    if sorted(start) != [-1] + list(range(PIECES)):
        raise SystemExit(f"{name}: start {start} must hold pieces 0 to {PIECES - 1} once each and one gap (-1)")
    if start == list(range(PIECES)) + [-1]:
        raise SystemExit(f"{name}: start {start} is already solved")
    order = [piece for piece in start if piece != -1]
    turned = order[order.index(0):] + order[:order.index(0)]
    if turned != list(range(PIECES)):
        raise SystemExit(f"{name}: start {start} is no turn of the solved ring, so it cannot be solved")


def build(p, ids):
    start = p["data"]["start"]
    check(p["name"], start)
    places = [(round(x * STEP, 2), round(y * STEP, 2)) for x, y in RING]
    cells = [{"name": f"{p['name']}Cell{k}", "id": ids.take(), "position": [x, y, -0.05], "scale": [1.2, 1.2],
              "components": [sprite([0.3, 0.3, 0.35, 1]), collider([0.5, 0.5]),
                             {"type": "SlidingCell", "fields": {"slotIndex": k if k < PIECES else -1}}],
              "children": [art("Number", tint(k, PIECES, 0.5), [0, 0, -0.01], [0.3, 0.3])] if k < PIECES else []}
             for k, (x, y) in enumerate(places)]
    pieces = [{"name": f"{p['name']}Piece{piece}", "id": ids.take(), "layer": PUZZLE_LAYER,
               "position": [places[k][0], places[k][1], -0.15], "scale": [1.1, 1.1],
               "components": [sprite(tint(piece, PIECES), order=5), collider([1, 1]),
                              {"type": "SlidingPiece", "fields": {"pieceIndex": piece, "stepSize": STEP}}]}
              for k, piece in enumerate(start) if piece != -1]
    solved = [art(f"Solved{k}", tint(k, PIECES), [x, y, -0.15], [1.1, 1.1]) for k, (x, y) in enumerate(places[:PIECES])]
    normal_id, skip_id, pictures = two_pictures(ids, pieces, solved)
    feedback_id = ids.take()
    feedback = art("Solved", [0.3, 1, 0.3, 1], [0, 0, -0.1], [1, 1], object_id=feedback_id, active=False)
    fields = {"allTriggers": [ref(c["id"], "SlidingCell") for c in cells],
              "allPieces": [ref(piece["id"], "SlidingPiece") for piece in pieces],
              "normalObj": ref(normal_id), "skipObj": ref(skip_id), "positiveFeedback": ref(feedback_id)}
    size = 3 * STEP + 0.6
    return "SlidingBoard", fields, cells + pictures + [feedback], [size, size]
