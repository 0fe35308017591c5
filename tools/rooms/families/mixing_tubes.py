"""The "mixing_tubes" puzzle family: its close-up's controller, fields and
objects.

Tube 1 is not in the recipe: pouring it spoils the mix.
"""

from rooms.objects import art, ref, sprite, tint
from rooms.parts import collider


def build(p, ids):
    recipe = p["data"]["recipe"]
    puzzle_id = ids.next  # the base id, given to the puzzle object by close_up
    vessel_id = ids.take()
    tubes = [{"name": f"TestTube{k}", "id": ids.take(), "position": [round((k - (len(recipe) - 1) / 2) * 2, 2), 1, -0.1],
              "components": [collider([0.6, 1.6]), {"type": "Room_J2_TestTube", "fields": {"ID": k}}],
              "children": [{"name": "Glass", "scale": [0.5, 1.5], "components": [sprite(tint(k, len(recipe)), order=45)]}]}
             for k in range(len(recipe))]
    vessel = art("Mixer", [0.7, 0.75, 0.8, 1], [0, -1.6, -0.05], [1.8, 1.2], object_id=vessel_id)
    # the recipe on a card: a mark per portion
    card = [art(f"Portion{k}{n}", tint(k, len(recipe)), [round(3.6 + 0.4 * n, 2), round(1.2 - 0.6 * k, 2), -0.1],
                [0.3, 0.3]) for k, portions in enumerate(recipe) for n in range(portions)]
    fields = {"easeType": 21, "sveEpruvete": [ref(t["id"], "Room_J2_TestTube") for t in tubes],
              "emptyPos": ref(vessel_id), "currentMix": [0] * len(recipe), "finalMix": recipe, "epruvetaDragged": True}
    # the scene's answer to a spoiled mix: the counts are cleared
    answers = {"name": "MixAnswers", "components": [{"type": "ReactionObject", "fields": {"reactionEvents": [
        {"reactionId": "ClearClick", "reactionType": "Event", "multiEvent": {"calls": [
            {"target": ref(puzzle_id), "component": "Room_J2_TestTubesMinigame", "method": "Restart"}]}}]}}]}
    return "Room_J2_TestTubesMinigame", fields, [vessel] + tubes + card + [answers], [7.2, 4.6]
