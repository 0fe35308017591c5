"""The desk row: triggers on the row at y 3.2 (scale 2 x 1.2, the solved mark
0.9 above, the lamps 0.95 above; higher, the HUD's top buttons cover them at
16:9), each puzzle a mini-game. The desk (family "desk") has no solved
state: it gets no task (a skip finishes it), its buttons light the room's
desk lamps beside its trigger through the reactions they fire, and its
trigger's mark, below the trigger, shows once a button is pressed."""

from rooms.families.desk import BUTTON_REACTION
from rooms.objects import art, tint
from rooms.parts import lamp_switch
from rooms.placement import family_close_up, place_puzzles, puzzle_task, puzzles_of, row_trigger

TRIGGER_ROW = 3.2


def desk_lamps(p, base, x):
    """The room's lamps that the desk's buttons light, one lit at a time."""
    lamps = []
    for j in range(p["data"]["buttons"]):
        lit_id = base + 900 + j
        lamps.append({"name": f"DeskLamp{j}", "position": [round(x + (j - 1) * 0.7, 2), round(TRIGGER_ROW + 0.95, 2), -0.1],
                      "children": [art(f"DeskLamp{j}Off", [0.3, 0.3, 0.3, 1], [0, 0, 0], [0.5, 0.5]),
                                   art(f"DeskLamp{j}Lit", tint(j, p["data"]["buttons"]), [0, 0, -0.01], [0.5, 0.5],
                                       object_id=lit_id, active=False)],
                      "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
                          lamp_switch(BUTTON_REACTION.format(j, "active"), lit_id, True),
                          lamp_switch(BUTTON_REACTION.format(j, "disable"), lit_id, False)]}}]})
    return lamps


def place(room, placement, source):
    id_base = placement["idBase"]

    def trigger(p, k, count):
        body, mark = row_trigger(TRIGGER_ROW)(p, k, count)
        if p["kind"] != "desk":
            return [body, mark]
        mark["id"] = id_base + 1000 * k + 950
        mark["position"][1] = round(TRIGGER_ROW - 0.9, 2)
        mark["components"][1]["fields"]["reactionEvents"] = [
            lamp_switch(BUTTON_REACTION.format(j, "active"), mark["id"], True) for j in range(p["data"]["buttons"])]
        return [body, mark] + desk_lamps(p, id_base + 1000 * k, body["position"][0])
    place_puzzles(room, puzzles_of(room, placement), id_base, family_close_up, trigger,
                  lambda p: [puzzle_task(p)] if p["kind"] != "desk" else [])
