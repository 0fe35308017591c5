"""The "desk" puzzle family: a close-up of `Room_S2_DeskController`.

Three buttons, one active at a time; each shows its screen and lights its lamp
in the room.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider, play_on, reactions


BUTTON_REACTION = "DeskButtonPressed_{}_{}"


def build(p, ids):
    n = p["data"]["buttons"]
    buttons, screens = [], []
    for k in range(n):
        x = round((k - (n - 1) / 2) * 2.0, 2)
        screen_id = ids.take()
        screens.append(art(f"{p['name']}Frame{k}", [0.12, 0.12, 0.15, 1], [x, 1.0, -0.05], [1.7, 1.3]))
        screens.append(art(f"{p['name']}Screen{k}", tint(k, n), [x, 1.0, -0.1], [1.5, 1.1], object_id=screen_id,
                           active=False))
        buttons.append({"name": f"{p['name']}Button{k}", "id": ids.take(), "position": [x, -1.0, -0.1],
                        "scale": [1.2, 0.8],
                        "components": [sprite(tint(k, n, 0.6)), collider([1, 1]),
                                       {"type": "Room_S2_DeskButton", "fields": {"ID": k}}],
                        "children": [art("Mark", [0.95, 0.95, 0.95, 1], [0, 0, -0.01], [0.25, 0.25])]})
        buttons[-1]["toTurnOn"] = screen_id
    fields = {"allButtons": [{"toTurnOn": [ref(b.pop("toTurnOn"))]} for b in buttons]}
    clicks = reactions(f"{p['name']}Clicks", [play_on(BUTTON_REACTION.format(k, "active")) for k in range(n)])
    return "Room_S2_DeskController", fields, screens + buttons + [clicks], [n * 2.0 + 0.6, 4.2]
