"""The "books" puzzle family: a close-up of `BookshelfMinigame`.

The bookshelf: two clicked books change places; each book belongs on the place
of its flag.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    start = p["data"]["start"]
    n = len(start)

    def place(k):
        return round((k - (n - 1) / 2) * 1.0, 2)
    books = []
    for k, at in enumerate(start):
        look_id = ids.take()
        books.append({"name": f"{p['name']}Book{k}", "id": ids.take(), "position": [place(at), 0, -0.1],
                      "scale": [0.8, 2.2],
                      "components": [sprite(tint(k, n), order=3), collider([1, 1]),
                                     {"type": "ShelfBook", "fields": {"currentPosition": at, "flagID": k,
                                                                      "selectedLook": ref(look_id)}}],
                      "children": [art("Selected", [1, 1, 0.6, 0.6], [0, 0, -0.01], [1.1, 1.05], object_id=look_id,
                                       active=False)]})
    # each place's flag in the colour of the book it wants
    flags = [art(f"{p['name']}Flag{k}", tint(k, n), [place(k), -1.45, -0.05], [0.4, 0.3]) for k in range(n)]
    board = art("Shelf", [0.45, 0.3, 0.2, 1], [0, -1.2, 0.02], [n * 1.0 + 0.4, 0.15])
    fields = {"allBlocks": [ref(b["id"], "ShelfBook") for b in books]}
    return "BookshelfMinigame", fields, [board] + flags + books, [n * 1.0 + 0.8, 3.6]
