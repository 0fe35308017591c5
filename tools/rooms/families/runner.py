"""The "runner" puzzle family: a close-up of `FoxRunMinigame`.

The fox runner: the first layer carries the hedgehogs (below the fox's feet, so
a jump clears them; the first meets the fox 2 s after the start) and the coins
on the fox's ground, by their x on the layer; eight coins pass in a lap and the
first two again after the wrap: ten finish it.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import collider


RUNNER_FOX_X = -3


RUNNER_GROUND = -0.67  # the fox's feet: the controller's ground height


def build(p, ids):
    d = p["data"]
    name = p["name"]
    fox_id, mask_id, layer_id, clouds_id = ids.take(), ids.take(), ids.take(), ids.take()
    hedgehogs = [art(f"{name}Hedgehog{k}", [0.45, 0.3, 0.2, 1], [x, -1.4, -0.02], [0.6, 0.4], object_id=ids.take())
                 for k, x in enumerate(d["hedgehogs"])]
    coins = [art(f"{name}Coin{k}", [1, 0.85, 0.2, 1], [x, RUNNER_GROUND, -0.02], [0.3, 0.3], object_id=ids.take())
             for k, x in enumerate(d["coins"])]
    for o in hedgehogs + coins:  # above the sky
        o["components"][0]["fields"]["order"] = 2
    layer = {"name": f"{name}Layer0", "id": layer_id, "position": [0, 0, -0.08], "children": hedgehogs + coins}
    clouds = {"name": f"{name}Clouds", "id": clouds_id, "position": [0, 0, -0.04],
              "children": [art(f"Cloud{k}", [0.95, 0.95, 1, 1], [x, 1.3, 0], [1.2, 0.4]) for k, x in enumerate([-2, 2, 6, 10])]}
    fox = {"name": f"{name}Fox", "id": fox_id, "position": [RUNNER_FOX_X, RUNNER_GROUND, -0.1], "scale": [0.6, 0.7],
           "components": [sprite([0.95, 0.5, 0.15, 1], order=3)],
           "children": [art("Tail", [1, 1, 1, 1], [-0.55, -0.2, -0.01], [0.4, 0.25])]}
    # the sky squashed by the restart's wipe (the wipe scales its holder); the ground strip
    sky = {"name": f"{name}Mask", "id": mask_id, "position": [0, 0.4, 0.03],
           "children": [art(f"{name}Sky", [0.55, 0.75, 0.95, 1], [0, 0, 0], [8, 3.6])]}
    ground = art("Ground", [0.35, 0.55, 0.25, 1], [0, -1.6, 0.02], [8, 0.5])
    # what scrolls beyond the screen's edges stays behind these
    frames_ = [art(f"{name}Edge{k}", [0.2, 0.2, 0.22, 1], [side * 10.2, 0, -0.3], [12, 4.4]) for k, side in enumerate((-1, 1))]
    for o in frames_:
        o["components"][0]["fields"]["order"] = 5
    counts = [{"name": f"{name}Count{n}", "id": ids.take(), "active": n == 0, "position": [1.6, 1.9, -0.2],
               "children": [art(f"Pip{k}", [1, 0.85, 0.2, 1], [0.22 * k, 0, 0], [0.16, 0.16]) for k in range(n)] or
               [art("None", [0.3, 0.3, 0.3, 1], [0, 0, 0], [0.16, 0.16])]} for n in range(11)]
    tap = {"name": f"{name}TapArea", "id": ids.take(), "position": [0, 0, -0.25],
           "components": [collider([8, 4]), {"type": "FoxRunTapArea"}]}
    fields = {"fox": ref(fox_id), "jumpSpeed": 0.35, "restartSpeed": 0.4, "dinoMask": ref(mask_id),
              "parallaxGroups": [{"distance": d["distance"], "parallaxSpeed": d["speed"], "parallaxGroup": ref(layer_id)},
                                 {"distance": 8, "parallaxSpeed": -2, "parallaxGroup": ref(clouds_id)}],
              "jezevi": [ref(h["id"]) for h in hedgehogs], "coins": [ref(c["id"]) for c in coins],
              "points": [ref(c["id"]) for c in counts], "easeType": 21}
    return "FoxRunMinigame", fields, [sky, ground, clouds, layer, fox] + frames_ + counts + [tap], [8, 4.4]
