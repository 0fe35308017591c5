"""Click-to-cycle pieces with no board: a tap on a piece is a room click whose
undoable condition calls the piece's Click (its reaction comes as Normal and
Undone in turn), then asks the TilesOnTarget watcher, whose reaction calls the
KeypadFrame's Finish.

Pieces the scene clicks (each tap a condition that calls the piece), watched
until all are right.
"""

from rooms.objects import art, ref, tint
from rooms.parts import answer, call, collider


def build(p, ids):
    """Click-to-cycle pieces with no board: a tap on a piece is a room click
    whose undoable condition calls the piece's Click (its reaction comes as
    Normal and Undone in turn), then asks the TilesOnTarget watcher, whose
    reaction calls the KeypadFrame's Finish."""
    d = p["data"]
    name, self_id = p["name"], ids.take()
    solved = f"{name}Set"
    tiles, non_flow = [], []
    for k, start in enumerate(d["start"]):
        piece, tile_id = f"{name}Piece{k}", ids.take()
        tapped = f"{piece}Tapped"
        pictures = [art(f"Picture{v}", tint(v, d["pictures"]), [0, 0, -0.01], [0.9, 0.9],
                        object_id=ids.take(), active=v == start) for v in range(d["pictures"])]
        calls = [call(tile_id, "CycleTile", "Click"), call(self_id, "TilesOnTarget", "Check")]
        tiles.append({"name": piece, "id": tile_id,
                      "position": [round((k - (len(d["start"]) - 1) / 2) * 1.3, 2), 0, -0.1],
                      "components": [{"type": "InteractableCollection", "fields": {"interactableName": piece}},
                                     {"type": "ClickEventObject"}, collider([1.2, 1.2]),
                                     {"type": "CycleTile", "fields": {
                                         "currentID": start, "finalID": d["targets"][k], "secondFinalID": d["targets"][k],
                                         "piecesSprites": [ref(o["id"]) for o in pictures]}},
                                     {"type": "ReactionObject", "fields": {"reactionEvents": [
                                         answer(tapped, calls), answer(tapped, calls, "Undone")]}}],
                      "children": pictures})
        non_flow.append({"conditionEvent": "Clicked", "interactableNames": [piece], "reactionID": tapped,
                         "canBeUnfinished": True, "showPointerHint": False})
    p["self_id"] = self_id
    p["extra_components"] = [
        {"type": "TilesOnTarget", "fields": {"pieces": [ref(t["id"], "CycleTile") for t in tiles], "reactionID": solved}},
        {"type": "ReactionObject", "fields": {"reactionEvents": [answer(solved, [call(self_id, "KeypadFrame", "Finish")])]}}]
    p["non_flow"] = non_flow
    p["names"] = [t["name"] for t in tiles]
    return "KeypadFrame", {}, tiles, [len(tiles) * 1.3 + 0.6, 2]
