"""The "clock_rings" puzzle family: a close-up of `ClockRingsMinigame`.

The hour face shows 10 and the minute face 15: the clock keypad's code.
"""

from rooms.objects import art, ref, sprite, tint


def build(p, ids):
    faces = []
    for k, (name, angle) in enumerate(p["data"]["hands"]):
        face_id = ids.take()
        faces.append({"name": f"{name}Ring", "id": face_id, "position": [(k - 0.5) * 3, 0, -0.1],
                      "rotation": [0, 0, angle], "scale": [2.4, 2.4],
                      "components": [sprite(tint(k, 2)), {"type": "CircleCollider2D", "fields": {"radius": 0.5}},
                                     {"type": "WindowRing", "fields": {"pivot": ref(face_id)}}],
                      "children": [art("Hand", [0.1, 0.1, 0.1, 1], [0, 0.22, -0.01], [0.06, 0.44])]})
    fields = {"krugovi": [ref(f["id"], "WindowRing") for f in faces]}
    return "ClockRingsMinigame", fields, faces, [6.4, 3.4], []
