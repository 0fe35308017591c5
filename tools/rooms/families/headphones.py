"""The "headphones" puzzle family: a close-up of `Room_S2_HeadphonesController`.

Four plugs and four sockets, each column in its own order; plug n goes into
socket n.
"""

from rooms.parts import lamp_switch
from rooms.objects import art, sprite, tint
from rooms.parts import collider, play_on, reactions


def cable_piece(p, n, count, plug, y, object_id):
    """A plug or a socket of pair n, in the pair's colour with n + 1 dots for its number."""
    kind = "Plug" if plug else "Socket"
    dots = [art(f"Dot{d}", [0.1, 0.1, 0.1, 1], [round((d - n / 2) * 0.22, 2), 0, -0.01], [0.14, 0.14])
            for d in range(n + 1)]
    return {"name": f"{p['name']}{kind}{n}", "id": object_id, "position": [-2.0 if plug else 2.0, y, -0.1],
            "scale": [1.1, 0.8],
            "components": [sprite(tint(n, count)), collider([1, 1]),
                           {"type": "Room_S2_HeadphoneCable", "fields": {"main": plug, "ID": n}}],
            "children": dots}


def build(p, ids):
    d = p["data"]
    count = len(d["plugs"])
    rows = [round(1.5 - 1.0 * k, 2) for k in range(count)]
    plugs = [cable_piece(p, n, count, True, rows[k], ids.take()) for k, n in enumerate(d["plugs"])]
    sockets = [cable_piece(p, n, count, False, rows[k], ids.take()) for k, n in enumerate(d["sockets"])]
    cables, events = [], []
    for n in range(count):
        a = plugs[d["plugs"].index(n)]["position"]
        b = sockets[d["sockets"].index(n)]["position"]
        cable_id = ids.take()
        cables.append({"name": f"{p['name']}Cable{n}", "id": cable_id, "active": False, "position": [0, 0, -0.08],
                       "components": [{"type": "LineRenderer", "fields": {
                           "width": 0.08, "color": tint(n, count), "useWorldSpace": False, "order": 3,
                           "points": [[a[0] + 0.55, a[1], 0], [b[0] - 0.55, b[1], 0]]}}]})
        done = f"HeadphonesSlot_{n}_done"
        events += [lamp_switch(done, cable_id, True), play_on(done)]
    fields = {"allSlots": [False] * count}
    return "Room_S2_HeadphonesController", fields, cables + plugs + sockets + [reactions("HeadphonesCables", events)], \
        [6, count * 1.0 + 1]
