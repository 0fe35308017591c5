"""The paid helper's figure, standing in the room until the helper is bought:

    {"layout": "helper", "position": [x, y]}      position optional

The figure ("Helper") carries QuenbyObject, which hides it once the helper
is bought; its clickable part ("HelperFigure", interactable "Helper") carries
QuenbyClickObject, whose click opens the helper's purchase dialog. It is a
placeholder saying "Helper" (text HELPER_TEXT, written by hand in the
language files), in the room objects' rounded style. The click completes no
task, so the figure adds nothing to the level asset."""

import pathlib

from rooms.art import ROUNDED
from rooms.objects import sprite
from rooms.placement import load, put, write

HELPER_TEXT = 3503
POSITION = [7.4, -0.4]
COLOUR = [0.62, 0.48, 0.70, 1]


def figure(position):
    x, y = position
    return {
        "name": "Helper", "position": [x, y, -0.05],
        "components": [{"type": "QuenbyObject"}],
        "children": [{
            "name": "HelperFigure", "scale": [1.3, 2.2],
            "components": [
                {"type": "InteractableCollection", "fields": {"interactableName": "Helper"}},
                {"type": "QuenbyClickObject"},
                {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},
                sprite(COLOUR, shape=ROUNDED),
                {"type": "LocalizedPlaceholder", "fields": {"textId": HELPER_TEXT}},
            ],
        }],
    }


def place(room, placement, source):
    path = pathlib.Path("content") / "rooms" / room.lower() / "InteractableAssets.json"
    room_objects = load(path, f"Room {room} InteractableAssets")
    put(room_objects.setdefault("children", []), [figure(placement.get("position", POSITION))])
    write(path, room_objects)
