"""A row at y "triggerRow" like tools/rooms/layouts/row.py, and the room's
coin counter when the placement has one: "coinCounter": {"idBase": ids from,
"counts": the reaction ids that each show a coin}, standing beside the first
trigger."""

from rooms.objects import Ids, art, ref
from rooms.placement import family_close_up, place_puzzles, puzzles_of, row_trigger


def coin_counter(ids, solved_by):
    """The room's coin counter: a coin shown for each of `solved_by` (reaction ids) heard."""
    counter_id = ids.take()
    coins = [art(f"Coin{k}", [0.95, 0.8, 0.2, 1], [round((k - (len(solved_by) - 1) / 2) * 0.7, 2), 0, -0.01],
                 [0.5, 0.5], object_id=ids.take(), active=False) for k in range(len(solved_by))]
    add = {"calls": [{"target": ref(counter_id), "method": "AddCoin"}]}
    return {"name": "CoinCounter", "id": counter_id, "position": [4.5, 3.6, -0.1],
            "components": [{"type": "CoinCounter", "fields": {"allCoins": [ref(c["id"]) for c in coins]}},
                           {"type": "ReactionObject", "fields": {"reactionEvents": [
                               {"reactionId": r, "reactionType": "Event", "multiEvent": add} for r in solved_by]}}],
            "children": [art("Case", [0.3, 0.3, 0.35, 1], [0, 0, 0.01], [len(solved_by) * 0.7 + 0.3, 0.8])] + coins}


def place(room, placement, source):
    counter = placement.get("coinCounter")
    row = row_trigger(placement["triggerRow"])

    def trigger(p, k, count):
        objects = row(p, k, count)
        if counter and k == 0:
            objects.append(coin_counter(Ids(counter["idBase"]), counter["counts"]))
        return objects
    place_puzzles(room, puzzles_of(room, placement), placement["idBase"], family_close_up, trigger)
