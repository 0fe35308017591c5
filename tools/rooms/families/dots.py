"""The "dots" puzzle family: a close-up of `MovingDotsMinigame`.

The moving dots: each mark on its track, away from the dot's start.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    marks = p["data"]["marks"]
    tracks, checks = [], []
    for k, mark in enumerate(marks):
        x = round((k - (len(marks) - 1) / 2) * 1.4, 2)
        track_id, a_id, b_id, start_id, mark_id, dot_id = (ids.take() for _ in range(6))
        tracks.append({"name": f"{p['name']}Track{k}", "id": track_id, "position": [x, 0.4, -0.1],
                       "components": [{"type": "MovingDot", "fields": {
                           "pointA": ref(a_id), "pointB": ref(b_id), "startPos": ref(start_id),
                           "finishPos": ref(mark_id), "circle": ref(dot_id)}}],
                       "children": [art("Rail", [0.25, 0.25, 0.3, 1], [0, 0, 0.02], [0.12, 4.4]),
                                    {"name": "Top", "id": a_id, "position": [0, 2, 0]},
                                    {"name": "Bottom", "id": b_id, "position": [0, -2, 0]},
                                    {"name": "Start", "id": start_id, "position": [0, 0, 0]},
                                    art(f"{p['name']}Mark{k}", [0.3, 0.9, 0.3, 1], [0, mark, 0.01], [0.5, 0.12],
                                        object_id=mark_id),
                                    art(f"{p['name']}Dot{k}", tint(k, len(marks)), [0, 0, -0.01], [0.4, 0.4],
                                        object_id=dot_id)]})
        checks.append(art(f"Check{k}", [0.2, 1, 0.3, 1], [x, 2.8, -0.1], [0.3, 0.3], object_id=ids.take(),
                          active=False))

    def button(name, x, colour):
        button_id = ids.take()
        return button_id, {"name": f"{p['name']}{name}", "id": button_id, "position": [x, -2.5, -0.1],
                           "scale": [1.4, 0.7], "components": [sprite(colour), collider([1, 1])],
                           "children": [art("Pressed", [0.95, 0.95, 0.6, 1], [0, 0, -0.01], [1, 1], active=False)]}
    stop_id, stop = button("Stop", -1, [0.8, 0.3, 0.3, 1])
    restart_id, restart = button("Restart", 1, [0.3, 0.5, 0.8, 1])
    fields = {"stopButton": ref(stop_id), "restartButton": ref(restart_id),
              "circles": [ref(t["id"], "MovingDot") for t in tracks], "checkmarks": [ref(c["id"]) for c in checks]}
    return "MovingDotsMinigame", fields, tracks + checks + [stop, restart], [len(marks) * 1.4 + 1.4, 6.6]
