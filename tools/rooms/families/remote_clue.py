"""The "remote_clue" puzzle family: a close-up of `RemoteDisplays`.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    o = {k: ids.take() for k in ("remote17", "remote24", "unit17", "unit24", "cold", "heat", "coldDown", "heatDown")}

    def text(name, key, at, value, active):
        return art(name, tint(0 if value == 17 else 3, 6), at, [0.8 if value == 17 else 1.1, 0.4],
                   object_id=o[key], active=active)

    def button(name, key, down, at, colour):
        return {"name": name, "id": o[key], "position": at, "scale": [0.8, 0.6],
                "components": [sprite(colour), collider([1, 1])],
                "children": [art("Down", [0.2, 0.2, 0.2, 0.5], [0, 0, -0.01], [1, 1], object_id=o[down], active=False)]}
    unit = {"name": f"{p['name']}Unit", "position": [0, 1.6, -0.1],
            "children": [art("Case", [0.9, 0.9, 0.95, 1], [0, 0, 0.01], [3.4, 0.9]),
                         text("Unit17", "unit17", [0, 0, -0.01], 17, False),
                         text("Unit24", "unit24", [0, 0, -0.01], 24, True)]}
    remote = {"name": f"{p['name']}Body", "position": [0, -0.8, -0.1],
              "children": [art("Case", [0.25, 0.25, 0.3, 1], [0, 0, 0.01], [1.8, 2.4]),
                           text("Remote17", "remote17", [0, 0.6, -0.01], 17, False),
                           text("Remote24", "remote24", [0, 0.6, -0.01], 24, True),
                           button(f"{p['name']}Cold", "cold", "coldDown", [-0.45, -0.4, -0.02], [0.3, 0.5, 0.95, 1]),
                           button(f"{p['name']}Heat", "heat", "heatDown", [0.45, -0.4, -0.02], [0.95, 0.4, 0.3, 1])]}
    fields = {"textDaljinski17": ref(o["remote17"]), "textDaljinski24": ref(o["remote24"]),
              "textKlima17": ref(o["unit17"]), "textKlima24": ref(o["unit24"]), "cold": ref(o["cold"]),
              "heat": ref(o["heat"]), "coldPressedState": ref(o["coldDown"]), "heatPressedState": ref(o["heatDown"])}
    return "RemoteDisplays", fields, [unit, remote], [4, 4.4]
