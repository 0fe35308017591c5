"""The sounding row: triggers on the row at y -3.3 below the code locks'
row (scale 2 x 1.2, the solved mark at y -2.5), each puzzle a mini-game whose
finish completes a task. A puzzle's "sounds" (reaction id -> sound item) are
played by its puzzle object's ReactionObject and registered in the catalogue
as level sounds by tools/rooms/sounds.py. Families of frames.FAMILIES get
frames' close-ups, tasks and level names (the metal discs' pieces round
colliders)."""

import rooms.layouts.frames as frames
from rooms.objects import Ids
from rooms.placement import family_builder, place_puzzles, puzzle_trigger, puzzles_of, zone


def sound_answers(p):
    """The puzzle's ReactionObject playing its sounds ("sounds": reaction id -> sound item), or none."""
    sounds = p.get("sounds")
    if not sounds:
        return []
    return [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": r, "reactionType": "PlaySound", "soundItem": item} for r, item in sounds.items()]}}]


def with_sounds(o, p):
    """Adds the puzzle's sound answers to the ReactionObject of `o`, or as one."""
    answers = sound_answers(p)
    own = next((c for c in o["components"] if c["type"] == "ReactionObject"), None)
    if own and answers:
        own["fields"]["reactionEvents"] += answers[0]["fields"]["reactionEvents"]
    else:
        o["components"] += answers


def discs(close_up_zone):
    """Round colliders for the metal discs."""
    for o in close_up_zone["children"][0]["children"][1]["children"]:
        o["components"] = [{"type": "CircleCollider2D", "fields": {"radius": 0.6}}
                           if c["type"] == "BoxCollider2D" else c for c in o.get("components", [])]
    return close_up_zone


def close_up(p, base):
    if p["kind"] in frames.FAMILIES:
        z = frames.close_up(p, base)
        with_sounds(z["children"][0]["children"][1], p)
        return discs(z) if p["kind"] == "pieces" else z
    controller, fields, children, body = family_builder(p["kind"])(p, Ids(base))
    components = [{"type": "MinigameObject", "fields": {"isInScene": True, "registerOnEnable": True}}]
    return zone(p["name"], components + [{"type": controller, "fields": fields}] + sound_answers(p), children, body)


def trigger(p, k, count):
    """On a row of its own below the code locks' triggers, above the bar."""
    body, mark = puzzle_trigger(p, k, count)
    body["position"][1], body["scale"] = -3.3, [2, 1.2]
    mark["position"][1] = -2.5
    return [body, mark]


def place(room, placement, source):
    puzzles = puzzles_of(room, placement)
    place_puzzles(room, puzzles, placement["idBase"], close_up, trigger, frames.tasks)
    frames.place_level_extras(room, puzzles)
