"""The "piano" puzzle family: a close-up of `Room_J4_PianoController`.

Mirrors by place: start quarter turn; red lights via M1, yellow via M2, green
via M3 and M4.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import PUZZLE_LAYER, PUZZLE_MASK, circle


BEAMS = {"Red": [1, 0.2, 0.2, 1], "Yellow": [1, 0.9, 0.2, 1], "Green": [0.2, 0.9, 0.3, 1]}


TARGET_COLOURS = [BEAMS["Red"], BEAMS["Green"], BEAMS["Yellow"]]  # by colorID


def build(p, ids):
    d = p["data"]
    pieces = []
    for k, ((x, y), start) in enumerate(d["mirrors"]):
        # a one-sided mirror "/" at quarter turn 0, its face to the upper left
        pieces.append({"name": f"Mirror{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "rotation": [0, 0, -90 * start], "scale": [0.9, 0.9],
                       "components": [sprite([0.3, 0.3, 0.35, 1]), circle(0.45),
                                      {"type": "Room_J4_PianoRotatePiece", "fields": {"rotateID": start}}],
                       "children": [{"name": "Glass", "position": [0, 0, -0.01], "rotation": [0, 0, 45],
                                     "scale": [1.1, 0.12], "components": [sprite([0.85, 0.9, 1, 1])]},
                                    art("Face", [0.85, 0.9, 1, 1], [-0.22, 0.22, -0.01], [0.15, 0.15])]})
    for k, ((x, y), colour) in enumerate(d["targets"]):
        mask = ids.take()
        pieces.append({"name": f"Target{k}", "id": ids.take(), "layer": PUZZLE_LAYER, "position": [x, y, -0.1],
                       "scale": [0.8, 0.8],
                       "components": [sprite(TARGET_COLOURS[colour]), circle(0.45),
                                      {"type": "Room_J4_PianoRotatePiece", "fields": {
                                          "colorID": colour, "mainPiece": True, "lightMask": ref(mask)}}],
                       "children": [art("Unlit", [0, 0, 0, 0.6], [0, 0, -0.01], [1, 1], object_id=mask)]})
    beams = {name: {"name": f"{name}Beam", "id": ids.take(), "position": [0, 0, -0.15],
                    "components": [{"type": "LineRenderer", "fields": {"width": 0.08, "color": rgb, "order": 20}}]}
             for name, rgb in BEAMS.items()}
    source = art("LightSource", [1, 1, 1, 1], [0, 0, -0.1], [0.4, 0.4])
    targets = pieces[len(d["mirrors"]):]
    fields = {"easeType": 21, "redLineRenderer": ref(beams["Red"]["id"], "LineRenderer"),
              "yellowLineRenderer": ref(beams["Yellow"]["id"], "LineRenderer"),
              "greenLineRenderer": ref(beams["Green"]["id"], "LineRenderer"), "startLinePos": [0, 0, 0],
              "allMirrors": [ref(o["id"], "Room_J4_PianoRotatePiece") for o in pieces],
              "finalMirrors": [ref(o["id"], "Room_J4_PianoRotatePiece") for o in targets],
              "puzzleLayerMask": PUZZLE_MASK, "showOnStart": True}
    return "Room_J4_PianoController", fields, [source] + pieces + list(beams.values()), [8, 4.6]
