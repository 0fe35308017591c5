"""The "knitting" puzzle family: a close-up of `KnittingMinigame`.

126 stitches knitted from three balls; the yarns come from the puzzle's
pattern.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider, grid


YARNS = [[0.9, 0.9, 0.85, 1], [0.85, 0.25, 0.3, 1], [0.25, 0.4, 0.85, 1]]


STITCH_STEP = 0.32


def build(p, ids):
    d = p["data"]
    stitches = []
    for k, (x, y) in enumerate(grid(d["columns"] * d["rows"], d["columns"], STITCH_STEP, top=0.7)):
        looks = [art(f"Yarn{y_}", colour, [0, 0, -0.01], [1, 1], object_id=ids.take(), active=False)
                 for y_, colour in enumerate(YARNS)]
        stitches.append({"name": f"Stitch{k + 1}", "id": ids.take(), "position": [x, y, -0.1], "scale": [0.28, 0.28],
                         "components": [sprite([0.2, 0.2, 0.22, 1]),
                                        {"type": "Stitch", "fields": {"boje": [ref(o["id"]) for o in looks]}}],
                         "children": looks})
    balls = [{"name": f"Ball{k}", "id": ids.take(), "position": [(k - 1) * 1.6, -2.1, -0.1], "scale": [1, 1],
              "components": [sprite(colour), collider([1, 1]), {"type": "YarnBall", "fields": {"klupkoIndex": k}}]}
             for k, colour in enumerate(YARNS)]
    needles_id = ids.take()
    needles = {"name": "Needles", "id": needles_id, "position": [0, 0, -0.2], "scale": [1, 1],
               "components": [{"type": "Animator", "fields": {"controller": "Animations/E2Needles"}}],
               "children": [art("Needle", [0.75, 0.7, 0.6, 1], [0.12, 0.12, 0], [0.05, 0.5])]}
    normal_id, skip_id = ids.take(), ids.take()
    children = [{"name": "Piece", "id": normal_id, "children": stitches + balls + [needles]},
                {"name": "Finished", "id": skip_id, "active": False,
                 "children": [art("Jumper", YARNS[1], [0, 0.7 - STITCH_STEP * (d["rows"] - 1) / 2, -0.1],
                                  [STITCH_STEP * d["columns"], STITCH_STEP * d["rows"]])]}]
    fields = {"sviVezovi": [ref(s["id"], "Stitch") for s in stitches], "igle": ref(needles_id, "Animator"),
              "normalObject": ref(normal_id), "skipObject": ref(skip_id)}
    return "KnittingMinigame", fields, children, [STITCH_STEP * d["columns"] + 0.8, 5.4]
