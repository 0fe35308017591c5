"""The "mixer" puzzle family: a close-up of `Room_H5_ColourMixerMinigame`.
"""

from rooms.objects import art, ref, sprite
from rooms.parts import SHADE, collider, two_pictures


BUTTON_COLOURS = [[1, 0.9, 0.2, 1], [0.2, 0.35, 1, 1], [0.95, 0.95, 0.95, 1], [1, 0.2, 0.2, 1]]


# the field's pictures: blue, orange, purple, green, then the plain mixtures
FIELD_COLOURS = [[0.4, 0.6, 1, 1], [1, 0.55, 0.1, 1], [0.6, 0.2, 0.8, 1], [0.2, 0.8, 0.3, 1], [1, 0.6, 0.6, 1],
                 [1, 1, 0.6, 1]] + BUTTON_COLOURS


LAMP_COLOURS = {"blue": [0.4, 0.6, 1, 1], "purple": [0.6, 0.2, 0.8, 1], "orange": [1, 0.55, 0.1, 1],
                "green": [0.2, 0.8, 0.3, 1]}


def colour_piece(name, at, colours, shown, ids, scale):
    pictures = [art(f"Colour{k}", c, [0, 0, -0.01], [0.9, 0.9], object_id=ids.take(), active=k == shown)
                for k, c in enumerate(colours)]
    piece_id = ids.take()
    return piece_id, {"name": name, "id": piece_id, "position": [at[0], at[1], -0.1], "scale": scale,
                      "components": [sprite(SHADE), collider([1, 1]),
                                     {"type": "Room_H5_ColourPiece", "fields": {
                                         "colors": [ref(o["id"]) for o in pictures], "counter": 0}}],
                      "children": pictures}


def build(p, ids):
    left_id, left = colour_piece("ButtonLeft", [-2, -1.2], BUTTON_COLOURS, 0, ids, [1.2, 1.2])
    right_id, right = colour_piece("ButtonRight", [2, -1.2], BUTTON_COLOURS, 0, ids, [1.2, 1.2])
    field_id, field = colour_piece("MixingField", [0, -1.2], FIELD_COLOURS, 6, ids, [1.6, 1.6])
    lamps, fields = [], {}
    for k, (name, rgb) in enumerate(LAMP_COLOURS.items()):
        lit, blink = ids.take(), ids.take()
        x = -2.1 + 1.4 * k
        lamps += [art(f"Lamp{name.capitalize()}", SHADE, [x, 1.3, -0.1], [0.8, 0.8]),
                  art(f"Lit{name.capitalize()}", rgb, [x, 1.3, -0.12], [0.7, 0.7], object_id=lit, active=False),
                  art(f"Blink{name.capitalize()}", [1, 1, 1, 0.7], [x, 2.0, -0.12], [0.3, 0.3], object_id=blink,
                      active=k == 0)]
        number = {"blue": 1, "orange": 2, "purple": 3, "green": 4}[name]
        fields[f"bulb{number}{name}"] = ref(lit)
        fields[f"blinkingBulb{number}{name}"] = ref(blink)
    normal_id, skip_id, children = two_pictures(
        ids, [left, right, field] + lamps,
        [art(f"Solved{k}", rgb, [-2.1 + 1.4 * k, 1.3, -0.1], [0.7, 0.7]) for k, rgb in enumerate(LAMP_COLOURS.values())])
    fields.update({"ButtonLeft": ref(left_id, "Room_H5_ColourPiece"), "ButtonRight": ref(right_id, "Room_H5_ColourPiece"),
                   "PresekStanje": ref(field_id, "Room_H5_ColourPiece"), "normalObj": ref(normal_id),
                   "skipObj": ref(skip_id)})
    return "Room_H5_ColourMixerMinigame", fields, children, [6, 4.6]
