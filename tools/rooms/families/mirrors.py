"""The "mirrors" puzzle family: a close-up of `Room_R2_MirrorMG`.

Mirror 1 turns through three positions, mirror 2 through two; 2 and 1 send the
light to the goal.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import DARK, LIGHT, collider


def reaction(reaction_id, **fields):
    return {"reactionId": reaction_id, **fields}


def toggle_on(reaction_id, object_id):
    """Shows the object once (again and again the same), unlike a Toggle, which flips."""
    return reaction(reaction_id, reactionType="Event",
                    multiEvent={"calls": [{"target": ref(object_id), "method": "SetActive", "argument": True}]})


def clickable(name, object_id, at, scale, colour, active=True, children=(), reactions=None):
    o = {"name": name, "id": object_id, "position": at, "scale": scale,
         "components": [{"type": "InteractableCollection", "fields": {"interactableName": name}},
                        {"type": "ClickEventObject"}, collider([1, 1]), sprite(colour, order=5)],
         "children": list(children)}
    if not active:
        o["active"] = False
    if reactions:
        o["components"].append({"type": "ReactionObject", "fields": {"reactionEvents": reactions}})
    return o


def beam(name, object_id, points, colour=(1, 0.9, 0.3, 1)):
    return {"name": name, "id": object_id, "active": False, "position": [0, 0, -0.12], "components": [
        {"type": "LineRenderer", "fields": {"width": 0.1, "color": list(colour), "useWorldSpace": False, "order": 6,
                                            "points": [[x, y, 0] for x, y in points]}}]}


LAMP, FRAME, MIRROR_ONE, MIRROR_TWO, GOAL = (-2.6, 2.2), (-2.6, 0.4), (0, 0.4), (0, -1.8), (2.6, -1.8)


MIRROR_ONE_ANGLES = [-45, 90, 45]


MIRROR_TWO_ANGLES = [-45, 45]


def mirror(name, object_id, at, angles, ids, right):
    pictures = []
    for k, angle in enumerate(angles):
        picture_id = ids.take()
        pictures.append({"name": f"Position{k}", "id": picture_id, "active": k == 0, "position": [0, 0, -0.01],
                         "rotation": [0, 0, angle], "scale": [1, 0.18],
                         "components": [sprite([0.75, 0.9, 1, 1] if k == right else [0.6, 0.7, 0.8, 1], order=6)]})
    body = clickable(name, object_id, [at[0], at[1], -0.1], [1.2, 1.2], [0.3, 0.3, 0.35, 1], children=pictures)
    return body, [p["id"] for p in pictures]


def build(p, ids):
    one, one_pictures = mirror("Mirror1", ids.take(), MIRROR_ONE, MIRROR_ONE_ANGLES, ids, 2)
    two, two_pictures = mirror("Mirror2", ids.take(), MIRROR_TWO, MIRROR_TWO_ANGLES, ids, 1)
    start = [LAMP, FRAME, MIRROR_ONE]
    paths = [start + [(0, 2.6)], start + [(2.9, 0.4)], start + [MIRROR_TWO, (-2.9, -1.8)],
             start + [MIRROR_TWO, GOAL]]
    beams = [beam(f"Beam{k}", ids.take(), path) for k, path in enumerate(paths)]
    placed_id, loose_id, goal_id = ids.take(), ids.take(), ids.take()
    placed = {"name": "PlacedMirror", "id": placed_id, "active": False, "position": [FRAME[0], FRAME[1], -0.1],
              "rotation": [0, 0, 45], "scale": [1, 0.18], "components": [
                  sprite([0.75, 0.9, 1, 1], order=6),
                  {"type": "ReactionObject", "fields": {"reactionEvents": [toggle_on("MirrorPlaced", placed_id)]}}]}
    loose = clickable("MirrorPiece", loose_id, [-2.0, -2.6, -0.1], [0.9, 0.3], [0.75, 0.9, 1, 1],
                      reactions=[reaction("MirrorPlaced", reactionType="Toggle", toogleSelf=True)])
    goal = clickable("LitPanel", goal_id, [GOAL[0], GOAL[1], -0.1], [1, 1], LIGHT, active=False,
                     reactions=[toggle_on("LasersDone", goal_id)])
    children = [art("Lamp", LIGHT, [LAMP[0], LAMP[1], -0.08], [0.6, 0.6]),
                art("Frame", DARK, [FRAME[0], FRAME[1], -0.08], [1.1, 1.1]),
                art("Goal", [0.3, 0.28, 0.2, 1], [GOAL[0], GOAL[1], -0.08], [1, 1])]
    children += beams + [one, two, placed, loose, goal]
    fields = {"mirrorOnePieces": [ref(i) for i in one_pictures], "mirrorTwoPieces": [ref(i) for i in two_pictures],
              "lightBeams": [ref(b["id"]) for b in beams]}
    return "Room_R2_MirrorMG", fields, children, [6.6, 5.8]
